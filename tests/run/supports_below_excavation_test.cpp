// Supports at and below the excavation level: a strut there is a support of the wall like any other. Its
// force is the beam's reaction, printed as "Auflag." and booked to its support (maxima, Summe H1, the
// design's input); the earth support is only what the soil carries. A wall held at one point only, or one
// whose earth support would have to pull, has no equilibrium: the stage says why and the run ends there.
//
// Expectations from statics by hand: the cantilevered sheet pile wall of Spundwand_Blum under global safety
// (Kah = 0.27938, Kph = 4.80693 by Coulomb for phi 30, delta_a 20, delta_p -15, as its note derives them),
// excavated to 3.5 m with its foot given at 5.5 m, is a beam on the strut and the hinged foot, statically
// determinate under its net figure; the anchored wall of Spundwand_verankert with a base slab is a beam on
// the anchor and the slab; with a bedded foot, an own beam on Winkler springs solved by finite elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "design/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "run/frmAuswahl.h"
#include "run/frmTitel.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/example_scripts.h"
#include "tests/run/page_fixture.h"
#include "tests/run/run_fixture.h"
#include "tests/support/kept_findings.h"
#include "tests/support/own_beam.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "verification/anchor_files.h"
#include "verification/verification_stage.h"

namespace {

using zorm1::P;

constexpr double kKah = 0.27938, kKph = 4.80693, kGamma = 18.0, kQ = 10.0;

// A number of the report ("-1 234,56" with the report's decimal comma).
double StuetzenZahl(std::string s) {
    std::string t;
    for (char c : s)
        if (c == ',')
            t += '.';
        else if (c != ' ')
            t += c;
    return std::stod(t);
}

// The state table of load case 1, stage 2 in a report: the support rows' forces ("Auflag. +"), whether a row
// is an earth support ("Erdlag."), and whether a row starts with `fuss` (the foot's depth).
struct StuetzenTabelle {
    std::vector<double> stuetzen;
    bool erdlager = false, fuss = false;
};
StuetzenTabelle TabelleAushub2(const std::vector<std::string>& bericht, const std::string& fuss) {
    StuetzenTabelle t;
    const auto kopf = std::find_if(bericht.begin(), bericht.end(), [](const std::string& z) {
        return z.find("ZUSTANDS-GR") != std::string::npos && z.find("AUSHUB  2") != std::string::npos;
    });
    for (auto i = kopf; i != bericht.end() && i->find("Kontrolle des Gleichgewichts") == std::string::npos;
         ++i) {
        if (i->find("Erdlag.") != std::string::npos) t.erdlager = true;
        if (i->rfind(fuss, 0) == 0) t.fuss = true;
        zortest::Treffer m;
        static const zortest::Muster zeile(R"(^ +(-?[\d,]+) +(-?[\d,]+) +(-?[\d,]+) Auflag\. \+)");
        if (zeile.Findet(*i, m)) t.stuetzen.push_back(StuetzenZahl(m[3]));
    }
    return t;
}

class StuetzeUnterAushub : public zortest::LaufTest {
protected:
    // Reads the example, lets `aendern` change it, calculates it; the run's exit status.
    int Rechnen(const std::string& beispiel, const std::function<void()>& aendern) {
        const std::string v = zortest::BeispielKopieren(beispiel, "P1");
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        aendern();
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int r = zorrun::ProjektRechnen(v);
        std::ifstream f("P1.AUS", std::ios::binary);
        bericht_.clear();
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht_.push_back(vb::FromCp1252(z));
        }
        return r;
    }
    // The cantilever of Spundwand_Blum, global safety 1.5, excavated to 3.5 m, foot given at `fuss` (mode 2),
    // with a strut at zs.
    int Kragwand(float fuss, float zs) {
        return Rechnen("Spundwand_Blum", [&] {
            P.TeilsicherheitenAn = 0;
            P.Etap = P.EtaGlobal = 1.5f;
            auto& t = P.Aushubstufen[1];
            t.zAush = 3.5f;
            t.Wandfuss = 2;
            t.ZWandfuss = fuss;
            Stuetze(t, 1, zs);
        });
    }
    static void Stuetze(zorm1::Aushubstufe& t, int k, float z) {
        t.AnzAnker = static_cast<int16_t>(k);
        t.ZAnker[static_cast<std::size_t>(k)] = z;
        P.AnzAnkerGesamt = static_cast<int16_t>(k);
        P.ZAuflager[static_cast<std::size_t>(k)] = z;
        P.AnkerNeigungGrad[static_cast<std::size_t>(k)] = 0.0f;
        P.AnkerAbstand[static_cast<std::size_t>(k)] = 1.0f;
    }
    // Lines of the report that contain all of `teile`.
    std::vector<std::string> Zeilen(std::initializer_list<const char*> teile) const {
        std::vector<std::string> r;
        for (const std::string& z : bericht_) {
            bool alle = true;
            for (const char* t : teile)
                alle = alle && z.find(t) != std::string::npos;
            if (alle) r.push_back(z);
        }
        return r;
    }
    // The force column (third number) of the force rows of the state table with the given label.
    std::vector<double> Kraefte(const char* label) const {
        std::vector<double> r;
        static const zortest::Muster zeile(R"(^ +(-?[\d,]+) +(-?[\d,]+) +(-?[\d,]+) )");
        for (const std::string& z : Zeilen({label})) {
            zortest::Treffer m;
            if (zeile.Findet(z, m)) r.push_back(StuetzenZahl(m[3]));
        }
        return r;
    }
    // The report as one text, each line's leading blanks taken as one.
    std::string Text() const {
        std::string t;
        for (const std::string& z : bericht_) {
            const auto a = z.find_first_not_of(' ');
            if (a != std::string::npos) t += z.substr(a) + " ";
        }
        return t;
    }
    std::string Meldungen() const {
        std::string m;
        for (const auto& b : vb::headless::Log())
            m += b.prompt + "\n";
        for (const auto& b : zor::meldeprotokoll::Eintraege())
            m += b.text + "\n";
        return m;
    }
    std::vector<std::string> bericht_;
};

// The net figure of the cantilever (kN/m2, towards the excavation): the active pressure down to the foot,
// less the passive pressure / 1.5 below the excavation level.
double Netto(double z) {
    double e = kKah * (kQ + kGamma * z);
    if (z > 3.5) e -= kKph * kGamma * (z - 3.5) / 1.5;
    return e;
}
// Its resultant and its moment about depth a between 0 and b, by Simpson on the two linear pieces.
double Integral(const std::function<double(double)>& f, double a, double b) {
    const int n = 2000;
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        s += f(a + i * h) * (i % 2 ? 4.0 : 2.0);
    return s * h / 3.0;
}
double Resultierende(double zF) {
    return Integral(Netto, 0.0, 3.5) + Integral(Netto, 3.5, zF);
}
double MomentUm(double a, double zF) {
    const auto f = [a](double z) { return Netto(z) * (a - z); };
    return Integral(f, 0.0, 3.5) + Integral(f, 3.5, zF);
}

// With the foot at 5.5 m the wall is a beam on the strut and the hinged foot: the strut takes the moment of
// the figure about the foot over its lever, the foot the rest. That force is the strut's in the table
// ("Auflag.", never "Erdlag."), in Summe H1, and in the maxima and what the design receives where no other
// state the wall can take gives it more. The most of those states, by hand: the soil in front giving nothing,
// the strut takes the active pressure's moment about the foot over its lever, M / (5.5 - zs), where the
// foot's C then pushes (the strut takes at least the active resultant); otherwise (the strut at 3.5 m) C is
// idle and the wall turns about the strut, the passive resistance at the toe giving the active pressure's
// moment about the strut with the least force, and the strut takes the active resultant less that force (in
// pieces of a quarter metre a little less).
TEST_F(StuetzeUnterAushub, AStrutAtOrBelowTheExcavationCarriesTheBeamsForceInEveryTable) {
    for (float zs : {3.5f, 4.5f, 5.3f}) {
        SCOPED_TRACE(zs);
        ASSERT_EQ(Kragwand(5.5f, zs), zorrun::kLaufFertig) << Meldungen();
        const double S = MomentUm(5.5, 5.5) / (5.5 - zs);
        const double C = Resultierende(5.5) - S; // the foot's force (towards the earth side: +)
        const auto stuetze = Kraefte(" Auflag. ");
        ASSERT_EQ(stuetze.size(), 1u);
        EXPECT_NEAR(stuetze[0], S, 0.05);
        EXPECT_TRUE(Zeilen({"Erdlag."}).empty());
        const auto fuss = Kraefte(" Kraft C ");
        ASSERT_EQ(fuss.size(), 1u);
        EXPECT_NEAR(fuss[0], C, 0.05);
        // The maxima of the load case and the design's input.
        std::vector<double> maxima;
        static const zortest::Muster zeile(R"(^ +[\d,]+ +(-?[\d,]+)   Steife$)");
        for (const std::string& z : bericht_) {
            zortest::Treffer m;
            if (zeile.Findet(z, m)) maxima.push_back(StuetzenZahl(m[1]));
        }
        ASSERT_EQ(maxima.size(), 1u);
        const auto aktiv = [](double z) { return kKah * (kQ + kGamma * z); };
        const auto passiv = [](double z) { return z > 3.5 ? kKph * kGamma * (z - 3.5) / 1.5 : 0.0; };
        const double A = Integral(aktiv, 0.0, 5.5);
        double groesst = Integral([&](double z) { return aktiv(z) * (5.5 - z); }, 0.0, 5.5) / (5.5 - zs);
        if (groesst < A) {
            const double m = Integral([&](double z) { return aktiv(z) * (z - zs); }, 0.0, 5.5);
            double u0 = zs, u1 = 5.5;
            for (int i = 0; i < 60; ++i) {
                const double u = 0.5 * (u0 + u1);
                (Integral([&](double z) { return passiv(z) * (z - zs); }, u, 5.5) > m ? u0 : u1) = u;
            }
            groesst = A - Integral(passiv, 0.5 * (u0 + u1), 5.5);
        }
        EXPECT_GT(groesst, S + 0.05);
        EXPECT_NEAR(maxima[0], groesst, zs == 3.5f ? 0.1 : 0.05);
        EXPECT_NEAR(zormd::AB.AnkerAhMax[1], maxima[0], 0.01);
        EXPECT_NEAR(zormd::BS.AnkerAhMax[1], maxima[0], 0.01);
        // Summe H1 counts it.
        const auto h1 = Zeilen({"Anker u. Steifen   Ah   ="});
        ASSERT_EQ(h1.size(), 1u);
        EXPECT_NEAR(StuetzenZahl(h1[0].substr(h1[0].find('=') + 1)), S, 0.05);
    }
}

// A strut at the given foot is the foot's support. Then the wall is held at one point only, its head free:
// only the soil in front can take the moment about it, with the strut pushing (a strut that pulled would hold
// the foot back against the passive resistance). About the foot the active load's moment is integral Kah (q +
// gamma z)(5.5 - z) dz = 181.70 kNm/m, its force A = Kah (q 5.5 + gamma 5.5^2 / 2) = 91.427 kN/m. The passive
// pressure in front, Kph gamma (z - 3.5) / 1.5 = 57.683 (z - 3.5), gives at most, with its force no more than
// A placed from the top (57.683 d^2 / 2 = A, d = 1.78044), A (2 - 2 d / 3) = 74.33 kNm/m; unfactored
// (d = 1.45372) 94.25: no equilibrium even with the characteristic values. The stage ends "kein
// Gleichgewicht" with the figures and what to change, in the report and as a message, and prints no wall
// length and no success.
TEST_F(StuetzeUnterAushub, AStrutAtTheGivenFootLeavesTheWallWithoutEquilibrium) {
    const double aktiv = Integral([](double z) { return kKah * (kQ + kGamma * z) * (5.5 - z); }, 0.0, 5.5);
    const double A = kKah * (kQ * 5.5 + kGamma * 5.5 * 5.5 / 2.0), c = kKph * kGamma / 1.5;
    const double d = std::sqrt(2.0 * A / c);
    EXPECT_NEAR(aktiv, 181.70, 0.01);
    EXPECT_NEAR(A * (2.0 - 2.0 * d / 3.0), 74.33, 0.005);
    const double dk = std::sqrt(2.0 * A / (1.5 * c));
    EXPECT_LT(A * (2.0 - 2.0 * dk / 3.0), aktiv);

    EXPECT_NE(Kragwand(5.5f, 5.5f), zorrun::kLaufFertig);
    const std::string grund =
        "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Der Wandkopf ist frei und die Wand "
        "nur in 5,50 m (Anker- bzw. Steifenlage 1) gehalten, am Wandfuß: um diesen Punkt braucht die Wand "
        "vom Erdwiderstand ein Moment von 181,70 kNm/m, er gibt bei drückender Stütze höchstens 74,33 kNm/m. "
        "Den Wandfuß tiefer legen, die Wand weiter oben stützen (Anker oder Steife) oder den Fuß einspannen "
        "(nach Blum). Die Berechnung endet hier.";
    EXPECT_EQ(Meldungen(), grund + "\n");
    EXPECT_EQ(Zeilen({"*** Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen."}).size(), 1u);
    // the report, which ends at that stage, says so in its verdict, in the words of the message
    const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht_);
    EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
    EXPECT_EQ(schluss.befunde, std::vector<std::string>{grund});
    EXPECT_TRUE(Zeilen({"Gesamte Wandl"}).empty());
    EXPECT_TRUE(Zeilen({"Rammtiefenzuschlag für C-Kraft ("}).empty());
    EXPECT_TRUE(Zeilen({"Rammtiefenzuschlag   dt"}).empty());
    EXPECT_TRUE(Zeilen({"vorhandene Sicherheit"}).empty());
    EXPECT_TRUE(Zeilen({"ZUSTANDS-GR"}).empty());
    EXPECT_TRUE(Zeilen({"Kraft C"}).empty());
}

// The anchored wall of Spundwand_verankert (anchor 1.5 m; stage 2 excavated to 6 m on a free earth support)
// with a base slab at the excavation level. Anchor and slab hold the wall: the earth support below the slab
// would only pull, so the wall needs no earth support, and the foot stays at the least embedment: the search
// starts 0.02 m below the slab (the stored foot 0.01 m below the excavation, the search 0.01 m lower) and
// goes down 0.2 m while the passive resistance, 33.279 t^2 kN/m (the note's design value), is at most 1 kN/m:
// 6.22 m. The loads: the design active pressure 1.2 Kah (10 + 18 z) down to the foot. The beam on two
// supports gives the anchor the loads' moment about the slab over 4.5 m and the slab the rest.
TEST_F(StuetzeUnterAushub, ABaseSlabOnAFreeEarthSupportIsABeamOnTwoSupports) {
    ASSERT_EQ(Rechnen("Spundwand_verankert", [] { Stuetze(P.Aushubstufen[2], 2, 6.0f); }),
              zorrun::kLaufFertig)
        << Meldungen();
    const double zF = 6.22, a = 1.2 * kKah * kQ, b = 1.2 * kKah * kGamma;
    ASSERT_LE(33.279 * 0.02 * 0.02, 1.0);
    ASSERT_GT(33.279 * 0.22 * 0.22, 1.0);
    const double gesamt = a * zF + b * zF * zF / 2.0;
    const auto I = [&](double z) {
        return a * (6.0 * z - z * z / 2.0) + b * (3.0 * z * z - z * z * z / 3.0);
    };
    const double A = (I(zF) - I(0.0)) / 4.5, B = gesamt - A;
    // Stage 2 of load case 1: its table from the heading on.
    const StuetzenTabelle t = TabelleAushub2(bericht_, "              6,22 ");
    EXPECT_FALSE(t.erdlager);
    EXPECT_TRUE(t.fuss);
    ASSERT_EQ(t.stuetzen.size(), 2u);
    EXPECT_NEAR(t.stuetzen[0], A, 0.05);
    EXPECT_NEAR(t.stuetzen[1], B, 0.05);
    EXPECT_NEAR(zormd::AB.AnkerAhMax[2], B, 0.05);
}

// An own beam: a Bernoulli beam from the head (0) to zF, free at both ends, on supports at the depths
// `stuetzen` (held at the deflections `senkungen` in mm, else at 0) and Winkler springs of the modulus c
// (kN/m3 per m of wall) from zBettung down, under the load p(z) (kN/m2, towards the excavation); finite
// elements of 0.01 m, loads and springs lumped at the nodes. The forces of the supports (kN/m, towards the
// earth side +).
std::vector<double> EigenerBalken(double zF, double EI, const std::vector<double>& stuetzen, double zBettung,
                                  double c, const std::function<double(double)>& p,
                                  const std::vector<double>& senkungen = {}) {
    const int n = static_cast<int>(std::lround(zF / 0.01));
    const double h = zF / n;
    const int N = 2 * (n + 1);
    // Banded storage: A[i][d] for column i + d - 3, d = 0..6.
    std::vector<std::array<double, 7>> A(static_cast<std::size_t>(N), std::array<double, 7>{});
    std::vector<double> f(static_cast<std::size_t>(N), 0.0);
    const auto at = [&](int i, int j) -> double& {
        return A[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - i + 3)];
    };
    const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                            {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                            {-12, -6 * h, 12, -6 * h},
                            {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    for (int e = 0; e < n; ++e)
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                at(2 * e + a, 2 * e + b) += EI / (h * h * h) * k[a][b];
    const double straf = 1e14;
    std::vector<int> knoten;
    for (double z : stuetzen)
        knoten.push_back(static_cast<int>(std::lround(z / h)));
    for (int i = 0; i <= n; ++i) {
        const double z = i * h, w = (i == 0 || i == n) ? h / 2.0 : h;
        f[static_cast<std::size_t>(2 * i)] += p(z) * w;
        if (z > zBettung - 1e-9) at(2 * i, 2 * i) += c * ((std::fabs(z - zBettung) < 1e-9) ? h / 2.0 : w);
    }
    for (std::size_t j = 0; j < knoten.size(); ++j) {
        at(2 * knoten[j], 2 * knoten[j]) += straf;
        if (j < senkungen.size()) f[static_cast<std::size_t>(2 * knoten[j])] += straf * senkungen[j] / 1000.0;
    }
    // Gaussian elimination inside the band.
    for (int i = 0; i < N; ++i)
        for (int r = i + 1; r <= std::min(N - 1, i + 3); ++r) {
            const double m = at(r, i) / at(i, i);
            for (int cc = i; cc <= std::min(N - 1, i + 3); ++cc)
                at(r, cc) -= m * at(i, cc);
            f[static_cast<std::size_t>(r)] -= m * f[static_cast<std::size_t>(i)];
        }
    std::vector<double> u(static_cast<std::size_t>(N), 0.0);
    for (int i = N - 1; i >= 0; --i) {
        double s = f[static_cast<std::size_t>(i)];
        for (int cc = i + 1; cc <= std::min(N - 1, i + 3); ++cc)
            s -= at(i, cc) * u[static_cast<std::size_t>(cc)];
        u[static_cast<std::size_t>(i)] = s / at(i, i);
    }
    std::vector<double> r;
    for (std::size_t j = 0; j < knoten.size(); ++j)
        r.push_back(straf * (u[static_cast<std::size_t>(2 * knoten[j])] -
                             (j < senkungen.size() ? senkungen[j] / 1000.0 : 0.0)));
    return r;
}

// The same wall with its foot given at 9 m and bedded below the excavation level (20 MN/m3): anchor and slab
// against the own beam on the two supports and the springs. The stage's foot lies 0.01 m below the given
// level, where a bedded foot's pass starts. Both supports are set after stage 1: the anchor where stage 1's
// cantilever leaves the wall (the deflection the beam of stage 2 holds it at), the slab at 0, below that
// wall's foot.
TEST_F(StuetzeUnterAushub, ABaseSlabOverABeddedFootAgreesWithAnOwnBeamOnSprings) {
    zormc::Auflagersenkungen senkungen;
    auto& stufen = zorrun::Stufen();
    const auto statik = stufen.WandStatik;
    stufen.WandStatik = [&, statik](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        if (P.LFNr == 1 && P.AushNr == 2) senkungen = w.senkungen;
        statik(w, status);
    };
    ASSERT_EQ(Rechnen("Spundwand_verankert",
                      [] {
                          auto& t = P.Aushubstufen[2];
                          Stuetze(t, 2, 6.0f);
                          t.Wandfuss = 2;
                          t.ZWandfuss = 9.0f;
                          zortest::BettungSetzen(2, {{0.0f, 20.0f}, {90.0f, 20.0f}});
                      }),
              zorrun::kLaufFertig)
        << Meldungen();
    std::vector<double> gehalten;
    for (float z : {1.5f, 6.0f}) {
        gehalten.push_back(0.0);
        for (std::size_t j = 1; j < senkungen.z.size(); ++j)
            if (senkungen.z[j] == z) gehalten.back() = senkungen.w[j];
    }
    EXPECT_GT(gehalten[0], 0.1); // the cantilever of stage 1 stood towards the excavation there
    EXPECT_EQ(gehalten[1], 0.0);
    const double EI = 125412.0; // the layer's 125.412 MNm2/m
    const auto r = EigenerBalken(
        9.01, EI, {1.5, 6.0}, 6.0, 20000.0, [](double z) { return 1.2 * kKah * (kQ + kGamma * z); },
        gehalten);
    ASSERT_EQ(r.size(), 2u);
    const auto kopf = std::find_if(bericht_.begin(), bericht_.end(), [](const std::string& z) {
        return z.find("ZUSTANDS-GR") != std::string::npos && z.find("AUSHUB  2") != std::string::npos;
    });
    ASSERT_NE(kopf, bericht_.end());
    std::vector<double> stuetzen;
    static const zortest::Muster zeile(R"(^ +(-?[\d,]+) +(-?[\d,]+) +(-?[\d,]+) (Auflag|Erdlag)\. )");
    for (auto i = kopf; i != bericht_.end() && i->find("Kontrolle des Gleichgewichts") == std::string::npos;
         ++i) {
        zortest::Treffer m;
        if (zeile.Findet(*i, m)) {
            EXPECT_EQ(m[4], "Auflag");
            stuetzen.push_back(StuetzenZahl(m[3]));
        }
    }
    ASSERT_EQ(stuetzen.size(), 2u);
    EXPECT_NEAR(stuetzen[0], r[0], 0.001 * std::fabs(r[0]));
    EXPECT_NEAR(stuetzen[1], r[1], 0.001 * std::fabs(r[1]));
    EXPECT_NEAR(zormd::AB.AnkerAhMax[2], r[1], 0.001 * std::fabs(r[1]));
}

// Cantilevered after Blum (Spundwand_Blum, excavated to 4 m) with a strut 1 m below the excavation. Held at
// the strut alone, the wall turns about it: the active design load's moment about 5 m, integral 1.2 Kah (10 +
// 18 z) (5 - z) dz = 167.63 kNm/m, could only be taken by soil in front above the strut, whose passive design
// pressure gives at most integral 66.557 (z - 4)(5 - z) dz = 11.09 kNm/m; below the strut the soil in front
// pushes the same way, and the stage superposes it with the active pressure, so that the net load below the
// strut pushes the same way too, however deep the foot. No foot after Blum or on a free earth support with
// that superposition holds it: the stage ends "nicht nachgewiesen", saying that Blum fails here, and no
// message says "Programm-Abbruch" while results follow. (Without the superposition the wall is held: the test
// below.)
TEST_F(StuetzeUnterAushub, AStrutBelowTheExcavationOfABlumStageTellsWhyThereIsNoEquilibrium) {
    const double aktiv =
        Integral([](double z) { return 1.2 * kKah * (kQ + kGamma * z) * (5.0 - z); }, 0.0, 5.0);
    const double passiv = Integral([](double z) { return 66.557 * (z - 4.0) * (5.0 - z); }, 4.0, 5.0);
    EXPECT_NEAR(aktiv, 167.63, 0.01);
    EXPECT_NEAR(passiv, 11.09, 0.01);
    EXPECT_NE(Rechnen("Spundwand_Blum", [] { Stuetze(P.Aushubstufen[1], 1, 5.0f); }), zorrun::kLaufFertig);
    const std::string m = Meldungen();
    EXPECT_NE(m.find("Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Nach Blum (Fuß im Boden "
                     "eingespannt) ist die Wand hier nicht zu berechnen: sie ist nur in 5,00 m (Anker- bzw. "
                     "Steifenlage 1) gehalten"),
              std::string::npos)
        << m;
    EXPECT_EQ(m.find("Programm-Abbruch"), std::string::npos) << m;
    EXPECT_TRUE(Zeilen({"ZUSTANDS-GR"}).empty());
    EXPECT_TRUE(Zeilen({"Gesamte Wandl"}).empty());
}

// A wall held by one strut on a free earth support (Spundwand_Blum excavated to 4 m, the foot searched
// without superposing the passive pressure, partial factors): at the shortest foot the earth support below
// would pull, because the load above the strut turns the wall about it. Deeper, the active design load below
// the strut, 1.2 Kah (10 + 18 z), balances it: the beam on the strut and the earth support is statically
// determinate, and the earth support pushes once the load's moment about the strut, integral (10 + 18 z)(z -
// a) dz from 0 to zF = zF (6 zF^2 + (5 - 9 a) zF - 10 a), is no longer negative. The search goes down to that
// foot, zF = [9 a - 5 + sqrt((5 - 9 a)^2 + 240 a)] / 12, where the strut carries the whole load, 1.2 Kah (10
// zF + 9 zF^2), and the soil nothing; the passive resistance there, 33.279 t^2 kN/m, is far more. (The search
// stopped at its first foot and called the wall without equilibrium, with a strut above, at or below the
// excavation level.)
TEST_F(StuetzeUnterAushub, AWallOnOneStrutGoesDownToTheFootWhereItsEarthSupportPushes) {
    for (const float a : {3.0f, 3.5f, 4.0f, 5.0f}) {
        SCOPED_TRACE(a);
        float zF = 0.0f;
        std::vector<std::pair<float, float>> stuetzen; // depth, force of the support rows
        int erdlager = -1;
        zorrun::Stufen().Nachweise = [&](zorrun::Stufenwerte& w) {
            zF = zormcom::Lauf.zFuss;
            erdlager = zormc::St.ErdauflagerZeile;
            stuetzen.clear();
            for (int i = 0; i < zormc::St.AnzZeilen; ++i) {
                const auto& r = zormc::St.ErgebnisTabelle[static_cast<std::size_t>(i)];
                if (static_cast<int>(r[zormc::kArt]) == zormc::kAuflager)
                    stuetzen.emplace_back(i == erdlager ? -r[zormc::kTiefe] : r[zormc::kTiefe],
                                          r[zormc::kP1 + 3]);
            }
            return zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis);
        };
        const int r = Rechnen("Spundwand_Blum", [&] {
            auto& t = P.Aushubstufen[1];
            t.Wandfuss = 1;
            t.ZWandfuss = 4.01f;
            P.kzUeb[1] = 0;
            Stuetze(t, 1, a);
        });
        ASSERT_EQ(r, zorrun::kLaufFertig) << Meldungen();
        const double b = 9.0 * a - 5.0, zHand = (b + std::sqrt(b * b + 240.0 * a)) / 12.0;
        EXPECT_GE(zF, zHand - 0.001);
        EXPECT_LE(zF, zHand + 0.01);
        ASSERT_EQ(stuetzen.size(), 2u);
        EXPECT_NEAR(stuetzen[0].first, a, 1e-4);
        EXPECT_LT(stuetzen[1].first, 0.0f) << "the earth support";
        const double last = 1.2 * kKah * (10.0 * zF + 9.0 * zF * zF), B = stuetzen[1].second;
        EXPECT_GE(B, 0.0);
        EXPECT_LT(B, 0.01 * last);
        EXPECT_NEAR(stuetzen[0].second, last - B, 0.001 * last);
        EXPECT_TRUE(Zeilen({"kein Gleichgewicht"}).empty());
    }
}

// The same wall on one strut at 3 m left fixed after Blum, its passive pressure superposed as the example has
// it: the foot moment at the load zero point is positive, so Blum's fixity cannot hold the wall, and the free
// foot it goes on with would need an earth support that pulls, as long as the passive pressure is superposed.
// The reason says that Blum fails here and offers the free earth support without superposition (a free earth
// support chosen with the superposition left on is offered the same); with that, the wall is held (as above,
// by hand: zF = [22 + sqrt(22^2 + 720)] / 12 = 4.725 m, the strut 1.2 Kah (10 zF + 9 zF^2) = 83.20 kN/m).
TEST_F(StuetzeUnterAushub, ABlumStageThatBlumCannotHoldSaysSoAndOffersTheFreeEarthSupport) {
    EXPECT_EQ(Rechnen("Spundwand_Blum", [] { Stuetze(P.Aushubstufen[1], 1, 3.0f); }),
              zorrun::kLaufNichtFertig);
    const std::string m = Meldungen();
    for (const char* teil :
         {"Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Nach Blum (Fuß im Boden "
          "eingespannt) ist "
          "die Wand hier nicht zu berechnen: sie ist nur in 3,00 m (Anker- bzw. Steifenlage 1) gehalten, im "
          "Lastnullpunkt ergibt sich ein positives Moment, auch tiefer wird das Moment am eingespannten "
          "Wandfuß bei drückender Ersatzkraft C nicht null, und frei aufgelagert müsste das Erdauflager "
          "darunter "
          "ziehen.",
          "Als Wandfuß \"frei beweglich, zF gesucht\" ohne Überlagerung rechnen, den Wandfuß vorgeben oder "
          "elastisch betten."})
        EXPECT_NE(m.find(teil), std::string::npos) << m;
    // The free earth support with the superposition left on: the same remedy.
    EXPECT_EQ(Rechnen("Spundwand_Blum",
                      [] {
                          P.Aushubstufen[1].Wandfuss = 1;
                          Stuetze(P.Aushubstufen[1], 1, 3.0f);
                      }),
              zorrun::kLaufNichtFertig);
    EXPECT_NE(Meldungen().find(
                  "Die Wand ist nur in 3,00 m (Anker- bzw. Steifenlage 1) gehalten; das Erdauflager "
                  "darunter müsste ziehen. Als Wandfuß \"frei beweglich, zF gesucht\" ohne Überlagerung "
                  "rechnen, den Wandfuß vorgeben oder elastisch betten."),
              std::string::npos)
        << Meldungen();

    ASSERT_EQ(Rechnen("Spundwand_Blum",
                      [] {
                          auto& t = P.Aushubstufen[1];
                          t.Wandfuss = 1;
                          t.ZWandfuss = 4.01f;
                          P.kzUeb[1] = 0;
                          Stuetze(t, 1, 3.0f);
                      }),
              zorrun::kLaufFertig)
        << Meldungen();
    const double zF = (22.0 + std::sqrt(22.0 * 22.0 + 720.0)) / 12.0;
    EXPECT_NEAR(zF, 4.725, 0.001);
    const std::vector<double> strebe = Kraefte(" Auflag. ");
    ASSERT_EQ(strebe.size(), 1u);
    EXPECT_NEAR(strebe[0], 1.2 * kKah * (10.0 * zF + 9.0 * zF * zF), 0.05);
}

// A redistribution figure reaches down to the excavation level (or the load zero point); a strut below it
// holds the wall under the figure and does not shape it. Stage 2 of the strutted diaphragm wall excavated to
// 1 m only, its strut at 2 m: figure 1 has no support above its depth, the load zero point at 1.18 m, and is
// left out (the report says so, once), and the solved rows of every stage keep their depth order (a figure
// over the strut put 2 m before 1.18 m).
TEST_F(StuetzeUnterAushub, AFigureTakesOnlyTheSupportsAboveItsDepth) {
    std::vector<std::string> unsortiert;
    zorrun::Stufen().Nachweise = [&](zorrun::Stufenwerte& w) {
        float z = 0.0f;
        for (int i = 1; i < zormc::St.AnzZeilen; ++i) {
            const float t = zormc::St.ErgebnisTabelle[static_cast<std::size_t>(i)][zormc::kTiefe];
            if (t < z - 1e-6f)
                unsortiert.push_back(std::to_string(P.LFNr) + "/" + std::to_string(P.AushNr) + ": " +
                                     std::to_string(t) + " after " + std::to_string(z));
            z = std::max(z, t);
        }
        return zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis);
    };
    // Through to its end (its vertical equilibrium is not met in stage 2).
    ASSERT_TRUE(zortest::Durchgelaufen(Rechnen("Schlitzwand_gesteift_GW", [] {
        P.Aushubstufen[2].zAush = 1.0f;
    }))) << Meldungen();
    for (const auto& u : unsortiert)
        ADD_FAILURE() << u;
    EXPECT_EQ(Zeilen({"*** Lastfall 1, Aushub 2: keine"}).size(), 1u);
    EXPECT_NE(
        Text().find("*** Lastfall 1, Aushub 2: keine Stützung über 1,18 m; die Umlagerungsfigur entfällt."),
        std::string::npos);
}

// An invariant over many projects: the examples with a strut added around the excavation level of random
// stages, the stages' foot modes, given feet and bedding drawn at random (a fixed seed). Every run either
// calculates to its end or says which stage is not verified and why; in every stage the forces as
// booked close with the load (the run's own balance check, which would end it with its message); no box
// says "Programm-Abbruch" before results.
TEST_F(StuetzeUnterAushub, RandomStrutsAroundTheExcavationKeepEveryStageInBalance) {
    std::mt19937 zufall(47);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const char* const beispiele[] = {
        "Spundwand_Blum", "Spundwand_verankert",       "Traegerbohlwand_Anker",   "Schlitzwand_Steife",
        "Bohrpfahlwand",  "Traegerbohlwand_verankert", "Schlitzwand_gesteift_GW", "Spundwand_frei"};
    int fertig = 0, keinGleichgewicht = 0;
    for (int n = 0; n < 40; ++n) {
        std::string was = beispiele[zufall() % 8];
        const int r = Rechnen(was, [&] {
            std::vector<float> koten; // every support level of the project
            for (int s = 1; s <= P.AnzAush; ++s) {
                auto& t = P.Aushubstufen[static_cast<std::size_t>(s)];
                if (u(zufall) < 0.5f || t.AnzAnker >= 8.0f) continue;
                const int modus = 1 + static_cast<int>(zufall() % 4);
                t.Wandfuss = static_cast<float>(modus);
                t.ZWandfuss = modus == 2 || modus == 3 ? t.zAush + 0.5f + 6.0f * u(zufall) : t.zAush + 0.01f;
                if (u(zufall) < 0.3f) {
                    const float c = 5.0f + 50.0f * u(zufall);
                    zortest::BettungSetzen(s, {{0.0f, c}, {90.0f, c}});
                    t.Wandfuss = 2;
                    t.ZWandfuss = t.zAush + 1.0f + 6.0f * u(zufall);
                }
                float zs = u(zufall) < 0.2f ? t.zAush : t.zAush + (u(zufall) - 0.3f) * 2.0f;
                if (t.Wandfuss == 2.0f || t.Wandfuss == 3.0f) zs = std::min(zs, t.ZWandfuss);
                if (zs <= 0.1f) continue;
                for (int s2 = s; s2 <= P.AnzAush; ++s2) { // in force from this stage on
                    auto& t2 = P.Aushubstufen[static_cast<std::size_t>(s2)];
                    if (t2.AnzAnker >= 8.0f ||
                        ((t2.Wandfuss == 2.0f || t2.Wandfuss == 3.0f) && zs > t2.ZWandfuss))
                        continue;
                    t2.AnzAnker = t2.AnzAnker + 1.0f;
                    t2.ZAnker[static_cast<std::size_t>(t2.AnzAnker)] = zs;
                    std::sort(t2.ZAnker.begin() + 1, t2.ZAnker.begin() + 1 + static_cast<int>(t2.AnzAnker));
                }
                was += ", Aushub " + std::to_string(s) + " Fuß " +
                       std::to_string(static_cast<int>(t.Wandfuss)) + " Steife " + std::to_string(zs);
            }
            // The project's list of supports: every level once, ascending, as the anchor page keeps it.
            std::map<float, std::array<float, 4>> daten;
            for (int k = 1; k <= P.AnzAnkerGesamt; ++k)
                daten[P.ZAuflager[k]] = {P.AnkerNeigungGrad[k], P.AnkerAbstand[k], P.AnkerLmin[k],
                                         P.AnkerLmax[k]};
            for (int s = 1; s <= P.AnzAush; ++s)
                for (int i = 1; i <= 8; ++i) {
                    const float z =
                        P.Aushubstufen[static_cast<std::size_t>(s)].ZAnker[static_cast<std::size_t>(i)];
                    if (z > 0.0f && std::find(koten.begin(), koten.end(), z) == koten.end())
                        koten.push_back(z);
                }
            std::sort(koten.begin(), koten.end());
            P.AnzAnkerGesamt = static_cast<int16_t>(koten.size());
            for (std::size_t i = 0; i < koten.size(); ++i) {
                const auto d =
                    daten.count(koten[i]) ? daten[koten[i]] : std::array<float, 4>{0.0f, 1.0f, 0.0f, 0.0f};
                P.ZAuflager[i + 1] = koten[i];
                P.AnkerNeigungGrad[i + 1] = d[0];
                P.AnkerAbstand[i + 1] = d[1];
                P.AnkerLmin[i + 1] = d[2];
                P.AnkerLmax[i + 1] = d[3];
            }
        });
        const std::string m = Meldungen();
        SCOPED_TRACE(was + "\n" + m);
        EXPECT_EQ(m.find("schließen nicht mit der Belastung"), std::string::npos);
        if (r == zorrun::kLaufFertig) {
            ++fertig;
            EXPECT_EQ(m.find("Programm-Abbruch"), std::string::npos);
        } else {
            // No equilibrium, a safety or a C force short, or a stage whose foot search did not converge:
            // said.
            ++keinGleichgewicht;
            EXPECT_NE(m.find("nicht nachgewiesen"), std::string::npos);
        }
    }
    // Both outcomes occur among the projects drawn.
    EXPECT_GT(fertig, 10);
    EXPECT_GT(keinGleichgewicht, 0);
}

// ---------------------------------------------------------------------------------- soil that only pushes

// The anchored wall of Spundwand_verankert with a base slab typed at the excavation level, 6 m, through the
// stage page, as a user enters it: the page stores the slab 3 mm above the excavation level (5.997 m), and
// the statics find what 6.000 m gives within the lever of those 3 mm. The earth support below the slab would
// pull (it did: -531,27 kN/m beside the anchor's 45,47): it is left out, the wall is a beam on the anchor
// (1.5 m) and the slab, and the foot stays at the least embedment, 6.22 m (the search starts 0.02 m below the
// slab and goes down 0.2 m while the passive resistance, 33.279 t^2 kN/m, is at most 1 kN/m). By hand,
// under 1.2 Kah (10 + 18 z) down to the foot, the anchor takes the load's moment about the slab over the
// lever 4.497 m: 61.42 kN/m (61.47 for a slab at 6.000 m), the slab the rest: 76.17 kN/m (76.12).
class PlatteUeberDieSeite : public fenstertest::SeitenTest {};

TEST_F(PlatteUeberDieSeite, ASlabTypedAtTheExcavationLevelIsABeamOnTheAnchorAndTheSlab) {
    using namespace beispielskripte;
    Skript sk;
    Titel(sk, "Platte", "Baugrube", "1", "Spundwand", "12.01.2026", {});
    SpundwandAZ26InSand(sk);
    Stufen(sk, {{.zAush = "2", .anker = {}, .naechster = "1.5", .wandfuss = 4},
                {.zAush = "6", .anker = {"1.5", "6"}, .wandfuss = 1}});
    Lastfall(sk, 1, {}, {{"10", "0", "0", "999", "0"}});
    // the inclinations only: no length search
    beispielskripte::Anker(sk, {{"20", "", "", ""}, {"0", "", "", ""}}, false);
    Ausgabe(sk, false, 2);
    WandNochmals(sk);
    vb::form<frmTitel>();
    neuprojekt::HeadlessAusfuehren(sk.schritte);
    for (const auto& m : neuprojekt::OhneFragen(vb::headless::Log()))
        ADD_FAILURE() << "message: " << m.prompt;
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
    const std::string datei = (projekt / "Platte").string();
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(datei));
    EXPECT_EQ(P.Aushubstufen[2].ZAnker[2], 6.0f - 0.003f);

    zortest::LaufUmgebungZuruecksetzen();
    zortest::Umgebung umgebung;
    umgebung.set("XDG_DATA_HOME", (arbeit / "xdg").string());
    ASSERT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufFertig);
    std::vector<std::string> bericht;
    for (std::string z : zortest::Zeilen(datei + ".AUS"))
        bericht.push_back(z);
    const StuetzenTabelle t = TabelleAushub2(bericht, "              6,22 ");
    const std::vector<double>& stuetzen = t.stuetzen;
    EXPECT_FALSE(t.erdlager);
    EXPECT_TRUE(t.fuss);
    const double a = 1.2 * kKah * kQ, b = 1.2 * kKah * kGamma, zF = 6.22;
    const auto kraefte = [&](double zs) {
        const auto I = [&](double z) {
            return a * (zs * z - z * z / 2.0) + b * (zs * z * z / 2.0 - z * z * z / 3.0);
        };
        const double A = (I(zF) - I(0.0)) / (zs - 1.5);
        return std::pair<double, double>{A, a * zF + b * zF * zF / 2.0 - A};
    };
    const auto [A, B] = kraefte(6.0 - 0.003);
    const auto [A6, B6] = kraefte(6.0);
    EXPECT_NEAR(A, 61.42, 0.005);
    EXPECT_NEAR(B, 76.17, 0.005);
    EXPECT_NEAR(A6, 61.47, 0.005);
    ASSERT_EQ(stuetzen.size(), 2u);
    EXPECT_NEAR(stuetzen[0], A, 0.01);
    EXPECT_NEAR(stuetzen[1], B, 0.01);
    EXPECT_NEAR(stuetzen[0], A6, 0.06);
    EXPECT_NEAR(stuetzen[1], B6, 0.06);
    // No soil force that pulls, and no balance that counts one.
    std::string text;
    for (const std::string& z : bericht)
        text += z + "\n";
    EXPECT_EQ(text.find("Negative Auflagerkraft"), std::string::npos);
    EXPECT_NE(text.find("passiv (2)   vorh. Bh   = (    0,00 )"), std::string::npos);
    EXPECT_NE(text.find("Mobilisierungsgrad      =      0,00"), std::string::npos);
}

// A wall on three struts above the excavation whose earth support would pull: Spundwand_verankert's stage 2
// as the only stage, excavated to 8 m on a free earth support, with struts at 1.5, 4.5 and 7.5 m (set where
// the wall stands before it moves). On the struts alone the wall is held; the earth support below 8 m, which
// the continuous beam makes pull, is left out, and the foot stays at the least embedment, 8.22 m. The forces
// are those of an own beam on the three rigid struts under 1.2 Kah (10 + 18 z) down to 8.22 m.
TEST_F(StuetzeUnterAushub, AnEarthSupportThatWouldPullUnderThreeStrutsIsLeftOut) {
    ASSERT_EQ(Rechnen("Spundwand_verankert",
                      [] {
                          P.AnzAush = 1;
                          P.kzUeb[1] = P.kzUeb[2];
                          auto& t = P.Aushubstufen[1];
                          t = P.Aushubstufen[2];
                          t.zAush = 8.0f;
                          t.ZWandfuss = 8.01f;
                          Stuetze(t, 2, 4.5f);
                          Stuetze(t, 3, 7.5f);
                      }),
              zorrun::kLaufFertig)
        << Meldungen();
    zortest::EigenerBalken b;
    for (double z : {0.0, 1.5, 4.5, 7.5, 8.22}) {
        b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(z));
        if (z > 0.0 && z < 8.0) b.knoten.back().w = 0.0;
    }
    const auto last = [](double z) { return 1.2 * kKah * (kQ + kGamma * z); };
    for (std::size_t e = 0; e + 1 < b.knoten.size(); ++e)
        b.felder.push_back({125.412, last(b.knoten[e].z), last(b.knoten[e + 1].z), 0.0, 0.0});
    b.Verfeinern(0.05);
    ASSERT_TRUE(b.Loesen());
    std::vector<double> eigen;
    for (std::size_t i = 0; i < b.knoten.size(); ++i)
        if (b.knoten[i].w) eigen.push_back(b.Sprung(i));
    const auto kraefte = Kraefte(" Auflag. ");
    ASSERT_EQ(kraefte.size(), 3u);
    ASSERT_EQ(eigen.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(kraefte[k], eigen[k], 0.01) << k;
    EXPECT_TRUE(Zeilen({"Erdlag."}).empty());
    EXPECT_FALSE(Zeilen({"              8,22 "}).empty()); // the foot
    EXPECT_TRUE(Zeilen({"Negative Auflagerkraft"}).empty());
}

// The cantilever of Spundwand_Blum (global safety 1.5, 3.5 m) with its foot given at zF and a strut there:
// held at one point, the foot, its head free. About it the active load needs the moment M = Kah (q zF^2 / 2 +
// gamma zF^3 / 6) from the soil in front, whose force may be no more than the load's, A = Kah (q zF + gamma
// zF^2 / 2), with the strut pushing. The passive pressure k times the design one, k 57.683 (z - 3.5), whole
// from 3.5 m down to 3.5 + d with that force, k 57.683 d^2 / 2 = A, gives A (t - 2 d / 3), t = zF - 3.5; it
// reaches M at d = 1.5 (t - M / A). The least k is where the wall just stands: the safety 1.5 / k.
//   zF = 7.5: M = 432.17, A = 162.390; design (k = 1, d = 2.37285) at most 392.67 < 432.17; d = 2.00806,
//   k = 1.39632: the safety 1.0743 (the old check: unfactored whole 615.29 * 1.5 / 432.17 = "2,14 statt
//   1,50").
//   zF = 8.018: M = 521.84, A = 184.049; design (d = 2.52614) at most 521.58 < 521.84; d = 2.52403,
//   k = 1.00167: 1.4975, printed 1,49 (rounded down: never as its requirement, 1,50).
// The stage is not verified, and says that only its safety is short, not that there is no equilibrium.
TEST_F(StuetzeUnterAushub, AWallHeldAtItsFootWhoseSafetyIsShortSaysSo) {
    struct Fall {
        float zF;
        double noetig, groesst; // by hand
        const char* sicherheit;
        double k;
    };
    for (const Fall& f :
         {Fall{7.5f, 432.17, 392.67, "1,07", 1.39632}, Fall{8.018f, 521.84, 521.58, "1,49", 1.00167}}) {
        SCOPED_TRACE(f.zF);
        const double zF = f.zF, t = zF - 3.5;
        const double M = kKah * (kQ * zF * zF / 2.0 + kGamma * zF * zF * zF / 6.0);
        const double A = kKah * (kQ * zF + kGamma * zF * zF / 2.0), c = kKph * kGamma / 1.5;
        const double d = 1.5 * (t - M / A);
        EXPECT_NEAR(M, f.noetig, 0.005);
        EXPECT_NEAR(A * (t - 2.0 * std::sqrt(2.0 * A / c) / 3.0), f.groesst, 0.005);
        EXPECT_NEAR(A / (c * d * d / 2.0), f.k, 1e-4);
        EXPECT_NEAR(A * (t - 2.0 * d / 3.0), M, 1e-9);

        EXPECT_NE(Kragwand(f.zF, f.zF), zorrun::kLaufFertig);
        const std::string m = Meldungen();
        const zortest::Muster grund(
            "^Lastfall 1, Aushub 1: nicht nachgewiesen\\. Der Wandkopf ist frei und die Wand nur in " +
            vb::Format(f.zF, "0.00") +
            " m \\(Anker- bzw\\. Steifenlage 1\\) gehalten, am Wandfuß: um diesen Punkt braucht die Wand vom "
            "Erdwiderstand ein Moment von ([\\d,]+) kNm/m, er gibt bei drückender Stütze höchstens ([\\d,]+) "
            "kNm/m\\. Gleichgewicht besteht nur mit dem Sicherheitsfaktor ([\\d,]+) statt 1,50 für den "
            "Erdwiderstand: die Sicherheit reicht nicht\\. Den Wandfuß tiefer legen, die Wand weiter oben "
            "stützen \\(Anker oder Steife\\) oder den Fuß einspannen \\(nach Blum\\)\\. Die Berechnung "
            "endet hier\\.\n$");
        zortest::Treffer z;
        ASSERT_TRUE(grund.Passt(m, z)) << m;
        EXPECT_NEAR(StuetzenZahl(z[1]), f.noetig, 0.015);
        EXPECT_NEAR(StuetzenZahl(z[2]), f.groesst, 0.015);
        EXPECT_EQ(z[3], f.sicherheit);
        EXPECT_TRUE(Zeilen({"kein Gleichgewicht"}).empty());
        // the report's closing section says the same, in the words of the message: not verified, not without
        // equilibrium
        EXPECT_EQ(zortest::SchlussLesen(bericht_).befunde,
                  std::vector<std::string>{m.substr(0, m.size() - 1)});
        EXPECT_TRUE(Zeilen({"ZUSTANDS-GR"}).empty());
    }
}

// A strut just above a given foot (the cantilever at 3.5 m, foot at 5.5 m): the beam on the strut and the
// hinged foot a few centimetres apart is a force couple, whose C force the driving allowance of the C-force
// model spreads over a length many times the embedment (a strut at 5.49 m printed 10 479 kN/m, dt = 34,89 m,
// a 40,39 m wall and "eta' = 1,50 >= 1,50"). Moved from 0.5 m above the foot down to it, the verdict changes
// once: from a result to "nicht nachgewiesen" with the support, the foot and the force named, and no success
// beyond.
TEST_F(StuetzeUnterAushub, AStrutJustAboveAGivenFootIsNoSuccessOnACouple) {
    std::vector<std::pair<float, bool>> urteile;
    for (float zs : {5.0f, 5.2f, 5.4f, 5.45f, 5.47f, 5.49f, 5.495f, 5.5f}) {
        SCOPED_TRACE(zs);
        const bool fertig = Kragwand(5.5f, zs) == zorrun::kLaufFertig;
        urteile.emplace_back(zs, fertig);
        const std::string m = Meldungen();
        if (fertig) {
            // Its C force and the driving allowance are those of the model: dt shorter than the embedment, 2
            // m.
            const auto dt = Zeilen({"Rammtiefenzuschlag   dt"});
            for (const auto& z : dt)
                EXPECT_LT(StuetzenZahl(z.substr(z.find('=') + 1, 10)), 2.0) << z;
        } else if (zs < 5.5f) {
            // millimetres where the centimetres would not tell the strut from the foot
            const std::string tiefe =
                vb::Format(zs, "0.00") == "5,50" ? vb::Format(zs, "0.000") : vb::Format(zs, "0.00");
            if (5.5f < zs + 0.01f) {
                // Less than a centimetre above the foot the strut is the foot's support: one point (the test
                // before: no equilibrium there).
                EXPECT_NE(
                    m.find(
                        "kein Gleichgewicht, nicht nachgewiesen. Der Wandkopf ist frei und die Wand nur in " +
                        tiefe + " m (Anker- bzw. Steifenlage 1) gehalten, am Wandfuß in 5,50 m: "),
                    std::string::npos)
                    << m;
                continue;
            }
            EXPECT_NE(
                m.find("nicht nachgewiesen. Die Stütze in " + tiefe +
                       " m (Anker- bzw. Steifenlage 1) und der Wandfuß in 5,50 m bilden ein Kräftepaar: die "
                       "Ersatzkraft C = "),
                std::string::npos)
                << m;
            EXPECT_NE(m.find("länger als die Einbindetiefe t = 2,00 m"), std::string::npos) << m;
            EXPECT_TRUE(Zeilen({"vorhandene Sicherheit"}).empty());
            EXPECT_TRUE(Zeilen({"Gesamte Wandl"}).empty());
        }
    }
    int wechsel = 0;
    for (std::size_t i = 1; i < urteile.size(); ++i)
        wechsel += urteile[i].second != urteile[i - 1].second;
    EXPECT_EQ(wechsel, 1);
    EXPECT_TRUE(urteile.front().second);
    EXPECT_FALSE(urteile.back().second);
}

// A redistribution figure whose only support lies below it (the anchored soldier pile wall of
// Traegerbohlwand_Anker, figure 5 for its 7 m stage, the anchor moved below the excavation): the same answer
// as without the figure, never "Fehler des Programms". Held at the anchor only, the wall has no equilibrium;
// with a second strut at 9.5 m it is held, and the forces are those of the stage without the figure (with the
// anchor at 9.0 m the two are a force couple, which stops the run alike).
TEST_F(StuetzeUnterAushub, AFigureWhoseOnlySupportLiesBelowItGivesTheAnswerWithoutIt) {
    for (const int zweite : {0, 1}) {
        for (const float zs : {7.01f, 7.5f, 9.0f}) {
            std::map<int, std::pair<int, std::vector<double>>> antwort;
            for (const int figur : {5, 0}) {
                SCOPED_TRACE("Anker " + std::to_string(zs) + (zweite ? " und 9,50" : "") + ", Figur " +
                             std::to_string(figur));
                const int r = Rechnen("Traegerbohlwand_Anker", [&] {
                    auto& t = P.Aushubstufen[2];
                    t.UmFigur = static_cast<float>(figur);
                    t.ZAnker[1] = zs;
                    P.Aushubstufen[1].ZNextAnker = 99.0f;
                    P.ZAuflager[1] = zs;
                    if (zweite) {
                        Stuetze(t, 2, 9.5f);
                        t.ZWandfuss = 9.51f;
                    }
                });
                const std::string m = Meldungen();
                EXPECT_EQ(m.find("Fehler des Programms"), std::string::npos) << m;
                antwort[figur] = {r, Kraefte(" Auflag. ")};
                if (zweite == 0) {
                    EXPECT_NE(m.find("kein Gleichgewicht, nicht nachgewiesen"), std::string::npos) << m;
                } else if (zs == 9.0f) {
                    // The two supports half a metre apart hold the wall as a force couple: the lower pulls with
                    // more than all the wall's loads together, and the state is no result.
                    EXPECT_NE(m.find("die Stütze in 9,50 m hält die Wand mit -"), std::string::npos) << m;
                    EXPECT_NE(m.find("ein Kräftepaar"), std::string::npos) << m;
                } else {
                    // Through to its end (not verified).
                    EXPECT_TRUE(zortest::Durchgelaufen(r)) << m;
                }
            }
            EXPECT_EQ(antwort[5].first, antwort[0].first);
            ASSERT_EQ(antwort[5].second.size(), antwort[0].second.size());
            for (std::size_t k = 0; k < antwort[0].second.size(); ++k)
                EXPECT_NEAR(antwort[5].second[k], antwort[0].second[k], 0.005);
        }
    }
}

} // namespace
