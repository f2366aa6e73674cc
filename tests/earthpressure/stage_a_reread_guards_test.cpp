// The head of the working copy with slopes, and the loaders of the first stage's hand-over refusing values
// that would leave their arrays or divide by zero.
#include <fstream>

#include "earthpressure/number_lists.h"
#include "earthpressure/stage_a.h"
#include "earthpressure/state.h"
#include "frame/project_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "stage_a_fixture.h"

using zorm1::P;

namespace {

using namespace stagea_test;

class Nachlesen : public Arbeitsordner {};

// The head of the working copy as stage a hands it over: what a reader of the copy gets, the values in the
// order the copy holds them; the relief factor and the layers' global safety are not part of it.
TEST_F(Nachlesen, TheHeadOfTheWorkingCopyComesBackAsEntered) {
    P.AnzBoesch = 2;
    const float boesch[2][6] = {{0.0f, 4.0f, 0.0f, -2.0f, 18.0f, 30.0f},
                                {4.0f, 12.5f, -2.0f, -3.25f, 19.5f, 32.5f}};
    for (int i = 1; i <= 2; ++i) {
        P.BoeschX1[i] = boesch[i - 1][0];
        P.BoeschX2[i] = boesch[i - 1][1];
        P.BoeschZ1[i] = boesch[i - 1][2];
        P.BoeschZ2[i] = boesch[i - 1][3];
        P.BoeschGamma[i] = boesch[i - 1][4];
        P.BoeschPhi[i] = boesch[i - 1][5];
    }
    P.Wandart = 1;
    P.WandKopf = 2;
    P.Erddruckart = 1;
    P.KonzFaktor = 4.0f;
    P.Etap = 1.5f;
    P.BeiwerteGegeben = 0;
    P.WandreibungStufen = 2;
    P.BBohl = 0.3f;
    P.ABohl = 2.0f;
    P.AnzErd = 1;
    P.RuheProz = 50.0f;
    P.AnkerLaengen = 1;
    P.ProjBez = "Titel \"Nord\"\r\nB";
    P.ProjNr = "4711";
    P.PosName = "Pos \xC5\x82"; // a character outside the file's code page
    P.GanzerNameOhneExt = "/tmp/x";
    P.Datum = "10.12.2026";
    P.SchichtDicke[1] = 3.0f;
    P.SchichtPhi[1] = 30.0f;
    P.SchichtDeltaA[1] = 20.0f;
    P.SchichtDeltaP[1] = -15.0f;
    P.SchichtCa[1] = 5.0f;
    P.SchichtCp[1] = 6.0f;
    P.SchichtGamma[1] = 18.0f;
    P.SchichtGammaAuftrieb[1] = 10.0f;
    P.SchichtEI[1] = 50.0f;
    const zormcom::Eingabekopf kopf = zorma::ArbeitskopieKopf();
    ResetProjectData();
    P.EntlastFaktor = 0.7f;
    P.EtaGlobal = 2.0f;
    zormb::EingabekopfLaden(kopf);
    ASSERT_EQ(P.AnzBoesch, 2);
    for (int i = 1; i <= 2; ++i) {
        const float ist[6] = {P.BoeschX1[i], P.BoeschX2[i],    P.BoeschZ1[i],
                              P.BoeschZ2[i], P.BoeschGamma[i], P.BoeschPhi[i]};
        for (int k = 0; k < 6; ++k)
            EXPECT_FLOAT_EQ(ist[k], boesch[i - 1][k]) << "slope " << i << " value " << k;
    }
    EXPECT_EQ(P.Wandart, 1);
    EXPECT_EQ(P.WandKopf, 2);
    EXPECT_EQ(P.Erddruckart, 1);
    EXPECT_EQ(P.KonzFaktor, 4);
    EXPECT_FLOAT_EQ(P.Etap, 1.5f);
    EXPECT_EQ(P.BeiwerteGegeben, 0);
    EXPECT_EQ(P.WandreibungStufen, 0); // 2 is not a valid switch
    EXPECT_FLOAT_EQ(P.BBohl, 0.3f);
    EXPECT_FLOAT_EQ(P.ABohl, 2.0f);
    EXPECT_EQ(P.AnzErd, 1);
    EXPECT_FLOAT_EQ(P.RuheProz, 50.0f);
    EXPECT_FLOAT_EQ(P.EntlastFaktor, 0.7f);
    EXPECT_EQ(P.AnkerLaengen, 1);
    // The texts as the copy holds them: a quote as an apostrophe, a line break as a blank, in its code page.
    EXPECT_EQ(P.ProjBez, "Titel 'Nord'  B");
    EXPECT_EQ(P.ProjNr, "4711");
    EXPECT_EQ(P.PosName, "Pos ?");
    EXPECT_EQ(P.GanzerNameOhneExt, "/tmp/x");
    EXPECT_EQ(P.Datum, "10.12.2026");
    EXPECT_FLOAT_EQ(P.SchichtDicke[1], 3.0f);
    EXPECT_FLOAT_EQ(P.SchichtPhi[1], 30.0f);
    EXPECT_FLOAT_EQ(P.SchichtDeltaA[1], 20.0f);
    EXPECT_FLOAT_EQ(P.SchichtDeltaP[1], -15.0f);
    EXPECT_FLOAT_EQ(P.SchichtCa[1], 5.0f);
    EXPECT_FLOAT_EQ(P.SchichtCp[1], 6.0f);
    EXPECT_FLOAT_EQ(P.EtaGlobal, 2.0f);
    EXPECT_FLOAT_EQ(P.SchichtGamma[1], 18.0f);
    EXPECT_FLOAT_EQ(P.SchichtGammaAuftrieb[1], 10.0f);
    EXPECT_FLOAT_EQ(P.SchichtEI[1], 50.0f);
    EXPECT_EQ(P.SchichtGammaAush[1], 0.0f); // no correction of zero excavation-side weights
    EXPECT_EQ(P.SchichtGammaAuftriebAush[1], 0.0f);
    // What the working copy gives back, item by item.
    zorm1::P = zorm1::ProjectData{};
    P.ProjBez = "Titel \"Nord\"\r\nB";
    P.PosName = "Pos \xC5\x82";
    ASSERT_TRUE(zorm1::ArbeitskopieSchreiben("WEXASAVE"));
    zormb::EingabekopfLaden(zorma::ArbeitskopieKopf());
    const std::string bez = P.ProjBez, pos = P.PosName;
    vb::FileGuard d("WEXASAVE", vb::OpenMode::Input);
    std::string t;
    for (int i = 0; i < 14; ++i)
        vb::Input(d.nr(), t); // the count of slopes (no slope) and the 13 items of the head statement
    std::string b, nr, p;
    vb::Input(d.nr(), b, nr, p);
    EXPECT_EQ(b, bez);
    EXPECT_EQ(p, pos);
}

// Slopes the run wrote into its working copy come back as entered after the run changed them.
TEST_F(Nachlesen, SlopesOfARunComeBackAsEntered) {
    BeispielProjekt();
    P.AnzBoesch = 1;
    P.BoeschX1[1] = 0.0f;
    P.BoeschX2[1] = 6.0f;
    P.BoeschZ1[1] = 0.0f;
    P.BoeschZ2[1] = -3.0f;
    P.BoeschGamma[1] = 19.0f;
    P.BoeschPhi[1] = 32.5f;
    const zormcom::Eingabewerte w = zorma::EingabeAuswerten();
    P.AnzBoesch = 0;
    P.BoeschX2[1] = 0.0f;
    P.BoeschPhi[1] = 0.0f;
    zormb::EingabekopfLaden(w.Kopf);
    ASSERT_EQ(P.AnzBoesch, 1);
    EXPECT_FLOAT_EQ(P.BoeschX2[1], 6.0f);
    EXPECT_FLOAT_EQ(P.BoeschZ2[1], -3.0f);
    EXPECT_FLOAT_EQ(P.BoeschGamma[1], 19.0f);
    EXPECT_FLOAT_EQ(P.BoeschPhi[1], 32.5f);
}

// When the working copy cannot be written (a folder of that name is in the way), the run stops
// before any report or hand-over file is written: the record of the run would otherwise hold an
// old or missing copy.
TEST_F(Nachlesen, RunStopsWhenTheWorkingCopyCannotBeWritten) {
    BeispielProjekt();
    fs::create_directory(Datei("WEXASAVE"));
    EXPECT_THROW(zorma::EingabeAuswerten(), zor::CalcAbort);
    EXPECT_FALSE(fs::exists(Datei("LPTZW")));
    EXPECT_TRUE(fs::is_directory(Datei("WEXASAVE")));
    EXPECT_EQ(vb::FreeFile(), 1);
}

// Loads whose counts exceed what the run holds (ten wall loads, fifteen area loads, eight stages without a
// load) are refused before a load beyond the arrays is set.
TEST_F(Nachlesen, LoadsBeyondTheArraysAreRefused) {
    zormcom::Lastdatei luft, erd, stufen;
    for (auto* d : {&luft, &erd, &stufen}) {
        d->AnzLF = 1;
        d->Faelle.resize(1);
    }
    luft.Faelle[0].Luft.resize(11);
    erd.Faelle[0].Erd.resize(16);
    stufen.Faelle[0].Luft.resize(1);
    stufen.Faelle[0].Luft[0].NichtIn[0] = 9;
    for (const auto* d : {&luft, &erd, &stufen}) {
        try {
            zormcom::LastfallLaden(*d, 1);
            ADD_FAILURE() << d->Faelle[0].Luft.size() << " " << d->Faelle[0].Erd.size();
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
}

// Given passive points are divided by the safety of the earth resistance; a safety of 0 stops
// with an error instead of infinite ordinates.
TEST_F(Nachlesen, GivenPassivePointsWithoutSafetyAreRefused) {
    auto& L = zormcom::Lauf;
    P.zAush = 4.0f;
    P.Etap = 0.0f;
    L.AnzEphGegeben = 1;
    L.EphGegAktZ[1] = 5.0f;
    L.EphGegAktE[1] = -30.0f;
    try {
        zormcom::ErdwiderstandVorgabe();
        ADD_FAILURE();
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 11);
    }
}

} // namespace
