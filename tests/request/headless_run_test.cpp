// A project calculated without windows, where its files meet the disk: names in the working folder that the
// program writes itself, a disk that runs full in the working folder or in the project's folder at every
// point of a run, and the messages of a project file that is empty or that no run can take. Each run is the
// program's own, in this process; its messages are those recorded (frame/messages.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_state.h"
#include "frame/settings.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/project_preparation.h"
#include "request/run_driver.h"
#include "request/run_stages.h"
#include "slipcircle/state.h"
#include "tests/support/environment.h"
#include "tests/support/kept_findings.h"
#include "tests/support/run_reset.h"
#include "tests/support/small_disk.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

using zorm1::P;

namespace {

namespace fs = std::filesystem;

const char* const kBeispiele[] = {"Bohrpfahlwand", "Schlitzwand_Steife", "Spundwand_Blum",
                                  "Spundwand_verankert", "Traegerbohlwand_Anker"};

void Zuruecksetzen() {
    zortest::RechenzustandZuruecksetzen();
}

std::string Meldungen() {
    std::string alle;
    for (const auto& m : zor::meldeprotokoll::Eintraege())
        alle += "[" + m.titel + "] " + m.text + "\n";
    return alle;
}

// A working folder "arbeit" (the current folder), a projects folder "projekte" and the root folder's parent
// "xdg" beside each other, each in the test's own folder.
class OhneFenster : public ::testing::Test {
protected:
    void SetUp() override {
        for (const fs::path& o : {arbeit_, projekte_, xdg_})
            fs::create_directories(o);
        fs::current_path(arbeit_);
        umgebung_.set("XDG_DATA_HOME", xdg_.string());
        Zuruecksetzen();
    }
    void TearDown() override {
        fs::current_path(basis_.path());
        Zuruecksetzen();
    }

    // The example `name` as the program saves it, as <ordner>/<ziel> (by default in projekte): so a save of
    // the project read from it writes the same bytes again.
    std::string Projekt(const std::string& name, const std::string& ziel, fs::path ordner = {}) {
        if (ordner.empty()) ordner = projekte_;
        const fs::path vorher = fs::current_path();
        fs::current_path(basis_.path()); // the read writes the header texts into the current folder
        Zuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen((fs::path(ZOR_EXAMPLES) / name).string()));
        const std::string datei = (ordner / ziel).string();
        P.GanzerNameOhneExt = datei;
        EXPECT_TRUE(zorm1::EingabeSchreiben(datei));
        Zuruecksetzen();
        fs::current_path(vorher);
        return datei;
    }
    static void Leeren(const fs::path& ordner) {
        for (const auto& e : fs::directory_iterator(ordner))
            fs::remove_all(e.path());
    }
    static std::set<std::string> Dateien(const fs::path& ordner) {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner))
            namen.insert(e.path().filename().string());
        return namen;
    }

    zortest::WorkingFolder basis_;
    const fs::path arbeit_ = basis_ / "arbeit", projekte_ = basis_ / "projekte", xdg_ = basis_ / "xdg";
    zortest::Umgebung umgebung_;
};

// ------------------------------------------------------------------------------------------------ names

// Every name the program writes in its working folder, taken from the disk: what the runs of the five
// examples leave there, the pictures' files of the graphics window ("ZORGMAX.ZZZ", "ZORGMAX2.ZZZ",
// "ZORGMAX3.ZZZ", "ZORG.ZZZ"), and the temporary files of the two saves made there ("WEXASAVE.~tmp" of the
// working copy, "zorH504.txt.~tmp" of the header texts), which a save cut short leaves and the next one
// removes. A project file under any of these names, in any spelling the file system's name rules take for it
// (letter case, a trailing dot), or reached through a link under one of them, would be overwritten or
// removed: the run refuses it before it writes anything, and the file keeps its bytes. Reading it, too,
// leaves it as it is: the read itself writes "zorH504.txt" and so refuses that name, and a save refuses every
// one.
TEST_F(OhneFenster, NoNameTheProgramWritesInTheWorkingFolderLosesAProjectFileOfThatName) {
    std::set<std::string> namen = {"ZORGMAX.ZZZ", "ZORGMAX2.ZZZ",  "ZORGMAX3.ZZZ",
                                   "ZORG.ZZZ",    "WEXASAVE.~tmp", "zorH504.txt.~tmp"};
    for (const char* b : kBeispiele) {
        const std::string datei = Projekt(b, b);
        ASSERT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufFertig) << b << "\n" << Meldungen();
        for (const std::string& n : Dateien(arbeit_))
            namen.insert(n);
        Leeren(arbeit_);
        Zuruecksetzen();
    }
    ASSERT_GE(namen.size(), 40u); // the working, hand-over and result files of the runs
    for (const char* n : {"LPTZW", "WEXASAVE", "wexasave.GL1", "zorH504.txt", "ZORSPERR.LCK"})
        ASSERT_TRUE(namen.count(n)) << n;

    const std::string inhalt = vb::ReadFileBytes(Projekt("Spundwand_Blum", "P"));
    Leeren(arbeit_);
    for (const std::string& name : namen) {
        std::string gross = name, klein = name;
        std::transform(gross.begin(), gross.end(), gross.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        std::transform(klein.begin(), klein.end(), klein.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const std::string& schreibweise : {name, gross, klein, name + "."}) {
            SCOPED_TRACE(schreibweise);
            Leeren(arbeit_);
            Zuruecksetzen();
            const fs::path datei = arbeit_ / schreibweise;
            std::ofstream(datei, std::ios::binary) << inhalt; // the name as it stands, trailing dot and all
            const bool kopftexte =
                vb::SameName(name, "zorH504.txt") || vb::SameName(name, "zorH504.txt.~tmp");

            EXPECT_EQ(zorrun::ProjektRechnen(datei.string()), zorrun::kLaufNichtFertig);
            ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u) << Meldungen();
            EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].titel, "Berechnung nicht möglich");
            EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text.rfind(
                          "Die Datei   " + datei.string() + "   kann nicht als Projektdatei dienen:\r\r", 0),
                      0u)
                << Meldungen();
            EXPECT_TRUE(vb::ReadFileBytes(datei.string()) == inhalt);
            // Nothing else was written there but the lock of the working folder.
            std::set<std::string> da = Dateien(arbeit_);
            if (!vb::SameName(schreibweise, "ZORSPERR.LCK")) da.erase("ZORSPERR.LCK");
            EXPECT_EQ(da, std::set<std::string>{schreibweise});

            // Read in the start dialog and saved under its own name.
            Zuruecksetzen();
            EXPECT_EQ(zorm1::EingabeLesen(datei.string()), !kopftexte) << Meldungen();
            if (kopftexte) {
                ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u);
                EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].titel, "Einlesen nicht möglich");
                EXPECT_NE(zor::meldeprotokoll::Eintraege()[0].text.find(
                              "Das Einlesen jeder Projektdatei schreibt im Arbeitsordner " +
                              arbeit_.string() + " die Datei \"zorH504.txt"),
                          std::string::npos)
                    << Meldungen();
            }
            EXPECT_FALSE(zorm1::EingabeSchreiben(datei.string()));
            EXPECT_TRUE(vb::ReadFileBytes(datei.string()) == inhalt);
        }
    }

    // Another name of the project file in the working folder: a hard link as the report, a symbolic link as
    // the header texts.
    Leeren(arbeit_);
    Zuruecksetzen();
    const std::string p = (projekte_ / "P").string();
    fs::create_hard_link(p, arbeit_ / "LPTZW");
    fs::create_symlink(p, arbeit_ / "zorH504.txt");
    EXPECT_EQ(zorrun::ProjektRechnen(p), zorrun::kLaufNichtFertig);
    ASSERT_FALSE(zor::meldeprotokoll::Eintraege().empty());
    EXPECT_NE(zor::meldeprotokoll::Eintraege()[0].text.find("auch unter dem Namen"), std::string::npos)
        << Meldungen();
    EXPECT_TRUE(vb::ReadFileBytes(p) == inhalt);
    Zuruecksetzen();
    EXPECT_FALSE(zorm1::EingabeLesen(p));
    EXPECT_TRUE(vb::ReadFileBytes(p) == inhalt);
    EXPECT_TRUE(fs::is_symlink(arbeit_ / "zorH504.txt"));
}

// The temporary names of the files written beside a project (the report copy "<stem>.AUS", the slip circle's
// input "<name>.gl1" and "<name>.gl2", the project file itself): "<file>.~tmp", left by a save cut short as
// "<file>.~<digits>.tmp" or, for a file with further hard links saved by earlier versions, recorded as
// "<file>.~<digits>.neu", and the lock file "<file>.~lck". A project under such a name, in any case of its
// letters, or reached through a symbolic link to such a name, would be overwritten or removed by the next
// save beside it (its own run's, for "Baugrube.AUS.~tmp"): the run refuses it before it writes anything, a
// save refuses it, and the file keeps its bytes. A symbolic link under a temporary name that points to a
// project is never written through.
TEST_F(OhneFenster, NoTemporaryNameOfACopyBesideTheProjectLosesAProjectFileOfThatName) {
    const std::string inhalt = vb::ReadFileBytes(Projekt("Spundwand_Blum", "Vorlage"));
    const auto refused = [&](const std::string& aufruf, const std::string& datei) {
        SCOPED_TRACE(aufruf);
        Leeren(arbeit_);
        Zuruecksetzen();
        EXPECT_EQ(zorrun::ProjektRechnen(aufruf), zorrun::kLaufNichtFertig);
        ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u) << Meldungen();
        EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text.rfind(
                      "Die Datei   " + aufruf + "   kann nicht als Projektdatei dienen:\r\r", 0),
                  0u)
            << Meldungen();
        Zuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(aufruf)) << Meldungen();
        EXPECT_FALSE(zorm1::EingabeSchreiben(aufruf));
        EXPECT_TRUE(vb::ReadFileBytes(datei) == inhalt);
        EXPECT_EQ(Dateien(projekte_), (std::set<std::string>{"Vorlage", fs::path(datei).filename().string(),
                                                             fs::path(aufruf).filename().string()}));
    };
    for (const char* name : {"Baugrube.AUS.~tmp", "baugrube.aus.~TMP", "Baugrube.AUS.~123.tmp",
                             "Baugrube.gl1.~tmp", "Baugrube.GL2.~4711.TMP", "Baugrube.AUS.~99.neu",
                             "Baugrube.~tmp", "Baugrube.~lck", "Baugrube.AUS.~tmp."}) {
        const fs::path datei = projekte_ / name;
        std::ofstream(datei, std::ios::binary) << inhalt; // the name as it stands, trailing dot and all
        refused(datei.string(), datei.string());
        fs::remove(datei);
    }
    // Reached through a symbolic link.
    const fs::path ziel = projekte_ / "Baugrube.AUS.~tmp";
    std::ofstream(ziel, std::ios::binary) << inhalt;
    fs::create_symlink(ziel, projekte_ / "P");
    refused((projekte_ / "P").string(), ziel.string());
    fs::remove(projekte_ / "P");
    fs::remove(ziel);

    // A link under a temporary name of the project "Baugrube" that points to another project: the run of
    // "Baugrube" writes its report copy beside it, and the project the link points to keeps its bytes.
    const std::string baugrube = Projekt("Spundwand_Blum", "Baugrube");
    const std::string anderes = Projekt("Traegerbohlwand_Anker", "Anderes");
    const std::string anderesInhalt = vb::ReadFileBytes(anderes);
    for (const char* name : {"Baugrube.AUS.~tmp", "Baugrube.gl1.~tmp", "Baugrube.AUS.~1.tmp"})
        fs::create_symlink(anderes, projekte_ / name);
    Leeren(arbeit_);
    Zuruecksetzen();
    EXPECT_EQ(zorrun::ProjektRechnen(baugrube), zorrun::kLaufFertig) << Meldungen();
    EXPECT_TRUE(vb::ReadFileBytes(anderes) == anderesInhalt);
    EXPECT_TRUE(fs::is_regular_file(baugrube + ".AUS"));
}

// ------------------------------------------------------------------------------------------------ report copy

// The copy beside the project says how the last run ended. Schlitzwand_Steife calculates to "nachgewiesen";
// without a stiffness in its lower layer (from 7 m, below the deepest excavation of 6 m) the statics of stage 1
// stops when the wall reaches it; with a unit weight of 50,5 kN/m3 the input check refuses it before the report
// begins, while the report of the stopped run still lies in the working folder. Each time the copy ends with
// the verdict "nicht nachgewiesen" and the cause, and holds nothing of an earlier run's report.
TEST_F(OhneFenster, TheReportCopyOfAnAbandonedRunSaysWhyAndKeepsNoEarlierVerdict) {
    const std::string projekt = Projekt("Schlitzwand_Steife", "P");
    const std::string kopie = projekt + ".AUS";
    const auto schluss = [&] {
        const std::string text = zortest::Woerter(vb::ReadTextFile(kopie));
        const std::size_t ergebnis = text.rfind("ERGEBNIS der Berechnung");
        return ergebnis == std::string::npos ? std::string() : text.substr(ergebnis);
    };
    ASSERT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kLaufFertig) << Meldungen();
    ASSERT_EQ(schluss(), "ERGEBNIS der Berechnung ----------------------- nachgewiesen");

    const struct Fall {
        const char* name;
        std::function<void()> aendern;
        const char* grund; // the message of the stop, as the closing section quotes it (its words)
    } faelle[] = {
        {"stiffness 0 below the excavation", [] { P.SchichtEI[2] = 0.0f; },
         "Die Wand reicht in die Bodenschicht 2 (ab z = 7 m), deren Biegesteifigkeit nicht größer als 0 ist"},
        {"unit weight refused", [] { P.SchichtGamma[1] = 50.5f; },
         "Die Berechnung ist nicht möglich: Seite \"Bodenschichten\", Schicht 1, Feld \"gamma feucht (kN/m3)\" "
         "= 50,5 kN/m3; zulässig 0 bis 50 kN/m3."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::current_path(basis_.path());
        Zuruecksetzen();
        ASSERT_TRUE(zorm1::EingabeLesen((fs::path(ZOR_EXAMPLES) / "Schlitzwand_Steife").string()));
        P.GanzerNameOhneExt = projekt;
        f.aendern();
        ASSERT_TRUE(zorm1::EingabeSchreiben(projekt));
        Zuruecksetzen();
        fs::current_path(arbeit_);
        EXPECT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kLaufNichtFertig);
        const std::string ende = schluss();
        EXPECT_EQ(ende.rfind("ERGEBNIS der Berechnung ----------------------- nicht nachgewiesen: ", 0), 0u)
            << ende;
        EXPECT_NE(ende.find("Die Berechnung wurde abgebrochen: " + zortest::Woerter(f.grund)), std::string::npos)
            << ende;
        // one closing section: no earlier report continued
        const std::string text = vb::ReadTextFile(kopie);
        EXPECT_EQ(text.find("ERGEBNIS der Berechnung"), text.rfind("ERGEBNIS der Berechnung"));
        EXPECT_TRUE(text == vb::ReadTextFile((arbeit_ / "LPTZW").string())) << "the copy is the run's report";
    }
}

// ------------------------------------------------------------------------------------------------ full disk

// What the messages say when the disk of `ordner` is full: the program's own text, naming the folder and a
// file, in the first message or, with `jede`, in each (a message that follows the first, such as the end of
// the run, may say no more), and nothing of the runtime's English error texts or a name with a stray dot. The
// files named are added to `volle`.
void NurDatentraegerVoll(const fs::path& ordner, std::set<std::string>& volle, bool jede = false) {
    const std::string voll =
        "Der Datenträger ist voll: Im Ordner   " + ordner.string() + "   ist kein Platz für die Datei \"";
    const auto& m = zor::meldeprotokoll::Eintraege();
    ASSERT_FALSE(m.empty()) << "a full disk without a message";
    for (std::size_t i = 0; i < (jede ? m.size() : 1); ++i) {
        const auto a = m[i].text.find(voll);
        ASSERT_NE(a, std::string::npos) << Meldungen();
        volle.insert(
            m[i].text.substr(a + voll.size(), m[i].text.find('"', a + voll.size()) - a - voll.size()));
    }
    for (const auto& e : m)
        for (const char* fremd :
             {"Unerwarteter Fehler", "Disk full", "Path/File", "Fehler 75", "WEXASAVE.   ", "\"WEXASAVE.\""})
            EXPECT_EQ(e.text.find(fremd), std::string::npos) << fremd << "\n" << Meldungen();
}

// The working folder on a disk of 4 KB, 8 KB, ... up to the size the whole run needs: each size lets the run
// come one step further before the disk is full (the working copy, the hand-over files, the report, the
// result files of every stage, the slip circle). At each the run ends with the program's message that the
// disk is full, naming the working folder and a file; it never throws, and the project file keeps its bytes.
// With enough room the run is complete. The project's folder has room: the report's copy beside the project,
// where an earlier run left one ending "nachgewiesen", ends with the run's own closing section, which says
// why it was abandoned (once; where the report got no further than its start, that section alone), whether or
// not the report in the working folder could take it.
TEST_F(OhneFenster, AFullWorkingFolderIsToldAsAFullDiskAtEverySizeARunPassesThrough) {
    const std::string projekt = Projekt("Traegerbohlwand_Anker", "P");
    const std::string inhalt = vb::ReadFileBytes(projekt);
    const std::string kopie = projekt + ".AUS";
    ASSERT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kLaufFertig) << Meldungen();
    ASSERT_EQ(zortest::SchlussLesen(zortest::Zeilen(kopie)).urteil, "nachgewiesen");
    Leeren(arbeit_);
    std::set<std::string> volleDateien;
    bool fertig = false;
    int ohneSchlussImBericht = 0;
    for (unsigned kb = 4; kb <= 1024 && !fertig; kb += 4) {
        SCOPED_TRACE(std::to_string(kb) + " KB");
        fs::current_path(basis_.path());
        zortest::KleinerDatentraeger disk(arbeit_, kb);
        if (!disk.montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk.fehler();
        fs::current_path(arbeit_);
        Zuruecksetzen();
        int status = -1;
        EXPECT_NO_THROW(status = zorrun::ProjektRechnen(projekt)) << Meldungen();
        fertig = status == zorrun::kLaufFertig;
        if (fertig) {
            EXPECT_EQ(zor::meldeprotokoll::Eintraege().size(), 0u) << Meldungen();
        } else {
            NurDatentraegerVoll(arbeit_, volleDateien);
            const std::vector<std::string> zeilen = zortest::Zeilen(kopie);
            const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(zeilen);
            EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
            ASSERT_FALSE(schluss.befunde.empty());
            const std::string& grund = schluss.befunde.back();
            EXPECT_EQ(grund.rfind("Die Berechnung wurde abgebrochen: ", 0), 0u) << grund;
            EXPECT_NE(
                grund.find("Der Datenträger ist voll: Im Ordner " + arbeit_.string() + " ist kein Platz"),
                std::string::npos)
                << grund;
            const std::string text = vb::ReadTextFile(kopie);
            EXPECT_EQ(text.find("ERGEBNIS der Berechnung"), text.rfind("ERGEBNIS der Berechnung"));
            if (zortest::SchlussLesen(zortest::Zeilen(arbeit_ / "LPTZW")).urteil.empty())
                ++ohneSchlussImBericht;
        }
        EXPECT_TRUE(vb::ReadFileBytes(projekt) == inhalt);
        fs::current_path(basis_.path());
    }
    EXPECT_TRUE(fertig);
    // (many of the sizes left the report in the working folder without its closing section)
    EXPECT_GE(ohneSchlussImBericht, 5);
    // The disk ran full in many places of the run, the report among them.
    EXPECT_GE(volleDateien.size(), 10u);
    EXPECT_TRUE(volleDateien.count("LPTZW"));
    EXPECT_TRUE(volleDateien.count("WEXASAVE"));
}

// The project's folder on a disk of 4 KB, 8 KB, ...: the slip-circle input beside the project file (".gl1",
// ".gl2") and the report copy (".AUS") find it full in turn. Each says so with the program's text naming the
// project's folder and the file, and the project file keeps its bytes (a headless run never writes it).
TEST_F(OhneFenster, AFullProjectFolderIsToldAsAFullDiskAtEverySizeARunPassesThrough) {
    const fs::path ordner = basis_ / "klein";
    fs::create_directories(ordner);
    const std::string projekt = Projekt("Traegerbohlwand_Anker", "P", ordner);
    const std::string inhalt = vb::ReadFileBytes(projekt);
    std::set<std::string> volleDateien;
    bool fertig = false;
    for (unsigned kb = 4; kb <= 512 && !fertig; kb += 4) {
        SCOPED_TRACE(std::to_string(kb) + " KB");
        zortest::KleinerDatentraeger disk(ordner, kb);
        if (!disk.montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk.fehler();
        vb::WriteFileBytes(projekt, inhalt);
        Leeren(arbeit_);
        Zuruecksetzen();
        int status = -1;
        EXPECT_NO_THROW(status = zorrun::ProjektRechnen(projekt)) << Meldungen();
        fertig = status == zorrun::kLaufFertig && zor::meldeprotokoll::Eintraege().empty();
        if (!fertig) {
            NurDatentraegerVoll(ordner, volleDateien, true);
            EXPECT_EQ(status, zorrun::kKopieFehlt); // the runs ended; a copy is missing
        }
        EXPECT_TRUE(vb::ReadFileBytes(projekt) == inhalt);
        fs::current_path(arbeit_);
    }
    EXPECT_TRUE(fertig);
    EXPECT_EQ(volleDateien, (std::set<std::string>{"P.gl1", "P.gl2", "P.AUS"}));
}

// A copy beside the project file that cannot be written: the report's copy or either slip-circle input with a
// folder in its way or read-only, or a project folder that takes no new file. The run says so for each, in
// German, naming the copy (never its temporary file) and why; it writes the others, keeps what stood there,
// and ends with its own exit status, not that of a complete run.
TEST_F(OhneFenster, ACopyBesideTheProjectThatCannotBeWrittenIsToldWithWhyAndEndsTheRunWithItsOwnStatus) {
    const std::string projekt = Projekt("Traegerbohlwand_Anker", "P");
    const std::string o = "   " + projekte_.string() + "   ";
    // A file that stays is named only where one is there (not where a folder stands in its way).
    const auto gl = [&projekt](const char* endung, const std::string& grund, bool bleibt) {
        return "Die Datei \"WEXASAVE" + std::string(endung) + "\" konnte nicht nach\r\n" + projekt + endung +
               "\r\nkopiert werden:\r\n" + grund +
               (bleibt ? "\r\nDie bisherige Datei bleibt unverändert." : "");
    };
    const auto aus = [&projekt](const std::string& grund) {
        return "Die Ausgabe konnte nicht nach\r\n" + projekt + ".AUS\r\nkopiert werden:\r\n" + grund;
    };
    const auto nurLesen = [](const std::string& datei) {
        vb::WriteFileBytes(datei, "alt\r\n");
        fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    };
    struct Fall {
        const char* endung; // the copy in the way
        std::function<void(const std::string&)> herrichten;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {".AUS",
         [](const std::string& d) { fs::create_directory(d); },
         {aus("Im Ordner" + o + "gibt es unter dem Namen \"P.AUS\" einen Ordner, keine Datei.")}},
        {".gl1",
         [](const std::string& d) { fs::create_directory(d); },
         {gl(".gl1", "Im Ordner" + o + "gibt es unter dem Namen \"P.gl1\" einen Ordner, keine Datei.",
             false)}},
        {".gl2", nurLesen, {gl(".gl2", "Die Datei \"P.gl2\" im Ordner" + o + "ist schreibgeschützt.", true)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.endung);
        Leeren(arbeit_);
        for (const char* e : {".AUS", ".gl1", ".gl2"})
            fs::remove(projekt + e);
        f.herrichten(projekt + f.endung);
        const std::string vorher =
            fs::is_regular_file(projekt + f.endung) ? vb::ReadFileBytes(projekt + f.endung) : "";
        Zuruecksetzen();
        EXPECT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kKopieFehlt);
        std::vector<std::string> texte;
        for (const auto& m : zor::meldeprotokoll::Eintraege())
            texte.push_back(m.text);
        EXPECT_EQ(texte, f.meldungen);
        for (const char* e : {".AUS", ".gl1", ".gl2"})
            if (e != std::string(f.endung)) {
                EXPECT_TRUE(fs::is_regular_file(projekt + e)) << e;
            }
        if (!vorher.empty()) {
            EXPECT_EQ(vb::ReadFileBytes(projekt + f.endung), vorher);
        }
        fs::remove_all(projekt + f.endung);
    }
}

// A project folder that takes no new file (a write-protected medium; for a user without the superuser's
// rights also a read-only folder): each of the three copies is told, naming the copy, never its temporary
// file.
TEST_F(OhneFenster, AReadOnlyProjectFolderIsToldForEachCopyWithItsOwnName) {
    const fs::path ordner = basis_ / "nurlesen";
    fs::create_directories(ordner);
    std::optional<zortest::KleinerDatentraeger> disk;
    std::string grund;
    if (::geteuid() == 0) {
        disk.emplace(ordner, 256);
        if (!disk->montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk->fehler();
        grund = "Der Datenträger des Ordners   " + ordner.string() + "   ist schreibgeschützt.";
    }
    const std::string projekt = Projekt("Traegerbohlwand_Anker", "P", ordner);
    if (disk) {
        ASSERT_TRUE(disk->Schreibschuetzen());
    } else {
        fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const auto ordnerGrund = [&](const char* datei) {
        return disk ? grund
                    : "Der Ordner   " + ordner.string() + "   ist schreibgeschützt: Die Datei \"" +
                          std::string(datei) + "\" kann dort nicht angelegt werden.";
    };
    Zuruecksetzen();
    EXPECT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kKopieFehlt);
    if (!disk) fs::permissions(ordner, fs::perms::owner_all);
    std::vector<std::string> texte;
    for (const auto& m : zor::meldeprotokoll::Eintraege())
        texte.push_back(m.text);
    // (no copy of an earlier run is there: nothing "stays")
    const std::vector<std::string> soll = {"Die Datei \"WEXASAVE.gl1\" konnte nicht nach\r\n" + projekt +
                                               ".gl1\r\nkopiert werden:\r\n" + ordnerGrund("P.gl1"),
                                           "Die Datei \"WEXASAVE.gl2\" konnte nicht nach\r\n" + projekt +
                                               ".gl2\r\nkopiert werden:\r\n" + ordnerGrund("P.gl2"),
                                           "Die Ausgabe konnte nicht nach\r\n" + projekt +
                                               ".AUS\r\nkopiert werden:\r\n" + ordnerGrund("P.AUS")};
    EXPECT_EQ(texte, soll);
    EXPECT_EQ(Dateien(ordner), std::set<std::string>{"P"});
}

// ------------------------------------------------------------------------------------------------ messages

// A project file of 0 bytes exists: it is said to be empty, not missing.
TEST_F(OhneFenster, AnEmptyProjectFileIsToldAsEmpty) {
    const fs::path leer = projekte_ / "leer";
    vb::WriteFileBytes(leer.string(), "");
    EXPECT_EQ(zorrun::ProjektRechnen(leer.string()), zorrun::kDateiNichtLesbar);
    ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u);
    EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text, "Die Datei   " + leer.string() + "   ist leer !");
    Zuruecksetzen();
    EXPECT_EQ(zorrun::ProjektRechnen((projekte_ / "fehlt").string()), zorrun::kDateiNichtLesbar);
    ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u);
    EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text,
              "Datei existiert nicht ! \r\n\r\n" + (projekte_ / "fehlt").string());
}

// A project without a load case is no input for a run: the request beeps, as it did, and says why in the
// words of the other refusals of an input; nothing is calculated.
TEST_F(OhneFenster, AProjectWithoutALoadCaseIsRefusedWithTheReason) {
    fs::current_path(basis_.path());
    ASSERT_TRUE(zorm1::EingabeLesen((fs::path(ZOR_EXAMPLES) / "Spundwand_Blum").string()));
    P.AnzLF = 0;
    const std::string datei = (projekte_ / "ohneLastfall").string();
    ASSERT_TRUE(zorm1::EingabeSchreiben(datei));
    Zuruecksetzen();
    fs::current_path(arbeit_);
    EXPECT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufNichtFertig);
    EXPECT_EQ(zor::meldeprotokoll::Signaltoene(), 1);
    ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u) << Meldungen();
    EXPECT_EQ(
        zor::meldeprotokoll::Eintraege()[0].text,
        "Die Berechnung ist nicht möglich:\r\nProjektdatei: Anzahl der Lastfälle = 0; zulässig 1 bis "
        "8.\r\nBitte die Eingabe überprüfen.");
    EXPECT_FALSE(fs::exists(arbeit_ / "LPTZW"));
    EXPECT_FALSE(fs::exists(projekte_ / "ohneLastfall.AUS"));
}

// A NUL character in a header or footer text of the project file is refused as in a title: the run names the
// text and its place, no slip-circle input (a copy of the project file) is written beside the project, and the
// report beside it says that the calculation was refused, in the message's words, without the character.
TEST_F(OhneFenster, ANulCharacterInAPageHeaderTextIsRefusedAsInATitle) {
    const std::string vorlage = Projekt("Spundwand_Blum", "P");
    const std::string inhalt = vb::ReadFileBytes(vorlage);
    struct Fall {
        int zeile; // the statement's line counted from the first header text (statement 50)
        const char* meldung;
    };
    for (const Fall& f :
         {Fall{0, "Kopf- und Fußzeilen, Verfasser enthält an Stelle 3 ein Nullzeichen"},
          Fall{7, "Kopf- und Fußzeilen, Vorgang enthält an Stelle 3 ein Nullzeichen"},
          Fall{9, "Kopf- und Fußzeilen, ASB Nr. enthält an Stelle 3 ein Nullzeichen"}}) {
        SCOPED_TRACE(f.meldung);
        // Statement 60 is the line of the profile's name; the header texts begin ten lines above it.
        std::vector<std::string> zeilen;
        for (std::size_t a = 0; a < inhalt.size();) {
            const std::size_t e = inhalt.find("\r\n", a);
            zeilen.push_back(inhalt.substr(a, e - a));
            a = e + 2;
        }
        const auto s60 = std::find_if(zeilen.begin(), zeilen.end(),
                                      [](const std::string& z) { return z.rfind("\"AZ18-700 ", 0) == 0; });
        ASSERT_NE(s60, zeilen.end());
        ASSERT_EQ(*(s60 - 10), "\"\"");
        *(s60 - 10 + f.zeile) = std::string("\"ab\0cd\"", 7);
        std::string text;
        for (const std::string& z : zeilen)
            text += z + "\r\n";
        const std::string datei = (projekte_ / "nul").string();
        vb::WriteFileBytes(datei, text);
        Leeren(arbeit_);
        Zuruecksetzen();
        EXPECT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufNichtFertig);
        ASSERT_FALSE(zor::meldeprotokoll::Eintraege().empty());
        EXPECT_NE(zor::meldeprotokoll::Eintraege().back().text.find(f.meldung), std::string::npos)
            << Meldungen();
        for (const char* endung : {".gl1", ".gl2"})
            EXPECT_FALSE(fs::exists(projekte_ / (std::string("nul") + endung))) << endung;
        EXPECT_FALSE(fs::exists(arbeit_ / "wexasave.GL1"));
        // the report beside the project says why, without the character
        const std::string bericht = vb::ReadFileBytes((projekte_ / "nul.AUS").string());
        EXPECT_EQ(bericht.find('\0'), std::string::npos);
        EXPECT_NE(zortest::Woerter(vb::ReadTextFile((projekte_ / "nul.AUS").string()))
                      .find("Die Berechnung wurde abgebrochen: Die Berechnung ist nicht möglich:"),
                  std::string::npos)
            << bericht;
    }
}

// ------------------------------------------------------------------------------------------------ locks

// Where the system gives no lock of the project file (here: the user may not open it, as it has no read
// permission; the superuser, whom permissions do not stop, acts as the user "nobody" while the request asks
// for the lock, who may not even enter the test's folder), the user is told before anything is calculated,
// and the calculation goes on. The messages are recorded as the recorder does; the one about the lock gives
// the test its own rights back.
class OhneSperre : public zor::Meldungen {
public:
    int Zeigen(std::string_view text, int knoepfe, std::string_view) override {
        if (text.find("sperren") != std::string_view::npos) Zurueck();
        texte.emplace_back(text);
        return vb::DefaultButtonAnswer(knoepfe);
    }
    void Signalton() override {}
    // Takes the rights away: a superuser acts as "nobody" until Zurueck.
    bool Weg() {
        root_ = ::geteuid() == 0;
        return !root_ || ::seteuid(65534) == 0;
    }
    void Zurueck() {
        if (root_ && ::seteuid(0) == 0) root_ = false;
    }
    std::vector<std::string> texte;

private:
    bool root_ = false;
};

TEST_F(OhneFenster, WhereNoLockCanBeHadTheUserIsToldBeforeTheCalculation) {
    const std::string datei = Projekt("Spundwand_Blum", "P");
    ASSERT_TRUE(zorrun::Starten());
    zorrun::EinstellungenLaden(Anzeigen::GrafikFensterplatz);
    zorrun::NamenAusPfad(datei);
    ASSERT_TRUE(zorrun::ProjektEinlesen());
    zorrun::RechnungVorbereiten();

    OhneSperre senke;
    std::size_t meldungenVorDerRechnung = 0;
    auto& stufen = zorrun::Stufen();
    const auto eingabe = stufen.EingabeAuswerten;
    stufen.EingabeAuswerten = [&](zorrun::Stufenwerte& w) {
        meldungenVorDerRechnung = senke.texte.size();
        eingabe(w);
    };
    zor::MeldungenAnschliessen(&senke);
    ASSERT_EQ(::chmod(datei.c_str(), 0200), 0); // written, not read
    ASSERT_TRUE(senke.Weg());
    const zorrun::Anfrageausgang ausgang = zorrun::cmdStart_Click();
    senke.Zurueck();
    zor::MeldungenAnschliessen(nullptr);
    zorrun::StufenStandard();

    EXPECT_EQ(ausgang, zorrun::Anfrageausgang::Fertig);
    ASSERT_EQ(senke.texte.size(), 1u);
    EXPECT_EQ(meldungenVorDerRechnung, 1u);
    EXPECT_EQ(senke.texte[0],
              "Die Datei   " + datei +
                  "   läßt sich nicht gegen die gleichzeitige Bearbeitung durch ein anderes "
                  "Programm (einen ZOR mit einem anderen Arbeitsordner) sperren.\r\rDie "
                  "Berechnung läuft ohne Sperre: Bitte die Datei währenddessen in keinem anderen "
                  "Programm bearbeiten.");
}

} // namespace

// A box's text ends its lines with "\r\n" (a paragraph is "\r\n\r\n"): on the terminal each is one line end,
// so a finding stands one blank line below the heading, as in the box. A lone "\r" still ends a line.
TEST(MeldungenOhneFenster, EachLineEndOfABoxIsOneLineEndOnTheTerminal) {
    std::ostringstream aufgefangen;
    std::streambuf* vorher = std::cerr.rdbuf(aufgefangen.rdbuf());
    zorrun::MeldungenAufStderr meldungen;
    const int antwort = meldungen.Zeigen("Kopf:\r\n\r\nLastfall 1\rzwei\r", vb::vbOKOnly, "");
    std::cerr.rdbuf(vorher);
    EXPECT_EQ(antwort, vb::vbOK);
    EXPECT_EQ(aufgefangen.str(), "[ZOR] Kopf:\n\nLastfall 1\nzwei\n -> 1\n");
}
