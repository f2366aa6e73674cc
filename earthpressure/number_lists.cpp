/*
 * Turns text into lists of small whole numbers and copies a handed-over input head into the shared
 * project data P. ZahlenAusText trims its text in place, then stores each run of digits after a
 * count slot. EingabekopfLaden checks the slope and layer counts before it writes them, and fills
 * the per-layer arrays of P from index 1.
 */
#include "earthpressure/number_lists.h"

#include "earthpressure/handover_b.h"

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"

using zorm1::P;

namespace zormb {

void ZahlenAusText(std::string& text, std::span<int16_t> liste) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        text.clear();
    } else {
        const auto ende = text.find_last_not_of(' ');
        text = text.substr(anfang, ende - anfang + 1);
    }
    // The trim above has already been written back into text when an empty list raises error 9
    // here.
    if (liste.empty()) throw vb::RuntimeError(9, "Index außerhalb des gültigen Bereichs");

    int16_t anzahl = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        // The value is checked after each digit, so it never grows past the int16_t range. For
        // "40000", the value 4000 becomes 40000 at the fifth digit and raises error 6.
        long wert = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            wert = wert * 10 + (text[i] - '0');
            if (wert > 32767) throw vb::RuntimeError(6, "Überlauf");
            ++i;
        }
        // The count is raised before the store because slot 0 holds it. A list of four slots
        // therefore takes three numbers. For example, "12 a-5 7" gives {3, 12, 5, 7}.
        ++anzahl;
        if (static_cast<std::size_t>(anzahl) >= liste.size())
            throw vb::RuntimeError(9, "Index außerhalb des gültigen Bereichs");
        liste[static_cast<std::size_t>(anzahl)] = static_cast<int16_t>(wert);
    }
    // The count is written last. After an error, liste[0] keeps its old value while some slots may
    // already hold new numbers.
    liste[0] = anzahl;
}

void EingabekopfLaden(const zormcom::Eingabekopf& k) {
    // Both counts are checked before they are stored, so the index loops below stay within the
    // arrays of P.
    if (k.AnzBoesch < 0 || k.AnzBoesch > zorm1::MaxBoeschungen)
        throw vb::RuntimeError(9, "Zu viele Böschungen in der Arbeitskopie \"WEXASAVE\"");
    P.AnzBoesch = k.AnzBoesch;
    BoeschungenLaden(k.Boeschungen);
    P.Wandart = k.Wandart;
    P.WandKopf = k.WandKopf;
    P.Erddruckart = k.Erddruckart;
    P.KonzFaktor = k.KonzFaktor;
    P.Etap = k.Etap;
    P.BeiwerteGegeben = k.BeiwerteGegeben;
    P.WandreibungStufen = k.WandreibungStufen;
    P.BBohl = k.BBohl;
    P.ABohl = k.ABohl;
    if (k.AnzErd < 0 || k.AnzErd > zorm1::MaxSchichtenDatei)
        throw vb::RuntimeError(9, "Zu viele Bodenschichten in der Arbeitskopie \"WEXASAVE\"");
    P.AnzErd = k.AnzErd;
    P.RuheProz = k.RuheProz;
    P.AnkerLaengen = k.AnkerLaengen;
    // This runs after the copy above, so any stored value above 1 ends as 0.
    if (P.WandreibungStufen > 1) P.WandreibungStufen = 0;
    P.ProjBez = k.ProjBez;
    P.ProjNr = k.ProjNr;
    P.PosName = k.PosName;
    P.GanzerNameOhneExt = k.GanzerNameOhneExt;
    P.Datum = k.Datum;
    // The layers are 0-based in the head and 1-based in P. Each row gives its eleven values in
    // this fixed column order.
    for (int i = 1; i <= P.AnzErd; ++i) {
        const auto& r = k.Schichten[static_cast<std::size_t>(i - 1)];
        P.SchichtDicke[i] = r[0];
        P.SchichtPhi[i] = r[1];
        P.SchichtDeltaA[i] = r[2];
        P.SchichtDeltaP[i] = r[3];
        P.SchichtCa[i] = r[4];
        P.SchichtCp[i] = r[5];
        P.SchichtGamma[i] = r[6];
        P.SchichtGammaAuftrieb[i] = r[7];
        P.SchichtEI[i] = r[8];
        P.SchichtGammaAush[i] = r[9];
        P.SchichtGammaAuftriebAush[i] = r[10];
    }
}

} // namespace zormb
