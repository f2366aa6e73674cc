#include "request/run_stages.h"

#include <string>

#include "design/design_stage.h"
#include "earthpressure/report_file.h"
#include "earthpressure/stage_a.h"
#include "earthpressure/stage_b.h"
#include "frame/project_data.h"
#include "frame/run_status.h"
#include "platform/runtime/vbfile.h"
#include "slipcircle/slip_circle_stage.h"
#include "statics/stage.h"
#include "verification/anchor_maxima.h"
#include "verification/slip_circle_table.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

using zorm1::P;

namespace zorrun {

namespace {

Laufstufen Standard() {
    // Runs on every call, so each StufenStandard registers the design again before the slots are
    // rebuilt.
    zormd::BemessungAnmelden(); // the governing sections of the design in the verification stage's slot
    Laufstufen s;
    s.EingabeAuswerten = [](Stufenwerte& w) {
        w.eingabe = zorma::EingabeAuswerten();
        w.sicker = w.eingabe.Sicker;
        // the report's first findings and questions: those of the echo of the input
        w.nachweis.Befunde.insert(w.nachweis.Befunde.begin(), w.eingabe.Befunde.begin(),
                                  w.eingabe.Befunde.end());
        w.nachweis.Rueckfragen.insert(w.nachweis.Rueckfragen.begin(), w.eingabe.Rueckfragen.begin(),
                                      w.eingabe.Rueckfragen.end());
    };
    s.ErddruckBerechnen = [](Stufenwerte& w) { w.erddruck = zormb::ErddruckBerechnen(w.eingabe, w.sicker); };
    s.WandStatik = [](Stufenwerte& w, zor::Laufstatus& status) {
        // The statics' seepage state replaces the earlier one, so a repeated pass (Nochmal) starts
        // from what this pass left.
        w.statik = zormc::WandStatik(w.eingabe, w.erddruck, w.sicker, w.senkungen, status);
        w.sicker = w.statik.Sicker;
    };
    s.Nachweise = [](Stufenwerte& w) { return zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis); };
    s.LastfallAbschliessen = [](Stufenwerte& w) { zormd::AnkerMaximaLastfall(w.nachweis.Ankerbuch); };
    s.LaufAbschliessen = LaufAbschliessen;
    return s;
}

Laufstufen& Installiert() {
    // Built on the first call only; a later StufenStandard assigns a new set to this same object,
    // so references from Stufen stay valid.
    static Laufstufen s = Standard();
    return s;
}

// The slip-circle input of the whole run: a header line and the working copy of the project file.
void GleitkreisEingabeSchreiben() {
    // Opened for output, so each run replaces the file of the run before.
    vb::FileGuard aus("wexasave.GL1", vb::OpenMode::Output);
    vb::Write(aus.nr(), "ZOR", "", "wexasave.GL1", "ZOR", "ZOR", int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4});
    {
        vb::FileGuard ein("WEXASAVE", vb::OpenMode::Input);
        // Copies the working copy line by line until its end, after the single header record.
        while (!vb::Eof(ein.nr()))
            vb::Print(aus.nr(), vb::LineInput(ein.nr()));
    }
    aus.Close();
}

// The hand-over files of a complete run: "wexasave.GL1", the anchor block "Gebrauchskraft" at the end of
// "wexasave.gl2" (only with support levels), "ANKMAX.-12".
void UebergabeDateienSchreiben() {
    using zormd::N;
    GleitkreisEingabeSchreiben();
    if (P.AnzAnkerGesamt > 0) {
        vb::FileGuard d("wexasave.gl2", vb::OpenMode::Append);
        vb::Write(d.nr(), "Gebrauchskraft");
        vb::Write(d.nr(), P.AnzAnkerGesamt);
        // Slots are indexed from 1, and the loop also stops at kMaxAnkerSlots whatever the anchor
        // count is.
        for (int i = 1; i <= P.AnzAnkerGesamt && i <= zormd::kMaxAnkerSlots; ++i)
            vb::Write(d.nr(), P.ZAuflager[static_cast<std::size_t>(i)], N.AnkerKraft[static_cast<std::size_t>(i)]);
        d.Close();
    }
    vb::FileGuard d("ANKMAX.-12", vb::OpenMode::Output);
    vb::Write(d.nr(), N.AnkerLaengeMax, N.GlfMaxGesamt, -100.0f);
    d.Close();
}

} // namespace

Laufstufen& Stufen() {
    return Installiert();
}

void StufenStandard() {
    Installiert() = Standard();
}

void LaufAbschliessen(Stufenwerte& werte) {
    // The maxima over all load cases are computed only with more than one load case and with
    // anchors.
    if (P.AnzLF > 1 && P.AnzAnker > 0) zormd::AnkerMaximaGesamt();
    UebergabeDateienSchreiben();
    if (P.GelaendebruchEin != 0) {
        // Because the slip circle closes every file, the indent is set and the report is reopened
        // for appending before its table is written.
        const std::vector<Zormg::Kreisergebnis> kreise = Zormg::GleitkreisRechnen(); // closes every file
        zorma::Bericht.Einrueckung = zorma::kBerichtEinzug;
        zorma::BerichtAnhaengen();
        zormd::GleitkreisTabelle(kreise, &werte.nachweis.Befunde);
    }
    zorma::Leerzeilen();
    zormd::Bemessung(&werte.nachweis.Befunde);
    zorma::Leerzeilen();
    zorma::BerichtSchliessen();
}

void StatikPlatzhalter(Stufenwerte&, zor::Laufstatus& status) {
    status = zor::Laufstatus::Weiter;
}

zormd::Nachweisausgang NachweisePlatzhalter(Stufenwerte&) {
    vb::CloseAll();
    return zormd::Nachweisausgang::Weiter;
}

void LaufAbschlussPlatzhalter(Stufenwerte&) {
    vb::CloseAll();
    GleitkreisEingabeSchreiben();
}

} // namespace zorrun
