// Supports at and below the excavation level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"

namespace {

using zorm1::P;

class StuetzeUnterAushub : public zortest::LaufTest {
protected:
    // The cantilevered sheet pile wall of Spundwand_Blum under global safety (passive resistance / 1.5),
    // excavated to 3.5 m, its foot given at `fuss` (mode `modus`), with a strut at zs.
    int Rechnen(int16_t modus, float fuss, std::vector<float> streben) {
        const std::string v = zortest::BeispielKopieren("Spundwand_Blum", "P1");
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        P.TeilsicherheitenAn = 0;
        P.Etap = P.EtaGlobal = 1.5f;
        auto& t = P.Aushubstufen[1];
        t.zAush = 3.5f;
        t.Wandfuss = modus;
        t.ZWandfuss = fuss;
        t.AnzAnker = static_cast<int16_t>(streben.size());
        P.AnzAnkerGesamt = static_cast<int16_t>(streben.size());
        for (std::size_t i = 0; i < streben.size(); ++i) {
            t.ZAnker[i + 1] = streben[i];
            P.ZAuflager[i + 1] = streben[i];
            P.AnkerNeigungGrad[i + 1] = 0.0f;
            P.AnkerAbstand[i + 1] = 1.0f;
        }
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int r = zorrun::ProjektRechnen(v);
        if (const char* d = std::getenv("ZOR_KEEP")) {
            std::string ziel = std::string(d) + "/s";
            for (float s : streben)
                ziel += "_" + std::to_string(s);
            std::filesystem::copy_file("P1.AUS", ziel + ".AUS", std::filesystem::copy_options::overwrite_existing);
            std::ofstream m(ziel + ".msg");
            m << r << "\n";
            for (const auto& b : vb::headless::Log())
                m << b.title << ": " << b.prompt << "\n";
        }
        return r;
    }
    void Weitere(const std::string& name, const std::string& beispiel, const std::function<void()>& aendern) {
        const std::string v = zortest::BeispielKopieren(beispiel, "P1");
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        aendern();
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int r = zorrun::ProjektRechnen(v);
        if (const char* d = std::getenv("ZOR_KEEP")) {
            std::string ziel = std::string(d) + "/" + name;
            std::filesystem::copy_file("P1.AUS", ziel + ".AUS", std::filesystem::copy_options::overwrite_existing);
            std::ofstream m(ziel + ".msg");
            m << r << "\n";
            for (const auto& b : vb::headless::Log())
                m << b.title << ": " << b.prompt << "\n";
        }
    }
};

TEST_F(StuetzeUnterAushub, Explore) {
    for (float s : {3.5f, 4.5f, 5.3f, 5.49f, 5.5f})
        Rechnen(2, 5.5f, {s});
    Weitere("B_slab", "Spundwand_verankert", [] {
        auto& t = P.Aushubstufen[2];
        t.AnzAnker = 2;
        t.ZAnker[2] = 6.0f;
        P.AnzAnkerGesamt = 2;
        P.ZAuflager[2] = 6.0f;
        P.AnkerNeigungGrad[2] = 0.0f;
        P.AnkerAbstand[2] = 1.0f;
    });
    Weitere("C_slab_bedded", "Spundwand_verankert", [] {
        auto& t = P.Aushubstufen[2];
        t.AnzAnker = 2;
        t.ZAnker[2] = 6.0f;
        t.Wandfuss = 2;
        t.ZWandfuss = 9.0f;
        P.AnzAnkerGesamt = 2;
        P.ZAuflager[2] = 6.0f;
        P.AnkerNeigungGrad[2] = 0.0f;
        P.AnkerAbstand[2] = 1.0f;
        P.FussGebettet[2] = 1;
        P.BettAnz[2] = 2;
        P.BettT(2, 1) = 0.0f;
        P.BettC(2, 1) = 20.0f;
        P.BettT(2, 2) = 90.0f;
        P.BettC(2, 2) = 20.0f;
    });
    Weitere("E_shallow", "Schlitzwand_gesteift_GW", [] { P.Aushubstufen[2].zAush = 1.0f; });
    Weitere("F_shallow_piles", "Bohrpfahlwand", [] { P.Aushubstufen[2].zAush = 2.0f; });
    Weitere("D_blum_strut_below", "Spundwand_Blum", [] {
        auto& t = P.Aushubstufen[1];
        t.AnzAnker = 1;
        t.ZAnker[1] = 5.0f;
        P.AnzAnkerGesamt = 1;
        P.ZAuflager[1] = 5.0f;
        P.AnkerNeigungGrad[1] = 0.0f;
        P.AnkerAbstand[1] = 1.0f;
    });
}

} // namespace
