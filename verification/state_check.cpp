// The check of a stage's state as the table prints it.
#include "verification/state_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "earthpressure/report_file.h"
#include "statics/load_area.h"
#include "statics/state.h"

namespace zormd {

namespace {

using Liste = zor::Ordinatenliste;
using Art = Zustandsfehler::Art;

// A figure with two decimals and the report's separator; one that rounds to 0 prints without its sign.
std::string Zahl(double v) {
    return zorma::HinweisZahl(std::fabs(v) < 0.005 ? 0.0f : static_cast<float>(v), 2);
}

// A support's depth (m): to the centimetre, or to the millimetre where it lies between two (supports a
// millimetre apart keep their own depths).
std::string Tiefe(double z) {
    const double cm = z * 100.0;
    return std::fabs(cm - std::round(cm)) > 0.02 ? zorma::HinweisZahl(static_cast<float>(z), 3) : Zahl(z);
}

// The ordinate of a diagram at depth z, read on the segment below z (unten) or above it; 0 outside the diagram.
double Ordinate(const Liste& l, double z, bool unten) {
    if (l.n < 1) return 0.0;
    // Lists meet on depths within 0.001 m: a depth that close beyond an end reads the end's ordinate.
    if (z < l.z[1]) return l.z[1] - z <= 0.002 ? l.e[1] : 0.0;
    if (z > l.z[l.n]) return z - l.z[l.n] <= 0.002 ? l.e[l.n] : 0.0;
    const auto wert = [&](int i) {
        return l.e[i] + (l.e[i + 1] - static_cast<double>(l.e[i])) * (z - l.z[i]) / (l.z[i + 1] - static_cast<double>(l.z[i]));
    };
    if (unten) {
        for (int i = 1; i < l.n; ++i)
            if (l.z[i + 1] > l.z[i] && l.z[i] <= z && z < l.z[i + 1]) return wert(i);
        return l.e[l.n];
    }
    for (int i = l.n - 1; i >= 1; --i)
        if (l.z[i + 1] > l.z[i] && l.z[i] < z && z <= l.z[i + 1]) return wert(i);
    return l.e[1];
}

// The sum over the diagram's segments between 0 and zF of `teil(p0, p1, h)`: the ordinates at the two ends
// of the part of a segment that lies there and its length.
template <class Teil>
double UeberAbschnitte(const Liste& l, double zF, Teil teil) {
    double s = 0.0;
    for (int i = 1; i < l.n; ++i) {
        const double z1 = std::max<double>(l.z[i], 0.0), z2 = std::min<double>(l.z[i + 1], zF);
        const double h0 = l.z[i + 1] - static_cast<double>(l.z[i]);
        if (!(z2 > z1) || !(h0 > 0.0)) continue;
        const auto e = [&](double z) { return l.e[i] + (l.e[i + 1] - static_cast<double>(l.e[i])) * (z - l.z[i]) / h0; };
        s += teil(e(z1), e(z2), z2 - z1);
    }
    return s;
}

// The area of the magnitudes of a diagram between 0 and zF (a segment that changes its sign counts both parts).
double Betragsflaeche(const Liste& l, double zF) {
    return UeberAbschnitte(l, zF, [](double p0, double p1, double h) { return zormc::Betragsflaeche(p0, p1, h); });
}

// The area of a diagram between 0 and zF (kN/m).
double Flaeche(const Liste& l, double zF) {
    return UeberAbschnitte(l, zF, [](double p0, double p1, double h) { return (p0 + p1) / 2.0 * h; });
}

// The load of the rows' field at depth z (kN/m2; 0 outside every field).
double Feldlast(const zormc::Wandloesung& w, double z) {
    for (int i = 2; i <= w.Letzte(); ++i) {
        if (w.Art(i) != zormc::kFeld) continue;
        const double zu = w.Wert(i, zormc::kTiefe), L = w.Wert(i, zormc::kP1);
        if (L > 0.0 && z >= zu - L && z <= zu) return w.Wert(i, 5) + w.Wert(i, 6) * (z - (zu - L)) / L;
    }
    return 0.0;
}

bool Endlich(const zormc::Ergebniszeile& r) {
    for (float v : r)
        if (!std::isfinite(v)) return false;
    return true;
}

struct Pruefer {
    const Zustandsdaten& d;
    const zormc::Wandloesung& w;
    Zustandsurteil u;
    double zF = 0.0, lang = 1.0;
    double tKraft = 0.02, tMomentGrund = 0.02, tDruecken = 0.01;
    std::vector<int> genannt{}; // the rows of given passive points a failure has named

    double W(int i, int spalte) const { return w.Wert(i, spalte); }
    void Fehler(Art art, double z, double wert, double grenze, std::string text, std::string rat = "") {
        u.Fehler.push_back({art, static_cast<float>(z), static_cast<float>(wert), static_cast<float>(grenze),
                            std::move(text), rat.empty() ? Rat(art) : std::move(rat)});
    }
    // What the user can change where the state fails so.
    static std::string Rat(Art art) {
        switch (art) {
        case Art::Kraeftepaar:
            return "Rücken Sie die Stütze vom Wandfuß oder Felslager ab, binden Sie die Wand tiefer ein oder "
                   "lagern Sie den Wandfuß anders.";
        case Art::Verformung:
            return "Nichts hält die Wand gegen ihre Lasten: stützen Sie sie (Anker oder Steife), binden Sie sie "
                   "tiefer ein oder spannen Sie den Wandfuß ein.";
        case Art::Kopf:
        case Art::Fussmoment:
        case Art::Fusskraft:
        case Art::Stuetze:
        case Art::Erdauflager:
            return "Ändern Sie die Lagerung des Wandkopfs oder des Wandfußes, die Einbindung oder die "
                   "Stützung.";
        case Art::Boden:
            return "Binden Sie die Wand tiefer ein oder stützen Sie sie zusätzlich.";
        default:
            return "Rechnen Sie den Aushub mit einer anderen Umlagerungsfigur oder ohne Überlagerung.";
        }
    }
    std::string Bei(double z) const { return "bei z = " + Zahl(z) + " m"; }
    // The soil in front would have to give `boden` = `last` - `aktion` (kN/m2, positive towards the
    // excavation: it pulls) where it gives between none and `passiv` (negative); above the excavation level
    // there is none, and the wall carries `last` where its actions are `aktion`. Where the passive diagram
    // pulls there because of a point the user gave that pulls, the failure is that point's (named once).
    void BodenFehler(double z, double last, double aktion, double passiv, double zAush) {
        const double boden = last - aktion;
        if (z >= zAush - 0.001 && boden > 0.0 && Ordinate(d.Erdwiderstand, z, true) > 0.0) {
            const Vorgabepunkt* punkt = nullptr;
            for (const Vorgabepunkt& v : d.Vorgabe)
                if (v.e > 0.0f && (!punkt || std::fabs(v.z - z) < std::fabs(punkt->z - z))) punkt = &v;
            if (punkt) {
                if (std::find(genannt.begin(), genannt.end(), punkt->zeile) != genannt.end()) return;
                genannt.push_back(punkt->zeile);
                Fehler(Art::Boden, z, -boden, -passiv,
                       "der vorgegebene Erdwiderstand zieht: Zeile " + std::to_string(punkt->zeile) +
                           " der Seite \"Erdwiderstand gegeben\" (t = " + Zahl(punkt->z - zAush) +
                           " m ab Aushubsohle, z = " + Zahl(punkt->z) + " m) gibt eph = " + Zahl(punkt->e) +
                           " kN/m2; der Boden vor der Wand kann nur drücken",
                       "Geben Sie den Erdwiderstand dort drückend (negativ) ein.");
                return;
            }
        }
        std::string t;
        if (z < zAush - 0.001)
            t = "über der Aushubsohle trägt die Wand " + Bei(z) + " " + Zahl(last) + " kN/m2, Erd- und "
                "Wasserdruck und Zusatzspannungen geben dort " + Zahl(aktion) + " kN/m2";
        else if (boden > 0.0)
            t = "der Boden vor der Wand müsste " + Bei(z) + " mit " + Zahl(boden) +
                " kN/m2 an der Wand ziehen; er kann nur drücken";
        else
            t = "der Boden vor der Wand müsste " + Bei(z) + " mit " + Zahl(-boden) + " kN/m2 drücken; sein "
                "Erdwiderstand gibt dort nur " + Zahl(-passiv) + " kN/m2";
        Fehler(Art::Boden, z, -boden, -passiv, t,
               z >= zAush - 0.001 && boden > 0.0
                   ? "Rechnen Sie ohne Überlagerung, mit elastischer Bettung oder mit einem anderen Wandfuß."
                   : "");
    }
};

} // namespace

Zustandsurteil ZustandPruefen(const Zustandsdaten& d) {
    static const zormc::Wandloesung leer;
    Pruefer p{d, d.wand ? *d.wand : leer, {}};
    const zormc::Wandloesung& w = p.w;
    const int ende = w.Letzte();
    if (ende < 2) return p.u; // no table: nothing printed, nothing to check
    p.zF = w.Wert(ende, zormc::kTiefe);
    p.lang = std::max(p.zF, 1.0);
    // All the wall's loads together: the actions (without them, the loads the rows' fields carry) and the wall
    // loads. The soil in front is no load of them: it gives what the wall asks of it, up to its passive.
    double felder = 0.0;
    for (int i = 2; i <= ende; ++i)
        if (w.Art(i) == zormc::kFeld) {
            const double L = w.Wert(i, zormc::kP1), a = w.Wert(i, 5), b = a + w.Wert(i, 6);
            felder += zormc::Betragsflaeche(a, b, L);
        }
    double lasten =
        d.Einwirkungen.n > 0 ? Betragsflaeche(d.Einwirkungen, p.zF) : (std::isfinite(felder) ? felder : 0.0);
    for (const Wandlast& l : d.Wandlasten)
        lasten += std::fabs(l.dQ) + std::fabs(l.dM) / p.lang;
    // The largest ordinate of the stage's actions and its passive resistance (kN/m2).
    double ordinate = 0.0;
    for (const Liste* l : {&d.Einwirkungen, &d.Erdwiderstand})
        for (int k = 1; k <= l->n; ++k)
            if (l->z[k] <= p.zF + 0.002)
                ordinate = std::max(ordinate, std::fabs(static_cast<double>(l->e[k])));
    p.u.Lasten = lasten;
    p.tKraft = 0.02 + 1e-5 * lasten;
    p.tMomentGrund = 0.02 + 1e-5 * lasten * p.lang;
    p.tDruecken = 0.02 + 1e-4 * lasten;

    // A state at all.
    for (int i = 0; i <= ende; ++i)
        if (!Endlich(w.Zeilen[static_cast<std::size_t>(i)])) {
            p.Fehler(Art::KeineZahl, w.Wert(i, zormc::kTiefe), 0.0, 0.0,
                     "die Zustandsgrößen " + p.Bei(w.Wert(i, zormc::kTiefe)) + " sind keine Zahlen");
            return p.u;
        }

    // Every load of the load case: the actions carry the resultant the equilibrium table states.
    if (std::isfinite(d.Einwirkungsresultierende) && d.Einwirkungen.n > 0) {
        const double zE = std::isfinite(d.zResultierende) ? std::min<double>(d.zResultierende, p.zF) : p.zF;
        const double flaeche = Flaeche(d.Einwirkungen, zE);
        const double t = 0.05 + 0.005 * Betragsflaeche(d.Einwirkungen, zE);
        if (std::fabs(flaeche - d.Einwirkungsresultierende) > t)
            p.Fehler(Art::Einwirkung, 0.0, flaeche, d.Einwirkungsresultierende,
                     "die Wand trägt Erd- und Wasserdruck von " + Zahl(flaeche) + " kN/m statt " +
                         Zahl(d.Einwirkungsresultierende) + " kN/m");
    }

    // The forces that hold the wall, for the force couple: (depth, force, who).
    struct Haltekraft {
        double z, kraft;
        std::string wer;
        bool zieht = false; // it holds the wall in the direction its holder cannot give
        bool feder = false; // a spring of the bedding
    };
    std::vector<Haltekraft> halte;

    // The head.
    const double mKopf = w.Wert(1, zormc::kM), qKopf = w.Wert(1, zormc::kQ);
    const bool kopfMoment = d.Kopf == Kopfhalt::Frei || d.Kopf == Kopfhalt::Gelenkig;
    const bool kopfKraft = d.Kopf == Kopfhalt::Gelenkig || d.Kopf == Kopfhalt::Eingespannt;
    if (kopfMoment && std::fabs(mKopf) > p.tMomentGrund)
        p.Fehler(Art::Kopf, 0.0, mKopf, 0.0,
                 "am " + std::string(d.Kopf == Kopfhalt::Frei ? "freien" : "gelenkigen") +
                     " Wandkopf wirkt ein Moment von " + Zahl(mKopf) + " kNm/m");
    if (!kopfKraft && std::fabs(qKopf) > p.tKraft)
        p.Fehler(Art::Kopf, 0.0, qKopf, 0.0,
                 "am " + std::string(d.Kopf == Kopfhalt::Frei ? "freien" : "verschieblichen") +
                     " Wandkopf wirkt eine Querkraft von " + Zahl(qKopf) + " kN/m");
    if (kopfKraft) {
        halte.push_back({0.0, qKopf, "das Auflager am Wandkopf", qKopf < 0.0});
        if (qKopf < -p.tDruecken && !d.Modellzustand)
            p.Fehler(Art::Stuetze, 0.0, qKopf, 0.0,
                     "das Auflager am Wandkopf zieht mit " + Zahl(qKopf) +
                         " kN/m, wo der Erdwiderstand nach Bedarf angesetzt ist");
    }

    // The rows.
    struct Feder {
        double z, kraft; // depth (m), force (kN/m, positive where it pushes the wall towards the earth side)
    };
    std::vector<Feder> federn;
    std::vector<bool> lastVergeben(d.Wandlasten.size(), false);
    double mGroesst = std::fabs(mKopf);
    for (int i = 2; i <= ende; ++i) {
        const int art = w.Art(i);
        const double z = w.Wert(i, zormc::kTiefe);
        const double m0 = w.Wert(i - 1, zormc::kM), q0 = w.Wert(i - 1, zormc::kQ);
        const double m1 = w.Wert(i, zormc::kM), q1 = w.Wert(i, zormc::kQ);
        mGroesst = std::max(mGroesst, std::fabs(m1));
        if (art == zormc::kFeld) {
            const double L = w.Wert(i, zormc::kP1), pa = w.Wert(i, 5), dp = w.Wert(i, 6);
            // The shear falls by the field's load, the moment follows the shear and the load.
            const double qSoll = q0 - pa * L - dp * L / 2.0;
            const double mSoll = m0 + q0 * L - pa * L * L / 2.0 - dp * L * L / 6.0;
            const double tQ = p.tKraft + 1e-5 * (std::fabs(q0) + std::fabs(q1));
            const double tM = p.tMomentGrund + 0.01 * L + 1e-5 * (std::fabs(m0) + std::fabs(m1) + std::fabs(q0) * L);
            if (std::fabs(q1 - qSoll) > tQ)
                p.Fehler(Art::Querkraft, z, q1, qSoll,
                         "die Querkraft " + p.Bei(z) + " (" + Zahl(q1) + " kN/m) folgt nicht aus der Belastung "
                         "darüber (" + Zahl(qSoll) + " kN/m)");
            if (std::fabs(m1 - mSoll) > tM)
                p.Fehler(Art::Moment, z, m1, mSoll,
                         "das Moment " + p.Bei(z) + " (" + Zahl(m1) + " kNm/m) folgt nicht aus Querkraft und "
                         "Belastung darüber (" + Zahl(mSoll) + " kNm/m)");
            // The soil in front: the field's load less the actions, between none and the passive.
            const double zA = z - L;
            std::vector<double> xs;
            if (L > 0.006) {
                for (int k = 0; k <= 4; ++k)
                    xs.push_back(0.002 + (L - 0.004) * k / 4.0);
            } else if (L > 0.0) {
                xs.push_back(L / 2.0);
            }
            // Each reading's excess beyond what the soil can give (kN/m2), and the first that fails.
            std::vector<double> ueber;
            double zFehl = 0.0, lastFehl = 0.0, aktionFehl = 0.0, passivFehl = 0.0;
            bool fehlt = false;
            for (double x : xs) {
                if (d.Einwirkungen.n == 0) break; // no actions given: nothing to read the soil from
                const double zz = zA + x;
                const double last = pa + dp * x / L;
                const bool oben = zz < d.zAush - 0.001;
                // Read on either side of the depth and 3 mm above and below it (a diagram's jump there, or one
                // the diagrams' meeting on depths within 0.001 m moved, is either side's): the soil fails only
                // where it fails on every reading.
                double aktion = 0.0, passiv = 0.0, mehr = 0.0;
                bool erste = true;
                for (const double dz : {0.0, -0.003, 0.003})
                for (bool unten : {x < L / 2.0, !(x < L / 2.0)}) {
                    const double a = Ordinate(d.Einwirkungen, zz + dz, unten);
                    const double ep = oben ? 0.0 : std::min(0.0, Ordinate(d.Erdwiderstand, zz + dz, unten));
                    const double b = last - a;
                    const double tS = 0.05 + 0.002 * (std::fabs(a) + std::fabs(ep) + ordinate);
                    const double m = std::max({0.0, b - tS, ep - tS - b});
                    if (erste || m < mehr) {
                        aktion = a;
                        passiv = ep;
                        mehr = m;
                    }
                    erste = false;
                }
                ueber.push_back(mehr);
                if (mehr > 0.0 && !fehlt) {
                    fehlt = true;
                    zFehl = zz;
                    lastFehl = last;
                    aktionFehl = aktion;
                    passivFehl = passiv;
                }
            }
            // The soil fails where what it would have to give beyond its bounds makes a force over the field.
            double kraft = 0.0;
            for (double m : ueber)
                kraft += m * L / static_cast<double>(ueber.size());
            if (fehlt && kraft > p.tKraft) p.BodenFehler(zFehl, lastFehl, aktionFehl, passivFehl, d.zAush);
            continue;
        }
        const double dQ = q1 - q0, dM = m1 - m0;
        const bool feder = w.Wert(i, 7) != 0.0f;
        const bool wandlast = art == zormc::kPunkt && !feder;
        // A moment jumps only where a wall moment acts.
        if (!wandlast && std::fabs(dM) > p.tMomentGrund)
            p.Fehler(Art::Moment, z, m1, m0,
                     "das Moment springt " + p.Bei(z) + " von " + Zahl(m0) + " auf " + Zahl(m1) +
                         " kNm/m, ohne dass dort ein Moment angreift");
        if (art == zormc::kEnde) {
            if (std::fabs(dQ) > p.tKraft)
                p.Fehler(Art::Querkraft, z, q1, q0,
                         "die Querkraft springt " + p.Bei(z) + " am Ende der Wand von " + Zahl(q0) + " auf " +
                             Zahl(q1) + " kN/m");
            continue;
        }
        if (wandlast) {
            // The wall load of the load case this row carries: the nearest one that matches.
            int best = -1;
            for (std::size_t j = 0; j < d.Wandlasten.size(); ++j) {
                const Wandlast& l = d.Wandlasten[j];
                if (lastVergeben[j] || std::fabs(l.z - z) > 0.105 || std::fabs(l.dQ - dQ) > p.tKraft ||
                    std::fabs(l.dM - dM) > p.tMomentGrund)
                    continue;
                if (best < 0 || std::fabs(l.z - z) < std::fabs(d.Wandlasten[static_cast<std::size_t>(best)].z - z))
                    best = static_cast<int>(j);
            }
            if (best >= 0) {
                lastVergeben[static_cast<std::size_t>(best)] = true;
            } else if (std::fabs(dQ) > p.tKraft || std::fabs(dM) > p.tMomentGrund) {
                p.Fehler(Art::Wandlast, z, dQ, 0.0,
                         "die Wand trägt " + p.Bei(z) + " eine Last von " + Zahl(dQ) + " kN/m und " + Zahl(dM) +
                             " kNm/m, die keine Wandlast des Lastfalls ist");
            }
            continue;
        }
        if (art == zormc::kGelenk) {
            if (std::fabs(m1) > p.tMomentGrund)
                p.Fehler(Art::Moment, z, m1, 0.0,
                         "das Momentengelenk " + p.Bei(z) + " trägt ein Moment von " + Zahl(m1) + " kNm/m");
            halte.push_back({z, dQ, "die Koppelkraft des Momentengelenks in " + Zahl(z) + " m", true});
            continue;
        }
        if (art == zormc::kAuflager && !feder) {
            if (i == w.ErdauflagerZeile) {
                halte.push_back({z, dQ, "das Erdauflager in " + Zahl(z) + " m", dQ < 0.0});
                const double ed = dQ + std::max(0.0f, d.Abgeschnitten);
                if (ed < -0.1)
                    p.Fehler(Art::Erdauflager, z, ed, 0.0,
                             "das Erdauflager in " + Zahl(z) + " m zieht mit " + Zahl(ed) + " kN/m");
            } else {
                halte.push_back({z, dQ, "die Stütze in " + Tiefe(z) + " m", dQ < 0.0});
                if (dQ < -p.tDruecken && !d.Modellzustand)
                    p.Fehler(Art::Stuetze, z, dQ, 0.0,
                             "die Stütze in " + Tiefe(z) + " m zieht mit " + Zahl(dQ) +
                                 " kN/m, wo der Erdwiderstand nach Bedarf angesetzt ist");
            }
            continue;
        }
        // A spring (a point or support row with a stiffness) or an unknown row: a force, no moment. A spring
        // of the bedding (a point row) is the soil in front where it pushes, the soil behind where it pulls.
        if (feder && art == zormc::kPunkt) federn.push_back({z, dQ});
    }
    // Every wall load of the load case is on the wall.
    for (std::size_t j = 0; j < d.Wandlasten.size(); ++j) {
        const Wandlast& l = d.Wandlasten[j];
        if (lastVergeben[j] || (std::fabs(l.dQ) <= p.tKraft && std::fabs(l.dM) <= p.tMomentGrund)) continue;
        p.Fehler(Art::Wandlast, l.z, l.dQ, 0.0,
                 "die Wandlast " + p.Bei(l.z) + " (" + Zahl(l.dQ) + " kN/m, " + Zahl(l.dM) +
                     " kNm/m) fehlt in den Zustandsgrößen");
    }

    // The foot: the state at the end of the beam.
    const double mF = w.Wert(ende, zormc::kM), qF = w.Wert(ende, zormc::kQ), kF = -qF;
    const std::string fuss = "am Wandfuß in " + Zahl(p.zF) + " m";
    switch (d.Fuss) {
    case Fusshalt::Frei:
        if (std::fabs(mF) > p.tMomentGrund)
            p.Fehler(Art::Fussmoment, p.zF, mF, 0.0, "am freien Wandfuß in " + Zahl(p.zF) + " m wirkt ein Moment von " +
                                                       Zahl(mF) + " kNm/m");
        if (std::fabs(qF) > p.tKraft)
            p.Fehler(Art::Fusskraft, p.zF, qF, 0.0, "am freien Wandfuß in " + Zahl(p.zF) +
                                                      " m wirkt eine Querkraft von " + Zahl(qF) + " kN/m");
        break;
    case Fusshalt::Blum: {
        const double t = 0.02 * mGroesst + 0.5;
        if (std::fabs(mF) > t)
            p.Fehler(Art::Fussmoment, p.zF, mF, 0.0,
                     "nach Blum muss das Moment " + fuss + " null sein; es ist " + Zahl(mF) + " kNm/m");
        [[fallthrough]];
    }
    case Fusshalt::GelenkC:
        if (d.Fuss == Fusshalt::GelenkC && std::fabs(mF) > p.tMomentGrund)
            p.Fehler(Art::Fussmoment, p.zF, mF, 0.0,
                     "das Gelenk " + fuss + " trägt ein Moment von " + Zahl(mF) + " kNm/m");
        halte.push_back({p.zF, kF, "die Kraft C " + fuss, kF > 0.0});
        if (kF > p.tDruecken)
            p.Fehler(Art::Fusskraft, p.zF, -kF, 0.0,
                     "die Kraft C " + fuss + " müsste ziehen (" + Zahl(-kF) +
                         " kN/m): der Boden hinter dem Fuß drückt die Wand nur zur Baugrube");
        break;
    case Fusshalt::Fels:
    case Fusshalt::Punkt: {
        const std::string wer = d.Fuss == Fusshalt::Fels ? "das Felslager" : "das Auflager";
        if (std::fabs(mF) > p.tMomentGrund + 1e-3 * mGroesst)
            p.Fehler(Art::Fussmoment, p.zF, mF, 0.0,
                     wer + " " + fuss + " trägt ein Moment von " + Zahl(mF) + " kNm/m");
        halte.push_back({p.zF, kF, wer + " " + fuss, kF < 0.0});
        if (kF < -p.tDruecken && !(d.Fuss == Fusshalt::Fels && d.FelsZugFrage))
            p.Fehler(Art::Fusskraft, p.zF, kF, 0.0, wer + " " + fuss + " zieht mit " + Zahl(kF) + " kN/m");
        break;
    }
    }

    // The springs. Those that push are the soil in front: together with what the fields' soil gives below the
    // excavation level they give no more than the whole passive resistance there (the most the soil in front
    // gives). One that pulls is the soil behind the wall holding it against another force: a force that pulls.
    double druck = 0.0;
    for (const Feder& f : federn) {
        if (f.kraft < 0.0)
            halte.push_back({f.z, f.kraft, "die Bettungsfeder in " + Zahl(f.z) + " m", true, true});
        else
            druck += f.kraft;
    }
    if (druck > 0.0 && d.Einwirkungen.n > 0) {
        double boden = 0.0, passiv = 0.0;
        const int teile = 400;
        const double h = (p.zF - d.zAush) / teile;
        for (int m = 0; m < teile && h > 0.0; ++m) {
            const double zz = d.zAush + h * (m + 0.5);
            passiv += std::min(0.0, Ordinate(d.Erdwiderstand, zz, true)) * h;
            boden += std::min(0.0, Feldlast(w, zz) - Ordinate(d.Einwirkungen, zz, true)) * h;
        }
        const double kann = -passiv * std::max(1.0f, d.Erdwiderstandsfaktor);
        const double gibt = druck - boden;
        if (gibt > 1.01 * kann + p.tKraft)
            p.Fehler(Art::Boden, d.zAush, gibt, kann,
                     "die Bettung und der Boden vor der Wand drücken unter der Aushubsohle zusammen mit " +
                         Zahl(gibt) + " kN/m; ihr Erdwiderstand gibt höchstens " + Zahl(kann) + " kN/m");
    }

    // A wall that moves more than it is long is no result.
    for (int i = 1; i <= ende; ++i) {
        const double wi = w.Wert(i, zormc::kW);
        if (std::fabs(wi) > 1000.0 * p.zF) {
            p.Fehler(Art::Verformung, w.Wert(i, zormc::kTiefe), wi, 1000.0 * p.zF,
                     "die Wand verschöbe sich " + p.Bei(w.Wert(i, zormc::kTiefe)) + " um " + Zahl(wi) +
                         " mm, mehr als sie lang ist: ein Mechanismus");
            break;
        }
    }

    // No force that pulls beyond five times all the loads together: about the force it pulls against, its lever
    // would be less than a fifth of the loads' own, a force couple (the soil in front, where the model applies
    // it whole, may make a support pull by some times the loads). A wall that moves more than it is long is a
    // mechanism: its forces are none of a couple.
    const bool mechanismus = !p.u.Fehler.empty() && p.u.Fehler.back().art == Art::Verformung;
    // The couple's other force is the largest of the opposite sign: where that is a support or the head, not
    // the foot, the two stand too close together, and the advice says so.
    for (const Haltekraft& h : halte) {
        if (mechanismus || !h.zieht || !(std::fabs(h.kraft) > 5.0 * lasten + p.tKraft)) continue;
        const Haltekraft* gegen = nullptr;
        for (const Haltekraft& g : halte)
            if (&g != &h && g.kraft * h.kraft < 0.0 &&
                (!gegen || std::fabs(g.kraft) > std::fabs(gegen->kraft)))
                gegen = &g;
        std::string rat;
        if (gegen && gegen->z < p.zF - 0.0005 && !gegen->feder)
            rat = "Rücken Sie " + h.wer + " und " + gegen->wer + " auseinander oder lassen Sie eine der " +
                  "beiden weg.";
        p.Fehler(Art::Kraeftepaar, h.z, h.kraft, lasten,
                 h.wer + " hält die Wand mit " + Zahl(h.kraft) + " kN/m, mehr als das Fünffache aller "
                 "Lasten der Wand zusammen (" + Zahl(lasten) + " kN/m): ein Kräftepaar" +
                     (gegen ? " (Gegenkraft: " + gegen->wer + " mit " + Zahl(gegen->kraft) + " kN/m)"
                            : std::string()),
                 rat);
    }
    return p.u;
}

} // namespace zormd
