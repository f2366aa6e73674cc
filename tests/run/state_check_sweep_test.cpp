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

#include <array>
#include <cstdlib>
#include <filesystem>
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

constexpr float kFuss = 8.0f;

// The project of the case, written as `datei`.
bool Schreiben(const Fall& f, const std::string& datei) {
    zortest::Zuruecksetzen();
    zortest::Spundwand("Zustand", "77", 4);
    zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
    P.AnzLF = 1;
    std::array<float, 3> wl{0.0f, 0.0f, 0.0f}; // H, M, z
    switch (f.last) {
    case Last::Keine: break;
    case Last::KopfZurErde: wl = {20.0f, 0.0f, 0.0f}; break;
    case Last::KopfZurGrube: wl = {-20.0f, 0.0f, 0.0f}; break;
    case Last::WandZurErde: wl = {30.0f, 0.0f, 2.5f}; break;
    case Last::WandZurGrube: wl = {-30.0f, 0.0f, 2.5f}; break;
    case Last::MomentPlus: wl = {0.0f, 50.0f, 2.0f}; break;
    case Last::MomentMinus: wl = {0.0f, -50.0f, 2.0f}; break;
    }
    P.AnzLastLuftLF[1] = f.last == Last::Keine ? 0 : 1;
    P.LuftLastH(1, 1) = wl[0];
    P.LuftLastM(1, 1) = wl[1];
    P.LuftLastZ(1, 1) = wl[2];
    zortest::Stufe(1, f.zAush, static_cast<int16_t>(f.fuss));
    P.ZWandfuss = f.fuss == 2 || f.fuss == 3 ? kFuss : f.zAush;
    std::vector<float> s;
    switch (f.stuetzen) {
    case Stuetzen::Keine: break;
    case Stuetzen::AmFuss: s = {kFuss}; break;
    case Stuetzen::EinMmDrueber: s = {kFuss - 0.001f}; break;
    case Stuetzen::DreiMmDrueber: s = {kFuss - 0.003f}; break;
    case Stuetzen::EinMmDrunter: s = {kFuss + 0.001f}; break;
    case Stuetzen::Mehrere: s = {1.5f, 5.0f}; break;
    }
    P.AnzAnker = static_cast<int16_t>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        P.ZAnker[i + 1] = s[i];
    zormcom::AushubSpeichern(1);
    P.kzUeb[1] = f.ueberlagert ? 1 : 0;
    if (f.gebettet) zortest::BettungSetzen(1, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
    P.AnzAush = 1;
    Anker::AnkerAktualisieren();
    for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
        P.AnkerNeigungGrad[k] = 0.0f;
        P.AnkerAbstand[k] = 1.0f;
        P.AnkerLmin[k] = 5.0f;
        P.AnkerLmax[k] = 20.0f;
    }
    return zorm1::EingabeSchreiben(datei);
}

// What a stage's verification said, and the check read again from its statics' solution.
struct Stufenurteil {
    int lf = 0, aushub = 0;
    zormd::Nachweisausgang ausgang = zormd::Nachweisausgang::Weiter;
    bool mitErgebnis = true; // the stage has a valid result (no finding of it marked ohneErgebnis)
    bool tabelle = true;     // the statics handed on a solution (no stage without equilibrium)
    zormd::Zustandsurteil urteil;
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
            for (std::size_t i = vorher; i < w.nachweis.Befunde.size(); ++i)
                if (w.nachweis.Befunde[i].ohneErgebnis) u.mitErgebnis = false;
            if (u.tabelle) u.urteil = zormd::ZustandPruefen(zormd::StufenZustand(w.statik.Wand));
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
        ASSERT_TRUE(Schreiben(f, datei));
        if (ordner) std::filesystem::copy_file(datei, std::filesystem::path(ordner) / datei,
                                               std::filesystem::copy_options::overwrite_existing);
        int ende = -1;
        const std::vector<Stufenurteil> urteile = Rechnen(datei, ende);
        for (const Stufenurteil& u : urteile) {
            const bool verifiziert = u.tabelle && u.mitErgebnis &&
                                     (u.ausgang == zormd::Nachweisausgang::Weiter ||
                                      u.ausgang == zormd::Nachweisausgang::Unvollstaendig);
            if (verifiziert) ++gepruefte;
            if (!u.urteil.Zulaessig()) ++abgelehnt;
            if (verifiziert) {
                for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                    ADD_FAILURE() << "Lastfall " << u.lf << ", Aushub " << u.aushub << " verified: " << e.text;
            }
            if (u.tabelle && u.mitErgebnis && !u.urteil.Zulaessig()) {
                EXPECT_EQ(u.ausgang, zormd::Nachweisausgang::NichtNachgewiesen);
            }
            if (ende == zorrun::kLaufFertig) {
                EXPECT_TRUE(u.urteil.Zulaessig());
            }
        }
        if (alle) {
            std::cout << "RUN " << Name(f) << " -> " << ende << "\n";
            for (const Stufenurteil& u : urteile)
                for (const zormd::Zustandsfehler& e : u.urteil.Fehler)
                    std::cout << "  F " << e.text << "\n";
            for (const auto& b : vb::headless::Log())
                std::cout << "  B " << b.prompt.substr(0, 300) << "\n";
        }
    }
    std::cout << n << " runs, " << gepruefte << " verified stages checked, " << abgelehnt
              << " stages refused by the check\n";
    EXPECT_GT(gepruefte, n / 3);
}

} // namespace
