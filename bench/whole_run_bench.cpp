// Speed of a whole run of a large project: the program's request on the generated project of the tests
// (12 layers, 8 slopes, 7 support levels, 15 stages x 8 load cases, a sloped and loaded bottom in every
// stage): the project file read, the safety factors, and the runs through every stage the program has,
// without windows (items = passes of load case and stage). The second form stands in ground water at
// different levels on the two sides, with seepage and the heave check in every stage (the strutted
// diaphragm wall grown alike). The third is the first with every anchor's length fixed at 3 m: the deep slip
// plane finds each anchor of every stage too short and names the length it needs (some four hundred
// findings), each confirmed as the length the stage's search meets with it entered (README, Benchmarks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_state.h"
#include "frame/run_status.h"
#include "platform/runtime/runtime.h"
#include "request/headless_run.h"
#include "request/report_verdict.h"
#include "request/run_stages.h"
#include "slipcircle/state.h"
#include "tests/support/kept_findings.h"
#include "tests/support/large_project.h"

using zorm1::P;

namespace {

// Messages of the run: counted; a run that tells the user something did not calculate what is measured. The
// list of the questions the report leaves to the user ends every run that asks them, verified (in a box of
// its own) or not (below the findings), and is counted apart.
struct Meldungen : zor::Meldungen {
    int anzahl = 0, rueckfragen = 0;
    std::string erste;
    int Zeigen(std::string_view text, int knoepfe, std::string_view) override {
        if (text.find(zorrun::kRueckfragenKopf) != std::string_view::npos) ++rueckfragen;
        if (text.starts_with(zorrun::kRueckfragenKopf)) return vb::DefaultButtonAnswer(knoepfe);
        if (anzahl++ == 0) erste = text;
        return vb::DefaultButtonAnswer(knoepfe);
    }
    void Signalton() override {}
};

// The forms of the large project.
enum class Form { Trocken, Grundwasser, KurzeAnker };

// How many findings the box of a run names, all of them of the deep slip plane; -1 where one is not.
int GleitfugenBefunde(const std::string& box) {
    int anzahl = 0;
    std::size_t p = 0;
    const std::size_t fragen = box.find(zorrun::kRueckfragenKopf);
    while ((p = box.find("Lastfall ", p)) != std::string::npos && p < fragen) {
        const std::size_t ende = box.find('\n', p);
        if (box.substr(p, ende - p).find(": tiefe Gleitfuge") == std::string::npos) return -1;
        ++anzahl;
        p = ende;
    }
    return anzahl;
}

void GanzerLauf(benchmark::State& state, Form form) {
    const bool grundwasser = form == Form::Grundwasser;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zor_bench_run_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path alt = fs::current_path();
    fs::current_path(dir);
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    Meldungen meldungen;
    zor::MeldungenAnschliessen(&meldungen);

    zorm1::ResetProjectData();
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    const std::string verankert = std::string(ZOR_TEST_DATA) + "/Traegerbohlwand_verankert";
    const bool gemacht =
        grundwasser
            ? zortest::GrossesProjektMitGrundwasser(std::string(ZOR_TEST_DATA) + "/Schlitzwand_gesteift_GW")
        : form == Form::KurzeAnker ? zortest::GrossesProjektMitAnkerlaenge(verankert, 3.0f)
                                   : zortest::GrossesProjekt(verankert);
    if (!gemacht || !zorm1::EingabeSchreiben("gross"))
        state.SkipWithError("the large project cannot be made");

    // The pass a run stops in, for the message.
    int lfZuletzt = 0, stufeZuletzt = 0;
    const auto statik = zorrun::Stufen().WandStatik;
    zorrun::Stufen().WandStatik = [&](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        lfZuletzt = P.LFNr;
        stufeZuletzt = P.AushNr;
        statik(w, status);
    };
    int64_t durchgaenge = 0;
    for (auto _ : state) {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        Zormg::ZustandZuruecksetzen();
        meldungen.anzahl = meldungen.rueckfragen = 0;
        meldungen.erste.clear();
        const int code = zorrun::ProjektRechnen("gross");
        // The form in ground water goes through to its end past the stages it does not verify, and its box
        // names them as the kept run does.
        bool ungeprueft = grundwasser && code == zorrun::kLaufNichtFertig && meldungen.anzahl == 1;
        if (ungeprueft)
            for (const std::string& zeile : zortest::KeptNichtnachweise("gross_gw").zeilen)
                ungeprueft = ungeprueft && meldungen.erste.find(zeile) != std::string::npos;
        // The form with short anchors goes through to its end not verified, every finding one of the deep
        // slip plane (more than three hundred).
        if (form == Form::KurzeAnker)
            ungeprueft = code == zorrun::kLaufNichtFertig && meldungen.anzahl == 1 &&
                         GleitfugenBefunde(meldungen.erste) > 300;
        // Every form leaves questions to the user, as the kept runs do.
        const bool gefragt = meldungen.rueckfragen == 1;
        if (!gefragt || (!ungeprueft && (code != zorrun::kLaufFertig || meldungen.anzahl > 0))) {
            state.SkipWithError(("the run did not end (load case " + std::to_string(lfZuletzt) + ", stage " +
                                 std::to_string(stufeZuletzt) + "): " + meldungen.erste)
                                    .c_str());
            break;
        }
        durchgaenge += P.AnzLF * P.AnzAush;
    }
    state.SetItemsProcessed(durchgaenge);
    zorrun::StufenStandard();
    zor::MeldungenAnschliessen(nullptr);
    vb::ResetRuntime();
    fs::current_path(alt);
    fs::remove_all(dir);
}
void BM_GanzerLauf(benchmark::State& state) {
    GanzerLauf(state, Form::Trocken);
}
void BM_GanzerLaufMitGrundwasser(benchmark::State& state) {
    GanzerLauf(state, Form::Grundwasser);
}
void BM_GanzerLaufMitKurzenAnkern(benchmark::State& state) {
    GanzerLauf(state, Form::KurzeAnker);
}
BENCHMARK(BM_GanzerLauf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanzerLaufMitGrundwasser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanzerLaufMitKurzenAnkern)->Unit(benchmark::kMillisecond);

} // namespace
