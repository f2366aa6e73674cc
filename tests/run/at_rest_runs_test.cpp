// Whole runs of projects with pure earth pressure at rest, made from the examples as the pages make them
// (earth-pressure approach "reiner Ruhedruck": at-rest share 100 % and the at-rest share 100 % with factor 1
// on every load, no seepage).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/own_beam.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

// The beam the statics solved in the last pass of a stage, as its row table holds it (the fields with their
// length, stiffness and load, the springs, the supports), with the head and foot codes and the kept
// deflections of the supports.
struct Balkeneingabe {
    std::vector<zormc::Ergebniszeile> zeilen;
    std::array<int16_t, 3> kopf{}, fuss{};
    std::array<float, 21> senkung{}, senkungZ{};
    int anzAuflager = 0;
};

Balkeneingabe Festhalten() {
    const auto& St = zormc::St;
    Balkeneingabe b{{St.ErgebnisTabelle.begin(), St.ErgebnisTabelle.begin() + St.AnzZeilen},
                    St.KopfUnbekannte,
                    St.FussBedingung,
                    St.AuflagerSenkung,
                    St.AuflagerSenkungZ,
                    P.AnzAnkerGesamt};
    return b;
}

// The own beam of those rows: a node at every field end, a spring where a row has one, a support held at its
// kept deflection (the first kept level within 1 mm, else 0); each field's load linear from p0 to p0 + dp.
zortest::EigenerBalken EigenerBalkenAus(const Balkeneingabe& e) {
    using namespace zormc;
    zortest::EigenerBalken b;
    b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(0.0));
    for (const Ergebniszeile& r : e.zeilen) {
        const int art = static_cast<int>(r[kArt]);
        if (art == kEnde) break;
        if (art == kFeld) {
            b.felder.push_back({r[kP1 + 1], r[kP1 + 2], r[kP1 + 2] + r[kP1 + 3], 0.0, 0.0});
            b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(b.knoten.back().z + r[kP1]));
        } else if (art == kPunkt) {
            EXPECT_EQ(r[kP1 + 3], 0.0f) << "a wall load at " << r[kTiefe];
            b.knoten.back().feder += r[kP1 + 4];
        } else if (art == kAuflager) {
            auto& k = b.knoten.back();
            k.w = 0.0;
            for (int j = 1; j <= e.anzAuflager; ++j)
                if (std::fabs(r[kTiefe] - e.senkungZ[j]) < 0.001f) {
                    k.w = e.senkung[j];
                    break;
                }
        } else {
            EXPECT_TRUE(art == kKopf || art == kKopfMarke) << "row kind " << art;
        }
    }
    b.kopfW = e.kopf[1] == 1 || e.kopf[2] == 1;
    b.kopfPhi = e.kopf[1] == 2 || e.kopf[2] == 2;
    b.fussW = e.fuss[1] == 1 || e.fuss[2] == 1;
    b.fussPhi = e.fuss[1] == 2 || e.fuss[2] == 2;
    return b;
}

// The lines of the state table of load case lf and stage s.
std::vector<std::string> Zustandstabelle(const std::vector<std::string>& bericht, int lf, int s) {
    const std::string kopf = "ZUSTANDS-GRÖSSEN  LASTFALL " + std::string(lf < 10 ? " " : "") + std::to_string(lf) +
                             ",   AUSHUB " + std::string(s < 10 ? " " : "") + std::to_string(s);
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
double Zahl(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::stod(t);
}

// The support and earth-support rows of the state table of load case lf and stage s: depth and force
// (H-Kraft), the depth taken from the row before, which ends the field at the support.
std::vector<std::pair<double, double>> Auflagerkraefte(const std::vector<std::string>& bericht, int lf, int s) {
    std::vector<std::pair<double, double>> out;
    double z = 0.0;
    for (const auto& zeile : Zustandstabelle(bericht, lf, s)) {
        if (zeile.size() > 18 && zeile.substr(13, 5).find(',') != std::string::npos) z = Zahl(zeile.substr(13, 5));
        for (const char* art : {" Auflag. ", " Erdlag. "}) {
            const auto a = zeile.find(art);
            if (a == std::string::npos) continue;
            const auto b = zeile.rfind(' ', a - 1);
            out.emplace_back(z, Zahl(zeile.substr(b + 1, a - b - 1)));
        }
    }
    return out;
}

class Ruhedruck : public zortest::LaufTest {
protected:
    // Reads the example `name` as the project "R1" with pure earth pressure at rest; false when it cannot.
    static bool Lesen(const std::string& name) {
        const std::string v = zortest::BeispielKopieren(name, "R1");
        if (v.empty()) return false;
        zortest::LaufUmgebungZuruecksetzen();
        if (!zorm1::EingabeLesen(v)) return false;
        P.Erddruckart = 2;
        P.RuheProz = 100.0f;
        P.kzStroemEin = P.kzStroem = 0;
        for (int lc = 1; lc <= P.AnzLF; ++lc)
            for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j) {
                P.ErdLastRuheProz(lc, j) = 100;
                P.ErdLastRuheFaktor(lc, j) = 1.0f;
            }
        return true;
    }
    // Writes the project, runs it without windows and returns the report (empty when the run did not end).
    // Each message box must be the one expected (its text begins so), and that one must come.
    std::vector<std::string> Rechnen(const std::string& erwartet = "") {
        EXPECT_TRUE(zorm1::EingabeSchreiben("R1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen("R1");
        bool gekommen = false;
        for (const auto& b : vb::headless::Log()) {
            if (!erwartet.empty() && b.prompt.rfind(erwartet, 0) == 0)
                gekommen = true;
            else
                ADD_FAILURE() << b.title << ": " << b.prompt;
        }
        EXPECT_EQ(gekommen, !erwartet.empty()) << erwartet;
        EXPECT_EQ(ende, zorrun::kLaufFertig);
        if (ende != zorrun::kLaufFertig) return {};
        return zortest::Zeilen("R1.AUS");
    }
};

// The strutted diaphragm wall at rest (ground water 3.0 m below the head), its first stage excavated to 1.3 m
// and fixed after Blum. The foot search of that stage ends at 2.9999998 m, less than a millimetre above the
// at-rest figure's point at the water level, 3.0 m: the load diagram must end at the foot like the passive
// resistance it is added to. (It lost its last point, ended at 2.0 m, and the run stopped with "enden zwei
// Druck- bzw. Lastbilder in verschiedenen Tiefen", naming a routine and no input.)
TEST_F(Ruhedruck, AFootFoundBesideAPointOfTheAtRestFigureEndsTheLoadAtTheFoot) {
    ASSERT_TRUE(Lesen("Schlitzwand_gesteift_GW"));
    P.Aushubstufen[1].zAush = 1.3f;
    P.Aushubstufen[1].ZWandfuss = 1.31f;
    const int tabellen = P.AnzLF * P.AnzAush;
    const auto bericht = Rechnen();
    ASSERT_FALSE(bericht.empty());
    int gedruckt = 0;
    for (const auto& z : bericht)
        if (z.find("ZUSTANDS-GRÖSSEN  LASTFALL") != std::string::npos) ++gedruckt;
    EXPECT_EQ(gedruckt, tabellen);
}

// Two struts 0.4 m apart installed after the same excavation (7.0 m and 7.4 m, both in force from stage 3 on;
// the strutted diaphragm wall at rest, bedded below the excavation with 20 MN/m3 in stages 2 and 3). The
// deflection the wall had at the next support level of stage 2 is kept at 7.0 m; 7.4 m is not that level and
// keeps 0 mm. The two struts force the wall from the one to the other over 0.4 m, so they take forces of
// tens of thousands of kN/m and of opposite sign. Those forces are the model's answer: an own beam (stiffness
// method in double precision) with the same loads, springs and kept deflections gives the report's force at
// every support within 1e-4. Every state table with a negative support force ("-") carries the warning
// "Negative Auflagerkraft zulässig ?  Bitte überprüfen.", every other none.
TEST_F(Ruhedruck, TwoStrutsInstalledTogetherKeepTheirDeflectionsAndEachStageWarnsOfItsNegativeForce) {
    ASSERT_TRUE(Lesen("Schlitzwand_gesteift_GW"));
    P.AnzAnkerGesamt = 3;
    P.ZAuflager[3] = 7.4f;
    P.AnkerNeigungGrad[3] = P.AnkerNeigungGrad[2];
    P.AnkerLmin[3] = P.AnkerLmin[2];
    P.AnkerLmax[3] = P.AnkerLmax[2];
    P.AnkerAbstand[3] = P.AnkerAbstand[2];
    auto& s3 = P.Aushubstufen[3];
    ASSERT_EQ(s3.AnzAnker, 2.0f);
    ASSERT_EQ(s3.ZAnker[2], 7.0f);
    ASSERT_EQ(P.Aushubstufen[2].ZNextAnker, 7.0f);
    s3.AnzAnker = 3.0f;
    s3.ZAnker[3] = 7.4f;
    for (int s : {2, 3})
        zortest::BettungSetzen(s, {{0.0f, 20.0f}, {96.0f, 20.0f}});
    const int lastfaelle = P.AnzLF;
    std::map<int, Balkeneingabe> eingabe; // per load case, stage 3
    auto& stufen = zorrun::Stufen();
    const auto statik = stufen.WandStatik;
    stufen.WandStatik = [&](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        statik(w, status);
        if (P.AushNr == 3 && status == zor::Laufstatus::Weiter) eingabe[P.LFNr] = Festhalten();
    };
    // The wall so forced is no longer designed.
    const auto bericht = Rechnen("Der Querschnitt ist überlastet !!!");
    ASSERT_FALSE(bericht.empty());
    ASSERT_EQ(static_cast<int>(eingabe.size()), lastfaelle);

    for (int lf = 1; lf <= lastfaelle; ++lf) {
        SCOPED_TRACE("load case " + std::to_string(lf));
        const Balkeneingabe& e = eingabe[lf];
        // The kept deflections: 7.0 m that of stage 2 there, 7.4 m none.
        float bei70 = 0.0f;
        for (int j = 1; j <= e.anzAuflager; ++j)
            if (e.senkungZ[j] == 7.0f) bei70 = e.senkung[j];
        EXPECT_NE(bei70, 0.0f);
        // ... as stage 2 prints it in its row of the next support level (the deflection with its star).
        bool gedruckt = false;
        for (const auto& zeile : Zustandstabelle(bericht, lf, 2))
            if (zeile.rfind(std::string(13, ' ') + " 7,00", 0) == 0 && zeile.size() > 38 && zeile[38] == '*') {
                gedruckt = true;
                EXPECT_NEAR(Zahl(zeile.substr(28, 10)), bei70, 0.005) << zeile;
            }
        EXPECT_TRUE(gedruckt);
        for (int j = 1; j <= e.anzAuflager; ++j)
            EXPECT_NE(e.senkungZ[j], 7.4f);
        zortest::EigenerBalken b = EigenerBalkenAus(e);
        b.Loesen();
        const auto kraefte = Auflagerkraefte(bericht, lf, 3);
        int gehalten = 0;
        for (const auto& k : b.knoten)
            gehalten += k.w.has_value();
        EXPECT_EQ(static_cast<int>(kraefte.size()), gehalten);
        for (const auto& [z, kraft] : kraefte) {
            std::size_t i = 0;
            while (i < b.knoten.size() && std::fabs(b.knoten[i].z - z) > 0.006) ++i;
            ASSERT_LT(i, b.knoten.size()) << z;
            ASSERT_TRUE(b.knoten[i].w.has_value()) << z;
            EXPECT_NEAR(kraft, b.Sprung(i), 0.02 + 1e-4 * std::fabs(b.Sprung(i))) << "support at " << z;
        }
        // The struts at 7.0 and 7.4 m pull and push the wall into the kept shape.
        double f70 = 0.0, f74 = 0.0;
        for (const auto& [z, kraft] : kraefte) {
            if (std::fabs(z - 7.0) < 0.006) f70 = kraft;
            if (std::fabs(z - 7.4) < 0.006) f74 = kraft;
        }
        EXPECT_LT(f70 * f74, -1.0e6) << f70 << " " << f74;
    }

    // The warning stands under every table with a negative support force, and only there.
    int tabellen = 0, negative = 0;
    bool negativ = false, gewarnt = false;
    auto abschliessen = [&] {
        if (tabellen > 0) {
            EXPECT_EQ(gewarnt, negativ) << "table " << tabellen;
        }
        negative += negativ;
        negativ = gewarnt = false;
    };
    for (const auto& zeile : bericht) {
        if (zeile.find("ZUSTANDS-GRÖSSEN  LASTFALL") != std::string::npos) {
            abschliessen();
            ++tabellen;
        }
        if (zeile.find(" Auflag. -") != std::string::npos || zeile.find(" Erdlag. -") != std::string::npos ||
            zeile.find(" Auflag.-") != std::string::npos)
            negativ = true;
        if (zeile == "         *** Negative Auflagerkraft zulässig ?  Bitte überprüfen.") gewarnt = true;
    }
    abschliessen();
    EXPECT_EQ(tabellen, 3 * lastfaelle);
    EXPECT_GE(negative, lastfaelle); // stage 3 of every load case
}

} // namespace
