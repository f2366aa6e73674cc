// The loads of the equilibrium tables of whole runs against hand figures: the vertical force of soldier
// piles, the vertical earth pressure with an at-rest share, additional stresses whose table ends above the
// wall foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/kept_findings.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

namespace {

using zorm1::P;

// The first number after the first "=" at or after column `ab` of a report line ("-3,05").
std::optional<double> ZahlNachGleich(const std::string& zeile, std::size_t ab = 0) {
    static const zortest::Muster zahl(R"(=\s*(-?\d+,\d+))");
    zortest::Treffer m;
    const std::string rest = ab < zeile.size() ? zeile.substr(ab) : std::string();
    if (!zahl.Findet(rest, m)) return std::nullopt;
    return zortest::Berichtszahl(m[1]);
}

bool Beginnt(const std::string& zeile, const std::string& text) {
    return zeile.rfind(std::string(13, ' ') + text, 0) == 0;
}

// Writes the example `beispiel` (by default the anchored soldier pile wall) with the change `setzen`, runs it
// without windows and returns the report (empty, with the failure added, when the run did not end without a
// message).
template <class F>
std::vector<std::string> VertikalRechnen(const std::string& name, F setzen,
                                 const std::string& beispiel = "Traegerbohlwand_verankert") {
    const std::string v = zortest::VarianteSchreiben(beispiel, name, setzen);
    EXPECT_FALSE(v.empty());
    if (v.empty()) return {};
    zortest::LaufUmgebungZuruecksetzen();
    const int ende = zorrun::ProjektRechnen(v);
    // These tests hold figures, not verdicts: a run that went through to its end and is not verified (the
    // cantilever of Spundwand_frei does not meet its vertical equilibrium) gives its report as well.
    bool verdikt = false;
    for (const auto& b : vb::headless::Log()) {
        if (b.prompt.rfind(zortest::kNichtNachgewiesenKopf, 0) == 0 && !verdikt)
            verdikt = true;
        else
            ADD_FAILURE() << b.title << ": " << b.prompt;
    }
    EXPECT_EQ(ende, verdikt ? zorrun::kLaufNichtFertig : zorrun::kLaufFertig);
    if (ende != zorrun::kLaufFertig && !verdikt) return {};
    return zortest::Zeilen(v + ".AUS");
}

// The soldier piles' block after Weissenbach as printed: deltap, the piles' horizontal and vertical
// resistance EWidh and Epv1, the pile force (Ed or vorh.E) and the vertical force Bv (design value).
struct Pfahlblock {
    double deltap = 0, ewidh = 0, epv1 = 0, kraft = 0, bv = 0;
};

class Pfahlabstand : public zortest::LaufTest {};

// The vertical force of soldier piles (the second vertical table, "Summe V2" of the piles): the friction on
// the pile faces is brought up by the force that presses them, the mobilised pile force Ed (vorh.E), in the
// ratio of the piles' vertical to their horizontal resistance, Bv(d) = Epv1(k) Ed / EWidh(k), and never more
// than tan(deltap) Ed. Piles 2.0, 0.9 and 1.2 m apart under BS-T, 2.0 m under BS-P and with global safety,
// every stage of both load cases: each figure is worked out by hand from the numbers its block prints, and
// the piles' table carries it. (The utilisation Ed / Rd counted the resistance's safety once more: -3,74
// instead of -2,35 = -3,04 x 20,18 / 26,09 in load case 1, stage 2 at 2.0 m, BS-T.)
TEST_F(Pfahlabstand, TheVerticalForceOfThePilesIsTheirMobilisedForceTurnedVertical) {
    const struct Fall {
        const char* name;
        float abstand;
        int16_t situation; // 0: global safety
    } faelle[] = {{"P20", 2.0f, 2}, {"P09", 0.9f, 2}, {"P12", 1.2f, 2}, {"P20P", 2.0f, 1}, {"P20G", 2.0f, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto bericht = VertikalRechnen(f.name, [&] {
            P.ABohl = f.abstand;
            if (f.situation == 0)
                P.TeilsicherheitenAn = 0;
            else
                P.Bemessungssituation = f.situation;
        });
        ASSERT_FALSE(bericht.empty());
        const bool teil = f.situation != 0;
        std::optional<Pfahlblock> block;
        int geprueft = 0;
        for (std::size_t i = 0; i < bericht.size(); ++i) {
            const std::string& z = bericht[i];
            if (Beginnt(z, "Nachweis nach Weißenbach")) block = Pfahlblock{};
            if (!block) continue;
            if (Beginnt(z, "Mittelwerte ")) block->deltap = *ZahlNachGleich(z, z.find("deltap"));
            if (Beginnt(z, teil ? "EWidh(k) ..." : "EWidh ......")) block->ewidh = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "Epv1(k)=EWidv(k)" : "Epv1 = EWidv")) block->epv1 = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "Bv(d)=Bv(k)*gamGdk" : "Epv2 = Bv ...")) block->bv = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "                             Ed =" : "                         vorh.E ="))
                block->kraft = *ZahlNachGleich(z);
            if (!Beginnt(z, "Vertikales Gleichgewicht der Trägerbohlwand")) continue;
            // The piles' table of the stage and the last block before it.
            const Pfahlblock& b = *block;
            SCOPED_TRACE(z + " after line " + std::to_string(i));
            ASSERT_GT(b.ewidh, 0.0);
            const double hand = b.epv1 * b.kraft / b.ewidh;
            EXPECT_NEAR(b.bv, hand, 0.011 + 0.004 * std::fabs(hand));
            const double tanDeltap = std::tan(b.deltap * 3.14159265358979 / 180.0);
            EXPECT_LE(std::fabs(b.bv), std::fabs(tanDeltap) * b.kraft + 0.01);
            std::size_t k = i;
            while (k < bericht.size() && !Beginnt(bericht[k], "passiv (2)   vorh. Bv   =")) ++k;
            ASSERT_LT(k, bericht.size());
            EXPECT_DOUBLE_EQ(*ZahlNachGleich(bericht[k]), b.bv) << bericht[k];
            ++geprueft;
            block.reset();
        }
        EXPECT_EQ(geprueft, 6); // two load cases of three stages
    }
}

// What the equilibrium sections of a stage leave: the end depth zE of the resultants, the factor gamQ of
// the additional stresses, the horizontal and vertical resultants of earth pressure and additional
// stresses, Summe H1 with the possible and the acting passive force, and the two sums of the vertical
// loads (the vertical table's Summe V2(d), -N at the foot of the depth grid).
struct Gleichgewichtswerte {
    int lf = 0, aushub = 0;
    float zE = 0, gamQ = 0, eah = 0, eav = 0, zusH = 0, zusV = 0, h1 = 0, rhd = 0, ed = 0, v2d = 0, vd = 0;
    // The deep slip plane: the earth pressure on the wall down to its limit zlim (with the stresses), and the
    // same by hand: the area of the earth-pressure sum down to zlim plus 5 zlim, divided by gamMittel.
    bool gleitfuge = false;
    float glfEah = 0, glfEahHand = 0;
};

// Area of the points (z, e) 1..n from the first down to z0 (trapezoids; a jump adds nothing).
double Flaeche(const std::vector<float>& e, const std::vector<float>& z, int n, double z0) {
    double a = 0.0;
    for (int i = 1; i < n; ++i) {
        const double z1 = z[static_cast<std::size_t>(i)], z2 = z[static_cast<std::size_t>(i) + 1];
        if (z1 >= z0 || z2 <= z1) continue;
        const double e1 = e[static_cast<std::size_t>(i)], e2 = e[static_cast<std::size_t>(i) + 1];
        const double b = std::min(z2, z0);
        a += (b - z1) * (e1 + (e1 + (e2 - e1) * (b - z1) / (z2 - z1))) / 2.0;
    }
    return a;
}

class Zusatzspannungen : public zortest::LaufTest {
protected:
    void TearDown() override {
        zormd::AbschnitteStandard();
        LaufTest::TearDown();
    }
};

// Additional stresses of 5 kN/m2 given in the project file in the rows (0 m, 5) and (1 m, 5), the table
// ending 1 m below the head and above every wall foot (the pages always end it at 99, the foot). The beam
// carries the last row's value on down to the foot, and so must the equilibrium tables: the horizontal
// resultant is 5 gamQ zE (zE the excavation level for soldier piles, the foot for other walls), and Summe H1
// closes with the beam, the possible minus the acting passive force (Rhd - Ed; 0 below 0.5 kN/m). The
// vertical share of the stresses is that of the earth pressure (Eav / Eah of the same tables), the normal
// force at the foot closes with Summe V2(d), and the deep slip plane takes the stresses down to its limit.
// (The tables stopped at the last row: 5 gamQ instead of 5 gamQ zE, and Summe H1 showed more resistance
// left than the beam leaves.)
TEST_F(Zusatzspannungen, ATableEndingAboveTheFootActsDownToTheFootInEveryTable) {
    for (const char* beispiel : {"Traegerbohlwand_verankert", "Spundwand_frei"}) {
        SCOPED_TRACE(beispiel);
        std::vector<Gleichgewichtswerte> stufen;
        zormd::Abschnitte().VertikalGleichgewicht = [&](zormd::Wandwerte& wand, zor::Befunde& befunde,
                                                        bool mitErgebnis) {
            zormd::VertikalGleichgewichtAbschnitt(wand, befunde, mitErgebnis);
            const float gm =
                zormc::St.gamMittel != 0.0f && P.TeilsicherheitenAn != 0 ? zormc::St.gamMittel : 1.0f;
            Gleichgewichtswerte w;
            w.lf = P.LFNr;
            w.aushub = P.AushNr;
            w.zE = P.Wandart == 1 ? P.zAush : wand.zFuss;
            w.gamQ = P.TeilsicherheitenAn != 0 ? P.gamQ : 1.0f;
            w.eah = zormc::St.EahErd;
            w.eav = zormc::St.EahErdV * gm;
            w.zusH = zormc::St.EahZusatz;
            w.zusV = zormd::N.EavZusatz * gm;
            w.h1 = zormd::N.SummeH1;
            w.rhd = zormd::N.Rhd;
            w.ed = zormd::N.Ed00;
            w.v2d = zormd::N.SummeV2d;
            stufen.push_back(w);
        };
        zormd::Abschnitte().Bemessungsschnitte = [&](zormd::Wandwerte& wand, bool mitErgebnis) {
            zormd::BemessungsschnitteAbschnitt(wand, mitErgebnis);
            stufen.back().vd = zormd::N.SummeVd;
        };
        zormd::Abschnitte().TiefeGleitfuge = [&](const zormcom::Ankerlagendatei& l, zormd::Nachweisstand& st,
                                                 zormd::Wandwerte& wand, bool mitErgebnis) {
            zormd::N.GlfEahWand = -1.0f;
            zormd::TiefeGleitfugeAbschnitt(l, st, wand, mitErgebnis);
            if (zormd::N.GlfEahWand == -1.0f) return; // no deep slip plane computed in this stage
            const auto& S = zormc::St;
            const float gm = S.gamMittel != 0.0f && P.TeilsicherheitenAn != 0 ? S.gamMittel : 1.0f;
            const float zlim = std::min(zormd::N.zGLF, S.Ze1Fig6Wirksam);
            auto& w = stufen.back();
            w.gleitfuge = true;
            w.glfEah = zormd::N.GlfEahWand;
            w.glfEahHand =
                static_cast<float>((Flaeche(S.EhListe, S.EhListeZ, S.AnzGlfListe, zlim) + 5.0 * zlim) / gm);
        };
        const auto bericht = VertikalRechnen(
            std::string("Z_") + beispiel,
            [] {
                for (int s = 1; s <= P.AnzAush; ++s) {
                    auto& t = P.Aushubstufen[s];
                    t.AnzZusatzSpannung = 2.0f;
                    t.ZusZ[1] = 0.0f;
                    t.ZusZ[2] = 1.0f;
                    t.ZusSpannung[1] = t.ZusSpannung[2] = 5.0f;
                    P.kzWasserenthAush[s] = 0;
                }
            },
            beispiel);
        ASSERT_FALSE(bericht.empty());
        ASSERT_FALSE(stufen.empty());
        for (const auto& w : stufen) {
            SCOPED_TRACE("load case " + std::to_string(w.lf) + ", stage " + std::to_string(w.aushub));
            ASSERT_GT(w.zE, 1.5f);
            EXPECT_NEAR(w.zusH, 5.0f * w.gamQ * w.zE, 0.01f);
            if (w.h1 != 0.0f) {
                EXPECT_NEAR(w.h1, w.rhd - w.ed, 0.02f);
            } else {
                EXPECT_LT(std::fabs(w.rhd - w.ed), 0.5f);
            }
            ASSERT_NE(w.eah, 0.0f);
            EXPECT_NEAR(w.zusV, w.zusH * w.eav / w.eah, 0.01f);
            EXPECT_NEAR(w.vd, w.v2d, 0.1f);
            if (w.gleitfuge) {
                EXPECT_NEAR(w.glfEah, w.glfEahHand, 0.02f);
            }
        }
        EXPECT_GT(std::count_if(stufen.begin(), stufen.end(), [](const auto& w) { return w.gleitfuge; }),
                  std::string(beispiel) == "Spundwand_frei" ? -1 : 1);
    }
}

class Ruhedruckanteil : public zortest::LaufTest {
protected:
    void TearDown() override {
        zormd::AbschnitteStandard();
        LaufTest::TearDown();
    }
};

// The cantilevered sheet pile wall (two sand layers: 0-1.5 m phi 30, deltaA 20, gamma 18; below phi 32.5,
// deltaA 21.67, gamma 19; dry, no loads) under BS-T, without and with an at-rest share of 25 %. Only the
// active share (1 - r) Kah carries wall friction, and its design factor is gamG 1.20; the at-rest share
// r (1 - sin phi) has gamE0g 1.10 and no vertical component. By hand, with the foot zF of the run and
// Coulomb's Kah = cos^2 phi / (1 + sqrt(sin(phi + delta) sin phi / cos delta))^2 (0.27939 and 0.25035):
//   Eah(d) = sum over the layers of (1.20 (1 - r) Kah + 1.10 r (1 - sin phi)) int sigma_v dz,
//   Eav(d) = 1.20 sum of (1 - r) Kah tan(deltaA) int sigma_v dz,
// and the characteristic row is the design row over gamGdk = Eah(d) / Eah(k) as before: the share of the
// coefficients at the mean factor of the whole pressure. Summe V2(d) takes the design row, and the normal
// force at the foot closes with it. (With r = 25 % the design row was the characteristic one times gamGdk:
// 31.03 instead of 32.04 kN/m.)
TEST_F(Ruhedruckanteil, TheVerticalEarthPressureIsTheActiveShareAtItsOwnFactor) {
    for (float r : {0.0f, 0.25f}) {
        SCOPED_TRACE("at-rest share " + std::to_string(r));
        struct {
            float zF = 0, gG = 0, gE0 = 0, eahD = 0, eavD = 0, eavK = 0, v2d = 0, vd = 0;
        } w;
        zormd::Abschnitte().VertikalGleichgewicht = [&](zormd::Wandwerte& wand, zor::Befunde& befunde,
                                                        bool mitErgebnis) {
            zormd::VertikalGleichgewichtAbschnitt(wand, befunde, mitErgebnis);
            w.zF = wand.zFuss;
            w.gG = P.gamG;
            w.gE0 = P.gamE0g;
            w.eahD = zormc::St.EahErd;
            w.eavK = zormc::St.EahErdV;
            w.eavD = zormc::St.EahErdV * zormd::N.EavFaktor;
            w.v2d = zormd::N.SummeV2d;
        };
        zormd::Abschnitte().Bemessungsschnitte = [&](zormd::Wandwerte& wand, bool mitErgebnis) {
            zormd::BemessungsschnitteAbschnitt(wand, mitErgebnis);
            w.vd = zormd::N.SummeVd;
        };
        const auto bericht = VertikalRechnen(
            "R" + std::to_string(static_cast<int>(r * 100)),
            [&] {
                P.RuheProz = r * 100.0f;
                for (int lc = 1; lc <= P.AnzLF; ++lc)
                    P.AnzLastErdLF[lc] = 0;
            },
            "Spundwand_frei");
        ASSERT_FALSE(bericht.empty());
        ASSERT_EQ(w.gG, 1.20f);
        ASSERT_EQ(w.gE0, 1.10f);
        ASSERT_GT(w.zF, 1.5f);
        const double grad = 3.14159265358979 / 180.0;
        const auto kah = [&](double phi, double delta) {
            phi *= grad;
            delta *= grad;
            const double t = 1.0 + std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
            return std::cos(phi) * std::cos(phi) / (t * t);
        };
        const struct {
            double phi, delta, flaeche; // int sigma_v dz over the layer down to the foot
        } schichten[] = {{30.0, 20.0, 18.0 * 1.5 * 1.5 / 2.0},
                         {32.5, 21.666666, 27.0 * (w.zF - 1.5) + 19.0 * (w.zF - 1.5) * (w.zF - 1.5) / 2.0}};
        double eahD = 0, eahK = 0, eavD = 0, eavMittel = 0;
        for (const auto& s : schichten) {
            const double ka = (1.0 - r) * kah(s.phi, s.delta), k0 = r * (1.0 - std::sin(s.phi * grad));
            const double tan = std::tan(s.delta * grad);
            eahD += (1.20 * ka + 1.10 * k0) * s.flaeche;
            eahK += (ka + k0) * s.flaeche;
            eavD += 1.20 * ka * tan * s.flaeche;
            eavMittel += (1.20 * ka + 1.10 * k0) * ka / (ka + k0) * tan * s.flaeche;
        }
        EXPECT_NEAR(w.eahD, eahD, 1e-4 * eahD);
        EXPECT_NEAR(w.eavD, eavD, 1e-4 * eavD);
        EXPECT_NEAR(w.eavK, eavMittel / (eahD / eahK), 1e-4 * eavD);
        EXPECT_NEAR(w.vd, w.v2d, 0.05f);
    }
}

} // namespace
