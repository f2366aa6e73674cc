// Hand-over of the earth-pressure stage (its files and values) and the test for changed wall friction.
#include "earthpressure/handover_b.h"
#include "earthpressure/soil_pressure.h"
#include "earthpressure/state.h"
#include "stage_b_fixture.h"

using zorm1::P;

namespace {

using namespace stageb_test;
using zormb::B;

class HandoverB : public StageB {};

// Layer 1 is checked against three cases; the out-parameters start at -1, so a case in which
// WandreibungGeaendert leaves either one unwritten fails instead of passing on a leftover value.
TEST_F(HandoverB, ChangedWallFrictionActsOnlyWhenChangedAndListed) {
    struct Fall {
        float da, daNeu, dp, dpNeu;
        int16_t stufe, geaendert, gelistet;
    };
    const Fall faelle[] = {
        {0.2f, 0.2f, -0.1f, -0.1f, 1, 0, 1}, // same angles, stage listed
        {0.2f, 0.3f, -0.1f, -0.1f, 2, 1, 0}, // changed, stage not listed
        {0.2f, 0.2f, -0.1f, -0.2f, 1, 1, 1}, // passive angle changed, listed
    };
    // The cases' "listed" column rests on this entry: with DeltaNeuAushub[3] set to 1, stage 1 is
    // expected as listed and stage 2 is not.
    P.DeltaNeuAushub[3] = 1;
    for (const Fall& f : faelle) {
        P.SchichtDeltaA[1] = f.da;
        P.SchichtDeltaANeu[1] = f.daNeu;
        P.SchichtDeltaP[1] = f.dp;
        P.SchichtDeltaPNeu[1] = f.dpNeu;
        P.AushNr = f.stufe;
        int16_t g = -1, l = -1;
        // Each case sets both the active and the passive pair, so a change in either angle alone
        // counts, as the third case shows for deltaP going from -0.1 to -0.2.
        zormb::WandreibungGeaendert(1, g, l);
        EXPECT_EQ(g, f.geaendert);
        EXPECT_EQ(l, f.gelistet);
    }
}

// The layer file from stage A is taken before any edits; splitting, writing ZORZ2 and then loading
// that file must put back every value the split or the later assignments changed.
TEST_F(HandoverB, LayerTableComesBackFromStageAAndTheSplitReachesZorz2) {
    Schichten({{3.0f, 30.0f, 18.0f, 8.0f, 5.0f, 20.0f}, {0.0f, 32.5f, 20.0f, 10.0f}});
    zormcom::Lauf.SchichtKagh[2] = 0.3f;
    P.SchichtKpchVorgabe[2] = 4.5f;
    P.DeltaZF = -0.25f;
    P.AnzBoesch = 1;
    P.BoeschX2[1] = 4.0f;
    P.BoeschZ2[1] = -2.0f;
    P.BoeschGamma[1] = 18.0f;
    P.BoeschPhi[1] = 30.0f;
    P.DeltaNeuAushub[2] = 3;
    zormcom::Lauf.kzStroem = 1;
    P.GradZuRad = 1.0f; // the angle of the foot friction goes through as it is
    P.AnzAush = 1;
    P.AnzLF = 1;
    // This snapshot holds two layers (0 to 3, 3 to 99), the stage-A values and the slope, before
    // any of the stage-B edits below.
    const zormcom::Schichtdatei schichten = zorma::Z11Schreiben();

    // Splitting at 5 turns the lower layer 3 to 99 into 3 to 5 and 5 to 99, so ZORZ2 counts 3
    // layers and closes with bottom 99 and last thickness 99 - 5 = 94.
    zormb::SchichtgrenzeEinfuegen(5.0f);
    // The new third layer gets 9 so that the written table shows it takes Kagh as it stands at
    // writing time.
    zormcom::Lauf.SchichtKagh[3] = 9.0f;
    P.AnzBoesch = 0;
    P.DeltaNeuAushub[2] = 0;
    zormcom::Lauf.kzStroem = 0;
    const zormb::Schichttafel tafel = zormb::Z2Schreiben();
    EXPECT_EQ(Zeilen("ZORZ2")[0], "3");
    // One count line, three lines per layer for three layers, and one closing line with the bottom
    // level and the last thickness.
    EXPECT_EQ(Zeilen("ZORZ2").size(), 1u + 3u * 3u + 1u);
    EXPECT_EQ(Zeilen("ZORZ2").back(), "99,94");
    EXPECT_EQ(tafel.AnzErd, 3);
    EXPECT_EQ(tafel.Schichten.size(), 3u);
    EXPECT_EQ(tafel.KoteUnten, 99.0f);
    EXPECT_EQ(tafel.DickeLetzte, 94.0f);
    EXPECT_EQ(tafel.Schichten[2].Kagh, 9.0f);

    // Loading the snapshot undoes the split: two layers again, with the second 99 - 3 = 96 thick.
    zormb::SchichtenLaden(schichten);
    EXPECT_EQ(P.AnzErd, 2);
    EXPECT_FLOAT_EQ(zormcom::Lauf.SchichtKote[3], 99.0f);
    EXPECT_FLOAT_EQ(P.SchichtDicke[2], 96.0f);
    EXPECT_FLOAT_EQ(zormcom::Lauf.SchichtKagh[2], 0.3f);
    EXPECT_FLOAT_EQ(P.SchichtKpchVorgabe[2], 4.5f);
    // Phi comes back as the input's 32.5 scaled by kGrad, not as the raw number.
    EXPECT_FLOAT_EQ(P.SchichtPhi[2], 32.5f * kGrad);
    EXPECT_FLOAT_EQ(P.DeltaZF, -0.25f);
    EXPECT_EQ(zormcom::Lauf.kzStroem, 1);
    EXPECT_EQ(P.AnzBoesch, 1);
    EXPECT_FLOAT_EQ(P.BoeschZ2[1], -2.0f);
    EXPECT_EQ(P.DeltaNeuAushub[2], 3);

    // The next pass undoes the same edits from the same values; values written anew carry the new ones.
    zormb::SchichtgrenzeEinfuegen(5.0f);
    zormcom::Lauf.SchichtKagh[2] = 9.0f;
    P.AnzBoesch = 0;
    P.DeltaZF = 0.0f;
    zormcom::Lauf.kzStroem = 0;
    zormb::SchichtenLaden(schichten);
    EXPECT_EQ(P.AnzErd, 2);
    EXPECT_FLOAT_EQ(P.SchichtDicke[2], 96.0f);
    EXPECT_FLOAT_EQ(zormcom::Lauf.SchichtKagh[2], 0.3f);
    EXPECT_FLOAT_EQ(P.DeltaZF, -0.25f);
    EXPECT_EQ(zormcom::Lauf.kzStroem, 1);
    EXPECT_EQ(P.AnzBoesch, 1);
    EXPECT_FLOAT_EQ(P.BoeschPhi[1], 30.0f);
    // The changed slope angle is written into a new snapshot, so loading that one gives 35 and not
    // the value stored earlier.
    P.BoeschPhi[1] = 35.0f;
    const zormcom::Schichtdatei neu = zorma::Z11Schreiben();
    P.BoeschPhi[1] = 0.0f;
    zormb::SchichtenLaden(neu);
    EXPECT_FLOAT_EQ(P.BoeschPhi[1], 35.0f);
}

TEST_F(HandoverB, PressureFilesAndTheCopyForTheStatics) {
    B.Eah.n = 2;
    B.Eah.e[1] = 1.5f;
    B.Eah.z[1] = 0.0f;
    B.Eah.e[2] = 30.0f;
    B.Eah.z[2] = 99.0f;
    // ZORZ3 holds the count and then one "e,z" row per ordinate, and the returned list carries the
    // same values.
    const zor::Ordinatenliste eah = zormb::Z3Schreiben();
    EXPECT_EQ(Zeilen("ZORZ3"), (std::vector<std::string>{"2", "1.5,0", "30,99"}));
    EXPECT_EQ(eah.n, 2);
    EXPECT_EQ(eah.e[2], 30.0f);

    B.BegrLast.n = B.ESumme.n = 2;
    B.BegrLast.e[1] = 0.0f;
    B.BegrLast.z[1] = B.ESumme.z[1] = 0.0f;
    B.ESumme.e[1] = 1.5f;
    B.BegrLast.e[2] = 2.0f;
    B.BegrLast.z[2] = B.ESumme.z[2] = 99.0f;
    B.ESumme.e[2] = 1.0f / 3.0f;
    zor::Ordinatenliste begrLast, eSumme;
    // Each ZORZ4 row is BegrLast.e, ESumme.e, BegrLast.z, ESumme.z after a line with both counts;
    // a value below 1 loses its leading zero.
    zormb::Z4Schreiben(begrLast, eSumme);
    EXPECT_EQ(Zeilen("ZORZ4"), (std::vector<std::string>{"2,2", "0,1.5,0,0", "2,.3333333,99,99"}));
    // The values as the file gives them back: the sum's third rounded to seven digits.
    EXPECT_EQ(eSumme.e[2], 0.3333333f);
    // The returned list is read back from the file, so it differs from the float it was written
    // from.
    EXPECT_NE(eSumme.e[2], B.ESumme.e[2]);
    EXPECT_EQ(begrLast.e[2], 2.0f);
    // Writing ZORZ4 also fills BegrLastKopie with the limit load's count and ordinates.
    EXPECT_EQ(B.BegrLastKopie.n, 2);
    EXPECT_FLOAT_EQ(B.BegrLastKopie.e[2], 2.0f);
    EXPECT_FLOAT_EQ(B.BegrLastKopie.z[2], 99.0f);
}

} // namespace
