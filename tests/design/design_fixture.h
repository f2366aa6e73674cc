#pragma once
// What the design tests share: the two concrete materials of the hand calculations, and the fixture of the
// tests that read what a section prints into a fresh report (project data and run state reset, the decimal
// comma, the report indent E).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "design/state.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/findings.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "tests/support/project_builder.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

namespace bemtest {

// Indent of the report lines.
inline const std::string E(13, ' ');

inline constexpr double kPi = 3.14159265358979323846;

// A circular section of radius r (cm) with a thin steel ring of radius rs and area As (cm2), integrated
// numerically: parabola-rectangle concrete (fcd, kN/cm2) over the depth, the ring over its angle,
// elastic-plastic steel (Es N/mm2, fyd kN/cm2).
struct Kraefte {
    double N; // kN, tension positive
    double M; // kNcm, positive with compression at the top
};

// Linear strain from eTop (depth 0) to eBottom (depth 2r), per mille. Steel stress 0.1 * Es * e, capped
// at fyd (kN/cm2); only the tension side when nurZug.
inline Kraefte Integriere(double eTop, double eBottom, double r, double rs, double As, double fcd, double fyd,
                          double Es = 210000.0, bool mitBeton = true, bool nurZug = false, int n = 6000) {
    auto eps = [&](double y) { return eTop + (eBottom - eTop) * y / (2 * r); };
    Kraefte k{0.0, 0.0};
    if (mitBeton) {
        const double dy = 2 * r / n;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * dy;
            const double b = 2 * std::sqrt(std::fmax(0.0, r * r - (r - y) * (r - y)));
            const double e = eps(y);
            const double s = e >= 0 ? 0.0 : (e > -2 ? fcd * (e + e * e / 4) : -fcd);
            k.N += s * b * dy;
            k.M -= s * b * dy * (r - y);
        }
    }
    const double dth = 2 * kPi / n;
    for (int i = 0; i < n; ++i) {
        const double th = (i + 0.5) * dth;
        const double y = r - rs * std::cos(th);
        const double e = eps(y);
        double s = std::fmax(-fyd, std::fmin(fyd, Es / 10000.0 * e));
        if (nurZug && s < 0) s = 0;
        const double dA = As / (2 * kPi) * dth;
        k.N += s * dA;
        k.M -= s * dA * (r - y);
    }
    return k;
}

// The reinforcement As (cm2) whose limit state carries N (kN, tension positive) with the moment M (kNm),
// partial factors (concrete -3.5 per mille, steel 25 per mille, -2 per mille at 3/7 of the depth under
// compression): for a trial As, the limit state with N is found by halving along the strain planes (steel
// at 25 with the concrete from 0 to -3.5; the concrete at -3.5 with the steel from 25 to 0; the plane
// turned about -2 at 3/7 h to -2 everywhere), its moment compared with M, and As halved between 0 and
// 500 cm2.
inline double GrenzBewehrung(double N, double M, double r, double rs, double fcd, double fyd) {
    const double d = r + rs, H = 2 * r;
    const auto ebene = [&](double t, double& eTop, double& eBottom) {
        double ec, es;
        if (t <= 1) {
            ec = -3.5 * t;
            es = 25.0;
        } else if (t <= 2) {
            ec = -3.5;
            es = 25.0 * (2 - t);
        } else {
            const double eb0 = -3.5 + 3.5 * H / d;
            const double eb = eb0 + (-2 - eb0) * (t - 2);
            const double neigung = (eb + 2) / (H - 3 * H / 7);
            ec = -2 - neigung * 3 * H / 7;
            es = ec + neigung * d;
        }
        eTop = ec;
        eBottom = ec + (es - ec) / d * H;
    };
    const auto tragMoment = [&](double As) {
        double lo = 0.0, hi = 3.0, eTop = 0, eBottom = 0;
        Kraefte k{};
        for (int i = 0; i < 40; ++i) {
            const double t = (lo + hi) / 2;
            ebene(t, eTop, eBottom);
            k = Integriere(eTop, eBottom, r, rs, As, fcd, fyd, 210000.0, true, false, 1500);
            (k.N > N ? lo : hi) = t;
        }
        return k.M / 100.0;
    };
    double lo = 0.0, hi = 500.0;
    for (int i = 0; i < 30; ++i) {
        const double As = (lo + hi) / 2;
        (tragMoment(As) < M ? lo : hi) = As;
    }
    return (lo + hi) / 2;
}

// C 25/30 and BSt 500 with partial factors: fcd = 0.85 fck / gamC.
inline void BetonC25() {
    auto& P = zorm1::P;
    P.TeilsicherheitenAn = 1;
    P.BetonKlasse = 125.0f;
    zormd::BS.BetonFestigkeit = 0.85f * 25.0f;
    zormd::BS.StahlFestigkeit = 500.0f;
    zormcom::Vorgaben.gamC_Beton = 1.5f;
    zormcom::Vorgaben.gamS_Stahl = 1.15f;
    zormcom::Vorgaben.fck = 25.0f;
    zormcom::Vorgaben.fcd = 0.85f * 25.0f / 1.5f;
}

// B 25 and BSt 500 with global safety (eta 1.75) and its allowed shear stresses (MN/m2).
inline void BetonB25() {
    auto& P = zorm1::P;
    P.TeilsicherheitenAn = 0;
    P.BetonKlasse = 25.0f;
    zormd::BS.BetonFestigkeit = 17.5f;
    zormd::BS.StahlFestigkeit = 500.0f;
    P.EtaBSt500 = 1.75f;
    zormcom::Vorgaben.gamC_Beton = 1.0f;
    zormcom::Vorgaben.gamS_Stahl = 1.0f;
    zormd::BS.zulTau01 = 0.75f;
    zormd::BS.zulTau02 = 1.8f;
    zormd::BS.zulTau03 = 3.0f;
}

class BerichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        zortest::Zuruecksetzen();
        vb::SetDecimalSeparator(',');
        zorma::Bericht.Einrueckung = E;
    }
    void TearDown() override {
        zortest::Zuruecksetzen();
        vb::SetDecimalSeparator(0);
    }
    // The lines a section prints into a fresh report; a section that takes the list of findings gives what it
    // does not verify to `befunde`.
    template <class F> std::vector<std::string> Zeilen(const F& abschnitt) {
        befunde.clear();
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        if constexpr (std::is_invocable_v<const F&, zor::Befunde*>)
            abschnitt(&befunde);
        else
            abschnitt();
        vb::CloseAll();
        return zortest::Zeilen(ordner / "LPTZW");
    }
    zor::Befunde befunde;
    // A line equal to text; a line that holds stueck.
    static bool Enthaelt(const std::vector<std::string>& z, const std::string& text) {
        return std::find(z.begin(), z.end(), text) != z.end();
    }
    static bool Teil(const std::vector<std::string>& z, const std::string& stueck) {
        return std::any_of(z.begin(), z.end(),
                           [&](const std::string& s) { return s.find(stueck) != std::string::npos; });
    }
    // Every one of these lines, behind the report indent E, stands in z; each missing one fails on its own.
    static void ZeilenDa(const std::vector<std::string>& z, std::initializer_list<std::string> zeilen) {
        for (const std::string& t : zeilen)
            EXPECT_TRUE(Enthaelt(z, E + t)) << "missing line: \"" << E << t << "\"";
    }
    // The lines as one text, for the failure message.
    static std::string Text(const std::vector<std::string>& z) {
        std::string t;
        for (const auto& s : z)
            t += s + "\n";
        return t;
    }
    zortest::WorkingFolder ordner;
};

} // namespace bemtest
