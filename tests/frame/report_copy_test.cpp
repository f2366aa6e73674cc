// The copy of the report beside the project file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/report_copy.h"
#include "platform/runtime/winfs.h"
#include "tests/support/small_disk.h"
#include "tests/support/working_folder.h"

using zorm1::P;

namespace {

using Anzeigen::KopieErgebnis;
using namespace std::string_literals;
namespace fs = std::filesystem;

class Berichtskopie : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        fs::create_directories(dir_ / "projekte");
        P.DateiPfad = (dir_ / "projekte").string() + "/";
        P.DateiName = "Projekt";
        P.GanzerName = P.DateiPfad + P.DateiName;
        P.GanzerNameOhneExt = P.GanzerName;
    }
    void TearDown() override { zorm1::ResetProjectData(); }
    zortest::WorkingFolder dir_;
};

TEST_F(Berichtskopie, TheReportIsCopiedBesideTheProjectFileWithCrLf) {
    vb::WriteFileBytes("LPTZW", "eins\n\nGr\xfc\xdf"
                                "e\r\n");
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Ok);
    EXPECT_EQ(Anzeigen::KopieDatei, (dir_ / "projekte" / "Projekt.AUS").string());
    EXPECT_EQ(vb::ReadFileBytes(Anzeigen::KopieDatei), "eins\r\n\r\nGr\xfc\xdf"
                                                       "e\r\n");
    // every line end (CR LF, LF, a lone CR, LF CR as two) becomes CR LF, a last line without one gets
    // it; every other byte, also those Windows-1252 leaves undefined, is copied as it is
    const std::string bytes = "a\rb\n\rc\r\n\x81\x8d\x80\xff\0z\tq\r\rx"s;
    vb::WriteFileBytes("LPTZW", bytes);
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Ok);
    EXPECT_EQ(vb::ReadFileBytes(Anzeigen::KopieDatei),
              "a\r\nb\r\n\r\nc\r\n\x81\x8d\x80\xff\0z\tq\r\n\r\nx\r\n"s);
}

// A long report is copied in pieces: a line end next to where one piece ends and the next begins is turned
// into CR LF as anywhere else (a CR LF stays one line end, CR CR, LF LF and LF CR two).
TEST_F(Berichtskopie, LineEndsAtTheBordersOfThePiecesOfALongReport) {
    struct Fall {
        std::string zeilenenden, erwartet;
    };
    const Fall faelle[] = {
        {"\r\n", "\r\n"}, {"\r\r", "\r\n\r\n"}, {"\n\n", "\r\n\r\n"}, {"\n\r", "\r\n\r\n"}, {"\r", "\r\n"}};
    for (const std::size_t vorne : {65534u, 65535u, 65536u, 131071u})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(vorne) + " bytes before the line ends " + std::to_string(f.zeilenenden.size()));
            const std::string text(vorne, 'a');
            vb::WriteFileBytes("LPTZW", text + f.zeilenenden + "x");
            ASSERT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Ok);
            EXPECT_TRUE(vb::ReadFileBytes(Anzeigen::KopieDatei) == text + f.erwartet + "x\r\n");
        }
}

TEST_F(Berichtskopie, TheCopyGoesBesideTheFileReadWhateverFullNameTheFileHolds) {
    // The project file's own full name (statement 4) is printed in the report's head, but it is no name to
    // write: from the Windows program, a name leading out of the folder, a name elsewhere on this machine.
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    P.DateiName = "Wand";
    for (const std::string& gespeichert :
         {"C:\\ZOR\\Projekte\\P1"s, "../../P1"s, (dir_ / "anderswo" / "P1").string(), ""s}) {
        SCOPED_TRACE(gespeichert);
        P.GanzerNameOhneExt = gespeichert;
        EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Ok);
        EXPECT_EQ(Anzeigen::KopieDatei, (dir_ / "projekte" / "Wand.AUS").string());
    }
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
        namen.push_back(fs::relative(e.path(), dir_.path()).string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"LPTZW", "projekte", "projekte/Wand.AUS"}));
}

// Two projects in one folder whose names differ only after a ".", and one without a ".": each run's report
// goes into its own copy (the whole name + ".AUS"; the name up to its first "." would give all three
// "Baugrube-7.AUS"), and none overwrites another's. A trailing "." is no part of a name.
TEST_F(Berichtskopie, ProjectsWhoseNamesDifferAfterADotKeepTheirOwnCopies) {
    const std::pair<const char*, const char*> faelle[] = {{"Baugrube-7.0", "Baugrube-7.0.AUS"},
                                                          {"Baugrube-7.5", "Baugrube-7.5.AUS"},
                                                          {"Baugrube-7", "Baugrube-7.AUS"},
                                                          {" Wand. ", "Wand.AUS"}};
    for (const auto& [name, kopie] : faelle) {
        P.DateiName = name;
        vb::WriteFileBytes("LPTZW", std::string("Bericht von ") + name + "\r\n");
        ASSERT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Ok) << name;
        EXPECT_EQ(Anzeigen::KopieDatei, (dir_ / "projekte" / kopie).string());
    }
    for (const auto& [name, kopie] : faelle)
        EXPECT_EQ(vb::ReadFileBytes((dir_ / "projekte" / kopie).string()),
                  std::string("Bericht von ") + name + "\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "projekte"), fs::directory_iterator()), 4);
}

// Why a copy could not be written, in the words of the message: the file meant (the copy, never its temporary
// file) and the cause. The previous copy stays as it was, and no temporary file is left.
TEST_F(Berichtskopie, AFailedCopySaysWhyInGermanAndNamesTheCopy) {
    const fs::path ordner = dir_ / "projekte";
    const std::string o = "   " + ordner.string() + "   ";
    const std::string kopie = (ordner / "Projekt.AUS").string();
    vb::WriteFileBytes("LPTZW", "neu\r\n");
    struct Fall {
        const char* ursache;
        std::function<bool()> herrichten; // false: not possible here
        std::string grund;
        KopieErgebnis ergebnis = KopieErgebnis::Schreibfehler;
    };
    std::optional<zortest::KleinerDatentraeger> disk;
    const bool superuser = ::geteuid() == 0;
    const Fall faelle[] = {
        {"a folder of that name", [&] { return fs::create_directory(kopie); },
         "Im Ordner" + o + "gibt es unter dem Namen \"Projekt.AUS\" einen Ordner, keine Datei."},
        {"a read-only copy",
         [&] {
             vb::WriteFileBytes(kopie, "alt\r\n");
             fs::permissions(kopie, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return true;
         },
         "Die Datei \"Projekt.AUS\" im Ordner" + o + "ist schreibgeschützt."},
        {"no such folder",
         [&] {
             P.DateiPfad = (dir_ / "fehlt").string() + "/";
             return true;
         },
         "Den Ordner   " + (dir_ / "fehlt").string() + "   gibt es nicht."},
        {"a name that leaves no room for the temporary file's ending",
         [&] {
             P.DateiName = std::string(248, 'x'); // the copy's name has 252 characters, its temporary one 257
             return true;
         },
         "Der Name der Datei \"" + std::string(248, 'x') + ".AUS\" im Ordner" + o + "ist zu lang."},
        {"a read-only folder",
         [&] {
             vb::WriteFileBytes(kopie, "alt\r\n");
             fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
             return !superuser; // the superuser writes there all the same
         },
         "Der Ordner" + o +
             "ist schreibgeschützt: Die Datei \"Projekt.AUS\" kann dort nicht angelegt werden."},
        {"a read-only disk",
         [&] {
             disk.emplace(ordner, 64);
             if (!disk->montiert()) return false;
             vb::WriteFileBytes(kopie, "alt\r\n");
             return disk->Schreibschuetzen();
         },
         "Der Datenträger des Ordners" + o + "ist schreibgeschützt."},
        {"a full disk",
         [&] {
             disk.emplace(ordner, 4);
             if (!disk->montiert()) return false;
             vb::WriteFileBytes(kopie, "alt\r\n");
             std::ofstream((ordner / "voll").string())
                 << std::string(8192, 'v'); // as much as there is room for
             return true;
         },
         "Der Datenträger ist voll: Im Ordner" + o + "ist kein Platz für die Datei \"Projekt.AUS\".",
         KopieErgebnis::DatentraegerVoll},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ursache);
        if (!f.herrichten()) {
            std::cout << "not here: " << f.ursache << "\n";
        } else {
            const std::string vorher = fs::is_regular_file(kopie) ? vb::ReadFileBytes(kopie) : "";
            std::string grund;
            EXPECT_EQ(Anzeigen::DruckDateiKopieren(&grund), f.ergebnis);
            EXPECT_EQ(grund, f.grund);
            // only a file of an earlier run under the copy's name "stays"
            EXPECT_EQ(Anzeigen::KopieMeldung(f.ergebnis, grund),
                      "Die Ausgabe konnte nicht nach\r\n" + Anzeigen::KopieDatei + "\r\nkopiert werden:\r\n" +
                          f.grund +
                          (vorher.empty() ? ""
                                          : "\r\nDie bisherige Datei bleibt erhalten; sie enthält nicht den "
                                            "Bericht dieser Berechnung."));
            if (!vorher.empty()) {
                EXPECT_EQ(vb::ReadFileBytes(kopie), vorher);
            }
            for (const auto& e : fs::directory_iterator(ordner)) {
                EXPECT_EQ(e.path().string().find("~tmp"), std::string::npos) << e.path();
            }
        }
        // back to an empty projects folder
        disk.reset();
        fs::permissions(ordner, fs::perms::owner_all);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        P.DateiPfad = ordner.string() + "/";
        P.DateiName = "Projekt";
    }
}

TEST_F(Berichtskopie, AFailedCopyLeavesThePreviousReport) {
    P.DateiName = "Projekt";
    const std::string kopie = (dir_ / "projekte" / "Projekt.AUS").string();
    vb::WriteFileBytes(kopie, "alt\r\n");
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::BerichtFehlt);
    vb::WriteFileBytes("LPTZW", "");
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::BerichtLeer);
    EXPECT_EQ(vb::ReadFileBytes(kopie), "alt\r\n");
    // the copy there is an earlier run's, and the message says so
    EXPECT_EQ(
        Anzeigen::KopieMeldung(KopieErgebnis::BerichtLeer),
        "Die Ausgabe-Datei LPTZW der Berechnung ist leer.\r\nNach\r\n" + kopie +
            "\r\nwurde nichts kopiert.\r\nDie Datei dort ist der Bericht einer früheren Berechnung, nicht "
            "dieser.");
    fs::remove(kopie);
    EXPECT_EQ(Anzeigen::KopieMeldung(KopieErgebnis::BerichtLeer),
              "Die Ausgabe-Datei LPTZW der Berechnung ist leer.\r\nNach\r\n" + kopie +
                  "\r\nwurde nichts kopiert.");
    vb::WriteFileBytes(kopie, "alt\r\n");
    // a project in a folder that is gone: the copy cannot be written
    vb::WriteFileBytes("LPTZW", "neu\r\n");
    P.DateiPfad = (dir_ / "fehlt").string() + "/";
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(), KopieErgebnis::Schreibfehler);
    EXPECT_FALSE(fs::exists(dir_ / "fehlt"));
}

// A report whose run could not write its end into it (the working folder full): the copy takes the report up
// to where that end began (a piece of it cut short is dropped) and then its lines, each ended by CR LF; a
// report that is missing or empty gives a copy of those lines alone. Without such an end the copy is the
// report.
TEST_F(Berichtskopie, AReportWithoutItsEndGetsItInItsCopy) {
    P.DateiName = "Projekt";
    const std::string kopie = (dir_ / "projekte" / "Projekt.AUS").string();
    vb::WriteFileBytes(kopie, "alt\r\n");
    const struct Fall {
        const char* name;
        std::optional<std::string> bericht; // none: no report
        std::uintmax_t laenge;              // where its end began
        std::string erwartet;
    } faelle[] = {
        {"cut short in its end", "Zeile 1\r\nERGEBNIS d", 9,
         "Zeile 1\r\n\r\nERGEBNIS\r\nnicht nachgewiesen:\r\n"},
        {"cut short in a line", "Zeile 1\r\nZe", 11,
         "Zeile 1\r\nZe\r\n\r\nERGEBNIS\r\nnicht nachgewiesen:\r\n"},
        {"empty", "", 0, "\r\nERGEBNIS\r\nnicht nachgewiesen:\r\n"},
        {"missing", std::nullopt, 0, "\r\nERGEBNIS\r\nnicht nachgewiesen:\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove("LPTZW");
        if (f.bericht) vb::WriteFileBytes("LPTZW", *f.bericht);
        const Anzeigen::Berichtsschluss schluss{f.laenge, {"", "ERGEBNIS", "nicht nachgewiesen:"}};
        EXPECT_EQ(Anzeigen::DruckDateiKopieren(nullptr, &schluss), KopieErgebnis::Ok);
        EXPECT_EQ(vb::ReadFileBytes(kopie), f.erwartet);
    }
    // a report with its end: copied whole
    vb::WriteFileBytes("LPTZW", "Zeile 1\r\nERGEBNIS d");
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(nullptr, nullptr), KopieErgebnis::Ok);
    EXPECT_EQ(vb::ReadFileBytes(kopie), "Zeile 1\r\nERGEBNIS d\r\n");
    const Anzeigen::Berichtsschluss ohne;
    EXPECT_EQ(Anzeigen::DruckDateiKopieren(nullptr, &ohne), KopieErgebnis::Ok);
    EXPECT_EQ(vb::ReadFileBytes(kopie), "Zeile 1\r\nERGEBNIS d\r\n");
}

} // namespace
