// What the foot's searches read off a solved beam: the forces that hold the wall, the deflections and the
// wall's own loads, from rows given as a value.
#include "statics/stage_beam_solution.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "frame/project_data.h"
#include "statics/beam_solver.h"

using zorm1::P;

namespace zormc {

Zeilensicht StatikZeilen() {
    // A negative row count gives an empty span. The span only views St's table, so it holds only
    // while that table is unchanged.
    const std::size_t n = St.AnzZeilen > 0 ? static_cast<std::size_t>(St.AnzZeilen) : 0;
    return {std::span<const Ergebniszeile>(St.ErgebnisTabelle.data(), n), St.ErdauflagerZeile, St.KopfUnbekannte,
            St.FussBedingung};
}

float Felslager(const Zeilensicht& s) {
    // Only a foot code of 1 at index 2 lets the rows be read. The first end row found gives the
    // force.
    if (s.Fuss[2] != 1) return 0.0f;
    for (const Ergebniszeile& r : s.Zeilen)
        if (static_cast<int>(r[kArt]) == kEnde) return -r[kQ];
    return 0.0f;
}

bool KopfGehalten(const Zeilensicht& s) {
    return s.Kopf[1] == 1 || s.Kopf[2] == 1;
}

std::vector<int> StuetzenZeilen(const Zeilensicht& s) {
    std::vector<int> z;
    // Starting at 1 skips row 0, so the head row never counts as a support.
    for (std::size_t i = 1; i < s.Zeilen.size(); ++i)
        if (static_cast<int>(s.Zeilen[i][kArt]) == kAuflager && static_cast<int>(i) != s.ErdauflagerZeile)
            z.push_back(static_cast<int>(i));
    return z;
}

std::vector<double> Haltekraefte(const Zeilensicht& s) {
    std::vector<double> k{Felslager(s)};
    // With fewer than two rows a held head still adds an entry (0), so the list keeps its length
    // and order.
    if (KopfGehalten(s)) k.push_back(s.Zeilen.size() < 2 ? 0.0f : s.Zeilen[1][kQ]);
    for (int i : StuetzenZeilen(s))
        k.push_back(s.Zeilen[static_cast<std::size_t>(i)][kP1 + 3]);
    return k;
}

float DurchbiegungBeiKnoten(const Zeilensicht& s, float z) {
    float w = 0.0f;
    for (std::size_t i = 1; i < s.Zeilen.size(); ++i) {
        const auto& r = s.Zeilen[i];
        // A later row matching z overrides an earlier one. The loop stops at the first row deeper
        // than z + 0.0005, so the rows must ascend in depth.
        if (std::fabs(r[kTiefe] - z) < 0.0005f) w = r[kW];
        if (r[kTiefe] > z + 0.0005f) break;
    }
    return w;
}

std::vector<double> DurchbiegungenBei(const Zeilensicht& s, const std::vector<double>& tiefen) {
    std::vector<double> w(tiefen.size(), 0.0);
    std::size_t j = 0;
    // Rows and depths are walked together and j only advances, so both must ascend. Depths below
    // the end row stay 0.
    for (std::size_t i = 1; i < s.Zeilen.size() && j < tiefen.size(); ++i) {
        const auto& r = s.Zeilen[i];
        const bool feld = static_cast<int>(r[kArt]) == kFeld;
        // A field row's kP1 is its length, so oben is its top. Any other row covers just its own
        // depth.
        const double unten = r[kTiefe], oben = feld ? unten - r[kP1] : unten;
        for (; j < tiefen.size() && tiefen[j] <= unten; ++j) {
            if (!feld || tiefen[j] >= unten || tiefen[j] < oben) {
                w[j] = r[kW];
                continue;
            }
            // Slot 0 stays 0. Slots 1..4 take the four values from kW on of the row above: the
            // state at this field's top.
            std::array<double, 5> o{};
            for (int k = 1; k <= 4; ++k)
                o[static_cast<std::size_t>(k)] = s.Zeilen[i - 1][static_cast<std::size_t>(kW + k - 1)];
            // Example: a field ending at 2.5 with length 0.5 has its top at 2.0, so depth 2.3 is
            // evaluated 0.3 below the top.
            w[j] = FeldAuswerten(r, o, static_cast<float>(tiefen[j] - oben)).Zustand[1];
        }
        if (static_cast<int>(r[kArt]) == kEnde) break;
    }
    return w;
}

Lastwirkung WandlastenDerZeilen(const Zeilensicht& s, float zF) {
    Lastwirkung w;
    for (const Ergebniszeile& r : s.Zeilen) {
        if (static_cast<int>(r[kArt]) != kPunkt || r[kP1 + 4] != 0.0f) continue;
        // Example: h = 10 at depth 2 with zF = 5 adds 10 to the force and 30 minus kP1 + 2 to the
        // moment.
        const double h = -static_cast<double>(r[kP1 + 3]);
        w.Kraft += h;
        w.Moment += h * (static_cast<double>(zF) - r[kTiefe]) - r[kP1 + 2];
    }
    return w;
}

float Felslager() {
    return Felslager(StatikZeilen());
}

std::vector<double> Haltekraefte() {
    return Haltekraefte(StatikZeilen());
}

Lastwirkung WandlastenDerZeilen(float zF) {
    return WandlastenDerZeilen(StatikZeilen(), zF);
}

Balkenaufgabe StufenAufgabe(const zor::Ordinatenliste& lastbild, const std::array<int16_t, 3>& fuss) {
    Balkenaufgabe a;
    a.Lastbild = lastbild;
    a.Bettung = St.BettFeder;
    // The anchors are read from index 1, so P.ZAnker[0] is never used.
    for (int i = 1; i <= P.AnzAnker; ++i)
        a.Stuetzen.push_back(P.ZAnker[static_cast<std::size_t>(i)]);
    a.AuflagerKopf = St.AnzAuflagerKopf;
    a.Fuss = fuss;
    return a;
}

Balkenergebnis StatikErgebnis(bool geloest) {
    Balkenergebnis r;
    r.Geloest = geloest;
    // Every status other than Stop becomes Offen.
    r.Status = St.StatikStatus == zor::Laufstatus::Stop ? zor::Laufstatus::Stop : zor::Laufstatus::Offen;
    const Zeilensicht s = StatikZeilen();
    // The rows are copied, so the result outlives later changes to St.
    r.Zeilen.assign(s.Zeilen.begin(), s.Zeilen.end());
    r.ErdauflagerZeile = s.ErdauflagerZeile;
    r.Kopf = s.Kopf;
    r.Fuss = s.Fuss;
    r.Knoten = St.Knoten;
    r.zGelenk = St.zGelenk;
    return r;
}

} // namespace zormc
