// The statics of one stage from values in memory: stage a's hand-over and the earth-pressure stage's result
// written here by hand for the sand stage of stage_fixture.h (earth pressure 6 z, design passive resistance
// 36 (z - zAush)), no earlier stage run and no working file in the folder, checked against the closed-form
// Blum foot of stage_foot_search_test.cpp. The statics reads no file of the run: an empty working folder is
// all it has.
#include <cmath>
#include <filesystem>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/state.h"
#include "frame/run_status.h"
#include "frame/stage_table.h"
#include "stage_fixture.h"
#include "statics/stage.h"
#include "statics/state.h"

namespace {

using namespace statik_test;
namespace fs = std::filesystem;

using StatikAusWerten = SandStatik;

// Blum, zAush 4, superposed: net load 144 - 30 z below 4 m, zero point 4.8; the foot moment of the net load
// vanishes at 4 6^(1/3) / (6^(1/3) - 1) = 8.8952; C = 48 + [144 z - 15 z^2] from 4 to the foot = -194.2;
// DeltaT = 1.5 C / (2 Kp 18 zFuss) = 0.303.
TEST_F(StatikAusWerten, BlumFootOfACantileverWithoutEarlierStagesOrAWorkingFile) {
    P.Wandfuss = 4;
    P.ZWandfuss = 4.0f;
    P.kzUeb[1] = 1;
    zormcom::AushubSpeichern(1);
    ASSERT_TRUE(fs::is_empty(fs::current_path()));
    const zormcom::Eingabewerte eingabe = EingabeAusWerten();
    const zormb::Erddruckergebnis erddruck = ErddruckAusWerten();
    const zormcom::Sickerzustand sicker;
    zor::Laufstatus status = zor::Laufstatus::Offen;
    const zormc::Statikergebnis ergebnis = zormc::WandStatik(eingabe, erddruck, sicker, {}, status);
    ASSERT_EQ(status, zor::Laufstatus::Weiter);

    const double exakt = 4.0 * std::cbrt(6.0) / (std::cbrt(6.0) - 1.0);
    const float zf = zormcom::Lauf.zFuss;
    EXPECT_GE(zf, exakt - 1e-4);
    EXPECT_LE(zf, exakt + 0.0021);
    EXPECT_NEAR(St.HUmlagerung, 4.8f, 0.001f);
    const float ck = 48.0f + (144.0f * zf - 15.0f * zf * zf) - (144.0f * 4.0f - 15.0f * 16.0f);
    EXPECT_NEAR(St.CKraft, ck, 0.1f);
    EXPECT_NEAR(St.CKraft, -194.2f, 0.4f);
    EXPECT_NEAR(St.SohlSpannungFuss, 18.0f * zf, 0.01f);
    EXPECT_NEAR(St.DeltaT, 0.303f, 0.002f);
    // What it hands on: the seepage state without seepage, and the passive diagram of the layer
    // coefficients (flag 0) in characteristic ordinates, 54 (z - 4) down to the end of the layers.
    EXPECT_EQ(ergebnis.Sicker.Geaendert, 0);
    EXPECT_EQ(ergebnis.Sicker.WasserwichteErd, 10.0f);
    EXPECT_EQ(ergebnis.Epp.Art, 0);
    ASSERT_TRUE(ergebnis.Epp.MitListe);
    ASSERT_GE(ergebnis.Epp.Zeilen.size(), 2u);
    const auto& letzte = ergebnis.Epp.Zeilen.back();
    EXPECT_NEAR(letzte[1], -54.0f * (letzte[0] - 4.0f), 0.05f);
}

} // namespace
