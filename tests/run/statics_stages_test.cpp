// Stage a, earth pressure and statics of the example projects through the run driver, every solved
// stage checked on its rows (equilibrium of forces and moments, head and foot conditions, deflections at
// the supports, the foot criterion) and the sheet pile and soldier pile stages against hand values from
// the earth-pressure stage's design values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "earthpressure/diagrams.h"
#include "earthpressure/state.h"
#include "frame/run_state.h"
#include "frame/run_status.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/run_windows.h"
#include "statics/beam_solver.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/support/environment.h"
#include "tests/support/working_folder.h"

namespace {

using zorm1::P;
using zorm1::ResetProjectData;
using zormc::St;
namespace fs = std::filesystem;

// What a solved stage left, for the hand checks after the run.
struct StatikStufe {
    float zFuss = 0, ZRuhedruckFuss = 0, HUmlagerung = 0, CKraft = 0, DeltaT = 0, SigV = 0, Kp = 0, E = 0,
          Mmin = 0, zMmin = 0, UmZ1 = 0, UmZ2 = 0, EpsUml = 0, BegrOben = 0;
    int figur = 0, wandfuss = 0, bettung = 0;
};

class Stufenpruefung : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override {
        Zuruecksetzen();
        zorrun::StufenStandard();
    }
    static void Zuruecksetzen() { zortest::LaufUmgebungZuruecksetzen(); }

    // Moment at depth z inside the element that contains it, from the state at its top.
    static float MomentIn(float z) {
        float zo = 0.0f;
        for (int i = 1; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[i];
            if (static_cast<int>(r[zormc::kArt]) == zormc::kFeld && zo <= z && z <= r[zormc::kTiefe]) {
                const auto& v = St.ErgebnisTabelle[i - 1];
                const float x = z - zo, l = r[zormc::kP1], p0 = r[zormc::kP1 + 2], dp = r[zormc::kP1 + 3];
                return v[zormc::kM] + v[zormc::kQ] * x - x * x * (p0 / 2.0f + dp * x / (6.0f * l));
            }
            if (static_cast<int>(r[zormc::kArt]) != zormc::kKopfMarke) zo = r[zormc::kTiefe];
        }
        return 0.0f;
    }

    // The checks of one solved stage, its supports held at the deflections the run handed it (w.senkungen).
    void Pruefen(const zorrun::Stufenwerte& w) {
        SCOPED_TRACE("Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr));
        ASSERT_GT(St.AnzZeilen, 3);
        float Mmax = 1.0f;
        for (int i = 1; i < St.AnzZeilen; ++i)
            Mmax = std::max(Mmax, std::fabs(St.ErgebnisTabelle[i][zormc::kM]));
        const float tolQ = 0.002f * Mmax + 0.05f, tolM = 0.002f * Mmax + 0.05f;
        // Rows: Q and M carried from row to row by the loads, the jumps and the springs.
        float Q = St.ErgebnisTabelle[1][zormc::kQ], M = St.ErgebnisTabelle[1][zormc::kM];
        for (int i = 2; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[i];
            const int art = static_cast<int>(r[zormc::kArt]);
            if (art == zormc::kFeld) {
                const float l = r[zormc::kP1], p0 = r[zormc::kP1 + 2], dp = r[zormc::kP1 + 3];
                M += Q * l - l * l * (p0 / 2.0f + dp / 6.0f);
                Q -= l * (p0 + dp / 2.0f);
            } else if (art == zormc::kPunkt) {
                M += r[zormc::kP1 + 2];
                Q += r[zormc::kP1 + 3] + r[zormc::kP1 + 4] * r[zormc::kW];
            } else if (art == zormc::kAuflager || art == zormc::kGelenk) {
                Q += r[zormc::kP1 + 3];
            }
            EXPECT_NEAR(r[zormc::kQ], Q, tolQ) << "row " << i;
            EXPECT_NEAR(r[zormc::kM], M, tolM) << "row " << i;
            Q = r[zormc::kQ];
            M = r[zormc::kM];
            if (art == zormc::kAuflager) {
                EXPECT_NEAR(r[zormc::kW], zormc::AuflagerVerschiebung(w.senkungen, r[zormc::kTiefe]), 0.01f)
                    << "support at " << r[zormc::kTiefe];
            }
            if (art == zormc::kGelenk) {
                EXPECT_NEAR(r[zormc::kM], 0.0f, tolM);
            }
        }
        // Head and foot conditions.
        const auto& kopf = St.ErgebnisTabelle[1];
        const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
        ASSERT_EQ(static_cast<int>(fuss[zormc::kArt]), zormc::kEnde);
        for (int k = 1; k <= 2; ++k) {
            const int a = St.KopfUnbekannte[k], f = St.FussBedingung[k];
            const float tolA = a >= 3 ? tolM : 0.01f, tolF = f >= 3 ? tolM : 0.01f;
            EXPECT_NEAR(kopf[zormc::kW + a - 1], 0.0f, tolA) << "head " << a;
            EXPECT_NEAR(fuss[zormc::kW + f - 1], 0.0f, tolF) << "foot " << f;
        }
        EXPECT_NEAR(fuss[zormc::kTiefe], zormcom::Lauf.zFuss, 1e-3f);
        // Foot criterion of the search.
        if (P.Wandfuss == 4 && St.GelenkFussModus == 0 && St.ZFussVorgabe == 0.0f) {
            EXPECT_LT(std::fabs(fuss[zormc::kM]), 0.03f * Mmax)
                << "foot " << zormcom::Lauf.zFuss << " iterations " << St.IterZaehler << " "
                << St.KeineKonvergenz << " Eph " << St.Eph;
        }
        if (P.Wandfuss == 1 && zormc::St.BettungStufe == 0) {
            EXPECT_LE(St.Bh, St.Eph * 1.02f + 1.0f);
        }
        if (P.Wandfuss == 4 && St.GelenkFussModus == 0) {
            EXPECT_LE(St.CKraft, 0.0f);
        }

        // A redistribution figure carries EFaktor x E: the load of the rows down to the figure's depth less
        // the limited loads (added unredistributed to the +20 figures) and the water pressure.
        const int g = P.UmFigur % 20;
        if (P.Erddruckart == 1 && zormcom::Lauf.UmZeitAkt == 0 && (g == 1 || g == 2 || g == 4 || g == 5) &&
            P.AnzZusatzSpannung == 0 && St.AnzAuflagerKopf > 0) {
            const float H = St.UmlagerungsTiefe;
            float last = 0.0f, zo = 0.0f;
            for (int i = 1; i < St.AnzZeilen; ++i) {
                const auto& r = St.ErgebnisTabelle[i];
                if (static_cast<int>(r[zormc::kArt]) == zormc::kFeld && r[zormc::kTiefe] <= H + 1e-4f)
                    last += r[zormc::kP1] * (r[zormc::kP1 + 2] + r[zormc::kP1 + 3] / 2.0f);
                if (static_cast<int>(r[zormc::kArt]) != zormc::kKopfMarke) zo = r[zormc::kTiefe];
            }
            (void)zo;
            float begr = 0.0f, wasser = 0.0f, y = 0.0f;
            if (P.UmFigur > 20) zormc::Integrieren(zormb::B.BegrLastKopie, H, begr, y);
            zormc::Integrieren(St.WasserErd, H, wasser, y);
            EXPECT_NEAR(last - begr - wasser, P.EFaktor * St.LastResultierendeOben, 0.002f * last + 0.05f)
                << "figure " << P.UmFigur << " to " << H;
            ++figuren;
        }

        // Keep the values of the stage.
        StatikStufe s;
        s.zFuss = zormcom::Lauf.zFuss;
        s.ZRuhedruckFuss = St.ZRuhedruckFuss;
        s.HUmlagerung = zormc::St.HUmlagerung;
        s.CKraft = St.CKraft;
        s.DeltaT = St.DeltaT;
        s.SigV = St.CKraftSigV;
        s.Kp = St.CKraftKp;
        s.E = St.LastResultierendeOben;
        s.figur = P.UmFigur;
        s.wandfuss = P.Wandfuss;
        s.bettung = zormc::St.BettungStufe;
        s.UmZ1 = P.UmZ1;
        s.UmZ2 = P.UmZ2;
        s.EpsUml = P.EpsUml;
        float a = 0.0f, y = 0.0f;
        zormc::Integrieren(zormb::B.BegrLastKopie, St.UmlagerungsTiefe, a, y);
        s.BegrOben = a;
        s.Mmin = 0.0f;
        for (float z = 0.0f; z <= zormcom::Lauf.zFuss; z += 0.001f) {
            const float m = MomentIn(z);
            if (m < s.Mmin) s.Mmin = m, s.zMmin = z;
        }
        stufen[{P.LFNr, P.AushNr}] = s;
    }

    void Rechnen(const std::string& beispiel) {
        const std::string v = zortest::BeispielKopieren(beispiel);
        ASSERT_FALSE(v.empty());
        Zuruecksetzen();
        zorrun::Stufen().Nachweise = [this](zorrun::Stufenwerte& w) {
            if (P.LFNr == 1) Pruefen(w);
            return zorrun::NachweisePlatzhalter(w);
        };
        // Without the verifications, no maxima and no design at the end.
        zorrun::Stufen().LastfallAbschliessen = {};
        zorrun::Stufen().LaufAbschliessen = zorrun::LaufAbschlussPlatzhalter;
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        ASSERT_FALSE(stufen.empty());
    }

    std::map<std::pair<int, int>, StatikStufe> stufen;
    int figuren = 0; // stages whose redistributed resultant was checked
    zortest::WorkingFolder ordner_;
    zortest::Umgebung umgebung_;
};

// Sheet pile, load case 1 (design values: 3.353 at the head, 12.405 above and 11.128 below 1.5 m, then
// +5.714 per m; Kpgh 5.4703, gamma 19, Etap 1.3): load zero point 3.804, Blum foot 6.3265 (the search
// stops within 0.002 below), C -187.4, largest moment -112.65 at 4.95 m, extra embedment 0.296
// (sigma 19 x 6.327 + ... = 123.7, Kp 3.3225).
TEST_F(Stufenpruefung, SheetPileFixedAfterBlum) {
    Rechnen("Spundwand_frei");
    const StatikStufe& s = stufen.at({1, 1});
    EXPECT_EQ(s.wandfuss, 4);
    EXPECT_NEAR(s.ZRuhedruckFuss, 3.804f, 0.001f);
    EXPECT_GE(s.zFuss, 6.3265f - 1e-4f);
    EXPECT_LE(s.zFuss, 6.3265f + 0.0021f);
    EXPECT_NEAR(s.CKraft, -187.4f, 0.3f);
    EXPECT_NEAR(s.Mmin, -112.65f, 0.06f);
    EXPECT_NEAR(s.zMmin, 4.95f, 0.01f);
    EXPECT_NEAR(s.SigV, 123.7f, 0.1f);
    EXPECT_NEAR(s.Kp, 3.3225f, 0.001f);
    EXPECT_NEAR(s.DeltaT, 0.296f, 0.002f);
}

// Soldier pile wall, load case 1: stage 2 gets figure 5 (0, 2.5, 0.5) for E = 109.49 - 30.52 (the limited
// loads act unredistributed), stage 3 figure 4 (1.5, 4.0, 0) for E = 250.88 - 34.28.
TEST_F(Stufenpruefung, AnchoredSoldierPileWall) {
    Rechnen("Traegerbohlwand_verankert");
    const StatikStufe& s2 = stufen.at({1, 2});
    EXPECT_EQ(s2.figur, 25);
    EXPECT_FLOAT_EQ(s2.UmZ1, 0.0f);
    EXPECT_FLOAT_EQ(s2.UmZ2, 2.5f);
    EXPECT_FLOAT_EQ(s2.EpsUml, 0.5f);
    EXPECT_NEAR(s2.E, 109.49f - 30.52f, 0.05f);
    const StatikStufe& s3 = stufen.at({1, 3});
    EXPECT_EQ(s3.figur, 24);
    EXPECT_FLOAT_EQ(s3.UmZ1, 1.5f);
    EXPECT_FLOAT_EQ(s3.UmZ2, 4.0f);
    EXPECT_FLOAT_EQ(s3.EpsUml, 0.0f);
    EXPECT_NEAR(s3.E, 250.88f - 34.28f, 0.05f);
    EXPECT_GE(figuren, 2);
}

TEST_F(Stufenpruefung, BracedDiaphragmWallWithItsFirstStageFixedAfterBlum) {
    Rechnen("Schlitzwand_gesteift_GW");
    EXPECT_EQ(static_cast<int>(stufen.size()), P.AnzAush);
    EXPECT_EQ(stufen.at({1, 1}).wandfuss, 4);
    EXPECT_EQ(stufen.at({1, 1}).bettung, 0);
    // Every "***" note of the statics stands in the report copy; none says that a bound was reached.
    const std::string bericht = vb::ReadFileBytes("Schlitzwand_gesteift_GW.AUS");
    std::size_t pos = 0;
    while ((pos = bericht.find("*** Lastfall", pos)) != std::string::npos) {
        const std::string zeile = bericht.substr(pos, bericht.find('\r', pos) - pos);
        EXPECT_EQ(zeile.find("nicht konvergiert"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Ende der Schichten"), std::string::npos) << zeile;
        ++pos;
    }
}

} // namespace
