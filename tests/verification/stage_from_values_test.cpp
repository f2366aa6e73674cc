// The verification stage of one stage from values in memory: stage a's hand-over and the earth-pressure
// stage's result written by hand for the sand of tests/statics/stage_fixture.h (phi 30, gamma 18, no wall
// friction: earth pressure 6 z, characteristic passive resistance 54 (z - zAush), design 36 (z - zAush)), the
// statics of the stage run from them, and the verifications then called in a folder of their own that holds
// no file: they read none, and their report is checked against hand calculations.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/state.h"
#include "frame/run_status.h"
#include "frame/stage_table.h"
#include "platform/runtime/access_log.h"
#include "platform/runtime/vbfile.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/statics/solved_row.h"
#include "tests/statics/stage_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "verification/deep_slip_section.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

namespace {

using namespace statik_test;
namespace fs = std::filesystem;

class NachweiseAusWerten : public SandStatik {
protected:
    void TearDown() override {
        vb::CloseAll();
        if (!vorher_.empty()) fs::current_path(vorher_);
        SandStatik::TearDown();
    }
    // The statics of stage 1 from the values by hand, then the verifications of the stage in the empty folder
    // "nachweise"; the report's lines. Nothing is read there.
    std::vector<std::string> Nachweisen(const zormcom::Ankerlagendatei& lagen) {
        zormcom::AushubSpeichern(1);
        zormcom::Eingabewerte eingabe = EingabeAusWerten();
        eingabe.Ankerlagen = lagen;
        const zormb::Erddruckergebnis erddruck = ErddruckAusWerten();
        zor::Laufstatus status = zor::Laufstatus::Offen;
        statik_ = zormc::WandStatik(eingabe, erddruck, zormcom::Sickerzustand{}, {}, status);
        EXPECT_EQ(status, zor::Laufstatus::Weiter);
        zFussStatik_ = zormcom::Lauf.zFuss;
        return NachweisenAus(eingabe, erddruck, zormd::Nachweisausgang::Weiter);
    }
    // The verifications of stage 1 on the statics' result statik_ in the empty folder "nachweise"; the
    // report's lines. Nothing is read there.
    std::vector<std::string> NachweisenAus(const zormcom::Eingabewerte& eingabe,
                                           const zormb::Erddruckergebnis& erddruck,
                                           zormd::Nachweisausgang ausgang) {
        vb::CloseAll();
        vorher_ = fs::current_path();
        fs::create_directory("nachweise");
        fs::current_path("nachweise");
        EXPECT_TRUE(fs::is_empty(fs::current_path()));
        zormd::Nachweisstand stand;
        {
            vb::Zugriffsprotokoll protokoll;
            EXPECT_EQ(zormd::Nachweise(eingabe, erddruck, statik_, stand), ausgang);
            vb::CloseAll();
            EXPECT_EQ(protokoll.Lesungen(), 0);
        }
        return zortest::Zeilen("LPTZW");
    }
    // The numbers with decimals of a line, in their order (the report's "." as separator).
    static std::vector<double> Zahlen(const std::string& zeile) {
        std::vector<double> z;
        for (const std::string& t : zortest::DezimalzahlTexte(zeile, zortest::Trenner::Punkt))
            z.push_back(std::atof(t.c_str()));
        return z;
    }
    // The numbers of the first line holding `text`.
    static std::vector<double> Zahlen(const std::vector<std::string>& bericht, const std::string& text) {
        for (const std::string& l : bericht)
            if (l.find(text) != std::string::npos) return Zahlen(l);
        ADD_FAILURE() << "no line with " << text;
        return {};
    }
    zormc::Statikergebnis statik_;
    float zFussStatik_ = 0.0f;
    fs::path vorher_;
};

// The sheet pile wall (0.01 m: its axis 0.005 m behind its face) excavated to 6 m, one anchor at 1.5 m inclined
// 15 deg (5 to 20 m long), a free earth support. By hand: the earth support at 6 + 0.6 t carries the passive
// resistance 18 t^2; moments about the anchor, 3 zF^2 (2/3 zF - 1.5) = 18 t^2 (4.5 + 0.6 t), give t = 3.18383,
// zF = 9.18383, and the anchor the rest of 3 zF^2: Ah = 253.028 - 182.462 = 70.566 kN/m.
// The deep slip plane after Kranz from the foot point at the wall (0, zF) to the grout-body centre A of an
// anchor of length L: xA = L cos 15 - 0.005, zA = 1.5 + L sin 15; slip line at alpha = atan((zF - zA) / xA),
// weight G = 18 (zA + zF) / 2 xA, friction T = G tan(30 - alpha), earth pressure on the wall 3 zF^2 and on the
// substitute anchor wall 3 zA^2; possible force Ah,mögl = (3 zF^2 - 3 zA^2 + T) / (1 + tan 15 T / G). The
// search from lmin = 5 m in steps of 1 m, then 0.1 m, stops at the first length with Ah,mögl / Ah >= 1.5:
// 7.6 m gives 104.54 / 70.566 = 1.481, 7.7 m gives 109.52 / 70.566 = 1.552.
TEST_F(NachweiseAusWerten, AnAnchoredWallsDeepSlipPlaneByHand) {
    P.Wandfuss = 1;
    P.zAush = 6.0f;
    P.ZWandfuss = 6.0f;
    P.AnzAnker = 1;
    P.ZAnker[1] = 1.5f;
    P.AnkerLaengen = 1;
    zormcom::Vorgaben.ErsterLauf = 1;
    const std::vector<std::string> bericht = Nachweisen({1.5f, 1, {{1.5f, 15.0f, 5.0f, 20.0f}}});

    const double pi = std::acos(-1.0), a = 15.0 * pi / 180.0, phi = 30.0 * pi / 180.0;
    double t = 3.0;
    for (int i = 0; i < 60; ++i) { // Newton on the moments about the anchor
        const double zF = 6.0 + t;
        const double f = 3.0 * zF * zF * (2.0 / 3.0 * zF - 1.5) - 18.0 * t * t * (4.5 + 0.6 * t);
        const double df = 6.0 * zF * zF - 9.0 * zF - 18.0 * (9.0 * t + 1.8 * t * t);
        t -= f / df;
    }
    const double zF = 6.0 + t, Ah = 3.0 * zF * zF - 18.0 * t * t;
    ASSERT_NEAR(t, 3.18383, 1e-5);
    ASSERT_NEAR(Ah, 70.566, 1e-3);
    const auto moeglich = [&](double L) {
        const double xA = L * std::cos(a) - 0.005, zA = 1.5 + L * std::sin(a);
        const double alpha = std::atan((zF - zA) / xA), G = 18.0 * (zA + zF) / 2.0 * xA;
        const double T = G * std::tan(phi - alpha);
        return (3.0 * zF * zF - 3.0 * zA * zA + T) / (1.0 + std::tan(a) * T / G);
    };
    double L = 5.0;
    while (moeglich(L) / Ah < 1.5)
        L += 0.1;
    ASSERT_NEAR(L, 7.7, 1e-9);
    ASSERT_NEAR(moeglich(7.6) / Ah, 1.481, 0.001);

    // The anchor's force in the state table, the foot point of the slip plane at the wall.
    const auto anker = Zahlen(bericht, "Auflag.");
    ASSERT_EQ(anker.size(), 3u);
    EXPECT_NEAR(anker[2], Ah, 0.05);
    EXPECT_NEAR(Zahlen(bericht, "Fußpunkt der tiefen Gleitfuge").at(0), zF, 0.005);
    // The row of the anchor under the head of the deep slip plane: level, length, Summ.Ah, zul.SAh, eta; the
    // closing lines.
    const auto kopf = std::find_if(bericht.begin(), bericht.end(), [](const std::string& l) {
        return l.find("eta = zul.SAh/Summ.Ah") != std::string::npos;
    });
    ASSERT_LT(kopf + 2, bericht.end());
    const auto zeile = Zahlen(*(kopf + 2));
    ASSERT_EQ(zeile.size(), 5u);
    EXPECT_EQ(zeile[1], 7.70);
    EXPECT_NEAR(zeile[2], Ah, 0.05);
    EXPECT_NEAR(zeile[3], moeglich(7.7), 0.1);
    EXPECT_NEAR(zeile[4], moeglich(7.7) / Ah, 0.006);
    EXPECT_NEAR(Zahlen(bericht, "zGLF =").at(0), zF, 0.005);
    EXPECT_NEAR(Zahlen(bericht, "xAW  =").at(0), 7.7 * std::cos(a) - 0.005, 0.005);
    EXPECT_NEAR(Zahlen(bericht, "zAW  =").at(0), 1.5 + 7.7 * std::sin(a), 0.005);
    EXPECT_EQ(std::count_if(bericht.begin(), bericht.end(),
                            [](const std::string& l) { return l.find("UNZUL") != std::string::npos; }),
              0);
}

// The cantilevered sheet pile wall excavated to 3 m on a foot given at 12 m (the statics' foot 12.01 m), bedded
// below the excavation with 20 MN/m3 and checked against the passive resistance. Where a spring would press
// harder than the characteristic passive resistance 54 (z - 3) kN/m2, the statics reduces its modulus to that
// pressure over the deflection: each starred row of the bedding table gives reduced modulus x deflection = 54 t
// (MN/m3 x mm = kN/m2), the rows below it press less than the soil can take. The foot carries the whole
// earth pressure: 3 zF^2 = 432.72 kN/m at 12.01 m. The table's last row stands one below the last reduction,
// and the run keeps the statics' own foot level.
TEST_F(NachweiseAusWerten, ABeddedFootsReducedModuliTakeThePassiveResistanceByHand) {
    P.Wandfuss = 2;
    P.zAush = 3.0f;
    P.ZWandfuss = 12.0f;
    P.kzUeb[1] = 0;
    P.FussGebettet[1] = 1;
    P.BettAnz[1] = 2;
    P.BettT(1, 1) = 0.0f;
    P.BettC(1, 1) = 20.0f;
    P.BettT(1, 2) = 96.0f;
    P.BettC(1, 2) = 20.0f;
    P.BettungPruefen = 1;
    const std::vector<std::string> bericht = Nachweisen({1.5f, 0, {}});
    ASSERT_TRUE(statik_.Bettung.Reduziert);
    EXPECT_EQ(zormcom::Lauf.zFuss, zFussStatik_);
    EXPECT_NEAR(zFussStatik_, 12.01f, 1e-5f);

    // The deflection of the state table at each depth (rows: z, load, w, M, Q).
    const auto w = [&](double z) {
        for (const std::string& l : bericht) {
            const std::vector<double> n = Zahlen(l);
            if (n.size() == 5 && std::fabs(n[0] - z) < 0.001 && l.find("*") == std::string::npos) return n[2];
        }
        ADD_FAILURE() << "no row at " << z;
        return 0.0;
    };
    // The bedding table: z, t, given, reduced.
    const auto kopf = std::find_if(bericht.begin(), bericht.end(), [](const std::string& l) {
        return l.find("BETTUNGSZIFFERN MN/m3") != std::string::npos;
    });
    ASSERT_NE(kopf, bericht.end());
    int reduziert = 0, frei = 0;
    for (auto l = kopf + 3; l != bericht.end() && !l->empty(); ++l) {
        const std::vector<double> n = Zahlen(*l);
        ASSERT_EQ(n.size(), 4u) << *l;
        SCOPED_TRACE(*l);
        const double z = n[0], tiefe = z - 3.0, erdwiderstand = 54.0 * tiefe;
        EXPECT_NEAR(n[1], tiefe, 0.005);
        EXPECT_EQ(n[2], 20.0);
        if (l->find('*') != std::string::npos) {
            ++reduziert;
            EXPECT_LT(n[3], 20.0);
            EXPECT_NEAR(n[3] * w(z), erdwiderstand, 0.01 * erdwiderstand + 0.1);
        } else {
            ++frei;
            EXPECT_EQ(n[3], 20.0);
            EXPECT_LE(20.0 * w(z), erdwiderstand);
        }
    }
    EXPECT_GE(reduziert, 5);
    EXPECT_EQ(frei, 1);
    EXPECT_EQ(std::count(bericht.begin(), bericht.end(),
                         std::string(13, ' ') + "Ab hier: keine Reduktion der eingegebenen Bettung erforderlich."),
              1);
    EXPECT_NEAR(Zahlen(bericht, "vorh.A =").at(0), 3.0 * 12.01 * 12.01, 0.05);
}

// The verification of a stage from a statics' result written by hand, without the statics: the wall held at
// its head and hinged in rock at its foot 4 m down (excavated to 3 m) under the earth pressure 6 z, a beam
// simply supported over L = 4 m under a triangular load rising to q = 24 kN/m2, EI 50 MNm2/m. Its rows as a
// solver leaves them, by the closed form: at the head w = 0, rotation 7 q L^3 / (360 EI) = 0.59733,
// Q = q L / 6 = 16; at the foot w = 0, rotation -8 q L^3 / (360 EI), Q = -q L / 3 = -32. Zero shear at
// L / sqrt 3 = 2.3094, where the load is q / sqrt 3 = 13.856, M = q L^2 / (9 sqrt 3) = 24.634 and
// w = q x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 EI L) = 0.7883 mm. The head support takes 16, the rock 32: with
// the earth pressure 3 zF^2 = 48 the sum H1 is 0. Embedment 1.00 m, the wall 4.00 m long, no extra embedment.
// The statics' own state holds another wall (a foot at 9 m, a C force, an extra embedment, a fixity, an
// unconverged search): the verification takes none of it.
TEST_F(NachweiseAusWerten, AStageFromAStaticsResultWrittenByHand) {
    P.WandKopf = 2;
    P.Wandfuss = 3;
    P.zAush = 3.0f;
    P.ZWandfuss = 4.0f;
    zormcom::AushubSpeichern(1);
    const zormcom::Eingabewerte eingabe = EingabeAusWerten();
    const zormb::Erddruckergebnis erddruck = ErddruckAusWerten();

    const float q = 24.0f, L = 4.0f, ei = 50.0f;
    const auto zeile = zortest::GeloesteZeile;
    const float phi = q * L * L * L / (360.0f * ei);
    statik_ = {};
    statik_.Wand.Zeilen = {
        zormc::Ergebniszeile{}, zeile(zormc::kKopf, 0.0f, {}, {0.0f, 7.0f * phi, 0.0f, q * L / 6.0f}),
        zeile(zormc::kFeld, L, {L, ei, 0.0f, q, 0.0f}, {0.0f, -8.0f * phi, 0.0f, -q * L / 3.0f}),
        zeile(zormc::kEnde, L, {}, {0.0f, -8.0f * phi, 0.0f, -q * L / 3.0f})};
    statik_.Wand.zFuss = L;
    St.EahErd = 3.0f * L * L; // the statics' earth-pressure resultant down to the foot
    // The statics' own state of another stage.
    St.ErgebnisTabelle[1] = zeile(zormc::kKopf, 0.0f, {}, {5.0f, 1.0f, 0.0f, 50.0f});
    St.ErgebnisTabelle[2] =
        zeile(zormc::kFeld, 9.0f, {9.0f, ei, 10.0f, 0.0f, 0.0f}, {5.0f, -1.0f, 7.0f, -40.0f});
    St.ErgebnisTabelle[3] = zeile(zormc::kEnde, 9.0f, {}, {5.0f, -1.0f, 7.0f, -40.0f});
    St.AnzZeilen = 4;
    zormcom::Lauf.zFuss = 9.0f;
    St.CKraft = -100.0f;
    St.DeltaT = 0.7f;
    St.EinspErg = 50.0f;
    St.KeineKonvergenz = 20000;
    const std::vector<std::string> bericht = NachweisenAus(eingabe, erddruck, zormd::Nachweisausgang::Weiter);

    const double x = 4.0 / std::sqrt(3.0);
    const double w =
        24.0 * x * (7.0 * 256.0 - 10.0 * 16.0 * x * x + 3.0 * x * x * x * x) / (360.0 * 50.0 * 4.0);
    ASSERT_NEAR(w, 0.7883, 1e-4);
    const auto mit = [&](const std::string& text) {
        std::vector<std::vector<double>> z;
        for (const std::string& l : bericht)
            if (l.find(text) != std::string::npos) z.push_back(Zahlen(l));
        return z;
    };
    // The state table: the held head, the zero-shear row, the field's end, the rock bearing.
    EXPECT_EQ(mit(" Auflag.+"), (std::vector<std::vector<double>>{{0.0, 0.0, 0.0, 0.0, 16.0, 16.0}}));
    std::vector<std::vector<double>> stern;
    for (const auto& z : mit("*"))
        if (z.size() == 5) stern.push_back(z);
    ASSERT_EQ(stern.size(), 1u);
    const std::vector<double> null = {
        std::round(x * 100.0) / 100.0, std::round(24.0 / std::sqrt(3.0) * 100.0) / 100.0,
        std::round(w * 100.0) / 100.0, std::round(24.0 * 16.0 / (9.0 * std::sqrt(3.0)) * 100.0) / 100.0, 0.0};
    EXPECT_EQ(stern[0], null); // 2.31 13.86 0.79 24.63 0.00
    EXPECT_EQ(mit("   -32.00").at(0), (std::vector<double>{4.0, 24.0, 0.0, 0.0, -32.0}));
    EXPECT_EQ(mit(" Felslag.+"), (std::vector<std::vector<double>>{{0.0, -32.0, 32.0}}));
    // The balance, the embedment and the summary.
    EXPECT_EQ(Zahlen(bericht, "Summe              H1"), std::vector<double>{0.0});
    EXPECT_EQ(Zahlen(bericht, "Rechn. Einbindetiefe  t"), std::vector<double>{1.0});
    EXPECT_EQ(Zahlen(bericht, "Gesamte Wandlänge"), std::vector<double>{4.0});
    EXPECT_EQ(Zahlen(bericht, "max M    ="), std::vector<double>{24.6});
    EXPECT_EQ(Zahlen(bericht, "min Q    ="), std::vector<double>{-32.0});
    // Nothing of the other stage's C force, extra embedment, fixity or unconverged search.
    for (const char* text : {"Kraft  C", "Rammtiefenzuschlag", "Einspanngrad", "Keine Konvergenz", "9.00"})
        EXPECT_TRUE(mit(text).empty()) << text;
}

} // namespace
