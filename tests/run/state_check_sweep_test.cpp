// A sweep of the wall's foot through whole runs of small generated projects, judged by the check of the state
// (verification/state_check.h): every stage the run verifies (its verifications go on, and it has a valid
// result) has a state that passes the check, read again here from the statics' solution of the stage as the
// verification had it; and a run that ends verified has no stage that fails it.
//
// The project: a sheet pile wall in sand (phi 30, gamma 18 kN/m3, global safety 1.5), one stage dug to zA, the
// foot after Blum, on a free earth support, given at 8.0 m or hinged in rock at 8.0 m; no support, one at the
// given foot level, 1 or 3 mm above it or 1 mm below it, or struts at 1.5 and 5.0 m; a wall load at the head
// or in the wall (20 / 30 kN/m towards the earth side or the excavation) or a wall moment (50 kNm/m either
// way); bedded or not (50 MN/m3 from 5 m below the excavation level on), superposed or not.
//
// ZOR_ZUSTAND_SWEEP=1 runs every combination (1344 runs) instead of the default share, and prints what each
// run said; ZOR_ZUSTAND_DATEIEN=<folder> keeps each project file there (a case to run by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "frame/findings.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/support_levels.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/project_builder.h"
#include "tests/support/kept_findings.h"
#include "tests/support/text_file.h"
#include "verification/state_check.h"
#include "verification/verification_stage.h"

namespace {

using zorm1::P;

enum class Stuetzen { Keine, AmFuss, EinMmDrueber, DreiMmDrueber, EinMmDrunter, Mehrere };
enum class Last { Keine, KopfZurErde, KopfZurGrube, WandZurErde, WandZurGrube, MomentPlus, MomentMinus };

struct Fall {
    int fuss = 3; // 1 free earth support, 2 given, 3 rock, 4 Blum
    Stuetzen stuetzen = Stuetzen::Keine;
    Last last = Last::Keine;
    bool gebettet = false, ueberlagert = true;
    float zAush = 4.0f;
};

std::string Name(const Fall& f) {
    static const char* const s[] = {"keine Stütze", "Stütze am Fuß", "Stütze 1 mm über dem Fuß",
                                    "Stütze 3 mm über dem Fuß", "Stütze 1 mm unter dem Fuß", "Steifen 1,5 / 5,0 m"};
    static const char* const l[] = {"ohne Wandlast", "Kopflast +20", "Kopflast -20", "Wandlast +30 in 2,5 m",
                                    "Wandlast -30 in 2,5 m", "Wandmoment +50 in 2,0 m", "Wandmoment -50 in 2,0 m"};
    return "Fuß " + std::to_string(f.fuss) + ", zA " + std::to_string(f.zAush).substr(0, 4) + ", " +
           s[static_cast<int>(f.stuetzen)] + ", " + l[static_cast<int>(f.last)] + (f.gebettet ? ", gebettet" : "") +
           (f.ueberlagert ? ", überlagert" : ", ohne Überl.");
}

constexpr float kSweepFuss = 8.0f;

// A project of the sweep: the foot mode and its level, the excavation level, the supports, the wall loads
// {H, M, z} of the load case, the head hinged or free, bedded, superposed.
struct Projekt {
    int fuss = 3;
    float zAush = 4.0f, zFuss = kSweepFuss;
    std::vector<float> stuetzen;
    std::vector<std::array<float, 3>> wandlasten;
    bool kopfGelenk = false, gebettet = false, ueberlagert = true;
    float schichtgrenze = 0.0f; // a layer boundary (phi 32.5, gamma 19 / 11 below it); 0: one layer
};

Projekt ProjektDes(const Fall& f) {
    Projekt p;
    p.fuss = f.fuss;
    p.zAush = f.zAush;
    p.gebettet = f.gebettet;
    p.ueberlagert = f.ueberlagert;
    switch (f.last) {
    case Last::Keine: break;
    case Last::KopfZurErde: p.wandlasten = {{20.0f, 0.0f, 0.0f}}; break;
    case Last::KopfZurGrube: p.wandlasten = {{-20.0f, 0.0f, 0.0f}}; break;
    case Last::WandZurErde: p.wandlasten = {{30.0f, 0.0f, 2.5f}}; break;
    case Last::WandZurGrube: p.wandlasten = {{-30.0f, 0.0f, 2.5f}}; break;
    case Last::MomentPlus: p.wandlasten = {{0.0f, 50.0f, 2.0f}}; break;
    case Last::MomentMinus: p.wandlasten = {{0.0f, -50.0f, 2.0f}}; break;
    }
    switch (f.stuetzen) {
    case Stuetzen::Keine: break;
    case Stuetzen::AmFuss: p.stuetzen = {kSweepFuss}; break;
    case Stuetzen::EinMmDrueber: p.stuetzen = {kSweepFuss - 0.001f}; break;
    case Stuetzen::DreiMmDrueber: p.stuetzen = {kSweepFuss - 0.003f}; break;
    case Stuetzen::EinMmDrunter: p.stuetzen = {kSweepFuss + 0.001f}; break;
    case Stuetzen::Mehrere: p.stuetzen = {1.5f, 5.0f}; break;
    }
    return p;
}

// The project written as `datei`.
bool Schreiben(const Projekt& v, const std::string& datei) {
    zortest::Zuruecksetzen();
    zortest::Spundwand("Zustand", "77", 4);
    if (v.schichtgrenze > 0.0f)
        zortest::Bodenschichten({{v.schichtgrenze, 30.0f, 18.0f, 10.0f}, {30.0f, 32.5f, 19.0f, 11.0f}});
    else
        zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
    P.AnzLF = 1;
    zortest::Wandlasten(1, v.wandlasten);
    zortest::Stufe(1, v.zAush, static_cast<int16_t>(v.fuss));
    P.ZWandfuss = v.fuss == 2 || v.fuss == 3 ? v.zFuss : v.zAush;
    P.AnzAnker = static_cast<int16_t>(v.stuetzen.size());
    for (std::size_t i = 0; i < v.stuetzen.size(); ++i)
        P.ZAnker[i + 1] = v.stuetzen[i];
    if (v.kopfGelenk) P.WandKopf = 2;
    zormcom::AushubSpeichern(1);
    P.kzUeb[1] = v.ueberlagert ? 1 : 0;
    if (v.gebettet) zortest::BettungSetzen(1, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
    P.AnzAush = 1;
    zortest::StuetzenWaagerechtSetzen();
    return zorm1::EingabeSchreiben(datei);
}

// What a stage's verification said, and the check read again from its statics' solution.
struct Stufenurteil {
    int lf = 0, aushub = 0;
    zormd::Nachweisausgang ausgang = zormd::Nachweisausgang::Weiter;
    bool mitErgebnis = true; // the stage has a valid result (no finding of it marked ohneErgebnis)
    bool tabelle = true;     // the statics handed on a solution (no stage without equilibrium)
    float zFuss = 0.0f;      // the foot of its solution
    zormd::Zustandsurteil urteil;
    bool erdwiderstandZieht = false; // the stage's passive diagram itself has an ordinate that pulls (> 0)
};

class ZustandSweep : public zortest::LaufTest {
protected:
    // Runs the project file; the verdict of every stage its verifications saw.
    std::vector<Stufenurteil> Rechnen(const std::string& datei, int& ende) {
        std::vector<Stufenurteil> urteile;
        zorrun::Stufen().Nachweise = [&urteile](zorrun::Stufenwerte& w) {
            const std::size_t vorher = w.nachweis.Befunde.size();
            const zormd::Nachweisausgang a = zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis);
            Stufenurteil u;
            u.lf = P.LFNr;
            u.aushub = P.AushNr;
            u.ausgang = a;
            u.tabelle = w.statik.KeinGleichgewicht.empty();
            u.zFuss = w.statik.Wand.zFuss;
            // (the check's own refusal, which also leaves the stage without a result, is no reason it has none)
            for (std::size_t i = vorher; i < w.nachweis.Befunde.size(); ++i)
                if (w.nachweis.Befunde[i].ohneErgebnis &&
                    w.nachweis.Befunde[i].nachweis != "Zustand der Wand unzulässig")
                    u.mitErgebnis = false;
            if (u.tabelle) u.urteil = zormd::ZustandPruefen(zormd::StufenZustand(w.statik.Wand));
            const zor::Ordinatenliste& eph = w.statik.Wand.Erdwiderstand;
            for (int k = 1; k <= eph.n; ++k)
                u.erdwiderstandZieht = u.erdwiderstandZieht || eph.e[k] > 0.01f;
            urteile.push_back(u);
            return a;
        };
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ende = zorrun::ProjektRechnen(datei);
        zorrun::StufenStandard();
        return urteile;
    }
};

// Every stage the run verifies passes the check; one whose verifications went on to the end of its table and
// fails the check is not verified (the run ends there); a run that ends verified has no stage that fails it.
void Beurteilen(const std::vector<Stufenurteil>& urteile, int ende, int& gepruefte, int& abgelehnt) {
    for (const Stufenurteil& u : urteile) {
        const bool verifiziert = u.tabelle && u.mitErgebnis &&
                                 (u.ausgang == zormd::Nachweisausgang::Weiter ||
                                  u.ausgang == zormd::Nachweisausgang::Unvollstaendig);
        if (verifiziert) ++gepruefte;
        if (!u.urteil.Zulaessig()) ++abgelehnt;
        if (verifiziert)
            for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                ADD_FAILURE() << "Lastfall " << u.lf << ", Aushub " << u.aushub << " verified: " << e.text;
        if (u.tabelle && u.mitErgebnis && !u.urteil.Zulaessig()) {
            EXPECT_EQ(u.ausgang, zormd::Nachweisausgang::NichtNachgewiesen);
        }
        if (ende == zorrun::kLaufFertig) {
            EXPECT_TRUE(u.urteil.Zulaessig());
        }
    }
}

void Ausgeben(const std::string& name, const std::vector<Stufenurteil>& urteile, int ende) {
    std::cout << "RUN " << name << " -> " << ende << "\n";
    for (const Stufenurteil& u : urteile) {
        std::cout << "  S LF " << u.lf << " A " << u.aushub << " ausgang " << static_cast<int>(u.ausgang)
                  << (u.tabelle ? "" : " ohne Tabelle") << (u.mitErgebnis ? "" : " ohne Ergebnis") << "\n";
        for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
            std::cout << "  F " << e.text << "\n";
    }
    for (const auto& b : vb::headless::Log())
        std::cout << "  B " << b.prompt.substr(0, 400) << "\n";
    std::cout << std::flush;
}

std::vector<Fall> Faelle(bool alle) {
    std::vector<Fall> faelle;
    int i = 0;
    for (int fuss : {4, 1, 2, 3})
        for (int s = 0; s <= 5; ++s, ++i)
            for (int l = 0; l <= 6; ++l)
                for (int b = 0; b <= 1; ++b)
                    for (int u = 0; u <= 1; ++u)
                        for (float zA : {4.0f, 5.0f}) {
                            // The default share: every foot mode with every kind of support twice, the loads,
                            // the bedding, the superposition and the depth turning from case to case.
                            const bool erste = l == i % 7 && b == i % 2 && u == (i / 2) % 2 && zA == 4.0f;
                            const bool zweite =
                                l == (i + 3) % 7 && b == (i + 1) % 2 && u == (i / 3) % 2 && zA == 5.0f;
                            if (alle || erste || zweite)
                                faelle.push_back({fuss, static_cast<Stuetzen>(s), static_cast<Last>(l), b == 1, u == 1, zA});
                        }
    return faelle;
}

// Every stage the run verifies passes the check; a run that ends verified has no stage that fails it; a stage
// whose verifications stop at the check is the one that fails it.
TEST_F(ZustandSweep, EveryVerifiedStagePassesTheCheckOfItsState) {
    const bool alle = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    const char* ordner = std::getenv("ZOR_ZUSTAND_DATEIEN");
    const std::vector<Fall> faelle = Faelle(alle);
    int n = 0, gepruefte = 0, abgelehnt = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Name(f));
        ++n;
        const std::string datei = "Z" + std::to_string(n);
        ASSERT_TRUE(Schreiben(ProjektDes(f), datei));
        if (ordner) std::filesystem::copy_file(datei, std::filesystem::path(ordner) / datei,
                                               std::filesystem::copy_options::overwrite_existing);
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        Beurteilen(urteile, ende, gepruefte, abgelehnt);
        if (alle) Ausgeben(Name(f), urteile, ende);
    }
    std::cout << n << " runs, " << gepruefte << " verified stages checked, " << abgelehnt
              << " stages refused by the check\n";
    EXPECT_GT(gepruefte, n / 3);
}

} // namespace

namespace {

// The states of the issue's runs where the wall cannot take what the statics gave it, by hand: each ends not
// verified, or verified with a state that passes the check.
//  - Dug to 4 m, struts at 5.0 and 7.5 m, the rock at 8 m, 20 kN/m at the head towards the excavation: with
//    every share of the passive resistance between none and its design value and everything pushing, the wall
//    gets at most 642 kNm/m about the foot against the 671.9 it needs: no state exists.
//  - Struts at 5.0 and 7.0 m, dug to 4 m, the rock at 8 m, 20 kN/m at the head either way: with 20 towards the
//    excavation no state with everything pushing exists.
//  - Dug to the rock at 8 m, the head hinged: the wall on its head and the rock (by beam tables 64 / 128).
//  - The anchored sheet pile wall's second stage fixed after Blum under a wall moment of -200 kNm/m at 6.50 m.
//  - The sheet pile wall on a bedded rock foot at 3.50 m (superposed), and with phi 15 at 6.00 m.
//  - A wall fixed after Blum with a support at its foot, or 3 mm above it.
TEST_F(ZustandSweep, TheIssuesWallsEndAsTheMechanicsSays) {
    const bool ausgeben = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    const char* ordner = std::getenv("ZOR_ZUSTAND_DATEIEN");
    int gepruefte = 0, abgelehnt = 0;
    const auto rechnen = [&](const std::string& name, const std::string& datei,
                             bool keinZustand) -> std::vector<Stufenurteil> {
        SCOPED_TRACE(name);
        EXPECT_FALSE(datei.empty());
        if (datei.empty()) return {};
        if (ordner) std::filesystem::copy_file(datei, std::filesystem::path(ordner) / datei,
                                               std::filesystem::copy_options::overwrite_existing);
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        Beurteilen(urteile, ende, gepruefte, abgelehnt);
        if (keinZustand) {
            EXPECT_NE(ende, zorrun::kLaufFertig);
        }
        if (ausgeben) Ausgeben(name, urteile, ende);
        return urteile;
    };
    const auto projekt = [](int fuss, float zA, float zF, std::vector<float> stuetzen,
                            std::vector<std::array<float, 3>> lasten, const std::string& datei, bool gelenk = false,
                            bool ueberlagert = true) {
        Projekt p;
        p.fuss = fuss;
        p.zAush = zA;
        p.zFuss = zF;
        p.stuetzen = std::move(stuetzen);
        p.wandlasten = std::move(lasten);
        p.kopfGelenk = gelenk;
        p.ueberlagert = ueberlagert;
        return Schreiben(p, datei) ? datei : std::string();
    };
    rechnen("Steifen 5,0 / 7,5 m, Fels 8 m, Kopflast zur Baugrube",
            projekt(3, 4.0f, 8.0f, {5.0f, 7.5f}, {{-20.0f, 0.0f, 0.0f}}, "R1"), true);
    rechnen("Steifen 5,0 / 7,0 m, Fels 8 m, Kopflast zur Erdseite",
            projekt(3, 4.0f, 8.0f, {5.0f, 7.0f}, {{20.0f, 0.0f, 0.0f}}, "R2"), false);
    rechnen("Steifen 5,0 / 7,0 m, Fels 8 m, Kopflast zur Baugrube",
            projekt(3, 4.0f, 8.0f, {5.0f, 7.0f}, {{-20.0f, 0.0f, 0.0f}}, "R3"), true);
    for (float zA : {8.0f, 7.999f, 7.995f}) {
        rechnen("bis zum Fels ausgehoben, zA " + std::to_string(zA), projekt(3, zA, 8.0f, {}, {}, "R4", true), false);
    }
    rechnen("Spundwand_verankert, Aushub 2 nach Blum, Wandmoment -200 in 6,50 m",
            zortest::VarianteSchreiben("Spundwand_verankert", "R5",
                                       [] {
                                           zormcom::AushubLaden(2);
                                           P.Wandfuss = 4;
                                           P.ZWandfuss = P.zAush;
                                           P.Einsp = 0.0f;
                                           zormcom::AushubSpeichern(2);
                                           const int j = ++P.AnzLastLuftLF[1];
                                           P.LuftLastH(1, j) = 0.0f;
                                           P.LuftLastM(1, j) = -200.0f;
                                           P.LuftLastZ(1, j) = 6.5f;
                                       }),
            false);
    for (const auto& [phi, fels] : {std::pair{30.0f, 3.5f}, std::pair{15.0f, 6.0f}})
        rechnen("Spundwand_Fels_gebettet, Fels in " + std::to_string(fels) + " m, phi " + std::to_string(phi),
                zortest::VarianteSchreiben("Spundwand_Fels_gebettet", phi == 30.0f ? "R6" : "R6b",
                                           [phi = phi, fels = fels] {
                                               for (int s = 1; s <= P.AnzAush; ++s) {
                                                   zormcom::AushubLaden(static_cast<int16_t>(s));
                                                   P.ZWandfuss = fels;
                                                   zormcom::AushubSpeichern(static_cast<int16_t>(s));
                                                   P.kzUeb[static_cast<std::size_t>(s)] = 1;
                                               }
                                               P.SchichtPhi[1] = phi;
                                           }),
                false);
    // Blum's foot of the wall strutted at 1.5 m (superposed or not), then a support there and 3 mm above it.
    for (bool ueberlagert : {true, false}) {
        const std::vector<Stufenurteil> blum =
            rechnen("nach Blum, Steife 1,5 m", projekt(4, 4.0f, 4.0f, {1.5f}, {}, "R7", false, ueberlagert), false);
        ASSERT_FALSE(blum.empty());
        const float zB = blum.back().zFuss;
        EXPECT_GT(zB, 4.0f);
        for (float d : {0.0f, 0.003f})
            rechnen("nach Blum, Steife 1,5 m und eine " + std::to_string(d) + " m über dem Fuß in " +
                        std::to_string(zB) + (ueberlagert ? "" : " ohne Überl."),
                    projekt(4, 4.0f, 4.0f, {1.5f, zB - d}, {}, ueberlagert ? "R8" : "R9", false, ueberlagert), false);
    }
}

} // namespace

namespace {

// The levels of a stage 1 and 3 mm to either side of one another: the excavation level, the wall's foot (the
// rock, or the foot the search of Blum's or the free earth support's found), a support and a layer boundary
// (phi 32.5, gamma 19 kN/m3 below it), for a wall strutted at 1.5 m over the rock at 8 m, one fixed after Blum
// and one on a free earth support, without a wall load or with 20 kN/m at the head towards the excavation,
// superposed or not. Every stage the run verifies passes the check of its state, and a run that ends verified
// has no stage that fails it. ZOR_ZUSTAND_SWEEP=1 runs every case (each foot mode with both loads and both
// superpositions) and prints what each run said; by default each case runs once, the load and the
// superposition turning from case to case.
TEST_F(ZustandSweep, LevelsAMillimetreApartEndAsTheCheckOfTheStateSays) {
    const bool alle = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    int n = 0, gepruefte = 0, abgelehnt = 0;
    const std::array<float, 4> abstaende = {-0.003f, -0.001f, 0.001f, 0.003f};
    const auto rechnen = [&](const std::string& name, const Projekt& p) -> std::vector<Stufenurteil> {
        SCOPED_TRACE(name);
        const std::string datei = "D" + std::to_string(++n);
        EXPECT_TRUE(Schreiben(p, datei));
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        Beurteilen(urteile, ende, gepruefte, abgelehnt);
        if (alle) Ausgeben(name, urteile, ende);
        return urteile;
    };
    for (int fuss : {3, 4, 1})
        for (int variante = 0; variante < 4; ++variante) {
            if (!alle && variante != (fuss == 3 ? 2 : fuss == 4 ? 1 : 3)) continue;
            Projekt basis;
            basis.fuss = fuss;
            basis.zAush = 5.0f;
            basis.zFuss = fuss == 3 ? 8.0f : 5.0f;
            basis.stuetzen = {1.5f};
            basis.ueberlagert = variante % 2 == 0;
            if (variante >= 2) basis.wandlasten = {{-20.0f, 0.0f, 0.0f}};
            const std::string art = "Fuß " + std::to_string(fuss) + (basis.ueberlagert ? "" : ", ohne Überl.") +
                                    (variante >= 2 ? ", Kopflast -20" : "");
            // the foot of the wall without the changes
            const std::vector<Stufenurteil> ohne = rechnen(art, basis);
            ASSERT_FALSE(ohne.empty());
            const float zF = fuss == 3 ? 8.0f : ohne.back().zFuss;
            if (fuss != 3 && !(zF > basis.zAush)) continue;
            for (float d : abstaende) {
                const std::string a = std::to_string(d).substr(0, 6);
                Projekt p = basis;
                p.schichtgrenze = basis.zAush + d;
                rechnen(art + ", Schichtgrenze an der Aushubsohle " + a, p);
                p = basis;
                p.schichtgrenze = zF + d;
                rechnen(art + ", Schichtgrenze am Fuß " + a, p);
                p = basis;
                p.stuetzen = {1.5f, basis.zAush + d};
                rechnen(art + ", Stütze an der Aushubsohle " + a, p);
                if (d < 0.0f) {
                    p = basis;
                    p.stuetzen = {1.5f, zF + d};
                    rechnen(art + ", Stütze am Fuß " + a, p);
                }
                if (fuss == 3 && d < 0.0f) {
                    p = basis;
                    p.zAush = zF + d;
                    rechnen(art + ", Aushub am Fels " + a, p);
                    p.schichtgrenze = zF + d;
                    rechnen(art + ", Aushub und Schichtgrenze am Fels " + a, p);
                }
                // the excavation level and the layer boundary to either side of one another
                p = basis;
                p.schichtgrenze = basis.zAush;
                p.zAush = basis.zAush + d;
                if (fuss != 3) p.zFuss = p.zAush;
                rechnen(art + ", Aushub neben der Schichtgrenze " + a, p);
            }
        }
    std::cout << n << " runs, " << gepruefte << " verified stages checked, " << abgelehnt
              << " stages refused by the check\n";
    EXPECT_GT(gepruefte, n / 3);
}

// The sheet pile wall on a bedded rock foot (tests/data/Spundwand_Fels_gebettet: sand, dug to 3 m, the modulus
// growing from 0 at the effective excavation level to 50 MN/m3 at 5 m below it) with the rock from just below
// the excavation to 8 m, phi 30 or 15, superposed or not, free or strutted at 1.5 m: every stage the run
// verifies passes the check, its actions carrying the earth pressure down to the rock (6 z, or Ka 18 z with Ka =
// tan^2 37.5 = 0.58879), the net load of the superposition reaching the rock where its zero point lies below.
// Strutted, the strut and the rock hold the wall as a beam on two supports, both pushing: the run ends verified.
// The default share: every third case from the second on; ZOR_ZUSTAND_SWEEP=1 all 48.
TEST_F(ZustandSweep, EveryVerifiedBeddedRockFootPassesTheCheck) {
    const bool alle = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    const char* ordner = std::getenv("ZOR_ZUSTAND_DATEIEN");
    int n = 0, gepruefte = 0, abgelehnt = 0;
    for (float fels : {3.5f, 3.6f, 4.0f, 5.0f, 6.0f, 8.0f})
        for (float phi : {30.0f, 15.0f})
            for (bool ueberlagert : {true, false})
                for (bool strebe : {false, true}) {
                    if (!alle && n++ % 3 != 1) continue;
                    const std::string name = "Fels in " + std::to_string(fels) + " m, phi " + std::to_string(phi) +
                                             (ueberlagert ? ", überlagert" : "") + (strebe ? ", Steife 1,5 m" : "");
                    SCOPED_TRACE(name);
                    const std::string datei = zortest::VarianteSchreiben(
                        "Spundwand_Fels_gebettet", "B1", [fels, phi, ueberlagert, strebe] {
                            zormcom::AushubLaden(1);
                            P.ZWandfuss = fels;
                            P.AnzAnker = strebe ? 1 : 0;
                            P.ZAnker[1] = strebe ? 1.5f : 0.0f;
                            zormcom::AushubSpeichern(1);
                            P.kzUeb[1] = ueberlagert ? 1 : 0;
                            P.SchichtPhi[1] = phi;
                            zortest::StuetzenWaagerechtSetzen();
                        });
                    ASSERT_FALSE(datei.empty());
                    if (ordner) std::filesystem::copy_file(datei, std::filesystem::path(ordner) / (name + ".zor"),
                                                           std::filesystem::copy_options::overwrite_existing);
                    int ende = -1;
                    const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
                    ASSERT_FALSE(urteile.empty());
                    Beurteilen(urteile, ende, gepruefte, abgelehnt);
                    if (strebe) {
                        EXPECT_EQ(ende, zorrun::kLaufFertig);
                    }
                    if (alle) Ausgeben(name, urteile, ende);
                }
    std::cout << gepruefte << " verified stages checked, " << abgelehnt << " stages refused by the check\n";
    EXPECT_GT(gepruefte, 0);
}

} // namespace

namespace {

// One option of the pages switched on a project (after it is read): false where it does not apply to it.
struct Option {
    std::string name;
    std::function<bool()> setzen;
};

// Every stage of the project data.
template <class F> void JedeStufe(F f) {
    for (int s = 1; s <= P.AnzAush; ++s)
        f(P.Aushubstufen[static_cast<std::size_t>(s)], s);
}

// The given foot of a stage switched to a foot mode that needs one: the example's, at least 3 m below the
// excavation level.
void FussSetzen(int modus) {
    JedeStufe([modus](zorm1::Aushubstufe& t, int) {
        t.Wandfuss = static_cast<float>(modus);
        t.Einsp = 0.0f;
        t.ZWandfuss = modus == 2 || modus == 3 ? std::max(t.ZWandfuss, t.zAush + 3.0f) : t.zAush;
    });
}

// Pure earth pressure at rest with the reduction figure `figur` (0 none; 1 towards the foot, 2 towards the
// excavation level, each from a third of the excavation level down to two thirds of it to half its value).
void RuheSetzen(int figur) {
    P.Erddruckart = 2;
    P.RuheProz = 0.0f;
    JedeStufe([figur](zorm1::Aushubstufe& t, int) {
        t.UmFigur = static_cast<float>(figur);
        t.UmZ1 = figur == 0 ? 0.0f : t.zAush / 3.0f;
        t.UmZ2 = figur == 0 ? 0.0f : 2.0f * t.zAush / 3.0f;
        t.EpsUml = figur == 0 ? 0.0f : 0.5f;
    });
}

// The redistribution figure `figur` in every stage (active pressure), its knee points at a third and two
// thirds of the excavation level, its factor 1.
void FigurSetzen(int figur) {
    P.Erddruckart = 1;
    JedeStufe([figur](zorm1::Aushubstufe& t, int) {
        t.UmFigur = static_cast<float>(figur);
        t.UmZ1 = figur == 0 ? 0.0f : t.zAush / 3.0f;
        t.UmZ2 = figur == 0 ? 0.0f : 2.0f * t.zAush / 3.0f;
        t.EpsUml = figur == 4 || figur == 5 ? 0.5f : 0.0f;
        t.EFaktor = 1.0f;
    });
}

std::vector<Option> Optionen() {
    std::vector<Option> o;
    o.push_back({"wie gegeben", [] { return true; }});
    for (float f : {1.0f, 0.5f, 0.25f})
        o.push_back({"Entlastungs-Faktor " + std::to_string(f).substr(0, 4), [f] {
                         if (P.Wandart != 1) return false;
                         P.EntlastFaktor = f;
                         return true;
                     }});
    for (int figur : {0, 1, 2})
        o.push_back({"Erdruhedruck, Abminderungsfigur " + std::to_string(figur), [figur] {
                         RuheSetzen(figur);
                         return true;
                     }});
    o.push_back({"Erdruhedruckanteil 50 %", [] {
                     P.Erddruckart = 1;
                     P.RuheProz = 50.0f;
                     return true;
                 }});
    for (bool u : {true, false})
        o.push_back({u ? "Überlagerung" : "ohne Überlagerung", [u] {
                         JedeStufe([u](zorm1::Aushubstufe&, int s) { P.kzUeb[static_cast<std::size_t>(s)] = u ? 1 : 0; });
                         return true;
                     }});
    for (int figur : {0, 1, 2, 4, 5, 7, 8})
        o.push_back({"Umlagerungsfigur " + std::to_string(figur), [figur] {
                         FigurSetzen(figur);
                         return true;
                     }});
    o.push_back({"Berme 1 m, Sohle 1 m tiefer auf 2 m", [] {
                     JedeStufe([](zorm1::Aushubstufe& t, int) {
                         t.StBx1 = -1.0f;
                         t.StBx2 = -3.0f;
                         t.StBH = 1.0f;
                     });
                     return true;
                 }});
    o.push_back({"Sohle geneigt ab der Wand, 1 m auf 3 m", [] {
                     JedeStufe([](zorm1::Aushubstufe& t, int) {
                         t.StBx1 = 0.0f;
                         t.StBx2 = -3.0f;
                         t.StBH = 1.0f;
                     });
                     return true;
                 }});
    o.push_back({"Bettung", [] {
                     JedeStufe([](zorm1::Aushubstufe&, int s) {
                         zortest::BettungSetzen(s, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
                     });
                     return true;
                 }});
    for (int modus = 1; modus <= 4; ++modus)
        o.push_back({"Fuß " + std::to_string(modus), [modus] {
                         FussSetzen(modus);
                         return true;
                     }});
    o.push_back({"Bohrpfähle mit Abstand unter Erdruhedruck, nach Blum", [] {
                     P.Wandtyp = 5;
                     P.Wandart = 1;
                     if (P.BPfD <= 0.0f) P.BPfD = 0.6f;
                     if (P.BPfAbstand <= 0.0f) P.BPfAbstand = 1.5f;
                     P.BemessungEin = 0;
                     RuheSetzen(0);
                     FussSetzen(4);
                     return true;
                 }});
    return o;
}

const char* const kAlleProjekte[] = {
    "Bohrpfahlwand",          "Schlitzwand_Steife",        "Spundwand_Blum",          "Spundwand_verankert",
    "Traegerbohlwand_Anker",  "Bohrpfahlwand_Kopflast",    "Neubau_Spundwand_von_Hand", "Schlitzwand_gesteift_GW",
    "Spundwand_Einspannung",  "Spundwand_Federn",          "Spundwand_Fels_gebettet", "Spundwand_Gleitfuge",
    "Spundwand_frei",         "Traegerbohlwand_verankert"};

// Every example and every kept project with each option of the pages switched: no stage is refused by the
// check of its state (a stage the statics gives a table and a valid result, whose state the check refuses),
// but for one reason a scan of the stage's passive diagram confirms: where that diagram itself pulls (an
// ordinate > 0: the passive by trial planes under a berm or a sloped floor over a weaker layer, whose limiting
// plane loses cohesive length faster than its wedge grows), the superposed load makes the soil in front pull
// and the check refuses the stage for it (Schlitzwand_gesteift_GW's stage 3 with the berm and with the sloped
// floor: +40,22 kN/m2 at 13,00 m). Such a stage only counts.
// ZOR_OPTIONEN_SWEEP=1 prints what each run said, ZOR_OPTIONEN_NUR=<text> runs only the cases whose name holds
// it; ZOR_ZUSTAND_DATEIEN=<folder> keeps each project file there.
TEST_F(ZustandSweep, NoOptionOfThePagesEndsARunAtTheCheckOfTheState) {
    const bool ausgeben = std::getenv("ZOR_OPTIONEN_SWEEP") != nullptr;
    const char* ordner = std::getenv("ZOR_ZUSTAND_DATEIEN");
    const char* nur = std::getenv("ZOR_OPTIONEN_NUR");
    int n = 0, gepruefte = 0, abgelehnt = 0, ziehend = 0;
    for (const char* projekt : kAlleProjekte)
        for (const Option& o : Optionen()) {
            const std::string name = std::string(projekt) + ", " + o.name;
            if (nur && name.find(nur) == std::string::npos) continue;
            SCOPED_TRACE(name);
            bool gilt = true;
            const std::string datei = zortest::VarianteSchreiben(projekt, "O" + std::to_string(n + 1), [&] {
                gilt = o.setzen();
                P.GelaendebruchEin = 0;
            });
            if (!gilt) continue;
            ASSERT_FALSE(datei.empty());
            ++n;
            if (ordner) std::filesystem::copy_file(datei, std::filesystem::path(ordner) / (name + ".zor"),
                                                   std::filesystem::copy_options::overwrite_existing);
            int ende = -1;
            const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
            for (const Stufenurteil& u : urteile) {
                const bool gesehen = u.tabelle && u.mitErgebnis;
                gepruefte += gesehen && u.urteil.Zulaessig();
                if (!gesehen || u.urteil.Zulaessig()) continue;
                ++abgelehnt;
                bool boden = true;
                for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                    boden = boden && e.art == zormd::Zustandsfehler::Art::Boden;
                if (boden && u.erdwiderstandZieht) {
                    ++ziehend;
                    continue;
                }
                for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                    ADD_FAILURE() << "Lastfall " << u.lf << ", Aushub " << u.aushub << ": " << e.text;
            }
            if (ausgeben) Ausgeben(name, urteile, ende);
        }
    std::cout << n << " runs, " << gepruefte << " stages that pass the check, " << abgelehnt
              << " stages refused by it, " << ziehend << " of them where the passive diagram pulls\n";
    EXPECT_GT(gepruefte, n);
}

} // namespace

namespace {

// A flat pit dug in 15 stages to `tiefe`, held by four anchors (each set once the excavation is 0.5 m below
// it), on a free earth support (fixed after Blum while the wall stands free or its lowest anchor lies in the
// lower 40 % of it), the earth pressure superposed with the passive first and then redistributed by figure 1
// ("Erst eah mit eph überlagern"), under 8 load cases of surface loads of 10 to 45 kN/m2 (the even ones with
// a strip of 20 kN/m2 2 to 6 m behind the wall besides): as many stages and load cases as a project holds. The
// wall, its soil and its safety concept are those of the example `beispiel`.
bool GrosseBaugrubeSchreiben(const std::string& beispiel, float tiefe, const std::string& datei) {
    zortest::LaufUmgebungZuruecksetzen();
    Zormg::FelderDimensionieren();
    std::filesystem::path quelle = std::filesystem::path(ZOR_TEST_DATA) / beispiel;
    if (!std::filesystem::exists(quelle)) quelle = std::filesystem::path(ZOR_EXAMPLES) / beispiel;
    if (!zorm1::EingabeLesen(quelle.string())) return false;
    P.GelaendebruchEin = 0;
    P.AnzBoesch = 0;
    for (int lc = 1; lc <= 8; ++lc) {
        P.AnzLastLuftLF[lc] = 0;
        P.AnzLastErdLF[lc] = 0;
    }
    for (int s = 1; s <= 15; ++s) {
        P.FussGebettet[static_cast<std::size_t>(s)] = 0;
        P.AnzFigur6Aush[static_cast<std::size_t>(s)] = 0;
    }
    P.AnzLF = 8;
    for (int lc = 1; lc <= 8; ++lc) {
        zortest::Flaechenlast(lc, 1, 10.0f + 5.0f * static_cast<float>(lc - 1), 0.0f, 999.0f);
        if (lc % 2 == 0) zortest::Flaechenlast(lc, 2, 20.0f, 2.0f, 6.0f);
    }
    const std::array<float, 4> anker = {0.25f * tiefe, 0.45f * tiefe, 0.65f * tiefe, 0.82f * tiefe};
    for (int s = 1; s <= 15; ++s) {
        const float zA = tiefe * static_cast<float>(s) / 15.0f;
        zortest::Stufe(static_cast<int16_t>(s), zA, 1);
        zormcom::AushubLaden(static_cast<int16_t>(s));
        P.ZWandfuss = zA;
        int n = 0;
        float tiefste = zA;
        for (float z : anker)
            if (z <= zA - 0.5f) {
                P.ZAnker[static_cast<std::size_t>(++n)] = z;
                tiefste = z;
            }
        P.AnzAnker = static_cast<int16_t>(n);
        // (fixed after Blum while the wall stands free or its lowest anchor lies in the lower 40 % of it)
        P.Wandfuss = tiefste <= 0.6f * zA ? 1 : 4;
        P.UmFigur = n > 0 ? 1 : 0;
        P.EFaktor = 1.0f;
        zormcom::AushubSpeichern(static_cast<int16_t>(s));
        P.UmZeit[static_cast<std::size_t>(s)] = 0;
        P.kzUeb[static_cast<std::size_t>(s)] = 1;
    }
    P.AnzAush = 15;
    zortest::StuetzenWaagerechtSetzen();
    return zorm1::EingabeSchreiben(datei);
}

// The two large pits run through every stage of every load case, verified: the check of the state refuses none
// of their 240 stage states, and the last stage the verification sees is load case 8, stage 15.
TEST_F(ZustandSweep, TwoLargePitsRunToTheirLastLoadCaseAndStage) {
    const bool ausgeben = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    for (const auto& [beispiel, tiefe] :
         {std::pair{"Spundwand_verankert", 9.0f}, std::pair{"Schlitzwand_Steife", 12.0f}}) {
        SCOPED_TRACE(beispiel);
        const std::string datei = "G";
        ASSERT_TRUE(GrosseBaugrubeSchreiben(beispiel, tiefe, datei));
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        if (ausgeben) Ausgeben(datei, urteile, ende);
        EXPECT_EQ(ende, zorrun::kLaufFertig);
        ASSERT_EQ(urteile.size(), 120u);
        EXPECT_EQ(urteile.back().lf, 8);
        EXPECT_EQ(urteile.back().aushub, 15);
        for (const Stufenurteil& u : urteile) {
            EXPECT_TRUE(u.tabelle && u.mitErgebnis) << "Lastfall " << u.lf << ", Aushub " << u.aushub;
            for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                ADD_FAILURE() << "Lastfall " << u.lf << ", Aushub " << u.aushub << ": " << e.text;
        }
    }
}

} // namespace

namespace {

// States beyond what the soil, the rock and the loads can give, each not verified:
//  - a free head dug to its bedded rock at 8 m: the loads 6 z take 512 kNm/m about the rock's hinge and
//    nothing takes them; and two supports 1 mm apart just above the rock under a free head;
//  - Spundwand_Fels_gebettet (dug to 3 m, actions 6 z: 36,75 kN/m down to the rock) with the rock at 3,50 m and
//    a wall moment of -100 kNm/m at 1,50 m: about the rock the moment needs 100 / 0,25 = 400 kN/m from the
//    0,5 m of soil behind the wall (its passive by Coulomb, Kp 3 of 18 z, about 88 kN/m there): no state
//    exists; the springs pull by thousands against the rock, the head moves by kilometres (superposed), or
//    five springs pull with 2,5 times 88 kN/m and the head moves 3,7 m (not superposed);
//  - the anchored soldier pile walls fixed after Blum with the lowest anchor moved to 14,00 m, where it
//    pulls by thousands against Blum's passive resistance under an earth pressure of about 110 kN/m: each
//    ends not verified (without equilibrium, or refused as a force couple).
TEST_F(ZustandSweep, AStateBeyondWhatTheSoilTheRockAndTheLoadsGiveIsNotVerified) {
    const bool ausgeben = std::getenv("ZOR_ZUSTAND_SWEEP") != nullptr;
    const auto rechnen = [&](const std::string& name, const std::string& datei) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(datei.empty());
        if (const char* ordner = std::getenv("ZOR_ZUSTAND_DATEIEN"))
            std::filesystem::copy_file(datei, std::filesystem::path(ordner) / datei,
                                       std::filesystem::copy_options::overwrite_existing);
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        if (ausgeben) Ausgeben(name, urteile, ende);
        EXPECT_NE(ende, zorrun::kLaufFertig);
        // the stage ends without equilibrium or refused by the check, and no stage before it is refused
        ASSERT_FALSE(urteile.empty());
        EXPECT_TRUE(!urteile.back().tabelle || !urteile.back().urteil.Zulaessig());
        for (std::size_t i = 0; i + 1 < urteile.size(); ++i)
            EXPECT_TRUE(urteile[i].urteil.Zulaessig());
        if (urteile.back().urteil.Zulaessig()) return;
        // The refusal's box and the report's closing section name the same violations and what to change in the
        // same words; nothing is asked about the forces of the refused stage, and the earth support's line, whose
        // own check holds, does not read "nicht nachgewiesen".
        const zormd::Zustandsurteil& u = urteile.back().urteil;
        const std::string erster = u.Fehler.front().text + (u.Fehler.size() > 1 ? "; " : ". ") + u.Fehler.front().rat;
        int boxen = 0;
        for (const auto& b : vb::headless::Log()) {
            EXPECT_EQ(b.prompt.find("zulässig ?"), std::string::npos) << b.prompt;
            boxen += b.prompt.find(erster) != std::string::npos;
        }
        EXPECT_EQ(boxen, 1);
        const std::vector<std::string> bericht = zortest::Zeilen("LPTZW");
        const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht);
        ASSERT_EQ(schluss.befunde.size(), 1u);
        EXPECT_NE(schluss.befunde[0].find(erster), std::string::npos) << schluss.befunde[0];
        EXPECT_TRUE(schluss.fragen.empty());
        for (const std::string& z : bericht) {
            EXPECT_EQ(z.find("zulässig ?"), std::string::npos) << z;
            if (z.find("Ed / Rd") != std::string::npos || z.find("eta' =") != std::string::npos) {
                EXPECT_EQ(z.find("nicht nachgewiesen"), std::string::npos) << z;
            }
        }
    };
    {
        Projekt p;
        p.fuss = 3;
        p.zAush = 8.0f;
        p.zFuss = 8.0f;
        p.gebettet = true;
        rechnen("freier Kopf, bis zum gebetteten Fels ausgehoben", Schreiben(p, "K1") ? "K1" : "");
        // Two supports 1 mm apart just above the rock, dug to 4 m, 20 kN/m at the free head towards the
        // excavation: by hand no state with everything pushing (the rock's hinge needs 671,90 kNm/m); the
        // reason names the support that holds the wall by its own level number.
        p.zAush = 4.0f;
        p.gebettet = false;
        p.stuetzen = {7.996f, 7.997f};
        p.wandlasten = {{-20.0f, 0.0f, 0.0f}};
        rechnen("Stützen 1 mm auseinander über dem Fels", Schreiben(p, "K4") ? "K4" : "");
        bool genannt = false;
        for (const auto& b : vb::headless::Log())
            genannt = genannt || b.prompt.find("in 7,997 m (Anker- bzw. Steifenlage 2)") != std::string::npos;
        EXPECT_TRUE(genannt);
        Projekt q;
        // Three supports 1 mm apart 1 m above the foot, dug to 4 m: two of them take the wall's 155 to 192 kN/m
        // of loads as a couple over 2 mm (tens of thousands of kN/m). Fixed after Blum (bedded or not) and
        // with the foot given, the check refuses it as a couple of those two supports, names each by its own
        // depth and advises to move them apart, not the support away from the foot. Over the rock, unbedded,
        // the reason names the supports by their own depths too.
        q.zAush = 4.0f;
        q.stuetzen = {6.998f, 6.999f, 7.0f};
        for (const auto& [fuss, geb] : std::vector<std::pair<int, bool>>{{4, true}, {4, false}, {2, false}, {3, false}}) {
            SCOPED_TRACE(fuss);
            q.fuss = fuss;
            q.gebettet = geb;
            int ende = -1;
            const std::vector<Stufenurteil> urteile = Rechnen(Schreiben(q, "K5") ? "K5" : "", ende);
            EXPECT_NE(ende, zorrun::kLaufFertig);
            std::string boxen;
            for (const auto& b : vb::headless::Log())
                boxen += b.prompt;
            if (fuss == 3) {
                EXPECT_NE(boxen.find("in 6,998 m (Anker- bzw. Steifenlage 1) und in 7,000 m (Anker- bzw. "
                                     "Steifenlage 3)"),
                          std::string::npos)
                    << boxen;
                continue;
            }
            ASSERT_FALSE(urteile.empty());
            const zormd::Zustandsurteil& u = urteile.back().urteil;
            ASSERT_FALSE(u.Zulaessig());
            EXPECT_EQ(u.Fehler.back().art, zormd::Zustandsfehler::Art::Kraeftepaar);
            EXPECT_GT(std::fabs(u.Fehler.back().wert), 100.0 * u.Lasten);
            EXPECT_NE(boxen.find("Rücken Sie die Stütze in 7,00 m und die Stütze in 6,998 m auseinander"),
                      std::string::npos)
                << boxen;
            EXPECT_EQ(boxen.find("vom Wandfuß oder Felslager ab"), std::string::npos) << boxen;
        }
    }
    for (int art = 0; art < 2; ++art)
        rechnen("Spundwand_Fels_gebettet, Wandmoment -100 in 1,50 m, Fels 3,50 m" +
                    std::string(art == 1 ? " ohne Überlagerung" : ""),
            zortest::VarianteSchreiben("Spundwand_Fels_gebettet", "K2", [art] {
                for (int s = 1; s <= P.AnzAush; ++s) {
                    zormcom::AushubLaden(static_cast<int16_t>(s));
                    P.ZWandfuss = 3.5f;
                    zormcom::AushubSpeichern(static_cast<int16_t>(s));
                    P.kzUeb[static_cast<std::size_t>(s)] = art == 1 ? 0 : 1;
                }
                for (int lc = 1; lc <= P.AnzLF; ++lc) {
                    const int j = ++P.AnzLastLuftLF[lc];
                    P.LuftLastH(lc, j) = 0.0f;
                    P.LuftLastM(lc, j) = -100.0f;
                    P.LuftLastZ(lc, j) = 1.5f;
                }
            }));
    for (const char* tbw : {"Traegerbohlwand_Anker", "Traegerbohlwand_verankert"})
        rechnen(std::string(tbw) + ", nach Blum, unterste Stütze in 14,00 m",
                zortest::VarianteSchreiben(tbw, "K3", [] {
                    for (int s = 1; s <= P.AnzAush; ++s) {
                        zormcom::AushubLaden(static_cast<int16_t>(s));
                        P.Wandfuss = 4;
                        P.ZWandfuss = P.zAush;
                        P.Einsp = 0.0f;
                        if (P.AnzAnker > 0) P.ZAnker[P.AnzAnker] = 14.0f;
                        zormcom::AushubSpeichern(static_cast<int16_t>(s));
                    }
                    zortest::StuetzenWaagerechtSetzen();
                }));
}

} // namespace
