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

// In the place of the statics picture or the result picture of a stage without a valid result: its title with
// the mark, what it lacks and why as far as the findings say, and where the reasons stand.
void OhneErgebnisZeichnen(Flaeche& z, int16_t art, int16_t lf, int16_t stufe, const zor::Befunde& befunde) {
    const Zustand& g = Grafik();
    const float u = g.ZeichenEinheit;
    std::string grund;
    for (const zor::Befund& b : befunde)
        if (b.ohneErgebnis && b.lastfall == lf && b.aushub == stufe && !b.nachweis.empty()) {
            const std::string teil = b.wert.empty() ? b.nachweis : b.nachweis + ", " + b.wert;
            if (grund.find(teil) == std::string::npos) grund += (grund.empty() ? "" : "; ") + teil;
        }
    if (grund.empty()) grund = "Wandfuß oder Sickerströmung hat sich nicht eingestellt";
    const std::vector<std::string> zeilen = {
        TitelVermerk("Lastfall " + std::to_string(lf) + ", Aushub " + std::to_string(stufe), true),
        "",
        "Kein gültiges Ergebnis: " + grund + ".",
        art == kStatik ? "Das Bild der Statik entfällt," : "Das Bild der Ergebnisse entfällt,",
        "die Überlagerungen lassen diesen Aushubzustand aus.",
        "Die Gründe stehen im Bericht."};
    const double h = 1.2 * z.TextHeight("A");
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].empty()) continue;
        z.SetCurrentX(g.BildLinks + 4 * u);
        z.SetCurrentY(g.BildOben + static_cast<double>(i) * h);
        Beschriften(z, zeilen[i]);
    }
}

// The drawers of picture kind art after the page set-up.
bool Zeichnen(Flaeche& z, int16_t art, int16_t stufe, int16_t lf, const zor::Befunde& befunde) {
    if (!MassstabEinrichten(z)) return false;
    const bool ohne = (art == kStatik || art == kErgebnis) && zor::OhneErgebnis(befunde, lf, stufe);
    switch (ohne ? 0 : art) {
    case 0:
        OhneErgebnisZeichnen(z, art, lf, stufe, befunde);
        break;
    case kSystem:
        SystemZeichnen(z, 0, 0);
        break;
    case kStatik:
        Grafik().stufe = StufeAusTabelle(stufe);
        SystemZeichnen(z, 1, stufe);
        LastenZeichnen(z, lf, stufe);
        WasserAnkerZeichnen(z, stufe);
        StatikZeichnen(z, lf, stufe, zor::NichtNachgewiesen(befunde, lf, stufe));
        if (zorm1::P.GelaendebruchEin != 0) GleitkreisZeichnen(z, lf, stufe);
        SkalenZahlenDrucken(z); // over the finished picture
        break;
    case kErgebnis:
        ErgebnisseZeichnen(z, lf, stufe, zor::NichtNachgewiesen(befunde, lf, stufe));
        break;
    case kHuelleLF:
        UeberlagerungZeichnen(z, lf, 0, befunde);
        break;
    case kHuelleAlle:
        UeberlagerungZeichnen(z, 0, 1, befunde);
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

std::string Nachweistext(const zorma::Nachweiszahl& z, const std::string& einheit) {
    std::string t = z.Zahl() + einheit;
    const std::string band = z.Bandtext();
    if (!z.erfuellt) t += " UNZUL.";
    if (!band.empty()) t += " " + band;
    return t;
}

std::string TitelVermerk(const std::string& titel, bool nichtNachgewiesen) {
    if (!nichtNachgewiesen) return titel;
    std::string t = titel;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t + " " + kNichtNachgewiesenVermerk;
}

bool BildZeichnen(Flaeche& z, int16_t art, int16_t stufe, int16_t lf, const zor::Befunde& befunde) {
    // A first run on a recorder finds the picture's lines and filled boxes, which its labels then keep
    // clear of; the picture drawn anew gives the same lines (a drawing changes nothing it reads).
    auto& g = Grafik();
    g.hindernisse.Leeren();
    {
        const auto lauf = Abbild(z);
        g.vorlauf = lauf.get();
        g.vorlaufStellen.clear();
        g.vorlaufMarken.clear();
        const bool ok = Zeichnen(*lauf, art, stufe, lf, befunde);
        g.vorlauf = nullptr;
        if (ok) g.hindernisse.Aufnehmen(*lauf, std::move(g.vorlaufStellen), g.vorlaufMarken);
        g.vorlaufStellen.clear();
        g.vorlaufMarken.clear();
    }
    const bool ok = Zeichnen(z, art, stufe, lf, befunde);
    g.hindernisse.Leeren();
    return ok;
}

bool BildDrucken(Flaeche& d, int16_t art, int16_t stufe, int16_t lf, int16_t bildNr,
                 const std::function<void()>& gezeichnet, const zor::Befunde& befunde) {
    using zorm1::P;
    const std::string tag = "B" + vb::Trim(vb::Str(static_cast<int16_t>(bildNr + 100)));
    d.SetDocumentName(P.GanzerName, tag);
    d.SetOrientation(P.Querformat != 0 ? vb::draw::vbPRORLandscape : vb::draw::vbPRORPortrait);
    // A printer that refuses the picture on the way: no document stays open, no tag stays on the labels.
    struct Ohne {
        Flaeche& d;
        bool fertig = false;
        ~Ohne() {
            Grafik().Kennung = {};
            if (!fertig) try {
                    d.KillDoc();
                } catch (...) {
                }
        }
    } ohne{d};
    Grafik().Kennung = {tag, P.GanzerName}; // the labels keep the tag's corner free
    const bool ok = BildZeichnen(d, art, stufe, lf, befunde);
    Grafik().Kennung = {};
    if (!ok) return false;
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
    ohne.fertig = true; // an EndDoc that fails has closed the document itself
    d.EndDoc();
    return true;
}

} // namespace zorg
