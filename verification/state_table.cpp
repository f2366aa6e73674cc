#include "verification/state_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "statics/beam_solver.h"
#include "statics/state.h"
#include "verification/section_tools.h"
#include "verification/state.h"

using zorma::ZahlText;

namespace zormd {

namespace {

// The larger / smaller of two; on a tie the first.
float Groesser(float a, float b) {
    return b > a ? b : a;
}
float Kleiner(float a, float b) {
    return b < a ? b : a;
}

void Extrema(float m) {
    N.MaxMoment = Groesser(N.MaxMoment, m);
    N.MinMoment = Kleiner(N.MinMoment, m);
}
void Druck(float h) {
    N.MaxHDruck = Groesser(N.MaxHDruck, h);
}

// A number in a field behind another number or mark of the row: one that fills or outgrows its field keeps
// one blank before it, so that it never runs into what stands in front (the row grows by that much); a number
// that fits its field prints as ZahlText.
std::string Folgezahl(float wert, int16_t breite, int16_t stellen) {
    std::string s = ZahlText(wert, breite, stellen);
    if (s.empty() || s.front() != ' ') s.insert(0, 1, ' '); // no blank of the field left in front
    return s;
}

// Appends a row to the table being built.
void Zeile(Zustandstabelle& t, Tabellenzeile::Art art, std::array<float, 5> w, int8_t zusatz = 0,
           bool plus = false) {
    Tabellenzeile r;
    r.art = art;
    r.w = w;
    r.zusatz = zusatz;
    r.plus = plus;
    t.Zeilen.push_back(r);
}

void Aushubkote(Zustandstabelle& t) {
    Zeile(t, Tabellenzeile::Aushubkote, {P.zAush, 0.0f, 0.0f, 0.0f, 0.0f});
    N.AushubkoteGedruckt = 1;
}

// The row of a record behind its level `kote` (the indent and z as the table prints it): z, load, w, M, Q;
// the star behind w (record 1) or M (record 2).
void ZwischenZeile(const std::string& kote, const std::array<float, 5>& r, bool sternBeiW) {
    if (sternBeiW)
        zorma::ZeileDrucken(kote, Folgezahl(r[1], 10, 2), Folgezahl(r[2], 10, 2), "*", Folgezahl(r[3], 9, 2),
                            Folgezahl(r[4], 10, 2));
    else
        zorma::ZeileDrucken(kote, Folgezahl(r[1], 10, 2), Folgezahl(r[2], 10, 2), Folgezahl(r[3], 10, 2), "*",
                            Folgezahl(r[4], 9, 2));
}

// The zero-shear row of the current field, when the table shows it (not below the excavation level of a
// bedded stage); sets the foot point of the deep slip plane there.
void NullQuerkraft(Zustandstabelle& t) {
    const auto& r = N.Zwischen2;
    if (!(zormc::St.BettungStufe == 1 && r[0] > P.zAush)) {
        Zeile(t, Tabellenzeile::Zwischen2, r);
        N.zGLF = r[0];
        if (r[3] > 0.0f || r[0] < P.zAush) N.zGLF = 0.0f;
    }
    Extrema(r[3]);
    Druck(r[1]);
}

void NaechsteStuetzung(Zustandstabelle& t) {
    Zeile(t, Tabellenzeile::Zwischen1, N.Zwischen1);
    Druck(N.Zwischen1[1]);
}

// The field row i at x below its top zA into a record.
void Auswerten(const zormc::Wandloesung& w, int i, float x, std::array<float, 5>& r, float zA) {
    const zormc::Feldzustand f = w.Feld(i, x);
    r[0] = zA + x;
    r[1] = f.Last;
    r[2] = static_cast<float>(f.Zustand[1]);
    r[3] = static_cast<float>(f.Zustand[3]);
    r[4] = static_cast<float>(f.Zustand[4]);
}

void Ueberschrift() {
    using zorma::ZeileDrucken;
    ZeileDrucken(Einzug(), "ZUSTANDS-GRÖSSEN  LASTFALL ", ZahlText(P.LFNr, 2, 0), ",   AUSHUB ",
                 ZahlText(P.AushNr, 2, 0));
    ZeileDrucken(Einzug(), std::string(42, '-'));
    if (P.TeilsicherheitenAn != 0) {
        ZeileDrucken(Einzug(), "Bemessungsgrößen (d) incl. Durchbiegung nach Grenzzustand GZ STR.");
        ZeileDrucken(Einzug(), ">>> Durchbiegung im Gebrauchszustand (k) siehe Grafik.");
        ZeileDrucken(Einzug(), "Gewichtetes Mittel der aktiven Teilsicherheiten der Wandbelastung:");
        ZeileDrucken(Einzug(), "gamGdk = ", vb::Format(St.gamMittel, "0.000"),
                     "; zum Rückrechnen von (d) nach (k).");
        zorma::Leerzeilen();
        if (P.gamRe != 1.0f) {
            if (P.EtaAnpass < 1.0f)
                ZeileDrucken(Einzug(), "etaAnpassFaktor = ", vb::Format(P.EtaAnpass, "0.000"),
                             " bleibt erhalten;");
            ZeileDrucken(Einzug(), "gamRe  = ", vb::Format(P.gamRe, "0.000"),
                         "  bleibt erhalten, um die zum Aufbau des");
            ZeileDrucken(Einzug(), "Erdwiderstandes notwendige Bewegung des Bodens zu begrenzen. Diese");
            ZeileDrucken(Einzug(), "Bewegung wird bei der DLT-Berechnung aller Programme nicht erfasst.");
        } else if (P.EtaAnpass < 1.0f) {
            ZeileDrucken(Einzug(), "gamRe  = ", vb::Format(P.gamRe, "0.000"), ";");
            ZeileDrucken(Einzug(), "etaAnpassFaktor = ", vb::Format(P.EtaAnpass, "0.00"),
                         " bleibt erhalten, um die zum Aufbau des");
            ZeileDrucken(Einzug(), "Erdwiderstandes notwendige Bewegung des Bodens zu begrenzen. Diese");
            ZeileDrucken(Einzug(), "Bewegung wird bei der DLT-Berechnung aller Programme nicht erfasst.");
        } else {
            ZeileDrucken(Einzug(), "gamRe  = ", vb::Format(P.gamRe, "0.000"),
                         ": die zum Aufbau des Erdwiderstandes notwendige");
            ZeileDrucken(Einzug(), "Bewegung des Bodens wird nicht begrenzt. Diese Bewegung wird");
            ZeileDrucken(Einzug(), "bei der DLT-Berechnung aller Programme nicht erfasst.");
        }
        ZeileDrucken(Einzug(), "Vergleiche EAB 4. Auflage, EB 83; insbesondere Abschnitt 10.");
    }
    zorma::Leerzeilen();
    ZeileDrucken(Einzug(), "Kote    H-Druck    Durchb.   Moment   Querkr.  H-Kraft Fed.Konst.");
    ZeileDrucken(Einzug(), "z (m)   (kN/m2)     (mm)    (kNm/m)   (kN/m)   (kN/m)   (kN/m2)");
    ZeileDrucken(P.Kommentar[4]);
}

void KopfZeile(const zormc::Wandloesung& w, int i, Zustandstabelle& t) {
    const float z = w.Wert(i, zormc::kTiefe), h = w.Wert(i, 5) + w.Wert(i, 6);
    const float d = w.Wert(i, zormc::kW), m = w.Wert(i, zormc::kM), q = w.Wert(i, zormc::kQ);
    const bool gestuetzt = P.WandKopf == 2 || P.WandKopf == 3;
    Zeile(t, Tabellenzeile::Kopf, {z, h, d, m, q}, gestuetzt ? 1 : 0, q > 0.0f);
    if (gestuetzt && !(q > 0.0f)) N.NegAuflagerFlag = 1;
    Extrema(m);
    Druck(h);
    if (gestuetzt) N.SummeAnkerAh += q;
}

// Depth of the nearest spring row from row `von` in steps of `schritt` up to `bis` (inclusive).
void FederSuchen(const zormc::Wandloesung& w, int von, int bis, int schritt, float& z) {
    for (int j = von; schritt < 0 ? j >= bis : j <= bis; j += schritt)
        if (w.Wert(j, 7) != 0.0f) {
            z = w.Wert(j, zormc::kTiefe);
            return;
        }
}

void KraftZeile(const zormc::Wandloesung& w, int i, int art, Zustandstabelle& t) {
    const float z0 = w.Wert(i, zormc::kTiefe), m = w.Wert(i, zormc::kM), q = w.Wert(i, zormc::kQ);
    float dQ = q - w.Wert(i - 1, zormc::kQ);
    if (std::fabs(dQ) < 0.01f) dQ = 0.0f;
    const float k = w.Wert(i, 7);
    if (dQ != 0.0f) {
        float z = z0;
        float f = dQ;
        // A support of the project is a support wherever it stands, and only its force is a support's: the
        // earth support, springs and loads near a support's level stay what they are.
        const bool stuetze = art == zormc::kAuflager && k == 0.0f && i != w.ErdauflagerZeile;
        // the level of a support of the project is its own (the beam's row may stand a few millimetres off)
        float kote = z0;
        if (stuetze) {
            AnkerkraftZuordnen(f, z);
            if (const int s = NaechsteStuetze(z0); s > 0) kote = P.ZAuflager[s];
        }
        int8_t zusatz = Tabellenzeile::kEnde;
        if (k == 0.0f) {
            if (art == zormc::kGelenk) {
                zusatz = Tabellenzeile::kGelenk;
            } else if (art == zormc::kAuflager && (stuetze || z0 < zormc::St.HUmlagerung)) {
                zusatz = Tabellenzeile::kAuflager;
            } else if (art == zormc::kAuflager) {
                zormd::N.zEndeStatik = z0;
                zusatz = Tabellenzeile::kErdlager;
            }
            if ((zusatz == Tabellenzeile::kAuflager || zusatz == Tabellenzeile::kErdlager) && !(dQ > 0.0f))
                N.NegAuflagerFlag = 1;
            Zeile(t, Tabellenzeile::Kraft, {m, q, dQ, 0.0f, kote}, zusatz, dQ > 0.0f);
        } else {
            Zeile(t, Tabellenzeile::Kraft, {m, q, dQ, k, z0}, Tabellenzeile::kFeder, dQ > 0.0f);
            if (dQ < 0.0f && St.GebetteteKragwand == 0) N.SummeNegKraefte += dQ;
            FederSuchen(w, i - 1, 1, -1, N.FederZOben);
            // Rows behind AnzZeilen belong to an earlier solve.
            FederSuchen(w, i + 1, w.Letzte(), 1, N.FederZUnten);
            const float h = (N.FederZUnten - N.FederZOben) / 2.0f;
            if (h > 0.0f && dQ / h > N.MaxFederPressung) {
                N.MaxFederPressung = dQ / h;
                N.zMaxFederPressung = z0;
            }
        }
    }
    // A wall moment alone (no force): the moment jumps at its level. The end row of the field above shows the
    // moment above the jump; this row at the same level the moment below it (a force row shows its moment
    // below its jump beside the force).
    if (dQ == 0.0f && art == zormc::kPunkt && k == 0.0f && std::fabs(m - w.Wert(i - 1, zormc::kM)) >= 0.01f) {
        float last = 0.0f;
        for (int j = i - 1; j >= 1; --j)
            if (w.Art(j) == zormc::kFeld) {
                last = w.Wert(j, 5) + w.Wert(j, 6);
                break;
            }
        Zeile(t, Tabellenzeile::Momentsprung, {z0, last, w.Wert(i, zormc::kW), m, q});
    }
    if (art == zormc::kPunkt || art == zormc::kAuflager) Extrema(m);
}

void FeldZeilen(const zormc::Wandloesung& w, int i, Zustandstabelle& t) {
    const float zE = w.Wert(i, zormc::kTiefe), L = w.Wert(i, 3);
    const float zA = zE - L;
    const float QA = w.Wert(i - 1, zormc::kQ), QE = w.Wert(i, zormc::kQ);
    N.Zwischen1 = {99.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    N.Zwischen2 = {99.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    bool satz1 = false, satz2 = false;

    // a. Load jump between two fields.
    if (w.Art(i) == zormc::kFeld && w.Art(i - 1) == zormc::kFeld &&
        std::fabs(w.Wert(i, 5) - (w.Wert(i - 1, 5) + w.Wert(i - 1, 6))) > 0.01f) {
        Zeile(t, Tabellenzeile::Lastsprung, {zA, w.Wert(i, 5), 0.0f, 0.0f, 0.0f});
        Druck(w.Wert(i, 5));
    }
    // b. Level of the support installed after this excavation, with the deflection it keeps (starred).
    if (P.ZNextAnker != 0.0f && P.ZNextAnker != 99.0f && zA < P.ZNextAnker && P.ZNextAnker <= zE) {
        Auswerten(w, i, P.ZNextAnker - zA, N.Zwischen1, zA);
        satz1 = true;
    }
    // c. Zero shear inside the field.
    if (QA * QE < 0.0f) {
        float a = L != 0.0f ? w.Wert(i, 6) * 0.5f / L : 0.0f;
        float b = w.Wert(i, 5);
        float c = -QA;
        if (!(std::fabs(a) < 0.001f && b == 0.0f)) {
            float x1 = 0.0f, x2 = 0.0f;
            QuadGleichung(a, b, c, x1, x2);
            const float x = x1 * (x1 - L) <= 0.0f ? x1 : x2;
            if (x >= 0.0f && x <= L) {
                Auswerten(w, i, x, N.Zwischen2, zA);
                satz2 = true;
                Extrema(N.Zwischen2[3]);
                Druck(N.Zwischen2[1]);
            }
        }
    }
    // d. In depth order.
    if (satz1 && N.Zwischen1[0] <= N.Zwischen2[0]) {
        NaechsteStuetzung(t);
        if (satz2) NullQuerkraft(t);
    } else if (satz2) {
        NullQuerkraft(t);
        if (satz1) NaechsteStuetzung(t);
    }
    // e. Excavation level.
    if (N.AushubkoteGedruckt == 0 && std::fabs(zE - P.zAush) < 0.006f) Aushubkote(t);
    // f. End of the field, unless an extra row stands exactly there.
    if (zE != N.Zwischen1[0] && zE != N.Zwischen2[0]) {
        const float h = w.Wert(i, 5) + w.Wert(i, 6);
        Extrema(w.Wert(i, zormc::kM));
        Druck(h);
        Zeile(t, Tabellenzeile::Feldende,
              {zE, h, w.Wert(i, zormc::kW), w.Wert(i, zormc::kM), w.Wert(i, zormc::kQ)});
    }
}

} // namespace

void QuadGleichung(float& a, float& b, float& c, float& x1, float& x2) {
    if (std::fabs(a) >= 0.001f) {
        const float p = b / a / 2.0f;
        float r = p * p - c / a;
        if (r < 0.0f) r = 0.0f; // rounding at a double root
        x1 = -p + std::sqrt(r);
        x2 = -p - std::sqrt(r);
    } else {
        x1 = b != 0.0f ? -c / b : 0.0f;
        x2 = x1;
    }
}

void KotenRaster(const zormc::Wandloesung& w) {
    auto& k = N.KotenListe;
    k.assign(1, 0.0f);
    k.push_back(0.0f); // point 1
    const int zeilen = w.Letzte();
    for (int i = 1; i <= zeilen; ++i) {
        const float z = w.Wert(i, zormc::kTiefe);
        if (z > 0.0f && z - 0.0001f != k[k.size() - 2]) {
            k.push_back(z - 0.0001f);
            k.push_back(z + 0.0001f);
        }
    }
    for (std::size_t j = 1; j < k.size(); ++j)
        if (k[j] > w.zFuss) k[j] = w.zFuss;
    for (int i = 1; i <= zeilen; ++i) {
        if (w.Art(i) != zormc::kFeld) continue;
        const float L = w.Wert(i, 3);
        int m = static_cast<int>(vb::CInt(L / 0.1f));
        if (m < 2) m = 2;
        const float dx = L / static_cast<float>(m);
        if (dx > 0.01f)
            for (int j = 1; j <= m - 1; ++j)
                k.push_back(w.Wert(i - 1, zormc::kTiefe) + static_cast<float>(j) * dx);
    }
    N.AnzKoten = static_cast<int16_t>(k.size() - 1);
}

int NaechsteStuetze(float z) {
    // The nearest within 5 mm, so that two supports closer than 10 mm keep their own forces.
    int naechste = 0;
    for (int k = 1; k <= P.AnzAnkerGesamt && k <= kMaxAnkerSlots; ++k)
        if (std::fabs(P.ZAuflager[k] - z) < 0.005f &&
            (naechste == 0 || std::fabs(P.ZAuflager[k] - z) < std::fabs(P.ZAuflager[naechste] - z)))
            naechste = k;
    return naechste;
}

void AnkerkraftZuordnen(float& F, float& z) {
    const int naechste = NaechsteStuetze(z);
    for (int k = 1; k <= P.AnzAnkerGesamt && k <= kMaxAnkerSlots; ++k) {
        if (k == naechste) {
            const float neigung = P.AnkerNeigungGrad[k] * P.GradZuRad;
            N.AnkerAh[k] = F;
            N.AnkerAv[k] = F * std::tan(neigung);
            N.SummeAnkerAh += N.AnkerAh[k];
            N.SummeAnkerAv += N.AnkerAv[k];
            return;
        }
    }
}

Zustandstabelle ZustandsgroessenBerechnen(const zormc::Wandloesung& w) {
    N.SummeAnkerAh = N.SummeAnkerAv = N.SummeNegKraefte = N.FelslagerKraft = 0.0f;
    N.NegAuflagerFlag = 0;
    N.MaxFederPressung = N.zMaxFederPressung = 0.0f;
    N.FederZOben = N.FederZUnten = 0.0f;
    N.AushubkoteGedruckt = 0;

    Zustandstabelle t;
    if (P.Wandfuss == 2 || P.Wandfuss == 3) t.zFussGegeben = P.ZWandfuss;
    const int zeilen = w.Letzte();
    for (int i = 1; i <= zeilen; ++i) {
        const int art = w.Art(i);
        if (art == zormc::kEnde) {
            if (N.zEndeStatik == 0.0f && w.Wert(i - 1, 7) == 0.0f) N.zEndeStatik = w.Wert(i, zormc::kTiefe);
            break;
        }
        if (art == zormc::kKopf)
            KopfZeile(w, i, t);
        else if (art == zormc::kPunkt || art == zormc::kAuflager || art == zormc::kGelenk)
            KraftZeile(w, i, art, t);
        else
            FeldZeilen(w, i, t);

        const float z = w.Wert(i, zormc::kTiefe), q = w.Wert(i, zormc::kQ);
        if (N.AushubkoteGedruckt == 0 && std::fabs(z - P.zAush) < 0.002f) Aushubkote(t);
        N.MinQuerkraft = Kleiner(N.MinQuerkraft, q);
        N.QuerkraftReduziert = 0;
        if (z > P.zAush && q > 0.0f && St.BettungStufe == 0) {
            N.MaxQuerkraft = Groesser(N.MaxQuerkraft, (1.0f - 0.5f * w.EinspErg / 100.0f) * q);
            N.QuerkraftReduziert = 1;
        } else {
            N.MaxQuerkraft = Groesser(N.MaxQuerkraft, q);
        }
    }
    return t;
}

void ZustandsgroessenDrucken(const Zustandstabelle& t) {
    Ueberschrift();
    // Each row with figures at its own level: two that would print alike at centimetres (a support a
    // millimetre above the rock at the given foot, the next support's row a millimetre below a node) to the
    // millimetre. (The excavation level's mark stands at its level beside the rows, as ever.)
    std::vector<float> koten;
    if (t.zFussGegeben) koten.push_back(*t.zFussGegeben);
    for (const Tabellenzeile& r : t.Zeilen)
        if (r.art != Tabellenzeile::Kraft && r.art != Tabellenzeile::Aushubkote) koten.push_back(r.w[0]);
    for (const Tabellenzeile& r : t.Zeilen) {
        const auto& w = r.w;
        const char* vorzeichen = r.plus ? "+" : "-";
        const int stellen = r.art == Tabellenzeile::Aushubkote ? 2 : zorma::KotenStellen(w[0], koten);
        const std::string kote =
            r.art == Tabellenzeile::Kraft ? "" : zorma::KotenFeld(Einzug(), w[0], 5, stellen);
        switch (r.art) {
        case Tabellenzeile::Kopf:
            zorma::Drucken(kote, Folgezahl(w[1], 10, 2), Folgezahl(w[2], 10, 2), Folgezahl(w[3], 10, 2),
                           Folgezahl(w[4], 10, 2));
            if (r.zusatz != 0) zorma::Drucken(Folgezahl(w[4], 10, 2), " Auflag.", vorzeichen);
            zorma::ZeileBeenden();
            break;
        case Tabellenzeile::Kraft:
            zorma::Drucken(Einzug(), ZahlText(w[0], 35, 2), Folgezahl(w[1], 10, 2), Folgezahl(w[2], 10, 2));
            switch (r.zusatz) {
            case Tabellenzeile::kGelenk:
                zorma::ZeileDrucken(" (M-Gelenk)");
                zorma::ZeileDrucken(zorma::Spalte(67), "(Koppelkraft)");
                break;
            case Tabellenzeile::kAuflager:
                zorma::ZeileDrucken(" Auflag. ", vorzeichen);
                break;
            case Tabellenzeile::kErdlager:
                zorma::ZeileDrucken(" Erdlag. ", vorzeichen);
                break;
            case Tabellenzeile::kFeder:
                zorma::ZeileDrucken(Folgezahl(1000.0f * w[3], 9, 0));
                break;
            default:
                zorma::ZeileBeenden();
                break;
            }
            break;
        case Tabellenzeile::Lastsprung:
            zorma::ZeileDrucken(kote, Folgezahl(w[1], 10, 2));
            break;
        case Tabellenzeile::Zwischen1:
            ZwischenZeile(kote, w, true);
            break;
        case Tabellenzeile::Zwischen2:
            ZwischenZeile(kote, w, false);
            break;
        case Tabellenzeile::Aushubkote:
            zorma::ZeileDrucken(kote, "  Aushubkote");
            break;
        case Tabellenzeile::Feldende:
        case Tabellenzeile::Momentsprung:
            zorma::ZeileDrucken(kote, Folgezahl(w[1], 10, 2), Folgezahl(w[2], 10, 2), Folgezahl(w[3], 10, 2),
                                Folgezahl(w[4], 10, 2));
            break;
        }
    }
}

Fusszeile FussZeileBerechnen(zormc::Wandloesung& w) {
    // The last row before the end of the beam.
    const int ende = w.Letzte();
    const int letzte = ende >= 1 && w.Art(ende) == zormc::kEnde ? ende - 1 : ende;
    Fusszeile f;
    f.Q = letzte >= 1 ? w.Wert(letzte, zormc::kQ) : 0.0f;
    f.M = letzte >= 1 ? w.Wert(letzte, zormc::kM) : 0.0f;
    f.Z = letzte >= 1 ? w.Wert(letzte, zormc::kTiefe) : 0.0f;
    f.Zeile = std::floor(100.0f * f.Q) != 0.0f;
    if (f.Zeile && P.Wandfuss == 3) N.FelslagerKraft = -f.Q;
    if (f.Zeile && P.Wandfuss == 3 && f.Q > 0.0f) N.NegAuflagerFlag = 1;
    if (f.Zeile && P.Wandfuss == 2 && f.Q < 0.0f) w.DeltaT = 0.0f;
    return f;
}

void FussZeileDrucken(const zormc::Wandloesung& w, const Fusszeile& f, zor::Befunde* befunde) {
    const float MF = f.M;
    const bool fussZeile = f.Zeile;
    // A given foot is in equilibrium with its own shear at least 0; below it the foot would need a force of
    // its own. That row is the check: its shear (and the force beside it) prints as its finding quotes it.
    const bool gegeben = P.Wandfuss == 2 && f.Q < 0.0f;
    const zorma::Nachweiszahl q = zorma::Pruefen("Q", f.Q, zorma::Forderung::Mindestens, 0.0f, 2, 0);
    const float QF = gegeben ? q.gedruckt : f.Q;
    if (fussZeile) {
        zorma::Drucken(Einzug(), ZahlText(MF, 35, 2), Folgezahl(QF, 10, 2), Folgezahl(-QF, 10, 2));
        if (P.Wandfuss == 4) {
            zorma::ZeileDrucken(" Kraft C -");
        } else if (P.Wandfuss == 3) {
            zorma::ZeileDrucken(" Felslag.", QF <= 0.0f ? "+" : "-");
        } else if (gegeben) {
            zorma::ZeileDrucken(" Felslag.");
            zorma::ZeileDrucken("         *** Einbindetiefe verlängern!");
            zorma::ZeileDrucken(Einzug(), "Das Gleichgewicht ist nicht erfüllt. Felslager = Ausweg.");
            Befund(befunde, "Gleichgewicht am Wandfuß", q.Befund() + " kN/m");
        } else {
            zorma::ZeileDrucken(" Kraft C ", QF <= 0.0f ? "+" : "-");
        }
    }
    const zormc::CKraftZuschlag& c = w.CZuschlag;
    if (fussZeile && c.Dt > 0.01f) {
        const float g = P.GradZuRad != 0.0f ? P.GradZuRad : 1.0f;
        zorma::Leerzeilen();
        zorma::ZeileDrucken(Einzug(), "Rammtiefenzuschlag für C-Kraft (Spundwand-Handbuch, S. 105):");
        zorma::ZeileDrucken(Einzug(), " phiC = ", ZahlText(c.Phi / g, 5, 2),
                            "°; deltaC = ", ZahlText(c.Delta / g, 5, 2), "°; kpghC = ", ZahlText(c.Kp, 5, 2),
                            ";  ev. Cohäsion ber.");
        zorma::ZeileDrucken(Einzug(), " sigmaC = ", ZahlText(c.SigV, 5, 2),
                            " kN/m2 Vertikalspannung erdseitig am Wandfuß");
        std::string formel;
        if (P.TeilsicherheitenAn == 0) {
            zorma::ZeileDrucken(Einzug(), " eta = ", ZahlText(c.Etap, 5, 2), " Sicherheit");
            formel = " dt = Abs(C) * eta / (2 * sigmaC * kpghC * cos(deltaC)) = ";
        } else {
            zorma::ZeileDrucken(Einzug(), " gamRe = ", ZahlText(c.Etap, 5, 2),
                                " Teilsicherheit Erdwiderstand");
            zorma::ZeileDrucken(Einzug(), " C(d), alles andere hier bei dt sind (k)-Werte");
            formel = " dt = Abs(C) * gamRe / (2 * sigmaC * kpghC * cos(deltaC)) = ";
        }
        // The extra embedment as the section below names it: up to its centimetre.
        const std::string zeile = Einzug() + formel + ZahlText(zorma::AufZentimeter(c.Dt), 5, 2) + " m";
        zorma::ZeileDrucken(zeile);
        AufgerundetDarunter(c.Dt, static_cast<int>(vb::Len(zeile)));
        zorma::ZeileDrucken(Einzug(), " maßgeb. Rammtiefenzuschlag s. unten: erf. Einbindetiefe.");
        zorma::Leerzeilen();
    }

    zorma::Leerzeilen();
    if (N.NegAuflagerFlag != 0) {
        zorma::ZeileDrucken("         *** Negative Auflagerkraft zulässig ?  Bitte überprüfen.");
        zorma::Leerzeilen();
    }
    if (N.MaxFederPressung != 0.0f) {
        zorma::ZeileDrucken(Einzug(),
                            "Max horiz. Pressung Bodenfeder = ", vb::Format(N.MaxFederPressung, "#.0"),
                            " kN/m2 bei Kote ", vb::Format(N.zMaxFederPressung, "#.00"), " m");
        zorma::Leerzeilen();
    }
}

zor::Rueckfragen NegativeAuflagerkraefte(const Zustandstabelle& t, int16_t lastfall, int16_t aushub) {
    using zorma::HinweisZahl;
    zor::Rueckfragen fragen;
    // each support by its own level, as the report's other tables name it
    const std::vector<float> koten = zorma::ProjektKoten();
    const auto kote = [&koten](float z) { return HinweisZahl(z, zorma::KotenStellen(z, koten)); };
    const auto frage = [&](const std::string& wo, float kraft) {
        fragen.push_back({lastfall, aushub, "Negative Auflagerkraft zulässig ?",
                          wo + ": " + HinweisZahl(kraft, 2) + " kN/m"});
    };
    for (const Tabellenzeile& r : t.Zeilen) {
        if (r.plus) continue;
        if (r.art == Tabellenzeile::Kopf && r.zusatz != 0)
            frage("Auflager am Wandkopf", r.w[4]);
        else if (r.art == Tabellenzeile::Kraft && r.zusatz == Tabellenzeile::kAuflager)
            frage("Auflager bei z = " + kote(r.w[4]) + " m", r.w[2]);
        else if (r.art == Tabellenzeile::Kraft && r.zusatz == Tabellenzeile::kErdlager)
            frage("Erdauflager bei z = " + kote(r.w[4]) + " m", r.w[2]);
    }
    return fragen;
}

zor::Rueckfragen FelslagerZug(const Fusszeile& f, int16_t lastfall, int16_t aushub) {
    if (!f.Zeile || P.Wandfuss != 3 || !(f.Q > 0.0f)) return {};
    return {{lastfall, aushub, "Negative Auflagerkraft zulässig ?",
             "Felslager bei z = " + zorma::HinweisZahl(f.Z, 2) + " m: " + zorma::HinweisZahl(-f.Q, 2) + " kN/m"}};
}

Kraftbilanz KraftbilanzPruefen(const zormc::Wandloesung& w, const Fusszeile& f) {
    Kraftbilanz b;
    const int ende = w.Letzte();
    if (ende < 2) return b;
    const double zF = w.Wert(ende, zormc::kTiefe);
    double kraft = 0.0, kraftM = 0.0, last = 0.0, lastM = 0.0, betragH = 0.0, betragM = 0.0;
    const auto nimm = [&](double F, double z, double& h, double& m) {
        h += F;
        m += F * (zF - z);
        betragH += std::fabs(F);
        betragM += std::fabs(F * (zF - z));
    };
    // The supports as booked (their sum with the head's force as Summe H1 takes it), the head's moment
    // where it is held.
    kraft += N.SummeAnkerAh;
    double anker = 0.0, ankerBetrag = 0.0;
    for (int k = 1; k <= P.AnzAnkerGesamt && k <= kMaxAnkerSlots; ++k) {
        kraftM += static_cast<double>(N.AnkerAh[k]) * (zF - P.ZAuflager[k]);
        betragM += std::fabs(N.AnkerAh[k] * (zF - P.ZAuflager[k]));
        anker += N.AnkerAh[k];
        ankerBetrag += std::fabs(N.AnkerAh[k]);
    }
    const double kopf = N.SummeAnkerAh - anker; // the held head's force, at depth 0
    betragH += ankerBetrag + std::fabs(kopf);
    kraftM += kopf * zF + w.Wert(1, zormc::kM);
    betragM += std::fabs(kopf * zF) + std::fabs(w.Wert(1, zormc::kM));
    // The earth supports, springs and hinges of the force rows, the wall loads, the fields. Every point row
    // may lose up to 0.01 kN/m to the table (a force below 0.01 is no force, a shear below 0.01 is 0), printed
    // or not: a bedded foot has many springs that carry almost nothing each.
    int kraefte = 0;
    for (int i = 2; i < ende; ++i) {
        const int art = w.Art(i);
        if (art == zormc::kPunkt || art == zormc::kAuflager || art == zormc::kGelenk) ++kraefte;
    }
    for (int i = 2; i < ende; ++i) {
        const int art = w.Art(i);
        const double z = w.Wert(i, zormc::kTiefe);
        if (art == zormc::kFeld) {
            const double L = w.Wert(i, 3), q0 = w.Wert(i, 5), dq = w.Wert(i, 6);
            // The load p = q0 + dq x / L over the field from z - L to z (dQ/dz = -p) and its moment.
            const double d = zF - (z - L);
            const double F = q0 * L + dq * L / 2.0, M = q0 * L * (d - L / 2.0) + dq * (d * L / 2.0 - L * L / 3.0);
            last -= F;
            lastM -= M;
            betragH += std::fabs(F);
            betragM += std::fabs(M);
            continue;
        }
        if (art != zormc::kPunkt && art != zormc::kAuflager && art != zormc::kGelenk) continue;
        double dQ = w.Wert(i, zormc::kQ) - w.Wert(i - 1, zormc::kQ);
        if (std::fabs(dQ) < 0.01) dQ = 0.0;
        const double dM = w.Wert(i, zormc::kM) - w.Wert(i - 1, zormc::kM);
        const bool feder = w.Wert(i, 7) != 0.0f;
        if (art == zormc::kPunkt && !feder) {
            nimm(dQ, z, last, lastM); // a wall load: its force and its moment
            lastM += dM;
            betragM += std::fabs(dM);
        } else if (art == zormc::kAuflager && !feder && i != w.ErdauflagerZeile) {
            // booked above through the support it was assigned to
        } else {
            nimm(dQ, z, kraft, kraftM);
        }
    }
    // The foot.
    kraft += -f.Q;
    betragH += std::fabs(f.Q);
    kraftM += -f.M;
    betragM += std::fabs(f.M);

    b.Kraefte = static_cast<float>(kraft);
    b.Last = static_cast<float>(last);
    b.KraefteMoment = static_cast<float>(kraftM);
    b.LastMoment = static_cast<float>(lastM);
    const double toleranzH = 0.02 * (kraefte + 2) + 2e-4 * betragH;
    const double toleranzM = 0.02 * (kraefte + 2) * zF + 0.005 * ankerBetrag + 2e-4 * betragM;
    b.HorizontalOffen = !(std::fabs(kraft + last) <= toleranzH);
    b.MomentOffen = !(std::fabs(kraftM + lastM) <= toleranzM);
    b.Geschlossen = !b.HorizontalOffen && !b.MomentOffen;
    return b;
}

std::string KraftbilanzMelden(const Kraftbilanz& b) {
    if (b.Geschlossen) return "";
    using zorma::HinweisZahl;
    std::string t = "Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr) +
                    ": die Kräfte der Zustandsgrößen schließen nicht mit der Belastung.";
    if (b.HorizontalOffen)
        t += " Horizontal: Kräfte " + HinweisZahl(b.Kraefte, 2) + " kN/m, Belastung " +
             HinweisZahl(-b.Last, 2) + " kN/m.";
    if (b.MomentOffen)
        t += " Moment um den Wandfuß: Kräfte " + HinweisZahl(b.KraefteMoment, 2) + " kNm/m, Belastung " +
             HinweisZahl(-b.LastMoment, 2) + " kNm/m.";
    t += " Der Aushubzustand ist nicht nachgewiesen; die Berechnung endet hier.";
    Leerzeilen();
    zorma::HinweisDrucken(Einzug(), "*** " + t);
    Leerzeilen();
    zor::Melden(t, vb::vbOKOnly | vb::vbExclamation);
    return t;
}

Bettungstabelle BettungsTabelle(const zormc::Bettungsdatei& b) {
    Bettungstabelle t;
    if (!b.Reduziert || !b.Geschrieben) return t;
    if (b.Zeilen.size() > 250)
        throw zor::CalcAbort("Die Bettungsdatei \"ZORBETTU\" hat mehr als 250 Zeilen; die Berechnung "
                             "wird abgebrochen.");
    t.Da = true;
    for (const auto& r : b.Zeilen) {
        t.Zeilen.push_back(r);
        if (r[1] - r[2] > 0.01f) t.Letzte = static_cast<int>(t.Zeilen.size() - 1);
    }
    t.zFuss = b.zFuss;
    N.AnzBettung = static_cast<int16_t>(t.Zeilen.size() - 1);
    St.BettungReduziert = 0;
    return t;
}

void BettungsTabelleDrucken(const Bettungstabelle& t) {
    if (!t.Da) return;
    const int n = static_cast<int>(t.Zeilen.size() - 1);
    const int letzte = t.Letzte;

    zorma::Leerzeilen();
    if (P.EtaBettung != 0) {
        zorma::ZeileDrucken(Einzug(), "Auf Wunsch des Anwenders wurde der Erdwiderstand durch den");
        zorma::ZeileDrucken(Einzug(), "Sicherheitsbeiwert dividiert (siehe oben: Hinweise zur Bettung).");
        zorma::Leerzeilen();
    }
    zorma::ZeileDrucken(Einzug(), "Kote      Tiefe   BETTUNGSZIFFERN MN/m3     (s. auch Grafik");
    zorma::ZeileDrucken(Einzug(), "  z   (m)    t    eingegeben  reduziert     (Wandbelastung)");
    zorma::ZeileDrucken(Einzug(), "---------------------------------------     ***************");
    for (int i = 1; i <= letzte + 1 && i <= n; ++i) {
        const auto& r = t.Zeilen[static_cast<std::size_t>(i)];
        zorma::Drucken(Einzug(), ZahlText(r[0], 5, 2), ZahlText(r[0] - zormc::St.HUmlagerung, 10, 2),
                       ZahlText(r[1], 10, 2), ZahlText(r[2], 10, 2));
        if (r[1] - r[2] > 0.005f) zorma::Drucken("  *");
        zorma::ZeileBeenden();
        if (r[0] > t.zFuss - 0.001f) break; // the foot is reached
        if (i == letzte + 1) {
            zorma::Leerzeilen();
            zorma::ZeileDrucken(Einzug(), "Ab hier: keine Reduktion der eingegebenen Bettung erforderlich.");
            zorma::ZeileDrucken(Einzug(),
                                "Die Reduzier-Liste sollte möglichst kurz ausfallen; bei langer Liste");
            zorma::ZeileDrucken(Einzug(), "wird empfohlen, bereichsweise eine kleinere Bettung vorzugeben.");
            break;
        }
    }
    zorma::Leerzeilen();
}

} // namespace zormd
