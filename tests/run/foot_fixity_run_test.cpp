// The degree of fixity each stage's foot reached, through a whole run: the anchored sheet pile wall kept
// among the whole-run outputs as "Spundwand_Einspannung" (tests/data), AZ 26-700 (EI 125.41 MNm2/m, web 1.22
// cm, height 46.0 cm) in medium dense sand (phi 30, gamma 18 kN/m3, delta_a +20, delta_p -15), an unlimited
// surface load of 10 kN/m2, partial factors BS-T (gamG 1.20, gamRe 1.30), one anchor at 1.5 m:
//   stage 1 excavated to 2.0 m, a cantilever fixed after Blum (the foot reaches 100 %),
//   stage 2 excavated to 4.5 m with the anchor, on a free earth support (0 %),
//   stage 3 excavated to 6.0 m with the anchor, its foot fixed after Blum (100 %).
// Below the excavation a positive shear force of a foot that is not bedded enters the design with
// 1 - 0.5 x fixity / 100: the C force at the foot of stages 1 and 3 with half its value, stage 2 unreduced.
// Each stage's "max Q(d)", the steel check's shear and the governing shear of the design are held against the
// hand calculation below, and so is each state's reduced shear line in the envelope of the load case, drawn
// with the current values of the stage page holding the last stage (the foot fixed after Blum), as the page
// leaves them when that stage was entered last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "graphics/drawing.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "platform/draw/recorder.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/run_fixture.h"
#include "tests/support/own_beam.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "verification/anchor_files.h"

namespace {

using zorm1::P;
using zortest::EigenerBalken;

constexpr double kPiFuss = 3.14159265358979323846;

// The numbers of a report line, read with its decimal comma.
std::vector<double> FussZahlen(const std::string& zeile) {
    std::vector<double> z;
    for (std::string t : zortest::DezimalzahlTexte(zeile, zortest::Trenner::Komma)) {
        std::replace(t.begin(), t.end(), ',', '.');
        z.push_back(std::stod(t));
    }
    return z;
}

// The hand calculation. Coulomb's coefficients of plane slip surfaces:
//   Kah = cos^2 phi / (1 + sqrt(sin(phi + da) sin phi / cos da))^2 = 0.27938,
//   Kph = cos^2 phi / (1 - sqrt(sin(phi - dp) sin phi / cos dp))^2 = 4.80693 (dp = -15, cos dp in both);
// the design load of the active pressure e(z) = 1.2 Kah (10 + 18 z) = c0 + c1 z over the whole wall, and the
// design passive resistance b s = Kph 18 s / 1.30 at s below the excavation level.
struct FussBoden {
    double c0 = 0, c1 = 0, b = 0;
    FussBoden() {
        const double phi = 30 * kPiFuss / 180, da = 20 * kPiFuss / 180, dp = -15 * kPiFuss / 180;
        const double cp = std::cos(phi) * std::cos(phi);
        const double kah = cp / std::pow(1 + std::sqrt(std::sin(phi + da) * std::sin(phi) / std::cos(da)), 2);
        const double kph = cp / std::pow(1 - std::sqrt(std::sin(phi - dp) * std::sin(phi) / std::cos(dp)), 2);
        c0 = 1.2 * kah * 10;
        c1 = 1.2 * kah * 18;
        b = kph * 18 / 1.3;
    }
    double e(double z) const { return c0 + c1 * z; }
    double E(double z1, double z2) const { return c0 * (z2 - z1) + c1 * (z2 * z2 - z1 * z1) / 2; }
    // The moment of the active load between z1 and z2 about the depth p.
    double M(double z1, double z2, double p) const {
        const auto f = [&](double z) {
            return c0 * (z * z / 2 - p * z) + c1 * (z * z * z / 3 - p * z * z / 2);
        };
        return f(z2) - f(z1);
    }
};

// The root of f between a and b (a sign change) by halving.
template <class F> double Halbieren(F f, double a, double b) {
    const bool fa = f(a) > 0;
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        ((f(m) > 0) == fa ? a : b) = m;
    }
    return (a + b) / 2;
}

// The wall of a stage fixed after Blum as an own beam (tests/support/own_beam.h): the load e(z) down to the
// excavation level H, below it e(z) - b (z - H) down to the foot H + t, the foot held in w and phi (its C
// force the shear above it), the anchor at 1.5 m, when given, held at the deflection wAnker (mm) the stage
// before left it at. Its cubic elements give the exact deflections and forces at their nodes under a linear
// load: nodes at 1.5 m, at the excavation level and at the load's zero point below it, where the shear is
// smallest.
EigenerBalken Blum(const FussBoden& b, double H, double t, const double* wAnker) {
    EigenerBalken w;
    const double k = b.b - b.c1, zF = H + t;
    std::vector<double> z{0.0, 1.5, H, std::min(H + b.e(H) / k, zF), zF};
    z.erase(std::unique(z.begin(), z.end()), z.end());
    for (double zk : z)
        w.knoten.push_back(EigenerBalken::Knoten::Bei(zk));
    const auto last = [&](double zz) { return b.e(zz) - (zz > H ? b.b * (zz - H) : 0.0); };
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
        w.felder.push_back({125.412, last(z[i]), last(z[i + 1]), 0, 0});
    if (wAnker) w.knoten[1].w = *wAnker;
    w.fussW = w.fussPhi = true;
    EXPECT_TRUE(w.Loesen());
    return w;
}

// What the hand calculation gives for a stage: the largest shear that enters the design (the positive one
// below the excavation with the stage's own factor), the smallest shear, and the C force at the foot.
struct FussStufe {
    double maxQ = 0, minQ = 0, C = 0, zFuss = 0;
};

// Stage 1: the cantilever fixed after Blum, excavated to H = 2.0 m. The foot H + t where the moment of all
// loads about it vanishes,
//   E1 (H + t - z1) + e(H) t^2 / 2 - (b - c1) t^3 / 6 = 0,  E1 = E(0, H) at z1,
// the C force C = E1 + e(H) t - (b - c1) t^2 / 2 (the shear at the foot, positive), the smallest shear at the
// load's zero point s0 = e(H) / (b - c1). The foot reaches full fixity: max Q(d) = 0.5 C.
FussStufe Stufe1(const FussBoden& b, double& wAnker) {
    const double H = 2.0, k = b.b - b.c1, E1 = b.E(0, H), z1 = b.M(0, H, 0) / E1, eH = b.e(H);
    const double t = Halbieren(
        [&](double s) { return E1 * (H + s - z1) + eH * s * s / 2 - k * s * s * s / 6; }, 0.5, 10.0);
    const double s0 = eH / k;
    FussStufe s;
    s.C = -(E1 + eH * t - k * t * t / 2);
    s.minQ = -(E1 + eH * s0 - k * s0 * s0 / 2);
    s.maxQ = 0.5 * s.C;
    s.zFuss = H + t;
    // The deflection at 1.5 m that the anchor set after this stage keeps.
    const EigenerBalken w = Blum(b, H, t, nullptr);
    wAnker = NAN;
    for (std::size_t i = 0; i < w.knoten.size(); ++i)
        if (std::fabs(w.knoten[i].z - 1.5) < 1e-9) wAnker = w.w[i];
    return s;
}

// Stage 2: excavated to H = 4.5 m on a free earth support: the support at H + 0.6 t carries the design
// passive force b t^2 / 2, the moments about the anchor ask
//   int_0^(H+t) e(z) (z - 1.5) dz / (H - 1.5 + 0.6 t) = b t^2 / 2,
// the anchor the rest, A = E(0, H + t) - b t^2 / 2. The shear just below the anchor A - E(0, 1.5) is the
// largest one (the positive shear below the earth support, E(H + 0.6 t, H + t), is smaller and is not
// reduced: the free foot reaches no fixity); the smallest one just above the earth support, A - E(0, H + 0.6
// t).
FussStufe Stufe2(const FussBoden& b) {
    const double H = 4.5;
    const double t = Halbieren(
        [&](double s) { return b.M(0, H + s, 1.5) / (H - 1.5 + 0.6 * s) - b.b * s * s / 2; }, 0.1, 10.0);
    const double A = b.E(0, H + t) - b.b * t * t / 2;
    FussStufe s;
    s.maxQ = std::max(A - b.E(0, 1.5), b.E(H + 0.6 * t, H + t));
    s.minQ = A - b.E(0, H + 0.6 * t);
    s.zFuss = H + t;
    return s;
}

// Stage 3: excavated to H = 6.0 m with the anchor held where stage 1 left the wall, the foot fixed after
// Blum: the own beam held at the foot in w and phi, the foot t deep where the beam's moment at the foot
// vanishes. The C force is the shear at the foot; the largest shear that enters the design the larger of the
// shear just below the anchor and 0.5 C.
FussStufe Stufe3(const FussBoden& b, double wAnker) {
    const double H = 6.0;
    const auto fussmoment = [&](double t) { return Blum(b, H, t, &wAnker).Moben.back(); };
    const double t = Halbieren(fussmoment, 2.0, 5.0);
    const EigenerBalken w = Blum(b, H, t, &wAnker);
    FussStufe s;
    s.C = w.Qoben.back();
    double qAnker = 0;
    for (std::size_t i = 0; i < w.knoten.size(); ++i) {
        s.minQ = std::min({s.minQ, w.Qoben[i], w.Qunten[i]});
        if (std::fabs(w.knoten[i].z - 1.5) < 1e-9) qAnker = w.Qunten[i];
    }
    s.maxQ = std::max(qAnker, 0.5 * s.C);
    s.zFuss = H + t;
    return s;
}

class Einspannung : public zortest::LaufTest {
protected:
    // The run of the kept project in the folder of the test: complete, without a message.
    void Rechnen() {
        projekt_ = zortest::BeispielKopieren("Spundwand_Einspannung");
        ASSERT_FALSE(projekt_.empty());
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        EXPECT_EQ(zorrun::ProjektRechnen(projekt_), zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        bericht_ = zortest::Zeilen(projekt_ + ".AUS");
    }
    // The lines from the state table of stage s to the next one.
    std::vector<std::string> Abschnitt(int s) const {
        const std::string kopf = "ZUSTANDS-GRÖSSEN  LASTFALL  1,   AUSHUB  " + std::to_string(s);
        std::vector<std::string> a;
        bool drin = false;
        for (const std::string& z : bericht_) {
            if (z.find("ZUSTANDS-GRÖSSEN") != std::string::npos) drin = z.find(kopf) != std::string::npos;
            if (drin) a.push_back(z);
        }
        EXPECT_FALSE(a.empty()) << "no state table of stage " << s;
        return a;
    }
    // The numbers of the first line of stage s's section that holds `text`; none without such a line.
    std::vector<double> Stufenzeile(int s, const std::string& text) const {
        for (const std::string& z : Abschnitt(s))
            if (z.find(text) != std::string::npos) return FussZahlen(z);
        return {};
    }
    std::string projekt_;
    std::vector<std::string> bericht_;
};

// Each stage's largest shear force for the design with the fixity its own foot reached, and the design of the
// run with the largest of them. By hand (above): stage 1 t = 2.03 m, C = 75.0 kN/m, max Q(d) = 37.5; stage 2
// t = 1.54 m, A = 51.6 kN/m, max Q(d) = 39.8 (the shear below its earth support, 23.3, stays whole); stage 3,
// the anchor held at the 0.57 mm of stage 1, t = 3.32 m, A = 70.9, C = 143.9 kN/m, max Q(d) = 71.9 (the shear
// below the anchor 59.1 is smaller). The steel check takes 71.9 kN/m, tau = 10 x 71.9 / 1.22 / 46.0 = 12.8
// N/mm2; the governing shear of the design with its local forces is that section, at stage 3's foot. Read
// with the fixity of stage 2 (0 %), stage 3 would design for 143.9 kN/m; read with the last stage's (100 %)
// for stage 2, its picture would halve its shear below the earth support and its wall would be 0.15 m longer,
// as the extra embedment of a fixity asks (at least 0.1 t x fixity / 100 up to its centimetre: 0.21 m for
// stage 1 (0.203) and 0.34 m for stage 3 (0.332)).
TEST_F(Einspannung, EachStageDesignsItsShearWithTheFixityItsOwnFootReached) {
    const FussBoden b;
    double wAnker = NAN;
    const FussStufe s1 = Stufe1(b, wAnker), s2 = Stufe2(b), s3 = Stufe3(b, wAnker);
    // (The hand figures themselves: 75.0, 37.5, 39.8, 143.9 and 71.9 as the comment above says.)
    ASSERT_NEAR(s1.C, 75.0, 0.1);
    ASSERT_NEAR(wAnker, 0.57, 0.01);
    ASSERT_NEAR(s2.maxQ, 39.8, 0.1);
    ASSERT_NEAR(s3.C, 143.9, 0.3);
    ASSERT_GT(0.5 * s3.C, s3.maxQ - 1e-9);
    Rechnen();

    // The figures depend on the foot the program's search stopped at (within a few millimetres): 0.2 % beside
    // the printed digits.
    const auto nahe = [](double ist, double soll) {
        return std::fabs(ist - soll) <= 0.05 + 0.002 * std::fabs(soll);
    };
    // a stress of the steel block, read rounded up at its one decimal: up to a tenth above
    const auto naheAufgerundet = [](double ist, double soll) {
        return ist >= soll - 0.002 * std::fabs(soll) && ist <= soll + 0.1 + 0.002 * std::fabs(soll);
    };
    const FussStufe stufen[] = {s1, s2, s3};
    double qBemessung = 0;
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const FussStufe& h = stufen[s - 1];
        ASSERT_EQ(Stufenzeile(s, "max Q(d) =").size(), 1u);
        EXPECT_PRED2(nahe, Stufenzeile(s, "max Q(d) =")[0], h.maxQ);
        ASSERT_EQ(Stufenzeile(s, "min Q(d) =").size(), 1u);
        EXPECT_PRED2(nahe, Stufenzeile(s, "min Q(d) =")[0], h.minQ);
        qBemessung = std::max({qBemessung, h.maxQ, -h.minQ});
        // The fixity asks for an extra embedment of at least 0.1 t x fixity / 100 under partial factors: 0.1
        // t for the feet fixed after Blum; none for the free foot, whose wall ends at its t.
        const double t = h.zFuss - (s == 1 ? 2.0 : s == 2 ? 4.5 : 6.0);
        const auto mindestens = Stufenzeile(s, "(min dt =");
        if (s == 2) {
            EXPECT_TRUE(mindestens.empty());
            EXPECT_TRUE(Stufenzeile(s, "Rammtiefenzuschlag   dt =").empty());
            ASSERT_EQ(Stufenzeile(s, "Gesamte Wandlänge").size(), 1u);
            EXPECT_NEAR(Stufenzeile(s, "Gesamte Wandlänge")[0], h.zFuss, 0.006);
        } else {
            ASSERT_FALSE(mindestens.empty());
            // the least centimetre not below it (the foot searched lies up to 2 mm below the hand's)
            EXPECT_GE(mindestens[0], 0.1 * t - 1e-6);
            EXPECT_LT(mindestens[0] - 0.01, 0.1 * t + 0.0003);
        }
    }
    // The steel check of the run with the largest shear force: "tau (ca) = 10 * Q / s / h = tau".
    const auto tau = [&] {
        for (const std::string& z : bericht_)
            if (z.find("tau (ca)   =   10 *") != std::string::npos) return FussZahlen(z);
        return std::vector<double>{};
    }();
    ASSERT_GE(tau.size(), 4u);
    EXPECT_PRED2(nahe, tau[0], qBemessung);
    EXPECT_PRED2(naheAufgerundet, tau[3], qBemessung / 1.22 / 46.0 * 10.0);
    EXPECT_PRED2(nahe, tau[0], 0.5 * s3.C);
    // The governing shear of the design with the local forces: that section, at stage 3's foot.
    const auto kopf = std::find_if(bericht_.begin(), bericht_.end(), [](const std::string& z) {
        return z.find("Maßgebende Schubspannung tau (ca)") != std::string::npos;
    });
    ASSERT_NE(kopf, bericht_.end());
    EXPECT_PRED2(naheAufgerundet, FussZahlen(*kopf).at(0), 0.5 * s3.C / 1.22 / 46.0 * 10.0);
    const auto ort = std::find_if(
        kopf, bericht_.end(), [](const std::string& z) { return z.find("bei zs =") != std::string::npos; });
    ASSERT_NE(ort, bericht_.end());
    const auto werte = FussZahlen(*ort); // zs, N, M, Q
    ASSERT_EQ(werte.size(), 4u);
    EXPECT_NEAR(werte[0], s3.zFuss, 0.015);
    EXPECT_PRED2(nahe, werte[3], 0.5 * s3.C);
    ASSERT_LT(ort + 1, bericht_.end());
    EXPECT_NE((ort + 1)->find("(Lastfall 1 , Aushub 3)"), std::string::npos) << *(ort + 1);
}

// The envelope of the load case draws each state's shear line and, dotted, the part the design reduces: from
// the first positive shear below the state's excavation on, times the factor of the state's own foot. Drawn
// with the current values of the stage page holding stage 3 (fixed after Blum), it shows two reduced lines,
// each at half the state's shear: stage 1's and stage 3's, whose feet carry C = 75.0 and 143.9 kN/m (hand, as
// above); stage 2 on its free earth support has none.
TEST_F(Einspannung, TheEnvelopeReducesEachStatesShearByItsOwnFoot) {
    const FussBoden b;
    double wAnker = NAN;
    const FussStufe s1 = Stufe1(b, wAnker), s3 = Stufe3(b, wAnker);
    Rechnen();
    zorm1::ResetProjectData();
    zorg::GrafikZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(projekt_));
    zormcom::AushubLaden(P.AnzAush);
    ASSERT_EQ(P.Wandfuss, 4);
    P.GrafikFontName = "Arial";
    P.GrafikFontSize = 8.0f;
    P.GradZuRad = 3.141593f / 180.0f;
    P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
    auto fenster = vb::draw::RecordingSurface::Screen(886, 934);
    fenster->SetMeasure([](std::string_view zeile, const vb::draw::FontSpec& f) {
        return vb::draw::Extent{12.0 * f.size * static_cast<double>(zeile.size()), 24.0 * f.size};
    });
    // Each reduced line: its factor (dotted against the solid line drawn just before it, both from the shear
    // axis) and the reduced shear at its foot, as a distance from the axis.
    struct Linie {
        double faktor = 0, fuss = 0;
    };
    std::vector<Linie> linien;
    bool gezeichnet = false;
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            fenster->ClearLog();
            ASSERT_TRUE(zorg::BildZeichnen(*fenster, art, stufe, lf));
            if (art != zorg::kHuelleLF) return;
            gezeichnet = true;
            const auto& g = zorg::Grafik();
            const double w = (g.BildRechts - g.BildLinks) / 6, achse = g.BildLinks + 5 * w;
            const auto& r = fenster->Records();
            bool offen = false;
            for (std::size_t i = 1; i < r.size(); ++i) {
                if (r[i].op != vb::draw::RecordOp::Line || r[i].drawStyle != vb::draw::vbDot ||
                    r[i].x1 < g.BildLinks + 4 * w)
                    continue;
                if (!offen) linien.push_back({});
                offen = true;
                Linie& l = linien.back();
                const auto& voll = r[i - 1];
                if (std::fabs(voll.x1 - achse) > 1e-6) l.faktor = (r[i].x1 - achse) / (voll.x1 - achse);
                // the segment that closes the line on the axis at the foot ends it
                if (std::fabs(r[i].y1 - r[i].y2) < 1e-9 && std::fabs(r[i].x2 - achse) < 1e-6) {
                    l.fuss = r[i].x1 - achse;
                    offen = false;
                }
            }
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<std::size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= P.AnzAush; ++s)
        zAush[static_cast<std::size_t>(s)] = P.Aushubstufen[static_cast<std::size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, P.AnzAush, zAush);
    zormd::AnkerbuchZuruecksetzen();
    ASSERT_TRUE(gezeichnet);
    ASSERT_EQ(linien.size(), 2u) << "states drawn with a reduced shear line";
    for (const Linie& l : linien)
        EXPECT_NEAR(l.faktor, 0.5, 1e-3);
    // In the order of the states: stage 1's foot, then stage 3's, in the proportion of their C forces.
    ASSERT_GT(linien[1].fuss, 0.0);
    EXPECT_NEAR(linien[0].fuss / linien[1].fuss, s1.C / s3.C, 0.005);
}

} // namespace
