// The verification stage's sections in their order on every stage of the example projects (stage a and
// the earth-pressure stage run for real; the statics results are set by the tests), its early ends, its
// preparation of a stage and the plot records.
#include <algorithm>
#include <cmath>

#include "earthpressure/handover_a.h"
#include "earthpressure/stage_a.h"
#include "earthpressure/stage_b.h"
#include "earthpressure/state.h"
#include "fixture.h"
#include "frame/project_file.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "statics/state.h"
#include "tests/statics/solved_row.h"
#include "tests/support/report_reader.h"
#include "verification/plot_records.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

namespace verification_test {
namespace {

using zormcom::Lauf;

class Nachweislauf : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        zormd::AbschnitteStandard();
        vb::SetDecimalSeparator('.');
        auto& s = zormd::Abschnitte();
        auto notiere = [this](const char* name) {
            return [this, name] {
                log.push_back(std::to_string(P.LFNr) + ":" + std::to_string(P.AushNr) + " " + name);
            };
        };
        s.GlfrLesen = [notiere](const zormcom::Ankerlagendatei&) { notiere("GlfrLesen")(); };
        s.Erdwiderstand = [notiere](const zormd::Wandwerte&) { notiere("Erdwiderstand")(); };
        s.Einbindung = [notiere](const zormd::Wandwerte&, bool, zor::Befunde&) { notiere("Einbindung")(); };
        s.Gleichgewicht = [notiere](zormd::Wandwerte&, zor::Befunde&, bool) { notiere("Gleichgewicht")(); };
        s.VertikalGleichgewicht = [notiere](const zormd::Wandwerte&, zor::Befunde&, bool) {
            notiere("Vertikal")();
        };
        s.Bemessungsschnitte = [notiere](zormd::Wandwerte&, bool) { notiere("Schnitte")(); };
        s.ErforderlicheEinbindung = [this](const zormd::Wandwerte&, zor::Befunde&) {
            log.push_back(std::to_string(P.LFNr) + ":" + std::to_string(P.AushNr) + " Einbindetiefe");
            return P.LFNr == stopLF && P.AushNr == stopAush;
        };
        s.HydraulischerGrundbruch = [notiere](const zormd::Wandwerte&, zor::Befunde&, bool) {
            notiere("Grundbruch")();
        };
        s.TiefeGleitfuge = [notiere](const zormcom::Ankerlagendatei&, zormd::Nachweisstand&,
                                     zormd::Wandwerte&, bool) { notiere("Gleitfuge")(); };
    }
    void TearDown() override {
        vb::CloseAll();
        zormd::AbschnitteStandard();
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
    }

    // Stage a of the example project.
    void Beispiel(const std::string& name) {
        P.GradZuRad = kGrad;
        P.TiefeUnendlich = 99.0f;
        P.Versionstext = "V.07.05.2012";
        P.WurzelOrdner = dir_.path().string() + "/";
        ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/" + name));
        P.GanzerName = "/projekte/" + name;
        P.gamG = P.gamE0g = P.gamQ = 1.0f;
        zormc::St.gamMittel = 1.0f;
        P.GelaendebruchEin = 0;
        eingabe_ = zorma::EingabeAuswerten();
    }

    // Earth pressure and verifications of every stage, load cases outer and stages inner, up to the first
    // stage after which the run does not go on; the answers.
    std::vector<zormd::Nachweisausgang> Laufen() {
        std::vector<zormd::Nachweisausgang> out;
        const int16_t anzLF = P.AnzLF, anzAush = P.AnzAush;
        for (int16_t l = 1; l <= anzLF; ++l)
            for (int16_t s = 1; s <= anzAush; ++s) {
                P.LFNr = l;
                P.AushNr = s;
                vb::CloseAll();
                const zormb::Erddruckergebnis erddruck = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker);
                zormc::Statikergebnis statik;
                statik.Epp = erddruck.Epp;
                out.push_back(zormd::Nachweise(eingabe_, erddruck, statik, stand_));
                if (out.back() != zormd::Nachweisausgang::Weiter) return out;
            }
        return out;
    }

    std::vector<std::string> log;
    int stopLF = 0, stopAush = 0;
    zormcom::Eingabewerte eingabe_;
    zormd::Nachweisstand stand_;
    zortest::WorkingFolder dir_;
};

TEST_F(Nachweislauf, EveryStageOfEveryExampleRunsItsSectionsInOrderAndGoesOn) {
    for (const char* name : {"Spundwand_frei", "Traegerbohlwand_verankert", "Schlitzwand_gesteift_GW"}) {
        SCOPED_TRACE(name);
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        log.clear();
        Beispiel(name);
        const int lf = P.AnzLF, aush = P.AnzAush;
        const auto ausgaenge = Laufen();
        EXPECT_EQ(ausgaenge, std::vector<zormd::Nachweisausgang>(static_cast<std::size_t>(lf * aush),
                                                                 zormd::Nachweisausgang::Weiter));
        EXPECT_FALSE(vb::FileExists("ZORDENDE.DOS")); // no marker: the answer is the value
        // The sections of each call in their order, calls in (load case, stage) order.
        std::vector<std::string> erwartet;
        for (int l = 1; l <= lf; ++l)
            for (int s = 1; s <= aush; ++s) {
                const std::string k = std::to_string(l) + ":" + std::to_string(s) + " ";
                for (const char* a : {"GlfrLesen", "Erdwiderstand", "Einbindung", "Gleichgewicht", "Vertikal",
                                      "Schnitte", "Einbindetiefe"})
                    erwartet.push_back(k + a);
                if (zormcom::Lauf.kzHydGrBr != 0) erwartet.push_back(k + "Grundbruch");
                erwartet.push_back(k + "Gleitfuge");
            }
        std::vector<std::string> abschnitte;
        for (const auto& e : log)
            if (e.find("GlfrLesen") == std::string::npos) abschnitte.push_back(e);
        for (auto it = erwartet.begin(); it != erwartet.end();)
            it = it->find("GlfrLesen") != std::string::npos ? erwartet.erase(it) : it + 1;
        EXPECT_EQ(abschnitte, erwartet);
        // The anchor data of the deep slip plane: read in every call.
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(),
                          [](const std::string& e) { return e.find("GlfrLesen") != std::string::npos; }),
            lf * aush);
        vb::CloseAll();
        const auto tabellen = Mit(zortest::Zeilen("LPTZW"), "ZUSTANDS-GRÖSSEN  LASTFALL");
        EXPECT_EQ(tabellen.size(), static_cast<std::size_t>(lf * aush));
        // No line over 80 columns, no non-number in any file the stage wrote.
        // (from the first table on: the input echo of stage a before it is not this stage's)
        const auto bericht = zortest::Zeilen("LPTZW");
        auto ab = std::find_if(bericht.begin(), bericht.end(), [](const std::string& z) {
            return z.find("ZUSTANDS-GRÖSSEN") != std::string::npos;
        });
        for (; ab != bericht.end(); ++ab)
            EXPECT_LE(std::count_if(ab->begin(), ab->end(), [](char c) { return (c & 0xC0) != 0x80; }), 80)
                << *ab;
        for (const char* datei : {"zzzplot2", "wexasave.gl2"})
            EXPECT_FALSE(zortest::NanOderInf(zortest::Text(datei))) << datei;
        // Three records per stage in both plot files: the head lines of B and C carry (lf, stage).
        const auto gl2 = zortest::Zeilen("wexasave.gl2");
        for (int l = 1; l <= lf; ++l)
            for (int s = 1; s <= aush; ++s) {
                const std::string kopf = std::to_string(l) + "," + std::to_string(s) + ",";
                EXPECT_GE(std::count_if(gl2.begin(), gl2.end(),
                                        [&](const std::string& z) { return z.rfind(kopf, 0) == 0; }),
                          3)
                    << kopf;
            }
    }
}

// A stage whose beam has no valid solution (the push-only springs or the seepage did not settle within their
// bounds) is not verified, and the run goes on: its findings are the reasons it has no result, marked as such,
// and nothing its sections would judge (here a stand-in's finding of the horizontal equilibrium, which a stage
// with a result keeps). A stage without a finding goes on as verified.
TEST_F(Nachweislauf, AStageWithoutAValidResultNamesOnlyWhyItHasNone) {
    Beispiel("Spundwand_frei");
    zormd::Abschnitte().Gleichgewicht = [](zormd::Wandwerte&, zor::Befunde& b, bool) {
        b.push_back({P.LFNr, P.AushNr, "x", "y", false});
    };
    P.LFNr = P.AushNr = 1;
    const zormb::Erddruckergebnis erddruck = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker);
    zormc::Statikergebnis statik;
    statik.Epp = erddruck.Epp;
    statik.FedernNichtFest = true;
    statik.SickerNichtKonvergiert = true;
    EXPECT_EQ(zormd::Nachweise(eingabe_, erddruck, statik, stand_), zormd::Nachweisausgang::Unvollstaendig);
    EXPECT_EQ(stand_.Befunde, (zor::Befunde{{1, 1, "Sickerströmung ohne Konvergenz", "", true},
                                            {1, 1, "Bettungsfedern ohne Konvergenz", "", true}}));
    vb::CloseAll();
    stand_.Befunde.clear();
    statik.FedernNichtFest = statik.SickerNichtKonvergiert = false;
    EXPECT_EQ(zormd::Nachweise(eingabe_, erddruck, statik, stand_), zormd::Nachweisausgang::Unvollstaendig);
    EXPECT_EQ(stand_.Befunde, (zor::Befunde{{1, 1, "x", "y", false}}));
    vb::CloseAll();
    zormd::Abschnitte().Gleichgewicht = [](zormd::Wandwerte&, zor::Befunde&, bool) {};
    stand_.Befunde.clear();
    EXPECT_EQ(zormd::Nachweise(eingabe_, erddruck, statik, stand_), zormd::Nachweisausgang::Weiter);
    EXPECT_TRUE(stand_.Befunde.empty());
}

// A stage without equilibrium ends the run with the statics' reason: the report's "***" line, the message and
// the finding say the same (the finding's text is the message), so that the closing section names the reason
// as the message did.
TEST_F(Nachweislauf, AStageWithoutEquilibriumIsFoundInTheWordsOfItsMessage) {
    Beispiel("Spundwand_frei");
    P.LFNr = P.AushNr = 1;
    const zormb::Erddruckergebnis erddruck = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker);
    zormc::Statikergebnis statik;
    statik.Epp = erddruck.Epp;
    statik.KeinGleichgewicht =
        "*** Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Die Wand ist nur "
        "am Wandkopf gehalten.";
    EXPECT_EQ(zormd::Nachweise(eingabe_, erddruck, statik, stand_),
              zormd::Nachweisausgang::NichtNachgewiesen);
    const std::string meldung =
        "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Die Wand ist nur am "
        "Wandkopf gehalten. Die Berechnung endet hier.";
    ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u);
    EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text, meldung);
    ASSERT_EQ(stand_.Befunde.size(), 1u);
    EXPECT_EQ(zor::BefundText(stand_.Befunde[0]), meldung);
    EXPECT_TRUE(stand_.Befunde[0].ohneErgebnis);
}

// The forces of a stage without a valid result are none: its report prints no state quantity and no support
// force, and it asks the user nothing about them. The beam, by hand: a wall 6 m long fixed after Blum (the
// example's foot), its head free, under a load of 10 kN/m2 down to 2 m, where a support (the project's) pulls
// with -20 kN/m, and the soil in front below it with 22.5 kN/m2: Q = -10 z above the support, -20 - 20 + 22.5
// (z - 2) below it, so 50 kN/m at the foot (the force C), and M = -5 z^2 above, -20 - 40 (z - 2) + 11.25 (z -
// 2)^2 below, 0 at the foot. With a valid result the table prints
// the support's force and the report asks about it; without one, for each reason a stage can have none, a
// notice that names the stage and why stands in place of the table (for a foot search without bedding with
// the advice to bed it), the sections that print figures are not called or are told so (they print nothing),
// and the only findings are the reasons.
TEST_F(Nachweislauf, AStageWithoutAValidResultPrintsNoForceAndAsksNoQuestion) {
    Beispiel("Spundwand_frei");
    vb::SetDecimalSeparator(',');
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 2.0f;
    P.AnkerNeigungGrad[1] = 0.0f;
    std::vector<std::string> gesagt; // the sections told the stage has no valid result
    zormd::Abschnitte().Gleichgewicht = [&](zormd::Wandwerte&, zor::Befunde& b, bool mit) {
        if (!mit) gesagt.push_back("Gleichgewicht");
        b.push_back({P.LFNr, P.AushNr, "horizontales Gleichgewicht", "Summe H1 = -1,00 < 0", false});
    };
    zormd::Abschnitte().VertikalGleichgewicht = [&](const zormd::Wandwerte&, zor::Befunde&, bool mit) {
        if (!mit) gesagt.push_back("Vertikal");
    };
    zormd::Abschnitte().Bemessungsschnitte = [&](zormd::Wandwerte&, bool mit) {
        if (!mit) gesagt.push_back("Schnitte");
    };
    zormd::Abschnitte().TiefeGleitfuge = [&](const zormcom::Ankerlagendatei&, zormd::Nachweisstand&,
                                             zormd::Wandwerte&, bool mit) {
        if (!mit) gesagt.push_back("Gleitfuge");
    };
    P.LFNr = P.AushNr = 1;
    const zormb::Erddruckergebnis erddruck = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker);
    struct Fall {
        const char* grund; // "": a valid result
        bool fuss, sicker, federn;
        int16_t offenNach;
    };
    for (const Fall& f : {Fall{"", false, false, false, 0}, Fall{"Fußsuche ohne Konvergenz", true, false, false, 0},
                          Fall{"Sickerströmung ohne Konvergenz", false, true, false, 0},
                          Fall{"Bettungsfedern ohne Konvergenz", false, false, true, 0},
                          Fall{"Auflager gesetzt nach Aushub 1 ohne Ergebnis", false, false, false, 1}}) {
        SCOPED_TRACE(*f.grund ? f.grund : "with a valid result");
        zormc::Statikergebnis statik;
        statik.Epp = erddruck.Epp;
        auto& w = statik.Wand;
        w.Zeilen.assign(1, zormc::Ergebniszeile{});
        w.Zeilen.push_back(zortest::GeloesteZeile(1, 0.0f, {}, {0, 0, 0, 0}));
        w.Zeilen.push_back(zortest::GeloesteZeile(2, 2.0f, {2, 50, 10, 0}, {0, 0, -20, -20}));
        w.Zeilen.push_back(zortest::GeloesteZeile(4, 2.0f, {}, {0, 0, -20, -40}));
        w.Zeilen.push_back(zortest::GeloesteZeile(2, 6.0f, {4, 50, -22.5f, 0}, {0, 0, 0, 50}));
        w.Zeilen.push_back(zortest::GeloesteZeile(5, 6.0f, {}, {0, 0, 0, 50}));
        w.zFuss = 6.0f;
        w.FussOhneKonvergenz = f.fuss;
        statik.SickerNichtKonvergiert = f.sicker;
        statik.FedernNichtFest = f.federn;
        statik.OffenNach = f.offenNach;
        log.clear();
        gesagt.clear();
        stand_ = {};
        vb::CloseAll();
        vb::WriteFileBytes("LPTZW", ""); // the stage's lines alone
        const zormd::Nachweisausgang aus = zormd::Nachweise(eingabe_, erddruck, statik, stand_);
        vb::CloseAll();
        const auto bericht = zortest::Zeilen("LPTZW");
        const bool mit = *f.grund == '\0';
        EXPECT_EQ(aus, zormd::Nachweisausgang::Unvollstaendig);
        EXPECT_EQ(Mit(bericht, "ZUSTANDS-GRÖSSEN").size(), mit ? 1u : 0u);
        EXPECT_EQ(Mit(bericht, "-20,00 Auflag. -").size(), mit ? 1u : 0u); // the support's row
        EXPECT_EQ(Mit(bericht, "-20,00").empty(), !mit);                     // no figure of the beam
        EXPECT_EQ(Mit(bericht, "Negative Auflagerkraft").size(), mit ? 1u : 0u);
        if (mit) {
            EXPECT_EQ(stand_.Rueckfragen, (zor::Rueckfragen{{1, 1, "Negative Auflagerkraft zulässig ?",
                                                             "Auflager bei z = 2,00 m: -20,00 kN/m"}}));
            EXPECT_EQ(stand_.Befunde, (zor::Befunde{{1, 1, "horizontales Gleichgewicht", "Summe H1 = -1,00 < 0",
                                                     false}}));
            EXPECT_TRUE(gesagt.empty());
            continue;
        }
        EXPECT_TRUE(stand_.Rueckfragen.empty());
        EXPECT_EQ(stand_.Befunde, (zor::Befunde{{1, 1, f.grund, "", true}}));
        // the notice, in the report's 80 columns
        const std::string E(13, ' ');
        const auto hinweis = Mit(bericht, E + "*** Lastfall 1, Aushub 1 ist nicht nachgewiesen; kein gültiges");
        ASSERT_EQ(hinweis.size(), 1u);
        std::string text;
        for (auto z = std::find(bericht.begin(), bericht.end(), hinweis[0]);
             z != bericht.end() && z->rfind(E, 0) == 0 && z->size() > E.size(); ++z) {
            EXPECT_LE(vb::Len(*z), 80) << *z;
            text += (text.empty() ? "" : " ") + z->substr(z->find_first_not_of(' '));
        }
        EXPECT_EQ(text, std::string("*** Lastfall 1, Aushub 1 ist nicht nachgewiesen; kein gültiges Ergebnis: ") +
                            f.grund +
                            ". Erdauflager, Zustandsgrößen, Auflagerkräfte und Nachweise dieses Aushubs entfallen; "
                            "die Maximalwerte und die Bemessung lassen ihn aus." +
                            // a foot search without bedding: the advice
                            (f.fuss ? " Rechnen Sie besser mit elastischer Bettung." : ""));
        // neither the earth support's section nor the required embedment's is called
        for (const char* a : {"Einbindung", "Einbindetiefe"})
            EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                    [&](const std::string& e) { return e.find(a) != std::string::npos; }),
                      0)
                << a;
        EXPECT_EQ(gesagt, (std::vector<std::string>{"Gleichgewicht", "Vertikal", "Schnitte", "Gleitfuge"}));
    }
}

// A stage without a valid result tells the deep slip plane's section so, which keeps its forces and lengths out
// of the run's maxima, and adds its anchor lengths to the run's longest anchor only when it has a result.
TEST_F(Nachweislauf, AStageWithoutAValidResultAddsNoAnchorLengthToTheRunsLongest) {
    Beispiel("Spundwand_frei");
    std::vector<bool> gegeben;
    zormd::Abschnitte().TiefeGleitfuge = [&](const zormcom::Ankerlagendatei&, zormd::Nachweisstand&,
                                             zormd::Wandwerte&, bool mit) {
        gegeben.push_back(mit);
        zormd::N.AnzAnkerGlf = 1;
        zormd::N.AnkerLaenge[1] = mit ? 8.0f : 12.0f;
    };
    P.LFNr = P.AushNr = 1;
    const zormb::Erddruckergebnis erddruck = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker);
    zormc::Statikergebnis statik;
    statik.Epp = erddruck.Epp;
    struct Fall {
        bool federn, sicker;
    };
    for (const Fall f : {Fall{true, false}, Fall{false, true}, Fall{false, false}}) {
        statik.FedernNichtFest = f.federn;
        statik.SickerNichtKonvergiert = f.sicker;
        zormd::Nachweise(eingabe_, erddruck, statik, stand_);
        vb::CloseAll();
    }
    EXPECT_EQ(gegeben, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(zormd::N.AnkerLaengeMax, 8.0f); // not the 12 m of the two stages without a result
}

TEST_F(Nachweislauf, AWallFootAboveTheLoadZeroPointEndsTheRunAfterTheRequiredEmbedment) {
    Beispiel("Traegerbohlwand_verankert");
    stopLF = 1;
    stopAush = 2;
    const auto ausgaenge = Laufen();
    EXPECT_EQ(ausgaenge, (std::vector<zormd::Nachweisausgang>{zormd::Nachweisausgang::Weiter,
                                                              zormd::Nachweisausgang::WandfussOberhalb}));
    EXPECT_EQ(log.back(), "1:2 Einbindetiefe");
    EXPECT_TRUE(vb::IsOpen(zorma::kBerichtDateiNr)); // the report stays open for the run
    vb::CloseAll();
    // "wexasave.gl2" ends with record B of that stage: its head line and no point.
    const auto gl2 = zortest::Zeilen("wexasave.gl2");
    ASSERT_FALSE(gl2.empty());
    EXPECT_EQ(gl2.back().rfind("1,2,0,", 0), 0u) << gl2.back();
}

class Vorbereitung : public Nachweislauf {
protected:
    void SetUp() override {
        Nachweislauf::SetUp();
        Beispiel("Traegerbohlwand_verankert");
        vb::CloseAll();
        statik_.Epp = zormb::ErddruckBerechnen(eingabe_, eingabe_.Sicker).Epp;
    }
    void Vorbereiten() { wand_ = zormd::NachweiseVorbereiten(eingabe_, statik_); }
    zormc::Statikergebnis statik_; // what the statics hands on (its passive list and its solution)
    zormd::Wandwerte wand_;        // as the verification settles it
};

TEST_F(Vorbereitung, CForceAndExtraEmbedmentAreCleanedAsTheWallKindAsks) {
    struct Fall {
        int16_t wandart;
        float cKraft, einspErg, deltaT;
        float erwartetC, erwartetEinsp, erwartetDt;
    };
    const Fall faelle[] = {
        {2, 0.3f, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // |C| below 0.5: no C force, no fixity
        {1, 50.0f, 0.0f, 0.9f, 50.0f, 0.0f, 0.6f}, // soldier piles: 20 % of t = 3.0 m
        {1, 50.0f, 50.0f, 0.0f, 50.0f, 50.0f, 0.3f}, {1, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f},
        {2, 50.0f, 0.0f, 0.03f, 50.0f, 0.0f, 0.0f}, // sheet piles below 0.04 m
        {2, 50.0f, 0.0f, 0.05f, 50.0f, 0.0f, 0.05f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.cKraft);
        P.Wandart = f.wandart;
        P.Wandfuss = 4;
        statik_.Wand.CKraft = f.cKraft;
        statik_.Wand.EinspErg = f.einspErg;
        statik_.Wand.DeltaT = f.deltaT;
        statik_.Wand.zFuss = P.zAush + 3.0f;
        Vorbereiten();
        ASSERT_EQ(P.Einsp, 0.0f); // the example gives no partial fixity
        EXPECT_EQ(wand_.CKraft, f.erwartetC);
        EXPECT_EQ(wand_.EinspErg, f.erwartetEinsp);
        EXPECT_NEAR(wand_.DeltaT, f.erwartetDt, 1e-6);
        EXPECT_FLOAT_EQ(N.EinbindeTiefe, 3.0f);
    }
}

TEST_F(Vorbereitung, EveryCallStartsTheShearExtremesAndTheSupportWarningAfresh) {
    N.MaxQuerkraft = 500.0f;
    N.MinQuerkraft = -500.0f;
    N.QuerkraftReduziert = 1;
    N.NegAuflagerFlag = 1;
    N.AnkerAh[3] = 7.0f;
    Lauf.IterZustand = 3;
    P.Wandfuss = 4;
    Vorbereiten();
    EXPECT_EQ(N.MaxQuerkraft, 0.0f);
    EXPECT_EQ(N.MinQuerkraft, 0.0f);
    EXPECT_EQ(N.QuerkraftReduziert, 0);
    EXPECT_EQ(N.NegAuflagerFlag, 0);
    EXPECT_EQ(N.AnkerAh[3], 0.0f);
    EXPECT_EQ(P.Wandfuss, 1); // the foot was switched to free support
    EXPECT_TRUE(vb::IsOpen(zorma::kBerichtDateiNr));
}

TEST_F(Vorbereitung, TheEarthResistanceIsTheAreaDownToTheFootDividedByEtapOrByOneForGivenPoints) {
    statik_.Epp =
        zormb::Erdwiderstandsliste{1, true, {{0.0f, -15.0f, 0.5f, 0.0f}, {10.0f, -15.0f, 0.6f, -150.0f}}};
    P.Etap = 1.5f;
    statik_.Wand.zFuss = 4.0f;
    Vorbereiten();
    EXPECT_EQ(N.EppArt, 1);
    EXPECT_FLOAT_EQ(zormd::N.Rhd, 60.0f / 1.5f);
    EXPECT_EQ(N.EphGegAktE[2], -150.0f);

    // Given points: (0, 0), (zAush - 0.001, 0), then -30 / Etap from zAush to zAush + 2.
    Lauf.AnzEphGegeben = 2;
    Lauf.EphGegAktZ[1] = P.zAush;
    Lauf.EphGegAktE[1] = -30.0f;
    Lauf.EphGegAktZ[2] = P.zAush + 2.0f;
    Lauf.EphGegAktE[2] = -30.0f;
    statik_.Wand.zFuss = P.zAush + 2.0f;
    Vorbereiten();
    EXPECT_EQ(N.EppArt, 0); // no trial-plane list of an earlier stage
    EXPECT_NEAR(zormd::N.Rhd, 20.0f * 2.0f + 0.001f * 20.0f / 2.0f, 1e-3);
}

TEST_F(Vorbereitung, APassiveListOfMoreThanTwoHundredFiftyPointsAbandonsTheCalculation) {
    statik_.Epp = zormb::Erdwiderstandsliste{1, true, std::vector<std::array<float, 4>>(251)};
    EXPECT_THROW(Vorbereiten(), zor::CalcAbort);
}

class Plotsatz : public Bericht {
protected:
    zormb::Erddruckplot plote_;
    zormc::Wasserplot plotw_;
    void Satz(const char* art, const char* datei) {
        zormd::PlotSatzAnhaengen(art, datei, {plote_, plotw_}, wand_);
    }
};

TEST_F(Plotsatz, RecordBHasTwoLinesPerPointInTheGraphicsFileAndOneInTheSlipCircleFile) {
    P.LFNr = 2;
    P.AushNr = 3;
    zormc::St.gamMittel = 1.25f;
    wand_.DeltaT = -0.2f;
    N.AnzKoten = 2;
    N.KotenListe = {0.0f, 0.0f, 6.5f};
    N.KotenDruck = {0.0f, 1.0f, 2.0f};
    N.KotenW = {0.0f, 5.0f, 2.5f};
    N.KotenM = {0.0f, 0.0f, -12.0f};
    N.KotenQKopie = {0.0f, 3.0f, 4.0f};
    N.KotenN = {0.0f, -1.0f, -2.0f};
    Satz("B", "zzzplot2");
    Satz("B", "wexasave.gl2");
    Satz("X", "wexasave.gl2");
    EXPECT_EQ(wand_.DeltaT, -0.2f); // the record says 0; the value stays
    EXPECT_EQ(zortest::Zeilen("zzzplot2"),
              (std::vector<std::string>{"2,3,2,0,6.5", "0,1,4,0,3", "-1", "6.5,2,2,-12,4", "-2"}));
    EXPECT_EQ(zortest::Zeilen("wexasave.gl2"),
              (std::vector<std::string>{"2,3,2,0,6.5", "0,1,4,0,3", "6.5,2,2,-12,4"}));
}

// Record "A" begins with the lines of the earth pressure's plot block as the earth-pressure stage handed them on
// ("zzzplote"), unchanged; a stage without one adds no lines.
TEST_F(Plotsatz, RecordAWithoutAPlotBlockHoldsTheCountLineAndThePoints) {
    wand_.Erdwiderstand.n = 2;
    wand_.Erdwiderstand.z[1] = 1.5f;
    wand_.Erdwiderstand.e[1] = 10.0f;
    wand_.Erdwiderstand.z[2] = 3.0f;
    wand_.Erdwiderstand.e[2] = 20.0f;
    Satz("A", "zzzplot2");
    EXPECT_EQ(zortest::Zeilen("zzzplot2"), (std::vector<std::string>{"1,1,2", "1.5,10", "3,20"}));
    plote_ = {true, {"2,1,3,2,2", "0,0,0,0", "4.5,27.25,27,.25"}};
    Satz("A", "wexasave.gl2");
    EXPECT_EQ(zortest::Zeilen("wexasave.gl2"), (std::vector<std::string>{"2,1,3,2,2", "0,0,0,0", "4.5,27.25,27,.25",
                                                                        "1,1,2", "1.5,10", "3,20"}));
}

TEST_F(Plotsatz, RecordCWithATrialPlaneListOnlyFromItsStageAndTheLongestAnchorOfTheRun) {
    P.AushNr = 2;
    wand_.zFuss = 6.0f;
    P.zAush = 4.0f;
    P.ZWasserErd = 99.0f;
    P.ZWasserLuft = 99.0f;
    N.AnzAnkerGlf = 1;
    N.GlfAnkerZ[1] = 2.5f;
    N.AnkerLaenge[1] = 9.5f;
    N.GlfAnkerAh[1] = 120.0f;
    N.EppArt = 0;
    wand_.Eph.n = 3;
    Satz("C", "wexasave.gl2");
    EXPECT_EQ(zortest::Zeilen("wexasave.gl2"),
              (std::vector<std::string>{"1,2,1", "2.5,9.5,120", "0,\"91\",0,6,0,0,0,0,4", "0", "99,99,0,0",
                                        "0,3"}));
    Satz("C", "zzzplot2");
    const auto z = zortest::Zeilen("zzzplot2");
    ASSERT_EQ(z.size(), 6u + 4u); // no passive points, no water block, then the four closing lines
    EXPECT_EQ(z[5], "0,3");
    EXPECT_EQ(z[6], "0,0,0,0,0,0,0,0,0,6,99");
    // The statics' water pressure of the stage ("zzzplotw"): the count of its lines, the points, and the
    // last depth again with 0.
    plotw_ = {true, {"3", "3,0", "6,37.5", "6,0"}};
    vb::Kill("zzzplot2");
    Satz("C", "zzzplot2");
    const auto w = zortest::Zeilen("zzzplot2");
    ASSERT_EQ(w.size(), 6u + 4u + 4u);
    EXPECT_EQ((std::vector<std::string>(w.begin() + 6, w.begin() + 10)),
              (std::vector<std::string>{"3", "3,0", "6,37.5", "6,0"}));
    EXPECT_EQ(w[10], "0,0,0,0,0,0,0,0,0,6,99");
    plotw_ = {};
    // Writing the record takes nothing into the run's longest anchor; the stage's fold does, and a shorter
    // anchor of a later stage leaves it.
    EXPECT_EQ(N.AnkerLaengeMax, 0.0f);
    zormd::AnkerLaengeMaxFalten();
    EXPECT_EQ(N.AnkerLaengeMax, 9.5f);
    N.AnkerLaenge[1] = 7.0f;
    zormd::AnkerLaengeMaxFalten();
    EXPECT_EQ(N.AnkerLaengeMax, 9.5f);
    // A soldier pile wall at 2.5 m: the summary's V(k) of 50 kN per pile is 20 kN/m in the record.
    P.Wandart = 1;
    P.ABohl = 2.5f;
    N.SummeVd = 8.0f;
    N.SummeVk = 50.0f;
    vb::Kill("zzzplot2");
    Satz("C", "zzzplot2");
    EXPECT_EQ(zortest::Zeilen("zzzplot2")[6], "8,20,0,0,0,0,0,0,0,6,99");
    N.GlfMaxGesamt = 30.0f;
    zor::LaufZuruecksetzen(); // a new run starts without the anchor length and slip-plane extent of the last
    EXPECT_EQ(N.AnkerLaengeMax, 0.0f);
    EXPECT_EQ(N.GlfMaxGesamt, 0.0f);
}

TEST_F(Plotsatz, RecordCClosesWithTheRunsPartialFactorsForThePictures) {
    P.ZWasserErd = 99.0f;
    P.ZWasserLuft = 99.0f;
    N.GlfXQ = 4.5f;
    zormcom::Vorgaben.gamEWirk = 1.2f;
    zormcom::Vorgaben.gamReWirk = 1.3f;
    Satz("C", "zzzplot2");
    const auto z = zortest::Zeilen("zzzplot2");
    ASSERT_FALSE(z.empty());
    // the nine values of the slip plane's points (the last its x of Q), then the two factors, then the
    // records of the stage's checks (none here: all 0)
    std::string keine;
    for (std::size_t i = 0; i < zormd::kStufennachweisPosten; ++i)
        keine += ",0";
    EXPECT_EQ(z.back(), "0,0,0,0,0,0,0,0,4.5,1.2,1.3" + keine);
}

} // namespace
} // namespace verification_test
