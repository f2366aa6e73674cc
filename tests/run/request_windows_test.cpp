// The request's default window slots on stand-ins of the main window and an input dialog: buttons,
// pointer and focus of the main window, the input dialogs unloaded, the report window shown.
#include "tests/run/request_fixture.h"

#include <sys/statvfs.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "report/frmAnzeigen.h"
#include "request/report_verdict.h"
#include "run/frmIterZeig.h"
#include "run/progress_window.h"
#include "run/slip_circle_progress.h"
#include "slipcircle/progress.h"
#include "tests/support/small_disk.h"
#include "tests/support/text_file.h"
#include "windows/unload_dialogs.h"

namespace runtest {
namespace {

class frmAuswahlAttrappe : public vb::Form {
public:
    vb::CommandButton cmdEnd{*this, "cmdEnd"};
    vb::CommandButton cmdNeustart{*this, "cmdNeustart"};
    vb::CommandButton cmdNeustart2{*this, "cmdNeustart2"};
    vb::CommandButton cmdStart{*this, "cmdStart"};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    vb::ControlArray<vb::OptionButton> optAuswahl{*this, "optAuswahl"};
    frmAuswahlAttrappe() : vb::Form("frmAuswahl") {
        for (int16_t i : {1, 2, 3, 4})
            optAuswahl.add(i);
    }
    void Form_Load() override { Show(); }
};

class frmWand1Attrappe : public vb::Form {
public:
    frmWand1Attrappe() : vb::Form("frmWand1") {}
    void Form_Load() override { Show(); }
};

class AnfrageFenster : public Anfrage {
protected:
    void SetUp() override {
        Anfrage::SetUp();
        zorrun::FensterStandard();
        vb::form<frmAuswahlAttrappe>();
        vb::form<frmWand1Attrappe>();
    }
    frmAuswahlAttrappe& Haupt() { return vb::form<frmAuswahlAttrappe>(); }
};

TEST_F(AnfrageFenster, DuringARunTheMainWindowIsLockedAndAfterItTheReportWindowShows) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    bool gesperrt = false, sanduhrWaehrend = false, dialogOffen = true;
    zorrun::Stufen().ErddruckBerechnen = [&](zorrun::Stufenwerte&) {
        auto& h = Haupt();
        gesperrt = !h.cmdEnd.Enabled() && !h.cmdNeustart.Enabled() && !h.cmdNeustart2.Enabled() &&
                   !h.cmdStart.Enabled() && !h.cmdOK.Enabled();
        sanduhrWaehrend = h.MousePointer() == vb::vbHourglass;
        dialogOffen = vb::isLoaded<frmWand1Attrappe>();
    };
    std::string fokusVorBericht;
    auto zeigen = zorrun::Fenster().BerichtFensterZeigen;
    zorrun::Fenster().BerichtFensterZeigen = [&](const Anzeigen::Berichtsschluss& schluss) {
        fokusVorBericht = vb::headless::focused();
        return zeigen(schluss);
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(sanduhrWaehrend);
    EXPECT_FALSE(dialogOffen);
    auto& h = Haupt();
    EXPECT_TRUE(h.cmdEnd.Enabled() && h.cmdNeustart.Enabled() && h.cmdNeustart2.Enabled() &&
                h.cmdStart.Enabled() && h.cmdOK.Enabled());
    EXPECT_EQ(h.MousePointer(), vb::vbDefault);
    EXPECT_EQ(fokusVorBericht, "frmAuswahl.cmdEnd"); // then the report window comes to the front
    ASSERT_TRUE(vb::isLoaded<frmAnzeigen>());
    EXPECT_TRUE(vb::form<frmAnzeigen>().Visible());
    // the report the run left, ended by its verdict
    const std::string aus = vb::ReadFileBytes(P.GanzerNameOhneExt + ".AUS");
    EXPECT_EQ(aus.rfind("Bericht\r\n", 0), 0u);
    EXPECT_NE(aus.find("ERGEBNIS der Berechnung\r\n"), std::string::npos);
}

// A run abandoned in its statics: the report window opens as after any run, and what it shows, and the copy
// beside the project file, end with the verdict "nicht nachgewiesen" and the message that said why; the
// copy of an earlier run ("nachgewiesen") is gone. The ways out of the main window are usable.
TEST_F(AnfrageFenster, AfterAnAbandonedRunTheReportWindowShowsWhyAndTheCopySaysIt) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes(P.GanzerNameOhneExt + ".AUS", "ERGEBNIS der Berechnung\r\nnachgewiesen\r\n");
    zorrun::Stufen().EingabeAuswerten = [](zorrun::Stufenwerte&) {
        vb::WriteFileBytes("LPTZW", "Bericht\r\n"); // the report stage a begins
    };
    zorrun::Stufen().WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus&) {
        throw zor::CalcAbort("Die Wand reicht in eine Schicht ohne Steifigkeit. Die Berechnung wird abgebrochen.");
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Abgebrochen);
    ASSERT_TRUE(vb::isLoaded<frmAnzeigen>());
    EXPECT_TRUE(vb::form<frmAnzeigen>().Visible());
    const std::string gezeigt = zortest::Woerter(vb::form<frmAnzeigen>().Text2.Text());
    EXPECT_NE(gezeigt.find("ERGEBNIS der Berechnung ----------------------- nicht nachgewiesen: Die Berechnung "
                           "wurde abgebrochen: Die Wand reicht in eine Schicht ohne Steifigkeit."),
              std::string::npos)
        << gezeigt;
    const std::string kopie = zortest::Woerter(vb::ReadTextFile(P.GanzerNameOhneExt + ".AUS"));
    EXPECT_EQ(kopie, gezeigt);
    EXPECT_EQ(kopie.find("nachgewiesen"), kopie.find("nicht nachgewiesen") + 6);
    auto& h = Haupt();
    EXPECT_TRUE(h.cmdEnd.Enabled() && h.cmdNeustart.Enabled() && h.cmdNeustart2.Enabled() &&
                h.cmdStart.Enabled() && h.cmdOK.Enabled());
}

TEST_F(AnfrageFenster, WithoutALoadCaseTheFocusGoesToTheLoadCases) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.AnzLF = 0;
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::KeinLauf);
    EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(4)");
    EXPECT_TRUE(Haupt().cmdOK.Enabled());
    EXPECT_FALSE(Haupt().cmdEnd.Enabled());
    EXPECT_EQ(Haupt().MousePointer(), vb::vbDefault);
}

// The report of the run just made, whatever became of its copy beside the project file. The project lies on a
// disk of its own; a first request writes its copy there. Then the disk keeps room for the project's save and
// the slip circle's inputs, but not for the copy of a report of 40 KB: the second request cannot replace the
// first's copy, which stays. The report window says so, and what it shows and what "Datei drucken" prints is
// the second run's report with its verdict, never the first run's copy.
TEST_F(AnfrageFenster, TheReportWindowShowsAndPrintsTheRunJustMadeWhenItsCopyCannotBeReplaced) {
    const fs::path platte = ordner_ / "platte";
    fs::create_directories(platte);
    zortest::KleinerDatentraeger disk(platte, 256);
    if (!disk.montiert()) GTEST_SKIP() << "no disk of its own can be mounted here: " << disk.fehler();
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_frei", platte / "Wand");
    P.DateiPfad = platte.string() + "/";
    P.DateiName = "Wand";
    P.NameOhneExt = "Wand";
    P.GanzerName = P.DateiPfad + "Wand";
    P.GanzerNameOhneExt = P.GanzerName;
    Zormg::FelderDimensionieren();
    ASSERT_TRUE(zorm1::EingabeLesen(P.GanzerName));
    Sicherheiten::SicherheitsbeiwerteSetzen();
    zormcom::AushubLaden(P.AnzAush);
    Platzhalterstufen();
    // each run's report: 400 lines of 100 characters that name the run
    int lauf = 0;
    const auto eingabe = zorrun::Stufen().EingabeAuswerten;
    zorrun::Stufen().EingabeAuswerten = [&](zorrun::Stufenwerte& w) {
        eingabe(w);
        std::string bericht;
        for (int i = 0; i < 400; ++i)
            bericht += "Bericht des Laufs " + std::to_string(lauf) + std::string(80, '.') + "\r\n";
        vb::WriteFileBytes("LPTZW", bericht);
    };
    auto drucker = vb::draw::RecordingSurface::Printer();
    vb::draw::SetPrinter(drucker.get());
    struct Zurueck {
        ~Zurueck() { vb::draw::SetPrinter(nullptr); }
    } zurueck;

    lauf = 1;
    ASSERT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
    const std::string kopie = P.GanzerName + ".AUS";
    const std::string erste = vb::ReadFileBytes(kopie);
    ASSERT_NE(erste.find("Bericht des Laufs 1"), std::string::npos);
    // room for three pages of 4 KB: the project's save and the two slip-circle inputs, not the copy
    struct statvfs s {};
    ASSERT_EQ(::statvfs(platte.c_str(), &s), 0);
    ASSERT_GT(s.f_bavail, 3u);
    std::ofstream((platte / "voll").string(), std::ios::binary)
        << std::string(static_cast<std::size_t>((s.f_bavail - 3) * s.f_bsize), 'v');
    vb::headless::Reset();

    lauf = 2;
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::KopieFehlt);
    EXPECT_TRUE(vb::ReadFileBytes(kopie) == erste); // the first run's copy stays
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    const std::string meldung = vb::headless::Log()[0].prompt;
    EXPECT_NE(meldung.find("Der Datenträger ist voll"), std::string::npos) << meldung;
    EXPECT_NE(
        meldung.find("Die bisherige Datei bleibt erhalten; sie enthält nicht den Bericht dieser Berechnung."),
        std::string::npos)
        << meldung;
    EXPECT_NE(meldung.find("Angezeigt und gedruckt wird der Bericht dieser Berechnung."), std::string::npos);
    auto& a = vb::form<frmAnzeigen>();
    EXPECT_NE(a.Text2.Text().find("Bericht des Laufs 2"), std::string::npos);
    EXPECT_EQ(a.Text2.Text().find("Bericht des Laufs 1"), std::string::npos);
    EXPECT_NE(a.Text2.Text().find("ERGEBNIS der Berechnung"), std::string::npos);
    vb::user::menu("frmAnzeigen.mnuDrucken");
    bool zwei = false, eins = false, ergebnis = false;
    for (const auto& r : drucker->Records()) {
        zwei = zwei || r.text.find("Bericht des Laufs 2") != std::string::npos;
        eins = eins || r.text.find("Bericht des Laufs 1") != std::string::npos;
        ergebnis = ergebnis || r.text.find("ERGEBNIS der Berechnung") != std::string::npos;
    }
    EXPECT_TRUE(zwei);
    EXPECT_FALSE(eins);
    EXPECT_TRUE(ergebnis);
    vb::Unload<frmAnzeigen>(); // nothing left open on the disk
}

// What the progress window showed at one of the yields of a request (nothing while it was not there), and
// whether the main window took input then.
struct Blick {
    std::string titel, zeile3, zeile4;
    bool hauptfensterFrei, sanduhr;
};
Blick Hinsehen() {
    Blick b{"", "", "", vb::headless::enabled("frmAuswahl.optAuswahl(1)"),
            vb::Screen::MousePointer() == vb::vbHourglass};
    if (const frmIterZeig* f = vb::loadedInstance<frmIterZeig>())
        b.titel = f->Caption(), b.zeile3 = f->Zeile(3), b.zeile4 = f->Zeile(4);
    return b;
}

// A calculation that has taken longer than the delay (here two seconds, each stage of the stand-ins taking
// one by the clock the display is given) shows its progress from its next stage on: load case and stage in
// the caption and in a row, with how many stages are done; the other windows take no input then (the
// hourglass). At its end the window goes and everything is given back. The project: two load cases of three
// stages.
TEST_F(AnfrageFenster, ACalculationThatTakesLongerThanTheDelayShowsLoadCaseAndStageAndGivesTheWindowsBack) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    auto jetzt = std::chrono::steady_clock::time_point{};
    zorrun::Fortschrittsfenster anzeige;
    zorrun::LaufFenster lauf(anzeige, std::chrono::seconds(2), [&] { return jetzt; });
    zorrun::Fenster().Fortschritt = [&](const zorrun::Laufstand& s) { return lauf.Melden(s); };
    zorrun::Stufen().ErddruckBerechnen = [&](zorrun::Stufenwerte&) { jetzt += std::chrono::seconds(1); };
    std::vector<Blick> blicke;
    for (int i = 0; i < 12; ++i)
        vb::script::call([&] { blicke.push_back(Hinsehen()); });
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
    // the yield before the run, then the stages from the third on and the end of the run
    std::vector<std::string> titel;
    for (const Blick& b : blicke)
        titel.push_back(b.titel);
    EXPECT_EQ(titel, (std::vector<std::string>{
                         "", "Berechnung im Lastfall  1, Aushub  3", "Berechnung im Lastfall  2, Aushub  1",
                         "Berechnung im Lastfall  2, Aushub  2", "Berechnung im Lastfall  2, Aushub  3",
                         "Berechnung: Ergebnisse aller Lastfälle"}));
    ASSERT_EQ(blicke.size(), 6u);
    EXPECT_EQ(blicke[1].zeile3, "  Lastfall 1 von 2, Aushub 3 von 3");
    EXPECT_EQ(blicke[1].zeile4, "  2 von 6 Aushubzuständen berechnet");
    EXPECT_EQ(blicke[5].zeile4, "  6 von 6 Aushubzuständen berechnet");
    EXPECT_TRUE(blicke[0].hauptfensterFrei);
    for (std::size_t i = 1; i < blicke.size(); ++i) {
        EXPECT_FALSE(blicke[i].hauptfensterFrei) << i;
        EXPECT_TRUE(blicke[i].sanduhr) << i;
    }
    EXPECT_FALSE(vb::isLoaded<frmIterZeig>());
    EXPECT_TRUE(vb::headless::enabled("frmAuswahl.optAuswahl(1)"));
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
    vb::script::clear();
}

// The user closes the progress window as it shows load case 2, stage 1 of the anchored soldier pile wall
// (two load cases of three stages, calculated by the program's own stages; stage 2 of load case 1 made to
// find its heave check not met): the run stops before that stage. Its report holds the three stages of load
// case 1 and no other, and ends with the stop; the closing section, in the report window and in the copy
// beside the project, says "nicht nachgewiesen", the finding of stage 2 and the stop. No box, no slip-circle
// input and no pictures; the project file and data stay as saved; the windows are given back.
TEST_F(AnfrageFenster, TheUserStopsARunTheReportAndItsCopySaySoAndTheProjectStaysAsSaved) {
    Beispiel("Traegerbohlwand_verankert");
    zorrun::Fortschrittsfenster anzeige;
    zorrun::LaufFenster lauf(anzeige, std::chrono::milliseconds(0));
    zorrun::Fenster().Fortschritt = [&](const zorrun::Laufstand& s) { return lauf.Melden(s); };
    const auto nachweise = zorrun::Stufen().Nachweise;
    zorrun::Stufen().Nachweise = [&](zorrun::Stufenwerte& w) {
        auto a = nachweise(w);
        if (P.LFNr == 1 && P.AushNr == 2) {
            w.nachweis.Befunde.push_back({1, 2, "hydraulischer Grundbruch", "eta = 1,32 < 1,50"});
            a = zormd::Nachweisausgang::Unvollstaendig;
        }
        return a;
    };
    P.NaechsteSeite = 7; // saving the settings would set it otherwise
    const ProjectData projekt = P;
    const std::string datei = vb::ReadFileBytes(P.GanzerName);
    std::vector<std::string> titel;
    std::function<void()> schauen = [&] {
        const frmIterZeig* f = vb::loadedInstance<frmIterZeig>();
        if (f) titel.push_back(f->Caption());
        if (f && f->Caption() == "Berechnung im Lastfall  2, Aushub  1")
            vb::user::close("frmIterZeig");
        else
            vb::script::call(schauen);
    };
    vb::script::call(schauen);
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Abgebrochen);
    EXPECT_EQ(titel.back(), "Berechnung im Lastfall  2, Aushub  1");
    EXPECT_EQ(titel.front(), "Berechnung im Lastfall  1, Aushub  1");
    EXPECT_EQ(vb::script::pending(), 0u);
    for (const auto& box : vb::headless::Log())
        ADD_FAILURE() << box.prompt;
    const std::string bericht = vb::ReadTextFile("LPTZW");
    // each stage's table of its state: three
    std::size_t stufen = 0;
    for (std::size_t p = bericht.find("ZUSTANDS-GR"); p != std::string::npos;
         p = bericht.find("ZUSTANDS-GR", p + 1))
        ++stufen;
    EXPECT_EQ(stufen, 3u);
    const std::string stopp =
        "Die Berechnung wurde vom Anwender abgebrochen vor Lastfall 2, Aushubzustand 1.";
    const std::size_t schluss = bericht.rfind("ERGEBNIS der Berechnung");
    ASSERT_NE(schluss, std::string::npos);
    const std::string vorher = zortest::Woerter(bericht.substr(0, schluss));
    EXPECT_EQ(vorher.substr(vorher.size() - stopp.size() - 4), "*** " + stopp);
    EXPECT_EQ(zortest::Woerter(bericht.substr(schluss)),
              "ERGEBNIS der Berechnung ----------------------- nicht nachgewiesen: Lastfall 1, Aushub 2: "
              "hydraulischer Grundbruch, eta = 1,32 < 1,50 " +
                  stopp);
    ASSERT_TRUE(vb::isLoaded<frmAnzeigen>());
    EXPECT_EQ(zortest::Woerter(vb::form<frmAnzeigen>().Text2.Text()), zortest::Woerter(bericht));
    EXPECT_EQ(vb::ReadTextFile(P.GanzerNameOhneExt + ".AUS"), bericht);
    EXPECT_FALSE(vb::FileExists(P.GanzerName + ".gl1"));
    EXPECT_FALSE(vb::isLoaded<frmIterZeig>());
    EXPECT_TRUE(P == projekt);
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), datei);
    auto& h = Haupt();
    EXPECT_TRUE(h.cmdEnd.Enabled() && h.cmdStart.Enabled() && h.optAuswahl(1).Enabled());
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
}

// The slip circle within a run that shows its progress takes the same window under the same lock: its
// caption while it searches, the other windows still without input when its search has ended (the run goes
// on), everything given back when the runs have ended. Closing the window while the slip circle shows asks
// only the search to stop.
TEST_F(AnfrageFenster, TheSlipCircleWithinARunTakesTheWindowAndTheLockOfTheRun) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    zorrun::Fortschrittsfenster anzeige;
    zorrun::LaufFenster lauf(anzeige, std::chrono::milliseconds(0));
    zorrun::GleitkreisFenster gleitkreis(anzeige);
    zorrun::Fenster().Fortschritt = [&](const zorrun::Laufstand& s) { return lauf.Melden(s); };
    Zormg::Fortschritt* vorher = Zormg::FortschrittAnschliessen(&gleitkreis);
    std::vector<Blick> blicke;
    bool suche = false;
    zorrun::Stufen().LaufAbschliessen = [&](zorrun::Stufenwerte& w) {
        zorrun::LaufAbschlussPlatzhalter(w);
        auto& b = Zormg::Beobachter(); // as the slip circle's stage tells its progress
        Zormg::D().AbbruchGewuenscht = false;
        b.Beginn();
        b.Lastfall(1, 3);
        blicke.push_back(Hinsehen());
        vb::user::close("frmIterZeig");
        suche = Zormg::D().AbbruchGewuenscht;
        b.Ende();
        blicke.push_back(Hinsehen());
    };
    const auto ausgang = zorrun::cmdStart_Click();
    Zormg::FortschrittAnschliessen(vorher);
    EXPECT_EQ(ausgang, zorrun::Anfrageausgang::Fertig);
    ASSERT_EQ(blicke.size(), 2u);
    EXPECT_EQ(blicke[0].titel, "Gleitkreis-Iteration im Lastfall  1, Aushub  3");
    EXPECT_FALSE(blicke[0].hauptfensterFrei);
    EXPECT_TRUE(suche);
    EXPECT_FALSE(blicke[1].hauptfensterFrei); // the run's lock holds on
    EXPECT_TRUE(blicke[1].sanduhr);
    EXPECT_FALSE(vb::isLoaded<frmIterZeig>());
    EXPECT_TRUE(vb::headless::enabled("frmAuswahl.optAuswahl(1)"));
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
}

TEST_F(AnfrageFenster, UnloadingTheInputDialogsLeavesOtherWindowsAlone) {
    zorm1::MaskenEntladen();
    EXPECT_FALSE(vb::isLoaded<frmWand1Attrappe>());
    EXPECT_TRUE(vb::isLoaded<frmAuswahlAttrappe>());
    zorm1::MaskenEntladen(); // nothing left to unload
}

} // namespace
} // namespace runtest
