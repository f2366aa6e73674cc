// The ranges of the input values: every project the examples and the tests calculate fits them, and a
// value just inside, at and just outside a bound of a few representative fields is accepted or named with
// its statement, field and range.
#include <gtest/gtest.h>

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
// f, the switch "eah mit eph überlagern" and the time of the redistribution t.
void Zeitpunkt(int16_t f, int16_t kzUeb, float t) {
    P.WandKopf = 2;
    P.Aushubstufen[1].UmFigur = f;
    P.kzUeb[1] = kzUeb;
    P.UmZeit[1] = static_cast<int16_t>(t);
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
     "Wichte der Bodenschicht 1 (Satz 5, SchichtGamma) = 50.01 kN/m3; zulässig 0 bis 50 kN/m3."},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, -0.01f, "(Satz 5, SchichtGamma) = -.01 kN/m3"},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, kNaN,
     "(Satz 5, SchichtGamma) = keine Zahl kN/m3; zulässig"},
    {"Wichte", [](float v) { P.SchichtGamma[1] = v; }, kInf,
     "(Satz 5, SchichtGamma) = unendlich kN/m3; zulässig"},
    {"EI", [](float v) { P.SchichtEI[2] = v; }, 0.01f, nullptr},
    {"EI", [](float v) { P.SchichtEI[2] = v; }, 0.0099f,
     "Wandsteifigkeit E*I der Bodenschicht 2 (Satz 5, SchichtEI) = .0099 MNm2/m; zulässig 0 oder .01 bis "
     "100000 MNm2/m."},
    {"EI", [](float v) { P.SchichtEI[2] = v; }, 0.0f, nullptr},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 0.0f, nullptr},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 99.0f, nullptr},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, 99.01f,
     "Kote des Gelenks (Satz 29, zMGelenk) = 99.01 m; zulässig 0 bis 99 m."},
    {"Gelenk", [](float v) { P.zMGelenk = v; }, -0.01f, "(Satz 29, zMGelenk) = -.01 m"},
    {"Wandwichte", [](float v) { P.GamWand = v; }, 78.5f, nullptr},
    {"Wandwichte", [](float v) { P.GamWand = v; }, 3.4e38f,
     "Wichte der Wand (Satz 38, GamWand) = 3.4E+38 kN/m3; zulässig 0 bis 100 kN/m3."},
    {"Wanddicke", [](float v) { P.DWand = v; }, 3.4e38f,
     "Dicke der Wand (Satz 38, DWand) = 3.4E+38 m; zulässig 0 bis 10 m."},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, 98.99f, nullptr},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, 98.995f,
     "Unterkante der Bodenschicht 1 (Satz 5, Summe der SchichtDicke) = 98.995 m; zulässig 0 bis 98.99 m (die "
     "letzte Schicht reicht bis 99 m)."},
    {"Schichtdicke", [](float v) { P.SchichtDicke[1] = v; }, -0.01f, "(Satz 5, SchichtDicke) = -.01 m"},
    {"Einspannung", [](float v) { P.Aushubstufen[1].Einsp = v; }, 100.0f, nullptr},
    {"Einspannung", [](float v) { P.Aushubstufen[1].Einsp = v; }, 100.1f,
     "Teileinspannung im Aushubzustand 1 (Satz 7, Einsp) = 100.1 %; zulässig 0 bis 100 %."},
    {"Aushubtiefe", [](float v) { P.Aushubstufen[1].zAush = v; }, 0.01f, nullptr},
    {"Aushubtiefe", [](float v) { P.Aushubstufen[1].zAush = v; }, 0.0f,
     "Aushubtiefe im Aushubzustand 1 (Satz 7, zAush) = 0 m; zulässig .01 bis 98.98 m."},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 98.99f,
     nullptr},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 99.0f,
     "Kote des Wandfußes im Aushubzustand 1 (Satz 7, ZWandfuss) = 99 m; zulässig 3.5 bis 98.99 m."},
    {"Wandfuss", [](float v) { P.Aushubstufen[1].Wandfuss = 2, P.Aushubstufen[1].ZWandfuss = v; }, 3.49f,
     "Kote des Wandfußes im Aushubzustand 1 (Satz 7, ZWandfuss) = 3.49 m; zulässig 3.5 bis 98.99 m."},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 0.0f,
     nullptr},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, -1.0f,
     "Bettungsmodul der Zeile 1 der Bettung im Aushubzustand 1 (Satz 32, BettC) = -1 MN/m3; zulässig 0 bis "
     "10000 MN/m3."},
    // Up to the modulus of sound rock; soils lie between about 1 and a few hundred MN/m3.
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 10000.0f,
     nullptr},
    {"Bettungsmodul", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettC(1, 1) = v; }, 10001.0f,
     "Bettungsmodul der Zeile 1 der Bettung im Aushubzustand 1 (Satz 32, BettC) = 10001 MN/m3; zulässig 0 "
     "bis "
     "10000 MN/m3."},
    // A support in force at the given foot or above it; below it holds no wall. A searched foot (mode 1) has
    // no given level: its search starts below the deepest support.
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(2, v); }, 8.0f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(2, v); }, 8.01f,
     "Kote der Ankerlage 1 im Aushubzustand 1 (Satz 7, ZAnker) = 8.01 m; zulässig .01 bis 8 m: eine Anker- "
     "bzw. "
     "Steifenlage liegt nicht unter dem vorgegebenen Wandfuß."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(3, v); }, 8.5f,
     "(Satz 7, ZAnker) = 8.5 m; zulässig .01 bis 8 m"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 20.0f, nullptr},
    // A searched foot lies below the deepest support and at most at 98.99 m; the 99 of the model's depth
    // means no support (a support above it ended in diagrams of different lengths, said as a fault of the
    // program). The page stores a support at least 1 cm below the head (one at 1 mm made the beam singular).
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 98.99f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 98.991f,
     "Kote der Ankerlage 1 im Aushubzustand 1 (Satz 7, ZAnker) = 98.991 m; zulässig .01 bis 98.99 m."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(4, v); }, 99.0f,
     "(Satz 7, ZAnker) = 99 m; zulässig .01"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 0.01f, nullptr},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, 0.0f,
     "Kote der Ankerlage 1 im Aushubzustand 1 (Satz 7, ZAnker) = 0 m; zulässig .01 bis 98.99 m."},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(4, v); }, 0.003f,
     "(Satz 7, ZAnker) = .003 m; zulässig .01"},
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, v); }, kNaN, "(Satz 7, ZAnker) = keine Zahl m;"},
    // Behind the count a level is carried but never read.
    {"Stuetze", [](float v) { GegebenerFussMitStuetze(1, 2.0f), P.Aushubstufen[1].ZAnker[2] = v; }, 0.0f,
     nullptr},
    // The next support: 99 for none, else a level a support may have (the page takes 0 for none as well).
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 99.0f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 98.99f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 0.0f, nullptr},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 98.995f,
     "Kote des nächsten Ankers im Aushubzustand 1 (Satz 7, ZNextAnker) = 98.995 m; zulässig 0 bis 98.99 m, "
     "oder "
     "99 (kein nächstes Auflager)."},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, 99.01f,
     "(Satz 7, ZNextAnker) = 99.01 m; zulässig 0 bis 98.99 m, oder 99"},
    {"naechstes Auflager", [](float v) { P.Aushubstufen[1].ZNextAnker = v; }, -2.0f,
     "(Satz 7, ZNextAnker) = -2 m; zulässig"},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 2.0f, nullptr},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 3.0f,
     "Erddruckansatz (Satz 3, Erddruckart) = 3; zulässig 1, 2."},
    {"Erddruckart", [](float v) { P.Erddruckart = static_cast<int16_t>(v); }, 0.0f,
     "(Satz 3, Erddruckart) = 0"},
    {"Reibungswinkel", [](float v) { P.SchichtPhi[2] = v; }, 89.9f, nullptr},
    {"Reibungswinkel", [](float v) { P.SchichtPhi[2] = v; }, 90.0f,
     "Reibungswinkel der Bodenschicht 2 (Satz 5, SchichtPhi) = 90 Grad; zulässig 0 bis 89.9 Grad."},
    {"Wandlast", [](float v) { P.AnzLastLuftLF[1] = 1, P.LuftLastZ(1, 1) = v; }, 99.0f, nullptr},
    {"Wandlast", [](float v) { P.AnzLastLuftLF[1] = 1, P.LuftLastZ(1, 1) = v; }, 100.0f,
     "Kote der Wandlast 1 im Lastfall 1 (Satz 12, LuftLastZ) = 100 m; zulässig 0 bis 99 m."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 0.0f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 0.5f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamGEig = v; }, 3.0f, nullptr},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamG1CEig = v; }, 3.01f,
     "eigener Teilsicherheitsbeiwert (Satz 65, gamG1CEig) = 3.01; zulässig 0 oder .5 bis 3."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamCEig = v; }, 0.49f,
     "(Satz 66, gamCEig) = .49; zulässig 0 oder .5 bis 3."},
    {"eigener Teilsicherheitsbeiwert", [](float v) { P.gamRhEig = v; }, -1.0f, "(Satz 67, gamRhEig) = -1;"},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 0.2f, nullptr},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 1.0f, nullptr},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 20.0f,
     "Anpassungsfaktor eta (Satz 34, EtaAnpass) = 20; zulässig 0 oder .2 bis 1."},
    {"Anpassungsfaktor", [](float v) { P.EtaAnpass = v; }, 0.19f, "(Satz 34, EtaAnpass) = .19;"},
    {"Pfahldurchmesser", [](float v) { P.BPfD = v; }, 3.0f, nullptr},
    {"Pfahldurchmesser", [](float v) { P.BPfD = v; }, 3.01f,
     "Pfahldurchmesser der Bohrpfähle mit Abstand (Satz 63, BPfD) = 3.01 m; zulässig 0 oder .2 bis 3 m."},
    {"Pfahldurchmesser", [](float v) { P.BPfDUeb = v; }, 6.7e8f, "(Satz 63, BPfDUeb) = 6.7E+08 m;"},
    // A diaphragm wall 80 cm thick: the reinforcement lies inside its half.
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, 39.9f, nullptr},
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, 40.0f,
     "Achsabstand d1 der Bewehrung (Satz 62, d1Rand) = 40 cm; zulässig 0 bis unter 40 cm (die halbe "
     "Querschnittshöhe h = 80 cm)."},
    {"d1", [](float v) { P.Wandtyp = 3, P.DWand = 0.8f, P.d1Rand = v; }, -1.0f, "(Satz 62, d1Rand) = -1 cm;"},
    // A bored pile of 90 cm: its diameter is the section's height.
    {"d1", [](float v) { P.Wandtyp = 4, P.BPfDUeb = 0.9f, P.d1Rand = v; }, 44.9f, nullptr},
    {"d1", [](float v) { P.Wandtyp = 4, P.BPfDUeb = 0.9f, P.d1Rand = v; }, 5507.0f,
     "(Satz 62, d1Rand) = 5507 cm; zulässig 0 bis unter 45 cm (die halbe Querschnittshöhe h = 90 cm)."},
    // The profile's name in the heading of the steel check: on the soldier pile wall the spacing follows it.
    {"Profilname", [](float) { P.Wandart = 1, P.ProfilName = "HEB260-12345  14920  1148  118.4  1  26TBW"; },
     0.0f, "Name des Stahlprofils (Satz 60, ProfilName) hat 12 Zeichen; zulässig höchstens 10 Zeichen."},
    {"Profilname",
     [](float) { P.Wandart = 1, P.ProfilName = "  2UPN400     40700    2040     183    2.8     40TBW"; },
     0.0f, nullptr},
    {"Profilname",
     [](float) { P.Wandart = 2, P.ProfilName = "AZ14-770-10/10     24240    1405   137.2      1   34.5SPW"; },
     0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(33, 'X'); }, 0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(31, 'X') + "Tä"; }, 0.0f, nullptr},
    {"Profiltext", [](float) { P.Wandart = 2, P.ProfilText = std::string(32, 'X') + "Tä"; }, 0.0f,
     "Name des Stahlprofils (Satz 61, ProfilText) hat 34 Zeichen; zulässig höchstens 33 Zeichen."},
    // Water levels from the wall head down, as the stage page keeps them.
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserErd = v; }, 0.0f, nullptr},
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserErd = v; }, -0.01f,
     "erdseitiger Wasserstand im Aushubzustand 1 (Satz 7, ZWasserErd) = -.01 m; zulässig 0 bis 99 m."},
    {"Wasserstand", [](float v) { P.Aushubstufen[1].ZWasserLuft = v; }, -99.0f,
     "(Satz 7, ZWasserLuft) = -99 m; zulässig 0 bis 99 m."},
    {"Wasserstand", [](float v) { P.ZWasserErdAush[1] = v; }, -5.0f,
     "(Satz 17, ZWasserErdAush) = -5 m; zulässig 0 bis 99 m."},
    // The values of a steel profile, as read from its line (I, W, A, s, h); 0 is a value the line lacks.
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 10.0f, nullptr},
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 0.0f, nullptr},
    {"Profilwerte", [](float v) { P.Wandtyp = 2, P.ProfilWert5 = v; }, 2.0f,
     "Widerstandsmoment W des Stahlprofils (Satz 60, ProfilName) = 2 cm3; zulässig 0 oder 10 bis 20000 cm3."},
    {"Profilwerte", [](float v) { P.Wandtyp = 1, P.ProfilWert4 = v; }, 1148.0f,
     "Stegdicke s des Stahlprofils (Satz 60, ProfilName) = 1148 cm; zulässig 0 oder .2 bis 5 cm."},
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
     "Neigung der Anker- bzw. Steifenlage 1 (Satz 30, AnkerNeigungGrad) = 90 Grad; zulässig -89.9 bis 89.9 "
     "Grad."},
    {"Ankerneigung", [](float v) { P.AnzAnkerGesamt = 1, P.ZAuflager[1] = 2.0f, P.AnkerNeigungGrad[1] = v; },
     -90.0f, "(Satz 30, AnkerNeigungGrad) = -90 Grad;"},
    // A NUL character ends a text for whatever reads the report: refused in the texts the report prints.
    {"Titel", [](float) { P.ProjBez = std::string("Bau\0grube", 9); }, 0.0f,
     "Titel des Projekts (Satz 4, ProjBez) enthält an Stelle 4 ein Nullzeichen; zulässig sind nur "
     "Textzeichen."},
    {"Titel", [](float) { P.ProjBez = "Baugrübe \t 3"; }, 0.0f, nullptr},
    {"Kommentar", [](float) { P.Kommentar[10] = std::string("ä\0", 3); }, 0.0f,
     "Kommentarzeile 10 (Satz 33, Kommentar) enthält an Stelle 2 ein Nullzeichen;"},
    // The header and footer texts, the page prefix and the profile's texts stand in the project file and the
    // slip-circle input as the titles do.
    {"Kopfzeile", [](float) { Anzeigen::H504.Dialog.txtVerfasser = std::string("Ing.\0", 5); }, 0.0f,
     "Kopfzeile Verfasser (Satz 50, txtVerfasser) enthält an Stelle 5 ein Nullzeichen; zulässig sind nur "
     "Textzeichen."},
    {"Kopfzeile", [](float) { Anzeigen::H504.Dialog.txtAsbNr = "ASB 7"; }, 0.0f, nullptr},
    {"Fusszeile", [](float) { Anzeigen::H504.Dialog.txtBlock = std::string("\0", 1); }, 0.0f,
     "Fußzeile Block (Satz 55, txtBlock) enthält an Stelle 1 ein Nullzeichen;"},
    {"Vorsatz", [](float) { P.SeitenVorsatz = std::string("A-\0", 3); }, 0.0f,
     "Vorsatz der Seitennummer (Satz 56, SeitenVorsatz) enthält an Stelle 3 ein Nullzeichen;"},
    {"Profiltext", [](float) { P.ProfilText = std::string("AZ\0 18", 6); }, 0.0f,
     "Text des Stahlprofils (Satz 61, ProfilText) enthält an Stelle 3 ein Nullzeichen;"},
    // A steel wall has no reinforcement to place.
    {"d1", [](float v) { P.Wandtyp = 1, P.d1Rand = v; }, 5507.0f, nullptr},
    // When and what a stage redistributes: the five options of the superposition page, the two of the
    // pressure part.
    {"UmZeit", [](float v) { P.kzUeb[1] = 0, P.UmZeit[1] = static_cast<int16_t>(v); }, 4.0f, nullptr},
    {"UmZeit", [](float v) { P.UmZeit[1] = static_cast<int16_t>(v); }, 5.0f,
     "Zeitpunkt der Umlagerung (Überlagerung) im Aushubzustand 1 (Satz 21, UmZeit) = 5; zulässig 0 bis 4."},
    {"UmZeit", [](float v) { P.UmZeit[1] = static_cast<int16_t>(v); }, -1.0f, "(Satz 21, UmZeit) = -1;"},
    // The figures 6, 7 and 8 redistribute before the superposition only: at time 0 their pressure stayed as
    // it was, under the figure's name. For them and figure 0 the switch kzUeb says whether to superpose, and
    // the time must do it (1 or 3 superpose, 2 or 4 not; figure 0 also at 0, and with the switch off at any
    // time).
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 3.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 1.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 0.0f,
     "Zeitpunkt der Umlagerung (Überlagerung) im Aushubzustand 1 (Satz 21, UmZeit) = 0; bei der "
     "Umlagerungsfigur 8 mit Überlagerung (kzUeb = 1) zulässig 1, 3 (die Figur 8 wird vor der Überlagerung "
     "umgelagert)."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(8, 1, v); }, 4.0f,
     "(Satz 21, UmZeit) = 4; bei der Umlagerungsfigur 8 mit Überlagerung (kzUeb = 1) zulässig 1, 3."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 4.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 0.0f,
     "(Satz 21, UmZeit) = 0; bei der Umlagerungsfigur 7 ohne Überlagerung (kzUeb = 0) zulässig 2, 4 (die "
     "Figur 7 "
     "wird vor der Überlagerung umgelagert)."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(7, 0, v); }, 3.0f,
     "Umlagerungsfigur 7 ohne Überlagerung (kzUeb = 0)"},
    {"Zeitpunkt", [](float v) { Zeitpunkt(6, 1, v); }, 1.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(6, 1, v); }, 0.0f,
     "(Satz 21, UmZeit) = 0; bei der Umlagerungsfigur 6"},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 1, v); }, 0.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 1, v); }, 4.0f,
     "(Satz 21, UmZeit) = 4; bei der Umlagerungsfigur 0 mit Überlagerung (kzUeb = 1) zulässig 0, 1, 3."},
    {"Zeitpunkt", [](float v) { Zeitpunkt(0, 0, v); }, 3.0f, nullptr},
    // The figures 1, 2, 4 and 5 superpose as their time says; the soldier pile wall redistributes at once,
    // and its figure 8 becomes the blocks of its rules.
    {"Zeitpunkt", [](float v) { Zeitpunkt(1, 0, v); }, 0.0f, nullptr},
    {"Zeitpunkt", [](float v) { Zeitpunkt(5, 1, v); }, 4.0f, nullptr},
    {"Zeitpunkt", [](float v) { P.Wandart = 1, Zeitpunkt(8, 1, v); }, 0.0f, nullptr},
    {"UmArt", [](float v) { P.UmArt[1] = static_cast<int16_t>(v); }, 1.0f, nullptr},
    {"UmArt", [](float v) { P.UmArt[1] = static_cast<int16_t>(v); }, 2.0f,
     "im Aushubzustand 1 (Satz 21, UmArt) = 2; zulässig 0, 1."},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 6.0f, nullptr},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 7.0f,
     "Wandtyp (Satz 62, Wandtyp) = 7; zulässig 1 bis 6."},
    {"Wandtyp", [](float v) { P.Wandtyp = static_cast<int16_t>(v); }, 0.0f, "(Satz 62, Wandtyp) = 0;"},
    {"Verteilung", [](float v) { P.VerteilungAktiv = static_cast<int16_t>(v); }, 2.0f, nullptr},
    {"Verteilung", [](float v) { P.VerteilungAktiv = static_cast<int16_t>(v); }, 3.0f,
     "(Satz 15, VerteilungAktiv) = 3; zulässig 0 bis 2."},
    {"Bemessungssituation", [](float v) { P.Bemessungssituation = static_cast<int16_t>(v); }, 23.0f, nullptr},
    {"Bemessungssituation", [](float v) { P.Bemessungssituation = static_cast<int16_t>(v); }, 4.0f,
     "Bemessungssituation (Satz 34, Bemessungssituation) = 4; zulässig 0, 1, 2, 3, 23."},
    // The concentration factor counts where a limited load has an at-rest share; the load page gives 4 for
    // none, so a project without one may lack it.
    {"Konzentrationsfaktor", [](float v) { P.KonzFaktor = static_cast<int16_t>(v); }, 0.0f, nullptr},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 6.0f, nullptr},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 7.0f,
     "Konzentrationsfaktor nach Fröhlich (Satz 3, KonzFaktor) = 7; zulässig 3 bis 6."},
    {"Konzentrationsfaktor",
     [](float v) { BegrenzteLastMitRuhedruck(), P.KonzFaktor = static_cast<int16_t>(v); }, 0.0f,
     "(Satz 3, KonzFaktor) = 0; zulässig 3 bis 6."},
    // The grade of the stress check of a designed steel profile (Spundwand_frei has one).
    {"Stahlsorte", [](float v) { P.StahlGuete = static_cast<int16_t>(v); }, 270.0f, nullptr},
    {"Stahlsorte", [](float v) { P.StahlGuete = static_cast<int16_t>(v); }, 300.0f,
     "Stahlsorte (Satz 62, StahlGuete) = 300; zulässig 240, 270, 355."},
    {"Stahlsorte", [](float v) { P.BemessungEin = 0, P.StahlGuete = static_cast<int16_t>(v); }, 300.0f,
     nullptr},
    // A concrete wall's grade of its safety concept and the safety of its steel.
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 135.0f, nullptr},
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 127.0f,
     "Betonklasse (120: C20/25 bis 135: C35/45) (Satz 62, BetonKlasse) = 127; zulässig 120, 125, 130, 135."},
    {"Betonklasse", [](float v) { P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 35.0f,
     "(Satz 62, BetonKlasse) = 35; zulässig 120"},
    {"Betonklasse",
     [](float v) { P.TeilsicherheitenAn = 0, P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 35.0f,
     nullptr},
    {"Betonklasse",
     [](float v) { P.TeilsicherheitenAn = 0, P.Wandtyp = 3, P.EtaBSt500 = 1.75f, P.BetonKlasse = v; }, 130.0f,
     "Betonklasse (B 25, B 35) (Satz 62, BetonKlasse) = 130; zulässig 25, 35."},
    {"BSt 500", [](float v) { P.Wandtyp = 4, P.BetonKlasse = 125.0f, P.EtaBSt500 = v; }, 1.5f, nullptr},
    {"BSt 500", [](float v) { P.Wandtyp = 4, P.BetonKlasse = 125.0f, P.EtaBSt500 = v; }, 1.6f,
     "Sicherheit des Betonstahls BSt 500 (Satz 62, EtaBSt500) = 1.6; zulässig 1.75, 1.5."},
    {"BSt 500", [](float v) { P.Wandtyp = 2, P.EtaBSt500 = v; }, 0.0f, nullptr}, // no reinforcement
    // Shares of a surface load in per cent.
    {"Dauerlast", [](float v) { P.ErdLastDauer(1, 1) = v; }, 100.0f, nullptr},
    {"Dauerlast", [](float v) { P.ErdLastDauer(1, 1) = v; }, 100.5f,
     "ständiger Anteil der Flächenlast 1 im Lastfall 1 (Satz 20, ErdLastDauer) = 100.5 %; zulässig 0 bis 100 "
     "%."},
    {"Ruhedruckanteil", [](float v) { P.ErdLastRuheProz(1, 1) = static_cast<int16_t>(v); }, 100.0f, nullptr},
    {"Ruhedruckanteil", [](float v) { P.ErdLastRuheProz(1, 1) = static_cast<int16_t>(v); }, 101.0f,
     "Anteil des Erdruhedrucks der Flächenlast 1 im Lastfall 1 (Satz 47, ErdLastRuheProz) = 101; zulässig 0 "
     "bis "
     "100."},
    // The factor on a redistributed pressure (the wall head held, so that the stage may redistribute).
    {"Faktor", [](float v) { P.WandKopf = 2, P.Aushubstufen[1].UmFigur = 1, P.Aushubstufen[1].EFaktor = v; },
     0.1f, nullptr},
    {"Faktor", [](float v) { P.WandKopf = 2, P.Aushubstufen[1].UmFigur = 1, P.Aushubstufen[1].EFaktor = v; },
     0.09f,
     "Faktor für den umgelagerten Erddruck im Aushubzustand 1 (Satz 7, EFaktor) = .09; zulässig .1 bis 100."},
    {"Faktor", [](float v) { P.Aushubstufen[1].EFaktor = v; }, 0.0f, nullptr}, // no figure
    // The knee points of the at-rest reduction between the wall head and the excavation level (3.5 m).
    {"Abminderung", [](float v) { RuhedruckFigur(1), P.Aushubstufen[1].UmZ2 = v; }, 3.5f, nullptr},
    {"Abminderung", [](float v) { RuhedruckFigur(2), P.Aushubstufen[1].UmZ2 = v; }, 3.6f,
     "Kote z2 der Abminderungsfigur im Aushubzustand 1 (Satz 7, UmZ2) = 3.6 m; zulässig 1 bis 3.5 m."},
    {"Abminderung", [](float v) { RuhedruckFigur(1), P.Aushubstufen[1].EpsUml = v; }, 1.1f,
     "Verhältnis eps der Abminderungsfigur im Aushubzustand 1 (Satz 7, EpsUml) = 1.1; zulässig 0 bis 1."},
    // The sloped bottom: its top at the wall or before it, its foot not nearer the wall, within 99 m.
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -99.0f, nullptr},
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -99.5f,
     "Böschungsfuß x2 der Aushubsohle im Aushubzustand 1 (Satz 7, StBx2) = -99.5 m; zulässig -99 bis -2 m."},
    {"Sohle", [](float v) { GeneigteSohle(-2.0f, v); }, -1.0f,
     "(Satz 7, StBx2) = -1 m; zulässig -99 bis -2 m."},
    {"Sohle", [](float v) { GeneigteSohle(v, -3.0f); }, 0.5f,
     "Böschungsoberkante x1 der Aushubsohle im Aushubzustand 1 (Satz 7, StBx1) = .5 m; zulässig -99 bis 0 "
     "m."},
    // A load on the excavation side lies there (x negative).
    {"Sohllast", [](float v) { Sohllast(v); }, 0.0f, nullptr},
    {"Sohllast", [](float v) { Sohllast(v); }, 2.0f,
     "Anfang x1 der Last 1 auf der Aushubsohle im Aushubzustand 1 (Satz 7, SohlLastX1) = 2 m; zulässig -999 "
     "bis 0 "
     "m."},
    // The depth tables of the stage pages begin at the wall head and rise.
    {"Zusatzspannung", [](float v) { Zusatzspannungen(v, 99.0f); }, 0.0f, nullptr},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(v, 99.0f); }, 0.5f,
     "Kote der Zusatzspannung 1 im Aushubzustand 1 (Satz 7, ZusZ) = .5 m; zulässig 0 bis 0 m."},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(0.0f, v); }, 0.0f, nullptr},
    {"Zusatzspannung", [](float v) { Zusatzspannungen(2.0f, v); }, 1.0f,
     "(Satz 7, ZusZ) = 2 m; zulässig 0 bis 0 m."},
    {"Erddruckfaktor", [](float v) { Erddruckfaktoren(5.0f, v); }, 4.0f,
     "Kote des Erddruck-Faktors 3 im Aushubzustand 1 (Satz 7, EVerZ) = 4 m; zulässig 5 bis 99 m."},
    {"Erddruckfaktor", [](float v) { Erddruckfaktoren(5.0f, v); }, 99.0f, nullptr},
    {"Figur 6", [](float v) { Figur6(v); }, 3.0f, nullptr},
    {"Figur 6", [](float v) { Figur6(v); }, 1.5f,
     "Kote der Zeile 3 der Umlagerungsfigur 6 im Aushubzustand 1 (Satz 22, Fig6Z) = 1.5 m; zulässig 2 bis 99 "
     "m."},
    {"Bettung", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettT(1, 1) = v; }, 0.0f, nullptr},
    {"Bettung", [](float v) { P.FussGebettet[1] = 1, P.BettAnz[1] = 1, P.BettT(1, 1) = v; }, 1.0f,
     "Tiefe t der Zeile 1 der Bettung im Aushubzustand 1 (Satz 32, BettT) = 1 m; zulässig 0 bis 0 m."},
    // Slopes from the wall away: each ends beyond its start and begins where the one before it ended or
    // beyond.
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, v, 6.0f); }, 2.001f, nullptr},
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, v, 6.0f); }, 2.0f,
     "Ende x2 der Böschung 1 (Satz 2, BoeschX2) = 2 m; zulässig größer als x1 = 2 m."},
    {"Boeschung", [](float v) { ZweiBoeschungen(2.0f, 5.0f, v); }, 4.0f,
     "Anfang x1 der Böschung 2 (Satz 2, BoeschX1) = 4 m; zulässig 5 bis 999 m."},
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
}

INSTANTIATE_TEST_SUITE_P(Felder, Grenzen, ::testing::ValuesIn(kGrenzen));

// Every switch of the pages' check boxes and option pairs is 0 or 1: a 2 or a -1 is named with its field.
TEST_F(Bereiche, EverySwitchOfThePagesIsZeroOrOne) {
    struct Schalter {
        int16_t* feld;
        const char* name;
    };
    const Schalter schalter[] = {
        {&P.BeiwerteGegeben, "(Satz 3, BeiwerteGegeben)"},
        {&P.WandreibungStufen, "(Satz 3, WandreibungStufen)"},
        {&P.AnkerLaengen, "(Satz 8, AnkerLaengen)"},
        {&P.BettungPruefen, "(Satz 18, BettungPruefen)"},
        {&P.AllgAngaben, "(Satz 18, AllgAngaben)"},
        {&P.GelaendebruchEin, "(Satz 18, GelaendebruchEin)"},
        {&P.UntergrundGuenstig, "(Satz 18, UntergrundGuenstig)"},
        {&P.UmArt[1], "im Aushubzustand 1 (Satz 21, UmArt)"},
        {&P.kzUeb[1], "im Aushubzustand 1 (Satz 21, kzUeb)"},
        {&P.FussGebettet[1], "im Aushubzustand 1 (Satz 31, FussGebettet)"},
        {&P.TeilsicherheitenAn, "(Satz 34, TeilsicherheitenAn)"},
        {&P.CotThetaWahl, "(Satz 35, CotThetaWahl)"},
        {&P.kzWasserenthAush[1], "im Aushubzustand 1 (Satz 46, kzWasserenthAush)"},
        {&P.TiefeMittelpunkte, "(Satz 62, TiefeMittelpunkte)"},
        {&P.BemessungEin, "(Satz 62, BemessungEin)"},
        {&P.StahlNachEAU, "(Satz 62, StahlNachEAU)"},
        {&P.kzStroemEin, "(Satz 62, kzStroemEin)"},
        {&P.StahlStaebe, "(Satz 63, StahlStaebe)"},
        {&P.kzWred, "(Satz 67, kzWred)"},
        {&P.kzRered, "(Satz 67, kzRered)"},
        {&P.EtaBettung, "(Satz 67, EtaBettung)"},
        {&P.kzRered2, "(Satz 67, kzRered2)"},
        {&P.MitNormalkraft, "(Satz 67, MitNormalkraft)"},
        {&P.kzHydGrBrEin, "(Satz 67, kzHydGrBrEin)"},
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
            EXPECT_NE(fehler->find(std::string(s.name) + " = " + std::to_string(wert) + "; zulässig 0, 1."),
                      std::string::npos)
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
         "Kote z der letzten Zeile (2) des vorgegebenen Erddrucks im Aushubzustand 1 (Satz 40, "
         "ZEahGeg) = 3.5 m; die Liste muß von z = 0 bis z = 99 (Wandfuß) reichen."},
        {{0.5f, 99.0f},
         "Kote z der Zeile 1 des vorgegebenen Erddrucks im Aushubzustand 1 (Satz 40, ZEahGeg) = "
         ".5 m; zulässig 0 bis 0 m."},
        {{0.0f, 5.0f, 4.0f, 99.0f},
         "Kote z der Zeile 3 des vorgegebenen Erddrucks im Aushubzustand 1 (Satz 40, "
         "ZEahGeg) = 4 m; zulässig 5 bis 99 m."},
        {{0.0f, 99.5f},
         "Kote z der Zeile 2 des vorgegebenen Erddrucks im Aushubzustand 1 (Satz 40, ZEahGeg) = "
         "99.5 m; zulässig 0 bis 99 m."},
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
