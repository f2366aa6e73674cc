// Supports set after a stage hold the wall where that stage left it: every support that comes into force in
// the next stage keeps the wall's deflection at its level, whichever of them the stage names as its next
// support; a level below the foot of that stage's wall keeps 0; a support that stays in force keeps what it
// has, one taken out and set again takes the wall's deflection anew, and every load case starts from the
// wall as it stood before the first excavation.
//
// Expectations from own stiffness beams in double precision (tests/support/own_beam.h), one per stage, fed
// with the program's own load figure, springs and foot of that stage: the supports of the first stage at 0,
// and each support that comes into force after a stage at the deflection the own beam of that stage has at
// its level. The forces of every state table equal them within the printed digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/support_levels.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/project_builder.h"

namespace {

using zorm1::P;

struct Aushub {
    float zAush;
    std::vector<float> stuetzen;
    float naechste = 99.0f;
    int16_t wandfuss = 1;   // free earth support; 4 fixed after Blum; 2 given at zWandfuss
    float zWandfuss = 0.0f; // the given foot
    bool gebettet = false;  // the given foot bedded below the excavation level with 20 MN/m3
};

bool Gleich(double a, double b) {
    return std::fabs(a - b) < 0.001;
}
bool Unter(const std::vector<float>& liste, double z) {
    for (float a : liste)
        if (Gleich(a, z)) return true;
    return false;
}

class GesetzteStuetzen : public zortest::LaufTest {
protected:
    // A strutted sheet pile wall AZ 26 (EI = 2.1e8 kN/m2 x 55 510 cm4/m = 116.57 MNm2/m) in sand (phi 32.5,
    // gamma 18 / 10 kN/m3, delta_a = 2/3 phi, delta_p = -phi/2) under 10 kN/m2, on a free earth support in
    // every stage unless it says otherwise, global safety 1.5; `lastfaelle` load cases with the same load.
    // With a layer boundary, a looser sand below it (phi 27.5, gamma 19 / 10 kN/m3, delta_a 18.33, delta_p
    // -13.75).
    void Projekt(const std::vector<Aushub>& stufen, int lastfaelle = 1, float schichtgrenze = 0.0f) {
        stufen_ = stufen;
        zortest::Spundwand("Steifen", "53", 4);
        if (schichtgrenze > 0.0f)
            zortest::Bodenschichten({{schichtgrenze, 32.5f, 18.0f, 10.0f, 21.67f, -16.25f},
                                     {30.0f - schichtgrenze, 27.5f, 19.0f, 10.0f, 18.33f, -13.75f}});
        else
            zortest::Bodenschichten({{30.0f, 32.5f, 18.0f, 10.0f, 21.67f, -16.25f}});
        P.SchichtEI[1] = P.SchichtEI[2] = 116.57f;
        P.AnzLF = static_cast<int16_t>(lastfaelle);
        for (int lf = 1; lf <= lastfaelle; ++lf)
            zortest::Flaechenlast(lf, 1, 10.0f, 0.0f, 999.0f);
        for (std::size_t s = 0; s < stufen.size(); ++s) {
            const int16_t nr = static_cast<int16_t>(s + 1);
            zortest::Stufe(nr, stufen[s].zAush, stufen[s].wandfuss);
            P.AnzAnker = static_cast<int16_t>(stufen[s].stuetzen.size());
            for (std::size_t k = 0; k < stufen[s].stuetzen.size(); ++k)
                P.ZAnker[k + 1] = stufen[s].stuetzen[k];
            P.ZNextAnker = stufen[s].naechste;
            if (stufen[s].wandfuss == 2) P.ZWandfuss = stufen[s].zWandfuss;
            zormcom::AushubSpeichern(nr);
            if (stufen[s].gebettet) {
                P.kzUeb[nr] = 0;
                zortest::BettungSetzen(nr, {{0.0f, 20.0f}, {93.0f, 20.0f}});
            }
        }
        P.AnzAush = static_cast<int16_t>(stufen.size());
        Anker::AnkerAktualisieren();
        for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
            P.AnkerNeigungGrad[k] = 0.0f; // struts
            P.AnkerAbstand[k] = 1.0f;
        }
    }

    // Calculates the project without windows: the report, and the beam of the last pass of every stage. A
    // run must go through to its end (verified, or not verified with the box that says so) and say nothing
    // else, unless `frei`; then a run that does not go through gives no report.
    std::vector<std::string> Rechnen(bool frei = false) {
        EXPECT_TRUE(zorm1::EingabeSchreiben("K1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        balken_.clear();
        auto& stufen = zorrun::Stufen();
        const auto statik = stufen.WandStatik;
        stufen.WandStatik = [&, statik](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
            statik(w, status);
            if (status == zor::Laufstatus::Weiter)
                balken_[{P.LFNr, P.AushNr}] = zortest::StufenbalkenFesthalten(w.statik, w.senkungen);
        };
        const int ende = zorrun::ProjektRechnen("K1");
        const bool durch = zortest::Durchgelaufen(ende, frei);
        if (frei && !durch) return {};
        EXPECT_TRUE(durch);
        std::ifstream f("K1.AUS", std::ios::binary);
        std::vector<std::string> bericht;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht.push_back(vb::FromCp1252(z));
        }
        return bericht;
    }

    // The own beams of the stages of load case lf in their order, each support held where the wall stood
    // when it was set (the earth support at 0), solved; and the deflections kept for the supports of each
    // stage (level -> mm).
    struct Kette {
        std::vector<zortest::EigenerBalken> balken;
        std::vector<std::map<float, double>> gehalten;
    };
    Kette EigeneBalken(int lf) const {
        Kette k;
        std::map<float, double> gehalten; // the supports in force, set at the wall's deflection then
        for (std::size_t s = 0; s < stufen_.size(); ++s) {
            const auto it = balken_.find({lf, static_cast<int>(s + 1)});
            if (it == balken_.end()) {
                ADD_FAILURE() << "no beam of load case " << lf << ", stage " << s + 1;
                return k;
            }
            const zortest::Stufenbalken& e = it->second;
            if (s == 0)
                for (float z : stufen_[0].stuetzen)
                    gehalten[z] = 0.0;
            const auto stuetze = [&](double z) {
                for (const auto& [a, w] : gehalten)
                    if (Gleich(a, z)) return w;
                return 0.0; // the earth support
            };
            const std::vector<float> danach =
                s + 1 < stufen_.size() ? stufen_[s + 1].stuetzen : std::vector<float>{};
            std::vector<double> knoten(danach.begin(), danach.end());
            zortest::EigenerBalken b = zortest::EigenerBalkenAus(e, stuetze, knoten);
            b.Loesen();
            k.balken.push_back(b);
            k.gehalten.push_back(gehalten);
            // The next stage: supports taken out are gone, new ones set where this wall stands.
            std::map<float, double> weiter;
            for (float z : danach) {
                if (Unter(stufen_[s].stuetzen, z)) {
                    weiter[z] = stuetze(z);
                } else {
                    const std::size_t i = zortest::KnotenBei(b, z);
                    weiter[z] = i < b.knoten.size() ? b.w[i] : 0.0; // below the foot: 0
                }
            }
            gehalten = weiter;
        }
        return k;
    }

    // Every support and earth-support force of the state tables of load case lf against the own beams.
    void GegenEigeneBalken(const std::vector<std::string>& bericht, int lf) const {
        const Kette k = EigeneBalken(lf);
        for (std::size_t s = 0; s < k.balken.size(); ++s) {
            SCOPED_TRACE("load case " + std::to_string(lf) + ", stage " + std::to_string(s + 1));
            zortest::WieEigenerBalken(zortest::Auflagerkraefte(bericht, lf, static_cast<int>(s + 1)),
                                      k.balken[s], 0.006, 1e-5);
        }
    }

    const zortest::Stufenbalken& Balken(int lf, int s) { return balken_[{lf, s}]; }

    std::vector<Aushub> stufen_;
    std::map<std::pair<int, int>, zortest::Stufenbalken> balken_;
};

// The force rows and the wall length of a stage's table, as printed.
std::vector<std::string> Kraftzeilen(const std::vector<std::string>& bericht, int lf, int s) {
    std::vector<std::string> out;
    for (const auto& z : zortest::Zustandstabelle(bericht, lf, s))
        if (z.find("Auflag.") != std::string::npos || z.find("Erdlag.") != std::string::npos ||
            z.find("Gesamte Wandl") != std::string::npos)
            out.push_back(z);
    return out;
}

// Stage 1: strut at 1.0 m, excavated to 5.0 m; stage 2: struts at 1.0, 3.0 and 4.5 m, excavated to 8.0 m.
// Both new struts are set after stage 1, where the wall stands then (0.98 mm towards the excavation at 3.0 m,
// 0.81 mm at 4.5 m): stage 2's forces are those of the own beam with both held there (50.36 / -97.92 /
// 183.45 kN/m, embedment 1.71 m), the same whether stage 1 names 3.0 or 4.5 as its next support. (Holding
// only the named one there and the other at 0 gave the 4.5 m strut 268.23 kN/m, or named the other way
// 56.11, and embedments of 1.56 and 1.84 m.)
TEST_F(GesetzteStuetzen, TwoSupportsSetAfterTheSameStageHoldTheWallWhereItStoodWhicheverIsNamedNext) {
    std::vector<std::string> zeilen;
    for (float naechste : {3.0f, 4.5f}) {
        SCOPED_TRACE(naechste);
        Projekt({{5.0f, {1.0f}, naechste}, {8.0f, {1.0f, 3.0f, 4.5f}}});
        const auto bericht = Rechnen();
        ASSERT_EQ(balken_.size(), 2u);
        GegenEigeneBalken(bericht, 1);
        // The deflections the beam of stage 2 holds them at.
        const Kette k = EigeneBalken(1);
        ASSERT_EQ(k.gehalten.size(), 2u);
        for (float z : {3.0f, 4.5f}) {
            EXPECT_GT(k.gehalten[1].at(z), 0.5) << z;
            EXPECT_NEAR(Balken(1, 2).Gehalten(z), k.gehalten[1].at(z), 1e-3) << z;
        }
        const auto kraefte = Kraftzeilen(bericht, 1, 2);
        ASSERT_EQ(kraefte.size(), 5u); // three struts, the earth support, the wall length
        if (zeilen.empty())
            zeilen = kraefte;
        else
            EXPECT_EQ(kraefte, zeilen);
    }
}

// Stage 1, a cantilever excavated to 2.5 m and fixed after Blum, ends its wall at 4.52 m. Stage 2 adds struts
// at 1.5 m and 6.0 m: the one at 1.5 m is set where stage 1's wall stands (about 1 mm towards the
// excavation), the one at 6.0 m, below that wall's foot, at 0. (Stage 1 names 6.0 as its next support; the
// strut at 1.5 m was held at 0.)
TEST_F(GesetzteStuetzen, ASupportBelowTheFootOfTheStageBeforeIsSetAtZero) {
    Projekt({{2.5f, {}, 6.0f, 4}, {8.0f, {1.5f, 6.0f}}});
    const auto bericht = Rechnen();
    ASSERT_EQ(balken_.size(), 2u);
    ASSERT_LT(Balken(1, 1).Fuss(), 6.0);
    GegenEigeneBalken(bericht, 1);
    const Kette k = EigeneBalken(1);
    ASSERT_EQ(k.gehalten.size(), 2u);
    EXPECT_GT(k.gehalten[1].at(1.5f), 0.5);
    EXPECT_EQ(k.gehalten[1].at(6.0f), 0.0);
    EXPECT_EQ(Balken(1, 2).Gehalten(6.0), 0.0);
}

// The lines of a stage's state table from its heading to the end of its rows (its warning included).
std::vector<std::string> Tabelle(const std::vector<std::string>& bericht, int lf, int s) {
    std::vector<std::string> out;
    for (const auto& z : zortest::Zustandstabelle(bericht, lf, s)) {
        if (z.find("Fußpunkt der tiefen Gleitfuge") != std::string::npos ||
            z.find("Kontrolle des Gleichgewichts") != std::string::npos)
            break;
        out.push_back(z);
    }
    return out;
}

// The strut at 1.0 m of stage 1 is taken out in stage 2 (excavated to 6.0 m, the wall hangs on a strut at
// 3.5 m) and set again in stage 3, where stage 2's wall stands at 1.0 m (about 1 mm from where it stood
// before); the strut at 3.5 m keeps what it had. Two load cases with the same load: the second starts again
// from the undeformed wall, so each of its tables equals the first's. (The deflection kept for 1.0 m when it
// was set again stayed with it into load case 2 and held the strut of its first stage there.)
TEST_F(GesetzteStuetzen, ASupportSetAgainTakesTheWallAnewAndEachLoadCaseStartsFromTheUndeformedWall) {
    Projekt({{3.0f, {1.0f}, 3.5f}, {6.0f, {3.5f}, 1.0f}, {7.0f, {1.0f, 3.5f}}}, 2);
    const auto bericht = Rechnen();
    ASSERT_EQ(balken_.size(), 6u);
    for (int lf : {1, 2})
        GegenEigeneBalken(bericht, lf);
    const Kette k = EigeneBalken(1);
    ASSERT_EQ(k.gehalten.size(), 3u);
    EXPECT_GT(std::fabs(k.gehalten[2].at(1.0f)), 0.5);
    EXPECT_EQ(k.gehalten[2].at(3.5f), k.gehalten[1].at(3.5f));
    for (int s = 1; s <= 3; ++s) {
        const auto tabelle = Tabelle(bericht, 1, s);
        EXPECT_GT(tabelle.size(), 10u);
        EXPECT_EQ(Tabelle(bericht, 2, s), tabelle) << "stage " << s;
    }
}

// A third support swept through a later stage, where the soil's rules meet the kept deflections. Stage 1 (a
// strut at 1.0 m, excavated to 4.0 m) leaves the wall where stage 2 sets its struts at 2.5 m and z (1.0 m
// kept); stage 2 is excavated to 7.0 m above a layer boundary at 8.0 m, its foot on a free earth support,
// after Blum, given at 10.0 m, or given there and bedded. z stands 3 mm above the excavation level (where the
// stage page stores a level typed there) and 3 mm below it, 1 mm to either side of the layer boundary, 1 m
// and 3 mm above the given foot. Every force of both state tables equals own beams of both stages (each
// support held where the wall stood when it was set, the earth support and the springs of a wall its supports
// hold only pushing, the soil the solution left out put back for the own beam to find whether it acts); a
// stage that is not verified says why.
TEST_F(GesetzteStuetzen, ASupportSweptThroughALaterStageEqualsOwnBeamsWithKeptDeflectionsAndSoilThatPushes) {
    int gerechnet = 0, ohneErdauflager = 0;
    for (const char* fuss : {"frei", "Blum", "gegeben", "gebettet"}) {
        for (const float z : {6.997f, 7.003f, 7.999f, 8.001f, 9.0f, 9.997f}) {
            SCOPED_TRACE(std::string(fuss) + ", " + std::to_string(z));
            Aushub zwei{7.0f, {1.0f, 2.5f, z}};
            if (fuss[1] == 'l') zwei.wandfuss = 4;
            if (fuss[1] == 'e') zwei.wandfuss = 2, zwei.zWandfuss = 10.0f, zwei.gebettet = fuss[2] == 'b';
            Projekt({{4.0f, {1.0f}, 2.5f}, zwei}, 1, 8.0f);
            const auto bericht = Rechnen(true);
            if (bericht.empty()) {
                std::string m;
                for (const auto& b : vb::headless::Log())
                    m += b.prompt;
                EXPECT_NE(m.find("Lastfall 1, Aushub 2: "), std::string::npos) << m;
                EXPECT_NE(m.find("nicht nachgewiesen"), std::string::npos) << m;
                continue;
            }
            ++gerechnet;
            ohneErdauflager += !Balken(1, 2).abgehoben.empty();
            GegenEigeneBalken(bericht, 1);
            EXPECT_GT(Balken(1, 2).Gehalten(2.5), 0.05); // set where stage 1 left the wall
        }
    }
    EXPECT_GE(gerechnet, 23);       // 23 of 24: the strut 3 mm above the given foot makes a couple with it
    EXPECT_GE(ohneErdauflager, 13); // an earth support left out (12), springs left out (1)
}

// A sweep over generated sequences of three stages, each deeper than the one before, with struts at random
// levels 0.25 m apart above each excavation: some stay in force, some are taken out, some come in, some of
// them below the foot of the stage before; a stage without struts is fixed after Blum. Each sequence is
// calculated naming no next support and naming the deepest strut that comes into force: every table the same
// both ways, and every force equal to the own beams.
TEST_F(GesetzteStuetzen, GeneratedSequencesGiveTheSameForcesWhicheverSupportIsNamedNext) {
    std::mt19937 zufall(53);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const auto stufe = [](float x) { return std::round(x * 4.0f) / 4.0f; }; // to 0.25 m
    int gerechnet = 0, neueUnterFuss = 0, mehrereNeue = 0;
    for (int n = 0; n < 16; ++n) {
        std::vector<Aushub> folge;
        float z = stufe(2.5f + 1.5f * u(zufall));
        std::vector<float> vorher;
        for (int s = 0; s < 3; ++s) {
            Aushub a{z, {}};
            for (float zs = 0.75f; zs <= z - 0.5f; zs += 0.75f) {
                const bool war = std::find(vorher.begin(), vorher.end(), zs) != vorher.end();
                if (u(zufall) < (war ? 0.75f : 0.4f)) a.stuetzen.push_back(zs);
            }
            a.wandfuss = a.stuetzen.empty() ? 4 : 1;
            vorher = a.stuetzen;
            folge.push_back(a);
            z = stufe(z + 1.0f + 2.0f * u(zufall));
        }
        std::string was;
        for (const Aushub& a : folge) {
            was += " | " + std::to_string(a.zAush) + ":";
            for (float zs : a.stuetzen)
                was += " " + std::to_string(zs);
        }
        SCOPED_TRACE(was);
        std::vector<std::vector<std::string>> zeilen;
        bool fertig = true;
        for (const bool benannt : {false, true}) {
            for (std::size_t s = 0; s + 1 < folge.size(); ++s) {
                folge[s].naechste = 99.0f;
                if (!benannt) continue;
                for (float zs : folge[s + 1].stuetzen)
                    if (!Unter(folge[s].stuetzen, zs)) folge[s].naechste = zs;
            }
            Projekt(folge);
            const auto bericht = Rechnen(true);
            if (bericht.empty()) {
                fertig = false;
                break;
            }
            GegenEigeneBalken(bericht, 1);
            std::vector<std::string> alle;
            for (int s = 1; s <= 3; ++s)
                for (const auto& k : Kraftzeilen(bericht, 1, s))
                    alle.push_back(k);
            zeilen.push_back(alle);
        }
        if (!fertig) continue;
        ++gerechnet;
        EXPECT_EQ(zeilen[0], zeilen[1]);
        for (std::size_t s = 0; s + 1 < folge.size(); ++s) {
            int neu = 0;
            for (float zs : folge[s + 1].stuetzen)
                if (!Unter(folge[s].stuetzen, zs)) {
                    ++neu;
                    neueUnterFuss += zs > Balken(1, static_cast<int>(s + 1)).Fuss();
                }
            mehrereNeue += neu > 1;
        }
    }
    EXPECT_GE(gerechnet, 12);    // 16 of 16
    EXPECT_GE(neueUnterFuss, 5); // 13
    EXPECT_GE(mehrereNeue, 8);   // 17
}

// A support set after a stage without a valid result. The anchored soldier pile wall of the test data in
// undrained clay (phi = 0, c = 30 kN/m2), as the headless run's test has it: stage 1 (a cantilever to 2.0 m,
// fixed after Blum) has a result; stage 2 (anchor at 1.5 m, excavated to 5.0 m, on a free earth support)
// finds no foot. Its wall is not determined, and neither is the deflection at 4.0 m where stage 3 (8.5 m)
// sets its second anchor: stage 3, fixed after Blum here and finding its foot, has no valid result either,
// and none of its forces is a maximum. The anchor at 4.0 m, held in stage 3 alone, has none in any table
// (load cases 1 and 2, the run, and their factor rows). A stage 4 (9.0 m, fixed after Blum) that holds only
// the anchor at 1.5 m, set after stage 1 where the wall's deflection stands, has a result again. (Stage 3
// held the anchor at 4.0 m at w = 0 beside the wall stage 2 left, counted as a result, and its forces stood
// in the maxima.)
TEST_F(GesetzteStuetzen, ASupportSetAfterAStageWithoutAResultLeavesTheStagesThatHoldItWithoutOne) {
    const auto aendern = [] {
        for (int i = 1; i <= P.AnzErd; ++i)
            P.SchichtPhi[i] = 0.0f;
        P.SchichtCa[1] = P.SchichtCp[1] = 30.0f;
        zormcom::AushubLaden(3);
        P.Wandfuss = 4;
        P.ZWandfuss = P.zAush;
        zormcom::AushubSpeichern(3);
        P.zAush = P.ZWandfuss = 9.0f;
        P.AnzAnker = 1;
        P.ZAnker[2] = 0.0f;
        P.ZNextAnker = 99.0f;
        zormcom::AushubSpeichern(4);
        P.AnzAush = 4;
    };
    const std::string datei = zortest::VarianteSchreiben("Traegerbohlwand_verankert", "Ton", aendern);
    ASSERT_FALSE(datei.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    zor::Befunde befunde;
    auto& stufen = zorrun::Stufen();
    stufen.LaufAbschliessen = [&befunde, ende = stufen.LaufAbschliessen](zorrun::Stufenwerte& w) {
        ende(w);
        befunde = w.nachweis.Befunde;
    };
    EXPECT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufNichtFertig);
    std::string ohne;
    for (const zor::Befund& b : befunde)
        if (b.ohneErgebnis) ohne += zor::BefundOrt(b) + ": " + b.nachweis + "\n";
    EXPECT_EQ(ohne, "Lastfall 1, Aushub 2: Fußsuche ohne Konvergenz\n"
                    "Lastfall 1, Aushub 3: Auflager gesetzt nach Aushub 2 ohne Ergebnis\n"
                    "Lastfall 2, Aushub 2: Fußsuche ohne Konvergenz\n"
                    "Lastfall 2, Aushub 3: Auflager gesetzt nach Aushub 2 ohne Ergebnis\n");
    const std::string bericht = vb::ReadTextFile("LPTZW");
    for (const char* lf : {"1", "2"})
        EXPECT_NE(bericht.find(std::string("*** Lastfall ") + lf +
                               ", Aushub 3: das Auflager in 4,00 m ist nach Aushub 2"),
                  std::string::npos)
            << lf;
    int keinErgebnis = 0, mitKraft = 0;
    for (std::size_t a = 0; (a = bericht.find("\n", a)) != std::string::npos; ++a) {
        const std::string zeile = bericht.substr(a + 1, bericht.find("\n", a + 1) - a - 1);
        if (zeile.rfind(std::string(13, ' ') + " 4,00   kein Aushub mit gültigem Ergebnis", 0) == 0)
            ++keinErgebnis;
        if (zeile.rfind(std::string(13, ' ') + " 4,00 ", 0) == 0 && zeile.find("Anker") != std::string::npos)
            ++mitKraft;
    }
    EXPECT_EQ(keinErgebnis, 6); // load cases 1 and 2 and the run, each with its factor rows
    EXPECT_EQ(mitKraft, 0);
}

} // namespace
