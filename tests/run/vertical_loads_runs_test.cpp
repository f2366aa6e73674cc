// The vertical loads of whole runs against hand figures taken from the report's own lines.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/run/stage_beam.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

// The first number after the first "=" at or after column `ab` of a report line ("-3,05").
std::optional<double> ZahlNachGleich(const std::string& zeile, std::size_t ab = 0) {
    static const std::regex zahl(R"(=\s*(-?\d+,\d+))");
    std::smatch m;
    const std::string rest = ab < zeile.size() ? zeile.substr(ab) : std::string();
    if (!std::regex_search(rest, m, zahl)) return std::nullopt;
    return zortest::Berichtszahl(m[1]);
}

bool Beginnt(const std::string& zeile, const std::string& text) {
    return zeile.rfind(std::string(13, ' ') + text, 0) == 0;
}

// Writes the anchored soldier pile wall with the change `setzen`, runs it without windows and returns the
// report (empty, with the failure added, when the run did not end without a message).
template <class F> std::vector<std::string> Rechnen(const std::string& name, F setzen) {
    const std::string v = zortest::VarianteSchreiben("Traegerbohlwand_verankert", name, setzen);
    EXPECT_FALSE(v.empty());
    if (v.empty()) return {};
    zortest::LaufUmgebungZuruecksetzen();
    const int ende = zorrun::ProjektRechnen(v);
    for (const auto& b : vb::headless::Log())
        ADD_FAILURE() << b.title << ": " << b.prompt;
    EXPECT_EQ(ende, zorrun::kLaufFertig);
    if (ende != zorrun::kLaufFertig) return {};
    return zortest::Zeilen(v + ".AUS");
}

// The soldier piles' block after Weissenbach as printed: deltap, the piles' horizontal and vertical
// resistance EWidh and Epv1, the pile force (Ed or vorh.E) and the vertical force Bv (design value).
struct Pfahlblock {
    double deltap = 0, ewidh = 0, epv1 = 0, kraft = 0, bv = 0;
};

class Pfahlabstand : public zortest::LaufTest {};

// The vertical force of soldier piles (the second vertical table, "Summe V2" of the piles): the friction on
// the pile faces is brought up by the force that presses them, the mobilised pile force Ed (vorh.E), in the
// ratio of the piles' vertical to their horizontal resistance, Bv(d) = Epv1(k) Ed / EWidh(k), and never more
// than tan(deltap) Ed. Piles 2.0, 0.9 and 1.2 m apart under BS-T, 2.0 m under BS-P and with global safety,
// every stage of both load cases: each figure is worked out by hand from the numbers its block prints, and
// the piles' table carries it. (The utilisation Ed / Rd counted the resistance's safety once more: -3,74
// instead of -2,35 = -3,04 x 20,18 / 26,09 in load case 1, stage 2 at 2.0 m, BS-T.)
TEST_F(Pfahlabstand, TheVerticalForceOfThePilesIsTheirMobilisedForceTurnedVertical) {
    const struct Fall {
        const char* name;
        float abstand;
        int16_t situation; // 0: global safety
    } faelle[] = {{"P20", 2.0f, 2}, {"P09", 0.9f, 2}, {"P12", 1.2f, 2}, {"P20P", 2.0f, 1}, {"P20G", 2.0f, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto bericht = Rechnen(f.name, [&] {
            P.ABohl = f.abstand;
            if (f.situation == 0)
                P.TeilsicherheitenAn = 0;
            else
                P.Bemessungssituation = f.situation;
        });
        ASSERT_FALSE(bericht.empty());
        const bool teil = f.situation != 0;
        std::optional<Pfahlblock> block;
        int geprueft = 0;
        for (std::size_t i = 0; i < bericht.size(); ++i) {
            const std::string& z = bericht[i];
            if (Beginnt(z, "Nachweis nach Weißenbach")) block = Pfahlblock{};
            if (!block) continue;
            if (Beginnt(z, "Mittelwerte ")) block->deltap = *ZahlNachGleich(z, z.find("deltap"));
            if (Beginnt(z, teil ? "EWidh(k) ..." : "EWidh ......")) block->ewidh = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "Epv1(k)=EWidv(k)" : "Epv1 = EWidv")) block->epv1 = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "Bv(d)=Bv(k)*gamGdk" : "Epv2 = Bv ...")) block->bv = *ZahlNachGleich(z);
            if (Beginnt(z, teil ? "                             Ed =" : "                         vorh.E ="))
                block->kraft = *ZahlNachGleich(z);
            if (!Beginnt(z, "Vertikales Gleichgewicht der Trägerbohlwand")) continue;
            // The piles' table of the stage and the last block before it.
            const Pfahlblock& b = *block;
            SCOPED_TRACE(z + " after line " + std::to_string(i));
            ASSERT_GT(b.ewidh, 0.0);
            const double hand = b.epv1 * b.kraft / b.ewidh;
            EXPECT_NEAR(b.bv, hand, 0.011 + 0.004 * std::fabs(hand));
            const double tanDeltap = std::tan(b.deltap * 3.14159265358979 / 180.0);
            EXPECT_LE(std::fabs(b.bv), std::fabs(tanDeltap) * b.kraft + 0.01);
            std::size_t k = i;
            while (k < bericht.size() && !Beginnt(bericht[k], "passiv (2)   vorh. Bv   =")) ++k;
            ASSERT_LT(k, bericht.size());
            EXPECT_DOUBLE_EQ(*ZahlNachGleich(bericht[k]), b.bv) << bericht[k];
            ++geprueft;
            block.reset();
        }
        EXPECT_EQ(geprueft, 6); // two load cases of three stages
    }
}

} // namespace
