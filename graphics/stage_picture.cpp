// The stage overlay of a statics picture: supports in force, the next support, the excavation level with
// its sloped bottom, the water levels and the permanent loads on the excavation bottom.
#include <algorithm>
#include <cmath>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "graphics/pictures.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace zorg {
namespace {

// The current point is set first because Beschriften writes at the surface's current position, as
// every label of the stage drawing does.
void DruckeStufe(Flaeche& z, double x, double y, const std::string& t) {
    z.SetCurrentX(x);
    z.SetCurrentY(y);
    Beschriften(z, t);
}

// A water level's label: the depth with "W", and the elevation with "W" in parentheses.
std::string WasserText(float zt) {
    const std::string tiefe = vb::Trim(vb::Format(zt, "#####0.00"));
    // Without a wall-head elevation only the depth is shown; e.g. zt 3.5 with KoteOKWand 100 gives
    // "3.50(96.50W)".
    if (P.KoteOKWand == 0) return tiefe + "W";
    return tiefe + "(" + vb::Trim(vb::Format(P.KoteOKWand - zt, "#####0.00")) + "W)";
}

} // namespace

// Both values go through vb::WieGelesen before they are compared, so a level matches a table row
// by that mapped value rather than by raw float equality.
bool KoteGleich(float z, float kote) {
    return vb::WieGelesen(z) == vb::WieGelesen(kote);
}

int AnkerZeileAufHoehe(float z) {
    // The count is clamped to 0..kMaxAnkerLagen, so a wrong count cannot index past the 1-based
    // ZAuflager rows; the last matching row wins and 0 means no row.
    const int lagen = std::clamp<int>(P.AnzAnkerGesamt, 0, kMaxAnkerLagen);
    int zeile = 0;
    for (int j = 1; j <= lagen; ++j)
        if (KoteGleich(z, P.ZAuflager[static_cast<size_t>(j)])) zeile = j;
    return zeile;
}

float NeigungAufHoehe(float z) {
    const int j = AnkerZeileAufHoehe(z);
    return j > 0 ? P.AnkerNeigungGrad[static_cast<size_t>(j)] : 0.0f; // no row: drawn horizontal
}

void WasserAnkerZeichnen(Flaeche& z, int16_t stufe) {
    const StufenWerte w = StufeAusTabelle(stufe); // a copy: drawing changes no project data
    const PlotSatz& s = Grafik().plot;
    const float u = Grafik().ZeichenEinheit, d = P.DWand;
    const float xL = Grafik().BildLinks, xR = Grafik().BildRechts, zB = Grafik().BildUnten;
    z.SetDrawStyle(vb::draw::vbSolid);
    const bool kopf = P.WandKopf == 2 || P.WandKopf == 3;
    // The heading is printed whenever a support follows below: a next anchor level other than 99,
    // anchors in force, or a head support (WandKopf 2 or 3).
    if (w.ZNextAnker != 99.0f || w.AnzAnker > 0 || kopf)
        DruckeStufe(z, xL + 4 * u, -2 * z.TextHeight("Ank./St."), "Ank./St.");
    if (kopf) {
        Schraffur(z, xL + 8 * u, 0, 2);
        Schraffur(z, -d, 0, 2);
        // The head's level label appears only when a wall-head elevation is given.
        if (P.KoteOKWand != 0) {
            const std::string t = KotenText(0);
            DruckeStufe(z, xL + 10 * u, -z.TextHeight(t) / 2, t);
        }
    }
    for (int i = 1; i <= w.AnzAnker; ++i) {
        const float za = w.ZAnker[static_cast<size_t>(i)];
        Schraffur(z, xL + 8 * u, za, 2);
        // The wedge is tilted by the inclination of the anchor-table row at this level, converted
        // to radians.
        KeilSymbol(z, -d, za, P.GradZuRad * NeigungAufHoehe(za));
        const std::string t = KotenText(za);
        DruckeStufe(z, xL + 10 * u, za - z.TextHeight(t) / 2, t);
    }
    // The next support is marked only where it lies above the frame's bottom edge.
    if (w.ZNextAnker < zB) {
        Markierung(z, xL + 8 * u, w.ZNextAnker, 2);
        Markierung(z, -d, w.ZNextAnker, 2);
        const std::string t = KotenText(w.ZNextAnker);
        DruckeStufe(z, xL + 10 * u, w.ZNextAnker - z.TextHeight(t) / 2, t);
    }
    // Two thirds of the way from the left edge to the wall face; e.g. xL -30, d 0.6 gives xS
    // -10.4.
    const float xS = xL + 2 * (-d - xL) / 3;
    Schraffur(z, xS, w.zAush, 3);
    {
        const std::string t = KotenText(w.zAush);
        // The label stands 1.4 text heights above its level line, centred on xS.
        DruckeStufe(z, xS - z.TextWidth(t) / 2, w.zAush - 1.4 * z.TextHeight(t), t);
    }
    if (w.ZWasserLuft < zB) {
        const float zW = w.ZWasserLuft;
        z.SetDrawStyle(vb::draw::vbDash);
        z.Line(xL, zW, 0, zW);
        z.SetDrawStyle(vb::draw::vbSolid);
        // The warning is shown only when flow is switched on and the water lies deeper than the
        // lengthened foot.
        if (s.zFuss + s.DeltaTPlot < zW && zormcom::Lauf.kzStroem != 0)
            DruckeStufe(z, xL + 4 * u, zW + 4 * u,
                        "*** Wasser tiefer als Wandfuß: Berechnung mit Strömungseinfluß unbrauchbar ***");
        const float xW = xL + (-d - xL) / 3;
        Markierung(z, xW, zW, 3);
        WasserspiegelZeichen(z, xW, zW);
        const std::string t = WasserText(zW);
        DruckeStufe(z, xW - z.TextWidth(t) / 2, zW - 1.4 * z.TextHeight(t), t);
    }
    if (w.ZWasserErd < zB) {
        const float zE = w.ZWasserErd;
        z.SetDrawStyle(vb::draw::vbDash);
        z.Line(0, zE, LinienEndeRechts(), zE);
        z.SetDrawStyle(vb::draw::vbSolid);
        const float xE = 0.2f * xR;
        Markierung(z, xE, zE, 3);
        WasserspiegelZeichen(z, xE, zE);
        const std::string t = WasserText(zE);
        DruckeStufe(z, xE - z.TextWidth(t) / 2, zE - 1.4 * z.TextHeight(t), t);
    }
    z.SetDrawWidth(3);
    const float x1 = w.StBx1, x2 = w.StBx2, H = w.StBH, zS = w.zAush;
    // The bottom is three thick segments: level from the wall face to x1, the slope from x1 to x2
    // dropping by H, then level to the left edge.
    z.Line(x1 - d, zS, -d, zS);
    z.Line(x1 - d, zS, x2 - d, zS + H);
    z.Line(x2 - d, zS + H, xL, zS + H);
    z.SetDrawWidth(1);
    float qmax = 0;
    for (int i = 1; i <= w.AnzSohlLast; ++i)
        qmax = std::max(qmax, w.SohlLastQ[static_cast<size_t>(i)]);
    // Without a positive load nothing more is drawn, which also keeps the division by qmax away
    // from zero.
    if (qmax <= 0) return;
    for (int i = 1; i <= w.AnzSohlLast; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Both ends are clamped to the left edge and ordered so that xa is the larger x.
        float a1 = std::max(w.SohlLastX1[k], xL), a2 = std::max(w.SohlLastX2[k], xL);
        float xa = a1 - d, xb = a2 - d;
        if (xa < xb) std::swap(xa, xb);
        // The heights scale to the largest load, which is drawn 16u tall; e.g. q 10 with qmax 20
        // and u 1 gives ztop = zq - 8.
        const float zq = w.SohlLastZ[k], ztop = zq - 16 * u * w.SohlLastQ[k] / qmax;
        z.Line(xa, zq, xb, ztop, vb::draw::kNoColor, vb::draw::LineKind::Box);
        if (u > 0) {
            // Hatch lines run every 4u from 2u in; the count is capped at 20000 so a huge width
            // cannot stall drawing.
            const double n = std::min<double>(std::nearbyint((xa - xb) / u), 20000.0);
            for (int j = 2; j <= n; j += 4)
                z.Line(xb + j * u, zq, xb + j * u, ztop);
        }
        // its value over the part of it that the frame shows (a load reaching beyond the left edge)
        const std::string t = vb::Trim(vb::Str(w.SohlLastQ[k]));
        const float mitte = xa > xL ? (xa + std::max(xb, xL)) / 2 : (xa + xb) / 2;
        DruckeStufe(z, mitte - z.TextWidth(t) / 2, zq - 1.2 * z.TextHeight(t), t);
    }
}

} // namespace zorg
