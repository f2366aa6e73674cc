// A sweep of the support levels, not instances: the anchored sheet pile wall of Spundwand_verankert (AZ 26,
// sand, 10 kN/m2, partial factors, excavated to 6.0 m) as a single stage, in each foot mode (free earth support,
// Blum, given foot at 9.0 m, given foot at 9.0 m bedded with 20 MN/m3) with one support, or with the anchor at
// 1.5 m and a second support, the support moved from 1 m above the excavation level down to the foot in 5 cm
// steps and in 1 mm steps within 1 cm of the excavation level and of the foot, entered as the stage page stores a
// level (one typed at the excavation level stands 3 mm above it).
//
// Each stage against an own stiffness beam (tests/support/own_beam.h: double precision, the program's own load
// figure and node grid, the supports' prescribed deflections, the soil that only pushes: the free earth support,
// and the bedding's springs under a wall its supports hold). Either the stage's forces equal the own beam's within
// the printed digits, or the stage ends "nicht nachgewiesen" with its reason; where the own beam has no
// equilibrium, the stage never has a result. Neighbouring levels with results never jump.
//
// A single stage keeps no deflection of an earlier stage: its supports stand where the wall started, whichever
// support a stage before names as the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/settings.h"
#include "request/calculation.h"
#include "request/project_preparation.h"
#include "request/run_stages.h"
#include "statics/beam_solver.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/own_beam.h"
#include "verification/verification_stage.h"

namespace {

using zorm1::P;
using zormc::St;

constexpr float kAushub = 6.0f, kFuss = 9.0f;

enum class Fuss { Frei, Blum, Gegeben, Gebettet };
const char* FussName(Fuss f) {
    switch (f) {
    case Fuss::Frei: return "freie Auflagerung";
    case Fuss::Blum: return "Blum";
    case Fuss::Gegeben: return "gegebener Fuß";
    case Fuss::Gebettet: return "gebetteter Fuß";
    }
    return "";
}

// What the stage of one level gave.
struct Ergebnis {
    float z = 0.0f;              // the swept support's level as stored
    bool nachgewiesen = false;   // the run went through its stage with a state table
    std::string grund;           // else its reason
    float zFuss = 0.0f, Bh = 0.0f;
    float last = 0.0f;           // the wall's load: the sum of the fields' loads' magnitudes (kN/m)
    std::vector<float> kraefte;  // the supports' forces (top to bottom), the earth support's, the foot's
    std::string abweichung;      // where the stage differs from the own beam
};

// A sink of the run's messages.
struct StufenSenke : zor::Meldungen {
    std::vector<std::string> texte;
    int Zeigen(std::string_view text, int knoepfe, std::string_view) override {
        texte.emplace_back(text);
        return vb::DefaultButtonAnswer(knoepfe);
    }
    void Signalton() override {}
};

// The own beam of the stage as the statics solved it: the fields of its rows (length, stiffness, load), the
// supports with their prescribed deflections, the springs, the codes of the head and the foot, and the soil the
// solution left out put back. The earth support and, under a wall its supports hold, the springs only push.
struct Vergleich {
    zortest::EigenerBalken balken;
    std::vector<std::size_t> stuetzen; // nodes of the project's supports, top to bottom
    std::size_t erdauflager = 0;       // node of the earth support
    bool hatErdauflager = false;
    std::string fehler;                // a row the own beam does not know
};

bool StuetzenHalten() {
    std::vector<float> w;
    const auto halten = [&](float z) {
        for (float v : w)
            if (std::fabs(v - z) < 0.001f) return;
        w.push_back(z);
    };
    if (P.WandKopf == 2 || P.WandKopf == 3) halten(0.0f);
    for (int i = 1; i <= P.AnzAnker; ++i)
        halten(P.ZAnker[i]);
    return w.size() >= 2 || (w.size() == 1 && (P.WandKopf == 3 || P.WandKopf == 4));
}

Vergleich EigenerBalkenDerStufe(const zormc::Statikergebnis& s) {
    using Knoten = zortest::EigenerBalken::Knoten;
    Vergleich v;
    auto& b = v.balken;
    const bool federnNurDruck = St.BettungStufe == 1 && StuetzenHalten();
    b.knoten.push_back(Knoten::Bei(0.0));
    double z = 0.0;
    for (int i = 2; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
        const int art = static_cast<int>(r[zormc::kArt]);
        const auto p = [&](int k) { return static_cast<double>(r[static_cast<std::size_t>(zormc::kP1 + k - 1)]); };
        if (art == zormc::kEnde) break;
        if (art == zormc::kFeld) {
            z += p(1);
            b.felder.push_back({p(2), p(3), p(3) + p(4), 0.0, 0.0});
            b.knoten.push_back(Knoten::Bei(z));
        } else if (art == zormc::kAuflager) {
            b.knoten.back().w = p(1);
            if (i == St.ErdauflagerZeile) {
                b.knoten.back().nurDruck = true;
                v.hatErdauflager = true;
                v.erdauflager = b.knoten.size() - 1;
            }
        } else if (art == zormc::kPunkt && p(5) != 0.0) {
            b.knoten.back().feder = p(5);
            b.knoten.back().nurDruck = federnNurDruck;
        } else {
            v.fehler = "a row of kind " + std::to_string(art) + " at " + std::to_string(r[zormc::kTiefe]);
        }
    }
    // The soil the solution left out, back at its depth (a node of its own where no field ends there).
    const auto knotenBei = [&](double zz) -> std::size_t {
        for (std::size_t k = 0; k < b.knoten.size(); ++k)
            if (std::fabs(b.knoten[k].z - zz) < 5e-4) return k;
        for (std::size_t e = 0; e + 1 < b.knoten.size(); ++e)
            if (b.knoten[e].z < zz && zz < b.knoten[e + 1].z) {
                const double a = (zz - b.knoten[e].z) / (b.knoten[e + 1].z - b.knoten[e].z);
                auto f = b.felder[e];
                const double pm = f.p1 + a * (f.p2 - f.p1);
                b.felder[e].p2 = pm;
                f.p1 = pm;
                b.felder.insert(b.felder.begin() + static_cast<long>(e) + 1, f);
                b.knoten.insert(b.knoten.begin() + static_cast<long>(e) + 1, Knoten::Bei(zz));
                return e + 1;
            }
        return b.knoten.size();
    };
    for (const auto& r : s.Abgehoben) {
        const std::size_t k = knotenBei(r.z);
        if (k >= b.knoten.size()) {
            v.fehler = "left-out soil outside the wall";
            continue;
        }
        if (k <= v.erdauflager && v.hatErdauflager) ++v.erdauflager;
        b.knoten[k].nurDruck = true;
        if (r.feder > 0.0f) {
            b.knoten[k].feder = r.feder;
        } else {
            b.knoten[k].w = 0.0;
            v.hatErdauflager = true;
            v.erdauflager = k;
        }
    }
    for (int i = 1; i <= 2; ++i) {
        const int a = St.KopfUnbekannte[static_cast<std::size_t>(i)], f = St.FussBedingung[static_cast<std::size_t>(i)];
        if (a == 1) b.kopfW = true;
        if (a == 2) b.kopfPhi = true;
        if (f == 1) b.fussW = true;
        if (f == 2) b.fussPhi = true;
    }
    for (std::size_t i = 0; i < b.knoten.size(); ++i)
        if (b.knoten[i].w && !(v.hatErdauflager && i == v.erdauflager)) v.stuetzen.push_back(i);
    return v;
}

class Stuetzenlagen : public zortest::LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        const std::string v = zortest::BeispielKopieren("Spundwand_verankert", "P1");
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ASSERT_TRUE(zorrun::Starten());
        zorrun::EinstellungenLaden(Anzeigen::GrafikFensterplatz);
        zorrun::NamenAusPfad(v);
        ASSERT_TRUE(zorrun::ProjektEinlesen());
        zorrun::RechnungVorbereiten();
        // One stage, one load case; no design, no slip circle, no anchor lengths: the statics is what counts.
        P.BemessungEin = 0;
        P.GelaendebruchEin = 0;
        for (int k = 1; k <= 13; ++k)
            P.AnkerLmin[k] = P.AnkerLmax[k] = 0.0f;
        P.AnzAush = 1;
        P.Aushubstufen[1] = P.Aushubstufen[2];
        P.kzUeb[1] = P.kzUeb[2];
        P.ZWasserErdAush[1] = P.ZWasserErdAush[2];
        basis_ = P;
    }
    void TearDown() override {
        zorrun::StufenStandard();
        LaufTest::TearDown();
    }

    // The stage with the supports `oben` (kept) and the swept one at z, in the foot mode f; its result.
    Ergebnis Rechnen(Fuss f, const std::vector<float>& oben, float z) {
        P = basis_;
        auto& t = P.Aushubstufen[1];
        t.zAush = kAushub;
        t.ZNextAnker = 99.0f;
        t.Einsp = 0.0f;
        // As the stage page stores a level: one typed at the excavation level stands 3 mm above it.
        const float gespeichert = z == kAushub ? kAushub - 0.003f : z;
        std::vector<float> stuetzen = oben;
        stuetzen.push_back(gespeichert);
        t.AnzAnker = static_cast<float>(stuetzen.size());
        t.ZAnker = {};
        for (std::size_t k = 0; k < stuetzen.size(); ++k)
            t.ZAnker[k + 1] = stuetzen[k];
        P.AnzAnkerGesamt = static_cast<int16_t>(stuetzen.size());
        for (std::size_t k = 0; k < stuetzen.size(); ++k) {
            P.ZAuflager[k + 1] = stuetzen[k];
            P.AnkerNeigungGrad[k + 1] = k == 0 && !oben.empty() ? P.AnkerNeigungGrad[1] : 0.0f;
            P.AnkerAbstand[k + 1] = 1.0f;
        }
        P.FussGebettet[1] = 0;
        P.BettAnz[1] = 0;
        switch (f) {
        case Fuss::Frei:
            t.Wandfuss = 1, t.ZWandfuss = kAushub + 0.01f;
            break;
        case Fuss::Blum:
            t.Wandfuss = 4, t.ZWandfuss = kAushub + 0.01f;
            P.kzUeb[1] = 1;
            break;
        case Fuss::Gegeben:
            t.Wandfuss = 2, t.ZWandfuss = kFuss;
            break;
        case Fuss::Gebettet:
            t.Wandfuss = 2, t.ZWandfuss = kFuss;
            P.kzUeb[1] = 0;
            zortest::BettungSetzen(1, {{0.0f, 20.0f}, {93.0f, 20.0f}});
            break;
        }
        Ergebnis e;
        e.z = gespeichert;
        bool gesehen = false;
        zorrun::Stufen().Nachweise = [&](zorrun::Stufenwerte& w) {
            gesehen = true;
            Pruefen(w.statik, e);
            return zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis);
        };
        zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
        EXPECT_EQ(v.hindernis, zorrun::Planhindernis::Keins);
        StufenSenke senke;
        const zorrun::Anfrageausgang a = zorrun::Berechnen(v.plan, {}, senke);
        if (!gesehen) e.abweichung = "no verification of the stage";
        if (a == zorrun::Anfrageausgang::Fertig) {
            if (!e.nachgewiesen && e.abweichung.empty()) e.abweichung = "a run ending Fertig without a table";
        } else {
            e.nachgewiesen = false;
            for (const auto& m : senke.texte)
                e.grund += m + " ";
            if (e.grund.empty()) e.abweichung = "not verified without a reason";
        }
        return e;
    }

    // The stage's forces against the own beam.
    static void Pruefen(const zormc::Statikergebnis& s, Ergebnis& e) {
        e.zFuss = zormcom::Lauf.zFuss;
        e.Bh = St.Bh;
        std::ostringstream o;
        if (!s.KeinGleichgewicht.empty()) {
            e.grund = s.KeinGleichgewicht;
            return;
        }
        e.nachgewiesen = true;
        Vergleich v = EigenerBalkenDerStufe(s);
        if (!v.fehler.empty()) {
            e.abweichung = v.fehler;
            return;
        }
        const bool gleichgewicht = v.balken.Loesen();
        if (!gleichgewicht) {
            e.abweichung = "the own beam has no equilibrium, the stage has a result";
            return;
        }
        // The program's forces: the support rows (project supports and the earth support), the foot.
        std::vector<std::pair<float, float>> zeilen;
        float fussQ = 0.0f;
        for (int i = 0; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
            if (static_cast<int>(r[zormc::kArt]) == zormc::kFeld)
                e.last += std::fabs(r[zormc::kP1] * (r[zormc::kP1 + 2] + r[zormc::kP1 + 3] / 2.0f));
            if (static_cast<int>(r[zormc::kArt]) == zormc::kAuflager) zeilen.push_back({r[zormc::kTiefe], r[zormc::kP1 + 3]});
            if (static_cast<int>(r[zormc::kArt]) == zormc::kEnde) fussQ = r[zormc::kQ];
        }
        const auto kraftBei = [&](double z, bool& da) {
            for (const auto& [zz, k] : zeilen)
                if (std::fabs(zz - z) < 5e-4) {
                    da = true;
                    return k;
                }
            da = false;
            return 0.0f;
        };
        const auto vergleichen = [&](const char* was, double z, double programm, double eigen) {
            e.kraefte.push_back(static_cast<float>(programm));
            if (std::fabs(programm - eigen) > 0.01 + 1e-4 * std::fabs(eigen))
                o << was << " " << z << ": " << programm << " against " << eigen << "; ";
        };
        for (std::size_t i : v.stuetzen) {
            bool da = false;
            const double z = v.balken.knoten[i].z;
            vergleichen("support", z, kraftBei(z, da), v.balken.Sprung(i));
            if (!da) o << "support " << z << " without a row; ";
        }
        if (v.hatErdauflager) {
            bool da = false;
            const double z = v.balken.knoten[v.erdauflager].z;
            const double k = kraftBei(z, da);
            vergleichen("earth support", z, da ? k : 0.0, v.balken.Sprung(v.erdauflager));
            if (da && k < -0.005) o << "the earth support pulls " << k << "; ";
        }
        // The foot's force: what the last node takes beyond its spring (a support at the foot takes it all).
        const std::size_t letzter = v.balken.knoten.size() - 1;
        if (std::find(v.stuetzen.begin(), v.stuetzen.end(), letzter) != v.stuetzen.end() ||
            (v.hatErdauflager && v.erdauflager == letzter)) {
            e.abweichung = o.str();
            return;
        }
        const auto& fuss = v.balken.knoten[letzter];
        const double feder = v.balken.wirkt[letzter] ? fuss.feder * v.balken.w[letzter] : 0.0;
        vergleichen("foot", fuss.z, -fussQ, v.balken.Sprung(letzter) - feder);
        // The soil's force the verification prints as Ed never pulls.
        if (P.Wandfuss != 3 && St.Bh < -0.005f) o << "Ed " << St.Bh << " < 0; ";
        e.abweichung = o.str();
    }

    // The levels of a sweep: from 1 m above the excavation level down to the foot, in steps of `schritt`, and in
    // 1 mm steps within `nah` of the excavation level and of the foot.
    static std::vector<float> Lagen(float unten, float schritt, float nah) {
        std::vector<float> z;
        const int n = static_cast<int>(std::lround((unten - (kAushub - 1.0f)) / schritt));
        for (int i = 0; i <= n; ++i)
            z.push_back(kAushub - 1.0f + static_cast<float>(i) * schritt);
        const int m = static_cast<int>(std::lround(nah * 1000.0f));
        for (int i = -m; i <= m; ++i) {
            z.push_back(kAushub + 0.001f * static_cast<float>(i));
            if (i <= 0) z.push_back(unten + 0.001f * static_cast<float>(i));
        }
        for (float& w : z)
            w = std::round(w * 1000.0f) / 1000.0f;
        std::sort(z.begin(), z.end());
        z.erase(std::unique(z.begin(), z.end()), z.end());
        return z;
    }

    zorm1::ProjectData basis_;
};

// The largest change of a force between two levels, against the larger of the two forces and 2 % of the wall's
// load.
float Aenderung(const Ergebnis& a, const Ergebnis& b) {
    if (a.kraefte.size() != b.kraefte.size()) return 1.0f;
    float r = 0.0f;
    for (std::size_t k = 0; k < a.kraefte.size(); ++k) {
        const float bezug =
            std::max({std::fabs(a.kraefte[k]), std::fabs(b.kraefte[k]), 0.02f * std::max(a.last, b.last)});
        r = std::max(r, std::fabs(a.kraefte[k] - b.kraefte[k]) / bezug);
    }
    return r;
}

TEST_F(Stuetzenlagen, EveryLevelEqualsTheOwnBeamOrIsNotVerifiedWithItsReason) {
    const std::vector<float> lagen = Lagen(kFuss, 0.05f, 0.01f);
    int nachgewiesen = 0, nicht = 0;
    for (Fuss f : {Fuss::Frei, Fuss::Blum, Fuss::Gegeben, Fuss::Gebettet}) {
        for (const std::vector<float>& oben : {std::vector<float>{}, std::vector<float>{1.5f}}) {
            std::vector<Ergebnis> reihe;
            for (float z : lagen)
                reihe.push_back(Rechnen(f, oben, z));
            std::ostringstream protokoll;
            for (const Ergebnis& e : reihe) {
                protokoll << e.z << (e.nachgewiesen ? "  zF " + std::to_string(e.zFuss) : "  n.n.");
                for (float k : e.kraefte)
                    protokoll << " " << k;
                if (!e.nachgewiesen) protokoll << " | " << e.grund.substr(0, 100);
                protokoll << "\n";
            }
            SCOPED_TRACE(std::string(FussName(f)) + (oben.empty() ? ", one support" : ", anchor 1.5 m and a support") +
                         "\n" + protokoll.str());
            for (const Ergebnis& e : reihe) {
                EXPECT_TRUE(e.abweichung.empty()) << e.z << ": " << e.abweichung;
                if (e.nachgewiesen) {
                    ++nachgewiesen;
                } else {
                    ++nicht;
                    EXPECT_NE(e.grund.find("Lastfall 1, Aushub 1: "), std::string::npos) << e.grund;
                    EXPECT_NE(e.grund.find("nicht nachgewiesen"), std::string::npos) << e.grund;
                }
            }
            // Neighbouring levels on one least embedment: no jump. A change of more than 10 % between two levels
            // is halved until the levels lie 1 mm apart, where a force that changes smoothly, however steeply,
            // changes by less. (Where the least embedment of the search itself jumps, the foot and its forces jump
            // with it: a free earth support that the soil cannot give at the shortest foot needs a longer one.)
            for (std::size_t i = 1; i < reihe.size(); ++i) {
                Ergebnis a = reihe[i - 1], b = reihe[i];
                while (a.nachgewiesen && b.nachgewiesen && std::fabs(a.zFuss - b.zFuss) <= 0.05f &&
                       Aenderung(a, b) > 0.1f) {
                    if (b.z - a.z < 0.0015f) {
                        ADD_FAILURE() << "a jump between " << a.z << " and " << b.z << " m";
                        break;
                    }
                    const float m = std::round((a.z + b.z) / 2.0f * 10000.0f) / 10000.0f;
                    const Ergebnis mitte = Rechnen(f, oben, m);
                    if (Aenderung(a, mitte) >= Aenderung(mitte, b))
                        b = mitte;
                    else
                        a = mitte;
                }
            }
            // A single support moved down to a given foot: the verdict changes once, and no success beyond.
            if ((f == Fuss::Gegeben || f == Fuss::Gebettet) && oben.empty()) {
                int wechsel = 0;
                for (std::size_t i = 1; i < reihe.size(); ++i)
                    if (reihe[i].z >= kFuss - 0.5f && reihe[i].nachgewiesen != reihe[i - 1].nachgewiesen) ++wechsel;
                EXPECT_LE(wechsel, 1);
                if (f == Fuss::Gegeben) {
                    EXPECT_FALSE(reihe.back().nachgewiesen);
                }
            }
        }
    }
    // The sweep meets both verdicts.
    EXPECT_GT(nachgewiesen, 100);
    EXPECT_GT(nicht, 50);
}

} // namespace
