#pragma once
// The example projects of tests/data as the whole-run tests use them, and the reset of everything a run leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_state.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbnum.h"
#include "request/headless_run.h"
#include "request/report_verdict.h"
#include "request/support_levels.h"
#include "slipcircle/state.h"
#include "tests/support/kept_findings.h"
#include "tests/support/large_project.h"

namespace zortest {

using zorm1::P;
using zorm1::ResetProjectData;

// Everything a whole run in the test's own process leaves behind, back to the start: windows, boxes, project
// data, header texts, every module's run state and the slip-circle arrays; the decimal separator pinned.
inline void LaufUmgebungZuruecksetzen() {
    vb::headless::ResetForms();
    vb::headless::Reset();
    ResetProjectData();
    Anzeigen::ResetH504();
    zor::LaufZuruecksetzen();
    Zormg::ZustandZuruecksetzen();
    vb::SetDecimalSeparator(',');
}

// Writes the example project `name` of tests/data (or, failing that, of examples/) to ziel, by default under its own name in the current folder.
// The copy names itself (statement 4) after its file, so that the report copy of a run lands beside it; under
// its own name the copy is the example byte for byte. The project data are reset before and after. "" when the
// example cannot be read or the copy not written.
inline std::string BeispielKopieren(const std::string& name, std::string ziel = "") {
    ResetProjectData();
    Anzeigen::ResetH504();
    Zormg::FelderDimensionieren();
    std::filesystem::path quelle = std::filesystem::path(ZOR_TEST_DATA) / name;
    if (!std::filesystem::exists(quelle)) quelle = std::filesystem::path(ZOR_EXAMPLES) / name;
    if (!zorm1::EingabeLesen(quelle.string())) return "";
    if (ziel.empty()) ziel = name;
    P.GanzerNameOhneExt = std::filesystem::path(ziel).filename().string();
    const bool ok = zorm1::EingabeSchreiben(ziel);
    ResetProjectData();
    Anzeigen::ResetH504();
    return ok ? ziel : "";
}

// Stage 3 of the strutted diaphragm wall in the project data (excavated to 12 m, a layer boundary at 13 m)
// redistributes its earth pressure by figure 8 at once (time 4, no superposition), with the foot searched on
// a free earth support from the excavation level.
inline void Figur8Setzen() {
    zormcom::AushubLaden(3);
    P.UmFigur = 8;
    P.Wandfuss = 1;
    P.ZWandfuss = P.zAush;
    P.Einsp = 0.0f;
    zormcom::AushubSpeichern(3);
    P.UmZeit[3] = 4;
    P.kzUeb[3] = 0;
}
// The example `beispiel` with the change `setzen` made to its project data, written to ziel (under that
// name); "" when it cannot be read or written.
template <class F> std::string VarianteSchreiben(const std::string& beispiel, const std::string& ziel, F setzen) {
    const std::string v = BeispielKopieren(beispiel, ziel);
    if (v.empty()) return "";
    ResetProjectData();
    Anzeigen::ResetH504();
    Zormg::FelderDimensionieren();
    if (!zorm1::EingabeLesen(v)) return "";
    setzen();
    P.GanzerNameOhneExt = std::filesystem::path(ziel).filename().string();
    const bool ok = zorm1::EingabeSchreiben(ziel);
    ResetProjectData();
    Anzeigen::ResetH504();
    return ok ? ziel : "";
}

// The strutted diaphragm wall with its layers and ground water whose last stage is set so (Figur8Setzen).
inline std::string SchlitzwandFigur8Schreiben(const std::string& ziel) {
    return VarianteSchreiben("Schlitzwand_gesteift_GW", ziel, Figur8Setzen);
}

// Stage s bedded below its effective excavation level with the rows (depth t below it, modulus MN/m3) as the
// stage page keeps them.
inline void BettungSetzen(int s, std::initializer_list<std::pair<float, float>> zeilen) {
    P.FussGebettet[s] = 1;
    P.BettAnz[s] = static_cast<int16_t>(zeilen.size());
    int i = 0;
    for (const auto& [t, c] : zeilen) {
        ++i;
        P.BettT(s, i) = t;
        P.BettC(s, i) = c;
    }
}

// The support levels rebuilt from the stages, every support horizontal, one per metre of wall, its length free
// between 5 and 20 m: the supports of the tests' generated walls.
inline void StuetzenWaagerechtSetzen() {
    Anker::AnkerAktualisieren();
    for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
        P.AnkerNeigungGrad[k] = 0.0f;
        P.AnkerAbstand[k] = 1.0f;
        P.AnkerLmin[k] = 5.0f;
        P.AnkerLmax[k] = 20.0f;
    }
}

// The cantilevered sheet pile wall of Spundwand_frei (excavated to 3.5 m) on a bedded foot given at 8.5 m, as
// the stage page enters it: no superposition, the bedding modulus growing with depth below the excavation
// level, k = 10 t MN/m3 down to t = 5 m (the foot), then 50 MN/m3.
inline void GebettetSetzen() {
    zormcom::AushubLaden(1);
    P.Wandfuss = 2;
    P.ZWandfuss = 8.5f;
    P.Einsp = 0.0f;
    zormcom::AushubSpeichern(1);
    P.kzUeb[1] = 0;
    BettungSetzen(1, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
}

// The projects the whole-run tests calculate, written into the current folder: the variants of the
// examples (BeispielKopieren), "Schlitzwand_Figur8", "Spundwand_gebettet" and the large generated project "gross"
// (tests/support/large_project.h) and its form in ground water "gross_gw". The file name, "" when it cannot
// be written.
inline std::string ProjektSchreiben(const std::string& name) {
    if (name == "Schlitzwand_Figur8") return SchlitzwandFigur8Schreiben(name);
    if (name == "Spundwand_gebettet") return VarianteSchreiben("Spundwand_frei", name, GebettetSetzen);
    if (name != "gross" && name != "gross_gw") return BeispielKopieren(name);
    ResetProjectData();
    Zormg::FelderDimensionieren();
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    const bool gemacht =
        name == "gross" ? GrossesProjekt(std::string(ZOR_TEST_DATA) + "/Traegerbohlwand_verankert")
                        : GrossesProjektMitGrundwasser(std::string(ZOR_TEST_DATA) + "/Schlitzwand_gesteift_GW");
    if (!gemacht) return "";
    P.GanzerNameOhneExt = name;
    const bool ok = zorm1::EingabeSchreiben(name);
    ResetProjectData();
    return ok ? name : "";
}

// The message boxes of the headless backend but the one that lists only the questions the report leaves to
// the user (which says nothing of the run's end; the box of a run not verified lists them below its findings).
inline std::vector<vb::MsgBoxRecord> OhneRueckfragen() {
    std::vector<vb::MsgBoxRecord> log;
    for (const auto& b : vb::headless::Log())
        if (b.prompt.rfind(zorrun::kRueckfragenKopf, 0) != 0) log.push_back(b);
    return log;
}

// Whether a headless run (its exit status `status`, the message boxes of the headless backend) went through
// to its end: complete without a message, or not verified with the one box that says so, each with or without
// the questions the report leaves to the user; any other message fails the test unless `andereErlaubt`.
inline bool Durchgelaufen(int status, bool andereErlaubt = false) {
    const auto log = OhneRueckfragen();
    for (const auto& b : log)
        if (!andereErlaubt && b.prompt.rfind(kNichtNachgewiesenKopf, 0) != 0)
            ADD_FAILURE() << b.title << ": " << b.prompt;
    if (status == zorrun::kLaufFertig) return log.empty();
    return status == zorrun::kLaufNichtFertig && log.size() == 1u &&
           log[0].prompt.rfind(kNichtNachgewiesenKopf, 0) == 0;
}

// How the headless run of a project that ProjektSchreiben writes ends (its exit status `status`, the message
// boxes of the headless backend): complete and without a message, or, for a project that does not meet every
// check (tests/support/kept_findings.h), through to its end with the one box that lists what it did not verify.
// The questions the report leaves to the user stand in the last box, where it asks any: in the box of what
// the run did not verify, or in a box of their own.
inline void LaufendePruefen(const std::string& name, int status) {
    const Nichtnachweise n = KeptNichtnachweise(name);
    const bool nicht = !n.zeilen.empty();
    EXPECT_EQ(status, nicht ? zorrun::kLaufNichtFertig : zorrun::kLaufFertig) << name;
    std::size_t fragen = 0;
    for (const auto& b : vb::headless::Log())
        fragen += b.prompt.find(zorrun::kRueckfragenKopf) != std::string::npos;
    EXPECT_EQ(fragen, KeptRueckfragen(name) ? 1u : 0u) << name;
    const auto log = OhneRueckfragen();
    if (!nicht) {
        for (const auto& b : log)
            ADD_FAILURE() << name << ": " << b.prompt;
        return;
    }
    ASSERT_EQ(log.size(), 1u) << name;
    EXPECT_EQ(BoxUnterschied(log[0].prompt, n), "") << name;
}

} // namespace zortest
