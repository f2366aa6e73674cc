// A sweep of the foot's inputs over the example projects: every stage in each foot mode (free earth support,
// given foot, hinged in rock, Blum), bedded or not, superposed or not, for each wall type, with the supports
// of the example, with none, or with one support at the given foot, 1 or 3 mm above or below it or 1 cm above
// it. No run ends in the solver's singular system ("NENNERDETERMINANTE"), blames the program, or promises the
// end of the program for a wall it then calculates on; no rock that pulls goes without the question to the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/support_levels.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using zorm1::P;

const char* const kProjekte[] = {
    "Spundwand_Blum", "Spundwand_verankert", "Traegerbohlwand_Anker",   "Schlitzwand_Steife",
    "Bohrpfahlwand",  "Spundwand_frei",      "Schlitzwand_gesteift_GW", "Traegerbohlwand_verankert"};

// How the supports of the sweep stand.
enum class Stuetzen { WieGegeben, Keine, AmFuss };

struct FussVariante {
    const char* projekt;
    int modus;    // foot mode 1..4
    bool bettung; // bedded foot
    int wandtyp;  // 1..6
    bool ueber;   // superposition
    Stuetzen stuetzen;
    float abstand = 0.0f; // AmFuss: the support this far above the given foot (m; negative below)
};

std::string FussVarianteName(const FussVariante& v) {
    std::string s = std::string(v.projekt) + " Fuß " + std::to_string(v.modus) +
                    (v.bettung ? " gebettet" : "") + " Typ " + std::to_string(v.wandtyp) +
                    (v.ueber ? " überlagert" : " ohne Überl.");
    switch (v.stuetzen) {
    case Stuetzen::WieGegeben:
        return s + " Stützen wie gegeben";
    case Stuetzen::Keine:
        return s + " keine Stütze";
    case Stuetzen::AmFuss:
        return s + " Stütze " + std::to_string(static_cast<int>(v.abstand * 1000.0f)) + " mm über dem Fuß";
    }
    return s;
}

// The given foot of stage s: the example's, at least 3 m below the excavation level.
float GegebenerFuss(const zorm1::Aushubstufe& t) {
    return std::max(t.ZWandfuss, t.zAush + 3.0f);
}

void FussVarianteSetzen(const FussVariante& v) {
    P.GelaendebruchEin = 0;
    P.Wandtyp = static_cast<int16_t>(v.wandtyp);
    P.Wandart = static_cast<int16_t>(v.wandtyp == 5 ? 1 : std::min(v.wandtyp, 3));
    if (P.ABohl <= 0.0f) P.ABohl = 2.0f;
    if (P.BBohl <= 0.0f) P.BBohl = 0.3f;
    if (P.BBFuss <= 0.0f) P.BBFuss = 0.6f;
    if (P.BPfD <= 0.0f) P.BPfD = 0.6f;
    if (P.BPfAbstand <= 0.0f) P.BPfAbstand = 1.5f;
    if (P.BPfDUeb <= 0.0f) P.BPfDUeb = 0.8f;
    P.BemessungEin = 0;
    if (v.stuetzen != Stuetzen::WieGegeben) P.WandKopf = 1;
    for (int s = 1; s <= P.AnzAush; ++s) {
        auto& t = P.Aushubstufen[static_cast<std::size_t>(s)];
        const float fuss = GegebenerFuss(t);
        t.Wandfuss = static_cast<float>(v.modus);
        t.Einsp = 0.0f;
        t.ZWandfuss = (v.modus == 2 || v.modus == 3) ? fuss : t.zAush;
        P.kzUeb[static_cast<std::size_t>(s)] = v.ueber ? 1 : 0;
        P.FussGebettet[static_cast<std::size_t>(s)] = v.bettung ? 1 : 0;
        if (v.bettung) zortest::BettungSetzen(s, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
        if (v.stuetzen == Stuetzen::Keine) {
            t.AnzAnker = 0;
            t.ZAnker = {};
            t.ZNextAnker = 99.0f;
        } else if (v.stuetzen == Stuetzen::AmFuss) {
            t.AnzAnker = 1;
            t.ZAnker = {};
            t.ZAnker[1] = fuss - v.abstand;
            t.ZNextAnker = 99.0f;
            if (v.modus == 2 || v.modus == 3) t.ZWandfuss = fuss;
        }
    }
    if (v.stuetzen != Stuetzen::WieGegeben) {
        zortest::StuetzenWaagerechtSetzen();
    }
}

class FussSweep : public zortest::LaufTest {};

std::string Kurz(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    static const zortest::Muster zahl("-?[0-9]+[,.][0-9]+"), blanks(" +");
    s = zahl.Ersetzt(s, "#");
    s = blanks.Ersetzt(s, " ");
    return s;
}

// Every foot mode, bedded or not, with each way of the supports (as given, none, at the foot, 1 and 3 mm
// above or below it, 1 cm above it) once, on a project, wall type and superposition that change from case to
// case: 64 runs. ZOR_FUSS_SWEEP=n runs the n-th part (ZOR_FUSS_SWEEP_TEIL=0..n-1) of every combination of the
// projects, wall types, superposition and the above (6144 runs) instead, and prints what each run said.
TEST_F(FussSweep, NoStageEndsInTheSolversBoxOrBlamesTheProgram) {
    const char* alle = std::getenv("ZOR_FUSS_SWEEP");
    const int teile = alle ? std::max(1, std::atoi(alle)) : 0;
    const char* teilText = std::getenv("ZOR_FUSS_SWEEP_TEIL");
    const int teil = teilText ? std::atoi(teilText) : 0;
    const auto stuetzen = [](std::vector<FussVariante>& v, FussVariante basis) {
        basis.stuetzen = Stuetzen::WieGegeben;
        v.push_back(basis);
        basis.stuetzen = Stuetzen::Keine;
        v.push_back(basis);
        basis.stuetzen = Stuetzen::AmFuss;
        for (float d : {0.0f, 0.001f, 0.003f, -0.001f, -0.003f, 0.01f}) {
            basis.abstand = d;
            v.push_back(basis);
        }
    };
    std::vector<FussVariante> varianten;
    if (teile > 0) {
        for (const char* pr : kProjekte)
            for (int m = 1; m <= 4; ++m)
                for (bool b : {false, true})
                    for (int typ = 1; typ <= 6; ++typ)
                        for (bool u : {false, true})
                            stuetzen(varianten, {pr, m, b, typ, u, Stuetzen::WieGegeben});
    } else {
        int k = 0;
        for (int m = 1; m <= 4; ++m)
            for (bool b : {false, true}) {
                std::vector<FussVariante> v;
                stuetzen(v, {kProjekte[0], m, b, 1, false, Stuetzen::WieGegeben});
                for (FussVariante& x : v) {
                    x.projekt = kProjekte[k % 8];
                    x.wandtyp = 1 + (k / 8) % 6;
                    x.ueber = (k / 3) % 2 == 1;
                    ++k;
                    varianten.push_back(x);
                }
            }
    }
    int n = 0;
    for (std::size_t i = 0; i < varianten.size(); ++i) {
        if (teile > 0 && static_cast<int>(i % static_cast<std::size_t>(teile)) != teil) continue;
        const FussVariante& v = varianten[i];
        SCOPED_TRACE(FussVarianteName(v));
        ++n;
        zortest::LaufUmgebungZuruecksetzen();
        const std::string datei = zortest::VarianteSchreiben(v.projekt, "S1", [&] { FussVarianteSetzen(v); });
        ASSERT_FALSE(datei.empty());
        std::filesystem::remove(datei + ".AUS");
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen(datei);
        std::vector<std::string> texte;
        for (const auto& b : vb::headless::Log())
            texte.push_back("[box " + b.title + "] " + b.prompt);
        std::ifstream f(datei + ".AUS", std::ios::binary);
        std::string absatz;
        bool drin = false, felsZieht = false, gefragt = false;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            z = vb::FromCp1252(z);
            felsZieht = felsZieht || z.find("Felslag.-") != std::string::npos;
            gefragt = gefragt || z.find("Felslager bei z = ") != std::string::npos;
            const bool neu = z.find("***") != std::string::npos;
            if (neu || z.find_first_not_of(' ') == std::string::npos) {
                if (drin) texte.push_back("[bericht] " + absatz);
                drin = false;
                absatz.clear();
            }
            if (neu) drin = true;
            if (drin) absatz += z.substr(std::min(z.find_first_not_of(' '), z.size())) + " ";
        }
        if (drin) texte.push_back("[bericht] " + absatz);
        if (teile > 0) {
            std::cout << "RUN " << FussVarianteName(v) << " -> " << ende << "\n";
            for (const auto& t : texte)
                std::cout << "  T " << Kurz(t) << "\n";
        }
        for (const auto& t : texte)
            for (const char* falsch : {"NENNERDETERMINANTE", "Fehler des Programms", "Programm-Abbruch"})
                EXPECT_EQ(t.find(falsch), std::string::npos) << t;
        // A rock that pulls is never passed over: the closing section asks about it.
        if (felsZieht) {
            EXPECT_TRUE(gefragt) << "Felslag.- without the question";
        }
    }
    if (teile == 0) {
        EXPECT_EQ(n, 64);
    }
}

} // namespace
