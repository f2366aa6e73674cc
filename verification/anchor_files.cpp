#include "verification/anchor_files.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "statics/state.h"

namespace zormd {

Ankerbuchzustand AB;

void AnkerbuchZuruecksetzen() {
    AB = Ankerbuchzustand{};
}

namespace {

using zorm1::P;

[[noreturn]] void AnzahlPruefen(int16_t n, const char* datei) {
    throw zor::CalcAbort(std::string("Zu viele Ankerlagen in \"") + datei + "\": " + std::to_string(n));
}

// Whether the stage in hand holds the project support j: a level that it does not hold has no force of this
// stage, and its 0 is none for the maxima.
bool Gehalten(int j) {
    for (int k = 1; k <= P.AnzAnker && k <= 8; ++k)
        if (std::fabs(P.ZAnker[k] - P.ZAuflager[j]) < 0.001f) return true;
    return false;
}

} // namespace

void GlfrLesen(const zormcom::Ankerlagendatei& a) {
    const int16_t n = a.AnzAnkerGesamt;
    if (n < 0 || n > kMaxAnkerSlots || static_cast<std::size_t>(n) > a.Lagen.size()) AnzahlPruefen(n, "ZORGLFR");
    P.EtaGl = a.EtaGl;
    P.AnzAnkerGesamt = n;
    for (int i = 1; i <= n; ++i) {
        const zormcom::Ankerlage& l = a.Lagen[static_cast<std::size_t>(i - 1)];
        P.ZAuflager[i] = l.Z;
        AB.AnkerNeigungRad[i] = l.NeigungGrad * P.GradZuRad;
        AB.AnkerLminD[i] = l.Lmin;
        AB.AnkerLmaxD[i] = l.Lmax;
    }
}

Ankerbuchdatei Ankerbuch(const zorm1::ProjectData& p, const Nachweiszustand& n, const Ankerbuchzustand& ab) {
    Ankerbuchdatei buch{p.EtaGl, p.AnzAnkerGesamt, n.GlfMaxAushub, n.GlfMaxGesamt, {}};
    for (int i = 1; i <= p.AnzAnkerGesamt && i <= kMaxAnkerSlots; ++i)
        buch.Lagen.push_back(std::array<float, 8>{p.ZAuflager[i], ab.AnkerNeigungRad[i], ab.AnkerLminD[i],
                                                  ab.AnkerLmaxD[i], ab.AnkerGlfWert[i], ab.AnkerKraftMax[i],
                                                  ab.AnkerAhMax[i], ab.AnkerLaengeBem[i]});
    return buch;
}

Ankerbuchdatei GlfSchreiben(Ankerbuchdatei buch) {
    const int16_t f = vb::FreeFile();
    vb::Open("ZORGLF.", vb::OpenMode::Output, f);
    vb::WriteGelesen(f, buch.EtaGl, buch.AnzAnkerGesamt, buch.GlfMaxAushub, buch.GlfMaxGesamt);
    for (auto& l : buch.Lagen)
        vb::WriteGelesen(f, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
    vb::Close(f);
    return buch;
}

void GlfLesen(const Ankerbuchdatei& buch) {
    const int16_t n = buch.AnzAnkerGesamt;
    if (n < 0 || n > kMaxAnkerSlots || static_cast<std::size_t>(n) > buch.Lagen.size()) AnzahlPruefen(n, "ZORGLF.");
    P.EtaGl = buch.EtaGl;
    P.AnzAnkerGesamt = n;
    N.GlfMaxAushub = buch.GlfMaxAushub;
    N.GlfMaxGesamt = buch.GlfMaxGesamt;
    for (int i = 1; i <= n; ++i) {
        const auto& l = buch.Lagen[static_cast<std::size_t>(i - 1)];
        P.ZAuflager[i] = l[0];
        AB.AnkerNeigungRad[i] = l[1];
        AB.AnkerLminD[i] = l[2];
        AB.AnkerLmaxD[i] = l[3];
        AB.AnkerGlfWert[i] = l[4];
        AB.AnkerKraftMax[i] = l[5];
        AB.AnkerAhMax[i] = l[6];
        AB.AnkerLaengeBem[i] = l[7];
    }
    for (int i = 1; i <= n; ++i) {
        const float c = std::cos(AB.AnkerNeigungRad[i]);
        const float g = zormc::St.gamMittel != 0.0f ? zormc::St.gamMittel : 1.0f;
        // A level that no stage with a valid result holds has no force to hand on (not the book's start
        // value).
        const float ah = AB.AnkerAhMax[i] <= kKeineAnkerkraft ? 0.0f : AB.AnkerAhMax[i];
        if (c != 0.0f) {
            N.AnkerKraft[i] = ah / c / g;
            if (P.RuheProz == 0.0f && P.TeilsicherheitenAn == 0) AB.AnkerKraftAktiv[i] = ah / c;
        }
    }
}

void AnkerbuchVorher(const zormcom::Ankerlagendatei& lagen, Ankerbuchdatei& buch, bool mitErgebnis) {
    if (P.AushNr == 1 && P.LFNr == 1) {
        for (int i = 1; i <= kMaxAnkerSlots; ++i) {
            AB.AnkerAhMax[i] = kKeineAnkerkraft;
            AB.AnkerLaengeBem[i] = 0.0f;
        }
    }
    if (P.AushNr == 1) {
        GlfrLesen(lagen);
        for (int i = 1; i <= kMaxAnkerSlots; ++i) {
            AB.AnkerKraftMax[i] = kKeineAnkerkraft;
            AB.AnkerGlfWert[i] = 0.0f;
        }
        buch = GlfSchreiben(Ankerbuch(P, N, AB));
    }
    GlfLesen(buch);
    // A stage without a valid result adds nothing to the maxima, a stage with one the forces of the levels it
    // holds.
    if (mitErgebnis)
        for (int j = 1; j <= P.AnzAnkerGesamt; ++j) {
            if (!Gehalten(j)) continue;
            AB.AnkerKraftMax[j] = std::max(AB.AnkerKraftMax[j], N.AnkerAh[j]);
            if (AB.AnkerAhMax[j] < N.AnkerAh[j]) {
                AB.AnkerAhMax[j] = N.AnkerAh[j];
                AB.AnkerMaxLF[j] = P.LFNr;
                AB.AnkerMaxAushub[j] = P.AushNr;
            }
        }
    buch = GlfSchreiben(Ankerbuch(P, N, AB));
    if (P.AushNr != 1) GlfLesen(buch);
}

void AnkerbuchNachher(Ankerbuchdatei& buch, bool mitErgebnis) {
    // A stage without a valid result adds neither its lengths nor its forces: the next stage's search starts
    // from the lengths of the last stage with a result.
    if (mitErgebnis) {
        for (int n = 1; n <= N.AnzAnkerGlf; ++n)
            for (int j = 1; j <= P.AnzAnkerGesamt; ++j)
                if (N.GlfAnkerZ[n] == P.ZAuflager[j]) AB.AnkerGlfWert[j] = N.AnkerLaenge[n];
        for (int j = 1; j <= P.AnzAnkerGesamt; ++j) {
            if (Gehalten(j)) {
                AB.AnkerKraftMax[j] = std::max(AB.AnkerKraftMax[j], N.AnkerAh[j]);
                AB.AnkerAhMax[j] = std::max(AB.AnkerAhMax[j], AB.AnkerKraftMax[j]);
            }
            AB.AnkerLaengeBem[j] = std::max(AB.AnkerLaengeBem[j], AB.AnkerGlfWert[j]);
        }
    }
    buch = GlfSchreiben(Ankerbuch(P, N, AB));
}

} // namespace zormd
