// The critical slip circle of the overall-stability check on the statics picture, from "DIDUVU.PLT".
#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "graphics/pictures.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "verification/slip_circle_table.h"

using zorm1::P;

namespace zorg {

namespace {

// The status of the search of the load case and stage as "DIDUVU.ERG" holds it (load case, stage, xM, zM, R,
// eta, status, deep-centre flag per line); 0 where the file has no such record.
int16_t Status(int16_t lf, int16_t stufe) {
    if (!vb::FileExists("DIDUVU.ERG")) return 0;
    try {
        vb::FileGuard f("DIDUVU.ERG", vb::OpenMode::Input);
        while (!vb::Eof(f.nr())) {
            int16_t l = 0, s = 0, status = 0, tief = 0;
            float x = 0, z = 0, r = 0, eta = 0;
            vb::Input(f.nr(), l, s, x, z, r, eta, status, tief);
            if (l == lf && s == stufe) return status;
        }
    } catch (const vb::RuntimeError&) {
        // a short or damaged file: no status
    }
    return 0;
}

} // namespace

bool GleitkreisLesen(int16_t lf, int16_t stufe, Gleitkreis& k) {
    if (!vb::FileExists("DIDUVU.PLT")) return false;
    try {
        vb::FileGuard f("DIDUVU.PLT", vb::OpenMode::Input);
        while (!vb::Eof(f.nr())) {
            int16_t l = 0, s = 0, n = 0;
            vb::Input(f.nr(), l, s, n);
            Gleitkreis g;
            vb::Input(f.nr(), g.xM, g.zM, g.R, g.eta);
            if (n < 0) return false;
            g.x.resize(static_cast<size_t>(n));
            g.z.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                vb::Input(f.nr(), g.x[static_cast<size_t>(i)], g.z[static_cast<size_t>(i)]);
            if (l == lf && s == stufe) {
                k = std::move(g);
                k.status = Status(lf, stufe);
                return true;
            }
        }
    } catch (const vb::RuntimeError&) {
        // a short or damaged file: no circle
    }
    return false;
}

void GleitkreisZeichnen(Flaeche& z, int16_t lf, int16_t stufe) {
    Gleitkreis k;
    if (!GleitkreisLesen(lf, stufe, k) || k.x.empty()) return;
    z.SetDrawStyle(vb::draw::vbDot);
    for (size_t i = 1; i < k.x.size(); ++i)
        z.Line(k.x[i - 1], k.z[i - 1], k.x[i], k.z[i]);
    z.Line(k.xM, k.zM, k.x.front(), k.z.front());
    z.Line(k.xM, k.zM, k.x.back(), k.z.back());
    z.SetDrawStyle(vb::draw::vbSolid);
    for (int i = 1; i <= 5; ++i)
        z.Circle(k.xM, k.zM, i * P.Massstab * 0.0001);
    const bool teilsi = P.TeilsicherheitenAn != 0;
    const double xC = 2 * Grafik().BildLinks / 3;
    const double x3 = xC + z.TextWidth("= Radius  ");
    const double h = z.TextHeight("A");
    double y = Grafik().BildOben / 2;
    // the legend's rows, each of three parts on one line, move together
    std::vector<Textzeile> legende;
    auto zeile = [&](const std::string& wert, const std::string& zwei, const std::string& drei) {
        if (!wert.empty()) legende.push_back({xC - z.TextWidth(wert), y, wert});
        legende.push_back({xC, y, zwei});
        legende.push_back({x3, y, drei});
        y += h;
    };
    const auto zahl = [](float v) { return vb::Trim(vb::Format(v, "#####0.00")); };
    zeile(zahl(k.xM), " = xM", ";  maßgebender Punkt");
    zeile(zahl(k.zM), " = zM", ";  beim Geländebruch-Nachweis");
    zeile(zahl(k.R), " = Radius", ";  nach DIN 4084 (1981).");
    // the safety (the utilisation) as the result table of the report prints it: its record, or the words it
    // has in place of a figure
    const zormd::Gleitkreisurteil u = zormd::GleitkreisUrteil(
        k.eta, k.status, teilsi, zormd::GleitkreisErfSicherheit(P.Erddruckart, P.RuheProz));
    const std::string name = teilsi ? " = Ed/Rd" : " = etamin";
    if (u.zahl)
        zeile(u.zahl->Zahl(), name,
              std::string(teilsi ? ";  Ausnutzung nach GZ GEO-3"
                                 : ";  erf. bei akt.Erddr. 1.3, bei Ruhedruck 1.4") +
                  (u.zahl->erfuellt ? "" : "  UNZUL."));
    else
        zeile("", name, ";  " + u.Ersatztext(teilsi));
    if (k.eta < 1) legende.push_back({x3, y, "   ?!?!?!?!?!?!?!?!?!"});
    BlockBeschriften(z, legende);
}

} // namespace zorg
