#include "platform/runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "platform/runtime/winfs.h"

namespace vb {

namespace {

// Takes the exclusive lock of an open descriptor without waiting; on failure the descriptor is closed and
// the state says why.
bool Sperren(int fd, OrdnerSperre::Zustand& zustand) {
    int r = -1;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) return true;
    zustand = errno == EWOULDBLOCK ? OrdnerSperre::Zustand::Belegt : OrdnerSperre::Zustand::NichtMoeglich;
    ::close(fd);
    return false;
}

// Opens the lock file (created where missing; read-only where the folder may be read but not written: a lock
// file left there can still be locked) and takes its exclusive lock without waiting. Returns the descriptor
// holding the lock, or -1 with the state: Belegt when another process holds it, NichtMoeglich otherwise.
int SperrDateiSperren(const std::string& datei, OrdnerSperre::Zustand& zustand) {
    int fd = -1;
    do {
        fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        do {
            fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        zustand = OrdnerSperre::Zustand::NichtMoeglich;
        return -1;
    }
    return Sperren(fd, zustand) ? fd : -1;
}

} // namespace

OrdnerSperre::OrdnerSperre(const std::string& ordner) {
    try {
        datei_ = Resolve((std::filesystem::path(ordner) / kSperrDatei).string()).string();
    } catch (...) {
        return; // NichtMoeglich
    }
    const int fd = SperrDateiSperren(datei_, zustand_);
    if (fd < 0) return;
    fd_ = fd;
    zustand_ = Zustand::Gehalten;
}

OrdnerSperre::~OrdnerSperre() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor of the open file releases its lock
}

namespace {

// The locks of files this process holds: one per file (device and inode of what its descriptor locks: the
// file itself, or the lock file beside a file that does not exist yet), shared by the objects that ask for
// it.
struct Eintrag {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string platzhalter; // the lock file beside a missing file ("" when the file itself is locked)
    int anzahl = 0;
};
// The table is the process's: a child made by fork finds its parent's table and descriptors, whose locks are
// the parent's, and starts with none of its own (the descriptors it inherited go; the parent keeps its
// locks).
std::map<int, Eintrag>& eintraege() {
    static std::map<int, Eintrag> m;
    static pid_t besitzer = ::getpid();
    if (const pid_t ich = ::getpid(); ich != besitzer) {
        for (const auto& [id, e] : m)
            ::close(e.fd);
        m.clear();
        besitzer = ich;
    }
    return m;
}

int Finden(const struct stat& st) {
    for (const auto& [id, e] : eintraege())
        if (e.dev == st.st_dev && e.ino == st.st_ino) return id;
    return -1;
}

int Eintragen(int fd, const struct stat& st, std::string platzhalter) {
    static int naechste = 0;
    eintraege()[naechste] = Eintrag{fd, st.st_dev, st.st_ino, std::move(platzhalter), 1};
    return naechste++;
}

bool GleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int Oeffnen(const std::string& datei) {
    int fd = -1;
    do {
        fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); // a fifo does not wait
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The file a name denotes, its symbolic links followed, as an absolute path.
std::filesystem::path Ziel(const std::string& datei) {
    const std::filesystem::path p = ResolveLinks(datei);
    std::error_code ec;
    const std::filesystem::path absolut = std::filesystem::absolute(p, ec);
    return ec ? p : absolut;
}

// A lock file left beside a file that exists (its holder was killed between the first save and the end of
// its lock) goes, unless someone holds it.
void AltenPlatzhalterEntfernen(const std::string& platz) {
    int fd = -1;
    do {
        fd = ::open(platz.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;
    OrdnerSperre::Zustand z{};
    if (!Sperren(fd, z)) return;
    struct stat offen {}, name {};
    if (::fstat(fd, &offen) == 0 && ::lstat(platz.c_str(), &name) == 0 && GleicheDatei(offen, name))
        ::unlink(platz.c_str());
    ::close(fd);
}

} // namespace

DateiSperre::DateiSperre(const std::string& datei) {
    if (datei.find_first_not_of(' ') == std::string::npos) return; // no file: NichtMoeglich
    std::string ziel, platz;
    try {
        ziel = Ziel(datei).string();
        platz = Resolve(ziel + kPlatzhalter).string();
    } catch (...) {
        return; // NichtMoeglich
    }
    const auto teilen = [this](int id) {
        if (id < 0) return false;
        ++eintraege()[id].anzahl;
        eintrag_ = id;
        zustand_ = OrdnerSperre::Zustand::Gehalten;
        return true;
    };
    // A save of another process may put a new file under the name between our open and our lock, and the
    // holder of a lock file deletes it when its lock ends: the lock counts only for what still stands under
    // the name once it is taken; otherwise the next try takes what stands there now.
    for (int versuch = 0; versuch < 10; ++versuch) {
        struct stat st {};
        if (::stat(ziel.c_str(), &st) == 0) {
            if (teilen(Finden(st))) return;
            const int fd = Oeffnen(ziel);
            if (fd < 0) return; // not readable for this user: NichtMoeglich
            if (!Sperren(fd, zustand_)) return;
            struct stat offen {}, jetzt {};
            if (::fstat(fd, &offen) == 0 && ::stat(ziel.c_str(), &jetzt) == 0 && GleicheDatei(offen, jetzt)) {
                eintrag_ = Eintragen(fd, offen, "");
                zustand_ = OrdnerSperre::Zustand::Gehalten;
                AltenPlatzhalterEntfernen(platz);
                CompleteCutSave(ziel); // a save of its holder cut short (a hard-linked file) is completed
                return;
            }
            ::close(fd);
            continue;
        }
        if (errno != ENOENT) return; // NichtMoeglich
        // Not there yet: the lock file beside it.
        struct stat pst {};
        if (::lstat(platz.c_str(), &pst) == 0 && teilen(Finden(pst))) return;
        const int fd = SperrDateiSperren(platz, zustand_);
        if (fd < 0) return;
        struct stat offen {}, name {};
        const bool gleich =
            ::fstat(fd, &offen) == 0 && ::lstat(platz.c_str(), &name) == 0 && GleicheDatei(offen, name);
        if (gleich && ::stat(ziel.c_str(), &st) != 0 && errno == ENOENT) {
            eintrag_ = Eintragen(fd, offen, platz);
            zustand_ = OrdnerSperre::Zustand::Gehalten;
            return;
        }
        if (gleich) ::unlink(platz.c_str()); // the file came meanwhile: its own lock counts
        ::close(fd);
    }
    zustand_ = OrdnerSperre::Zustand::NichtMoeglich;
}

DateiSperre::~DateiSperre() {
    if (eintrag_ < 0) return;
    auto it = eintraege().find(eintrag_);
    if (it == eintraege().end() || --it->second.anzahl > 0) return;
    // A lock file is deleted while still locked, so that no one locks it after we let it go.
    if (!it->second.platzhalter.empty()) ::unlink(it->second.platzhalter.c_str());
    ::close(it->second.fd);
    eintraege().erase(it);
}

void CompleteCutSaveLocked(std::string_view name) noexcept {
    try {
        if (!CutSaveRecorded(name)) return;
        const DateiSperre sperre{std::string(name)};
        // (a lock this process held already has completed nothing when it was shared)
        if (sperre.zustand() == OrdnerSperre::Zustand::Gehalten) CompleteCutSave(name);
    } catch (...) {
    }
}

namespace detail {

SperrUebergabe::SperrUebergabe(const std::string& ziel, const std::string& neu) {
    if (eintraege().empty()) return;
    struct stat st {};
    int id = -1;
    if (::stat(ziel.c_str(), &st) == 0) {
        id = Finden(st);
    } else {
        try {
            const std::string platz = Resolve(ziel + DateiSperre::kPlatzhalter).string();
            if (::lstat(platz.c_str(), &st) == 0) id = Finden(st);
        } catch (...) {
        }
    }
    if (id < 0) return; // not locked by this process: nothing passes
    const int fd = Oeffnen(neu);
    OrdnerSperre::Zustand z{};
    if (fd < 0 || !Sperren(fd, z)) {
        ok_ = false;
        return;
    }
    eintrag_ = id;
    fd_ = fd;
}

SperrUebergabe::~SperrUebergabe() {
    if (fd_ >= 0) ::close(fd_);
}

void SperrUebergabe::Abschliessen() {
    auto it = eintraege().find(eintrag_);
    if (fd_ < 0 || it == eintraege().end()) return;
    Eintrag& e = it->second;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return; // the old lock stays
    if (!e.platzhalter.empty()) ::unlink(e.platzhalter.c_str());
    e.platzhalter.clear();
    ::close(e.fd);
    e.fd = std::exchange(fd_, -1);
    e.dev = st.st_dev;
    e.ino = st.st_ino;
}

} // namespace detail

} // namespace vb
