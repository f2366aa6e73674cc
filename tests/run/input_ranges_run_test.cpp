// Inputs the calculation cannot carry, each a one-field change of an example project: the run either
// refuses the input before any stage, naming the field and its allowed range, or calculates; it never
// ends in an internal error or a fault of the program, never hands on a value that is no number, and no
// report prints one.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/support/environment.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using zorm1::P;

struct Fall {
    const char* name;
    const char* beispiel;
    std::function<void()> aendern;
    int status;          // exit status of the headless run
    const char* meldung; // a part of the one message ("" when the run must calculate without one)
};

// The end of a run that calculates through to its last stage and is not verified by the vertical equilibrium
// of the stage named: the wall friction of Spundwand_frei's passive side (delta_p = -phi / 2) lifts the wall
// more than its weight and the earth pressure hold it down (Summe V2(k) < -1, "Negative Auflagerkraft V2").
#define NUR_VERTIKAL(stufe) "nicht nachgewiesen:\n\n\n\nLastfall 1, Aushub " stufe ": vertikales Gleichgewicht, Summe V2(k)"

// A word for a value that is no number as a runtime may print it ("nan", "inf", "1.#INF", "-1.#IND").
bool KeineZahl(const std::string& text) {
    std::string t;
    for (char c : text)
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t.find("1.#") != std::string::npos) return true;
    auto buchstabe = [&](std::size_t k) {
        return k < t.size() && std::isalpha(static_cast<unsigned char>(t[k]));
    };
    for (const char* w : {"nan", "inf", "ind"})
        for (std::size_t k = t.find(w); k != std::string::npos; k = t.find(w, k + 1))
            if ((k == 0 || !buchstabe(k - 1)) && !buchstabe(k + 3)) return true;
    return false;
}

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

std::string Lesbar(std::string s) {
    for (char& c : s)
        if (c == '\r') c = '\n';
    return s;
}

class Eingabebereich : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { zortest::LaufUmgebungZuruecksetzen(); }
    void TearDown() override { zortest::LaufUmgebungZuruecksetzen(); }
    zortest::WorkingFolder ordner_;
    zortest::Umgebung umgebung_;
};

TEST_P(Eingabebereich, IsRefusedWithItsRangeOrCalculates) {
    const Fall& f = GetParam();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    const std::string v = zortest::BeispielKopieren(f.beispiel, "P1");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(v));
    f.aendern();
    ASSERT_TRUE(zorm1::EingabeSchreiben(v));
    zortest::LaufUmgebungZuruecksetzen();

    const int status = zorrun::ProjektRechnen(v);
    std::string meldungen;
    for (const auto& b : vb::headless::Log())
        meldungen += "[" + b.title + "] " + Lesbar(b.prompt) + "\n";
    EXPECT_EQ(status, f.status) << meldungen;
    EXPECT_EQ(meldungen.find("Interner Fehler"), std::string::npos) << meldungen;
    EXPECT_EQ(meldungen.find("Unerwarteter Fehler"), std::string::npos) << meldungen;
    EXPECT_EQ(meldungen.find("Fehler des Programms"), std::string::npos) << meldungen;
    if (*f.meldung)
        EXPECT_NE(meldungen.find(f.meldung), std::string::npos) << meldungen;
    else
        EXPECT_EQ(meldungen, "");
    for (const auto& e : fs::directory_iterator(ordner_.path())) {
        if (!e.is_regular_file()) continue;
        const std::string text = vb::ReadFileBytes(e.path().string());
        EXPECT_FALSE(KeineZahl(text)) << e.path().filename();
    }
}

// A bedded wall foot in stage 1 of Spundwand_frei (excavated to 3 m) with the modulus c at both depths.
void Bettung(float c) {
    P.FussGebettet[1] = 1;
    P.BettAnz[1] = 2;
    P.BettT(1, 1) = 0.0f;
    P.BettC(1, 1) = c;
    P.BettT(1, 2) = 96.0f;
    P.BettC(1, 2) = c;
}

// A given earth pressure in stage 1 with rows at the levels z and 10 kN/m2 on each.
void Vorgabe(std::vector<float> z) {
    P.EahGeg(1, 0) = static_cast<float>(z.size());
    for (std::size_t k = 0; k < z.size(); ++k) {
        P.ZEahGeg(1, static_cast<int>(k + 1)) = z[k];
        P.EahGeg(1, static_cast<int>(k + 1)) = 10.0f;
    }
}

// A given passive resistance in stage 1 with rows at the depths t below the excavation level, -100 kN/m2 per
// metre of t.
void VorgabeWiderstand(std::vector<float> t) {
    P.EphGeg(1, 0) = static_cast<float>(t.size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        P.TEphGeg(1, static_cast<int>(k + 1)) = t[k];
        P.EphGeg(1, static_cast<int>(k + 1)) = -100.0f * t[k];
    }
}

// A strut of stage 2 at the level z besides its anchor (the project's support list as the anchor page leaves
// it).
void ZweitesAuflager(float z) {
    auto& t = P.Aushubstufen[2];
    t.AnzAnker = 2;
    t.ZAnker[2] = z;
    P.AnzAnkerGesamt = 2;
    P.ZAuflager[2] = z;
    P.AnkerNeigungGrad[2] = 0.0f;
}

// The one anchor of Spundwand_verankert (1.5 m, in force in stage 2, announced by stage 1) at the level z;
// the project's support list as the anchor page leaves it, so that the run does not ask for that page first.
void Anker2(float z) {
    P.Aushubstufen[1].ZNextAnker = 99.0f;
    P.Aushubstufen[2].ZAnker[1] = P.ZAuflager[1] = z;
}

// Figure 6 in the anchored stage 2 of Spundwand_verankert (not superposed, time 2), with n rows of its table
// (0 m, then 4 m) at the ratio given, summed down to the wall foot.
void EigeneFigur(int16_t n, float verhaeltnis) {
    P.Aushubstufen[2].UmFigur = 6;
    P.kzUeb[2] = 0;
    P.UmZeit[2] = 2;
    P.AnzFigur6Aush[2] = n;
    P.Ze1Fig6Aush[2] = 99.0f;
    P.Fig6Z(2, 1) = 0.0f;
    P.Fig6Z(2, 2) = 4.0f;
    P.Fig6Verh(2, 1) = P.Fig6Verh(2, 2) = verhaeltnis;
}

// The redistribution figure of stage 1, which has no support in force in either example.
void Figur(int16_t f) {
    P.Aushubstufen[1].UmFigur = f;
}

const Fall kFaelle[] = {
    {"SlopeZ1Denormal", "Traegerbohlwand_Anker", [] { P.BoeschZ1[1] = 1e-45f; }, 0, ""},
    {"SlopeZ1Tiny", "Traegerbohlwand_Anker", [] { P.BoeschZ1[1] = 1e-7f; }, 0, ""},
    {"SlopeZ1DenormalSheetPile", "Neubau_Spundwand_von_Hand", [] { P.BoeschZ1[1] = 1e-45f; }, 0, ""},
    {"SlopeZ1TinySheetPile", "Neubau_Spundwand_von_Hand", [] { P.BoeschZ1[1] = 1e-7f; }, 0, ""},
    {"SlopeZ2Tiny", "Neubau_Spundwand_von_Hand", [] { P.BoeschZ2[1] = 1e-7f; }, 0, ""},
    {"HingeLevelHuge", "Spundwand_frei", [] { P.zMGelenk = -3.4e38f; }, 1,
     "Seite \"Ausgabewünsche\", Sonderfall M-Gelenk, Feld \"Kote z ab OK Wand\" = -3,4E+38 m; zulässig 0 bis 99 m."},
    {"HingeLevelLarge", "Spundwand_frei", [] { P.zMGelenk = -1e30f; }, 1, "Feld \"Kote z ab OK Wand\" = -1E+30 m"},
    {"LayerEITiny", "Spundwand_frei", [] { P.SchichtEI[1] = 1e-38f; }, 1,
     "Seite \"Bodenschichten\", Schicht 1, Feld \"Wand E*I/m (MNm2/m)\" = 9,999999E-39 MNm2/m; zulässig 0,01 bis 100000 MNm2/m: "
     "die Wand reicht in diese Schicht (ab z = 0 m) bis mindestens z = 3,51 m (Aushubzustand 1)."},
    // No stiffness in the layer the excavation reaches (from 1,5 m; excavated to 3,5 m): refused before the
    // calculation, not in its stage 1.
    {"NoStiffnessInALayerTheExcavationReaches", "Spundwand_frei", [] { P.SchichtEI[2] = 0.0f; }, 1,
     "Seite \"Bodenschichten\", Schicht 2, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis 100000 MNm2/m: "
     "die Wand reicht in diese Schicht (ab z = 1,5 m) bis mindestens z = 3,51 m (Aushubzustand 1)."},
    {"LayerUnitWeight999999", "Spundwand_frei", [] { P.SchichtGamma[1] = 999999.0f; }, 1,
     "Seite \"Bodenschichten\", Schicht 1, Feld \"gamma feucht (kN/m3)\" = 999999 kN/m3; zulässig 0 bis 50 kN/m3."},
    {"UpperLayer9999Thick", "Spundwand_frei", [] { P.SchichtDicke[1] = 99.99f; }, 1,
     "Seite \"Bodenschichten\", Schicht 1, Feld \"Schichthöhe (m)\" = 99,99 m; zulässig 0 bis 99 m."},
    {"UpperLayersBelowTheModel", "Spundwand_frei", [] { P.SchichtDicke[1] = 99.0f; }, 1,
     "Seite \"Bodenschichten\", Unterkante der Schicht 1 (Summe der Schichthöhen) = 99 m; zulässig 0 bis 98,99 m"},
    // An overlapped bored pile wall without a pile diameter keeps the wall's thickness and unit weight as
    // stored (with a diameter, and on the other walls, the wall page's rules compute them anew).
    {"WallUnitWeightHuge", "Bohrpfahlwand", [] { P.BPfDUeb = 0.0f, P.GamWand = 3.4e38f; }, 1,
     "Seite \"Wandtyp\", Feld \"spez. Gewicht (kN/m3) über d\" = 3,4E+38 kN/m3; zulässig 0 bis 100 kN/m3."},
    {"WallThicknessHuge", "Bohrpfahlwand", [] { P.BPfDUeb = 0.0f, P.DWand = 3.4e38f; }, 1,
     "Seite \"Wandtyp\", Feld \"Dicke d der Wand (m)\" = 3,4E+38 m; zulässig 0 bis 10 m."},
    {"FootAboveTheExcavation", "Spundwand_frei",
     [] { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = 1.0f; }, 1,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"zF Kote UK Wand (m)\" = 1 m; zulässig 3,5 bis 98,99 m: der "
     "Wandfuß liegt über der Aushubsohle (\"zS Kote Aushubsohle (m)\" = 3,5 m)."},
    // The section design of the piles finds no strain state: the strain that is no number is not printed.
    // The design follows the last load case: the message says so, not a load case the project lacks.
    {"DesignWithoutStrainState", "Bohrpfahlwand", [] { P.EBreiteM = 5000.0f; }, 1,
     "Nach dem letzten Lastfall (Ergebnisse aller Lastfälle, Geländebruch, Bemessung) hat die Stufe "
     "\"Nachweise und Bemessung\" keinen Zahlenwert ergeben "
     "für\n\n"
     "\"Betondehnung  eps1 = (keine Zahl) o/oo\" (Datei \"LPTZW\")."},
    {"KneeOfTheBlockFigureBelowTheExcavation", "Traegerbohlwand_verankert",
     [] { P.Aushubstufen[2].UmZ2 = 45.0f; }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 2, Feld \"Kote z2\" = 45 m; zulässig"},
    // A stage excavated less deep than the one before keeps its supports below its excavation level: the foot
    // search starts below the deepest of them, so the stage calculates.
    {"StageShallowerThanTheOneBefore", "Schlitzwand_gesteift_GW", [] { P.Aushubstufen[2].zAush = 1.0f; }, 1,
     NUR_VERTIKAL("2")},
    // Its anchor at 3 m then lies 1 m below the excavation: the free head above it turns the wall about it,
    // and the active pressure below it turns the wall back once the foot is deep enough (4.72 m), where the
    // earth support pushes. The stage calculates.
    {"StageShallowerThanTheOneBeforeOnPiles", "Bohrpfahlwand", [] { P.Aushubstufen[2].zAush = 2.0f; }, 0, ""},
    {"SupportBelowTheGivenFoot", "Spundwand_verankert",
     [] {
         P.Aushubstufen[2].Wandfuss = 2, P.Aushubstufen[2].ZWandfuss = 8.0f;
         P.Aushubstufen[2].ZAnker[1] = P.ZAuflager[1] = P.Aushubstufen[1].ZNextAnker = 8.5f;
     },
     1,
     "Seite \"Aushubkote\", Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 8,5 m; zulässig 0,01 bis 8 m: das Auflager liegt unter dem Wandfuß (\"zF Kote UK Wand (m)\" = 8 m)."},
    // The anchor of stage 2 within a centimetre above the 99 that means no support: the foot searched below
    // it lay beyond the model's depth, and the run ended in diagrams of different lengths, said as a fault of
    // the program; at the deepest foot level (98.99 m) the stage calculates and finds no equilibrium.
    {"SupportWithinACentimetreOfTheModelDepth", "Spundwand_verankert", [] { Anker2(98.995f); }, 1,
     "Seite \"Aushubkote\", Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 98,995 m; zulässig 0,01 bis 98,99 m."},
    {"SupportAtTheModelDepth", "Spundwand_verankert", [] { Anker2(99.0f); }, 1,
     "(Anker 1) = 99 m; zulässig 0,01 bis 98,99 m."},
    // A second support of the stage at the deepest level a support may have: the search starts 1 cm below it,
    // at the end of the layers, and finds no foot there. The wall of 99 m printed its support forces of some
    // ten thousand kN/m and its steel stresses as results; the stage has none and says why, in the user's words.
    {"SecondSupportAtTheDeepestFoot", "Spundwand_verankert", [] { ZweitesAuflager(98.99f); }, 1,
     "Lastfall 1, Aushub 2: kein Gleichgewicht, nicht nachgewiesen. Das Auflager in 98,99 m liegt so tief, dass "
     "die Suche der Einbindetiefe darunter keinen Wandfuß findet (sie endet am Ende der Schichten bei 99,00 m), "
     "und dieser Aushub hat kein Ergebnis. Bitte die Kote des Auflagers prüfen (Seite \"Aushubkote\", "
     "Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\"). Die Berechnung endet hier."},
    {"SecondSupportOfASoldierPileWallAtTheDeepestFoot", "Traegerbohlwand_Anker", [] { ZweitesAuflager(98.99f); },
     1, "Lastfall 1, Aushub 2: kein Gleichgewicht, nicht nachgewiesen. Das Auflager in 98,99 m liegt so tief"},
    {"SupportAtTheDeepestFoot", "Spundwand_verankert", [] { Anker2(98.99f); }, 1,
     "Lastfall 1, Aushub 2: kein Gleichgewicht, nicht nachgewiesen. Die Wand ist nur in 98,99 m (Anker- bzw. "
     "Steifenlage 1) gehalten"},
    // A support 3 mm below the head, which the page stores 1 cm deep: the beam was singular
    // ("NENNERDETERMINANTE = 0.0", with hints on bedding and superposition).
    {"SupportAboveTheHighestThePageStores", "Spundwand_verankert", [] { Anker2(0.003f); }, 1,
     "Seite \"Aushubkote\", Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 0,003 m; zulässig 0,01 bis 98,99 m."},
    {"SupportAtTheHighestThePageStores", "Spundwand_verankert", [] { Anker2(0.01f); }, 0, ""},
    // Figure 8 at time 0 in the anchored stage (without superposition): the report named the figure, and the
    // pressure stayed as it was (anchor 81.23 instead of 103.06 kN/m). At time 4 it is redistributed.
    {"FigureEightAtTimeZero", "Spundwand_verankert", [] { P.Aushubstufen[2].UmFigur = 8, P.UmZeit[2] = 0; },
     1,
     "Seite \"Überlagerung\", Aushubzustand 2, Feld \"Zeitpunkt\" = 0; bei der Umlagerungsfigur 8 ohne \"eah mit eph überlagern ?\" zulässig 2, 4 (die Figur 8 wird vor der Überlagerung umgelagert)."},
    {"FigureEightAtTimeFour", "Spundwand_verankert", [] { P.Aushubstufen[2].UmFigur = 8, P.UmZeit[2] = 4; },
     0, ""},
    // Figure 6 without the rows of its table: the report named "6 ( beliebige Figur )" above an empty table
    // and the pressure stayed as figure 0 leaves it. Refused, naming the page's table; with its rows it
    // calculates.
    {"FigureSixWithoutItsRows", "Spundwand_verankert", [] { EigeneFigur(0, 1.0f); }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 2, Feld \"selbst definierte Umlagerungsfigur 6:\" ohne Zeilen; "
     "bei der Umlagerungsfigur 6 ( beliebige Figur ) zulässig 1 bis 15 Zeilen von z = 0 bis zur Kote ze2."},
    {"FigureSixWithRatiosOfZero", "Spundwand_verankert", [] { EigeneFigur(2, 0.0f); }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 2, Feld \"Figur 6: Verhältniswert\" = 0 in allen 2 Zeilen"},
    {"FigureSixWithItsRows", "Spundwand_verankert", [] { EigeneFigur(2, 1.0f); }, 0, ""},
    {"LastLayer9999Thick", "Spundwand_frei", [] { P.SchichtDicke[2] = 99.99f; }, 1, NUR_VERTIKAL("1")},
    {"UpperLayerEndsAt9899", "Spundwand_frei", [] { P.SchichtDicke[1] = 98.99f; }, 1, NUR_VERTIKAL("1")},
    {"BeddingModulusHugeNegative", "Spundwand_frei", [] { Bettung(-3.4e38f); }, 1,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Horiz. Bettung (MN/m3) des Wandfußes:\" (Zeile 1) = -3,4E+38 MN/m3; zulässig 0 bis"},
    {"BeddingModulusNegative", "Spundwand_frei", [] { Bettung(-1.0f); }, 1, "des Wandfußes:\" (Zeile 1) = -1 MN/m3"},
    {"GivenEarthPressureEndsAbove99", "Spundwand_frei",
     [] {
         Vorgabe({0.0f, 3.5f});
     },
     1,
     "Seite \"Erddruck gegeben\", Aushubzustand 1, Feld \"Kote z(m)\" (letzte Zeile, Zeile 2) = 3,5 m; die Liste muß von z = 0 bis z = 99 (Wandfuß) reichen."},
    {"GivenEarthPressureTo99", "Spundwand_frei",
     [] {
         Vorgabe({0.0f, 3.5f, 99.0f});
     },
     1, NUR_VERTIKAL("1")},
    // A given passive resistance that ends above the foot the search goes to (the page ends every list at the
    // foot, a file need not): no resistance is known below, the lists of the stage would end at different
    // depths. The input is named, not a routine.
    {"GivenPassiveResistanceEndsAboveTheFoot", "Spundwand_frei",
     [] {
         VorgabeWiderstand({0.0f, 1.0f});
     },
     1,
     "Seite \"Erdwiderstand gegeben\", Aushubzustand 1, Feld \"t(m) ab Aush.\" (letzte Zeile, Zeile 2) = 1 m; die Liste muß von t = 0 bis t = 95,5 m (Wandfuß, 99 m) reichen."},
    {"GivenPassiveResistanceToTheFoot", "Spundwand_frei",
     [] {
         VorgabeWiderstand({0.0f, 1.0f, 99.0f});
     },
     1, NUR_VERTIKAL("1")},
    {"FigureOnUnsupportedSoldierPileStage", "Traegerbohlwand_verankert", [] { Figur(1); }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"Umlagerungsfigur\" = 1; ohne Anker oder Steife bei nicht gehaltenem Wandkopf ist nur 0 (keine Umlagerung) zulässig."},
    {"FigureOnUnsupportedSheetPileStage", "Spundwand_frei", [] { Figur(2); }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"Umlagerungsfigur\" = 2; ohne Anker"},
    {"FigureThree", "Traegerbohlwand_verankert", [] { Figur(3); }, 1,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Trägerbohlwand, Feld \"Umlagerungsfigur\" = 3; zulässig 0, 1, 2, 4, 5, 8."},
    {"OwnPartialFactor200", "Traegerbohlwand_Anker", [] { P.gamG1CEig = 200.0f; }, 1,
     "Seite \"ZOR : Sicherheiten\", eigene Teil-Sicherheiten, Feld \"gamG1C\" = 200; zulässig 0 oder 0,5 bis 3."},
    {"AdaptationFactor20", "Spundwand_verankert", [] { P.EtaAnpass = 20.0f; }, 1,
     "Seite \"ZOR : Sicherheiten\", Feld \"Anpassungsfaktor eta =\" = 20; zulässig 0 oder 0,2 bis 1."},
    {"CoverDeeperThanTheSection", "Bohrpfahlwand", [] { P.d1Rand = 5507.0f; }, 1,
     "Seite \"Spannungsnachweis / Bemessung\", Feld \"d1(cm) = c + Bü + ds/2\" = 5507 cm; zulässig 0 bis unter"},
    // The design page's recommended reinforcement, made ready before the check, counts no bars for it.
    {"PileDiameterBeyondAnyWall", "Bohrpfahlwand", [] { P.BPfDUeb = 6.7e8f; }, 1,
     "Seite \"Wandtyp\", Bohrpfahlwand überschitten, Feld \"Pfahldurchmesser d (m)\" = 6,7E+08 m; zulässig 0 oder 0,2 bis 3 m."},
    // The steel check's heading "Spannungsnachweis nach EAB,S 355, <name>, Achsabstand = 2,00 m" would pass
    // column 80.
    {"ProfileNameBeyondItsLine", "Traegerbohlwand_Anker",
     [] { P.ProfilName = "HEB260-Sonder             14920    1148   118.4      1     26TBW"; }, 1,
     "Name des Stahlprofils \"HEB260-Sonder\" hat 13 Zeichen; zulässig höchstens 10 Zeichen."},
    // 99 m of water above the wall head on the earth side: the vertical passive force of about -15000 kN/m
    // passed its number field in the vertical equilibrium.
    {"EarthWaterFarAboveTheHead", "Bohrpfahlwand", [] { P.Aushubstufen[2].ZWasserErd = -99.0f; }, 1,
     "Seite \"Aushubkote\", Aushubzustand 2, Feld \"Wasserkote erdseitig (m)\" = -99 m; zulässig 0 bis 99 m."},
    // A damaged profile line: the numbers read from it shift, and the web thickness of 1148 cm passed the
    // number field of the shear stress.
    {"ProfileLineWithShiftedValues", "Traegerbohlwand_Anker",
     [] { P.ProfilName = "HEBHEB 260, a = 2, 14920    1148   518.4      1     26TBW"; }, 1,
     "Widerstandsmoment W des Stahlprofils \"HEBHEB\" (Profilliste) = 2 cm3; zulässig 0 oder 10 bis 20000 cm3."},
    // A time of the redistribution no option of the superposition page gives: the figure of the stage ended
    // short of its other diagrams, reported as a fault of the program.
    // No stiffness in the lower of the two layers, which the wall reaches: the earth-side water level at 2 m
    // splits the upper one for the run, and the message named the layer by the run's count (3).
    {"NoStiffnessInTheLayerTheWallReaches", "Schlitzwand_Steife", [] { P.SchichtEI[2] = 0.0f; }, 1,
     "Die Wand reicht in die Bodenschicht 2 (ab z = 7 m), deren Biegesteifigkeit nicht größer als 0 ist (Seite "
     "\"Bodenschichten\", Feld \"Wand E*I/m (MNm2/m)\" = 0). Die Berechnung wird abgebrochen."},
    {"RedistributionTimeFive", "Schlitzwand_Steife", [] { P.UmZeit[2] = 5; }, 1,
     "Seite \"Überlagerung\", Aushubzustand 2, Feld \"Zeitpunkt\" = 5; zulässig 0 bis 4."},
};
#undef NUR_VERTIKAL

INSTANTIATE_TEST_SUITE_P(Faelle, Eingabebereich, ::testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
