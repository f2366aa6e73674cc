/*
 * Inserts and deletes soil layers in the 1-based per-layer arrays of P, which hold at most 8
 * layers, by moving whole layers with SchichtKopieren. The page calls BodenLoesch or BodenNeu with
 * a layer number, and calls Zurueck on leaving.
 */
#include "dialogs/project/frmBoden0.h"

#include "frame/project_data.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"

using zorm1::P;

frmBoden0::frmBoden0()
    : EinfuegenLoeschenSeite({.name = "frmBoden0",
                              .titel = "Boden0",
                              .rahmen = "Bodenschichten :",
                              .loeschen = "Schicht  eliminieren    .......  Nr.",
                              .einfuegen = "Schicht einfügen vor  .......  Nr.",
                              .anzahl = P.AnzErd,
                              .hoechstens = 8,
                              .loesche = &BodenLoesch,
                              .fuegeEin = &BodenNeu,
                              .zurueck = &Zurueck}) {}

// Copies every per-layer field of layer q into layer z, so that both shifts move a layer as one
// unit.
void frmBoden0::SchichtKopieren(int16_t z, int16_t q) {
    P.SchichtDicke[z] = P.SchichtDicke[q];
    P.SchichtPhi[z] = P.SchichtPhi[q];
    P.SchichtDeltaA[z] = P.SchichtDeltaA[q];
    P.SchichtDeltaP[z] = P.SchichtDeltaP[q];
    P.SchichtCa[z] = P.SchichtCa[q];
    P.SchichtCp[z] = P.SchichtCp[q];
    P.SchichtGamma[z] = P.SchichtGamma[q];
    P.SchichtGammaAuftrieb[z] = P.SchichtGammaAuftrieb[q];
    P.SchichtGammaAush[z] = P.SchichtGammaAush[q];
    P.SchichtGammaAuftriebAush[z] = P.SchichtGammaAuftriebAush[q];
    P.SchichtEI[z] = P.SchichtEI[q];
    P.SchichtKaghVorgabe[z] = P.SchichtKaghVorgabe[q];
    P.SchichtKachVorgabe[z] = P.SchichtKachVorgabe[q];
    P.SchichtKpchVorgabe[z] = P.SchichtKpchVorgabe[q];
    P.SchichtKpghVorgabe[z] = P.SchichtKpghVorgabe[q];
    P.SchichtDeltaANeu[z] = P.SchichtDeltaANeu[q];
    P.SchichtDeltaPNeu[z] = P.SchichtDeltaPNeu[q];
}

void frmBoden0::BodenLoesch(int16_t i) {
    // At least one layer must remain, and i must lie within 1..AnzErd. The shift runs upward from
    // i: for AnzErd 3 and i 2 it copies 3 to 2, then 4 to 3, and the count becomes 2.
    if (P.AnzErd <= 1 || i < 1 || i > P.AnzErd || P.AnzErd > 8) return;
    for (int16_t k = i; k <= P.AnzErd; ++k)
        SchichtKopieren(k, int16_t(k + 1));
    --P.AnzErd;
}

void frmBoden0::BodenNeu(int16_t i) {
    // Runs from the top down so that no layer is overwritten before it moves. For AnzErd 3 and i 2
    // it copies 3 to 4, then 2 to 3, and the count becomes 4, leaving slot 2 as a copy of the old
    // layer 2.
    if (i < 1 || i > P.AnzErd || P.AnzErd >= 8) return;
    for (int16_t k = P.AnzErd; k >= i; --k)
        SchichtKopieren(int16_t(k + 1), k);
    ++P.AnzErd;
}

void frmBoden0::Zurueck() {
    // Shows the selection page again and puts the new count into its txtAushub box 4.
    if (vb::Form* a = vb::LoadedForm("frmAuswahl")) {
        if (vb::Control* c = a->find("txtAushub", 4))
            if (auto* t = dynamic_cast<vb::TextBox*>(c)) t->setText(vb::Str(P.AnzErd));
        a->Show();
        if (vb::Control* c = a->find("optAuswahl", 2); c && c->canTakeFocusNow()) c->SetFocus();
    }
}
