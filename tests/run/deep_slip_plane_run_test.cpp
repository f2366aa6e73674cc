// The deep slip plane of the anchored soldier pile wall through a whole run: the report sections of every
// stage with anchors, lengths that meet the required safety and are the shortest in 0.1 m steps that do, and
// the force polygon after Kranz recomputed by hand from the slip body of the printed lengths (weight and
// friction of the soil along the slip line, Rankine pressure on the substitute anchor wall) and the
// earth-pressure force on the wall the run kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_status.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbnum.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/environment.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"
#include "verification/anchor_files.h"
#include "verification/state.h"

namespace {

using zorm1::P;

constexpr double kPi = 3.14159265358979;

double Zahl(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

std::vector<double> GleitfugenZahlen(const std::string& zeile) {
    std::vector<double> out;
    for (const std::string& t : zortest::DezimalzahlTexte(zeile, zortest::Trenner::PunktOderKomma))
        out.push_back(Zahl(t));
    return out;
}

// The soil of the project, as a hand calculation takes it: layer tops, unit weight, friction angle, cohesion.
struct Boden {
    std::vector<double> oben, gamma, phi, c; // phi in radians
    double q = 0.0;                          // unlimited surface load (kN/m2), variable
    int Schicht(double z) const {
        int i = 0;
        while (i + 1 < static_cast<int>(oben.size()) && z >= oben[static_cast<std::size_t>(i + 1)])
            ++i;
        return i;
    }
    // Vertical soil stress at depth z (no groundwater).
    double Sigma(double z) const {
        double s = 0.0;
        for (std::size_t i = 0; i < oben.size(); ++i) {
            const double unten = i + 1 < oben.size() ? oben[i + 1] : 99.0;
            if (z > oben[i]) s += gamma[i] * (std::min(z, unten) - oben[i]);
        }
        return s;
    }
};

// The soil of the project in P (its layers from the head down, degrees in the project) and the first load of
// load case 1 as the unlimited surface load.
Boden ProjektBoden() {
    Boden boden;
    for (int i = 1; i <= P.AnzErd; ++i) {
        boden.oben.push_back(i == 1 ? 0.0 : boden.oben.back() + P.SchichtDicke[i - 1]);
        boden.gamma.push_back(P.SchichtGamma[i]);
        boden.phi.push_back(P.SchichtPhi[i] * kPi / 180.0);
        boden.c.push_back(P.SchichtCa[i]);
    }
    boden.q = P.ErdLastPv(1, 1);
    return boden;
}

// Kranz for the single slip line from the wall point (0, zG) to the grout-body centre (xA, zA) of an anchor
// inclined by i: the possible horizontal anchor force
//   A_h = (E_ah,wall - E_ah,AW + C_h + T) / (1 + tan i T / V),
// T the friction of the slices G tan(phi - theta) less that of the wall's vertical force, V = G - E_av,wall -
// C_v.
struct Kranz {
    double G = 0, T = 0, Ch = 0, Cv = 0, EahAW = 0, A = 0;
};
Kranz HandKranz(const Boden& b, double zG, double xA, double zA, double neigung, double eahWand, double eavWand) {
    Kranz k;
    const double theta = std::atan((zG - zA) / xA);
    const int n = 20000;
    const double dx = xA / n;
    for (int j = 0; j < n; ++j) {
        const double x = (j + 0.5) * dx;
        const double z = zG - (zG - zA) * x / xA;
        const int s = b.Schicht(z);
        const double phi = b.phi[static_cast<std::size_t>(s)];
        // the variable surface load only where the slip line is at least as steep as the friction angle
        const double g = (b.Sigma(z) + (theta >= phi ? b.q : 0.0)) * dx;
        k.G += g;
        k.T += g * std::tan(phi - theta);
        k.Ch += b.c[static_cast<std::size_t>(s)] * dx;
        k.Cv += b.c[static_cast<std::size_t>(s)] * dx * (zG - zA) / xA;
    }
    k.T -= eavWand * std::tan(b.phi[static_cast<std::size_t>(b.Schicht(zG))] - theta);
    for (int j = 0; j < n; ++j) {
        const double z = (j + 0.5) * zA / n;
        const double ka = std::pow(std::tan(kPi / 4 - b.phi[static_cast<std::size_t>(b.Schicht(z))] / 2), 2);
        k.EahAW += ka * (b.Sigma(z) + b.q) * zA / n;
    }
    const double H = eahWand - k.EahAW + k.Ch + k.T;
    const double V = k.G - eavWand - k.Cv;
    k.A = H / (1.0 + std::tan(neigung) * k.T / V);
    return k;
}

struct Zeile {
    double z = 0, laenge = 0, summeAh = 0, zulAh = 0, eta = 0;
    bool unzul = false;
};
struct Abschnitt {
    int lf = 0, aushub = 0;
    std::vector<std::string> text; // from the head to the closing lines
    std::vector<Zeile> zeilen;
    double zGLF = 0, xAW = 0, zAW = 0;
};

std::vector<Abschnitt> Abschnitte(const std::vector<std::string>& bericht) {
    std::vector<Abschnitt> out;
    for (const auto& kopf : zortest::GleitfugenKoepfe(bericht)) {
        const std::size_t i = kopf.zeile;
        Abschnitt a;
        a.lf = kopf.lf;
        a.aushub = kopf.aushub;
        // From the head to the closing lines (table Z and the notes of the last stage).
        std::size_t k = i;
        for (; k < bericht.size() && bericht[k].find("zAW  =") == std::string::npos; ++k)
            a.text.push_back(bericht[k]);
        for (std::size_t n = k; n < bericht.size() && n < k + 4; ++n)
            a.text.push_back(bericht[n]);
        std::size_t r = 0;
        while (r < a.text.size() && a.text[r] != std::string(13, ' ') + std::string(60, '-'))
            ++r;
        for (++r; r < a.text.size() && !a.text[r].empty(); ++r) {
            if (a.text[r].find('=') != std::string::npos) continue;
            const auto w = GleitfugenZahlen(a.text[r]);
            if (w.size() < 4) continue;
            Zeile z{w[0],
                    w[1],
                    w[2],
                    w[3],
                    w.size() > 4 ? w[4] : 0.0,
                    a.text[r].find("UNZUL.<---") != std::string::npos};
            a.zeilen.push_back(z);
        }
        for (const auto& t : a.text) {
            const auto w = GleitfugenZahlen(t);
            if (w.empty()) continue;
            if (t.find("zGLF =") != std::string::npos) a.zGLF = w[0];
            if (t.find("xAW  =") != std::string::npos) a.xAW = w[0];
            if (t.find("zAW  =") != std::string::npos) a.zAW = w[0];
        }
        out.push_back(a);
    }
    return out;
}

// The force polygon of the evaluation a section's stage made last, as the run kept it in the stage's record
// ("DOVUDUvozud." + stage x 10 + load case, the line after the anchors): its eleven values; none where the
// record lacks it.
std::vector<double> Krafteck(const Abschnitt& a) {
    const auto satz = zortest::Zeilen("DOVUDUvozud." + std::to_string(10 * a.aushub + a.lf));
    std::vector<double> werte;
    if (satz.size() < a.zeilen.size() + 2) return werte;
    const std::string& s = satz[a.zeilen.size() + 1];
    for (std::size_t p = 0;;) {
        const std::size_t q = s.find(',', p);
        werte.push_back(std::stod(s.substr(p, q - p)));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    return werte;
}

bool GleitfugeEnthaelt(const std::vector<std::string>& z, const std::string& t) {
    for (const auto& l : z)
        if (l == t) return true;
    return false;
}

class TiefeGleitfugeLauf : public zortest::LaufTest {};

// Global safety, one run; every load case keeps only its unlimited surface load (10 kN/m2, variable), so that
// the slip bodies can be worked by hand.
TEST_F(TiefeGleitfugeLauf, TheAnchoredSoldierPileWallGetsAnchorLengthsThatMeetTheRequiredSafety) {
    ASSERT_TRUE(zortest::VerankertGlobalLesen(0));
    P.EtaGl = 2.2f; // both anchors of stage 3 need more than their shortest length
    ASSERT_TRUE(zorm1::EingabeSchreiben("global"));
    const Boden boden = ProjektBoden();
    const double etaGl = P.EtaGl;
    std::map<double, std::pair<double, double>> bereich; // level -> lmin, lmax
    for (int j = 1; j <= P.AnzAnkerGesamt; ++j)
        bereich[P.ZAuflager[j]] = {P.AnkerLmin[j], P.AnkerLmax[j]};
    ASSERT_EQ(bereich.size(), 2u);
    const double neigung = 15.0 * kPi / 180.0; // both levels
    zortest::LaufUmgebungZuruecksetzen();

    ASSERT_EQ(zorrun::ProjektRechnen("global"), zorrun::kLaufFertig);
    for (const auto& b : vb::headless::Log())
        ADD_FAILURE() << b.title << ": " << b.prompt;
    const auto abschnitte = Abschnitte(zortest::Zeilen("LPTZW"));
    // Stages 2 (anchor at 1.5 m) and 3 (1.5 and 4.0 m) of both load cases.
    ASSERT_EQ(abschnitte.size(), 4u);

    const std::string e(13, ' ');
    std::map<std::pair<int, double>, double> vorige; // (load case, level) -> length of the stage before
    for (const auto& a : abschnitte) {
        SCOPED_TRACE("LF " + std::to_string(a.lf) + ", Aushub " + std::to_string(a.aushub));
        const bool letzte = a.aushub == 3;
        // Table H (global safety), table Z, and table G with more than one anchor.
        for (const std::string& z :
             {e + std::string(55, '-'), e + "Ankerlängen von AUSSEN - Kante Wand bis Mitte Verpresskörper.",
              e + "Erddruck auf Hinterkante Wand, bei Spundwänden und Trägerbohl-",
              e + "wänden auf Achse Wand bezogen; Unterscheidung ab 17.11.2006.", e + "Einzel-Nachweise",
              e + "Anker-   Anker- ", e + "Kote     Länge    Summ.Ah   zul.SAh    eta = zul.SAh/Summ.Ah"})
            EXPECT_TRUE(GleitfugeEnthaelt(a.text, z)) << z;
        EXPECT_FALSE(GleitfugeEnthaelt(a.text, e + "Die Kräfte wurden HIER mit  0 %  Ruhedruck ermittelt."));
        EXPECT_EQ(GleitfugeEnthaelt(a.text, e + "Für den Druck auf die Ersatzankerwand ist die Eingabe der Lasten"),
                  letzte);
        ASSERT_EQ(a.zeilen.size(), static_cast<std::size_t>(a.aushub - 1));
        bool gesamt = false;
        for (const auto& t : a.text)
            gesamt = gesamt || t.rfind(e + "Gesamt-Nachweis:", 0) == 0;
        EXPECT_EQ(gesamt, a.zeilen.size() > 1);
        if (gesamt) {
            // The overall check is met, or the section says that it is not.
            double eta = 0;
            for (const auto& t : a.text)
                if (t.rfind(e + "           eta :", 0) == 0) eta = GleitfugenZahlen(t).at(0);
            EXPECT_TRUE(
                eta >= etaGl ||
                GleitfugeEnthaelt(a.text, e + "*** Gesamt-Nachweis mit den erreichten Ankerlängen nicht erfüllt."))
                << eta;
            EXPECT_EQ(GleitfugeEnthaelt(a.text, e + "Die Gesamtgleitfläche ist die Verbindung des Gleitpunktes zGLF"),
                      letzte);
        }

        for (const auto& z : a.zeilen) {
            SCOPED_TRACE("Anker " + std::to_string(z.z));
            ASSERT_EQ(bereich.count(z.z), 1u);
            const auto [lmin, lmax] = bereich[z.z];
            EXPECT_GE(z.laenge, lmin - 1e-6);
            EXPECT_LE(z.laenge, lmax + 1e-6);
            // eta = zul.SAh / Summ.Ah, and met unless the anchor reached its longest length.
            EXPECT_NEAR(z.eta, z.zulAh / z.summeAh, 0.006);
            EXPECT_EQ(z.unzul, z.eta < etaGl);
            if (z.unzul) {
                EXPECT_DOUBLE_EQ(z.laenge, lmax);
            }
            // Within a load case no level's length falls from stage to stage.
            auto& l = vorige[{a.lf, z.z}];
            EXPECT_GE(z.laenge, l - 1e-6);
            l = z.laenge;
        }
    }

    // Force polygons by hand, with the wall's earth-pressure forces the run kept for the stage. The lengths
    // are measured from the wall's outer edge, the slip bodies from its axis: half the wall's thickness (the
    // soldier pile's depth, which the wall page takes from the profile) lies between them.
    ASSERT_TRUE(zorm1::EingabeLesen("global"));
    const double xWand = P.DWand / 2.0;
    EXPECT_NEAR(xWand, 0.15, 1e-6); // HEB 300
    int kuerzer = 0;
    for (const auto& a : abschnitte) {
        SCOPED_TRACE("LF " + std::to_string(a.lf) + ", Aushub " + std::to_string(a.aushub));
        const std::vector<double> werte = Krafteck(a);
        ASSERT_EQ(werte.size(), 11u);
        const double eahWand = werte[2], eavWand = werte[3];
        // The substitute anchor wall stands at the centre farthest from the wall.
        double xAW = 0, zAW = 0;
        for (const auto& r : a.zeilen)
            if (r.laenge * std::cos(neigung) - xWand >= xAW) {
                xAW = r.laenge * std::cos(neigung) - xWand;
                zAW = r.z + r.laenge * std::sin(neigung);
            }
        EXPECT_NEAR(a.xAW, xAW, 0.006);
        EXPECT_NEAR(a.zAW, zAW, 0.006);
        // The single check of every anchor: its centre from the printed length, the forces of the anchors
        // in its slip body as printed.
        for (const Zeile& z : a.zeilen) {
            SCOPED_TRACE("Anker " + std::to_string(z.z));
            const double xA = z.laenge * std::cos(neigung) - xWand, zA = z.z + z.laenge * std::sin(neigung);
            const Kranz k = HandKranz(boden, a.zGLF, xA, zA, neigung, eahWand, eavWand);
            EXPECT_NEAR(z.zulAh, k.A, 0.005 * k.A);
            // eta as printed (two decimals) from the force of the hand polygon, within the polygon's 0.5 %.
            EXPECT_NEAR(z.eta, k.A / z.summeAh, 0.005 * k.A / z.summeAh + 0.005);
            // The shortest length in 0.1 m steps that meets the safety (lengths beyond lmin).
            const auto [lmin, lmax] = bereich[z.z];
            if (z.laenge > lmin + 0.05 && !z.unzul) {
                const double l = z.laenge - 0.1;
                const Kranz kurz = HandKranz(boden, a.zGLF, l * std::cos(neigung) - xWand, z.z + l * std::sin(neigung),
                                        neigung, eahWand, eavWand);
                EXPECT_LT(kurz.A / z.summeAh, etaGl) << z.laenge;
                ++kuerzer;
            }
            if (a.zeilen.size() == 1) {
                EXPECT_NEAR(werte[8], k.G, 0.002 * k.G); // the weight of the slip body evaluated last
            }
        }
    }
    EXPECT_EQ(kuerzer, 4); // both anchors of stage 3 in both load cases
}

// The working file of the anchor bookkeeping holds what memory holds whenever a call of the verification
// stage has ended (its last act is the write): every load case and stage of the anchored wall.
TEST_F(TiefeGleitfugeLauf, TheAnchorWorkingFileEqualsTheValuesInMemoryAfterEveryCall) {
    ASSERT_TRUE(zortest::VerankertGlobalLesen(0));
    P.EtaGl = 2.2f; // both anchors of stage 3 need more than their shortest length
    ASSERT_TRUE(zorm1::EingabeSchreiben("global"));
    zortest::LaufUmgebungZuruecksetzen();
    const auto echt = zorrun::Stufen().Nachweise;
    int aufrufe = 0;
    std::map<int, float> laengste; // level -> largest length found so far in the run
    const auto pruefen = [&](int lf, int aushub) {
        SCOPED_TRACE("LF " + std::to_string(lf) + ", Aushub " + std::to_string(aushub));
        ++aufrufe;
        std::vector<double> w;
        for (std::string zeile : zortest::Zeilen("ZORGLF.")) {
            std::size_t p = 0;
            for (;;) {
                const std::size_t q = zeile.find(',', p);
                w.push_back(std::stod(zeile.substr(p, q - p)));
                if (q == std::string::npos) break;
                p = q + 1;
            }
        }
        const int n = P.AnzAnkerGesamt;
        ASSERT_EQ(w.size(), 4u + 8u * static_cast<std::size_t>(n));
        auto gleich = [](double datei, float speicher, const char* was) {
            EXPECT_NEAR(datei, speicher, 1e-6 * std::max(1.0, std::fabs(static_cast<double>(speicher))))
                << was;
        };
        gleich(w[0], P.EtaGl, "EtaGl");
        EXPECT_EQ(w[1], n);
        gleich(w[2], zormd::N.GlfMaxAushub, "GlfMaxAushub");
        gleich(w[3], zormd::N.GlfMaxGesamt, "GlfMaxGesamt");
        const auto& ab = zormd::AB;
        for (int j = 1; j <= n; ++j) {
            SCOPED_TRACE("Ankerlage " + std::to_string(j));
            const double* r = &w[4 + 8 * static_cast<std::size_t>(j - 1)];
            gleich(r[0], P.ZAuflager[j], "level");
            gleich(r[1], ab.AnkerNeigungRad[j], "inclination");
            gleich(r[2], ab.AnkerLminD[j], "lmin");
            gleich(r[3], ab.AnkerLmaxD[j], "lmax");
            gleich(r[4], ab.AnkerGlfWert[j], "length found");
            gleich(r[5], ab.AnkerKraftMax[j], "largest force of the load case");
            gleich(r[6], ab.AnkerAhMax[j], "largest force of the run");
            gleich(r[7], ab.AnkerLaengeBem[j], "largest length of the run");
            // By hand: the inclination of 15 degrees, the run's largest length never falls and is at least
            // the length of this stage, the run's largest force at least the load case's.
            EXPECT_NEAR(r[1], 15.0 * kPi / 180.0, 1e-6);
            EXPECT_GE(r[7], laengste[j] - 1e-6);
            EXPECT_GE(r[7], r[4] - 1e-6);
            EXPECT_GE(r[6], r[5] - 1e-3);
            laengste[j] = static_cast<float>(r[7]);
        }
    };
    zorrun::Stufen().Nachweise = [&](zorrun::Stufenwerte& w) {
        const int lf = P.LFNr, aushub = P.AushNr;
        const zormd::Nachweisausgang ausgang = echt(w);
        pruefen(lf, aushub);
        return ausgang;
    };
    ASSERT_EQ(zorrun::ProjektRechnen("global"), zorrun::kLaufFertig);
    for (const auto& b : vb::headless::Log())
        ADD_FAILURE() << b.title << ": " << b.prompt;
    EXPECT_EQ(aufrufe, P.AnzLF * P.AnzAush);
    // Both levels got lengths by the end of the run.
    ASSERT_EQ(laengste.size(), 2u);
    for (const auto& [j, l] : laengste)
        EXPECT_GT(l, 0.0f) << j;
}

// The anchored sheet pile wall kept among the whole-run outputs as "Spundwand_Gleitfuge" (tests/data): AZ
// 26-700 (its axis 0.23 m behind its face), one stage excavated to 6.0 m on a free earth support, medium
// dense sand (phi 30, gamma 18, delta_a +20, delta_p -15; Kah 0.27938, Kph 4.80693), 10 kN/m2 on the ground
// (variable), the anchor at 1.5 m inclined 20 deg with its length fixed at 6.80 m; partial factors BS-T
// (gamG 1.20, gamRe 1.30). By hand (examples/Spundwand_verankert.md): the earth support at 6 + 0.6 t
// carries 33.28 t^2, the moments about the anchor give t = 2.093 m, the anchor A_h,d = 79.01 kN/m,
// characteristic 79.01 / 1.2 = 65.84 kN/m; the slip line from the foot (8.093 m) to the grout body's centre
// (xA = 6.80 cos 20 - 0.23, zA = 1.5 + 6.80 sin 20), Kranz's force polygon (HandKranz above) allows 79.09 kN/m.
// The utilisation with the partial factors, 65.84 / 79.09 x 1.20 x 1.30 = 1.30, exceeds 1 beyond table R's
// band (1.03): the anchor is too short, and the run ends not verified with that finding. The characteristic
// ratio alone, 0.83, would pass. The same polygon for longer anchors in steps of 0.1 m: 7.10 m allows 94.75
// kN/m (1.084), 7.20 m 100.19 kN/m (1.025, within the band), so the finding and a line of the section
// name 7.20 m as the length required.
TEST_F(TiefeGleitfugeLauf, AFixedAnchorTooShortFailsTheDeepSlipPlaneUnderPartialFactors) {
    const double kah = 0.27938, kph = 4.80693, i = 20.0 * kPi / 180.0, L = 6.8;
    const double c0 = 1.2 * kah * 10.0, c1 = 1.2 * kah * 18.0, b = kph * 18.0 / 1.3;
    const auto moment = [&](double z) { // of the design load from 0 to z about the anchor
        return c0 * (z * z / 2 - 1.5 * z) + c1 * (z * z * z / 3 - 1.5 * z * z / 2);
    };
    double lo = 0.5, hi = 6.0;
    for (int n = 0; n < 200; ++n) {
        const double t = (lo + hi) / 2;
        (moment(6.0 + t) / (4.5 + 0.6 * t) - b * t * t / 2 > 0 ? lo : hi) = t;
    }
    const double t = lo, zF = 6.0 + t;
    const double ahD = c0 * zF + c1 * zF * zF / 2 - b * t * t / 2, ahK = ahD / 1.2;
    Boden boden;
    boden.oben = {0.0};
    boden.gamma = {18.0};
    boden.phi = {30.0 * kPi / 180.0};
    boden.c = {0.0};
    boden.q = 10.0;
    const double eahWand = kah * (10.0 * zF + 9.0 * zF * zF),
                 eavWand = eahWand * std::tan(20.0 * kPi / 180.0);
    const Kranz k = HandKranz(boden, zF, L * std::cos(i) - 0.23, 1.5 + L * std::sin(i), i, eahWand, eavWand);
    const double u = ahK / k.A * 1.2 * 1.3;
    ASSERT_NEAR(t, 2.093, 0.001);
    ASSERT_NEAR(ahD, 79.00, 0.01);
    ASSERT_NEAR(k.A, 79.09, 0.05);
    ASSERT_NEAR(u, 1.30, 0.005);
    ASSERT_LT(ahK / k.A, 1.0);

    const std::string v = zortest::BeispielKopieren("Spundwand_Gleitfuge");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    EXPECT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufNichtFertig);
    const auto bericht = zortest::Zeilen(v + ".AUS");
    // The anchor's row under the table's head: level, length, Summ.Ah,k, mögl.Ah,k, utilisation, marked.
    const auto kopf = std::find_if(bericht.begin(), bericht.end(), [](const std::string& z) {
        return z.find("Kote     Länge  Summ.Ah,k mögl.Ah,k") != std::string::npos;
    });
    ASSERT_LT(kopf + 2, bericht.end());
    const std::string& zeile = *(kopf + 2);
    const auto w = GleitfugenZahlen(zeile);
    ASSERT_GE(w.size(), 5u) << zeile;
    EXPECT_EQ(w[0], 1.50);
    EXPECT_EQ(w[1], 6.80);
    EXPECT_NEAR(w[2], ahK, 0.01 + 0.001 * ahK);
    EXPECT_NEAR(w[3], k.A, 0.005 * k.A);
    EXPECT_NEAR(w[4], u, 0.005 + 0.005 * u);
    EXPECT_NE(zeile.find("UNZUL"), std::string::npos) << zeile;
    // The one box of the run lists it: the anchor and its utilisation, rounded up at the printed digits.
    const auto& log = vb::headless::Log();
    ASSERT_EQ(log.size(), 1u);
    char ausn[16];
    std::snprintf(ausn, sizeof ausn, "%.2f", std::ceil(u * 100.0) / 100.0);
    std::string figur = ausn;
    std::replace(figur.begin(), figur.end(), '.', ',');
    const std::string& box = log[0].prompt;
    const std::size_t a = box.find("Lastfall 1, Aushub 1: tiefe Gleitfuge");
    ASSERT_NE(a, std::string::npos) << box;
    const std::string befund = box.substr(a, box.find("\r\n", a) - a);
    EXPECT_NE(befund.find("Anker 1,50 m"), std::string::npos) << befund;
    EXPECT_NE(befund.find(figur), std::string::npos) << figur << " in " << befund;
    // The length required, by hand: the least whole centimetre beyond 6.80 m whose utilisation stays below
    // the band's 1.03 (7.19 m does not).
    double erforderlich = 0.0;
    for (int n = 1; n <= 500 && erforderlich == 0.0; ++n) {
        const double l = L + 0.01 * n;
        const Kranz kl = HandKranz(boden, zF, l * std::cos(i) - 0.23, 1.5 + l * std::sin(i), i, eahWand, eavWand);
        if (kl.A > 0.0 && ahK / kl.A * 1.2 * 1.3 < 1.03) erforderlich = l;
    }
    ASSERT_NEAR(erforderlich, 7.2, 1e-9);
    char laenge[16];
    std::snprintf(laenge, sizeof laenge, "%.2f", erforderlich);
    std::string l = laenge;
    std::replace(l.begin(), l.end(), '.', ',');
    EXPECT_EQ(befund.substr(befund.size() - std::string(" bei 6,80 m, erforderlich " + l + " m").size()),
              " bei 6,80 m, erforderlich " + l + " m");
    EXPECT_NE(std::find(bericht.begin(), bericht.end(),
                        std::string(13, ' ') + "*** Anker 1,50 m: Länge " + l +
                            " m erforderlich; vorgegeben höchstens"),
              bericht.end());
}

} // namespace

namespace {

// The anchored soldier pile wall under global safety with both anchor lengths fixed, the upper one at 10.00
// m, the lower one at 5.00 m: in stage 3 the overall rounds take the lower anchor beyond its 5.00 m. No row
// of the deep slip plane and no row of the anchor maxima shows a length beyond the one given for its level;
// the length a "***" line names as required is the one its finding names; and entered as named (the upper
// anchor kept at 10.00 m) the lower anchor meets the stage's checks, one centimetre less it does not and the
// same length is named again.
TEST_F(TiefeGleitfugeLauf, NoRowShowsALengthBeyondTheGivenAndTheLengthNamedIsTheLeastThatMeetsTheChecks) {
    using Zeilen = std::vector<std::string>;
    // The report and the findings of a run with the lower anchor fixed at `unten`; its exit status to `code`.
    int code = -1;
    const auto lauf = [&](float unten, Zeilen& befunde) {
        EXPECT_TRUE(zortest::VerankertGlobalLesen(0));
        for (int j = 1; j <= P.AnzAnkerGesamt; ++j)
            P.AnkerLmin[j] = P.AnkerLmax[j] = P.ZAuflager[j] == 4.0f ? unten : 10.0f;
        EXPECT_TRUE(zorm1::EingabeSchreiben("fest"));
        zortest::LaufUmgebungZuruecksetzen();
        code = zorrun::ProjektRechnen("fest");
        befunde.clear();
        for (const auto& b : vb::headless::Log()) {
            std::size_t p = 0;
            while ((p = b.prompt.find("tiefe Gleitfuge", p)) != std::string::npos) {
                const std::size_t a = b.prompt.rfind("Lastfall", p);
                befunde.push_back(b.prompt.substr(a, b.prompt.find("\r\n", p) - a));
                p = b.prompt.find("\r\n", p);
            }
        }
        return zortest::Zeilen("LPTZW");
    };
    Zeilen befunde;
    const Zeilen bericht = lauf(5.0f, befunde);
    EXPECT_EQ(code, zorrun::kLaufNichtFertig);
    const std::map<double, double> gegeben{{1.5, 10.0}, {4.0, 5.0}};
    // The rows of the deep slip plane, each with the figures of its slip body at the length it shows: Kranz's
    // polygon by hand (HandKranz above, both anchors inclined 15 deg), the wall's earth-pressure forces as
    // the run kept them, the slip bodies from the wall's axis, 0.15 m behind its face (HEB 300).
    const Boden boden = ProjektBoden();
    const double neigung = 15.0 * kPi / 180.0;
    int zeilen = 0, unzul = 0;
    for (const Abschnitt& a : Abschnitte(bericht)) {
        SCOPED_TRACE("LF " + std::to_string(a.lf) + ", Aushub " + std::to_string(a.aushub));
        const std::vector<double> werte = Krafteck(a);
        ASSERT_EQ(werte.size(), 11u);
        for (const Zeile& z : a.zeilen) {
            ASSERT_EQ(gegeben.count(z.z), 1u) << z.z;
            EXPECT_LE(z.laenge, gegeben.at(z.z) + 1e-9);
            const double xA = z.laenge * std::cos(neigung) - 0.15, zA = z.z + z.laenge * std::sin(neigung);
            const Kranz k = HandKranz(boden, a.zGLF, xA, zA, neigung, werte[2], werte[3]);
            EXPECT_NEAR(z.zulAh, k.A, 0.005 * std::fabs(k.A) + 0.01) << z.z;
            EXPECT_EQ(z.unzul, k.A / z.summeAh < 1.5) << z.z;
            unzul += z.unzul ? 1 : 0;
            ++zeilen;
        }
    }
    EXPECT_GT(zeilen, 0);
    EXPECT_GT(unzul, 0); // the lower anchor at its 5.00 m, as its finding says
    // The rows of the anchor maxima: level, max Ah, inclination, length, max A.
    int maxima = 0;
    for (std::size_t i = 0; i < bericht.size(); ++i) {
        if (bericht[i].find("MAXIMALWERTE DER ANKER") == std::string::npos) continue;
        for (std::size_t k = i + 1; k < bericht.size() && k < i + 20; ++k) {
            if (bericht[k].find("            Anker ") == std::string::npos) continue; // an anchor's row
            const auto w = GleitfugenZahlen(bericht[k]);
            ASSERT_EQ(w.size(), 5u) << bericht[k];
            ASSERT_EQ(gegeben.count(w[0]), 1u) << bericht[k];
            EXPECT_LE(w[3], gegeben.at(w[0]) + 1e-9) << bericht[k];
            ++maxima;
        }
    }
    EXPECT_GT(maxima, 0);
    // The lengths named for the lower anchor beyond its 5.00 m: one figure in the "***" lines and the
    // findings.
    const std::string stern = "*** Anker 4,00 m: Länge ";
    std::vector<double> genannt;
    for (const std::string& z : bericht)
        if (const std::size_t p = z.find(stern);
            p != std::string::npos && z.find("vorgegeben") != std::string::npos)
            genannt.push_back(Zahl(z.substr(p + stern.size(), z.find(" m erf") - p - stern.size())));
    ASSERT_FALSE(genannt.empty());
    const double laenge = genannt.front();
    for (const double l : genannt)
        EXPECT_EQ(l, laenge);
    EXPECT_GT(laenge, 5.0);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", laenge);
    std::string l = text;
    std::replace(l.begin(), l.end(), '.', ',');
    int ueber = 0;
    for (const std::string& b : befunde)
        if (b.find("Anker 4,00 m: erf. Länge = ") != std::string::npos) {
            EXPECT_NE(b.find("erf. Länge = " + l + " > 5,00 m vorgegeben"), std::string::npos) << b;
            ++ueber;
        }
    EXPECT_EQ(ueber, static_cast<int>(genannt.size()));
    // Entered as named, no finding for the lower anchor; one centimetre less, the same length named again.
    const auto unten = [](const Zeilen& b) {
        Zeilen u;
        for (const std::string& s : b)
            if (s.find("Anker 4,00 m") != std::string::npos || s.find("Gesamt-Nachweis") != std::string::npos)
                u.push_back(s);
        return u;
    };
    const Zeilen genau = lauf(static_cast<float>(laenge), befunde);
    EXPECT_FALSE(Abschnitte(genau).empty());
    EXPECT_EQ(unten(befunde), Zeilen{});
    lauf(static_cast<float>(laenge - 0.01), befunde);
    const Zeilen knapp = unten(befunde);
    EXPECT_FALSE(knapp.empty());
    for (const std::string& b : knapp) {
        if (b.find("erf. Länge") != std::string::npos) {
            EXPECT_NE(b.find("= " + l + " >"), std::string::npos) << b;
        }
    }
}

} // namespace
