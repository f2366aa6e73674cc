// The check of a stage's state (verification/state_check.h) on states built by hand: closed-form beams that
// pass, and each condition of the check broken once.
//
// The states are the rows a solution hands on, built here field by field from the head's state: along a field
// of length L with the load p0 at its top growing by dp, Q falls by p0 L + dp L / 2 and M grows by
// Q L - p0 L^2 / 2 - dp L^2 / 6 (dQ/dz = -p, dM/dz = Q); a point row adds its force to Q and its moment to M.
//
// 1. A simply supported wall under a triangle: 6 m, p = 10 z (kN/m2), the head hinged, the foot hinged in
//    rock. The load 180 kN/m acts at 4 m: the head takes 180 * 2 / 6 = 60, the rock 120; Q = 60 - 5 z^2,
//    M = 60 z - 5 z^3 / 3, so M(6) = 0 and Q(6) = -120 (the rock pushes with 120).
// 2. A cantilever fixed after Blum: the head free, the actions 10 kN/m2 over 0..3 m, below the excavation level
//    at 3 m the whole design passive resistance 30 (z - 3) kN/m2. Q = -10 z and M = -5 z^2 down to 3 m (-30,
//    -45); below, Q = -30 + 15 (z - 3)^2, M = -45 - 30 (z - 3) + 5 (z - 3)^3. Blum's foot t = 3 below the
//    excavation level: M(6) = -45 - 90 + 135 = 0, and Q(6) = 105, the force C towards the excavation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "statics/stage.h"
#include "statics/state.h"
#include "verification/state_check.h"

namespace {

using zormd::Fusshalt;
using zormd::Kopfhalt;
using zormd::Zustandsdaten;
using zormd::Zustandsfehler;
using Art = Zustandsfehler::Art;

// Rows of a solution, built from the head's moment and shear.
struct Zeilen {
    zormc::Wandloesung w;
    double z = 0.0, M = 0.0, Q = 0.0;
    Zeilen(double m0, double q0) : M(m0), Q(q0) {
        w.Zeilen.push_back({});
        Zeile(zormc::kKopf, {});
    }
    void Zeile(int art, std::array<float, 5> p) {
        zormc::Ergebniszeile r{};
        r[zormc::kArt] = static_cast<float>(art);
        r[zormc::kTiefe] = static_cast<float>(z);
        for (int k = 0; k < 5; ++k)
            r[static_cast<std::size_t>(zormc::kP1 + k)] = p[static_cast<std::size_t>(k)];
        r[zormc::kM] = static_cast<float>(M);
        r[zormc::kQ] = static_cast<float>(Q);
        w.Zeilen.push_back(r);
    }
    Zeilen& Feld(double L, double p0, double dp) {
        M += Q * L - p0 * L * L / 2.0 - dp * L * L / 6.0;
        Q -= p0 * L + dp * L / 2.0;
        z += L;
        Zeile(zormc::kFeld, {static_cast<float>(L), 50.0f, static_cast<float>(p0), static_cast<float>(dp), 0.0f});
        return *this;
    }
    // Fields of 1 m (the last one shorter) from z to `bis` under the load p(z) = a + b z.
    Zeilen& Felder(double bis, double a, double b) {
        while (z < bis - 1e-9) {
            const double L = std::min(1.0, bis - z);
            Feld(L, a + b * z, b * L);
        }
        return *this;
    }
    Zeilen& Punkt(int art, double dQ, double dM = 0.0, float feder = 0.0f) {
        Q += dQ;
        M += dM;
        Zeile(art, {0.0f, 0.0f, static_cast<float>(dM), static_cast<float>(dQ), feder});
        return *this;
    }
    Zeilen& Ende() {
        Zeile(zormc::kEnde, {});
        w.zFuss = static_cast<float>(z);
        return *this;
    }
    // M and Q as the table prints them: two decimals.
    Zeilen& Gerundet() {
        for (auto& r : w.Zeilen)
            for (int k : {zormc::kM, zormc::kQ})
                r[static_cast<std::size_t>(k)] = std::round(r[static_cast<std::size_t>(k)] * 100.0f) / 100.0f;
        return *this;
    }
};

zor::Ordinatenliste Ordinaten(std::initializer_list<std::pair<float, float>> punkte) {
    zor::Ordinatenliste l;
    for (const auto& [z, e] : punkte) {
        ++l.n;
        l.z[l.n] = z;
        l.e[l.n] = e;
    }
    return l;
}

// 1. The simply supported wall under the triangle (head force r0; 60 is the closed form's).
Zeilen Dreieck(double r0 = 60.0, double faktor = 1.0) {
    Zeilen b(0.0, faktor * r0);
    b.Felder(6.0, 0.0, faktor * 10.0).Ende();
    return b;
}
Zustandsdaten DreieckDaten(const Zeilen& b, double faktor = 1.0) {
    Zustandsdaten d;
    d.wand = &b.w;
    d.Einwirkungen = Ordinaten({{0.0f, 0.0f}, {6.0f, static_cast<float>(faktor * 60.0)}});
    d.zAush = 6.0f;
    d.Kopf = Kopfhalt::Gelenkig;
    d.Fuss = Fusshalt::Fels;
    return d;
}

// 2. The cantilever after Blum, the passive resistance applied with the slope k (30 the design value's).
Zeilen Blum(double k = 30.0, double kopf = 0.0) {
    Zeilen b(0.0, kopf);
    b.Felder(3.0, 10.0, 0.0).Felder(6.0, 3.0 * k, -k).Ende();
    return b;
}
Zustandsdaten BlumDaten(const Zeilen& b, double kDesign = 30.0) {
    Zustandsdaten d;
    d.wand = &b.w;
    d.Einwirkungen = Ordinaten({{0.0f, 10.0f}, {3.0f, 10.0f}, {3.0f, 0.0f}, {6.0f, 0.0f}});
    d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, static_cast<float>(-3.0 * kDesign)}});
    d.zAush = 3.0f;
    d.Kopf = Kopfhalt::Frei;
    d.Fuss = Fusshalt::Blum;
    return d;
}

// A free foot at 6 m below an earth support (row 7) at 5 m, the head hinged, under the triangle times f: about
// the earth support the loads take 180 f (10 [5 s^2 / 2 - s^3 / 3] from 0 to 6), so the head 36 f and the
// earth support 144 f.
Zeilen ErdauflagerWand(double f) {
    Zeilen b(0.0, 36.0 * f);
    b.Felder(5.0, 0.0, 10.0 * f);
    b.w.ErdauflagerZeile = static_cast<int>(b.w.Zeilen.size());
    b.Punkt(zormc::kAuflager, 144.0 * f).Felder(6.0, 0.0, 10.0 * f).Ende();
    return b;
}

std::set<Art> Arten(const zormd::Zustandsurteil& u) {
    std::set<Art> a;
    for (const Zustandsfehler& f : u.Fehler)
        a.insert(f.art);
    return a;
}

std::string Texte(const zormd::Zustandsurteil& u) {
    std::string t;
    for (const Zustandsfehler& f : u.Fehler)
        t += f.text + "\n";
    return t;
}

TEST(Zustandspruefung, ClosedFormBeamsPassAlsoAtThePrintedDigits) {
    {
        Zeilen b = Dreieck();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        EXPECT_NEAR(b.Q, -120.0, 1e-9);
        EXPECT_NEAR(b.w.Wert(4, zormc::kM), 60.0 * 3.0 - 5.0 * 27.0 / 3.0, 1e-4); // M(3) = 135
        Zustandsdaten d = DreieckDaten(b);
        d.Einwirkungsresultierende = 180.0;
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
        EXPECT_NEAR(u.Lasten, 180.0, 1e-3);
        b.Gerundet();
        EXPECT_TRUE(zormd::ZustandPruefen(DreieckDaten(b)).Zulaessig());
    }
    {
        Zeilen b = Blum();
        EXPECT_NEAR(b.w.Wert(4, zormc::kM), -45.0, 1e-4);
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        EXPECT_NEAR(b.Q, 105.0, 1e-9);
        const auto u = zormd::ZustandPruefen(BlumDaten(b));
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
        // (the actions 10 over 3 m; the passive resistance is what the soil gives, no load of the wall)
        EXPECT_NEAR(u.Lasten, 30.0, 1e-3);
        b.Gerundet();
        EXPECT_TRUE(zormd::ZustandPruefen(BlumDaten(b)).Zulaessig());
    }
}

// Each state breaks one condition; the check names that one and no other.
TEST(Zustandspruefung, EachBrokenConditionFailsAlone) {
    struct Fall {
        const char* name;
        Art art;
        const char* text; // a piece of the failure's text
        Zeilen zeilen;
        std::function<void(Zustandsdaten&)> daten; // beyond the data of the beam it starts from
        bool blum = false;                         // it starts from the cantilever (else the triangle)
        std::set<Art> auch{};                      // what else the broken condition breaks
    };
    std::vector<Fall> faelle;
    // The rock's hinge at 6 m: the row before the end carries M(6) = 6 r0 - 360 = -41.84 (r0 = 53.0267); the end
    // row 0 where nothing acts.
    {
        Zeilen b = Dreieck(60.0 - 41.84 / 6.0);
        b.M = 0.0;
        b.w.Zeilen.back()[zormc::kM] = 0.0f;
        faelle.push_back({"a moment jump at the rock without a moment", Art::Moment, "von -41,84 auf 0,00", b, {}});
    }
    // A wall moment of 30 kNm/m at 2 m: the head takes (360 - 30) / 6 = 55 and M(6) = 330 - 360 + 30 = 0; the load
    // case has no such moment.
    {
        Zeilen b(0.0, 55.0);
        b.Felder(2.0, 0.0, 10.0).Punkt(zormc::kPunkt, 0.0, 30.0).Felder(6.0, 0.0, 10.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        faelle.push_back({"a moment jump that no wall moment of the load case makes", Art::Wandlast,
                          "keine Wandlast des Lastfalls", b, {}});
    }
    // The load turned round: the head and the rock would pull (-60, -120); a pulling head in the model's own
    // state is the user's question, the rock that pulls is none.
    faelle.push_back({"a pulling rock", Art::Fusskraft, "das Felslager am Wandfuß in 6,00 m zieht mit -120,00",
                      Dreieck(60.0, -1.0), [](Zustandsdaten& d) {
                          d.Einwirkungen = Ordinaten({{0.0f, 0.0f}, {6.0f, -60.0f}});
                      }});
    // The cantilever with the passive resistance 30 (z - 3) applied where its design value is 20 (z - 3).
    faelle.push_back({"soil beyond its passive", Art::Boden, "Erdwiderstand gibt dort nur", Blum(),
                      [](Zustandsdaten& d) {
                          d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, -60.0f}});
                      },
                      true});
    // Excavated to 3 m, the design passive 30 (z - 3) taken with the share -0.5: the soil in front pulls with
    // 15 (z - 3). About the foot the loads take 360 + 15 * 4.5 = 427.5: the head 71.25.
    {
        Zeilen b(0.0, 71.25);
        b.Felder(3.0, 0.0, 10.0).Felder(6.0, -45.0, 25.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        faelle.push_back({"a share below 0 in the passive", Art::Boden, "an der Wand ziehen; er kann nur drücken", b,
                          [](Zustandsdaten& d) {
                              d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, -90.0f}});
                              d.zAush = 3.0f;
                          }});
    }
    // The cantilever held at its head as well, the passive resistance (design slope 1) whole: M(6) = 6 r0 - 135
    // + 4.5 = 0 with r0 = 21.75, Q(6) = 21.75 - 30 + 4.5 = -3.75: the force C would pull.
    {
        Zeilen b = Blum(1.0, 21.75);
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        EXPECT_NEAR(b.Q, -3.75, 1e-9);
        faelle.push_back({"a pulling C", Art::Fusskraft, "die Kraft C am Wandfuß in 6,00 m müsste ziehen (-3,75", b,
                          [](Zustandsdaten& d) {
                              d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, -3.0f}});
                              d.Kopf = Kopfhalt::Gelenkig;
                          },
                          true});
    }
    // Blum's foot off the zero of the moment: the passive slope 33 gives M(6) = -135 + 148.5 = 13.5, beyond 2 %
    // of the largest moment (45 + ...) plus 0.5.
    faelle.push_back({"Blum's foot off the zero of the moment", Art::Fussmoment, "nach Blum muss das Moment",
                      Blum(33.0), [](Zustandsdaten& d) {
                          d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, -99.0f}});
                      },
                      true});
    // The rock's hinge with a moment: the head takes 50, M(6) = 300 - 360 = -60.
    faelle.push_back({"a hinge with a moment", Art::Fussmoment, "trägt ein Moment von -60,00", Dreieck(50.0), {}});
    // A strut 1 cm above the rock, the head free: about the rock 0.01 R = 360, the strut pushes with 36 000 and
    // the rock pulls with 35 820 (a bedded rock: its pull a question), far beyond the loads (180).
    {
        Zeilen b(0.0, 0.0);
        b.Felder(5.99, 0.0, 10.0).Punkt(zormc::kAuflager, 36000.0).Felder(6.0, 0.0, 10.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-6);
        faelle.push_back({"a force beyond all the loads", Art::Kraeftepaar, "ein Kräftepaar", b, [](Zustandsdaten& d) {
                              d.Kopf = Kopfhalt::Frei;
                              d.FelsZugFrage = true;
                          }});
    }
    // The head turned into a strut that pulls, where a search chose the soil in front.
    faelle.push_back({"a support that pulls in a searched state", Art::Stuetze, "zieht mit -60,00",
                      Dreieck(60.0, -1.0), [](Zustandsdaten& d) {
                          d.Einwirkungen = Ordinaten({{0.0f, 0.0f}, {6.0f, -60.0f}});
                          d.FelsZugFrage = true;
                          d.Modellzustand = false;
                      }});
    // Every load lost: the rows carry nothing, the load case the triangle.
    {
        Zeilen b(0.0, 0.0);
        b.Felder(6.0, 0.0, 0.0).Ende();
        faelle.push_back({"every load lost", Art::Boden, "über der Aushubsohle", b, {}});
    }
    // The actions and the rows lost a third of the load case's earth pressure (180 kN/m by the equilibrium
    // table): the wall carries only the triangle 10 z over 0..4 m (80 kN/m), the head 80 / 3, the rock 160 / 3.
    {
        Zeilen b(0.0, 80.0 / 3.0);
        b.Felder(4.0, 0.0, 10.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        faelle.push_back({"the load case's resultant lost", Art::Einwirkung, "statt 180,00 kN/m", b,
                          [](Zustandsdaten& d) {
                              d.Einwirkungen = Ordinaten({{0.0f, 0.0f}, {4.0f, 40.0f}});
                              d.zAush = 4.0f;
                              d.Einwirkungsresultierende = 180.0;
                          }});
    }
    // A free foot at 6 m below an earth support at 5 m, the head hinged, the triangle turned round: about the
    // earth support the loads take -180, the head -36, the earth support -144: it pulls.
    {
        Zeilen b = ErdauflagerWand(-1.0);
        faelle.push_back({"a pulling earth support", Art::Erdauflager, "das Erdauflager in 5,00 m zieht mit -144,00", b,
                          [](Zustandsdaten& d) {
                              d.Einwirkungen = Ordinaten({{0.0f, 0.0f}, {6.0f, -60.0f}});
                              d.Fuss = Fusshalt::Frei;
                          }});
    }
    // The shear of a field that does not follow from its load.
    {
        Zeilen b = Dreieck();
        b.w.Zeilen[3][zormc::kQ] += 5.0f;
        // (the moment below follows the shear above: it is broken too)
        faelle.push_back({"a shear that does not follow from the load", Art::Querkraft, "bei z = 2,00 m", b, {}, false,
                          {Art::Moment}});
    }
    // A wall load of the load case that the rows do not carry.
    faelle.push_back({"a wall load missing", Art::Wandlast, "fehlt in den Zustandsgrößen", Dreieck(),
                      [](Zustandsdaten& d) { d.Wandlasten.push_back({2.0f, 20.0f, 0.0f}); }});
    // A deflection that is no number.
    {
        Zeilen b = Dreieck();
        b.w.Zeilen[5][zormc::kW] = std::numeric_limits<float>::infinity();
        faelle.push_back({"a deflection that is no number", Art::KeineZahl, "keine Zahlen", b, {}});
    }
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandsdaten d = f.blum ? BlumDaten(f.zeilen) : DreieckDaten(f.zeilen);
        if (f.daten) f.daten(d);
        const auto u = zormd::ZustandPruefen(d);
        std::set<Art> erwartet = f.auch;
        erwartet.insert(f.art);
        EXPECT_EQ(Arten(u), erwartet) << Texte(u);
        EXPECT_NE(Texte(u).find(f.text), std::string::npos) << Texte(u);
    }
}

// The same states where the model allows what they do pass: a wall moment the load case has, a rock that pulls
// on a bedding (the user's question), a support that pulls in the model's own state (the user's question).
TEST(Zustandspruefung, WhatTheModelAllowsPasses) {
    {
        // The earth support of a soldier pile wall pulls on the beam by less than the earth pressure the wall
        // cuts off below the excavation level, which the soil in front carries beside it.
        const Zeilen b = ErdauflagerWand(-1.0);
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        EXPECT_NEAR(b.Q, 0.0, 1e-9);
        Zustandsdaten d = DreieckDaten(b, -1.0);
        d.Fuss = Fusshalt::Frei;
        d.Abgeschnitten = 144.0f;
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
    }
    {
        Zeilen b(0.0, 55.0);
        b.Felder(2.0, 0.0, 10.0).Punkt(zormc::kPunkt, 0.0, 30.0).Felder(6.0, 0.0, 10.0).Ende();
        Zustandsdaten d = DreieckDaten(b);
        d.Wandlasten.push_back({2.0f, 0.0f, 30.0f});
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
    }
    {
        const Zeilen b = Dreieck(60.0, -1.0);
        Zustandsdaten d = DreieckDaten(b, -1.0);
        d.FelsZugFrage = true;
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
        d.Fuss = Fusshalt::Punkt;
        EXPECT_EQ(Arten(zormd::ZustandPruefen(d)), std::set<Art>{Art::Fusskraft});
    }
    {
        // A strut at 2 m, the head free, the rock at 6 m: about the rock 4 R = 360, R = 90, the rock 90 too;
        // the loads turned round, both pull.
        Zeilen b(0.0, 0.0);
        b.Felder(2.0, 0.0, -10.0).Punkt(zormc::kAuflager, -90.0).Felder(6.0, 0.0, -10.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        Zustandsdaten d = DreieckDaten(b, -1.0);
        d.Kopf = Kopfhalt::Frei;
        d.FelsZugFrage = true;
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
        d.Modellzustand = false;
        EXPECT_EQ(Arten(zormd::ZustandPruefen(d)), std::set<Art>{Art::Stuetze});
    }
}

// The soil in front that would pull because the passive resistance the user gave pulls: excavated to 3 m
// under the triangle 10 z, the rows carry 15 (z - 3) more than the actions below (the head 71.25 so that the
// rock's hinge has no moment), where the given passive diagram reads 15 (z - 3) too, from its row 1 (t = 0, e
// = 0) to its row 2 at 6 m (entered 58.5, divided by eta_p 1.3: 45). The failure names row 2, its depth and
// its ordinate as entered, once for the whole stretch, and asks for it pushing; without the given points the
// same state fails as the soil in front that cannot pull, with the advice on superposition and bedding.
TEST(Zustandspruefung, ASoilThatPullsBecauseAGivenPassivePointPullsNamesThatPoint) {
    Zeilen b(0.0, 71.25);
    b.Felder(3.0, 0.0, 10.0).Felder(6.0, -45.0, 25.0).Ende();
    EXPECT_NEAR(b.M, 0.0, 1e-9);
    Zustandsdaten d = DreieckDaten(b);
    d.zAush = 3.0f;
    d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {2.999f, 0.0f}, {3.0f, 0.0f}, {6.0f, 45.0f}});
    const auto ohne = zormd::ZustandPruefen(d);
    ASSERT_FALSE(ohne.Fehler.empty());
    EXPECT_EQ(Arten(ohne), std::set<Art>{Art::Boden}) << Texte(ohne);
    EXPECT_NE(Texte(ohne).find("an der Wand ziehen; er kann nur drücken"), std::string::npos) << Texte(ohne);
    EXPECT_EQ(ohne.Fehler[0].rat,
              "Rechnen Sie ohne Überlagerung, mit elastischer Bettung oder mit einem anderen "
              "Wandfuß.");
    d.Vorgabe = {{1, 3.0f, 0.0f}, {2, 6.0f, 58.5f}};
    const auto mit = zormd::ZustandPruefen(d);
    ASSERT_EQ(mit.Fehler.size(), 1u) << Texte(mit);
    EXPECT_EQ(mit.Fehler[0].art, Art::Boden);
    EXPECT_EQ(mit.Fehler[0].text,
              "der vorgegebene Erdwiderstand zieht: Zeile 2 der Seite \"Erdwiderstand "
              "gegeben\" (t = 3,00 m ab Aushubsohle, z = 6,00 m) gibt eph = 58,50 kN/m2; der "
              "Boden vor der Wand kann nur drücken");
    EXPECT_EQ(mit.Fehler[0].rat, "Geben Sie den Erdwiderstand dort drückend (negativ) ein.");
}

// The tolerances grow with the loads: a residue of the rounding that is nothing beside 180 000 kN/m of load
// is a fault beside 180. The simply supported wall under the triangle 10 f z (180 f kN/m), once at f = 1000
// and once at f = 1, with the same residue each time, that only a tolerance scaled by the loads lets pass:
//  - a wall load of 100 kN/m at 2 m that the rows carry as 101: the force's tolerance 0,02 + 1e-5 of the
//  loads
//    is 1,82 kN/m at f = 1000, 0,02 at f = 1 (the head takes (360 f - 4 * 101) / 6 so that the rock's hinge
//    has no moment);
//  - a wall moment of 30 kNm/m that the rows carry as 35: the moment's 0,02 + 1e-5 of the loads times the
//    wall's 6 m is 10,8 kNm/m at f = 1000 (the head (360 f - 35) / 6);
//  - the head that pulls with 5 kN/m where a search chose the soil in front, a strut at 2 m holding the rest:
//    a force that must push may pull by 0,02 + 1e-4 of the loads, 18 kN/m at f = 1000 (the strut takes
//    (360 f + 30) / 4 about the rock);
//  - the actions 3 kN/m more than the equilibrium table's resultant: 0,05 + 0,5 % of the actions, 900 kN/m at
//    f = 1000, 0,95 at f = 1.
TEST(Zustandspruefung, TheTolerancesAreScaledByTheLoads) {
    struct Fall {
        const char* name;
        Art art; // what fails at f = 1
    };
    for (const Fall& fall : {Fall{"wall load", Art::Wandlast}, Fall{"wall moment", Art::Wandlast},
                             Fall{"pulling head", Art::Stuetze}, Fall{"resultant", Art::Einwirkung}}) {
        for (const double f : {1000.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << fall.name << " " << f);
            const std::string name = fall.name;
            Zeilen b(0.0, 0.0);
            std::vector<zormd::Wandlast> lasten;
            if (name == "wall load") {
                b = Zeilen(0.0, (360.0 * f - 4.0 * 101.0) / 6.0);
                b.Felder(2.0, 0.0, 10.0 * f).Punkt(zormc::kPunkt, 101.0).Felder(6.0, 0.0, 10.0 * f).Ende();
                lasten.push_back({2.0f, 100.0f, 0.0f});
            } else if (name == "wall moment") {
                b = Zeilen(0.0, (360.0 * f - 35.0) / 6.0);
                b.Felder(2.0, 0.0, 10.0 * f)
                    .Punkt(zormc::kPunkt, 0.0, 35.0)
                    .Felder(6.0, 0.0, 10.0 * f)
                    .Ende();
                lasten.push_back({2.0f, 0.0f, 30.0f});
            } else if (name == "pulling head") {
                b = Zeilen(0.0, -5.0);
                b.Felder(2.0, 0.0, 10.0 * f).Punkt(zormc::kAuflager, (360.0 * f + 30.0) / 4.0);
                b.Felder(6.0, 0.0, 10.0 * f).Ende();
            } else {
                b = Dreieck(60.0, f);
            }
            EXPECT_NEAR(b.M / f, 0.0, 1e-9);
            Zustandsdaten d = DreieckDaten(b, f);
            d.Wandlasten = lasten;
            if (name == "pulling head") d.Modellzustand = false;
            if (name == "resultant") d.Einwirkungsresultierende = 180.0 * f - 3.0;
            const auto u = zormd::ZustandPruefen(d);
            if (f > 1.0) {
                EXPECT_TRUE(u.Zulaessig()) << Texte(u);
            } else {
                EXPECT_TRUE(Arten(u).count(fall.art)) << Texte(u);
            }
        }
    }
}

// A residue of the rows' load over the actions above the excavation level is judged by the force it makes
// against the stage's loads. The simply supported wall under the triangle 10 f z (180 f kN/m, the largest
// ordinate 60 f) carries q more over its top a metres; the head takes (360 f + q a (6 - a / 2)) / 6 so that the
// rock's hinge has no moment. 0,11 kN/m2 over 0,2 m (0,022 kN/m) in a stage of 1 800 kN/m is a rounding of
// the diagrams; 5 kN/m2 over 1 m there, or 1 kN/m2 over 1 m in a stage of 18 kN/m, is a load the wall
// does not have.
TEST(Zustandspruefung, AResidueAboveTheExcavationCountsByItsForceAgainstTheStagesLoads) {
    struct Fall {
        double f, q, a;
        bool abgelehnt;
    };
    for (const Fall& c : {Fall{10.0, 0.11, 0.2, false}, Fall{10.0, 5.0, 1.0, true}, Fall{0.1, 1.0, 1.0, true},
                          Fall{0.1, 0.11, 0.01, false}}) {
        SCOPED_TRACE(std::to_string(c.f) + " / " + std::to_string(c.q) + " / " + std::to_string(c.a));
        Zeilen b(0.0, (360.0 * c.f + c.q * c.a * (6.0 - c.a / 2.0)) / 6.0);
        b.Feld(c.a, c.q, 10.0 * c.f * c.a).Felder(6.0, 0.0, 10.0 * c.f).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        Zustandsdaten d = DreieckDaten(b, c.f);
        d.Einwirkungsresultierende = 180.0 * c.f;
        const auto u = zormd::ZustandPruefen(d);
        EXPECT_EQ(!u.Zulaessig(), c.abgelehnt) << Texte(u);
        if (c.abgelehnt) {
            EXPECT_EQ(Arten(u), std::set<Art>{Art::Boden});
            EXPECT_NE(Texte(u).find("über der Aushubsohle trägt die Wand bei z = "), std::string::npos) << Texte(u);
        }
    }
}

// The springs of a bedding and how far the wall moves. A cantilever under 10 kN/m2 over 0..3 m (30 kN/m at 1,5
// m), free at its head and its foot at 6 m, held by two springs: about the head F1 4 + F2 5,5 = 45 with F1 + F2
// = 30 gives F1 = 80 (pushing, at 4 m) and F2 = -50 (pulling, at 5,5 m). The soil in front gives at most its
// passive 3 k over the 3 m below the excavation level, 1,5 k: k = 30 holds the 80 kN/m, k = 5 (22,5 kN/m) not.
// The pull of 50 is less than five times the loads (150). Springs at 4,00 and 4,01 m (4 F1 + 4,01 F2 = 45: F1 = 7 530,
// F2 = -7 500, in soil whose passive takes the push) pull with far more than five times the loads: a couple. A head
// that moves 7 m on a wall 6 m long is no result; 5 m is (however large).
TEST(Zustandspruefung, SpringsStayWithinTheSoilAndTheWallMovesLessThanItIsLong) {
    const auto wand = [](double z1, double f1, double z2, double f2) {
        Zeilen b(0.0, 0.0);
        b.Felder(3.0, 10.0, 0.0).Felder(z1, 0.0, 0.0).Punkt(zormc::kPunkt, f1, 0.0, 1000.0f);
        b.Felder(z2, 0.0, 0.0).Punkt(zormc::kPunkt, f2, 0.0, 1000.0f).Felder(6.0, 0.0, 0.0).Ende();
        return b;
    };
    const auto daten = [](const Zeilen& b, double k) {
        Zustandsdaten d;
        d.wand = &b.w;
        d.Einwirkungen = Ordinaten({{0.0f, 10.0f}, {3.0f, 10.0f}, {3.0f, 0.0f}, {6.0f, 0.0f}});
        d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, static_cast<float>(-3.0 * k)}});
        d.zAush = 3.0f;
        d.Kopf = Kopfhalt::Frei;
        d.Fuss = Fusshalt::Frei;
        return d;
    };
    {
        const Zeilen b = wand(4.0, 80.0, 5.5, -50.0);
        EXPECT_NEAR(b.M, 0.0, 1e-9);
        EXPECT_NEAR(b.Q, 0.0, 1e-9);
        const auto u = zormd::ZustandPruefen(daten(b, 30.0));
        EXPECT_TRUE(u.Zulaessig()) << Texte(u);
        const auto v = zormd::ZustandPruefen(daten(b, 5.0));
        EXPECT_EQ(Arten(v), std::set<Art>{Art::Boden}) << Texte(v);
        EXPECT_NE(Texte(v).find("mit 80,00 kN/m; ihr Erdwiderstand gibt höchstens 22,50 kN/m"), std::string::npos)
            << Texte(v);
    }
    {
        const Zeilen b = wand(4.0, 7530.0, 4.01, -7500.0);
        EXPECT_NEAR(b.M, 0.0, 1e-6);
        EXPECT_NEAR(b.Q, 0.0, 1e-9);
        const auto u = zormd::ZustandPruefen(daten(b, 1e4));
        EXPECT_EQ(Arten(u), std::set<Art>{Art::Kraeftepaar}) << Texte(u);
        EXPECT_NE(Texte(u).find("die Bettungsfeder in 4,01 m hält die Wand mit -7500,00 kN/m"), std::string::npos)
            << Texte(u);
    }
    for (const float kopf : {5000.0f, -7000.0f}) {
        Zeilen b = wand(4.0, 80.0, 5.5, -50.0);
        b.w.Zeilen[1][zormc::kW] = kopf;
        const auto u = zormd::ZustandPruefen(daten(b, 30.0));
        EXPECT_EQ(u.Zulaessig(), kopf > 0.0f) << Texte(u);
        if (kopf < 0.0f) {
            EXPECT_NE(Texte(u).find("um -7000,00 mm, mehr als sie lang ist"), std::string::npos) << Texte(u);
        }
    }
}

// The advice on a force couple. A cantilever under 10 kN/m2 over 0..3 m (30 kN/m at 1,5 m), free at its head,
// hinged with C at its foot at 6 m, held by a spring pushing with 94 kN/m at 3,5 m and a row pulling with
// 10 000 kN/m at 5,99 m: about the foot -30 * 4,5 + 94 * 2,5 - 10 000 * 0,01 = 0, and C = 30 - 94 + 10 000 =
// 9 936 kN/m pulls, far beyond five times the loads (150 kN/m), against the row at 5,99 m. Where that row is a
// support, the two are a couple a user can move apart; where it is a spring of the bedding (the soil behind the
// wall), there is nothing to move, and the advice does not ask for it.
TEST(Zustandspruefung, TheCoupleAdviceMovesSupportsApartButNoSpring) {
    for (const bool stuetze : {true, false}) {
        SCOPED_TRACE(stuetze ? "support" : "spring");
        Zeilen b(0.0, 0.0);
        b.Felder(3.0, 10.0, 0.0).Felder(3.5, 0.0, 0.0).Punkt(zormc::kPunkt, 94.0, 0.0, 1000.0f);
        b.Felder(5.99, 0.0, 0.0).Punkt(stuetze ? zormc::kAuflager : zormc::kPunkt, -10000.0, 0.0,
                                       stuetze ? 0.0f : 1000.0f);
        b.Felder(6.0, 0.0, 0.0).Ende();
        EXPECT_NEAR(b.M, 0.0, 1e-6);
        EXPECT_NEAR(b.Q, -9936.0, 1e-6);
        Zustandsdaten d;
        d.wand = &b.w;
        d.Einwirkungen = Ordinaten({{0.0f, 10.0f}, {3.0f, 10.0f}, {3.0f, 0.0f}, {6.0f, 0.0f}});
        d.Erdwiderstand = Ordinaten({{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, -3.0e4f}});
        d.zAush = 3.0f;
        d.Kopf = Kopfhalt::Frei;
        d.Fuss = Fusshalt::GelenkC;
        const auto u = zormd::ZustandPruefen(d);
        const std::string wer = stuetze ? "die Stütze in 5,99 m" : "die Bettungsfeder in 5,99 m";
        EXPECT_NE(Texte(u).find("die Kraft C am Wandfuß in 6,00 m hält die Wand mit 9936,00 kN/m, mehr als das "
                                "Fünffache aller Lasten der Wand zusammen (30,00 kN/m): ein Kräftepaar "
                                "(Gegenkraft: " + wer + " mit -10000,00 kN/m)"),
                  std::string::npos)
            << Texte(u);
        std::string rat;
        for (const Zustandsfehler& f : u.Fehler)
            rat += f.rat + "\n";
        EXPECT_EQ(rat.find("Rücken Sie die Kraft C am Wandfuß in 6,00 m und " + wer + " auseinander") !=
                      std::string::npos,
                  stuetze)
            << rat;
        EXPECT_EQ(stuetze, rat.find("auseinander") != std::string::npos) << rat;
    }
}

} // namespace
