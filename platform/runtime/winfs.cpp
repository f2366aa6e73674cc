#include "platform/runtime/winfs.h"

#include "platform/runtime/access_log.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/folder_lock.h"
#include "platform/runtime/vbstring.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace vb {
namespace detail {
// Closes the file numbers open on a path (the item-file table lives in vbfile.cpp); false when
// writing out what was still buffered failed.
bool CloseFilesOnPath(const fs::path& p);
// Writes out what file numbers open for writing on a path still hold in their buffers.
void FlushFilesOnPath(const fs::path& p);
} // namespace detail

namespace {

struct FsState {
    std::vector<std::string> dirNames; // remaining results of the Dir search
    size_t dirNext = 0;
    bool dirActive = false;
    // Names found only by a search of their folder: folder + "/" + folded name -> the entry found. The
    // entry is taken again without a search while it exists.
    std::unordered_map<std::string, std::string> matches;
};
FsState& fsState() {
    static FsState s;
    return s;
}

[[noreturn]] void fsFail(int number, const std::string& what) {
    throw RuntimeError(number, what);
}

// A name component without its trailing dots and blanks (Windows drops them); a component made only
// of dots ("." "..") stays.
std::string_view cleanView(std::string_view c) {
    if (c.find_first_not_of('.') == std::string_view::npos) return c;
    size_t end = c.find_last_not_of(". ");
    if (end == std::string_view::npos) return c;
    return c.substr(0, end + 1);
}
std::string cleanComponent(std::string_view c) {
    return std::string(cleanView(c));
}

std::string fold(std::string_view s) {
    return UCase(s);
}

// fold(cleanComponent(name)) == key, without building strings where the name is plain ASCII (which folds
// to its upper case letter by letter).
bool namesKey(std::string_view name, const std::string& key) {
    bool ascii = true;
    for (char ch : name)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii) return fold(cleanComponent(name)) == key;
    const std::string_view c = cleanView(name);
    if (c.size() != key.size()) return false;
    for (size_t i = 0; i < c.size(); ++i) {
        const char u = c[i] >= 'a' && c[i] <= 'z' ? static_cast<char>(c[i] - 32) : c[i];
        if (u != key[i]) return false;
    }
    return true;
}

std::vector<std::string> splitComponents(std::string_view name) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= name.size()) {
        size_t j = name.find(PathSep, i);
        if (j == std::string_view::npos) j = name.size();
        if (j > i) parts.emplace_back(name.substr(i, j - i));
        i = j + 1;
    }
    return parts;
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entries of a folder, sorted by their folded names (then by spelling).
std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> keyed; // folded name, name
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        keyed.emplace_back(fold(name), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> names;
    names.reserve(keyed.size());
    for (auto& k : keyed)
        names.push_back(std::move(k.second));
    return names;
}

// The entry of a folder that a cleaned, folded component names: the first in name order, "" if none.
std::string findInFolder(const fs::path& folder, const std::string& key) {
    std::string best, bestFolded;
    DIR* dir = ::opendir((folder.empty() ? fs::path(".") : folder).c_str());
    if (!dir) return best;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == ".." || !namesKey(name, key)) continue;
        std::string folded = fold(name);
        if (best.empty() || folded < bestFolded || (folded == bestFolded && name < best)) {
            best = name;
            bestFolded = folded;
        }
    }
    ::closedir(dir);
    return best;
}

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

bool glob(std::u32string_view p, std::u32string_view n) {
    size_t pi = 0, ni = 0, starP = std::u32string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::u32string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*')
        ++pi;
    return pi == p.size();
}

// Splits a pattern into the folder part (with its separator) and the last component.
void splitPattern(std::string_view pattern, std::string& folder, std::string& last) {
    size_t k = pattern.rfind(PathSep);
    if (k == std::string_view::npos) {
        folder.clear();
        last = std::string(pattern);
    } else {
        folder = std::string(pattern.substr(0, k + 1));
        last = std::string(pattern.substr(k + 1));
    }
}

fs::path resolveFolder(const std::string& folder) {
    if (folder.empty()) return fs::path(".");
    return Resolve(folder);
}

} // namespace

// ---- the resolver ------------------------------------------------------------------------------
namespace {
bool lstatOf(const fs::path& p, struct stat& st) {
    return ::lstat(p.c_str(), &st) == 0;
}

// Resolve, with what the last lstat found: `found` tells whether the resolved path exists; st is then its
// status, a symbolic link followed (a link that leads nowhere counts as not found).
fs::path resolveImpl(std::string_view name, struct stat& st, bool& found) {
    found = false;
    if (name.empty()) return {};
    FsState& s = fsState();
    fs::path result;
    bool absolute = name.front() == PathSep;
    if (absolute) result = fs::path("/");
    std::vector<std::string> parts = splitComponents(name);
    bool parentExists = true;
    for (const std::string& c : parts) {
        found = false;
        if (c == "." || c == "..") {
            result /= c;
            continue;
        }
        fs::path exact = result / c;
        if (parentExists && lstatOf(exact, st)) {
            result = std::move(exact);
            found = true;
            continue;
        }
        std::string clean = cleanComponent(c);
        if (parentExists) {
            if (clean != c) {
                fs::path cleaned = result / clean;
                if (lstatOf(cleaned, st)) {
                    result = std::move(cleaned);
                    found = true;
                    continue;
                }
            }
            std::string key = fold(clean);
            std::string memoKey = result.native();
            memoKey += PathSep;
            memoKey += key;
            auto memo = s.matches.find(memoKey);
            if (memo != s.matches.end()) {
                fs::path known = result / memo->second;
                if (lstatOf(known, st)) {
                    result = std::move(known);
                    found = true;
                    continue;
                }
                s.matches.erase(memo);
            }
            std::string match = findInFolder(result, key);
            if (!match.empty()) {
                result /= match;
                found = lstatOf(result, st);
                if (s.matches.size() >= 4096) s.matches.clear();
                s.matches.emplace(std::move(memoKey), std::move(match));
                continue;
            }
        }
        result /= clean;
        parentExists = false;
    }
    if (result.empty()) result = absolute ? fs::path("/") : fs::path(".");
    if (found ? S_ISLNK(st.st_mode) : parentExists) found = ::stat(result.c_str(), &st) == 0;
    return result;
}
} // namespace

namespace detail {
// Resolve, and the status of the file the path names (see resolveImpl); for the file table.
fs::path ResolveStat(std::string_view name, struct stat& st, bool& found) {
    return resolveImpl(name, st, found);
}
} // namespace detail

fs::path Resolve(std::string_view name) {
    struct stat st {};
    bool found = false;
    return resolveImpl(name, st, found);
}

fs::path ResolveLinks(std::string_view name) {
    fs::path p = Resolve(name);
    std::error_code ec;
    for (int k = 0; k < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++k) {
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

std::string CleanName(std::string_view name) {
    std::string out;
    if (!name.empty() && name.front() == PathSep) out += PathSep;
    bool first = true;
    for (const std::string& c : splitComponents(name)) {
        if (!first) out += PathSep;
        out += cleanComponent(c);
        first = false;
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return fold(CleanName(a)) == fold(CleanName(b));
}

bool MatchPattern(std::string_view pattern, std::string_view name) {
    std::u32string p = ToU32(fold(pattern));
    std::u32string n = ToU32(fold(cleanComponent(name)));
    if (p.empty()) return false;
    if (p.back() == U'.') {
        // "x." and "*." name files without an extension
        while (!p.empty() && p.back() == U'.')
            p.pop_back();
        if (p.find(U'.') == std::u32string::npos && n.find(U'.') != std::u32string::npos) return false;
        return glob(p, n);
    }
    if (p.size() >= 2 && p.substr(p.size() - 2) == U".*") {
        // "x.*" also names "x"
        if (glob(p, n)) return true;
        return glob(std::u32string_view(p).substr(0, p.size() - 2), n);
    }
    return glob(p, n);
}

// ---- queries -----------------------------------------------------------------------------------
bool FileExists(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(Resolve(name), ec);
}

bool FolderExists(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_directory(Resolve(name), ec);
}

int32_t FileLen(std::string_view name) {
    fs::path p = Resolve(name);
    std::error_code ec;
    if (name.empty() || !fs::is_regular_file(p, ec)) fsFail(53, "File not found: " + std::string(name));
    detail::FlushFilesOnPath(p); // what a number open for writing still holds counts
    auto size = fs::file_size(p, ec);
    if (ec) fsFail(75, "Path/File access error: " + std::string(name));
    return static_cast<int32_t>(std::min<uintmax_t>(size, INT32_MAX));
}

std::string Dir(std::string_view pattern, bool withFolders) {
    FsState& s = fsState();
    s.dirNames.clear();
    s.dirNext = 0;
    s.dirActive = true;
    std::string folder, last;
    splitPattern(pattern, folder, last);
    if (last.empty()) last = "*";
    fs::path dir = resolveFolder(folder);
    std::error_code ec;
    if (!hasWildcard(last)) {
        // a plain name: the file it denotes, under its spelling on disk
        fs::path p = Resolve(std::string(folder) + last);
        if (fs::is_regular_file(p, ec) || (withFolders && fs::is_directory(p, ec)))
            s.dirNames.push_back(p.filename().string());
    } else {
        for (const std::string& e : listFolder(dir)) {
            if (!MatchPattern(last, e)) continue;
            const fs::file_status st = fs::status(dir / e, ec);
            if (fs::is_regular_file(st) || (withFolders && fs::is_directory(st))) s.dirNames.push_back(e);
        }
    }
    return Dir();
}

std::string Dir() {
    FsState& s = fsState();
    if (!s.dirActive) fsFail(5, "Invalid procedure call: Dir without a pattern");
    if (s.dirNext >= s.dirNames.size()) {
        s.dirActive = false;
        return {};
    }
    return s.dirNames[s.dirNext++];
}

// ---- changes -----------------------------------------------------------------------------------
void Kill(std::string_view pattern) {
    std::string folder, last;
    splitPattern(pattern, folder, last);
    if (last.empty()) fsFail(53, "File not found: " + std::string(pattern));
    fs::path dir = resolveFolder(folder);
    std::error_code ec;
    int removed = 0;
    for (const std::string& e : listFolder(dir)) {
        if (!MatchPattern(last, e)) continue;
        fs::path p = dir / e;
        if (!fs::is_regular_file(p, ec)) continue;
        detail::CloseFilesOnPath(p);
        if (!fs::remove(p, ec) || ec) fsFail(75, "Path/File access error: " + p.string());
        ++removed;
    }
    if (removed == 0) fsFail(53, "File not found: " + std::string(pattern));
}

namespace {
// Copies the bytes of `from` into `to` (created or emptied; it takes the permissions of `from`); 0, or the
// error number of the step that failed.
int copyBytes(const fs::path& from, const fs::path& to) {
    const int ein = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (ein < 0) return errno;
    struct stat st {};
    if (::fstat(ein, &st) != 0) {
        const int e = errno;
        ::close(ein);
        return e;
    }
    const int aus = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (aus < 0) {
        const int e = errno;
        ::close(ein);
        return e;
    }
    int fehler = ::fchmod(aus, st.st_mode & 07777) == 0 ? 0 : errno;
    std::vector<char> puffer(65536);
    while (fehler == 0) {
        const ssize_t n = ::read(ein, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fehler = errno;
        if (n <= 0) break;
        for (ssize_t done = 0; done < n && fehler == 0;) {
            const ssize_t w = ::write(aus, puffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fehler = errno;
            if (w == 0) fehler = ENOSPC;
            if (w > 0) done += w;
        }
    }
    ::close(ein);
    if (::close(aus) != 0 && fehler == 0) fehler = errno;
    return fehler;
}
} // namespace

void FileCopy(std::string_view src, std::string_view dst) {
    fs::path from = Resolve(src);
    std::error_code ec;
    if (src.empty() || !fs::is_regular_file(from, ec)) fsFail(53, "File not found: " + std::string(src));
    fs::path to = Resolve(dst);
    if (dst.empty()) fsFail(75, "Path/File access error");
    if (fs::is_directory(to, ec)) throw FileError(75, EISDIR, to.string());
    if (present(to) && fs::equivalent(from, to, ec)) return;
    detail::FlushFilesOnPath(from); // a file still open for writing is copied with all it holds
    if (!to.parent_path().empty() && !fs::is_directory(to.parent_path(), ec))
        throw FileError(76, ENOENT, to.string());
    // Copied by hand: the library's copy reports a full disk as an input/output error.
    const int fehler = copyBytes(from, to);
    if (fehler == 0 || fehler == ENOSPC || fehler == EDQUOT) {
        ZugriffNotieren(from, true);
        ZugriffNotieren(to, false);
    }
    if (fehler == ENOSPC || fehler == EDQUOT) throw WriteError(true, to.string());
    if (fehler != 0) throw FileError(75, fehler, to.string());
}

void Name(std::string_view oldName, std::string_view newName) {
    fs::path from = Resolve(oldName);
    if (oldName.empty() || !present(from)) fsFail(53, "File not found: " + std::string(oldName));
    fs::path to = Resolve(newName);
    std::error_code ec;
    if (present(to) && !fs::equivalent(from, to, ec))
        fsFail(58, "File already exists: " + std::string(newName));
    if (present(to)) to = to.parent_path() / CleanName(fs::path(std::string(newName)).filename().string());
    fs::rename(from, to, ec);
    if (ec) fsFail(75, "Path/File access error: " + std::string(newName));
    ZugriffNotieren(to, false);
}

void MkDir(std::string_view path) {
    fs::path p = Resolve(path);
    if (path.empty() || present(p)) fsFail(75, "Path/File access error: " + std::string(path));
    std::error_code ec;
    if (!p.parent_path().empty() && !fs::is_directory(p.parent_path(), ec))
        fsFail(76, "Path not found: " + std::string(path));
    if (!fs::create_directory(p, ec) || ec) fsFail(75, "Path/File access error: " + std::string(path));
}

void RmDir(std::string_view path) {
    fs::path p = Resolve(path);
    std::error_code ec;
    if (path.empty() || !fs::is_directory(p, ec)) fsFail(76, "Path not found: " + std::string(path));
    if (!fs::is_empty(p, ec) || !fs::remove(p, ec) || ec)
        fsFail(75, "Path/File access error: " + std::string(path));
}

void ChDir(std::string_view path) {
    fs::path p = Resolve(path);
    std::error_code ec;
    if (path.empty() || !fs::is_directory(p, ec)) fsFail(76, "Path not found: " + std::string(path));
    fs::current_path(p, ec);
    if (ec) fsFail(76, "Path not found: " + std::string(path));
}

std::string CurDir() {
    std::error_code ec;
    std::string s = fs::current_path(ec).string();
    while (s.size() > 1 && s.back() == PathSep)
        s.pop_back();
    return s;
}

namespace {
// Writes all the bytes at the offset: 0, or the error number.
int schreibenAb(int fd, std::string_view bytes, uint64_t ab) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(ab + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno != 0 ? errno : EIO;
        if (n == 0) return ENOSPC;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Fills `into` with the bytes from the offset on; false when they cannot all be read.
bool lesenAb(int fd, std::string& into, uint64_t ab) {
    size_t have = 0;
    while (have < into.size()) {
        const ssize_t n = ::pread(fd, into.data() + have, into.size() - have, static_cast<off_t>(ab + have));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += static_cast<size_t>(n);
    }
    return true;
}

// Flushes an open file to the disk: 0, or the error number.
int flush(int fd) {
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : (errno != 0 ? errno : EIO);
}

// Flushes a file or folder to the disk. A file system that cannot flush a folder (EINVAL) counts as
// flushed.
bool syncPath(const fs::path& p, bool folder) {
    const int fd = ::open(p.c_str(), folder ? (O_RDONLY | O_DIRECTORY | O_CLOEXEC) : (O_RDONLY | O_CLOEXEC));
    if (fd < 0) return false;
    const int fehler = flush(fd);
    const bool ok = fehler == 0 || (folder && (fehler == EINVAL || fehler == ENOTSUP));
    ::close(fd);
    return ok;
}

// Whether `rest` is "<digits>" followed by `endung` (at least one digit; the ending in any case).
bool ziffernMitEndung(std::string_view rest, std::string_view endung) {
    if (rest.size() <= endung.size() || !SameName(rest.substr(rest.size() - endung.size()), endung))
        return false;
    const std::string_view ziffern = rest.substr(0, rest.size() - endung.size());
    return std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Temporary files of earlier saves of the same file that were cut short (the program killed, the
// power gone): "<name>.~tmp", and "<name>.~<process id>.tmp" of older versions of the program. A symbolic
// link under such a name goes too (the link, not what it points to): the new temporary file is never written
// through one.
void removeStaleTemps(const fs::path& folder, const std::string& name) {
    const std::string prefix = name + ".~";
    for (const std::string& entry : listFolder(folder)) {
        if (entry.size() <= prefix.size() || !SameName(entry.substr(0, prefix.size()), prefix)) continue;
        const std::string rest = entry.substr(prefix.size());
        if (!SameName(rest, "tmp") && !ziffernMitEndung(rest, ".tmp")) continue;
        const fs::path p = (folder.empty() ? fs::path(".") : folder) / entry;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (fs::is_regular_file(st) || fs::is_symlink(st)) {
            detail::CloseFilesOnPath(p);
            fs::remove(p, ec);
        }
    }
}
} // namespace

namespace {
// ReplaceDurably, with the reason of a failure: 0, or the error number of the step that failed.
int replaceDurably(const fs::path& temp, const fs::path& target) noexcept {
    if (!syncPath(temp, false)) return errno != 0 ? errno : EIO;
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) return ec.value();
    const fs::path folder = target.parent_path();
    if (!syncPath(folder.empty() ? fs::path(".") : folder, true)) return errno != 0 ? errno : EIO;
    return 0;
}

bool diskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}
} // namespace

bool ReplaceDurably(const fs::path& temp, const fs::path& target) noexcept {
    return replaceDurably(temp, target) == 0;
}

int ReplaceDurablyReason(const fs::path& temp, const fs::path& target) noexcept {
    return replaceDurably(temp, target);
}

namespace {
enum class ReplaceMode { Durably, DurablyWhenChanged, Quickly };

// The whole content of a regular file with its status (taken from the same open file), or nullopt when it
// cannot be read.
struct Stand {
    std::string bytes;
    struct stat st {};
};
std::optional<Stand> standVon(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<Stand> stand;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        stand.emplace();
        stand->st = st;
        stand->bytes.assign(static_cast<size_t>(st.st_size), '\0');
        if (!lesenAb(fd, stand->bytes, 0)) stand.reset();
    }
    ::close(fd);
    return stand;
}
std::optional<std::string> contentOf(const fs::path& p) {
    std::optional<Stand> stand = standVon(p);
    if (!stand) return std::nullopt;
    return std::move(stand->bytes);
}

// Writes the bytes as the file's own content (its inode, which other names share), flushed to the disk. The
// file is emptied first, so that a write cut short leaves a beginning of the new content, never the new
// bytes followed by the old file's tail.
bool writeInPlace(const fs::path& p, const std::string& bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::ftruncate(fd, 0) == 0 && schreibenAb(fd, bytes, 0) == 0;
    ok = flush(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// ---- the records of saves in place of earlier versions ------------------------------------------------
// Earlier versions of the program saved a file with further hard links in place through a record of the new
// content beside the name saved, "<name>.~<inode>.neu", which a name of the file in another folder could not
// see. A record such a version left when its save was cut short is still completed by the next lock or save
// of the file under a name in that folder. The record begins with a line that says which state of which file
// it mends:
//   NUL "ZOR-NEU 1" device inode old-length old-checksum old-mtime-s old-mtime-ns new-length new-checksum LF
// followed by the new content. While the record stood, the save left the file in one of these states: the old
// content untouched (same length, checksum and time of the last change), or a beginning of the new content
// (the file emptied, then written). Only a file in such a state is mended; a file that holds anything else
// was saved anew since (through another name, perhaps in another folder), and the record is stale. The
// records of the versions before hold the new content alone; they wrote it over the old one and cut the old
// tail off afterwards, so only a file that begins with the whole new content is theirs to mend.
constexpr std::string_view kVermerkKopf{"\0ZOR-NEU 1 ", 11};

uint64_t pruefsumme(std::string_view bytes) { // FNV-1a, 64 bits
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The content a record puts into the file in its present state, or nullopt when the record does not mend
// that state (stale, damaged, or another file's).
std::optional<std::string> vermerkterInhalt(const std::string& vermerk, const Stand& datei) {
    const std::string& f = datei.bytes;
    if (vermerk.compare(0, kVermerkKopf.size(), kVermerkKopf) != 0) {
        // an earlier version's record: the new content alone
        if (vermerk.find('\0') != std::string::npos) return std::nullopt;
        if (f.size() >= vermerk.size() && f.compare(0, vermerk.size(), vermerk) == 0) return vermerk;
        return std::nullopt;
    }
    const size_t zeilenende = vermerk.find('\n');
    if (zeilenende == std::string::npos) return std::nullopt;
    std::istringstream k(vermerk.substr(kVermerkKopf.size(), zeilenende - kVermerkKopf.size()));
    unsigned long long dev = 0, ino = 0, altLaenge = 0, altSumme = 0, neuLaenge = 0, neuSumme = 0;
    long long sek = 0, nsek = 0;
    std::string rest;
    if (!(k >> dev >> ino >> altLaenge >> altSumme >> sek >> nsek >> neuLaenge >> neuSumme) || (k >> rest))
        return std::nullopt;
    std::string neu = vermerk.substr(zeilenende + 1);
    if (neu.size() != neuLaenge || pruefsumme(neu) != neuSumme) return std::nullopt; // damaged
    if (dev != static_cast<unsigned long long>(datei.st.st_dev) ||
        ino != static_cast<unsigned long long>(datei.st.st_ino))
        return std::nullopt;
    const bool alterStand = f.size() == altLaenge && pruefsumme(f) == altSumme &&
                            static_cast<long long>(datei.st.st_mtim.tv_sec) == sek &&
                            static_cast<long long>(datei.st.st_mtim.tv_nsec) == nsek;
    const bool angefangen = f.size() <= neu.size() && neu.compare(0, f.size(), f) == 0;
    if (alterStand || angefangen) return neu;
    return std::nullopt;
}

// The records of saves in place of the file `datei` in its folder: "<name>.~<inode>.neu" where <name> is a
// name of the file there (its own or another hard link's) and <inode> its inode number. Each record says
// itself whether it mends the file as it is.
std::vector<fs::path> neuVermerke(const fs::path& datei) {
    std::vector<fs::path> vermerke;
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return vermerke;
    const std::string ende = ".~" + std::to_string(st.st_ino) + ".neu";
    const fs::path folder = datei.parent_path().empty() ? fs::path(".") : datei.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), e; !ec && it != e; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() <= ende.size() || n.compare(n.size() - ende.size(), ende.size(), ende) != 0 ||
            !fs::is_regular_file(fs::symlink_status(it->path(), ec)))
            continue;
        struct stat name {};
        const fs::path vor = folder / n.substr(0, n.size() - ende.size());
        if (::stat(vor.c_str(), &name) == 0 && name.st_dev == st.st_dev && name.st_ino == st.st_ino)
            vermerke.push_back(it->path());
    }
    return vermerke;
}

// Completes a save of `datei` in place that an earlier version cut short: where the file is still in a state
// the cut save left, the new content, complete in its record, goes into the file; a record that does not mend
// the file as it is (superseded by a later save) changes nothing. Either way the record goes. False when it
// cannot.
bool fruehereVermerkeVollenden(const fs::path& datei) {
    for (const fs::path& neu : neuVermerke(datei)) {
        const std::optional<std::string> vermerk = contentOf(neu);
        const std::optional<Stand> jetzt = standVon(datei);
        if (!vermerk || !jetzt) return false;
        const std::optional<std::string> bytes = vermerkterInhalt(*vermerk, *jetzt);
        if (bytes && *bytes != jetzt->bytes && !writeInPlace(datei, *bytes)) return false;
        std::error_code ec;
        fs::remove(neu, ec);
        syncPath(neu.parent_path().empty() ? fs::path(".") : neu.parent_path(), true);
        if (ec) return false;
    }
    return true;
}

// ---- a save in place ---------------------------------------------------------------------------------
// A file with further hard links is saved in place, so that every name keeps showing it. No system call
// replaces a file's content and its length at once, so a save in place can be cut between two of its calls;
// what tells a cut save from a whole one must then be found through every name of the file, in any folder and
// by every user, which only the file itself is. The save first writes, behind the old content (a bytes), a
// block of its own (b the new content's length):
//   [0, a)          the old content, untouched
//   [a, c)          NUL bytes, c = max(a, b): the new content's place at the front never reaches its copy
//   [c, c + b)      the new content
//   [r, r + 128)    the mark, r = c + b rounded up to a multiple of 128 (so that the mark never straddles a
//                   page of the file): NUL "ZOR-NEU 2" a c b checksum-of-the-new-content, blanks, the mark's
//                   own checksum in 16 hexadecimal digits, LF
// The mark is written first (it makes the file longer), then the NUL bytes and the new content; all of it is
// flushed to the disk. Only then is the new content written at the front, flushed, and the file cut to b
// bytes, flushed. A file that ends with a valid mark holds a save cut short: where the new content behind it
// is whole, the writing at the front may have begun, and the save is completed (the new content at the
// front, the file cut to b); where it is not whole, the front is still the old content, and the file is cut
// back to a. So after each of the save's system calls the file, once its mark is seen to, holds the old
// content or the new one, whole, and nothing else; and a later save under any name sees to the mark first.
// (A power failure before the first flush may leave the old content followed by part of the block without
// its mark: the old content is whole; the bytes behind it go with the next save.)
constexpr size_t kMarke = 128;
constexpr size_t kMarkeSumme = 17; // the checksum's 16 digits and the LF
constexpr std::string_view kMarkeAnfang{"\0ZOR-NEU 2 ", 11};

struct ImOrt {
    uint64_t alt = 0;   // a: the old content's length
    uint64_t ab = 0;    // c: where the new content stands behind it
    uint64_t neu = 0;   // b: the new content's length
    uint64_t summe = 0; // the new content's checksum
    uint64_t markeAb() const { return (ab + neu + kMarke - 1) / kMarke * kMarke; }
};

std::string hex16(uint64_t v) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4)
        s[static_cast<size_t>(i)] = ziffern[v & 15];
    return s;
}

std::string markeText(const ImOrt& m) {
    std::string s(kMarkeAnfang);
    s += std::to_string(m.alt) + ' ' + std::to_string(m.ab) + ' ' + std::to_string(m.neu) + ' ' +
         std::to_string(m.summe);
    s.resize(kMarke - kMarkeSumme, ' ');
    s += hex16(pruefsumme(s)) + '\n';
    return s;
}

// The mark a cut save in place left at the end of the open file, if any.
std::optional<ImOrt> markeVon(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < static_cast<off_t>(kMarke) ||
        st.st_size % static_cast<off_t>(kMarke) != 0)
        return std::nullopt;
    const auto groesse = static_cast<uint64_t>(st.st_size);
    std::string m(kMarke, '\0');
    if (!lesenAb(fd, m, groesse - kMarke) || m.compare(0, kMarkeAnfang.size(), kMarkeAnfang) != 0 ||
        m.back() != '\n' ||
        m.compare(kMarke - kMarkeSumme, 16,
                  hex16(pruefsumme(std::string_view(m).substr(0, kMarke - kMarkeSumme)))) != 0)
        return std::nullopt;
    std::istringstream k(m.substr(kMarkeAnfang.size(), kMarke - kMarkeSumme - kMarkeAnfang.size()));
    ImOrt o;
    std::string rest;
    if (!(k >> o.alt >> o.ab >> o.neu >> o.summe) || (k >> rest)) return std::nullopt;
    if (o.ab > groesse || o.neu > groesse || o.ab < o.alt || o.ab < o.neu || o.markeAb() + kMarke != groesse)
        return std::nullopt;
    return o;
}

// Opens a regular file (never waiting, as on a fifo): the descriptor, or -1.
int oeffnen(const fs::path& datei, int wie) {
    int fd;
    do
        fd = ::open(datei.c_str(), wie | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the file holds a save in place cut short.
bool imOrtVermerkt(const fs::path& datei) {
    const int fd = oeffnen(datei, O_RDONLY);
    if (fd < 0) return false;
    const bool ja = markeVon(fd).has_value();
    ::close(fd);
    return ja;
}

// Completes a save in place of the open file that was cut short, or undoes it where it had not yet touched
// the old content (see above): 0, or the error number.
int imOrtVollenden(int fd) {
    const std::optional<ImOrt> m = markeVon(fd);
    if (!m) return 0;
    std::string neu(m->neu, '\0');
    if (!lesenAb(fd, neu, m->ab)) return errno != 0 ? errno : EIO;
    if (pruefsumme(neu) == m->summe) {
        if (const int e = schreibenAb(fd, neu, 0)) return e;
        if (const int e = flush(fd)) return e;
        if (::ftruncate(fd, static_cast<off_t>(m->neu)) != 0) return errno;
    } else if (::ftruncate(fd, static_cast<off_t>(m->alt)) != 0) {
        return errno;
    }
    return flush(fd);
}

// Completes a save of `datei` with further hard links that was cut short: its own, or a record an earlier
// version left beside it. False when it cannot (errno tells why).
bool vollenden(const fs::path& datei) {
    if (imOrtVermerkt(datei)) {
        const int fd = oeffnen(datei, O_RDWR);
        if (fd < 0) return false;
        const int fehler = imOrtVollenden(fd);
        ::close(fd);
        if (fehler != 0) {
            errno = fehler;
            return false;
        }
    }
    return fruehereVermerkeVollenden(datei);
}

// A file the user has made read-only: no write permission in its mode (for anyone), or none for this process.
// (A file on a read-only disk is not: the disk is, and errno tells it, EROFS.)
bool readOnly(const fs::path& p, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           (::access(p.c_str(), W_OK) != 0 && errno != EROFS);
}

// Every failure of a save names the file saved (as found, its links followed), never its temporary file, with
// the reason the system gave.
[[noreturn]] void saveFailed(const fs::path& datei, int number, int grund) {
    throw FileError(number, grund, datei.string());
}

// Saves the bytes into the file `datei` in place (see "a save in place" above). A failure before the old
// content is touched leaves the file as it was (a full disk is WriteError (61), naming the file); a later one
// leaves the save for the next lock or save of the file to complete (SaveLeftToComplete).
void imOrtSpeichern(const fs::path& datei, const std::string& neu) {
    const int fd = oeffnen(datei, O_RDWR);
    if (fd < 0) saveFailed(datei, 75, errno != 0 ? errno : EIO);
    const auto fehlgeschlagen = [&datei](int fehler) {
        if (diskFull(fehler)) throw WriteError(true, datei.string());
        saveFailed(datei, 75, fehler);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int fehler = errno;
        ::close(fd);
        fehlgeschlagen(fehler);
    }
    ImOrt m;
    m.alt = static_cast<uint64_t>(st.st_size);
    m.neu = neu.size();
    m.ab = std::max(m.alt, m.neu);
    m.summe = pruefsumme(neu);
    // Behind the old content: the mark, then the new content, flushed.
    int fehler = schreibenAb(fd, markeText(m), m.markeAb());
    if (fehler == 0) fehler = schreibenAb(fd, std::string(m.ab - m.alt, '\0') + neu, m.alt);
    if (fehler == 0) fehler = flush(fd);
    if (fehler != 0) {
        // the old content is untouched: what was written behind it goes
        if (::ftruncate(fd, static_cast<off_t>(m.alt)) == 0) flush(fd);
        ::close(fd);
        fehlgeschlagen(fehler);
    }
    // The new content at the front, the file cut to its length. A failure from here on leaves the new content
    // whole behind whatever the front holds: the next lock or save completes it.
    fehler = schreibenAb(fd, neu, 0);
    if (fehler == 0) fehler = flush(fd);
    if (fehler == 0 && ::ftruncate(fd, static_cast<off_t>(m.neu)) != 0) fehler = errno;
    if (fehler == 0) fehler = flush(fd);
    if (::close(fd) != 0 && fehler == 0) fehler = errno != 0 ? errno : EIO;
    if (fehler != 0) throw SaveLeftToComplete(fehler, datei.string());
}

void saveReplacing(std::string_view target, const std::function<void(const std::string& tempName)>& write,
                   ReplaceMode how) {
    fs::path final = Resolve(target);
    std::error_code ec;
    if (target.empty()) fsFail(75, "Path/File access error");
    if (fs::is_directory(final, ec)) saveFailed(final, 75, EISDIR);
    const bool kept = how != ReplaceMode::Quickly; // a file the user keeps
    if (kept) {
        // A symbolic link stays: what it points to (through every link of a chain) gets the new bytes.
        for (int k = 0; fs::is_symlink(fs::symlink_status(final, ec)); ++k) {
            const fs::path to = fs::read_symlink(final, ec);
            if (ec || k == 40) saveFailed(final, 75, ec ? ec.value() : ELOOP);
            final = to.is_absolute() ? to : final.parent_path() / to;
        }
        if (fs::is_directory(final, ec)) saveFailed(final, 75, EISDIR);
    }
    // A save of the file with further hard links that was cut short is completed first.
    if (kept && !vollenden(final)) saveFailed(final, 75, errno != 0 ? errno : EIO);
    struct stat old {};
    const bool vorhanden = kept && ::stat(final.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (vorhanden && readOnly(final, old)) throw ReadOnlyFile(final.string());
    if (vorhanden && ::access(final.c_str(), W_OK) != 0 && errno == EROFS) saveFailed(final, 75, EROFS);
    fs::path folder = final.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) saveFailed(final, 76, ENOENT);
    // One name per target, so that a save cut short leaves at most one temporary file, which the next
    // save of the file removes.
    removeStaleTemps(folder, final.filename().string());
    fs::path temp = folder / (final.filename().string() + ".~tmp");
    try {
        try {
            write(temp.string());
        } catch (const WriteError& e) {
            throw WriteError(e.diskFull(), final.string()); // the file that could not be saved
        } catch (const FileError& e) {
            saveFailed(final, e.number(), e.systemError());
        } catch (const RuntimeError& e) {
            saveFailed(final, e.number(), 0);
        }
        // a number the writer left open is closed here; a failure to write out its rest (a full
        // disk) must not put a cut file in place of the old one
        if (!detail::CloseFilesOnPath(temp)) throw WriteError(true, final.string());
        if (!present(temp)) saveFailed(final, 75, ENOENT);
        if (how == ReplaceMode::DurablyWhenChanged && present(final)) {
            const std::optional<std::string> neu = contentOf(temp);
            if (neu && neu == contentOf(final)) {
                // the file already holds exactly these bytes: it stays as it is
                fs::remove(temp, ec);
                return;
            }
        }
        if (vorhanden && old.st_nlink > 1) {
            // A file with further (hard) links: its content is replaced in place, so that every name keeps
            // showing it; the temporary file only served to take the new content.
            const std::optional<std::string> bytes = contentOf(temp);
            if (!bytes) saveFailed(final, 75, errno != 0 ? errno : EIO);
            fs::remove(temp, ec);
            imOrtSpeichern(final, *bytes);
            ZugriffNotieren(final, false);
            return;
        }
        if (vorhanden) {
            // The new file keeps the old one's permissions (and, where this process may give them, its
            // owner), not those of a file made anew.
            if (::chmod(temp.c_str(), old.st_mode & 07777) != 0) saveFailed(final, 75, errno);
            if (::geteuid() == 0 && ::chown(temp.c_str(), old.st_uid, old.st_gid) != 0) {
                // a file system without owners keeps the new file's
            }
        }
        // The file the new one takes the place of goes by the rename, which no kill or power failure cuts in
        // half: the name shows the old content or the new one, whole. A lock this process holds on the file
        // passes to the new one (folder_lock.h).
        detail::SperrUebergabe sperre(final.string(), temp.string());
        if (!sperre.ok()) saveFailed(final, 75, EBUSY);
        if (how != ReplaceMode::Quickly) {
            const int fehler = replaceDurably(temp, final);
            if (diskFull(fehler)) throw WriteError(true, final.string());
            if (fehler != 0) saveFailed(final, 75, fehler);
        } else {
            fs::rename(temp, final, ec);
            if (ec) saveFailed(final, 75, ec.value());
        }
        sperre.Abschliessen();
        ZugriffNotieren(final, false);
    } catch (...) {
        detail::CloseFilesOnPath(temp);
        fs::remove(temp, ec);
        throw;
    }
}
} // namespace

bool SaveCompanionName(std::string_view name) {
    const std::string n = CleanName(name);
    const size_t k = n.rfind(".~");
    if (k == std::string::npos || k == 0) return false;
    const std::string_view rest = std::string_view(n).substr(k + 2);
    return SameName(rest, "tmp") || SameName(n.substr(k), DateiSperre::kPlatzhalter) ||
           ziffernMitEndung(rest, ".tmp") || ziffernMitEndung(rest, ".neu");
}

bool CutSaveRecorded(std::string_view name) noexcept {
    try {
        if (name.empty()) return false;
        const fs::path datei = ResolveLinks(name);
        return imOrtVermerkt(datei) || !neuVermerke(datei).empty();
    } catch (...) {
        return false;
    }
}

bool CompleteCutSave(std::string_view name) noexcept {
    try {
        return name.empty() || vollenden(ResolveLinks(name));
    } catch (...) {
        return false;
    }
}

void SaveReplacing(std::string_view target, const std::function<void(const std::string& tempName)>& write) {
    saveReplacing(target, write, ReplaceMode::Durably);
}

void SaveReplacingWhenChanged(std::string_view target,
                              const std::function<void(const std::string& tempName)>& write) {
    saveReplacing(target, write, ReplaceMode::DurablyWhenChanged);
}

void ReplaceWorkingFile(std::string_view target,
                        const std::function<void(const std::string& tempName)>& write) {
    saveReplacing(target, write, ReplaceMode::Quickly);
}

// ---- whole files -------------------------------------------------------------------------------
namespace {
// The descriptor of file `name` opened for reading, after what file numbers still hold for it is written out.
int openForReading(std::string_view name) {
    fs::path p = Resolve(name);
    std::error_code ec;
    if (name.empty() || !fs::is_regular_file(p, ec)) fsFail(53, "File not found: " + std::string(name));
    detail::FlushFilesOnPath(p);
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fsFail(75, "Path/File access error: " + std::string(name));
    ZugriffNotieren(p, true);
    return fd;
}

// Closes a descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

// Reads up to `want` bytes into `into`: the number read (0 at the end of the file).
size_t readSome(int fd, char* into, size_t want, std::string_view name) {
    for (;;) {
        const ssize_t n = ::read(fd, into, want);
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) fsFail(75, "Path/File access error: " + std::string(name));
    }
}
} // namespace

std::string ReadFileBytes(std::string_view name) {
    const Descriptor d{openForReading(name)};
    const int fd = d.fd;
    struct stat st {};
    std::string bytes;
    size_t have = 0;
    size_t want = (::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0) + 1;
    for (;;) {
        bytes.resize(have + want);
        const size_t n = readSome(fd, bytes.data() + have, want, name);
        have += n;
        if (n < want) break; // the end of the file
        want = std::max<size_t>(want, 65536);
    }
    bytes.resize(have);
    return bytes;
}

void ReadFilePieces(std::string_view name, size_t stueck, const std::function<void(std::string_view)>& nimm) {
    stueck = std::max<size_t>(stueck, 1);
    const std::unique_ptr<char[]> puffer = std::make_unique_for_overwrite<char[]>(stueck);
    const Descriptor d{openForReading(name)};
    const int fd = d.fd;
    for (;;) {
        size_t have = 0, n = 0;
        // a short read is no end yet: the piece is filled as far as the file goes
        while (have < stueck && (n = readSome(fd, puffer.get() + have, stueck - have, name)) > 0)
            have += n;
        if (have > 0) nimm(std::string_view(puffer.get(), have));
        if (have < stueck) return;
    }
}

void WriteFileBytes(std::string_view name, std::string_view bytes) {
    fs::path p = Resolve(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (!out) fsFail(75, "Path/File access error: " + std::string(name));
    ZugriffNotieren(p, false);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) fsFail(75, "Path/File access error: " + std::string(name));
}

std::string ReadTextFile(std::string_view name) {
    return FromCp1252(ReadFileBytes(name));
}

void ResetFsState() {
    fsState() = FsState{};
}

} // namespace vb
