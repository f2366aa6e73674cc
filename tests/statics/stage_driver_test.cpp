// The foot-mode sequences of the stage driver and the bounds of the foot search, on the anchored sand
// stage: zAush 6, anchor at 1.5 m, earth pressure 6 z, design passive resistance 36 (z - 6).
#include <cmath>
#include <functional>

#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/run_status.h"
#include "platform/runtime/winfs.h"
#include "stage_fixture.h"
#include "statics/state.h"

namespace {

using namespace statik_test;

// Root of f on [a, b] by bisection.
double WurzelIn(const std::function<double(double)>& f, double a, double b) {
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        if ((f(a) < 0.0) == (f(m) < 0.0))
            a = m;
        else
            b = m;
    }
    return 0.5 * (a + b);
}

// Hinged foot, no foot force: moments about the anchor of the load 6 z and of the passive
// resistance 36 (z - 6) as a load vanish: 2 zf^3 - 4.5 zf^2 - 13.5 = 12 t^3 + 81 t^2 (t = zf - 6,
// the terms measured from the anchor at 1.5 m).
double FreieFusstiefe() {
    return WurzelIn(
        [](double zf) {
            const double t = zf - 6.0;
            const double last = 2.0 * zf * zf * zf - 4.5 * zf * zf;
            const double widerstand = 12.0 * t * t * t + 81.0 * t * t;
            return last - widerstand;
        },
        6.5, 20.0);
}

class Verankert : public SandStatik {
protected:
    void SetUp() override {
        SandStatik::SetUp();
        P.zAush = 6.0f;
        P.ZWandfuss = 6.0f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 1.5f;
    }
};

TEST(Teileinspannung, FootLevelBetweenTheFreeAndTheFixedFoot) {
    struct Fall {
        float frei, fest, p, z;
    };
    for (Fall f : {Fall{5.0f, 6.0f, 50.0f, 5.7071f}, Fall{5.0f, 6.0f, 100.0f, 6.0f},
                   Fall{5.0f, 6.0f, 25.0f, 5.5f}, Fall{7.2f, 7.2f, 50.0f, 7.2f}})
        EXPECT_NEAR(zormc::TeilEinspannungsTiefe(f.frei, f.fest, f.p), f.z, 1e-4f) << f.p;
}

TEST_F(Verankert, PartialFixityIsSolvedAtTheLevelBetweenTheFreeAndTheFixedFoot) {
    P.Wandfuss = 1;
    P.Einsp = 50.0f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_NEAR(St.zFussFrei, FreieFusstiefe(), 0.0025);
    EXPECT_GT(St.zFussFest, St.zFussFrei + 0.3f);
    const float z = St.zFussFrei + (St.zFussFest - St.zFussFrei) * std::sqrt(0.5f);
    EXPECT_NEAR(P.ZWandfuss, z - 0.01f, 1e-4f);
    EXPECT_NEAR(zormcom::Lauf.zFuss, z, 1e-4f);
}

TEST_F(Verankert, GivenFootLevelAboveTheFreeLevelOrBelowTheFixedLevel) {
    // Above the free level: solved at the free level, no degree of fixity.
    P.Wandfuss = 2;
    P.ZWandfuss = 7.0f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_NEAR(St.zFussFrei, FreieFusstiefe(), 0.0025);
    EXPECT_NEAR(zormcom::Lauf.zFuss, St.zFussFrei, 1e-4f);
    EXPECT_EQ(St.EinspDrucken, 0);
    const float frei = St.zFussFrei;
    // Below the fixed level: solved at the fixed level, fixity 100 %.
    SetUp();
    P.Wandfuss = 2;
    P.ZWandfuss = 30.0f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_FLOAT_EQ(St.zFussFrei, frei);
    EXPECT_GT(St.zFussFest, frei);
    EXPECT_NEAR(zormcom::Lauf.zFuss, St.zFussFest, 1e-4f);
    EXPECT_EQ(St.EinspDrucken, 1);
    EXPECT_FLOAT_EQ(zormc::St.EinspErg, 100.0f);
}

TEST_F(Verankert, PositiveMomentAtTheLoadZeroPointSwitchesToAFreeFoot) {
    P.Wandfuss = 4;
    P.ZWandfuss = 14.0f;
    zor::meldeprotokoll::Zuruecksetzen();
    ASSERT_EQ(Rechnen(), "D");
    // The wall has its anchor, so the switch is no end of the program: the report says it, no box promises
    // "Programm-Abbruch".
    EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
    const std::string bericht = vb::ReadFileBytes("LPTZW");
    EXPECT_NE(bericht.find("*** Lastfall 1, Aushub 1: Pos. Moment im Lastnullpunkt;"), std::string::npos)
        << bericht;
    EXPECT_EQ(bericht.find("Programm-Abbruch"), std::string::npos);
    EXPECT_EQ(P.Wandfuss, 1);
    EXPECT_EQ(St.WandfussEingabe, 1);
    // Then a free earth support of the superposed diagram (a Blum stage superposes): net load
    // 216 - 30 z below 6 m, zero point 7.2, Eph = 15 t^2 at 7.2 + 0.6 t (t = zf - 7.2); the load
    // above 7.2 has the moment 375.84 kNm/m about the anchor.
    const double t = WurzelIn([](double t) { return 15.0 * t * t * (5.7 + 0.6 * t) - 375.84; }, 0.5, 5.0);
    EXPECT_NEAR(zormc::St.HUmlagerung, 7.2f, 0.001f);
    EXPECT_GE(zormcom::Lauf.zFuss, 7.2 + t - 1e-4);
    EXPECT_LE(zormcom::Lauf.zFuss, 7.2 + t + 0.0021);
}

TEST_F(Verankert, SearchStopsAtTheFortiethIteration) {
    // A passive resistance far too small (Etap 1000): the residual never changes its sign.
    P.Wandfuss = 1;
    P.Etap = P.EtaGlobal = P.EtaGl = 1000.0f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_EQ(St.KeineKonvergenz, 20000);
    EXPECT_EQ(St.IterZaehler, 41);
    EXPECT_LT(zormcom::Lauf.zFuss, 99.0f);
}

TEST_F(Verankert, NoPassiveResistanceDownToTheEndOfTheLayers) {
    // Eph stays below 1 kN/m down to 99 m: the foot is lowered no further, the run goes on.
    P.Wandfuss = 1;
    P.Etap = P.EtaGlobal = P.EtaGl = 1.0e6f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_EQ(St.KeineKonvergenz, 20000);
    EXPECT_LT(zormcom::Lauf.zFuss, 99.0f);
    EXPECT_GT(zormcom::Lauf.zFuss, 98.0f);
    // The note stands in the report.
    EXPECT_TRUE(St.Hinweise.empty());
    EXPECT_NE(vb::ReadFileBytes("LPTZW").find("*** Lastfall 1, Aushub 1: kein Erdwiderstand"),
              std::string::npos);
}

TEST_F(SandStatik, ACantileverOnAFreeEarthSupportHasNoEquilibriumAndSaysWhatToChange) {
    // An unbedded cantilever on a free earth support is a mechanism (it turns about its foot's point): the
    // stage ends without equilibrium and without a table, with no box of the solver, and names the holds that
    // would do.
    P.Wandfuss = 1;
    P.ZWandfuss = 4.0f;
    const zorm1::ProjectData eingabe = P;
    zor::meldeprotokoll::Zuruecksetzen();
    EXPECT_EQ(Rechnen(), "D");
    EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
    EXPECT_EQ(
        statik_.KeinGleichgewicht,
        "*** Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Die Wand ist ohne Anker und "
        "Steifen und ihr Kopf frei: frei im Boden aufgelagert dreht sie sich um ihren Fuß, nichts hält sie. "
        "Den Fuß einspannen (nach Blum), den Wandfuß vorgeben, elastisch betten oder die Wand stützen "
        "(Anker oder Steife).");
    EXPECT_EQ(St.AnzZeilen, 0);
    // The same stage fixed after Blum is solved, from the input as the driver reads it back after a run.
    P = eingabe;
    P.Wandfuss = 4;
    P.kzUeb[1] = 1;
    EXPECT_EQ(Rechnen(), "D");
    EXPECT_EQ(statik_.KeinGleichgewicht, "");
    EXPECT_GT(St.AnzZeilen, 0);
    EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
}

} // namespace

namespace {

// Counts in the earth-pressure stage's result beyond the statics' arrays are refused, not taken past the lists.
TEST_F(SandStatik, CountsBeyondTheArraysOfTheEarthPressureResultAreRefused) {
    P.Wandfuss = 4;
    P.kzUeb[1] = 1;
    ASSERT_EQ(Rechnen(), "D");
    const zormb::Erddruckergebnis gut = erddruck_;
    const std::function<void(zormb::Erddruckergebnis&)> faelle[] = {
        [](zormb::Erddruckergebnis& e) { e.BegrLast.n = e.ESumme.n = 300; },
        [](zormb::Erddruckergebnis& e) { e.BegrLast.n = -1; },
        [](zormb::Erddruckergebnis& e) { e.Schichten.AnzErd = 40; },
        [](zormb::Erddruckergebnis& e) { e.Schichten.AnzErd = 0; },
        [](zormb::Erddruckergebnis& e) { e.Eah.n = 251; },
    };
    int fall = 0;
    for (const auto& f : faelle) {
        erddruck_ = gut;
        f(erddruck_);
        EXPECT_THROW(Statik(), zor::CalcAbort) << fall++;
    }
}

} // namespace

namespace {

// The switch to a free foot of a cantilever without any support: the free foot leaves it a mechanism, so the
// stage ends without equilibrium and says that Blum fails here and what to change, with neither the box that
// promised the end of the program nor the solver's. A head load of 300 kN/m towards the earth side at 0.5 m
// turns the moment at the load zero point positive, and no deeper foot has Blum's zero: the fixed foot's moment
// z^3 - 300 (z - 0.5) - 6 (z - 4)^3 starts below zero and only falls (its slope 3 z^2 - 18 (z - 4)^2 - 300 is at
// most 57.6 - 300 < 0).
TEST_F(SandStatik, ACantileverSwitchedToAFreeFootSaysThatBlumFailsHere) {
    P.Wandfuss = 4;
    P.kzUeb[1] = 1;
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastH(1, 1) = 300.0f;
    P.LuftLastZ(1, 1) = 0.5f;
    zor::meldeprotokoll::Zuruecksetzen();
    EXPECT_EQ(Rechnen(), "D");
    EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
    EXPECT_EQ(
        statik_.KeinGleichgewicht,
        "*** Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Nach Blum (Fuß im Boden "
        "eingespannt) ist die Wand hier nicht zu berechnen: im Lastnullpunkt ergibt sich ein positives "
        "Moment, und auch tiefer wird das Moment am eingespannten Wandfuß bei drückender Ersatzkraft C nicht "
        "null. Die Wand ist ohne Anker und Steifen und ihr Kopf frei: frei im Boden aufgelagert dreht sie "
        "sich um ihren Fuß. Den Wandfuß vorgeben, elastisch betten oder die Wand stützen (Anker oder "
        "Steife).");
    EXPECT_EQ(St.AnzZeilen, 0);
}

} // namespace

namespace {

// The seepage iteration counts its passes against kMaxSickerDurchlaeufe; the pass that settles the seepage
// (the water's unit weight changing by less than 0.05 kN/m3) is one of them, the closing pass that follows is
// not. The Blum cantilever with water 2 m behind and 6 m in front of the wall (excavation at 6 m) settles
// after a few passes. Started with passes already counted, it settles exactly at the bound when as many are
// left as it needs (settled: no "***" line, the result says so), and stops one pass short when one fewer is
// left (not settled). Either way the pass it closes with, and only that one, prints the earth pressure.
class Sickerbegrenzung : public SandStatik {
protected:
    struct Stufenende {
        int paesse = 0;                // calls of the statics until the stage is done
        bool nichtKonvergiert = false; // what the stage's result says
        bool hinweis = false;          // the "***" line on the seepage
        int erddruckAbschnitte = 0;    // earth-pressure sections in the report
    };
    // The stage from a fresh start, with `gezaehlt` seepage passes already counted against the bound.
    Stufenende Rechnen(int gezaehlt) {
        SetUp();
        Unterstroemt();
        St.SickerDurchlaeufe = static_cast<int16_t>(gezaehlt);
        Stufenende e{};
        std::string status = SandStatik::Rechnen();
        for (e.paesse = 1; status == "B" && e.paesse < 40; ++e.paesse)
            status = Durchlauf();
        EXPECT_EQ(status, "D");
        e.nichtKonvergiert = statik_.SickerNichtKonvergiert;
        const std::string bericht = vb::FileExists("LPTZW") ? vb::ReadTextFile("LPTZW") : "";
        e.hinweis = bericht.find("Durchläufen nicht konvergiert") != std::string::npos;
        for (std::size_t p = bericht.find("ERDDRUCK (m , kN/m2)"); p != std::string::npos;
             p = bericht.find("ERDDRUCK (m , kN/m2)", p + 1))
            ++e.erddruckAbschnitte;
        for (const std::string& h : St.Hinweise)
            e.hinweis = e.hinweis || h.find("Durchläufen nicht konvergiert") != std::string::npos;
        return e;
    }
};

TEST_F(Sickerbegrenzung, APassThatSettlesAtTheBoundCountsAsSettled) {
    constexpr int kGrenze = zormc::kMaxSickerDurchlaeufe;
    const Stufenende frei = Rechnen(0);
    // At least a pass that changes the unit weights, the one that settles and the closing one.
    ASSERT_GE(frei.paesse, 3);
    EXPECT_FALSE(frei.nichtKonvergiert);
    EXPECT_FALSE(frei.hinweis);
    EXPECT_EQ(frei.erddruckAbschnitte, 1);
    const int noetig = frei.paesse - 1; // the counted passes, the one that settles included

    const Stufenende amRand = Rechnen(kGrenze - noetig);
    EXPECT_EQ(amRand.paesse, frei.paesse);
    EXPECT_FALSE(amRand.nichtKonvergiert);
    EXPECT_FALSE(amRand.hinweis);
    EXPECT_EQ(amRand.erddruckAbschnitte, 1);

    const Stufenende zuKurz = Rechnen(kGrenze - noetig + 1);
    EXPECT_EQ(zuKurz.paesse, frei.paesse - 1); // the bound ends the passes before the one that would settle
    EXPECT_TRUE(zuKurz.nichtKonvergiert);
    EXPECT_TRUE(zuKurz.hinweis);
    EXPECT_EQ(zuKurz.erddruckAbschnitte, 1);
}

// A support in force below the foot a search ended at holds no wall, and a foot at the end of the layers (99 m)
// no more than the search's start (1 cm) below the deepest support is none the soil holds: the stage has no
// result, its reason names the support's level, the foot's and the field that holds the level, and it keeps no
// rows. A support at the foot itself (within 1 mm) is the foot's, a foot at 99 m farther below the support one
// the search went down to, and a reason the stage has already stays.
TEST(AuflagerUnterFuss, ASupportBelowTheSearchedFootLeavesTheStageWithoutAResult) {
    const zormcom::Eingabewerte eingabe;
    const zormb::Erddruckergebnis erddruck;
    const zormcom::Sickerzustand sicker;
    const zormc::Auflagersenkungen senkungen;
    struct Fall {
        float stuetze, fuss;
        const char* grund; // nullptr: none
    };
    const Fall faelle[] = {
        {98.99f, 9.0f,
         "*** Lastfall 1, Aushub 2: kein Gleichgewicht, nicht nachgewiesen. Das Auflager in 98,99 m liegt unter "
         "dem Wandfuß, bei dem die Suche der Einbindetiefe endet (9,00 m): die Wand reicht nicht bis zu ihm, und "
         "dieser Aushub hat kein Ergebnis. Bitte die Kote des Auflagers prüfen (Seite \"Aushubkote\", "
         "Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\")."},
        {9.02f, 9.0f,
         "Das Auflager in 9,02 m liegt unter dem Wandfuß, bei dem die Suche der Einbindetiefe endet (9,00 m)"},
        {9.0f, 9.0f, nullptr},
        {9.0009f, 9.0f, nullptr},
        {1.5f, 9.0f, nullptr},
        {0.0f, 9.0f, nullptr}, // no support
        {98.99f, 99.0f,
         "*** Lastfall 1, Aushub 2: kein Gleichgewicht, nicht nachgewiesen. Das Auflager in 98,99 m liegt so "
         "tief, dass die Suche der Einbindetiefe darunter keinen Wandfuß findet (sie endet am Ende der Schichten "
         "bei 99,00 m), und dieser Aushub hat kein Ergebnis."},
        {98.98f, 99.0f, nullptr}, // 2 cm: the search went down from 98,99 m
        {98.99f, 98.995f, nullptr}, // above the end of the layers
    };
    P.LFNr = 1;
    P.AushNr = 2;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stuetze) + " / " + std::to_string(f.fuss));
        zormc::Statikstufe stufe{eingabe, erddruck, sicker, senkungen};
        St.AnzZeilen = 7;
        zormc::AuflagerUnterFussPruefen(stufe, f.stuetze, f.fuss);
        if (!f.grund) {
            EXPECT_EQ(stufe.keinGleichgewicht, "");
            EXPECT_EQ(St.AnzZeilen, 7);
            continue;
        }
        EXPECT_NE(stufe.keinGleichgewicht.find(f.grund), std::string::npos) << stufe.keinGleichgewicht;
        EXPECT_EQ(St.AnzZeilen, 0);
        EXPECT_FALSE(zormc::NurNichtNachgewiesen(stufe.keinGleichgewicht));
    }
    zormc::Statikstufe stufe{eingabe, erddruck, sicker, senkungen};
    stufe.keinGleichgewicht = "*** früher";
    zormc::AuflagerUnterFussPruefen(stufe, 98.99f, 9.0f);
    EXPECT_EQ(stufe.keinGleichgewicht, "*** früher");
}

} // namespace
