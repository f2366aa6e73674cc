// Whole runs of projects with pure earth pressure at rest, made from the examples as the pages make them
// (earth-pressure approach "reiner Ruhedruck": at-rest share 100 % and the at-rest share 100 % with factor 1
// on every load, no seepage).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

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
    std::vector<std::string> Rechnen() {
        EXPECT_TRUE(zorm1::EingabeSchreiben("R1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen("R1");
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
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

} // namespace
