#include "platform/runtime/winfs.h"

#include "platform/runtime/folder_lock.h"
#include "platform/runtime/vbfile.h"
#include "tests/platform/runtime/vb_error.h"
#include "tests/support/kill_at_syscall.h"
#include "tests/support/small_disk.h"
#include "tests/support/working_folder.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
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

// The record of a save in place of `name` cut short, named after the name and the file's inode.
std::string VermerkVon(const std::string& name) {
    const fs::path p(name);
    return (p.parent_path() /
            (p.filename().string() + ".~" + std::to_string(StatusVon(name).st_ino) + ".neu"))
        .string();
}

// A save killed before each of its system calls in turn, of a plain file and of one with a further hard
// link. The new content is shorter than the old, as when a project loses a stage, so that a rewrite in place
// could show the new bytes followed by the old file's tail. Whenever the save dies, the plain file holds the
// old content or the new one, whole. The linked file does too, or its new content is recorded whole beside
// it and the next lock of the file, under any of its names, completes the save: then both names show it. No
// name is ever left with a mixture, and the next save leaves no temporary file.
TEST_F(WinFs, ASaveKilledAtAnyMomentLeavesOneContentWhole) {
    const std::string alt = std::string(6000, 'a') + "\r\n", neu = std::string(3000, 'n') + "\r\n";
    for (const bool verknuepft : {false, true}) {
        int aufrufe = 0, vermerkte = 0;
        for (int n = 1; n < 400 && aufrufe == 0; ++n) {
            SCOPED_TRACE(std::string(verknuepft ? "linked" : "plain") + ", killed before system call " +
                         std::to_string(n));
            for (const auto& e : fs::directory_iterator(folder.path()))
                fs::remove(e.path());
            touch("Projekt", alt);
            if (verknuepft) fs::create_hard_link("Projekt", "Verweis");
            const Ende ende = BeimAufrufGetoetet(n, [&neu] { Speichern("Projekt", neu); });
            if (ende == Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
            if (ende == Ende::Fertig) aufrufe = n - 1;
            const std::string projekt = vb::ReadFileBytes("Projekt");
            if (!verknuepft) {
                EXPECT_TRUE(projekt == alt || projekt == neu) << projekt.size() << " bytes";
                continue;
            }
            const std::string vermerk = VermerkVon("Projekt");
            const bool vermerkt = fs::exists(vermerk);
            vermerkte += vermerkt;
            if (vermerkt) {
                const std::string inhalt = vb::ReadFileBytes(vermerk);
                EXPECT_TRUE(inhalt.size() > neu.size() &&
                            inhalt.compare(inhalt.size() - neu.size(), neu.size(), neu) == 0)
                    << "the record does not hold the new content whole";
            } else {
                EXPECT_TRUE(projekt == alt || projekt == neu) << projekt.size() << " bytes";
            }
            { const vb::DateiSperre sperre("Verweis"); }
            EXPECT_FALSE(fs::exists(vermerk));
            const std::string danach = vb::ReadFileBytes("Projekt");
            EXPECT_TRUE(vermerkt ? danach == neu : danach == projekt) << danach.size() << " bytes";
            EXPECT_TRUE(vb::ReadFileBytes("Verweis") == danach);
        }
        ASSERT_GT(aufrufe, 3) << "the save never ended";
        // Killed while the linked file was written in place, more than once.
        if (verknuepft) {
            EXPECT_GE(vermerkte, 3);
        }
        EXPECT_EQ(vb::ReadFileBytes("Projekt"), neu);
        vb::SaveReplacing("Projekt",
                          [](const std::string& temp) { vb::WriteFileBytes(temp, "noch einmal"); });
        EXPECT_EQ(files(), verknuepft ? (std::vector<std::string>{"Projekt", "Verweis"})
                                      : std::vector<std::string>{"Projekt"});
        if (verknuepft) {
            EXPECT_EQ(vb::ReadFileBytes("Verweis"), "noch einmal");
        }
    }
}

// A disk with no room left: a new file, a copy and a save all say that the disk is full (WriteError 61,
// A save through one name of a hard-linked file, killed before each of its system calls while its record
// stands; then a complete save through the other name, in another folder, which cannot see that record; then
// the next lock through the first name (the next start). The later save stays, under both names, whether it
// wrote new bytes or the very bytes the file held before the cut save; the stale record goes.
TEST_F(WinFs, ARecordOfACutSaveNeverOverwritesALaterSaveThroughAnotherName) {
    const std::string alt = std::string(5000, 'a') + "\r\n", neu = std::string(7000, 'n') + "\r\n";
    fs::create_directory("a");
    fs::create_directory("b");
    for (const std::string& spaeter : {std::string(4000, 's') + "\r\n", alt}) {
        int vermerkte = 0;
        std::set<std::string> zustaende; // what the file held while the record stood
        bool fertig = false;
        for (int n = 1; n < 400 && !fertig; ++n) {
            SCOPED_TRACE("later save of " + std::to_string(spaeter.size()) +
                         " bytes, killed before system call " + std::to_string(n) +
                         " after the record was made");
            fs::remove("a/Projekt");
            fs::remove("b/Verweis");
            for (const auto& e : fs::directory_iterator("a"))
                fs::remove(e.path());
            touch("a/Projekt", alt);
            // the old content's last change well before the later save, which a clock of coarse steps would
            // otherwise not tell apart from it
            fs::last_write_time("a/Projekt", fs::last_write_time("a/Projekt") - std::chrono::seconds(10));
            fs::create_hard_link("a/Projekt", "b/Verweis");
            const Ende ende = BeimAufrufGetoetet(
                n, [&neu] { Speichern("a/Projekt", neu); }, true);
            if (ende == Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
            fertig = ende == Ende::Fertig;
            const std::string vermerk = VermerkVon("a/Projekt");
            if (!fs::exists(vermerk)) continue;
            ++vermerkte;
            const std::string geschnitten = vb::ReadFileBytes("a/Projekt");
            zustaende.insert(geschnitten == alt    ? "alt"
                             : geschnitten.empty() ? "leer"
                             : geschnitten == neu  ? "neu"
                                                   : "teils");
            Speichern("b/Verweis", spaeter);
            EXPECT_EQ(vb::ReadFileBytes("a/Projekt"), spaeter);
            { const vb::DateiSperre sperre("a/Projekt"); }
            EXPECT_EQ(vb::ReadFileBytes("a/Projekt"), spaeter);
            EXPECT_EQ(vb::ReadFileBytes("b/Verweis"), spaeter);
            EXPECT_FALSE(fs::exists(vermerk)) << "the stale record stayed";
        }
        ASSERT_TRUE(fertig) << "the save never ended";
        // The record met the file untouched, emptied and written whole.
        EXPECT_GE(vermerkte, 3);
        for (const char* zustand : {"alt", "leer", "neu"})
            EXPECT_TRUE(zustaende.count(zustand)) << zustand;
    }
}

// A record is found by the inode number in its name, but it mends only the file it was made for: a record
// that names another file's inode number (a file deleted, its number given to a new one) changes nothing.
TEST_F(WinFs, ARecordMendsOnlyTheFileItWasMadeFor) {
    const std::string alt = std::string(3000, 'a'), neu = std::string(2000, 'n');
    touch("Projekt", alt);
    fs::create_hard_link("Projekt", "Verweis");
    touch("Anderes", alt); // the same bytes, another file
    // killed at once after its record was made: the file holds the old content
    const Ende ende = BeimAufrufGetoetet(
        1, [&neu] { Speichern("Projekt", neu); }, true);
    if (ende == Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
    ASSERT_EQ(ende, Ende::Getoetet);
    ASSERT_TRUE(fs::exists(VermerkVon("Projekt")));
    ASSERT_EQ(vb::ReadFileBytes("Projekt"), alt);
    // the record, as if it had been made for "Anderes"
    fs::rename(VermerkVon("Projekt"), VermerkVon("Anderes"));
    { const vb::DateiSperre sperre("Anderes"); }
    EXPECT_EQ(vb::ReadFileBytes("Anderes"), alt);
    EXPECT_EQ(files(), (std::vector<std::string>{"Anderes", "Projekt", "Verweis"}));
}

// The records of the earlier version of the program hold the new content alone. Such a save wrote it over
// the old content and cut the old tail off afterwards: a file that begins with the whole new content is
// completed; any other is left as it is (it may be the old content, or a later save), and the record goes.
TEST_F(WinFs, ARecordOfTheEarlierVersionMendsOnlyWhatItsSaveLeft) {
    const std::string neu = "1\r\n2,3\r\n\"neu\"\r\n";
    struct Fall {
        std::string datei, danach;
    };
    const std::vector<Fall> faelle = {
        {neu + "alter Rest\r\n", neu},                          // cut before the truncation
        {neu, neu},                                             // cut before the record went
        {"1\r\n2,3\r\n\"alt\"\r\n", "1\r\n2,3\r\n\"alt\"\r\n"}, // the old content, or a later save
        {"1\r\n2,3\r\n", "1\r\n2,3\r\n"}, // a beginning of it: not known to be this save's
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        for (const auto& e : fs::directory_iterator(folder.path()))
            fs::remove(e.path());
        touch("Projekt", fall.datei);
        fs::create_hard_link("Projekt", "Verweis");
        touch(VermerkVon("Projekt"), neu);
        { const vb::DateiSperre sperre("Verweis"); }
        EXPECT_EQ(vb::ReadFileBytes("Projekt"), fall.danach);
        EXPECT_EQ(files(), (std::vector<std::string>{"Projekt", "Verweis"}));
    }
}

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

} // namespace
