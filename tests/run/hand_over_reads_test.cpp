// The stages of a run hand their values to one another in memory; the files they write are the record of the
// run for the windows, the slip circle and the user. Over the headless runs of the kept whole runs and of the
// five example projects, the file layer's recorder (platform/runtime/access_log.h) notes every open with the
// stage that made it, and the opens of the run between its stages (its loop over load cases and stages, from
// the end of stage a to the start of the run's end) as the run loop's: neither a stage nor the run loop reads
// a file that a stage of the calculation wrote before (in this run or in the run before it of the same
// request) to receive a value from it. The only reads of such files are the exceptions below, each by stage
// and name with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/headless.h"
#include "platform/runtime/access_log.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "tests/run/example_copy.h"
#include "tests/support/environment.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads of files of the calculation that the program's parts prescribe, by the stage that makes them.
struct Ausnahme {
    const char* stufe;
    const char* datei;
    const char* grund;
};
const Ausnahme kAusnahmen[] = {
    {"Laufende", "WEXASAVE",
     "the slip-circle input \"wexasave.GL1\" is the working copy of the project file, copied line by line"},
    {"Laufende", "wexasave.GL1", "the slip circle reads its input file: the project"},
    {"Laufende", "wexasave.gl2", "the slip circle reads its input file: the plot records of every stage"},
};

// The exception a read falls under, or none.
const Ausnahme* Ausgenommen(const std::string& stufe, const fs::path& datei) {
    for (const Ausnahme& a : kAusnahmen)
        if (stufe == a.stufe && vb::SameName(datei.filename().string(), a.datei)) return &a;
    return nullptr;
}

class Uebergaben : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { zortest::LaufUmgebungZuruecksetzen(); }
    void TearDown() override {
        zortest::LaufUmgebungZuruecksetzen();
        zorrun::StufenStandard();
    }
    zortest::WorkingFolder ordner_;
    zortest::Umgebung umgebung_;
};

TEST_P(Uebergaben, NoStageReadsAFileOfTheCalculationToReceiveAValue) {
    const std::string name = GetParam();
    const std::string datei = zortest::ProjektSchreiben(name);
    ASSERT_FALSE(datei.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());

    vb::Zugriffsprotokoll protokoll;
    // Every stage names itself while it works, and hands over to the run loop when it returns; the run's end
    // hands back to the request, whose own steps around the runs stay unnamed.
    constexpr const char* kLaufschleife = "Laufschleife";
    auto& s = zorrun::Stufen();
    s.EingabeAuswerten = [&, f = s.EingabeAuswerten](zorrun::Stufenwerte& w) {
        protokoll.Abschnitt("Eingabeauswertung");
        f(w);
        protokoll.Abschnitt(kLaufschleife);
    };
    s.ErddruckBerechnen = [&, f = s.ErddruckBerechnen](zorrun::Stufenwerte& w) {
        protokoll.Abschnitt("Erddruck");
        f(w);
        protokoll.Abschnitt(kLaufschleife);
    };
    s.WandStatik = [&, f = s.WandStatik](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        protokoll.Abschnitt("Statik");
        f(w, status);
        protokoll.Abschnitt(kLaufschleife);
    };
    s.Nachweise = [&, f = s.Nachweise](zorrun::Stufenwerte& w) {
        protokoll.Abschnitt("Nachweise");
        const auto a = f(w);
        protokoll.Abschnitt(kLaufschleife);
        return a;
    };
    s.LastfallAbschliessen = [&, f = s.LastfallAbschliessen](zorrun::Stufenwerte& w) {
        protokoll.Abschnitt("Lastfallende");
        f(w);
        protokoll.Abschnitt(kLaufschleife);
    };
    s.LaufAbschliessen = [&, f = s.LaufAbschliessen](zorrun::Stufenwerte& w) {
        protokoll.Abschnitt("Laufende");
        f(w);
        protokoll.Abschnitt("");
    };
    zortest::LaufendePruefen(name, zorrun::ProjektRechnen(datei));

    // The files a stage wrote, and every later read of one of them by a stage.
    std::set<fs::path> geschrieben;
    std::map<std::string, int> verboten;
    std::set<const Ausnahme*> genutzt;
    for (const vb::Dateizugriff& z : protokoll.Zugriffe()) {
        if (z.Abschnitt.empty()) continue;
        if (!z.Lesen) {
            geschrieben.insert(z.Datei);
            continue;
        }
        if (!geschrieben.count(z.Datei)) continue; // not a file of the calculation (the profile lists)
        if (const Ausnahme* a = Ausgenommen(z.Abschnitt, z.Datei))
            genutzt.insert(a);
        else
            ++verboten[z.Abschnitt + " reads " + z.Datei.filename().string()];
    }
    EXPECT_EQ(verboten, (std::map<std::string, int>{}));
    EXPECT_FALSE(geschrieben.empty());
    // The project with the slip circle meets every exception: none stands here for nothing.
    if (name == "Traegerbohlwand_Anker") {
        EXPECT_EQ(genutzt.size(), std::size(kAusnahmen));
    }
}

INSTANTIATE_TEST_SUITE_P(Projekte, Uebergaben,
                         ::testing::Values("Spundwand_Blum", "Spundwand_verankert", "Traegerbohlwand_Anker",
                                           "Schlitzwand_Steife", "Bohrpfahlwand", "Traegerbohlwand_verankert",
                                           "Schlitzwand_gesteift_GW", "Spundwand_frei", "Schlitzwand_Figur8",
                                           "Spundwand_gebettet", "gross", "gross_gw"));

} // namespace
