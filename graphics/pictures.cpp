#include "graphics/pictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "graphics/envelope_picture.h"
#include "graphics/picture_sequence.h"
#include "graphics/result_picture.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "report/page_header_boxes.h"

namespace zorg {

namespace {

// The drawers of picture kind art after the page set-up.
bool Zeichnen(Flaeche& z, int16_t art, int16_t stufe, int16_t lf) {
    if (!MassstabEinrichten(z)) return false;
    switch (art) {
    case kSystem:
        SystemZeichnen(z, 0, 0);
        break;
    case kStatik:
        Grafik().stufe = StufeAusTabelle(stufe);
        SystemZeichnen(z, 1, stufe);
        LastenZeichnen(z, lf, stufe);
        WasserAnkerZeichnen(z, stufe);
        StatikZeichnen(z, lf, stufe);
        if (zorm1::P.GelaendebruchEin != 0) GleitkreisZeichnen(z, lf, stufe);
        SkalenZahlenDrucken(z); // over the finished picture
        break;
    case kErgebnis:
        ErgebnisseZeichnen(z, lf, stufe);
        break;
    case kHuelleLF:
        UeberlagerungZeichnen(z, lf, 0);
        break;
    case kHuelleAlle:
        UeberlagerungZeichnen(z, 0, 1);
        break;
    default:
        break;
    }
    return true;
}

// A recorder standing in for the surface: the same drawing area, resolution and kind (printer with its
// orientation, or window), measuring text as the surface does.
std::unique_ptr<vb::draw::RecordingSurface> Abbild(Flaeche& z) {
    using vb::draw::RecordingSurface;
    std::unique_ptr<RecordingSurface> a;
    const double w = z.DeviceWidthTwips(), h = z.DeviceHeightTwips();
    if (z.IsPrinter()) {
        const auto dpi = static_cast<int16_t>(std::lround(1440.0 / z.TwipsPerPixelX()));
        a = RecordingSurface::Printer(std::min(w, h), std::max(w, h), dpi);
        a->SetOrientation(z.Orientation());
    } else {
        a = RecordingSurface::Screen(w / z.TwipsPerPixelX(), h / z.TwipsPerPixelY(), z.TwipsPerPixelX());
    }
    a->SetMeasure([&z](std::string_view zeile, const vb::draw::FontSpec& f) {
        const vb::draw::FontSpec vorher = z.Font();
        z.SetFont(f);
        const std::string t(zeile);
        const vb::draw::Extent e{std::fabs(z.ToTwipsX(z.TextWidth(t)) - z.ToTwipsX(0)),
                                 std::fabs(z.ToTwipsY(z.TextHeight(t)) - z.ToTwipsY(0))};
        z.SetFont(vorher);
        return e;
    });
    return a;
}

} // namespace

bool BildZeichnen(Flaeche& z, int16_t art, int16_t stufe, int16_t lf) {
    // A first run on a recorder finds the picture's lines and filled boxes, which its labels then keep
    // clear of; the picture drawn anew gives the same lines (a drawing changes nothing it reads).
    auto& g = Grafik();
    g.hindernisse.Leeren();
    {
        const auto lauf = Abbild(z);
        g.vorlauf = lauf.get();
        g.vorlaufStellen.clear();
        const bool ok = Zeichnen(*lauf, art, stufe, lf);
        g.vorlauf = nullptr;
        if (ok) g.hindernisse.Aufnehmen(*lauf, std::move(g.vorlaufStellen));
        g.vorlaufStellen.clear();
    }
    const bool ok = Zeichnen(z, art, stufe, lf);
    g.hindernisse.Leeren();
    return ok;
}

bool BildDrucken(Flaeche& d, int16_t art, int16_t stufe, int16_t lf, int16_t bildNr,
                 const std::function<void()>& gezeichnet) {
    using zorm1::P;
    const std::string tag = "B" + vb::Trim(vb::Str(static_cast<int16_t>(bildNr + 100)));
    d.SetDocumentName(P.GanzerName, tag);
    d.SetOrientation(P.Querformat != 0 ? vb::draw::vbPRORLandscape : vb::draw::vbPRORPortrait);
    Grafik().Kennung = {tag, P.GanzerName}; // the labels keep the tag's corner free
    const bool ok = BildZeichnen(d, art, stufe, lf);
    Grafik().Kennung = {};
    if (!ok) {
        d.KillDoc();
        return false;
    }
    if (gezeichnet) gezeichnet();
    GrafikRandLoeschen(d);
    KennungDrucken(d, KennungAufSeite(d, tag, P.GanzerName));
    const Zustand& g = Grafik();
    const Anzeigen::GrafikSeite seite{g.BildLinks,      g.BildRechts, g.BildOben,       g.BildUnten,
                                      g.ZeichenEinheit, P.Massstab,   P.Querformat != 0};
    if (P.H504Ein != 0)
        Anzeigen::H504GrafikSeite(seite);
    else
        Anzeigen::SeitenNrGrafik(seite);
    d.EndDoc();
    return true;
}

} // namespace zorg
