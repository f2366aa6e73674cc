// The earth-pressure stage of one stage from values in memory: the hand-over of stage a written here by hand
// (one layer of sand, phi 30, no wall friction, gamma 18: Ka = 1/3), no stage a run before it and no working
// file in the folder, checked against the hand calculations of stage_b_hand_checks_test.cpp. The stage reads
// no file of the run: an empty working folder is all it has.
#include <cmath>
#include <filesystem>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/stage_b.h"
#include "earthpressure/state.h"
#include "frame/stage_table.h"
#include "stage_b_fixture.h"

using zorm1::P;

namespace {

using namespace stageb_test;

// The sand of Sandstufe as stage a would hand it over: its layer in radians with Ka 1/3 and Kp 3, the stage
// of the project (excavation to 4 m) and one load case with the given area loads.
zormcom::Eingabewerte SandVonHand(const std::vector<zormcom::Flaechenlast>& lasten) {
    zormcom::Eingabewerte e;
    e.Lasten.AnzLF = 1;
    e.Lasten.Faelle.push_back({{}, lasten});
    e.Aushub.AnzAush = 1;
    zormcom::Aushubsatz stufe;
    stufe.stufe = P.Aushubstufen[1];
    e.Aushub.Stufen.push_back(stufe);
    zormcom::Schichtsatz sand;
    sand.KaAnteil = 1.0f / 3.0f;
    sand.Dicke = 99.0f;
    sand.Phi = 30.0f * kGrad;
    sand.GammaAush = sand.Gamma = 18.0f;
    sand.GammaAuftriebAush = sand.GammaAuftrieb = 10.0f;
    sand.EI = 50.0f;
    sand.Kagh = 1.0f / 3.0f;
    sand.Kpgh = 3.0f;
    e.Schichten.AnzErd = 1;
    e.Schichten.Schichten = {sand};
    e.Schichten.KoteUnten = 99.0f;
    e.Schichten.DickeLetzte = 99.0f;
    e.Auftrieb = {1, {{10.0f, 10.0f}}};
    return e;
}

zormcom::Flaechenlast Streifen(float pv, float xA, float xE, float z, float ph = 0.0f) {
    zormcom::Flaechenlast l;
    l.Pv = pv;
    l.Ph = ph;
    l.XA = xA;
    l.XE = xE;
    l.Z = z;
    l.RuheFaktor = 1.0f;
    return l;
}

class StufeAusWerten : public Sandstufe {};

TEST_F(StufeAusWerten, TwoStripLoadsAndAnUnlimitedLoadWithoutStageAOrAWorkingFile) {
    ASSERT_TRUE(fs::is_empty(fs::current_path()));
    // The loads and their hand values: ZweiStreifenVonHand (stage_b_fixture.h).
    const zormcom::Eingabewerte eingabe = SandVonHand(
        {Streifen(20.0f, 1.0f, 3.0f, 0.0f, 5.0f), Streifen(30.0f, 2.0f, 4.0f, 1.0f), Streifen(12.0f, 1.0f, 999.0f, 1.5f)});
    const zormb::Erddruckergebnis e = zormb::ErddruckBerechnen(eingabe, eingabe.Sicker);
    vb::Close(zorma::kBerichtDateiNr);

    ASSERT_EQ(e.BegrLast.n, e.ESumme.n);
    for (const Handpunkt& p : ZweiStreifenVonHand()) {
        EXPECT_NEAR(Wert(e.BegrLast, p.z), p.begr, 0.005f) << p.z;
        EXPECT_NEAR(Wert(e.Eah, p.z), p.boden, 0.005f) << p.z;
        EXPECT_NEAR(Wert(e.ESumme, p.z), p.begr + p.boden, 0.01f) << p.z;
    }
    // The layer table of the pass: the one layer, its coefficients as handed over.
    ASSERT_EQ(e.Schichten.AnzErd, 1);
    EXPECT_FLOAT_EQ(e.Schichten.Schichten[0].Kagh, 1.0f / 3.0f);
    EXPECT_EQ(e.Schichten.KoteUnten, 99.0f);
    // No trial slip planes on a flat, unloaded bottom: a passive list of no kind.
    EXPECT_EQ(e.Epp.Art, 0);
    EXPECT_FALSE(e.Epp.MitListe);
}

} // namespace
