// A soldier pile wall that falls short as a closed wall announces "Korrigierte Einbindetiefe s.u." in its
// safety block; below, in the same stage, the report must say what became of it with a figure that shows it:
// Summe H1 at the total embedment (the extra embedment for Summe H or the force C included), at least 0, or
// above -0,50 within the sum's tolerance, said with its band. A promise with nothing after it, or with words
// and no figure, reads as a failure that the run passed over.
//
// The anchored soldier pile wall of the examples falls short by 0.07 kN/m in load case 2, stage 2 (vorh.A
// 156,51 against zul.A 156,44: eta' = 156.44 / 156.51 x 1.50 = 1.4993 < 1.50; the sum of all horizontal
// forces -174.85 - 134.31 + 152.65 + 156.44 = -0.07 kN/m, within the tolerance: "-0,08 (Toleranz: > -0,50)",
// read to its unsafe side); the large generated project does so in load case 8, stage 2 with partial factors
// (Ed / Rd 1,03; its sum -0,16 within the tolerance).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/project_data.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace {

class KorrigierteEinbindetiefe : public zortest::LaufTest {};

bool Enthaelt(const std::string& zeile, const char* text) {
    return zeile.find(text) != std::string::npos;
}

TEST_F(KorrigierteEinbindetiefe, EveryAnnouncedCorrectionIsFollowedByItsOutcomeInTheSameStage) {
    struct Fall {
        const char* projekt;
        int angekuendigt; // stages that announce the correction (by hand from their safety blocks, see above)
    };
    for (const Fall f : {Fall{"Traegerbohlwand_Anker", 1}, Fall{"Traegerbohlwand_verankert", 0}, Fall{"gross", 1}}) {
        SCOPED_TRACE(f.projekt);
        zortest::LaufUmgebungZuruecksetzen();
        const std::string datei = zortest::ProjektSchreiben(f.projekt);
        ASSERT_FALSE(datei.empty());
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zortest::Durchgelaufen(zorrun::ProjektRechnen(datei)));
        const std::vector<std::string> bericht = zortest::Zeilen(datei + ".AUS");
        ASSERT_FALSE(bericht.empty());
        // Per stage (from one "LASTFALL n AUSHUB m" banner to the next): announced, and what followed.
        int angekuendigt = 0;
        bool offen = false;
        std::string stufe;
        const auto schliessen = [&] {
            EXPECT_FALSE(offen) << stufe << ": \"Korrigierte Einbindetiefe s.u.\" and nothing below it";
            offen = false;
        };
        // "Summe H1 bei Gesamt-Einbindetiefe  2,73 m =   29,51 >= 0" (partial factors: "Summe H1(d)"), or
        // "... =   -0,08" with "(Toleranz: > -0,50)" in the line beneath.
        static const zortest::Muster summe(
            R"(Summe H1(\(d\))? bei Gesamt-Einbindetiefe +[0-9,]+ m = +[0-9,]+ >= 0$)");
        static const zortest::Muster band(
            R"(Summe H1(\(d\))? bei Gesamt-Einbindetiefe +[0-9,]+ m = +-0,[0-4][0-9]$)");
        bool imBand = false;
        for (const std::string& z : bericht) {
            if (zortest::StufenKopf(z)) {
                schliessen();
                stufe = z;
            } else if (Enthaelt(z, "Korrigierte Einbindetiefe s.u.")) {
                ++angekuendigt;
                offen = true;
            } else if (summe.Findet(z)) {
                offen = false;
            } else if (imBand && z == std::string(51, ' ') + "(Toleranz: > -0,50)") {
                offen = false;
            }
            imBand = band.Findet(z);
        }
        schliessen();
        EXPECT_EQ(angekuendigt, f.angekuendigt);
    }
}

} // namespace
