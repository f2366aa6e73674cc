#include "platform/runtime/winfs.h"

#include "platform/runtime/folder_lock.h"
#include "platform/runtime/vbfile.h"
#include "tests/platform/runtime/vb_error.h"
#include "tests/support/kill_at_syscall.h"
#include "tests/support/small_disk.h"
#include "tests/support/working_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class WinFs : public ::testing::Test {
protected:
    zortest::WorkingFolder folder;

    static void touch(const std::string& name, const std::string& bytes = "x") {
        std::FILE* f = std::fopen(name.c_str(), "wb"); // the exact spelling, past the resolver
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WinFs, CaseAndATrailingDotDoNotCount) {
    touch("WEXASAVE");
    for (const char* name : {"WEXASAVE", "WEXASAVE.", "wexasave", "WexaSave.", "wexasave. "}) {
        EXPECT_TRUE(vb::FileExists(name)) << name;
        EXPECT_EQ(vb::Resolve(name).filename().string(), "WEXASAVE") << name;
    }
    touch("ZOREwid.11");
    EXPECT_FALSE(vb::FileExists("ZOREwid.")) << "\"ZOREwid.\" is not \"ZOREwid.11\"";
    EXPECT_FALSE(vb::FileExists("ZOREwid"));
    EXPECT_TRUE(vb::FileExists("zorewid.11"));
    EXPECT_TRUE(vb::SameName("ZOREpp.", "zorepp"));
    EXPECT_FALSE(vb::SameName("ZOREwid.11", "ZOREwid."));
}

TEST_F(WinFs, ANewFileGetsTheGivenSpellingWithoutTheTrailingDot) {
    vb::Open("ZOREPP.", vb::OpenMode::Output, 1);
    vb::Close(1);
    EXPECT_EQ(files(), std::vector<std::string>{"ZOREPP"});
    EXPECT_EQ(vb::CleanName("sub/Datei. "), "sub/Datei");
}

TEST_F(WinFs, FolderNamesResolveToo) {
    vb::MkDir("Projekte");
    touch("Projekte/Wand1", "abc");
    EXPECT_TRUE(vb::FolderExists("PROJEKTE"));
    EXPECT_TRUE(vb::FileExists("projekte/WAND1"));
    EXPECT_EQ(vb::FileLen((folder.path() / "PROJEKTE" / "wand1.").string()), 3);
    EXPECT_EQ(vb::Resolve("projekte/neu").string(), "Projekte/neu");
    EXPECT_FALSE(vb::FileExists("Projekte"));
    EXPECT_FALSE(vb::FolderExists("Projekte/Wand1"));
}

TEST_F(WinFs, WildcardsFollowWindows) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"wexasave.*", "WEXASAVE", true},
        {"wexasave.*", "WEXASAVE.gl1", true},
        {"wexasave.*", "WEXASAVEX", false},
        {"ZOREpp.", "ZOREPP", true},
        {"ZOREpp.", "ZOREPP.11", false},
        {"*.*", "ZORZ2", true},
        {"*.", "ZORZ2", true},
        {"*.", "LPTZW.AUS", false},
        {"*.gl?", "x.GL2", true},
        {"*.gl?", "x.gl", false},
        {"ZOREwid*", "ZOREwid.11", true},
        {"zor?2", "ZORZ2", true},
        {"*", "a.b.c", true},
        {"*.txt", "liste.TXT", true},
        {"größe.*", "GRÖSSE", false},
        {"größe.*", "GRÖßE.txt", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::MatchPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(WinFs, KillDeletesWhatThePatternNames) {
    for (const char* n : {"WEXASAVE", "WEXASAVE.gl1", "wexasave.GL2", "WEXASAVEX", "ZOREPP", "ZOREPP.11"})
        touch(n);
    vb::MkDir("wexasave.dir");
    vb::Kill("wexasave.*");
    EXPECT_EQ(files(), (std::vector<std::string>{"WEXASAVEX", "ZOREPP", "ZOREPP.11", "wexasave.dir"}));
    vb::Kill("ZOREpp.");
    EXPECT_EQ(files(), (std::vector<std::string>{"WEXASAVEX", "ZOREPP.11", "wexasave.dir"}));
    EXPECT_EQ(VbErrorOf([] { vb::Kill("ZORZ3"); }), 53);
    vb::Kill("*.*");
    EXPECT_EQ(files(), std::vector<std::string>{"wexasave.dir"}) << "folders stay";
}

TEST_F(WinFs, KillClosesAFileStillOpen) {
    vb::Open("ZORZ2", vb::OpenMode::Output, 3);
    vb::Kill("zorz2");
    EXPECT_FALSE(vb::IsOpen(3));
    EXPECT_TRUE(files().empty());
}

TEST_F(WinFs, FileCopyAndFileLen) {
    touch("LPTZW", "Bericht\r\n");
    touch("Projekt.AUS", "alt");
    vb::FileCopy("lptzw", "projekt.aus");
    EXPECT_EQ(vb::ReadFileBytes("Projekt.AUS"), "Bericht\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"LPTZW", "Projekt.AUS"})) << "no second spelling";
    EXPECT_EQ(vb::FileLen("Projekt.aus"), 9);
    vb::FileCopy("LPTZW", "LPTZW."); // onto itself
    EXPECT_EQ(vb::FileLen("LPTZW"), 9);
    EXPECT_EQ(VbErrorOf([] { vb::FileCopy("fehlt", "x"); }), 53);
    EXPECT_EQ(VbErrorOf([] { vb::FileLen("fehlt"); }), 53);
}

TEST_F(WinFs, DirListsMatchesInNameOrder) {
    for (const char* n : {"b.gl2", "A.GL1", "c.txt", "D.gl1"})
        touch(n);
    vb::MkDir("e.gl1");
    EXPECT_EQ(vb::Dir("*.gl?"), "A.GL1");
    EXPECT_EQ(vb::Dir(), "b.gl2");
    EXPECT_EQ(vb::Dir(), "D.gl1");
    EXPECT_EQ(vb::Dir(), "");
    EXPECT_EQ(VbErrorOf([] { vb::Dir(); }), 5) << "the search has ended";
    EXPECT_EQ(vb::Dir("C.TXT"), "c.txt");
    EXPECT_EQ(vb::Dir("fehlt"), "");
    EXPECT_EQ(vb::Dir("*.gl1", true), "A.GL1");
    EXPECT_EQ(vb::Dir(), "D.gl1");
    EXPECT_EQ(vb::Dir(), "e.gl1");
}

TEST_F(WinFs, FoldersAndTheCurrentFolder) {
    vb::MkDir("Sub");
    EXPECT_EQ(VbErrorOf([] { vb::MkDir("SUB"); }), 75);
    EXPECT_EQ(VbErrorOf([] { vb::MkDir("a/b"); }), 76);
    vb::ChDir("sub");
    EXPECT_EQ(fs::path(vb::CurDir()).filename().string(), "Sub");
    EXPECT_EQ(vb::CurDir().back(), 'b');
    vb::ChDir("..");
    EXPECT_EQ(VbErrorOf([] { vb::ChDir("fehlt"); }), 76);
    vb::RmDir("SUB");
    EXPECT_FALSE(vb::FolderExists("Sub"));
}

TEST_F(WinFs, NameRenames) {
    touch("alt", "1");
    touch("other", "2");
    vb::Name("ALT", "neu");
    EXPECT_EQ(vb::ReadFileBytes("neu"), "1");
    EXPECT_EQ(VbErrorOf([] { vb::Name("neu", "OTHER"); }), 58);
    EXPECT_EQ(VbErrorOf([] { vb::Name("fehlt", "x"); }), 53);
    vb::Name("neu", "NEU"); // a new spelling of the same file
    EXPECT_EQ(files(), (std::vector<std::string>{"NEU", "other"}));
}

TEST_F(WinFs, SaveReplacingKeepsTheOldFileWhenWritingFails) {
    touch("Projekt", "old data");
    EXPECT_THROW(vb::SaveReplacing("projekt",
                                   [](const std::string& temp) {
                                       vb::Open(temp, vb::OpenMode::Output, 1);
                                       vb::Write(1, "half");
                                       throw std::runtime_error("disk full");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(vb::ReadFileBytes("Projekt"), "old data");
    EXPECT_EQ(files(), std::vector<std::string>{"Projekt"}) << "no temporary file left";
    EXPECT_FALSE(vb::IsOpen(1));

    vb::SaveReplacing("projekt", [](const std::string& temp) {
        vb::Open(temp, vb::OpenMode::Output, 1);
        vb::Write(1, "new");
        vb::Close(1);
    });
    EXPECT_EQ(vb::ReadFileBytes("Projekt"), "\"new\"\r\n");
    EXPECT_EQ(files(), std::vector<std::string>{"Projekt"});

    EXPECT_EQ(VbErrorOf([] { vb::SaveReplacing("fehlt/x", [](const std::string&) {}); }), 76);
}

// A save of a file that would not change leaves the file itself in place; one that changes it replaces it.
TEST_F(WinFs, ASaveWhenChangedLeavesAnUnchangedFileAsItIs) {
    touch("Liste", "eins\r\n");
    struct stat vorher {};
    ASSERT_EQ(::stat("Liste", &vorher), 0);
    vb::SaveReplacingWhenChanged("LISTE", [](const std::string& temp) { vb::WriteFileBytes(temp, "eins\r\n"); });
    struct stat nachher {};
    ASSERT_EQ(::stat("Liste", &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(files(), std::vector<std::string>{"Liste"}) << "no temporary file left";
    vb::SaveReplacingWhenChanged(
        "LISTE", [](const std::string& temp) { vb::WriteFileBytes(temp, "eins\r\nzwei\r\n"); });
    EXPECT_EQ(vb::ReadFileBytes("Liste"), "eins\r\nzwei\r\n");
    EXPECT_EQ(files(), std::vector<std::string>{"Liste"});
    vb::SaveReplacingWhenChanged("neu", [](const std::string& temp) { vb::WriteFileBytes(temp, ""); });
    EXPECT_EQ(vb::FileLen("neu"), 0) << "a file that is not there yet is made";
}

// A working file is replaced the same way (never half written), only without the flushes to the disk.
TEST_F(WinFs, AWorkingFileIsReplacedWholeOrNotAtAll) {
    touch("WEXASAVE", "old data");
    EXPECT_THROW(vb::ReplaceWorkingFile("wexasave.",
                                        [](const std::string& temp) {
                                            vb::WriteFileBytes(temp, "half");
                                            throw std::runtime_error("disk full");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(vb::ReadFileBytes("WEXASAVE"), "old data");
    EXPECT_EQ(files(), std::vector<std::string>{"WEXASAVE"});
    vb::ReplaceWorkingFile("wexasave.", [](const std::string& temp) { vb::WriteFileBytes(temp, "new"); });
    EXPECT_EQ(vb::ReadFileBytes("WEXASAVE"), "new");
    EXPECT_EQ(files(), std::vector<std::string>{"WEXASAVE"}) << "the existing spelling, no temporary file";
}

TEST_F(WinFs, ASaveKilledHalfwayLeavesTheOldFileAndTheNextSaveNoTemporaryFile) {
    touch("Projekt", "old data");
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) { // the program killed while it writes the new file
        vb::SaveReplacing("projekt", [](const std::string& temp) {
            vb::Open(temp, vb::OpenMode::Output, 1);
            vb::Print(1, "half");
            vb::Close(1);
            ::kill(::getpid(), SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(vb::ReadFileBytes("Projekt"), "old data");
    ASSERT_EQ(files().size(), 2u) << "the killed save left its temporary file";

    vb::SaveReplacing("projekt", [](const std::string& temp) { vb::WriteFileBytes(temp, "new"); });
    EXPECT_EQ(vb::ReadFileBytes("Projekt"), "new");
    EXPECT_EQ(files(), std::vector<std::string>{"Projekt"});
}

TEST_F(WinFs, LeftoversOfCutSavesOfTheSameFileGoAndOthersStay) {
    touch("Projekt", "old");
    for (const char* rest : {"projekt.~tmp", "Projekt.~4711.tmp", "PROJEKT.~12.TMP"}) // also older versions'
        touch(rest, "half");
    const std::vector<std::string> bleiben = {"Anderes.~tmp", "Projekt.~notiz.tmp", "Projekt2.~tmp",
                                              "Projekt.~.tmp"};
    for (const auto& n : bleiben)
        touch(n);
    vb::SaveReplacing("PROJEKT", [](const std::string& temp) { vb::WriteFileBytes(temp, "new"); });
    std::vector<std::string> erwartet = bleiben;
    erwartet.push_back("Projekt");
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(files(), erwartet);
    EXPECT_EQ(vb::ReadFileBytes("Projekt"), "new");
}

struct stat StatusVon(const std::string& name) {
    struct stat st {};
    ::stat(name.c_str(), &st);
    return st;
}

using zortest::BeimAufrufGetoetet;
using zortest::Ende;

void Speichern(const std::string& name, const std::string& bytes) {
    vb::SaveReplacing(name, [&bytes](const std::string& temp) {
        vb::Open(temp, vb::OpenMode::Output, 1);
        vb::PutBytes(1, bytes);
        vb::Close(1);
    });
}

// What a kill left in a file saved in place, from the old content `alt` and the new content `neu`: the old
// content alone, the old content with something behind it, the front written over, or the new content.
std::string ZustandVon(const std::string& datei, const std::string& alt, const std::string& neu) {
    if (datei == alt) return "alt";
    if (datei == neu) return "neu";
    if (datei.size() > alt.size() && datei.compare(0, alt.size(), alt) == 0) return "alt+";
    return "vorne";
}

// A save killed before each of its system calls in turn, of a plain file and of one with a further hard
// link in another folder. The new content is shorter than the old, as when a project loses a stage, so that a
// rewrite in place could show the new bytes followed by the old file's tail. Whenever the save dies, the
// plain file holds the old content or the new one, whole. The linked file is never empty: it holds the old
// content whole at its front until the new content is whole behind it, and the next lock of the file through
// the other name sees to the rest, so that both names show the old content or the new one, whole, and nothing
// else; once the front has been written over, the new one. The next save leaves no temporary file.
TEST_F(WinFs, ASaveKilledAtAnyMomentLeavesOneContentWhole) {
    const std::string alt = std::string(6000, 'a') + "\r\n", neu = std::string(3000, 'n') + "\r\n";
    fs::create_directory("anderswo");
    for (const bool verknuepft : {false, true}) {
        int aufrufe = 0;
        std::set<std::string> zustaende;
        bool schonNeu = false;
        for (int n = 1; n < 400 && aufrufe == 0; ++n) {
            SCOPED_TRACE(std::string(verknuepft ? "linked" : "plain") + ", killed before system call " +
                         std::to_string(n));
            fs::remove("Projekt");
            fs::remove("anderswo/Verweis");
            fs::remove("Projekt.~tmp");
            touch("Projekt", alt);
            if (verknuepft) fs::create_hard_link("Projekt", "anderswo/Verweis");
            const Ende ende = BeimAufrufGetoetet(n, [&neu] { Speichern("Projekt", neu); });
            if (ende == Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
            if (ende == Ende::Fertig) aufrufe = n - 1;
            const std::string projekt = vb::ReadFileBytes("Projekt");
            if (!verknuepft) {
                EXPECT_TRUE(projekt == alt || projekt == neu) << projekt.size() << " bytes";
                continue;
            }
            const std::string zustand = ZustandVon(projekt, alt, neu);
            zustaende.insert(zustand);
            { const vb::DateiSperre sperre("anderswo/Verweis"); }
            const std::string danach = vb::ReadFileBytes("anderswo/Verweis");
            EXPECT_TRUE(danach == alt || danach == neu) << danach.size() << " bytes, " << zustand;
            if (zustand == "alt") {
                EXPECT_EQ(danach, alt);
            }
            if (zustand == "vorne" || zustand == "neu") {
                EXPECT_EQ(danach, neu);
            }
            // a kill later in the save never gives back the old content once an earlier one gave the new
            if (schonNeu) {
                EXPECT_EQ(danach, neu);
            }
            schonNeu = schonNeu || danach == neu;
            EXPECT_TRUE(vb::ReadFileBytes("Projekt") == danach);
        }
        ASSERT_GT(aufrufe, 3) << "the save never ended";
        // Killed while the linked file held more than the old content, and while its front was written over.
        if (verknuepft) {
            EXPECT_TRUE(zustaende.count("alt+"));
            EXPECT_TRUE(zustaende.count("vorne"));
        }
        EXPECT_EQ(vb::ReadFileBytes("Projekt"), neu);
        vb::SaveReplacing("Projekt",
                          [](const std::string& temp) { vb::WriteFileBytes(temp, "noch einmal"); });
        EXPECT_EQ(files(), (std::vector<std::string>{"Projekt", "anderswo"}));
        if (verknuepft) {
            EXPECT_EQ(vb::ReadFileBytes("anderswo/Verweis"), "noch einmal");
        }
    }
}

// A save through one name of a hard-linked file, stopped before each of its system calls (what a kill there
// leaves on the disk is kept, once for each different state of the file); then, from each such state, a
// complete save through the other name, in another folder; then the next lock through the first name (the
// next start). The later save stays, under both names, whether it wrote new bytes or the very bytes the file
// held before the cut save.
TEST_F(WinFs, ALaterSaveThroughAnotherNameStaysAfterACutOne) {
    const std::string alt = std::string(5000, 'a') + "\r\n", neu = std::string(7000, 'n') + "\r\n";
    fs::create_directory("a");
    fs::create_directory("b");
    touch("a/Projekt", alt);
    fs::create_hard_link("a/Projekt", "b/Verweis");
    std::set<std::string> geschnitten; // what the file held at each call of the save
    const Ende ende =
        zortest::VorJedemAufruf([&neu] { Speichern("a/Projekt", neu); },
                                [&geschnitten](int) { geschnitten.insert(vb::ReadFileBytes("a/Projekt")); });
    if (ende == Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
    ASSERT_EQ(ende, Ende::Fertig);
    std::set<std::string> zustaende;
    for (const std::string& datei : geschnitten)
        zustaende.insert(ZustandVon(datei, alt, neu));
    for (const char* zustand : {"alt", "alt+", "vorne", "neu"})
        EXPECT_TRUE(zustaende.count(zustand)) << zustand;
    for (const std::string& spaeter : {std::string(4000, 's') + "\r\n", alt}) {
        for (const std::string& datei : geschnitten) {
            SCOPED_TRACE("later save of " + std::to_string(spaeter.size()) + " bytes over the state " +
                         ZustandVon(datei, alt, neu) + " of " + std::to_string(datei.size()) + " bytes");
            for (const char* o : {"a", "b"})
                for (const auto& e : fs::directory_iterator(o))
                    if (e.path().filename() != "Projekt" && e.path().filename() != "Verweis")
                        fs::remove(e.path());
            std::FILE* f = std::fopen("a/Projekt", "r+b"); // the same file under both names
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(::ftruncate(::fileno(f), 0), 0);
            std::fwrite(datei.data(), 1, datei.size(), f);
            std::fclose(f);
            Speichern("b/Verweis", spaeter);
            EXPECT_EQ(vb::ReadFileBytes("a/Projekt"), spaeter);
            { const vb::DateiSperre sperre("a/Projekt"); }
            EXPECT_EQ(vb::ReadFileBytes("a/Projekt"), spaeter);
            EXPECT_EQ(vb::ReadFileBytes("b/Verweis"), spaeter);
        }
    }
}

// The FNV-1a checksum of 64 bits that the records of earlier versions carry.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The record of a save in place beside `name`, as the earlier versions named it: after the name and the
// file's inode.
std::string VermerkVon(const std::string& name) {
    const fs::path p(name);
    return (p.parent_path() /
            (p.filename().string() + ".~" + std::to_string(StatusVon(name).st_ino) + ".neu"))
        .string();
}

// Earlier versions of the program saved a hard-linked file in place through a record of the new content
// beside the name. The last one headed it with the state of the file it mends (device, inode, old length and
// checksum, time of the last change; then the new length and checksum); the one before wrote the new content
// alone, over the old one, and cut the old tail off afterwards. A record such a version left is completed by
// the next lock of the file through any name in that folder where the file is still in a state that save
// left (the old content untouched, or a beginning of the new one; for the oldest records, the new content
// followed by the old tail); any other state is a later save's and stays. Either way the record goes.
TEST_F(WinFs, ARecordOfAnEarlierVersionMendsOnlyWhatItsSaveLeft) {
    const std::string alt = "1\r\n2,3\r\n\"alt\"\r\n", neu = "1\r\n2,3\r\n\"neu\"\r\n";
    const struct timespec altZeit = {1'000'000'000, 123};
    enum class Art { Ohne, MitKopf, FuerAnderes };
    struct Fall {
        Art art;
        std::string datei;
        bool alteZeit; // the file's last change still the one the record names
        std::string danach;
    };
    const std::vector<Fall> faelle = {
        {Art::Ohne, neu + "alter Rest\r\n", false, neu},    // cut before the truncation
        {Art::Ohne, neu, false, neu},                       // cut before the record went
        {Art::Ohne, alt, false, alt},                       // the old content, or a later save
        {Art::Ohne, "1\r\n2,3\r\n", false, "1\r\n2,3\r\n"}, // a beginning of it: not known to be this save's
        {Art::MitKopf, alt, true, neu},                     // cut before the file was emptied
        {Art::MitKopf, "", false, neu},                     // emptied
        {Art::MitKopf, neu.substr(0, 7), false, neu},       // half written
        {Art::MitKopf, alt, false, alt},                    // the same bytes saved again later
        {Art::MitKopf, "1\r\n\"später\"\r\n", false, "1\r\n\"später\"\r\n"}, // a later save
        {Art::FuerAnderes, alt, true, alt},                                  // the record of another file
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        for (const auto& e : fs::directory_iterator(folder.path()))
            fs::remove(e.path());
        touch("Projekt", fall.datei);
        fs::create_hard_link("Projekt", "Verweis");
        touch("Anderes", alt);
        const struct timespec zeiten[2] = {altZeit, altZeit};
        ASSERT_EQ(::utimensat(AT_FDCWD, "Projekt", zeiten, 0), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, "Anderes", zeiten, 0), 0);
        if (!fall.alteZeit) {
            const struct timespec spaeter[2] = {{altZeit.tv_sec + 10, 0}, {altZeit.tv_sec + 10, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, "Projekt", spaeter, 0), 0);
        }
        std::string vermerk = neu;
        if (fall.art != Art::Ohne) {
            const struct stat st = StatusVon("Projekt");
            vermerk = std::string("\0ZOR-NEU 1 ", 11) + std::to_string(st.st_dev) + ' ' +
                      std::to_string(st.st_ino) + ' ' + std::to_string(alt.size()) + ' ' +
                      std::to_string(Fnv1a(alt)) + ' ' + std::to_string(altZeit.tv_sec) + ' ' +
                      std::to_string(altZeit.tv_nsec) + ' ' + std::to_string(neu.size()) + ' ' +
                      std::to_string(Fnv1a(neu)) + '\n' + neu;
        }
        const std::string beiwerk = VermerkVon(fall.art == Art::FuerAnderes ? "Anderes" : "Projekt");
        touch(beiwerk, vermerk);
        const std::string sperrName = fall.art == Art::FuerAnderes ? "Anderes" : "Verweis";
        EXPECT_TRUE(vb::CutSaveRecorded(sperrName));
        { const vb::DateiSperre sperre(sperrName); }
        EXPECT_EQ(vb::ReadFileBytes(fall.art == Art::FuerAnderes ? "Anderes" : "Projekt"), fall.danach);
        EXPECT_EQ(files(), (std::vector<std::string>{"Anderes", "Projekt", "Verweis"}));
    }
}

// A disk with no room left: a new file, a copy and a save all say that the disk is full (WriteError 61,
// naming the file that could not be written), and a save leaves the old file and no temporary file.
TEST_F(WinFs, AFullDiskIsAFullDiskForANewFileACopyAndASave) {
    fs::create_directory("klein");
    zortest::KleinerDatentraeger disk(folder / "klein", 4);
    if (!disk.montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk.fehler();
    touch("quelle", std::string(10000, 'q'));
    touch("klein/alt", "alter Inhalt");
    std::string voll;
    while (voll.size() < 8192) // the one page of the disk and more: filled up
        voll += std::string(1024, 'v');
    std::FILE* f = std::fopen("klein/fueller", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(voll.data(), 1, voll.size(), f);
    std::fclose(f);
    const auto voller = [](auto&& schreiben) -> std::string {
        try {
            schreiben();
        } catch (const vb::WriteError& e) {
            return e.diskFull() ? e.path() : "not full: " + e.path();
        } catch (const std::exception& e) {
            return std::string("another error: ") + e.what();
        }
        return "no error";
    };
    EXPECT_EQ(voller([] { vb::FileCopy("quelle", "klein/kopie"); }), "klein/kopie");
    EXPECT_EQ(voller([] {
                  vb::Open("klein/neu", vb::OpenMode::Output, 1);
                  vb::Print(1, std::string(5000, 'x'));
                  vb::Close(1);
              }),
              "klein/neu");
    EXPECT_EQ(voller([] {
                  vb::SaveReplacing("klein/alt",
                                    [](const std::string& temp) { vb::FileCopy("quelle", temp); });
              }),
              "klein/alt");
    EXPECT_EQ(vb::ReadFileBytes("klein/alt"), "alter Inhalt");
    EXPECT_FALSE(fs::exists(folder / "klein/alt.~tmp"));
}

// A hard-linked file saved in place on a disk with room for the temporary file but not for the new content
// behind the old one (a disk of three pages: the old content one, another file one, one free; the new content
// behind the old one and its mark need two): the disk is full, named as the file; both names keep the old
// content, exactly, and no temporary file stays. With room again the same save goes through.
TEST_F(WinFs, AFullDiskLeavesAHardLinkedFileAsItWas) {
    fs::create_directory("klein");
    zortest::KleinerDatentraeger disk(folder / "klein", 12);
    if (!disk.montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk.fehler();
    const std::string alt(4096, 'a'), neu = std::string(3998, 'n') + "\r\n";
    touch("klein/verknuepft", alt);
    fs::create_hard_link("klein/verknuepft", "klein/verweis");
    touch("klein/fueller", std::string(4096, 'f'));
    try {
        Speichern("klein/verknuepft", neu);
        ADD_FAILURE() << "no error";
    } catch (const vb::WriteError& e) {
        EXPECT_TRUE(e.diskFull());
        EXPECT_EQ(e.path(), "klein/verknuepft");
    }
    for (const char* name : {"klein/verknuepft", "klein/verweis"})
        EXPECT_TRUE(vb::ReadFileBytes(name) == alt) << name << ": " << vb::FileLen(name) << " bytes";
    EXPECT_FALSE(vb::CutSaveRecorded("klein/verweis"));
    EXPECT_FALSE(fs::exists("klein/verknuepft.~tmp"));

    fs::remove("klein/fueller");
    Speichern("klein/verknuepft", neu);
    for (const char* name : {"klein/verknuepft", "klein/verweis"})
        EXPECT_EQ(vb::ReadFileBytes(name), neu) << name;
}

} // namespace
