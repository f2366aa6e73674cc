// The embedment of soldier pile walls against their own checks, in whole runs.
//
// The foot search of a soldier pile wall sizes the wall for two checks: the earth support of the closed wall (Ed
// against Rd, eta' against etaA) and the piles' own after Weißenbach. It ends where both hold, never where a force
// exceeds its resistance by some absolute amount; where the closed wall still falls short (a foot after Blum), the
// extra embedment for Summe H is searched and printed whatever the size of the sum. So no line reading
// "UNZULÄSSIG" or "eta' = ... <" stands in a stage that the run verifies unless a deeper embedment printed beneath
// it meets the check ("Summe H1 bei Gesamt-Einbindetiefe ... >= 0"); a pile force that pulls says so in words and
// never shows as a negative utilisation; the search of the extra embedment finds the resistance below the foot
// (lists that the statics cut at the foot are continued).
//
// Hand figures: an anchored soldier pile wall dug to 1.8 m (anchor at 1.0 m, free head, sand phi 32.5 degrees,
// gamma 19, delta_a 2/3 phi, delta_p 0, no redistribution, an unlimited surface load q), whose foot is searched on
// a free earth support. Its closed wall is statically determinate, so Ed and Rd of an embedment t have a closed
// form (HandFigures below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "request/support_levels.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/kept_findings.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;
using Bericht = std::vector<std::string>;

bool Enthaelt(const std::string& zeile, const char* text) {
    return zeile.find(text) != std::string::npos;
}

// The numbers of a report line (decimal comma), in order.
std::vector<double> Zahlen(const std::string& zeile) {
    std::vector<double> z;
    std::string w;
    std::istringstream s(zeile);
    while (s >> w) {
        if (w.empty() || !(std::isdigit(static_cast<unsigned char>(w[0])) ||
                           (w[0] == '-' && w.size() > 1 && std::isdigit(static_cast<unsigned char>(w[1])))))
            continue;
        if (w.find_first_not_of("-0123456789,") != std::string::npos) continue;
        z.push_back(zortest::Berichtszahl(w));
    }
    return z;
}

// The first number after `marke` in a line.
double ZahlNach(const std::string& zeile, const std::string& marke) {
    const std::size_t p = zeile.find(marke);
    const std::vector<double> z = Zahlen(zeile.substr(p + marke.size()));
    return z.empty() ? NAN : z.front();
}

// One stage of a report, from its banner "LASTFALL  l  AUSHUB  s" to the next.
struct Stufe {
    int lf = 0, aushub = 0;
    Bericht zeilen;
};

std::vector<Stufe> Stufen(const Bericht& bericht) {
    std::vector<Stufe> out;
    for (const std::string& z : bericht) {
        const std::size_t a = z.find_first_not_of(' ');
        if (a != std::string::npos && z.compare(a, 8, "LASTFALL") == 0 && Enthaelt(z, "AUSHUB") &&
            z.find(',') == std::string::npos) {
            const std::vector<double> n = Zahlen(z);
            if (n.size() == 2) {
                out.push_back({static_cast<int>(n[0]), static_cast<int>(n[1]), {}});
                continue;
            }
        }
        if (!out.empty()) out.back().zeilen.push_back(z);
    }
    return out;
}

// A project calculated headless in the current folder: the report's lines and whether the run ended.
struct EinbindeLauf {
    Bericht bericht;
    int ende = -1;
};

template <class F> EinbindeLauf Rechnen(const std::string& name, F aendern) {
    EinbindeLauf l;
    const std::string datei = zortest::VarianteSchreiben("Traegerbohlwand_Anker", name, aendern);
    EXPECT_FALSE(datei.empty()) << name;
    if (datei.empty()) return l;
    zortest::LaufUmgebungZuruecksetzen();
    l.ende = zorrun::ProjektRechnen(datei);
    l.bericht = zortest::Zeilen(datei + ".AUS");
    EXPECT_FALSE(l.bericht.empty()) << name;
    return l;
}

void Sicherheitskonzept(bool teil) {
    P.TeilsicherheitenAn = teil ? 1 : 0;
    P.Bemessungssituation = teil ? 1 : 0;
    P.GelaendebruchEin = 0;
    P.BemessungEin = 0;
}

// The example's one anchored stage in a shallow pit: dug to 1.8 m, the anchor at 1.0 m, no redistribution, the
// foot searched on a free earth support from the excavation level; every limited load of the example (the crane
// pad of load case 2) set to q.
void FlacheGrube(float q) {
    zormcom::AushubLaden(2);
    P.zAush = 1.8f;
    P.AnzAnker = 1;
    P.ZAnker[1] = 1.0f;
    P.UmFigur = 0;
    P.Wandfuss = 1;
    P.ZWandfuss = P.zAush;
    zormcom::AushubSpeichern(1);
    P.AnzAush = 1;
    Anker::AnkerAktualisieren();
    P.AnkerLaengen = 0;
    for (int lf = 1; lf <= P.AnzLF; ++lf)
        for (int j = 1; j <= P.AnzLastErdLF[lf]; ++j)
            if (P.ErdLastXE(lf, j) != 999.0f) P.ErdLastPv(lf, j) = q;
}

// ---------------------------------------------------------------------------------------------------------------
// Hand figures. The design values (BS-P: gamG 1.35 on the soil and on an unlimited load up to 10 kN/m2, gamQ 1.50
// on the rest of it, gamRe 1.40; global: characteristic loads and etaA 1.50):
//   Kah = cos^2 phi / (cos da (1 + sqrt(sin(phi + da) sin phi / cos da))^2) cos da = 0.25064 (Coulomb),
//   Kph = 3.326 (the echo's kpgh, Caquot-Kérisel for delta_p 0);
//   e(z) = Kah (gamG gamma z + q_d), a load on the beam down to H = 1.8 m only (the piles cut it off below);
//   cut-off pressure A(t) = Kah (gamG gamma ((H + t)^2 - H^2) / 2 + q_d t);
//   earth support at H + 0.6 t (the centroid of the passive triangle at 2/3 t, times 0.9);
//   its reaction R(t) = M_A / (H - 1.0 + 0.6 t), M_A = Kah (gamG gamma (H^3 / 3 - 1.0 H^2 / 2) + q_d (H^2 / 2 -
//   1.0 H)), the moment of the load about the anchor;
//   Ed(t) = A(t) + R(t), Rd(t) = Kph gamma t^2 / (2 gamRe) (global: / 1.50).
// The piles carry R alone, against their own resistance after Weissenbach (HEB 260, b0 = 0.26 m at a = 2.0 m;
// kh,r = 3.32 from his table for phi 32.5 and delta_p 0): the substitute width bs,r = b0 + 0.6 tan(phi) t,
// EW1 = bs,r / a x gamma t^2 / 2 x kh,r, for narrow piles (0.3 t > b0) at most EW2 = (0.3 t + 0.6 tan(phi) t) / a x
// gamma t^2 / 2 x kh,r x sqrt(b0 / 0.3 t); Rd,P = EW / 2.0 (global, etaE), 0.8 EW / 1.40 (BS-P). In a shallow pit
// under global safety they govern (at t = 0.59: R = 1.337 against 1.333).
// The search must stop at an embedment t where both hold (Ed(t) <= Rd(t), R(t) <= Rd,P(t); eta' >= 1,50), within a
// centimetre of the depth t* from which both hold, and one centimetre less must fail by hand: the foot is the
// least centimetre the checks need.
struct Hand {
    bool teil;
    float q;
    double Kah() const {
        const double phi = 32.5 * M_PI / 180.0, da = phi * 2.0 / 3.0;
        const double r = 1.0 + std::sqrt(std::sin(phi + da) * std::sin(phi) / std::cos(da));
        return std::cos(phi) * std::cos(phi) / (std::cos(da) * r * r) * std::cos(da);
    }
    double gG() const { return teil ? 1.35 : 1.0; }
    double qd() const { return teil ? 1.35 * std::min(q, 10.0f) + 1.5 * std::max(q - 10.0f, 0.0f) : q; }
    // The earth support's reaction R(t), which the piles carry.
    double EdPfahl(double t) const {
        const double H = 1.8, zA = 1.0, g = 19.0;
        const double MA = Kah() * (gG() * g * (H * H * H / 3.0 - zA * H * H / 2.0) + qd() * (H * H / 2.0 - zA * H));
        return MA / (H - zA + 0.6 * t);
    }
    double Ed(double t) const {
        const double H = 1.8, g = 19.0;
        const double A = Kah() * (gG() * g * ((H + t) * (H + t) - H * H) / 2.0 + qd() * t);
        return A + EdPfahl(t);
    }
    double Rd(double t) const { return 3.326 * 19.0 * t * t / (2.0 * (teil ? 1.40 : 1.50)); }
    // The piles' resistance Rd,P(t).
    double RdPfahl(double t) const {
        const double a = 2.0, b0 = 0.26, khr = 3.32, sR = 0.6 * std::tan(32.5 * M_PI / 180.0) * t;
        double ew = (b0 + sR) / a * 19.0 * t * t / 2.0 * khr;
        if (0.3 * t > b0) ew = std::min(ew, (0.3 * t + sR) / a * 19.0 * t * t / 2.0 * khr * std::sqrt(b0 / (0.3 * t)));
        return teil ? 0.8 * ew / 1.40 : ew / 2.0;
    }
    bool Haelt(double t) const { return Ed(t) <= Rd(t) && EdPfahl(t) <= RdPfahl(t); }
    // The depth from which both hold (bisection).
    double Grenze() const {
        double lo = 0.01, hi = 3.0;
        for (int i = 0; i < 100; ++i) {
            const double m = (lo + hi) / 2.0;
            (Haelt(m) ? hi : lo) = m;
        }
        return hi;
    }
};

class Einbindung : public zortest::LaufTest {};

TEST_F(Einbindung, TheSearchedFootOfTheShallowAnchoredWallMeetsItsCheckAtTheHandDepth) {
    for (const bool teil : {true, false})
        for (const float q : {0.0f, 10.0f, 14.0f, 20.0f}) {
            const Hand h{teil, q};
            const double tStern = h.Grenze();
            SCOPED_TRACE(std::string(teil ? "BS-P" : "global") + " q " + std::to_string(q) + " t* " +
                         std::to_string(tStern));
            const EinbindeLauf l = Rechnen("V1", [&] {
                Sicherheitskonzept(teil);
                P.RuheProz = 0.0f;
                P.AnzBoesch = 0;
                FlacheGrube(0.0f);
                P.AnzLF = 1;
                P.AnzLastErdLF[1] = 1;
                P.AnzLastLuftLF[1] = 0;
                P.ErdLastPv(1, 1) = q;
                P.ErdLastPh(1, 1) = 0.0f;
                P.ErdLastXA(1, 1) = 0.0f;
                P.ErdLastXE(1, 1) = 999.0f;
                P.ErdLastZ(1, 1) = 0.0f;
                P.ErdLastDauer(1, 1) = 0.0f;
                P.NKopfLF[1] = 0.0f;
            });
            ASSERT_FALSE(l.bericht.empty());
            EXPECT_EQ(l.ende, zorrun::kLaufFertig);
            double rd = NAN, ed = NAN, t = NAN;
            for (const std::string& z : l.bericht) {
                if (Enthaelt(z, teil ? "Fuß-Stützkraft (Bemessung)   Rd =" : "Fuß-Stützkraft            zul.A ="))
                    rd = ZahlNach(z, "=");
                if (Enthaelt(z, teil ? "                Ed =" : "vorh.A =") && std::isnan(ed))
                    ed = ZahlNach(z, "=");
                if (Enthaelt(z, "Rechn. Einbindetiefe  t =")) t = ZahlNach(z, "t =");
                EXPECT_FALSE(Enthaelt(z, "UNZULÄSSIG")) << z;
                EXPECT_FALSE(Enthaelt(z, "Korrigierte Einbindetiefe")) << z;
            }
            ASSERT_FALSE(std::isnan(rd) || std::isnan(ed) || std::isnan(t));
            // The embedment the search found, from its Rd (the printed t has two decimals): at or below t* (the
            // hundredth of a kN/m of Rd moves it by less than 0.5 mm), within a centimetre of it.
            const double tGefunden = std::sqrt(rd / h.Rd(1.0));
            EXPECT_GE(tGefunden, tStern - 5e-4);
            EXPECT_LE(tGefunden, tStern + 0.01);
            EXPECT_NEAR(t, tGefunden, 0.0051);
            // Its force as the hand formula gives it, and the check met at the printed digits.
            EXPECT_NEAR(ed, h.Ed(tGefunden), 0.02);
            EXPECT_LE(ed, rd);
            // Both checks hold by hand at the embedment as printed, and one centimetre less one of them fails.
            EXPECT_TRUE(h.Haelt(t));
            EXPECT_FALSE(h.Haelt(t - 0.01));
        }
}

// ---------------------------------------------------------------------------------------------------------------
// The sweep: per stage of every run, what the report says of its embedment.

struct Befundstufen {
    std::set<std::pair<int, int>> stufen; // stages with a finding (not verified)
};

Befundstufen Nichtnachgewiesen(const Bericht& bericht) {
    Befundstufen b;
    for (const std::string& f : zortest::SchlussLesen(bericht).befunde) {
        if (f.rfind("Lastfall ", 0) != 0) continue;
        const std::vector<double> n = Zahlen(f.substr(0, f.find(':')));
        if (n.size() >= 2) b.stufen.insert({static_cast<int>(n[0]), static_cast<int>(n[1])});
    }
    return b;
}

// The rows of the iteration table of a free earth support: embedment, Ed and Rd of the closed wall, Ed and Rd of
// the piles.
std::vector<std::vector<double>> Iterationen(const Bericht& zeilen) {
    std::vector<std::vector<double>> rows;
    bool drin = false;
    for (const std::string& z : zeilen) {
        if (Enthaelt(z, "ITERATION  Einbindetiefe")) {
            drin = true;
            continue;
        }
        if (!drin || Enthaelt(z, "-----")) continue;
        const std::vector<double> n = Zahlen(z);
        if (n.size() != 5) {
            if (!rows.empty()) break;
            continue;
        }
        rows.push_back(n);
    }
    return rows;
}

// What every stage of a run must say of its embedment; the failures name the run and the stage.
void StufenPruefen(const std::string& name, const Bericht& bericht) {
    const Befundstufen nicht = Nichtnachgewiesen(bericht);
    for (const Stufe& s : Stufen(bericht)) {
        SCOPED_TRACE(name + ", Lastfall " + std::to_string(s.lf) + ", Aushub " + std::to_string(s.aushub));
        const bool verifiziert = nicht.stufen.count({s.lf, s.aushub}) == 0;
        double t = NAN;
        for (const std::string& z : s.zeilen)
            if (Enthaelt(z, "Rechn. Einbindetiefe  t =")) t = ZahlNach(z, "t =");
        for (std::size_t i = 0; i < s.zeilen.size(); ++i) {
            const std::string& z = s.zeilen[i];
            // No negative utilisation of the piles; a pulling force says so.
            EXPECT_FALSE(Enthaelt(z, "Ausnutzung (TBW) ...... Ed / Rd =  -")) << z;
            EXPECT_FALSE(Enthaelt(z, "Der Fehlbetrag der geschlossenen Wand")) << z;
            // The search below the foot finds the resistance there.
            EXPECT_FALSE(Enthaelt(z, "Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar")) << z;
            const bool verfehlt =
                Enthaelt(z, "UNZULÄSSIG") || (Enthaelt(z, "eta' =") && Enthaelt(z, " < ") && !Enthaelt(z, "Toleranz"));
            if (!verfehlt || !verifiziert) continue;
            // A verified stage: a deeper embedment printed beneath meets the check.
            bool erfuellt = false;
            for (std::size_t k = i + 1; k < s.zeilen.size(); ++k) {
                const std::string& u = s.zeilen[k];
                const std::size_t p = u.find(" bei Gesamt-Einbindetiefe ");
                if (p == std::string::npos || !Enthaelt(u, " >= 0")) continue;
                const std::vector<double> n = Zahlen(u.substr(p));
                if (n.size() >= 2 && n[0] > t && n[1] >= 0.0) erfuellt = true;
            }
            EXPECT_TRUE(erfuellt) << "\"" << z << "\" above a verified stage (t = " << t
                                  << ") without a deeper embedment that meets the check";
        }
        // A searched free foot: the last trial holds both earth supports, the one before it (shallower) not (a
        // force that reads equal to its resistance may exceed it beyond the printed digits).
        const auto rows = Iterationen(s.zeilen);
        if (verifiziert && !rows.empty()) {
            const auto& r = rows.back();
            EXPECT_LE(r[1], r[2]) << "closed wall at t = " << r[0];
            EXPECT_LE(r[3], std::max(r[4], 0.0)) << "piles at t = " << r[0];
            if (rows.size() >= 2) {
                const auto& v = rows[rows.size() - 2];
                EXPECT_TRUE(v[1] >= v[2] || v[3] >= v[4]) << "the trial at t = " << v[0] << " holds already";
            }
        }
    }
}

struct Variante {
    std::string name;
    bool teil;
    int art; // 0 the example with its crane pad q, 1 the shallow pit, 2 stage 2 after Blum, 3 after Blum in
             // ground water, 4 the shallow pit with a sloped bottom and bottom loads (passive by trial planes)
    float q;
};

void Setzen(const Variante& v) {
    Sicherheitskonzept(v.teil);
    switch (v.art) {
    case 0:
        for (int lf = 1; lf <= P.AnzLF; ++lf)
            for (int j = 1; j <= P.AnzLastErdLF[lf]; ++j)
                if (P.ErdLastXE(lf, j) != 999.0f) P.ErdLastPv(lf, j) = v.q;
        return;
    case 1:
        FlacheGrube(v.q);
        return;
    case 4:
        FlacheGrube(v.q);
        zormcom::AushubLaden(1);
        P.StBx1 = -1.0f;
        P.StBx2 = -3.0f;
        P.StBH = 0.5f;
        P.AnzSohlLast = 1;
        P.SohlLastX1[1] = -3.5f;
        P.SohlLastX2[1] = -6.0f;
        P.SohlLastQ[1] = 10.0f;
        P.SohlLastZ[1] = P.zAush - 0.5f;
        zormcom::AushubSpeichern(1);
        return;
    default:
        for (int s = 1; s <= 2; ++s) {
            zormcom::AushubLaden(static_cast<int16_t>(s));
            if (s == 2) {
                P.Wandfuss = 4;
                P.UmFigur = 0;
            }
            if (v.art == 3) {
                P.ZWasserErd = 2.0f;
                P.ZWasserLuft = P.zAush + 0.5f;
            }
            zormcom::AushubSpeichern(static_cast<int16_t>(s));
        }
        for (int lf = 1; lf <= P.AnzLF; ++lf)
            for (int j = 1; j <= P.AnzLastErdLF[lf]; ++j)
                if (P.ErdLastXE(lf, j) != 999.0f) P.ErdLastPv(lf, j) = v.q;
        return;
    }
}

std::vector<Variante> Varianten() {
    std::vector<Variante> v;
    for (const bool teil : {false, true}) {
        const std::string k = teil ? " BS-P" : " global";
        for (int q = 0; q <= 80; q += 10)
            v.push_back({"Kranplatte " + std::to_string(q) + k, teil, 0, static_cast<float>(q)});
        for (int q = 0; q <= 40; q += 10)
            v.push_back({"flache Grube " + std::to_string(q) + k, teil, 1, static_cast<float>(q)});
        for (int q = 0; q <= 80; q += 40)
            v.push_back({"Blum " + std::to_string(q) + k, teil, 2, static_cast<float>(q)});
        for (int q = 0; q <= 40; q += 40)
            v.push_back({"Blum im Grundwasser " + std::to_string(q) + k, teil, 3, static_cast<float>(q)});
        for (int q = 0; q <= 40; q += 20)
            v.push_back({"Gleitflächen " + std::to_string(q) + k, teil, 4, static_cast<float>(q)});
    }
    return v;
}

TEST_F(Einbindung, EveryVerifiedSoldierPileStageMeetsTheChecksItsEmbedmentWasSizedFor) {
    int nachgewiesen = 0, geprueft = 0, gleitflaechen = 0, blumKorrigiert = 0;
    for (const Variante& v : Varianten()) {
        SCOPED_TRACE(v.name);
        const EinbindeLauf l = Rechnen("V" + std::to_string(++geprueft), [&] { Setzen(v); });
        if (l.bericht.empty()) continue;
        EXPECT_TRUE(l.ende == zorrun::kLaufFertig || l.ende == zorrun::kLaufNichtFertig) << l.ende;
        if (l.ende == zorrun::kLaufFertig) ++nachgewiesen;
        for (const std::string& z : l.bericht) {
            if (v.art == 4 && Enthaelt(z, "Die Berechnung erfolgte nach dem Culmann-Verfahren")) ++gleitflaechen;
            if (v.art >= 2 && v.art <= 3 && Enthaelt(z, "Korrigierte Einbindetiefe der geschlossenen Wand (s.o.)"))
                ++blumKorrigiert;
        }
        StufenPruefen(v.name, l.bericht);
    }
    // The sweep reaches what it is for: verified runs, a passive resistance by trial planes, and feet after Blum
    // whose closed wall is corrected below.
    EXPECT_GE(nachgewiesen, geprueft / 2);
    EXPECT_GT(gleitflaechen, 0);
    EXPECT_GT(blumKorrigiert, 0);
}

// The large generated project (120 soldier pile stages, passive by trial planes) and the kept anchored soldier pile
// walls: the same for every stage.
TEST_F(Einbindung, TheKeptSoldierPileProjectsMeetTheirChecksStageByStage) {
    for (const char* projekt : {"Traegerbohlwand_Anker", "Traegerbohlwand_verankert", "gross"}) {
        SCOPED_TRACE(projekt);
        zortest::LaufUmgebungZuruecksetzen();
        const std::string datei = zortest::ProjektSchreiben(projekt);
        ASSERT_FALSE(datei.empty());
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zortest::Durchgelaufen(zorrun::ProjektRechnen(datei)));
        const Bericht bericht = zortest::Zeilen(datei + ".AUS");
        ASSERT_FALSE(bericht.empty());
        StufenPruefen(projekt, bericht);
        int zieht = 0;
        for (const std::string& z : bericht)
            if (Enthaelt(z, "---> Die Fußkraft der Bohlträger zieht (Ed < 0):")) ++zieht;
        // gross: the piles' foot force pulls in 14 stages (their former utilisations -6,14, -1,68 ... -0,05; load
        // case 8, stage 4 too since the feet are the least centimetres that hold, with -4,70 kN/m; load case 2,
        // stage 4 no longer since the passive diagram holds no more than its resultants: Ed 0,13 kN/m).
        if (std::string(projekt) == "gross") {
            EXPECT_EQ(zieht, 14);
        }
    }
}

} // namespace
