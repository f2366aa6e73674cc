#pragma once
// The beam the statics solved in a stage, taken from its row table and solved again as an own beam
// (tests/support/own_beam.h): the program's own load figure, springs and support levels, with deflections
// the test prescribes at the supports. And the force rows of a stage's state table in the report, to hold
// against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/support/own_beam.h"

namespace zortest {

// The beam of the last pass of a stage as its row table holds it (the fields with their length, stiffness
// and load, the springs, the supports), with the head and foot codes, and the deflections kept for the
// supports that the stage was solved with; and the soil, which only pushes: the row of its earth support, the
// soil the solution left out because it would have pulled, and whether the springs of a bedded foot only push
// (they do under a wall its supports hold: at two depths, or at one with the head's rotation held).
struct Stufenbalken {
    std::vector<zormc::Ergebniszeile> zeilen;
    std::array<int16_t, 3> kopf{}, fuss{};
    zormc::Auflagersenkungen senkungen;
    int anzAuflager = 0;
    int erdauflagerZeile = -1;
    std::vector<zormc::Bodenreaktion> abgehoben;
    bool federnNurDruck = false;

    // The deflection the program held a support row at depth z at: the first kept level within 1 mm, else 0.
    double Gehalten(double z) const {
        for (int j = 1; j <= anzAuflager && j < static_cast<int>(senkungen.z.size()); ++j)
            if (std::fabs(static_cast<float>(z) - senkungen.z[static_cast<std::size_t>(j)]) < 0.001f)
                return senkungen.w[static_cast<std::size_t>(j)];
        return 0.0;
    }
    // The depths of its support rows (the earth support's among them).
    std::vector<double> Auflager() const {
        std::vector<double> z;
        for (const auto& r : zeilen)
            if (static_cast<int>(r[zormc::kArt]) == zormc::kAuflager) z.push_back(r[zormc::kTiefe]);
        return z;
    }
    // The depth of its end (the wall foot of the stage).
    double Fuss() const {
        for (const auto& r : zeilen)
            if (static_cast<int>(r[zormc::kArt]) == zormc::kEnde) return r[zormc::kTiefe];
        return zeilen.empty() ? 0.0 : zeilen.back()[zormc::kTiefe];
    }
};

// Call right after the statics of a stage, with its result and the deflections its supports kept from the
// stage before (what the stage was given).
inline Stufenbalken StufenbalkenFesthalten(const zormc::Statikergebnis& ergebnis,
                                           const zormc::Auflagersenkungen& senkungen = {}) {
    const auto& St = zormc::St;
    const auto& P = zorm1::P;
    std::vector<float> gehalten;
    const auto halten = [&](float z) {
        if (std::none_of(gehalten.begin(), gehalten.end(),
                         [z](float v) { return std::fabs(v - z) < 0.001f; }))
            gehalten.push_back(z);
    };
    if (P.WandKopf == 2 || P.WandKopf == 3) halten(0.0f);
    for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
        halten(P.ZAnker[static_cast<std::size_t>(i)]);
    const bool kopfDreht = P.WandKopf == 3 || P.WandKopf == 4;
    return {{St.ErgebnisTabelle.begin(), St.ErgebnisTabelle.begin() + St.AnzZeilen},
            St.KopfUnbekannte,
            St.FussBedingung,
            senkungen,
            P.AnzAnkerGesamt,
            St.ErdauflagerZeile,
            ergebnis.Abgehoben,
            St.BettungStufe == 1 && (gehalten.size() >= 2 || (gehalten.size() == 1 && kopfDreht))};
}

// The own beam of those rows: a node at every field end and at each depth of `knoten` inside a field (the
// field split there, its load linear over both parts), a spring where a row has one, each support row held
// at gehalten(z) (mm); each field's load linear from p0 to p0 + dp. The head and the foot held as the codes
// of the stage say. The soil only pushes: the earth support (held at 0) and, where the stage says so, the
// springs; the soil the solution left out stands at its depth again, for the own beam to find whether it
// acts.
inline EigenerBalken EigenerBalkenAus(const Stufenbalken& e, const std::function<double(double)>& gehalten,
                                      const std::vector<double>& knoten = {}) {
    using namespace zormc;
    std::vector<double> innen = knoten;
    for (const Bodenreaktion& r : e.abgehoben)
        innen.push_back(r.z);
    std::sort(innen.begin(), innen.end());
    EigenerBalken b;
    b.knoten.push_back(EigenerBalken::Knoten::Bei(0.0));
    for (const Ergebniszeile& r : e.zeilen) {
        const int art = static_cast<int>(r[kArt]);
        if (art == kEnde) break;
        if (art == kFeld) {
            const double za = b.knoten.back().z, L = r[kP1], p0 = r[kP1 + 2], dp = r[kP1 + 3];
            const auto p = [&](double t) { return p0 + dp * (t - za) / L; };
            double z0 = za;
            for (double z : innen)
                if (z > z0 + 1e-9 && z < za + L - 1e-9) {
                    b.felder.push_back({r[kP1 + 1], p(z0), p(z), 0.0, 0.0});
                    b.knoten.push_back(EigenerBalken::Knoten::Bei(z));
                    z0 = z;
                }
            b.felder.push_back({r[kP1 + 1], p(z0), p0 + dp, 0.0, 0.0});
            b.knoten.push_back(EigenerBalken::Knoten::Bei(za + L));
        } else if (art == kPunkt) {
            // A wall load: its force the jump of the shear (a force in +w lowers it); no moment.
            EXPECT_EQ(r[kP1 + 2], 0.0f) << "a wall moment at " << r[kTiefe];
            b.knoten.back().kraft -= r[kP1 + 3];
            b.knoten.back().feder += r[kP1 + 4];
            b.knoten.back().nurDruck = b.knoten.back().nurDruck || (r[kP1 + 4] > 0.0f && e.federnNurDruck);
        } else if (art == kAuflager) {
            const bool erdauflager = &r - e.zeilen.data() == e.erdauflagerZeile;
            b.knoten.back().w = erdauflager ? 0.0 : gehalten(r[kTiefe]);
            b.knoten.back().nurDruck = b.knoten.back().nurDruck || erdauflager;
        } else {
            EXPECT_TRUE(art == kKopf || art == kKopfMarke) << "row kind " << art;
        }
    }
    for (const Bodenreaktion& r : e.abgehoben) {
        const auto k = std::find_if(b.knoten.begin(), b.knoten.end(), [&](const EigenerBalken::Knoten& n) {
            return std::fabs(n.z - r.z) < 1e-6;
        });
        EXPECT_NE(k, b.knoten.end()) << "left-out soil at " << r.z;
        if (k == b.knoten.end()) continue;
        k->nurDruck = true;
        if (r.feder > 0.0f)
            k->feder = r.feder;
        else
            k->w = 0.0;
    }
    b.kopfW = e.kopf[1] == 1 || e.kopf[2] == 1;
    b.kopfPhi = e.kopf[1] == 2 || e.kopf[2] == 2;
    b.fussW = e.fuss[1] == 1 || e.fuss[2] == 1;
    b.fussPhi = e.fuss[1] == 2 || e.fuss[2] == 2;
    return b;
}

// The node of b nearest to depth z within 1 mm; b.knoten.size() when there is none.
inline std::size_t KnotenBei(const EigenerBalken& b, double z) {
    std::size_t n = b.knoten.size();
    for (std::size_t i = 0; i < b.knoten.size(); ++i)
        if (std::fabs(b.knoten[i].z - z) <= 0.001 &&
            (n == b.knoten.size() || std::fabs(b.knoten[i].z - z) < std::fabs(b.knoten[n].z - z)))
            n = i;
    return n;
}

// The lines of the state table of load case lf and stage s in the report, without its heading line.
inline std::vector<std::string> Zustandstabelle(const std::vector<std::string>& bericht, int lf, int s) {
    const std::string kopf = "ZUSTANDS-GRÖSSEN  LASTFALL " + std::string(lf < 10 ? " " : "") +
                             std::to_string(lf) + ",   AUSHUB " + std::string(s < 10 ? " " : "") +
                             std::to_string(s);
    std::vector<std::string> out;
    bool drin = false;
    for (const auto& zeile : bericht) {
        if (zeile.find("ZUSTANDS-GRÖSSEN  LASTFALL") != std::string::npos)
            drin = zeile.find(kopf) != std::string::npos;
        else if (drin)
            out.push_back(zeile);
    }
    return out;
}

// A number of the report ("-62576,86").
inline double Berichtszahl(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::stod(t);
}

// The support and earth-support rows of the state table of load case lf and stage s: depth and force
// (H-Kraft), the depth taken from the row before, which ends the field at the support.
inline std::vector<std::pair<double, double>> Auflagerkraefte(const std::vector<std::string>& bericht, int lf,
                                                              int s) {
    std::vector<std::pair<double, double>> out;
    double z = 0.0;
    for (const auto& zeile : Zustandstabelle(bericht, lf, s)) {
        if (zeile.size() > 18 && zeile.substr(13, 5).find(',') != std::string::npos)
            z = Berichtszahl(zeile.substr(13, 5));
        for (const char* art : {" Auflag. ", " Erdlag. "}) {
            const auto a = zeile.find(art);
            if (a == std::string::npos) continue;
            const auto b = zeile.rfind(' ', a - 1);
            out.emplace_back(z, Berichtszahl(zeile.substr(b + 1, a - b - 1)));
        }
    }
    return out;
}

// The forces of a state table (Auflagerkraefte) against the own beam b: as many as b has held nodes that act
// (soil that only pushes may not), each at a held node within 6 mm of its depth, and equal to its force there
// within absolut + relativ |force|.
inline void WieEigenerBalken(const std::vector<std::pair<double, double>>& kraefte, const EigenerBalken& b,
                             double absolut, double relativ) {
    int gehalten = 0;
    for (std::size_t i = 0; i < b.knoten.size(); ++i)
        gehalten += b.knoten[i].w.has_value() && (i >= b.wirkt.size() || b.wirkt[i]);
    EXPECT_EQ(static_cast<int>(kraefte.size()), gehalten);
    for (const auto& [z, kraft] : kraefte) {
        std::size_t i = 0;
        while (i < b.knoten.size() && !(b.knoten[i].w && (i >= b.wirkt.size() || b.wirkt[i]) &&
                                        std::fabs(b.knoten[i].z - z) < 0.006))
            ++i;
        ASSERT_LT(i, b.knoten.size()) << "a support at " << z;
        EXPECT_NEAR(kraft, b.Sprung(i), absolut + relativ * std::fabs(b.Sprung(i))) << "support at " << z;
    }
}

} // namespace zortest
