/*
 * Appends one plot record of a load case and stage to an item file. PlotSatzAnhaengen opens the
 * file for appending, picks the writer by the kind and closes the file again. Each writer starts
 * with LFNr and AushNr. Each list it writes is preceded by its count, clamped to the array bounds,
 * and then holds that many 1-based entries, so a reader can size its loops from the count. The
 * records draw on the shared state N, St and P as well as on w, and they copy the blocks handed on
 * from earlier stages verbatim through Block.
 */
#include "verification/plot_records.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "statics/state.h"
#include "verification/state.h"

using zorm1::P;
using zormc::St;

namespace zormd {

namespace {

// The lines of a block of an earlier stage, printed unchanged.
void Block(int16_t f, bool geschrieben, const std::vector<std::string>& zeilen) {
    // A block its stage did not write adds nothing, not even an empty line.
    if (!geschrieben) return;
    for (const std::string& z : zeilen)
        vb::Print(f, z);
}

void SatzA(int16_t f, const Plotbloecke& q, const Wandwerte& w) {
    Block(f, q.Erddruck.Geschrieben, q.Erddruck.Zeilen);
    const zor::Ordinatenliste& e = w.Erdwiderstand;
    // The count written must equal the pairs that follow: e.n = -1 writes 0 and no points, and a
    // count above kMaxSigmaVKopie writes only that many.
    const int16_t n = e.n < 0 ? int16_t{0}
                      : e.n > zormc::Statikzustand::kMaxSigmaVKopie
                          ? int16_t{zormc::Statikzustand::kMaxSigmaVKopie}
                          : e.n;
    vb::Write(f, P.LFNr, P.AushNr, n);
    // Entries are 1-based, so index 0 of z and e is never written.
    for (int i = 1; i <= n; ++i)
        vb::Write(f, e.z[static_cast<std::size_t>(i)], e.e[static_cast<std::size_t>(i)]);
}

// The count of the anchors of the deep slip plane that record "C" holds.
int AnkerGlfRecord() {
    // The same clamped count sizes record "C" and AnkerLaengeMaxFalten, so both see the same
    // anchors.
    return N.AnzAnkerGlf < 0 ? 0 : N.AnzAnkerGlf > kMaxAnkerGlf ? kMaxAnkerGlf : N.AnzAnkerGlf;
}

float Koten(const std::vector<float>& v, int i) {
    // An index past the vector's end yields 0 instead of reading out of range: with 5 entries, i =
    // 7 writes 0.
    return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0f;
}

void SatzB(int16_t f, bool normalkraft, const Wandwerte& w) {
    // A negative extra embedment is written as 0 and also leaves the foot unchanged.
    const float dt = w.DeltaT < 0.0f ? 0.0f : w.DeltaT;
    const int m = N.AnzKoten;
    // The foot is the grid point at index AnzKoten plus dt: 8.50 + 0.40 gives 8.90.
    const float fuss = Koten(N.KotenListe, m) + dt;
    vb::Write(f, P.LFNr, P.AushNr, N.AnzKoten, dt, fuss);
    // A zero gamMittel would divide by zero, so w is then written unscaled.
    const float gam = St.gamMittel != 0.0f ? St.gamMittel : 1.0f;
    for (int i = 1; i <= m; ++i) {
        vb::Write(f, Koten(N.KotenListe, i), Koten(N.KotenDruck, i), Koten(N.KotenW, i) / gam,
                  Koten(N.KotenM, i), Koten(N.KotenQKopie, i));
        // The normal force follows on its own line after each grid point, and only in the
        // "zzzplot2" variant.
        if (normalkraft) vb::Write(f, Koten(N.KotenN, i));
    }
}

// kurz is set for "wexasave.gl2": that variant ends after the line of EppArt and eph.n.
void SatzC(int16_t f, bool kurz, const Plotbloecke& bloecke, const Wandwerte& w) {
    const int a = AnkerGlfRecord();
    vb::Write(f, P.LFNr, P.AushNr, static_cast<int16_t>(a));
    for (int i = 1; i <= a; ++i) {
        const auto k = static_cast<std::size_t>(i);
        vb::Write(f, N.GlfAnkerZ[k], N.AnkerLaenge[k], N.GlfAnkerAh[k]);
    }
    vb::Write(f, N.zGLF, N.GlfAnkerKombination, N.GlfMaxAushub, w.zFuss, St.GleitWinkel1, St.GleitWinkel2,
              N.EtaGlf, St.BettungStufe, P.zAush);
    // The strut count is clamped to the anchor slots, so the loop below stays inside SteifenZ and
    // SteifenAh.
    const int s = N.AnzSteifen < 0 ? 0 : N.AnzSteifen > kMaxAnkerSlots ? kMaxAnkerSlots : N.AnzSteifen;
    vb::Write(f, static_cast<int16_t>(s));
    for (int i = 1; i <= s; ++i)
        vb::Write(f, N.SteifenZ[static_cast<std::size_t>(i)], N.SteifenAh[static_cast<std::size_t>(i)]);
    // At most 15 additional stresses are written, with the clamped count ahead of them.
    const int r = P.AnzZusatzSpannung < 0 ? 0 : P.AnzZusatzSpannung > 15 ? 15 : P.AnzZusatzSpannung;
    vb::Write(f, P.ZWasserErd, P.ZWasserLuft, static_cast<int16_t>(r), zormcom::Lauf.kzWasserenth);
    for (int i = 1; i <= r; ++i)
        vb::Write(f, P.ZusZ[static_cast<std::size_t>(i)], P.ZusSpannung[static_cast<std::size_t>(i)]);
    const auto& eph = w.Eph;
    vb::Write(f, N.EppArt, eph.n);
    if (kurz) return;
    // The passive points follow only when EppArt is not 0, and the loop also stops at
    // kMaxOrdinaten.
    if (N.EppArt != 0)
        for (int i = 1; i <= eph.n && i <= zor::kMaxOrdinaten; ++i) {
            const auto k = static_cast<std::size_t>(i);
            vb::Write(f, eph.z[k], eph.e[k], N.EphWinkel[k], N.EphGegAktE[k]);
        }
    Block(f, bloecke.Wasser.Geschrieben, bloecke.Wasser.Zeilen);
    // V(k) per metre of wall: the summary keeps it per pile for a soldier pile wall.
    const float vk = P.Wandart == 1 && P.ABohl != 0.0f ? N.SummeVk / P.ABohl : N.SummeVk;
    vb::Write(f, N.SummeVd, vk, zormd::N.zEndeStatik, zormd::N.Rhd, zormd::N.RdFuss, zormd::N.EdFuss,
              zormc::St.AbgeschnDruck, P.UmFigur, int16_t{0}, w.zFuss, zormc::St.HUmlagerung);
    const auto& gb = N.GrundbruchPlot;
    // At most 250 pairs of the load-diagram copy are written, with the clamped count leading the
    // line.
    const int q = zormc::St.AnzAuflagerVersch < 0     ? 0
                  : zormc::St.AnzAuflagerVersch > 250 ? 250
                                                      : zormc::St.AnzAuflagerVersch;
    vb::Write(f, static_cast<int16_t>(q), w.EinspErg, zormc::St.Rvd, zormc::St.EpFaktor, zormc::St.gamMittel,
              gb[0], gb[1], gb[2]);
    for (int i = 1; i <= q; ++i)
        vb::Write(f, St.LastbildKopieZ[static_cast<std::size_t>(i)],
                  St.LastbildKopieE[static_cast<std::size_t>(i)]);
    vb::Write(f, N.GlfEavAW, N.GlfEahAW, N.GlfEahWand, N.GlfEavWand, N.GlfSumCh, N.GlfSumCv, N.GlfQhMoegl,
              N.GlfQvMoegl, N.GlfSumG, N.GlfAhMoegl, N.GlfAvMoegl);
    // the line of the force polygon's points closes with the run's partial factors on the earth pressure and
    // on the resistance (0 with global safety), which the statics picture states as the safety required: the
    // pictures may be drawn where the run's factors are no longer in memory
    // and then with the records of the stage's checks that the pictures print, as the report prints them
    std::vector<vb::WriteItem> c16{N.GlfXSchwerpunkt,
                                   N.GlfZEahWand,
                                   N.GlfZEahAW,
                                   N.GlfXQMoegl,
                                   N.GlfQh,
                                   N.GlfQv,
                                   N.GlfSumAh,
                                   N.GlfSumAv,
                                   N.GlfXQ,
                                   zormcom::Vorgaben.gamEWirk,
                                   zormcom::Vorgaben.gamReWirk};
    // The check items join the same item list, so they close the force polygon's line rather than
    // starting one of their own.
    for (const float v : StufennachweisPosten(w.Nachweise))
        c16.emplace_back(v);
    vb::WriteItems(f, std::span<const vb::WriteItem>(c16));
}

} // namespace

void AnkerLaengeMaxFalten() {
    // The maximum only grows: the value already in N.AnkerLaengeMax is kept when no anchor exceeds
    // it.
    for (int i = 1; i <= AnkerGlfRecord(); ++i)
        N.AnkerLaengeMax = std::max(N.AnkerLaengeMax, N.AnkerLaenge[static_cast<std::size_t>(i)]);
}

void PlotSatzAnhaengen(const std::string& art, const std::string& datei, const Plotbloecke& bloecke,
                       const Wandwerte& w) {
    // Any other kind returns before the file is opened, so the file is left untouched.
    if (art != "A" && art != "B" && art != "C") return;
    vb::FileGuard d(datei, vb::OpenMode::Append);
    // The variant is chosen by exact name: a datei given with a directory in front matches neither
    // name, so "B" then omits the normal force and "C" is written in full.
    if (art == "A")
        SatzA(d.nr(), bloecke, w);
    else if (art == "B")
        SatzB(d.nr(), datei == "zzzplot2", w);
    else
        SatzC(d.nr(), datei == "wexasave.gl2", bloecke, w);
    // The file is closed right after its one record.
    d.Close();
}

} // namespace zormd
