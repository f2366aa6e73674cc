// The ranges of the input values: every project the examples and the tests calculate fits them, and a
// value just inside, at and just outside a bound of a few representative fields is accepted or refused in the
// user's words: the page by its caption, the field by its label, the value and the range with decimal commas.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "frame/input_ranges.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "tests/support/large_project.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using zorm1::P;

class Bereiche : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        Anzeigen::ResetH504();
    }
    void TearDown() override {
        zorm1::ResetProjectData();
        Anzeigen::ResetH504();
    }
    zortest::WorkingFolder ordner_; // the page-header file the reader writes
};

TEST_F(Bereiche, EveryExampleAndTheLargeProjectFit) {
    std::vector<fs::path> dateien;
    for (const char* ordner : {ZOR_EXAMPLES, ZOR_TEST_DATA})
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.is_regular_file() && e.path().extension().empty()) dateien.push_back(e.path());
    ASSERT_GE(dateien.size(), 9u);
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.filename().string());
        zorm1::ResetProjectData();
        ASSERT_TRUE(zorm1::EingabeLesen(d.string()));
        EXPECT_EQ(zorm1::EingabeBereichePruefen(), std::nullopt);
    }
    zorm1::ResetProjectData();
    ASSERT_TRUE(zortest::GrossesProjekt(std::string(ZOR_TEST_DATA) + "/Traegerbohlwand_verankert"));
    EXPECT_EQ(zorm1::EingabeBereichePruefen(), std::nullopt);
}

struct Grenzfall {
    const char* name;
    std::function<void(float)> setzen;
    float wert;
    const char* meldung; // nullptr: accepted
};

void PrintTo(const Grenzfall& f, std::ostream* os) {
    *os << f.name << " = " << f.wert;
}

class Grenzen : public Bereiche, public ::testing::WithParamInterface<Grenzfall> {};

// Stage 1 with the foot mode given, the foot at 8 m and one support in force at z.
void GegebenerFussMitStuetze(float modus, float z) {
    auto& t = P.Aushubstufen[1];
    t.Wandfuss = modus;
    t.ZWandfuss = 8.0f;
    t.AnzAnker = 1;
    t.ZAnker[1] = z;
}

// A limited surface load (2 to 5 m from the wall) with an at-rest share of the project.
void BegrenzteLastMitRuhedruck() {
    P.ErdLastXA(1, 1) = 2.0f;
    P.ErdLastXE(1, 1) = 5.0f;
    P.RuheProz = 50.0f;
}

// Pure earth pressure at rest, stage 1 (excavated to 3.5 m) reduced by figure f with its knee points at 1 m
// and 3 m and eps 0.5.
void RuhedruckFigur(int16_t f) {
    P.Erddruckart = 2;
    auto& t = P.Aushubstufen[1];
    t.UmFigur = f;
    t.UmZ1 = 1.0f;
    t.UmZ2 = 3.0f;
    t.EpsUml = 0.5f;
}

// Stage 1 with a sloped bottom from x1 to x2, 1 m deep.
void GeneigteSohle(float x1, float x2) {
    auto& t = P.Aushubstufen[1];
    t.StBx1 = x1;
    t.StBx2 = x2;
    t.StBH = 1.0f;
}

// One load of 10 kN/m2 on the excavation bottom of stage 1 from x1 to -3 m.
void Sohllast(float x1) {
    auto& t = P.Aushubstufen[1];
    t.AnzSohlLast = 1;
    t.SohlLastX1[1] = x1;
    t.SohlLastX2[1] = -3.0f;
    t.SohlLastQ[1] = 10.0f;
    t.SohlLastZ[1] = 3.5f;
}

// Additional stresses of stage 1 in two rows at the levels z1 and z2.
void Zusatzspannungen(float z1, float z2) {
    auto& t = P.Aushubstufen[1];
    t.AnzZusatzSpannung = 2;
    t.ZusZ[1] = z1;
    t.ZusZ[2] = z2;
    t.ZusSpannung[1] = t.ZusSpannung[2] = 5.0f;
}

// Earth-pressure factors of stage 1 in three rows at 0, z2 and z3.
void Erddruckfaktoren(float z2, float z3) {
    auto& t = P.Aushubstufen[1];
    t.AnzErddruckFaktor = 3;
    t.EVerZ[1] = 0.0f;
    t.EVerZ[2] = z2;
    t.EVerZ[3] = z3;
    t.EVerFaktor[1] = t.EVerFaktor[2] = t.EVerFaktor[3] = 0.9f;
}

// Figure 6 of stage 1 (the wall head held) in three rows at 0, 2 m and z3, redistributed before the
// superposition, as the pages store it.
void Figur6(float z3) {
    P.WandKopf = 2;
    P.Aushubstufen[1].UmFigur = 6;
    P.kzUeb[1] = 1;
    P.UmZeit[1] = 1;
    P.AnzFigur6Aush[1] = 3;
    P.Fig6Z(1, 1) = 0.0f;
    P.Fig6Z(1, 2) = 2.0f;
    P.Fig6Z(1, 3) = z3;
    P.Fig6Verh(1, 1) = P.Fig6Verh(1, 2) = P.Fig6Verh(1, 3) = 1.0f;
}

// Stage 1 with the wall head held (so that it may redistribute without a support), the redistribution figure
// f (figure 6 with two rows of its table), the switch "eah mit eph überlagern" and the time of the
// redistribution t.
void Zeitpunkt(int16_t f, int16_t kzUeb, float t) {
    P.WandKopf = 2;
    P.Aushubstufen[1].UmFigur = f;
    P.kzUeb[1] = kzUeb;
    P.UmZeit[1] = static_cast<int16_t>(t);
    if (f == 6) {
        P.AnzFigur6Aush[1] = 2;
        P.Fig6Z(1, 1) = 0.0f;
        P.Fig6Z(1, 2) = 2.0f;
        P.Fig6Verh(1, 1) = P.Fig6Verh(1, 2) = 1.0f;
    }
}

// Two slopes, the first from x = a1 to e1, the second from a2 to a2 + 2 m.
void ZweiBoeschungen(float a1, float e1, float a2) {
    P.AnzBoesch = 2;
    P.BoeschX1[1] = a1;
    P.BoeschX2[1] = e1;
    P.BoeschX1[2] = a2;
    P.BoeschX2[2] = a2 + 2.0f;
    for (int k = 1; k <= 2; ++k) {
        P.BoeschZ1[k] = -0.5f * static_cast<float>(k - 1);
        P.BoeschZ2[k] = -0.5f * static_cast<float>(k);
        P.BoeschGamma[k] = 18.0f;
        P.BoeschPhi[k] = 30.0f;
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Spundwand_frei: 2 layers (the first 1.5 m thick), stage 1 without a support, free
// wall head, active earth pressure.
const Grenzfall kGrenzen[] = {
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, 0.0f, nullptr},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, 50.0f, nullptr},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, 50.01f,
     "Seite \"Bodenschichten\", Schicht 1, Feld \"gamma feucht (kN/m3)\" = 50,01 kN/m3; zulässig 0 bis 50 kN/m3."},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, -0.01f, "Feld \"gamma feucht (kN/m3)\" = -0,01 kN/m3"},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, kNaN,
     "Feld \"gamma feucht (kN/m3)\" = keine Zahl kN/m3; zulässig"},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, kInf,
     "Feld \"gamma feucht (kN/m3)\" = unendlich kN/m3; zulässig"},
    // A layer the wall reaches in any case needs a stiffness: layer 2 begins at 1,5 m, the excavation reaches
    // 3,5 m and the searched foot lies 1 cm below it at least; a layer beginning deeper may have none.
    {"EI", [](float v) { P.SchichtEI[2] = v; }, 0.01f, nullptr},
    {"EI", [](float v) { P.SchichtEI[2] = v; }, 0.0f,
     "Seite \"Bodenschichten\", Schicht 2, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis 100000 MNm2/m: die "
     "Wand reicht in diese Schicht (ab z = 1,5 m) bis mindestens z = 3,51 m (Aushubzustand 1)."},
    {"EI", [](float v) { P.SchichtEI[1] = v; }, 0.0f,
     "Schicht 1, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis 100000 MNm2/m: die Wand reicht in "
     "diese Schicht (ab z = 0 m)"},
    {"EI", [](float v) { P.SchichtDicke[1] = 3.5f, P.SchichtEI[2] = v; }, 0.0f, "(ab z = 3,5 m) bis mindestens"},
    {"EI", [](float v) { P.SchichtDicke[1] = 3.51f, P.SchichtEI[2] = v; }, 0.0f, nullptr},
    {"EI", [](float v) { P.SchichtDicke[1] = 3.51f, P.SchichtEI[2] = v; }, 0.0099f,
     "Seite \"Bodenschichten\", Schicht 2, Feld \"Wand E*I/m (MNm2/m)\" = 0,0099 MNm2/m; zulässig 0 oder 0,01 bis 100000 MNm2/m."},
    // A given foot deeper than the excavation: the wall reaches it.
    {"EI", [](float v) { P.SchichtDicke[1] = 5.0f, P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = 6.0f,
                         P.SchichtEI[2] = v; }, 0.0f, "(ab z = 5 m) bis mindestens z = 6 m (Aushubzustand 1)."},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 0.0f, nullptr},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 99.0f, nullptr},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 99.01f,
     "Seite \"Ausgabewünsche\", Sonderfall M-Gelenk, Feld \"Kote z ab OK Wand\" = 99,01 m; zulässig 0 bis 99 m."},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, -0.01f, "Feld \"Kote z ab OK Wand\" = -0,01 m"},
    {"Wandwichte", [](float v) { P.GamWand = v; }, 78.5f, nullptr},
    {"Wandwichte", [](float v) { P.GamWand = v; }, 3.4e38f,
     "Seite \"Wandtyp\", Feld \"spez. Gewicht (kN/m3) über d\" = 3,4E+38 kN/m3; zulässig 0 bis 100 kN/m3."},
    {"Wanddicke", [](float v) { P.DWand = v; }, 3.4e38f,
     "Seite \"Wandtyp\", Feld \"Dicke d der Wand (m)\" = 3,4E+38 m; zulässig 0 bis 10 m."},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, 98.99f, nullptr},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, 98.995f,
     "Seite \"Bodenschichten\", Unterkante der Schicht 1 (Summe der Schichthöhen) = 98,995 m; zulässig 0 bis 98,99 m (die letzte Schicht reicht bis 99 m)."},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, -0.01f, "Schicht 1, Feld \"Schichthöhe (m)\" = -0,01 m"},
    {"Einspannung", [](float v) { P.Aushubstufen[1].Einsp = v; }, 100.0f, nullptr},
    {"Einspannung", [](float v) { P.Aushubstufen[1].Einsp = v; }, 100.1f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"(Teil-) Einspannung des Wandfußes gewählt ( 0 .... 100 ) %\" = 100,1 %; zulässig 0 bis 100 %."},
    {"Aushubtiefe", [](float v) { P.Aushubstufen[1].zAush = v; }, 0.01f, nullptr},
    {"Aushubtiefe", [](float v) { P.Aushubstufen[1].zAush = v; }, 0.0f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"zS Kote Aushubsohle (m)\" = 0 m; zulässig 0,01 bis 98,98 m."},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 98.99f,
     nullptr},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 99.0f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"zF Kote UK Wand (m)\" = 99 m; zulässig 3,5 bis 98,99 m."},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 3.49f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"zF Kote UK Wand (m)\" = 3,49 m; zulässig 3,5 bis 98,99 m: der "
     "Wandfuß liegt über der Aushubsohle (\"zS Kote Aushubsohle (m)\" = 3,5 m)."},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 0.0f,
     nullptr},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, -1.0f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Horiz. Bettung (MN/m3) des Wandfußes:\" (Zeile 1) = -1 MN/m3; zulässig 0 bis 10000 MN/m3."},
    // Up to the modulus of sound rock; soils lie between about 1 and a few hundred MN/m3.
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 10000.0f,
     nullptr},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 10001.0f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Horiz. Bettung (MN/m3) des Wandfußes:\" (Zeile 1) = 10001 MN/m3; zulässig 0 bis 10000 MN/m3."},
    // A support in force at the given foot or above it; below it holds no wall. A searched foot (mode 1) has
    // no given level: its search starts below the deepest support.
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(2, v); }, 8.0f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(2, v); }, 8.01f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 8,01 m; zulässig 0,01 bis 8 m: das Auflager liegt unter dem Wandfuß (\"zF Kote UK Wand (m)\" = 8 m)."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(3, v); }, 8.5f,
     "Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 8,5 m; zulässig 0,01 bis 8 m"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 20.0f, nullptr},
    // A searched foot lies below the deepest support and at most at 98.99 m; the 99 of the model's depth
    // means no support (a support above it ended in diagrams of different lengths, said as a fault of the
    // program). The page stores a support at least 1 cm below the head (one at 1 mm made the beam singular).
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 98.99f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 98.991f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 98,991 m; zulässig 0,01 bis 98,99 m."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(4, v); }, 99.0f,
     "Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 99 m; zulässig 0,01"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 0.01f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 0.0f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 0 m; zulässig 0,01 bis 98,99 m."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(4, v); }, 0.003f,
     "Feld \"Anker- koten von oben nach unten:\" (Anker 1) = 0,003 m; zulässig 0,01"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, kNaN, "Feld \"Anker- koten von oben nach unten:\" (Anker 1) = keine Zahl m;"},
    // Behind the count a level is carried but never read.
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, 2.0f), P.Aushubstufen[1].ZAnker[2] = v; }, 0.0f,
     nullptr},
    // The next support: 99 for none, else a level a support may have (the page takes 0 for none as well).
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 99.0f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 98.99f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 0.0f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 98.995f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Kote des nach diesem Aushub zu setzenden Auflagers (A./St.)\" = 98,995 m; zulässig 0 bis 98,99 m, oder 99 (nicht anmelden)."},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 99.01f,
     "(A./St.)\" = 99,01 m; zulässig 0 bis 98,99 m, oder 99"},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, -2.0f,
     "(A./St.)\" = -2 m; zulässig"},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 2.0f, nullptr},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 3.0f,
     "Seite \"Wandtyp\", Feld \"Erddruck:\" = 3; zulässig 1, 2."},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 0.0f,
     "Feld \"Erddruck:\" = 0"},
    {"Reibungswinkel", [](float v) { P.SchichtPhi[2] = v; }, 89.9f, nullptr},
    {"Reibungswinkel", [](float v) { P.SchichtPhi[2] = v; }, 90.0f,
     "Seite \"Bodenschichten\", Schicht 2, Feld \"Innere Reibung (°)\" = 90 Grad; zulässig 0 bis 89,9 Grad."},
    {"Wandlast", [](float v) { P.AnzLastLuftLF[1] = 1, P.LuftLastZ(1, 1) = v; }, 99.0f, nullptr},
    {"Wandlast", [](float v) { P.AnzLastLuftLF[1] = 1, P.LuftLastZ(1, 1) = v; }, 100.0f,
     "Seite \"Last luftseitig\", Lastfall 1, Feld \"Kote z (m)\" (Zeile 1) = 100 m; zulässig 0 bis 99 m."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 0.0f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 0.5f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 3.0f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamG1CEig = v; }, 3.01f,
     "Seite \"ZOR : Sicherheiten\", eigene Teil-Sicherheiten, Feld \"gamG1C\" = 3,01; zulässig 0 oder 0,5 bis 3."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamCEig = v; }, 0.49f,
     "Feld \"gamC\" = 0,49; zulässig 0 oder 0,5 bis 3."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamRhEig = v; }, -1.0f, "Feld \"gamRh\" = -1;"},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 0.2f, nullptr},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 1.0f, nullptr},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 20.0f,
     "Seite \"ZOR : Sicherheiten\", Feld \"Anpassungsfaktor eta =\" = 20; zulässig 0 oder 0,2 bis 1."},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 0.19f, "Feld \"Anpassungsfaktor eta =\" = 0,19;"},
    {"Pfahldurchmesser", [](float v) { P.BPfD = v; }, 3.0f, nullptr},
    {"Pfahldurchmesser", [](float v) { P.BPfD = v; }, 3.01f,
     "Seite \"Wandtyp\", Bohrpfähle mit Abstand, Feld \"Pfahldurchmesser d (m)\" = 3,01 m; zulässig 0 oder 0,2 bis 3 m."},
    {"Pfahldurchmesser", [](float v) { P.BPfDUeb = v; }, 6.7e8f, "Bohrpfahlwand überschitten, Feld \"Pfahldurchmesser d (m)\" = 6,7E+08 m;"},
    // A diaphragm wall 80 cm thick: the reinforcement lies inside its half.
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, 39.9f, nullptr},
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, 40.0f,
     "Seite \"Spannungsnachweis / Bemessung\", Feld \"d1(cm) = c + Bü + ds/2\" = 40 cm; zulässig 0 bis unter 40 cm (die halbe Querschnittshöhe h = 80 cm)."},
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, -1.0f, "Feld \"d1(cm) = c + Bü + ds/2\" = -1 cm;"},
    // A bored pile of 90 cm: its diameter is the section's height.
    {"d1", [](float v) { P.Wandtyp = 4, P.BPfDUeb = 0.9f, P.d1Rand = v; }, 44.9f, nullptr},
    {"d1", [](float v) { P.Wandtyp = 4, P.BPfDUeb = 0.9f, P.d1Rand = v; }, 5507.0f,
     "Feld \"d1(cm) = c + Bü + ds/2\" = 5507 cm; zulässig 0 bis unter 45 cm (die halbe Querschnittshöhe h = 90 cm)."},
    // The profile's name in the heading of the steel check: on the soldier pile wall the spacing follows it.
    {"Profilname", [](float) { P.Wandart = 1, P.ProfilName = "HEB260-12345  14920  1148  118.4  1  26TBW"; },
     0.0f, "Name des Stahlprofils \"HEB260-12345\" hat 12 Zeichen; zulässig höchstens 10 Zeichen."},
    {"Profilname",
     [](float) { P.Wandart = 1, P.ProfilName = "  2UPN400     40700    2040     183    2.8     40TBW"; },
     0.0f, nullptr},
    {"Profilname",
     [](float) { P.Wandart = 2, P.ProfilName = "AZ14-770-10/10     24240    1405   137.2      1   34.5SPW"; },
     0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(33, 'X'); }, 0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(31, 'X') + "Tä"; }, 0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(32, 'X') + "Tä"; }, 0.0f,
     "Text des Stahlprofils \"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXTä\" hat 34 Zeichen; zulässig höchstens 33 Zeichen."},
    // Water levels from the wall head down, as the stage page keeps them.
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserErd = v; }, 0.0f, nullptr},
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserErd = v; }, -0.01f,
     "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Wasserkote erdseitig (m)\" = -0,01 m; zulässig 0 bis 99 m."},
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserLuft = v; }, -99.0f,
     "Feld \"Wasserkote luftseitig (m)\" = -99 m; zulässig 0 bis 99 m."},
    {"Wasserstand", [](float v) { P.ZWasserErdAush[1] = v; }, -5.0f,
     "Feld \"Wasserkote erdseitig (m)\" = -5 m; zulässig 0 bis 99 m."},
    // The values of a steel profile, as read from its line (I, W, A, s, h); 0 is a value the line lacks.
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 10.0f, nullptr},
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 0.0f, nullptr},
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 2.0f,
     "Widerstandsmoment W des Stahlprofils \"AZ18\" (Profilliste) = 2 cm3; zulässig 0 oder 10 bis 20000 cm3."},
    {"Profilwerte", [](float v) { P.Wandtyp = 1, P.ProfilWert4 = v; }, 1148.0f,
     "Stegdicke s des Stahlprofils \"AZ18\" (Profilliste) = 1148 cm; zulässig 0 oder 0,2 bis 5 cm."},
    {"Profilwerte", [](float v) { P.Wandtyp = 1, P.ProfilWert2 = v; }, 200.1f,
     "Profilhöhe h des Stahlprofils"},
    {"Profilwerte", [](float v) { P.Wandtyp = 1, P.ProfilWert3 = v; }, 2.0e6f,
     "Trägheitsmoment I des Stahlprofils"},
    {"Profilwerte", [](float v) { P.Wandtyp = 1, P.ProfilWert1 = v; }, 4.0f,
     "Querschnittsfläche A des Stahlprofils"},
    {"Profilwerte", [](float v) { P.Wandtyp = 3, P.ProfilWert4 = v; }, 1148.0f, nullptr}, // no steel profile
    // An anchor's force in its direction is its horizontal force / cos(inclination): a vertical one has none.
    {"Ankerneigung", [](float v) { P.AnzAnkerGesamt = 1, P.ZAuflager[1] = 2.0f, P.AnkerNeigungGrad[1] = v; },
     89.9f, nullptr},
    {"Ankerneigung", [](float v) { P.AnzAnkerGesamt = 1, P.ZAuflager[1] = 2.0f, P.AnkerNeigungGrad[1] = v; },
     -89.9f, nullptr},
    {"Ankerneigung", [](float v) { P.AnzAnkerGesamt = 1, P.ZAuflager[1] = 2.0f, P.AnkerNeigungGrad[1] = v; },
     90.0f,
     "Seite \"Ankerlängen\", Zeile 1, z = 2 m, Feld \"Neigung (°)\" = 90 Grad; zulässig -89,9 bis 89,9 Grad."},
    {"Ankerneigung", [](float v) { P.AnzAnkerGesamt = 1, P.ZAuflager[1] = 2.0f, P.AnkerNeigungGrad[1] = v; },
     -90.0f, "Feld \"Neigung (°)\" = -90 Grad;"},
    // A NUL character ends a text for whatever reads the report: refused in the texts the report prints.
    {"Titel", [](float) { P.ProjBez = std::string("Bau\0grube", 9); }, 0.0f,
     "Seite \"ZOR-Startbild\", Feld \"Projekt-Bezeichnung ...\" enthält an Stelle 4 ein Nullzeichen; zulässig sind nur Textzeichen."},
    {"Titel", [](float) { P.ProjBez = "Baugrübe \t 3"; }, 0.0f, nullptr},
    {"Kommentar", [](float) { P.Kommentar[10] = std::string("ä\0", 3); }, 0.0f,
     "Projektdatei: Kommentarzeile 10 enthält an Stelle 2 ein Nullzeichen;"},
    // The header and footer texts, the page prefix and the profile's texts stand in the project file and the
    // slip-circle input as the titles do.
    {"Kopfzeile", [](float) { Anzeigen::H504.Dialog.txtVerfasser = std::string("Ing.\0", 5); }, 0.0f,
     "Kopf- und Fußzeilen, Verfasser enthält an Stelle 5 ein Nullzeichen; zulässig sind nur Textzeichen."},
    {"Kopfzeile", [](float) { Anzeigen::H504.Dialog.txtAsbNr = "ASB 7"; }, 0.0f, nullptr},
    {"Fusszeile", [](float) { Anzeigen::H504.Dialog.txtBlock = std::string("\0", 1); }, 0.0f,
     "Kopf- und Fußzeilen, Block enthält an Stelle 1 ein Nullzeichen;"},
    {"Vorsatz", [](float) { P.SeitenVorsatz = std::string("A-\0", 3); }, 0.0f,
     "Kopf- und Fußzeilen, Vorsatz der Seitennummer enthält an Stelle 3 ein Nullzeichen;"},
    {"Profiltext", [](float) { P.ProfilText = std::string("AZ\0 18", 6); }, 0.0f,
     "Projektdatei: Text des Stahlprofils enthält an Stelle 3 ein Nullzeichen;"},
    // A steel wall has no reinforcement to place.
    {"d1", [](float v) { P.Wandtyp = 1, P.d1Rand = v; }, 5507.0f, nullptr},
    // When and what a stage redistributes: the five options of the superposition page, the two of the
    // pressure part.
    {"UmZeit", [](float v) { P.kzUeb[1] = 0, P.UmZeit[1] = static_cast<int16_t>(v); }, 4.0f, nullptr},
    {"UmZeit", [](float v) { P.UmZeit[1] = static_cast<int16_t>(v); }, 5.0f,
     "Seite \"Überlagerung\", Aushubzustand 1, Feld \"Zeitpunkt\" = 5; zulässig 0 bis 4."},
    {"UmZeit", [](float v) { P.UmZeit[1] = static_cast<int16_t>(v); }, -1.0f, "Feld \"Zeitpunkt\" = -1;"},
    // The figures 6, 7 and 8 redistribute before the superposition only: at time 0 their pressure stayed as
    // it was, under the figure's name. For them and figure 0 the switch kzUeb says whether to superpose, and
    // the time must do it (1 or 3 superpose, 2 or 4 not; figure 0 also at 0, and with the switch off at any
    // time).
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 3.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 1.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 0.0f,
     "Seite \"Überlagerung\", Aushubzustand 1, Feld \"Zeitpunkt\" = 0; bei der Umlagerungsfigur 8 mit \"eah mit eph überlagern ?\" zulässig 1, 3 (die Figur 8 wird vor der Überlagerung umgelagert)."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 4.0f,
     "Feld \"Zeitpunkt\" = 4; bei der Umlagerungsfigur 8 mit \"eah mit eph überlagern ?\" zulässig 1, 3."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 4.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 0.0f,
     "Feld \"Zeitpunkt\" = 0; bei der Umlagerungsfigur 7 ohne \"eah mit eph überlagern ?\" zulässig 2, 4 (die Figur 7 wird vor der Überlagerung umgelagert)."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 3.0f,
     "Umlagerungsfigur 7 ohne \"eah mit eph überlagern ?\""},
    {"Zeitpunkt", [](float v) { Zeitpunkt(6, 1, v); }, 1.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(6, 1, v); }, 0.0f,
     "Feld \"Zeitpunkt\" = 0; bei der Umlagerungsfigur 6"},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 1, v); }, 0.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 1, v); }, 4.0f,
     "Feld \"Zeitpunkt\" = 4; bei der Umlagerungsfigur 0 mit \"eah mit eph überlagern ?\" zulässig 0, 1, 3."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 0, v); }, 3.0f, nullptr},
    // The figures 1, 2, 4 and 5 superpose as their time says; the soldier pile wall redistributes at once,
    // and its figure 8 becomes the blocks of its rules.
    {"Zeitpunkt", [](float v) { Zeitpunkt(1, 0, v); }, 0.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(5, 1, v); }, 4.0f, nullptr},
    {"Zeitpunkt", [](float v) { P.Wandart = 1, Zeitpunkt(8, 1, v); }, 0.0f, nullptr},
    {"UmArt", [](float v) { P.UmArt[1] = static_cast<int16_t>(v); }, 1.0f, nullptr},
    {"UmArt", [](float v) { P.UmArt[1] = static_cast<int16_t>(v); }, 2.0f,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"umzulagernder Erddruck (0: aus Bodengewicht und großflächigen Lasten, 1: aus Bodengewicht und ALLEN Auflasten)\" = 2; zulässig 0 oder 1."},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 6.0f, nullptr},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 7.0f,
     "Seite \"Wandtyp\", Feld \"Wandtyp:\" = 7; zulässig 1 bis 6."},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 0.0f, "Feld \"Wandtyp:\" = 0;"},
    {"Verteilung", [](float v) { P.VerteilungAktiv = static_cast<int16_t>(v); }, 2.0f, nullptr},
    {"Verteilung", [](float v) { P.VerteilungAktiv = static_cast<int16_t>(v); }, 3.0f,
     "Seite \"Teilflächenlasten, Konzentrationsfaktor\", Feld \"aktiver Erddruck; Verteilung als ...\" = 3; zulässig 0 bis 2."},
    {"Bemessungssituation", [](float v) { P.Bemessungssituation = static_cast<int16_t>(v); }, 23.0f, nullptr},
    {"Bemessungssituation", [](float v) { P.Bemessungssituation = static_cast<int16_t>(v); }, 4.0f,
     "Projektdatei: Bemessungssituation (1: BS-P, 2: BS-T, 3: BS-A, 23: BS-T/A, 0: eigene Teilsicherheiten) = 4; zulässig 0, 1, 2, 3, 23."},
    // The concentration factor counts where a limited load has an at-rest share; the load page gives 4 for
    // none, so a project without one may lack it.
    {"Konzentrationsfaktor", [](float v) { P.KonzFaktor = static_cast<int16_t>(v); }, 0.0f, nullptr},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 6.0f, nullptr},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 7.0f,
     "Seite \"Teilflächenlasten, Konzentrationsfaktor\", Feld \"Ruhedruck; Konzentrationsfaktor des Bodens nach Fröhlich :\" = 7; zulässig 3 bis 6."},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 0.0f,
     "nach Fröhlich :\" = 0; zulässig 3 bis 6."},
    // The grade of the stress check of a designed steel profile (Spundwand_frei has one).
    {"Stahlsorte", [](float v) { P.StahlGuete = static_cast<int16_t>(v); }, 270.0f, nullptr},
    {"Stahlsorte", [](float v) { P.StahlGuete = static_cast<int16_t>(v); }, 300.0f,
     "Seite \"Spannungsnachweis / Bemessung\", Feld \"Stahlsorte\" = 300; zulässig 240, 270, 355."},
    {"Stahlsorte", [](float v) { P.BemessungEin = 0, P.StahlGuete = static_cast<int16_t>(v); }, 300.0f,
     nullptr},
    // A concrete wall's grade of its safety concept and the safety of its steel.
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 135.0f, nullptr},
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 127.0f,
     "Seite \"Wandtyp\", Feld \"Betonklasse (120: C20/25, 125: C25/30, 130: C30/37, 135: C35/45)\" = 127; zulässig 120; 125; 130; 135."},
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 35.0f,
     " = 35; zulässig 120"},
    {"Betonklasse",
     [](float v) { P.TeilsicherheitenAn = 0, P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 35.0f,
     nullptr},
    {"Betonklasse",
     [](float v) { P.TeilsicherheitenAn = 0, P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 130.0f,
     "Seite \"Wandtyp\", Feld \"Betonklasse (25: B 25, 35: B 35)\" = 130; zulässig 25; 35."},
    {"BSt 500", [](float v) { P.Wandtyp = 4, P.BetonKlasse = 125.0f, P.EtaBSt500 = v; }, 1.5f, nullptr},
    {"BSt 500", [](float v) { P.Wandtyp = 4, P.BetonKlasse = 125.0f, P.EtaBSt500 = v; }, 1.6f,
     "Projektdatei: Sicherheit des Betonstahls BSt 500 = 1,6; zulässig 1,75; 1,5."},
    {"BSt 500", [](float v) { P.Wandtyp = 2, P.EtaBSt500 = v; }, 0.0f, nullptr}, // no reinforcement
    // Shares of a surface load in per cent.
    {"Dauerlast", [](float v) { P.ErdLastDauer(1, 1) = v; }, 100.0f, nullptr},
    {"Dauerlast", [](float v) { P.ErdLastDauer(1, 1) = v; }, 100.5f,
     "Seite \"Last erdseitig\", Lastfall 1, Feld \"Dauerlast.%\" (Zeile 1) = 100,5 %; zulässig 0 bis 100 %."},
    {"Ruhedruckanteil", [](float v) { P.ErdLastRuheProz(1, 1) = static_cast<int16_t>(v); }, 100.0f, nullptr},
    {"Ruhedruckanteil", [](float v) { P.ErdLastRuheProz(1, 1) = static_cast<int16_t>(v); }, 101.0f,
     "Seite \"% Ruhedruck\", Lastfall 1, Feld \"Ruhe %\" (Zeile 1) = 101; zulässig 0 bis 100."},
    // The factor on a redistributed pressure (the wall head held, so that the stage may redistribute).
    {"Faktor", [](float v) { P.WandKopf = 2, P.Aushubstufen[1].UmFigur = 1, P.Aushubstufen[1].EFaktor = v; },
     0.1f, nullptr},
    {"Faktor", [](float v) { P.WandKopf = 2, P.Aushubstufen[1].UmFigur = 1, P.Aushubstufen[1].EFaktor = v; },
     0.09f,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"Faktor (i.a. 1.0) für umgelagerten Erddruck\" = 0,09; zulässig 0,1 bis 100."},
    {"Faktor", [](float v) { P.Aushubstufen[1].EFaktor = v; }, 0.0f, nullptr}, // no figure
    // The knee points of the at-rest reduction between the wall head and the excavation level (3.5 m).
    {"Abminderung", [](float v) { RuhedruckFigur(1), P.Aushubstufen[1].UmZ2 = v; }, 3.5f, nullptr},
    {"Abminderung", [](float v) { RuhedruckFigur(2), P.Aushubstufen[1].UmZ2 = v; }, 3.6f,
     "Seite \"Reduktionsfigur\", Aushubzustand 1, Feld \"Kote z2\" = 3,6 m; zulässig 1 bis 3,5 m."},
    {"Abminderung", [](float v) { RuhedruckFigur(1), P.Aushubstufen[1].EpsUml = v; }, 1.1f,
     "Seite \"Reduktionsfigur\", Aushubzustand 1, Feld \"eps ( 0 ....1 )\" = 1,1; zulässig 0 bis 1."},
    // The sloped bottom: its top at the wall or before it, its foot not nearer the wall, within 99 m.
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -99.0f, nullptr},
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -99.5f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Aushubsohle abgeböscht ? x2(m) < 0\" = -99,5 m; zulässig -99 bis -2 m."},
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -1.0f,
     "x2(m) < 0\" = -1 m; zulässig -99 bis -2 m."},
    {"Sohle", [](float v) { GeneigteSohle(v, -3.0f); }, 0.5f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Aushubsohle abgeböscht ? x1(m) <= 0\" = 0,5 m; zulässig -99 bis 0 m."},
    // A load on the excavation side lies there (x negative).
    {"Sohllast", [](float v) { Sohllast(v); }, 0.0f, nullptr},
    {"Sohllast", [](float v) { Sohllast(v); }, 2.0f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Lasten auf der Aushubseite ? von x1(m)\" (Zeile 1) = 2 m; zulässig -999 bis 0 m."},
    // The depth tables of the stage pages begin at the wall head and rise.
    {"Zusatzspannung", [](float v) { Zusatzspannungen(v, 99.0f); }, 0.0f, nullptr},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(v, 99.0f); }, 0.5f,
     "Seite \"Zusatzspannungen\", Aushubzustand 1, Feld \"Kote z(m)\" (Zeile 1) = 0,5 m; zulässig 0 bis 0 m."},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(0.0f, v); }, 0.0f, nullptr},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(2.0f, v); }, 1.0f,
     "(Zeile 1) = 2 m; zulässig 0 bis 0 m."},
    {"Erddruckfaktor", [](float v) { Erddruckfaktoren(5.0f, v); }, 4.0f,
     "Seite \"Erddruck verändern\", Aushubzustand 1, Feld \"Kote z(m)\" (Zeile 3) = 4 m; zulässig 5 bis 99 m."},
    {"Erddruckfaktor", [](float v) { Erddruckfaktoren(5.0f, v); }, 99.0f, nullptr},
    {"Figur 6", [](float v) { Figur6(v); }, 3.0f, nullptr},
    {"Figur 6", [](float v) { Figur6(v); }, 1.5f,
     "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"Figur 6: Kote z(m)\" (Zeile 3) = 1,5 m; zulässig 2 bis 99 m."},
    {"Bettung", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettT(1, 1) = v; }, 0.0f, nullptr},
    {"Bettung", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettT(1, 1) = v; }, 1.0f,
     "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"t(m) ab Aush.\" (Zeile 1) = 1 m; zulässig 0 bis 0 m."},
    // Slopes from the wall away: each ends beyond its start and begins where the one before it ended or
    // beyond.
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, v, 6.0f); }, 2.001f, nullptr},
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, v, 6.0f); }, 2.0f,
     "Seite \"Böschung erdseitig\", Böschung 1, Feld \"Ende x2 (m)\" = 2 m; zulässig größer als x1 = 2 m."},
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, 5.0f, v); }, 4.0f,
     "Seite \"Böschung erdseitig\", Böschung 2, Feld \"Anfang x1 (m)\" = 4 m; zulässig 5 bis 999 m."},
};

TEST_P(Grenzen, InsideAndAtTheBoundAcceptedOutsideNamed) {
    const Grenzfall& f = GetParam();
    ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/Spundwand_frei"));
    ASSERT_EQ(zorm1::EingabeBereichePruefen(), std::nullopt);
    f.setzen(f.wert);
    const auto fehler = zorm1::EingabeBereichePruefen();
    if (!f.meldung) {
        EXPECT_EQ(fehler, std::nullopt);
        return;
    }
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find(f.meldung), std::string::npos) << *fehler;
    // The value and the range behind the last label quoted: decimal commas, never a point between digits or
    // before one, and no name of the project file's statements.
    const std::string zahlen = fehler->substr(fehler->rfind('"') + 1);
    for (std::size_t i = 0; i + 1 < zahlen.size(); ++i)
        EXPECT_FALSE(zahlen[i] == '.' && std::isdigit(static_cast<unsigned char>(zahlen[i + 1]))) << *fehler;
    EXPECT_EQ(fehler->find("Satz "), std::string::npos) << *fehler;
}

INSTANTIATE_TEST_SUITE_P(Felder, Grenzen, ::testing::ValuesIn(kGrenzen));

// Every switch of the pages' check boxes and option pairs is 0 or 1: a 2 or a -1 is named with its field.
TEST_F(Bereiche, EverySwitchOfThePagesIsZeroOrOne) {
    struct Schalter {
        int16_t* feld;
        const char* name;
    };
    const Schalter schalter[] = {
        {&P.BeiwerteGegeben,
         "Seite \"Beiwerte gegeben\", Feld \"Vom Programm berechnete Erddruck-Beiwerte überschreiben ?\""},
        {&P.WandreibungStufen,
         "Seite \"Beiwerte gegeben\", Feld \"Wandreibungswinkel für einzelne Aushubzustände ändern ?\""},
        {&P.AnkerLaengen, "Seite \"Ankerlängen\", Feld \"Ankerlängen ermitteln.\""},
        {&P.BettungPruefen, "Seite \"Wandtyp\", Feld \"Bettung überprüfen .....\""},
        {&P.AllgAngaben, "Seite \"Ausgabewünsche\", Feld \"Allgemeine Angaben\""},
        {&P.GelaendebruchEin, "Seite \"Ausgabewünsche\", Feld \"Mittelpunkt = \"normal\" = links oben\""},
        {&P.UntergrundGuenstig,
         "Seite \"ZOR : Sicherheiten\", Feld \"Einstufung für Nachweis des hydraulischen Grundbruchs :\""},
        {&P.UmArt[1], "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"umzulagernder Erddruck"},
        {&P.kzUeb[1], "Seite \"Überlagerung\", Aushubzustand 1, Feld \"eah mit eph überlagern ?\""},
        {&P.FussGebettet[1], "Seite \"Wandfuß gebettet...\", Aushubzustand 1, Feld \"Wandfuß elastisch gebettet ?\""},
        {&P.TeilsicherheitenAn, "Projektdatei: Sicherheitskonzept (0: global, 1: Teilsicherheiten)"},
        {&P.CotThetaWahl, "Seite \"Spannungsnachweis / Bemessung\", Feld \"cot(theta) Gleichung 75:\""},
        {&P.kzWasserenthAush[1],
         "Seite \"Zusatzspannungen\", Aushubzustand 1, Feld \"Wasserdruck in den Zusatzspannungen enthalten\""},
        {&P.TiefeMittelpunkte, "Seite \"Ausgabewünsche\", Feld \"Tiefliegende Mittelpunkte untersuchen\""},
        {&P.BemessungEin, "Seite \"Ausgabewünsche\", Feld \"Bemessung / Spannungsnachweis\""},
        {&P.StahlNachEAU, "Seite \"Spannungsnachweis / Bemessung\", Feld \"nach (0: EAB, 1: EAU)\""},
        {&P.kzStroemEin, "Seite \"Wandtyp\", Feld \"Strömungsdruck näherungsweise berücksichtigen?\""},
        {&P.StahlStaebe, "Seite \"Ankerlängen\", Feld \"Stäbe 1080/1230\""},
        {&P.kzWred, "Seite \"Reduzierte Teilsicherheiten in Sonderfällen\", Feld \"Wasserdruck gamGred\""},
        {&P.kzRered,
         "Seite \"Reduzierte Teilsicherheiten in Sonderfällen\", Feld \"Erdwiderstand gamRered (EAU)\""},
        {&P.EtaBettung, "Seite \"Wandtyp\", Feld \"Sicherheitsbeiwerte verwenden ? NEIN !!!\""},
        {&P.kzRered2,
         "Seite \"Reduzierte Teilsicherheiten in Sonderfällen\", Feld \"Erdwiderstand gamRered (EAB)\""},
        {&P.MitNormalkraft, "Seite \"Spannungsnachweis / Bemessung\", Feld \"Bemessung : mit örtl. Normalkraft\""},
        {&P.kzHydGrBrEin, "Seite \"Wandtyp\", Feld \"Näherungsnachweise Hydr. Grundbruch führen?\""},
    };
    for (const Schalter& s : schalter) {
        for (int16_t wert : {0, 1, 2, -1}) {
            SCOPED_TRACE(std::string(s.name) + " = " + std::to_string(wert));
            zorm1::ResetProjectData();
            ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/Spundwand_frei"));
            *s.feld = wert;
            const auto fehler = zorm1::EingabeBereichePruefen();
            if (wert == 0 || wert == 1) {
                EXPECT_EQ(fehler, std::nullopt);
                continue;
            }
            ASSERT_TRUE(fehler.has_value());
            EXPECT_EQ(fehler->rfind(s.name, 0), 0u) << *fehler; // the page and the field come first
            EXPECT_NE(fehler->find(" = " + std::to_string(wert) + "; zulässig 0 oder 1."), std::string::npos)
                << *fehler;
        }
    }
}

// The given earth pressure of a stage: levels from 0 rising to 99.
TEST_F(Bereiche, GivenEarthPressureRunsFromTheHeadToTheFoot) {
    struct Liste {
        std::vector<float> z;
        const char* meldung;
    };
    const Liste faelle[] = {
        {{0.0f, 99.0f}, nullptr},
        {{0.0f, 3.5f, 3.5f, 99.0f}, nullptr}, // a step in the pressure
        {{}, nullptr},                        // no given pressure
        {{0.0f, 3.5f},
         "Seite \"Erddruck gegeben\", Aushubzustand 1, Feld \"Kote z(m)\" (letzte Zeile, Zeile 2) = 3,5 m; die Liste muß von z = 0 bis z = 99 (Wandfuß) reichen."},
        {{0.5f, 99.0f},
         "Seite \"Erddruck gegeben\", Aushubzustand 1, Feld \"Kote z(m)\" (Zeile 1) = 0,5 m; zulässig 0 bis 0 m."},
        {{0.0f, 5.0f, 4.0f, 99.0f},
         "Seite \"Erddruck gegeben\", Aushubzustand 1, Feld \"Kote z(m)\" (Zeile 3) = 4 m; zulässig 5 bis 99 m."},
        {{0.0f, 99.5f},
         "Seite \"Erddruck gegeben\", Aushubzustand 1, Feld \"Kote z(m)\" (Zeile 2) = 99,5 m; zulässig 0 bis 99 m."},
    };
    for (const Liste& l : faelle) {
        SCOPED_TRACE(l.meldung ? l.meldung : "accepted");
        zorm1::ResetProjectData();
        ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/Spundwand_frei"));
        P.EahGeg(1, 0) = static_cast<float>(l.z.size());
        for (std::size_t k = 0; k < l.z.size(); ++k) {
            P.ZEahGeg(1, static_cast<int>(k + 1)) = l.z[k];
            P.EahGeg(1, static_cast<int>(k + 1)) = 20.0f;
        }
        const auto eine = zorm1::VorgabeErddruckPruefen(1);
        EXPECT_EQ(eine, zorm1::EingabeBereichePruefen()); // the same line for the page and for stage a
        if (l.meldung)
            EXPECT_EQ(eine.value_or(""), l.meldung);
        else
            EXPECT_EQ(eine, std::nullopt);
    }
}

// A redistribution figure only where the page offers one: not in a stage without a support while the wall
// head is free or displaceably fixed, and never the figure 3 the page does not have.
TEST_F(Bereiche, RedistributionFigureOnlyWhereThePageOffersOne) {
    struct Fall {
        int16_t wandart, wandKopf, erddruckart, anker, figur;
        bool zulaessig;
    };
    const Fall faelle[] = {
        {2, 1, 1, 0, 0, true},  {2, 1, 1, 0, 1, false}, {2, 4, 1, 0, 8, false}, {2, 2, 1, 0, 1, true},
        {2, 3, 1, 0, 5, true},  {2, 1, 1, 1, 1, true},  {2, 1, 1, 1, 3, false}, {2, 1, 1, 1, 9, false},
        {2, 1, 2, 0, 1, true},  {2, 1, 2, 0, 4, false}, {2, 1, 1, 2, 8, true},  {1, 1, 1, 0, 1, false},
        {1, 1, 1, 1, 6, false}, {1, 1, 1, 1, 7, false}, {3, 1, 1, 1, 7, true},  {1, 1, 1, 1, 8, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Wandart " + std::to_string(f.wandart) + ", WandKopf " + std::to_string(f.wandKopf) +
                     ", Erddruckart " + std::to_string(f.erddruckart) + ", AnzAnker " +
                     std::to_string(f.anker) + ", UmFigur " + std::to_string(f.figur));
        zorm1::ResetProjectData();
        P.AnzAush = 1;
        P.Wandart = f.wandart;
        P.WandKopf = f.wandKopf;
        P.Erddruckart = f.erddruckart;
        P.Aushubstufen[1].AnzAnker = f.anker;
        P.Aushubstufen[1].UmFigur = f.figur;
        EXPECT_EQ(!zorm1::UmlagerungsfigurPruefen(1).has_value(), f.zulaessig);
    }
}

} // namespace

namespace {

// Figure 6 is the user's own figure: without the rows of its table the run left the pressure as figure 0 does
// while the report named figure 6 with an empty table; with ratios of 0 only it took the pressure away. Both
// are refused, for the page's OK and for stage a alike, naming the page and its table; the rows make it
// acceptable. The soldier pile wall has no figure 6 at all (its own refusal).
TEST_F(Bereiche, FigureSixNeedsTheRowsOfItsTable) {
    const std::string ohne = "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"selbst definierte "
                             "Umlagerungsfigur 6:\" ohne Zeilen; bei der Umlagerungsfigur 6 ( beliebige Figur ) "
                             "zulässig 1 bis 15 Zeilen von z = 0 bis zur Kote ze2.";
    const std::string null = "Seite \"Umlagerungsfigur\", Aushubzustand 1, Feld \"Figur 6: Verhältniswert\" = 0 "
                             "in allen 3 Zeilen; bei der Umlagerungsfigur 6 ( beliebige Figur ) zulässig "
                             "mindestens ein Wert über 0.";
    const struct Fall {
        int16_t zeilen;
        float verhaeltnis; // of every row
        int16_t wandart;
        const char* meldung;
    } faelle[] = {
        {3, 1.0f, 2, nullptr},
        {1, 0.5f, 3, nullptr},
        {0, 1.0f, 2, ohne.c_str()},
        {0, 1.0f, 3, ohne.c_str()},
        {3, 0.0f, 2, null.c_str()},
        {0, 1.0f, 1,
         "Seite \"Umlagerungsfigur\", Aushubzustand 1, Trägerbohlwand, Feld \"Umlagerungsfigur\" = 6; zulässig "
         "0, 1, 2, 4, 5, 8."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zeilen) + " rows, Wandart " + std::to_string(f.wandart));
        zorm1::ResetProjectData();
        ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/Spundwand_frei"));
        Figur6(3.0f);
        P.Wandart = f.wandart;
        P.AnzFigur6Aush[1] = f.zeilen;
        for (int k = 1; k <= 3; ++k)
            P.Fig6Verh(1, k) = f.verhaeltnis;
        const auto seite = zorm1::EigeneFigurPruefen(1, 6);
        const auto stufe = zorm1::UmlagerungsfigurPruefen(1);
        EXPECT_EQ(stufe, zorm1::EingabeBereichePruefen()); // the same line for stage a
        if (f.wandart != 1) {
            EXPECT_EQ(seite, stufe); // and for the page's OK
        }
        EXPECT_EQ(stufe.value_or(""), f.meldung ? f.meldung : "");
        // Another figure needs no table.
        EXPECT_EQ(zorm1::EigeneFigurPruefen(1, 1), std::nullopt);
    }
}

} // namespace
