#include "verification/heave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "verification/section_tools.h"

using zorma::Spalte;

namespace zormd {

namespace {

// The deepest lowering of the wall foot the check tries, in steps of 0.2 m.
constexpr int16_t kGrundbruchVertiefung = 50;

// Model m's value at step k as its lines print it: its record's figure; "n.b." (not determinable, in the
// number's `breite` columns) for a value of 0 with partial factors, where the statics found none.
void Modellwert(const Grundbruchwerte& w, int m, int k, int16_t breite) {
    if (const auto z = GrundbruchModellZahl(w, m, k))
        ZahlDrucken(z->gedruckt, breite, 2);
    else
        Drucken(std::string(static_cast<std::size_t>(breite > 4 ? breite - 4 : 0), ' ') + "n.b.");
}

} // namespace

int16_t Ziffernstellen(float v) {
    const double b = std::fabs(static_cast<double>(v));
    if (!(b > 0.0) || b >= 0.1 || !std::isfinite(b)) return 2;
    return static_cast<int16_t>(std::min(6.0, 1.0 - std::floor(std::log10(b))));
}

zorma::Nachweiszahl GrundbruchZahl(const Grundbruchwerte& w, int m, int k) {
    const float v = w.Wert[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k)];
    const std::string modell = std::to_string(m) + ")";
    if (w.Teilsicherheiten)
        return zorma::Pruefen("Ausn. " + modell, v, zorma::Forderung::Hoechstens, 1.0f, 2, 2);
    return zorma::Pruefen("eta " + modell, v, zorma::Forderung::Mindestens, 1.5f, 2, 2);
}

std::optional<zorma::Nachweiszahl> GrundbruchModellZahl(const Grundbruchwerte& w, int m, int k) {
    const float v = w.Wert[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k)];
    if (v == 0.0f && w.Teilsicherheiten) return std::nullopt;
    return GrundbruchZahl(w, m, k);
}

std::optional<Grundbruchurteil> GrundbruchUrteil(const Grundbruchwerte& w) {
    if (w.OhneStroemungNachOben()) return std::nullopt;
    Grundbruchurteil u;
    for (int m = 1; m <= 3; ++m)
        u.modell[static_cast<std::size_t>(m - 1)] = GrundbruchModellZahl(w, m);
    u.erfuellt = !w.NichtErfuellt;
    return u;
}

int16_t HeaveSchritt(int16_t n, int c) {
    if (n <= 8) return static_cast<int16_t>(c);
    return static_cast<int16_t>(vb::CInt(static_cast<double>(n) * c / 8.0));
}

Grundbruchwerte HydraulischerGrundbruchBerechnen(const zormc::Wandloesung& wand) {
    // The check stands where the wall ends: at its total embedment, the extra embedment included (a soldier
    // pile wall at its foot), as the section's heading says; the flow only where the water in front stands
    // lower.
    zormc::Grundbruchtabelle t;
    const Grundbruchwerte ohne = GrundbruchwerteAus(t, wand);
    if (ohne.WasserUnterFuss || ohne.WasserLuftNichtTiefer) return ohne; // (the levels alone say so)
    t = zormc::HydraulischerGrundbruch(ohne.zFussNachweis, kGrundbruchVertiefung, wand.SohlSpannung);
    return GrundbruchwerteAus(t, wand);
}

Grundbruchwerte GrundbruchwerteAus(const zormc::Grundbruchtabelle& t, const zormc::Wandloesung& wand) {
    Grundbruchwerte w;
    w.Teilsicherheiten = P.TeilsicherheitenAn != 0;
    w.kzStroem = zormcom::Lauf.kzStroem;
    w.GefaelleLuft = zormb::B.GefaelleLuftWirksam;
    w.gamGstb = P.gamGstb;
    w.gamH = P.gamH;
    w.ZWasserLuft = P.ZWasserLuft;
    w.ZWasserErd = P.ZWasserErd;
    w.zFussNachweis = P.Wandart == 1 ? wand.zFuss : wand.zFuss + wand.DeltaT;
    w.WasserUnterFuss = w.zFussNachweis < P.ZWasserLuft;
    // Any lower water in front drives water up around the foot, as the statics' check takes it (dh > 0).
    w.WasserLuftNichtTiefer = !w.WasserUnterFuss && !(P.ZWasserLuft > P.ZWasserErd);
    if (w.OhneStroemungNachOben()) return w;
    w.Schritte = t.Schritte < 0 ? int16_t{0} : std::min<int16_t>(t.Schritte, kGrundbruchSchritte);
    w.KeinSichererSchritt = t.Schritte < 0;
    w.hF = t.hF;
    w.hWu = t.hWu;
    w.hr = t.hF - t.hWu;
    w.GBr = t.GBr;
    w.Stroemungskraft = t.Stroemungskraft;
    if (!(w.hr > 0.0f)) {
        w.OhneStroemungskraft = true;
        w.Schritte = 0;
        w.KeinSichererSchritt = false;
        return w;
    }
    for (int m = 1; m <= 3; ++m)
        for (int k = 0; k <= w.Schritte; ++k) {
            const float v = t.Tab[static_cast<std::size_t>((m - 1) * (kGrundbruchSchritte + 1) + k)];
            w.Wert[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k)] =
                w.Teilsicherheiten && v != 0.0f ? 1.0f / v : v;
        }
    // The wall foot is safe when every model is: a safety of 1.50 at least, a utilisation of 1.00 at most.
    for (int m = 1; m <= 3; ++m)
        if (w.Wert[static_cast<std::size_t>(m - 1)][0] != 0.0f && !GrundbruchZahl(w, m).erfuellt)
            w.NichtErfuellt = true;
    return w;
}

namespace {

// The finding of a heave check not met: the model at the wall foot furthest from its requirement (eta >= 1.50,
// or a utilisation <= 1.00 with partial factors; a model without a value counts as none).
void GrundbruchBefund(const Grundbruchwerte& w, zor::Befunde* befunde) {
    int massgebend = 0;
    for (int m = 1; m <= 3; ++m) {
        const float v = w.Wert[static_cast<std::size_t>(m - 1)][0];
        if (v == 0.0f) continue;
        const float bisher = massgebend ? w.Wert[static_cast<std::size_t>(massgebend - 1)][0] : 0.0f;
        if (!massgebend || (w.Teilsicherheiten ? v > bisher : v < bisher)) massgebend = m;
    }
    // The figure as the model's line prints it.
    Befund(befunde, "hydraulischer Grundbruch",
           massgebend ? GrundbruchZahl(w, massgebend).Befund() : std::string());
}

} // namespace

void HydraulischerGrundbruchDrucken(const Grundbruchwerte& w, zor::Befunde* befunde) {
    const bool teil = w.Teilsicherheiten;
    const int16_t n = w.Schritte;
    const auto wertBei = [&w](int m, int k) {
        return w.Wert[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k)];
    };
    ZeileDrucken(Einzug(), "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:");
    ZeileDrucken(Einzug(), "-----------------------------------------------");
    ZeileDrucken(Einzug(), "Sicherheit gegen hydraul. Grundbruch bei Gesamt-Einbindetiefe.");
    ZeileDrucken(Einzug(), "Obere Schichten mit gamf, gama = 0.0 (genau) wurden beachtet.");
    if (w.kzStroem == 0) {
        ZeileDrucken(Einzug(), "Wand ohne Strömungsdruck: Eigenlast GBr des durchströmten      ***");
        ZeileDrucken(Einzug(), "Bodens mit gap(unter Auftrieb) wie eingegeben verwendet.       ***");
    } else {
        // The seepage pressure lightens the soil in front by the gradient for its earth resistance; the check
        // sets the soil's own weight against the seepage force, which is the flow's whole share.
        ZeileDrucken(Einzug(), "Wand mit Strömungsdruck: Eigenlast GBr des durchströmten       ***");
        ZeileDrucken(Einzug(), "Bodens mit gap(unter Auftrieb) wie eingegeben verwendet; die   ***");
        ZeileDrucken(Einzug(), "Strömung allein in WStr; ip = ", vb::Format(w.GefaelleLuft, "0.0000"),
                     " nur im Erdwiderstand     ***");
    }
    ZeileDrucken(Einzug(), "------------------------------------------------------------- ");
    if (!teil) {
        // the requirement with the report's separator, as every figure of the check
        ZeileDrucken(Einzug(), "  eta >= ", zorma::HinweisZahl(1.5f, 2), "  erforderliche Sicherheit");
        ZeileDrucken(Einzug(), "  -------------------------------------");
    } else {
        Drucken(Einzug(), "Ausn. <= ", zorma::HinweisZahl(1.0f, 2), "  nach GZ HYD  mit gamGstb = ");
        ZahlDrucken(w.gamGstb, 4, 2);
        Drucken(" und gamH = ");
        ZahlDrucken(w.gamH, 4, 2);
        ZeileBeenden();
        ZeileDrucken(Einzug(), "  -----------------------------------------------------------");
    }
    if (w.WasserUnterFuss) {
        ZeileDrucken(Einzug(), "---> Das Wasser ist luftseitig unter die Unterkante der");
        ZeileDrucken(Einzug(), "---> Wand abgesenkt. Es ist keine Strömung nach oben vorhanden.");
        if (w.kzStroem != 0)
            ZeileDrucken(Einzug(), "---> Die Berechnung mit Strömungseinfluß ist unbrauchbar.");
        Leerzeilen(2);
        return;
    }
    if (w.WasserLuftNichtTiefer) {
        // No water rises in front of the wall: there is no heave, and no safety to print (a safety of 0,00
        // would read as failed beneath the requirement).
        // The words follow the levels: equal only where they are equal. Levels apart by less than the
        // centimetre print with millimetres, so that the figures differ as the words say.
        const int stellen = zorma::GleichGedruckt(w.ZWasserErd, w.ZWasserLuft) ? 3 : 2;
        const auto z = [stellen](float v) { return zorma::HinweisZahl(v, stellen); };
        if (w.ZWasserErd > w.ZWasserLuft && stellen == 3) {
            ZeileDrucken(Einzug(), "---> Das Wasser steht luftseitig (Wasserkote z = ", z(w.ZWasserLuft),
                         " m) höher");
            ZeileDrucken(Einzug(), "---> als erdseitig (z = ", z(w.ZWasserErd),
                         " m): die Strömung geht nach unten.");
        } else if (w.ZWasserErd > w.ZWasserLuft) {
            ZeileDrucken(Einzug(), "---> Das Wasser steht luftseitig (Wasserkote z = ", z(w.ZWasserLuft),
                         " m) höher als");
            ZeileDrucken(Einzug(), "---> erdseitig (z = ", z(w.ZWasserErd),
                         " m): die Strömung geht nach unten.");
        } else {
            ZeileDrucken(Einzug(), "---> Das Wasser steht luftseitig (Wasserkote z = ", z(w.ZWasserLuft),
                         " m) so hoch");
            ZeileDrucken(Einzug(), "---> wie erdseitig (z = ", z(w.ZWasserErd),
                         " m): es strömt nicht um den Wandfuß.");
        }
        ZeileDrucken(Einzug(), "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch.");
        Leerzeilen(2);
        return;
    }
    if (w.OhneStroemungskraft) {
        // The heads say why: no figure is formed from a head that does not drive water up.
        ZeileDrucken(Einzug(), "---> Potentialhöhe über dem Wandfuß hF = ", zorma::HinweisZahl(w.hF, 2),
                     " m, nicht höher als");
        ZeileDrucken(Einzug(), "---> die Wasserhöhe luftseitig hWu = ", zorma::HinweisZahl(w.hWu, 2),
                     " m: keine Strömungskraft.");
        ZeileDrucken(Einzug(), "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch.");
        Leerzeilen(2);
        return;
    }

    if (w.NichtErfuellt) GrundbruchBefund(w, befunde);
    Drucken(Einzug(), "  1)   =");
    Modellwert(w, 1, 0, 5);
    ZeileDrucken("  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3");
    // The figures the ratio of model 1 is formed from (hr, GBr, WStr) print to their digits: a small one with
    // the decimals that show two of them, never as 0,00 beside a ratio formed from it.
    const auto wert = [](const char* text, float v, const char* rest, bool ziffern = false) {
        Drucken(Spalte(25), text);
        if (const int16_t stellen = ziffern ? Ziffernstellen(v) : int16_t{2}; stellen > 2)
            zorma::SpaltenzahlDrucken(v, 6, stellen); // (a blank before a number that fills the field)
        else
            ZahlDrucken(v, 6, 2);
        ZeileDrucken(rest);
    };
    ZeileDrucken(Spalte(25), "        ( Baumgart-Davidenkoff ) ab 11.2005");
    wert("    hF  = ", w.hF, " m = Potentialhöhe über dem Wandfuß lufts.");
    wert("    hWu = ", w.hWu, " m = Wasserhöhe über dem Wandfuß lufts.");
    wert("    hr  = ", w.hr, " m = hF - hWu für die Strömungskraft", true);
    wert("    GBr = ", w.GBr, " kN/m2 Eigenlast des Bodens ab Wandfuß", true);
    wert("    WStr= ", w.Stroemungskraft, " kN/m2 Strömungskraft = hr * 10", true);
    Drucken(Spalte(25), teil ? "    WStr / GBr * gamH / gamGstb = " : "    GBr / WStr = ");
    Modellwert(w, 1, 0, 4);
    ZeileDrucken(teil ? " = Ausnutzung" : " = vorh. Sicherheit eta");
    Drucken(Einzug(), "  2)   =");
    Modellwert(w, 2, 0, 5);
    ZeileDrucken("  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115");
    Drucken(Einzug(), "( 3)   =");
    Modellwert(w, 3, 0, 5);
    ZeileDrucken("  hydr. Druckh. linear abnehmend; nicht empfohlen! )");
    Leerzeilen();
    if (w.KeinSichererSchritt) {
        zorma::HinweisDrucken(Einzug(), "*** Lastfall " + std::to_string(P.LFNr) + ", Aushub " +
                                            std::to_string(P.AushNr) + ": hydraulischer Grundbruch bis " +
                                            std::to_string(kGrundbruchVertiefung) +
                                            " Schritte (je 0,2 m) nicht ausreichend sicher.");
        Leerzeilen();
    }
    if (n == 0) {
        Leerzeilen(2);
        return;
    }
    ZeileDrucken(Einzug(), "Vergrößerung der Einbindetiefe um dz und zugeh. ",
                 teil ? "Ausnutzung" : "Sicherheit eta");
    ZeileDrucken(Einzug(), "        (Neuberechnung mit größerer Wandlänge empfohlen)");
    Drucken(Einzug(), "  dz(m)=");
    for (int c = 1; c <= 8; ++c) {
        const int16_t s = HeaveSchritt(n, c);
        ZahlDrucken(0.2f * static_cast<float>(s), 5, 2);
        Drucken("  ");
        if (s >= n) break;
    }
    ZeileBeenden();
    // A row shows the model's values up to the first beyond the threshold (above 1,53, or a utilisation
    // below 0,95); a row whose model has not met its requirement yet (at the wall foot or in a column before)
    // runs on to the column that meets it, so that no row ends short of its requirement. At the last column
    // (step n) every model meets it.
    for (int m = 1; m <= 3; ++m) {
        Drucken(Einzug(), "  " + std::to_string(m) + ")   =");
        const auto erfuelltBei = [&w, m](int k) {
            const auto z = GrundbruchModellZahl(w, m, k);
            return z && z->erfuellt;
        };
        bool erfuellt = erfuelltBei(0);
        for (int c = 1; c <= 8; ++c) {
            const int16_t s = HeaveSchritt(n, c);
            if (s > n) break;
            const float v = wertBei(m, s);
            const bool jenseits = teil ? v < 0.95f : v > 1.53f;
            if (jenseits && erfuellt) break;
            Modellwert(w, m, s, 5); // its record: a failing 1.4985 reads 1,49
            Drucken("  ");
            erfuellt = erfuellt || erfuelltBei(s);
            if (jenseits) break;
        }
        ZeileBeenden();
    }
    Leerzeilen(2);
}

} // namespace zormd
