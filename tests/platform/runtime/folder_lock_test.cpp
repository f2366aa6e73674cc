// The lock of a working folder: exclusive while held, free again when its holder goes, however the holder
// ends, and nothing where the folder cannot hold a lock file. The lock of a file: met under every name of the
// file and by every user, kept by the name through a save, and for a file not there yet by its name.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/folder_lock.h"
#include "platform/runtime/winfs.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using Zustand = vb::OrdnerSperre::Zustand;

TEST(OrdnerSperre, OneHolderAtATimeAndFreeAgainWhenItGoes) {
    zortest::WorkingFolder ordner;
    std::optional<vb::OrdnerSperre> erste(std::in_place, ordner.path().string());
    ASSERT_EQ(erste->zustand(), Zustand::Gehalten);
    EXPECT_EQ(fs::path(erste->datei()), ordner / "ZORSPERR.LCK");
    {
        // A second open of the lock file is refused, even in the same process, by relative name and by
        // another spelling of the file's name.
        vb::OrdnerSperre zweite(".");
        EXPECT_EQ(zweite.zustand(), Zustand::Belegt);
        fs::rename(ordner / "ZORSPERR.LCK", ordner / "zorsperr.lck");
        vb::OrdnerSperre dritte(ordner.path().string());
        EXPECT_EQ(dritte.zustand(), Zustand::Belegt);
        EXPECT_EQ(fs::path(dritte.datei()), ordner / "zorsperr.lck");
    }
    erste.reset();
    vb::OrdnerSperre danach(".");
    EXPECT_EQ(danach.zustand(), Zustand::Gehalten);
    EXPECT_TRUE(fs::exists(ordner / "zorsperr.lck")); // kept: another holder may have it open
}

TEST(OrdnerSperre, AKilledHolderLeavesNoLockBehind) {
    zortest::WorkingFolder ordner;
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        vb::OrdnerSperre sperre(".");
        const char z = sperre.gehalten() ? 'j' : 'n';
        (void)::write(bereit[1], &z, 1);
        for (;;)
            ::pause(); // until killed
    }
    ::close(bereit[1]);
    char z = 0;
    ASSERT_EQ(::read(bereit[0], &z, 1), 1);
    ::close(bereit[0]);
    EXPECT_EQ(z, 'j');
    EXPECT_EQ(vb::OrdnerSperre(".").zustand(), Zustand::Belegt);
    ::kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_EQ(vb::OrdnerSperre(".").zustand(), Zustand::Gehalten);
}

TEST(OrdnerSperre, AFolderThatCannotHoldTheLockFileIsNoLock) {
    zortest::WorkingFolder ordner;
    EXPECT_EQ(vb::OrdnerSperre((ordner / "fehlt").string()).zustand(), Zustand::NichtMoeglich);
    // A read-only folder: no lock file can be made there (unless the tests run as root).
    fs::create_directory(ordner / "lesen");
    ::chmod((ordner / "lesen").c_str(), 0555);
    if (::geteuid() != 0) {
        EXPECT_EQ(vb::OrdnerSperre((ordner / "lesen").string()).zustand(), Zustand::NichtMoeglich);
    }
    ::chmod((ordner / "lesen").c_str(), 0755);
    // A lock file left in a folder that became read-only can still be locked.
    { vb::OrdnerSperre einmal((ordner / "lesen").string()); }
    ::chmod((ordner / "lesen").c_str(), 0555);
    EXPECT_EQ(vb::OrdnerSperre((ordner / "lesen").string()).zustand(), Zustand::Gehalten);
    ::chmod((ordner / "lesen").c_str(), 0755);
}

// ------------------------------------------------------------------------------------------------ files

// Another process that asks for the lock of a file: it reports what it found and, when it got the lock, keeps
// it until it is told to end (or is killed). `vorher` runs in it first (another user, another temporary
// folder).
class AndererProzess {
public:
    explicit AndererProzess(const std::string& datei, const std::function<void()>& vorher = {}) {
        if (::pipe(bericht_) != 0 || ::pipe(ende_) != 0) return;
        kind_ = ::fork();
        if (kind_ == 0) {
            if (vorher) vorher();
            const vb::DateiSperre sperre(datei);
            const char z = sperre.zustand() == Zustand::Gehalten ? 'g' : sperre.belegt() ? 'b' : 'n';
            (void)!::write(bericht_[1], &z, 1);
            char c;
            (void)!::read(ende_[0], &c, 1);
            ::_exit(0);
        }
        char z = 0;
        if (kind_ > 0 && ::read(bericht_[0], &z, 1) == 1)
            zustand_ = z == 'g' ? Zustand::Gehalten : z == 'b' ? Zustand::Belegt : Zustand::NichtMoeglich;
    }
    ~AndererProzess() {
        Beenden();
        for (int fd : {bericht_[0], bericht_[1], ende_[0], ende_[1]})
            if (fd >= 0) ::close(fd);
    }
    AndererProzess(const AndererProzess&) = delete;
    AndererProzess& operator=(const AndererProzess&) = delete;

    std::optional<Zustand> zustand() const { return zustand_; }
    void Beenden() {
        if (kind_ <= 0) return;
        (void)!::write(ende_[1], "x", 1);
        ::waitpid(kind_, nullptr, 0);
        kind_ = -1;
    }
    void Toeten() {
        if (kind_ <= 0) return;
        ::kill(kind_, SIGKILL);
        ::waitpid(kind_, nullptr, 0);
        kind_ = -1;
    }

private:
    int bericht_[2] = {-1, -1}, ende_[2] = {-1, -1};
    pid_t kind_ = -1;
    std::optional<Zustand> zustand_;
};

void Datei(const std::string& name, const std::string& inhalt = "Projekt\r\n") {
    std::FILE* f = std::fopen(name.c_str(), "wb"); // the exact spelling, past the resolver
    ASSERT_NE(f, nullptr);
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// One project file under five names: its own, another spelling, a trailing dot, a hard link in another folder
// and a symbolic link. Whoever holds it under one name, every other name finds it taken, in another process;
// in the same process it is held already. Another file stays free.
TEST(DateiSperre, EveryNameOfTheFileMeetsTheLock) {
    zortest::WorkingFolder ordner;
    fs::create_directory("anderswo");
    Datei("Projekt");
    Datei("Anderes");
    fs::create_hard_link("Projekt", "anderswo/hart");
    fs::create_symlink(ordner / "Projekt", "verweis");
    const std::vector<std::string> namen = {"Projekt", "PROJEKT", "projekt.",
                                            (ordner / "anderswo/hart").string(), "verweis"};
    for (const std::string& halter : namen) {
        SCOPED_TRACE("held as " + halter);
        AndererProzess anderer(halter);
        ASSERT_EQ(anderer.zustand(), Zustand::Gehalten);
        for (const std::string& name : namen)
            EXPECT_TRUE(vb::DateiSperre(name).belegt()) << name;
        EXPECT_EQ(vb::DateiSperre("Anderes").zustand(), Zustand::Gehalten);
    }
    {
        const vb::DateiSperre eigene("anderswo/hart");
        ASSERT_EQ(eigene.zustand(), Zustand::Gehalten);
        EXPECT_EQ(vb::DateiSperre("verweis").zustand(), Zustand::Gehalten); // the process holds it already
        EXPECT_EQ(AndererProzess("PROJEKT").zustand(), Zustand::Belegt);
    }
    EXPECT_EQ(AndererProzess("PROJEKT").zustand(), Zustand::Gehalten);
}

// Two users whose temporary folders differ meet one lock: the other one (the user "nobody" where the tests
// may change their user, with a temporary folder of its own) finds the file taken, and the other way round.
TEST(DateiSperre, AnotherUserWithAnotherTemporaryFolderMeetsTheLock) {
    zortest::WorkingFolder ordner;
    ASSERT_EQ(::chmod(ordner.path().c_str(), 0755), 0);
    fs::create_directory("tmp2");
    ASSERT_EQ(::chmod("tmp2", 0777), 0);
    Datei("Projekt");
    ASSERT_EQ(::chmod("Projekt", 0644), 0);
    const std::string projekt = (ordner / "Projekt").string();
    const bool root = ::geteuid() == 0;
    const auto andererBenutzer = [&] {
        ::setenv("TMPDIR", (ordner / "tmp2").c_str(), 1);
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(5);
    };
    {
        AndererProzess anderer(projekt, andererBenutzer);
        ASSERT_EQ(anderer.zustand(), Zustand::Gehalten);
        EXPECT_TRUE(vb::DateiSperre(projekt).belegt());
    }
    const vb::DateiSperre eigene(projekt);
    ASSERT_EQ(eigene.zustand(), Zustand::Gehalten);
    EXPECT_EQ(AndererProzess(projekt, andererBenutzer).zustand(), Zustand::Belegt);
}

// A save puts a new file under the name (the rename of its temporary file): the lock goes with it, so that
// another process still finds the project taken. A file with a further hard link is saved in place: both
// names stay the project and stay taken. Once the holder lets go, the project is free.
TEST(DateiSperre, TheLockStaysWithTheNameThroughASave) {
    zortest::WorkingFolder ordner;
    Datei("Projekt", "alt\r\n");
    Datei("Verknuepft", "alt\r\n");
    fs::create_hard_link("Verknuepft", "Verweis");
    std::optional<vb::DateiSperre> eigene(std::in_place, "Projekt"), verknuepft(std::in_place, "Verknuepft");
    ASSERT_EQ(eigene->zustand(), Zustand::Gehalten);
    ASSERT_EQ(verknuepft->zustand(), Zustand::Gehalten);
    for (int mal = 0; mal < 2; ++mal) {
        for (const char* name : {"projekt", "verknuepft"})
            vb::SaveReplacing(name, [](const std::string& temp) { vb::WriteFileBytes(temp, "neu\r\n"); });
        for (const char* name : {"Projekt", "Verknuepft", "Verweis"}) {
            EXPECT_EQ(vb::ReadFileBytes(name), "neu\r\n") << name;
            EXPECT_EQ(AndererProzess(name).zustand(), Zustand::Belegt) << name;
            EXPECT_EQ(vb::DateiSperre(name).zustand(), Zustand::Gehalten) << name;
        }
    }
    eigene.reset();
    verknuepft.reset();
    for (const char* name : {"Projekt", "Verweis"})
        EXPECT_EQ(AndererProzess(name).zustand(), Zustand::Gehalten) << name;
}

// A file that is not there yet (a new project before its first save) is locked by its name: the lock file
// "<name>.~lck" beside it stands while the lock does. Another process finds the name taken in any spelling;
// the first save makes the file's own lock the lock and removes the lock file. A lock file that a killed
// holder left is taken over and removed at the end.
TEST(DateiSperre, AFileNotThereYetIsLockedByItsName) {
    zortest::WorkingFolder ordner;
    std::optional<vb::DateiSperre> eigene(std::in_place, "Neu");
    ASSERT_EQ(eigene->zustand(), Zustand::Gehalten);
    EXPECT_TRUE(fs::exists("Neu.~lck"));
    EXPECT_FALSE(fs::exists("Neu"));
    EXPECT_EQ(AndererProzess("NEU").zustand(), Zustand::Belegt);
    EXPECT_EQ(AndererProzess("neu.").zustand(), Zustand::Belegt);
    vb::SaveReplacing("neu", [](const std::string& temp) { vb::WriteFileBytes(temp, "Projekt\r\n"); });
    EXPECT_FALSE(fs::exists("Neu.~lck"));
    EXPECT_EQ(vb::ReadFileBytes("Neu"), "Projekt\r\n");
    EXPECT_EQ(AndererProzess("neu").zustand(), Zustand::Belegt);
    eigene.reset();
    EXPECT_EQ(AndererProzess("neu").zustand(), Zustand::Gehalten);

    // Held by a process that is killed: its lock file stays, holds no lock, and goes with the next lock.
    AndererProzess getoetet("Zweites");
    ASSERT_EQ(getoetet.zustand(), Zustand::Gehalten);
    getoetet.Toeten();
    EXPECT_TRUE(fs::exists("Zweites.~lck"));
    eigene.emplace("zweites");
    EXPECT_EQ(eigene->zustand(), Zustand::Gehalten);
    eigene.reset();
    EXPECT_FALSE(fs::exists("Zweites.~lck"));
    for (const auto& e : fs::directory_iterator(ordner.path()))
        EXPECT_EQ(e.path().filename(), "neu"); // the spelling the save gave it
}

// Where the system gives no lock (here: the process may open no further file), the lock is NichtMoeglich, not
// taken and not free.
TEST(DateiSperre, WithoutAFileToLockWithThereIsNoLock) {
    zortest::WorkingFolder ordner;
    Datei("Projekt");
    AndererProzess ohne("Projekt", [] {
        const int frei = ::dup(0);
        ::close(frei);
        const rlimit grenze{static_cast<rlim_t>(frei), static_cast<rlim_t>(frei)};
        if (frei < 0 || ::setrlimit(RLIMIT_NOFILE, &grenze) != 0) ::_exit(6);
    });
    EXPECT_EQ(ohne.zustand(), Zustand::NichtMoeglich);
    EXPECT_EQ(vb::DateiSperre("").zustand(), Zustand::NichtMoeglich);
}

} // namespace
