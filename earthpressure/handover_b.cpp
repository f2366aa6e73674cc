/*
 * Restores the layer table at the start of a pass from stage a's records, and writes the pass's
 * hand-over files. SchichtenLaden checks the counts and then hands each record to
 * SchichtsatzLaden, which spreads it over P, zormcom::Lauf and B. It then sets the boundary below
 * the last layer, the seepage flags, the slopes and DeltaNeuAushub. Z2Schreiben builds the same
 * kind of record back from those arrays for "ZORZ2". The list writers share ListeSchreiben, and
 * each writer returns what it wrote as a reader of its file gets it.
 */
#include "earthpressure/handover_b.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "earthpressure/figure_points.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"

using zorm1::P;

namespace zormb {

namespace {

// The bounds are inclusive. With the bounds 1..12, an AnzErd of 13 throws run-time error 9, and so
// does 0, and the message names the file.
void AnzahlPruefen(int wert, int unten, int oben, const char* datei) {
    if (wert < unten || wert > oben)
        throw vb::RuntimeError(9, std::string("Index außerhalb des gültigen Bereichs beim Lesen von \"") +
                                      datei + "\"");
}

// A list of n points written as its count and one line per point (the order of the values given by
// `paar`), and the list as a reader of the file gets it.
template <class F> zor::Ordinatenliste ListeSchreiben(const char* name, const zor::Ordinatenliste& quelle, F paar) {
    // The result is a fresh list, so it never aliases the source. Points are copied at 1..n, and
    // slot 0 is not used.
    zor::Ordinatenliste l;
    l.n = quelle.n;
    vb::FileGuard d(name, vb::OpenMode::Output);
    vb::Write(d.nr(), l.n);
    for (int i = 1; i <= l.n; ++i) {
        l.z[i] = quelle.z[i];
        l.e[i] = quelle.e[i];
        // paar gets the copied values by reference, so a writer that rounds them as it writes
        // leaves l holding what a reader of the file gets back.
        paar(d.nr(), l.z[i], l.e[i]);
    }
    // Closed explicitly before the list is returned, so the file is complete by the time the
    // caller uses the values.
    d.Close();
    return l;
}

} // namespace

// i is 1-based. Fields that stage a's table holds and "ZORZ2" does not (Feld3 and the given kach,
// kpch and kpgh) are only taken when vonStufeA is true, so a "ZORZ2" record leaves them as they
// were.
void SchichtsatzLaden(int i, const zormcom::Schichtsatz& r, bool vonStufeA) {
    auto& L = zormcom::Lauf;
    L.SchichtKaAnteil[i] = r.KaAnteil;
    L.SchichtK0Anteil[i] = r.K0Anteil;
    if (vonStufeA) B.SchichtFeld3[i] = r.Feld3;
    L.SchichtKote[i] = r.Kote;
    P.SchichtDicke[i] = r.Dicke;
    P.SchichtPhi[i] = r.Phi;
    P.SchichtDeltaA[i] = r.DeltaA;
    // The excavation-side unit weight arrays are shorter than the layer table, so layers past
    // MaxSchichtenDatei keep whatever they had.
    if (i <= zorm1::MaxSchichtenDatei) {
        P.SchichtGammaAush[i] = r.GammaAush;
        P.SchichtGammaAuftriebAush[i] = r.GammaAuftriebAush;
    }
    P.SchichtDeltaP[i] = r.DeltaP;
    P.SchichtCa[i] = r.Ca;
    P.SchichtCp[i] = r.Cp;
    P.SchichtGamma[i] = r.Gamma;
    P.SchichtGammaAuftrieb[i] = r.GammaAuftrieb;
    P.SchichtEI[i] = r.EI;
    P.SchichtKaghVorgabe[i] = r.KaghVorgabe;
    if (vonStufeA) {
        P.SchichtKachVorgabe[i] = r.KachVorgabe;
        P.SchichtKpchVorgabe[i] = r.KpchVorgabe;
        P.SchichtKpghVorgabe[i] = r.KpghVorgabe;
    }
    L.SchichtKagh[i] = r.Kagh;
    L.SchichtKpgh[i] = r.Kpgh;
    L.SchichtKach[i] = r.Kach;
    L.SchichtKpch[i] = r.Kpch;
    P.SchichtDeltaANeu[i] = r.DeltaANeu;
    P.SchichtDeltaPNeu[i] = r.DeltaPNeu;
}

void BoeschungenLaden(const std::vector<std::array<float, 6>>& boeschungen) {
    for (int k = 1; k <= P.AnzBoesch; ++k) {
        const auto& b = boeschungen[static_cast<std::size_t>(k - 1)];
        P.BoeschX1[k] = b[0];
        P.BoeschX2[k] = b[1];
        P.BoeschZ1[k] = b[2];
        P.BoeschZ2[k] = b[3];
        P.BoeschGamma[k] = b[4];
        P.BoeschPhi[k] = b[5];
    }
}

void SchichtenLaden(const zormcom::Schichtdatei& d) {
    auto& L = zormcom::Lauf;
    P.AnzErd = d.AnzErd;
    // Checked before the loop, so indexing d.Schichten and the layer arrays stays within layers
    // 1..12.
    AnzahlPruefen(P.AnzErd, 1, 12, "ZORZ11");
    for (int i = 1; i <= P.AnzErd; ++i)
        SchichtsatzLaden(i, d.Schichten[static_cast<std::size_t>(i - 1)], true);
    // The boundary below the last layer is stored at AnzErd + 1. With 3 layers it goes to
    // SchichtKote[4].
    L.SchichtKote[P.AnzErd + 1] = d.KoteUnten;
    L.kzStroem = d.kzStroem;
    L.kzHydGrBr = d.kzHydGrBr;
    // This overwrites the thickness that the last layer's record set just above.
    P.SchichtDicke[P.AnzErd] = d.DickeLetzte;
    P.DeltaZF = d.DeltaZF;
    P.AnzBoesch = d.AnzBoesch;
    // Checked before BoeschungenLaden, which reads P.AnzBoesch entries from the vector.
    AnzahlPruefen(P.AnzBoesch, 0, 8, "ZORZ11");
    BoeschungenLaden(d.Boeschungen);
    // Entry 0 of the file's array is skipped, and entries 1..12 are copied.
    for (int k = 1; k <= 12; ++k)
        P.DeltaNeuAushub[k] = d.DeltaNeuAushub[static_cast<std::size_t>(k)];
}

Schichttafel Z2Schreiben() {
    const auto& L = zormcom::Lauf;
    Schichttafel t;
    vb::FileGuard d("ZORZ2", vb::OpenMode::Output);
    const int16_t f = d.nr();
    const int n = P.AnzErd;
    t.AnzErd = P.AnzErd;
    vb::Write(f, P.AnzErd);
    for (int i = 1; i <= n; ++i) {
        // The excavation side has unit weights for the first 12 layers only.
        const bool aush = static_cast<std::size_t>(i) < P.SchichtGammaAush.size();
        zormcom::Schichtsatz& r = t.Schichten.emplace_back();
        r.KaAnteil = L.SchichtKaAnteil[i];
        r.K0Anteil = L.SchichtK0Anteil[i];
        r.Feld3 = B.SchichtFeld3[i];
        r.Kote = L.SchichtKote[i];
        r.Dicke = P.SchichtDicke[i];
        r.Phi = P.SchichtPhi[i];
        r.DeltaA = P.SchichtDeltaA[i];
        r.GammaAush = aush ? P.SchichtGammaAush[i] : 0.0f;
        r.GammaAuftriebAush = aush ? P.SchichtGammaAuftriebAush[i] : 0.0f;
        r.DeltaP = P.SchichtDeltaP[i];
        r.Ca = P.SchichtCa[i];
        r.Cp = P.SchichtCp[i];
        r.Gamma = P.SchichtGamma[i];
        r.GammaAuftrieb = P.SchichtGammaAuftrieb[i];
        r.EI = P.SchichtEI[i];
        r.KaghVorgabe = P.SchichtKaghVorgabe[i];
        r.Kagh = L.SchichtKagh[i];
        r.Kpgh = L.SchichtKpgh[i];
        r.Kach = L.SchichtKach[i];
        r.Kpch = L.SchichtKpch[i];
        r.DeltaANeu = P.SchichtDeltaANeu[i];
        r.DeltaPNeu = P.SchichtDeltaPNeu[i];
        // Three write statements per layer, so each layer takes three lines in "ZORZ2", in the
        // order the reader expects.
        vb::WriteGelesen(f, r.KaAnteil, r.K0Anteil, r.Feld3, r.Kote, r.Dicke, r.Phi, r.DeltaA, r.GammaAush,
                         r.GammaAuftriebAush, r.DeltaP);
        vb::WriteGelesen(f, r.Ca, r.Cp, r.Gamma, r.GammaAuftrieb, r.EI, r.KaghVorgabe);
        vb::WriteGelesen(f, r.Kagh, r.Kpgh, r.Kach, r.Kpch, r.DeltaANeu, r.DeltaPNeu);
    }
    // The boundary below the last layer and that layer's thickness close the file on one line.
    t.KoteUnten = L.SchichtKote[n + 1];
    t.DickeLetzte = P.SchichtDicke[n];
    vb::WriteGelesen(f, t.KoteUnten, t.DickeLetzte);
    d.Close();
    return t;
}

zor::Ordinatenliste Z3Schreiben() {
    // Each point is written as ordinate, then depth, the reverse of GzSchreiben.
    return ListeSchreiben("ZORZ3", B.Eah, [](int16_t f, float& z, float& e) { vb::WriteGelesen(f, e, z); });
}

void Z4Schreiben(zor::Ordinatenliste& begrLast, zor::Ordinatenliste& eSumme) {
    begrLast = zor::Ordinatenliste{};
    eSumme = zor::Ordinatenliste{};
    begrLast.n = B.BegrLast.n;
    eSumme.n = B.ESumme.n;
    {
        vb::FileGuard d("ZORZ4", vb::OpenMode::Output);
        const int16_t f = d.nr();
        // Both counts are written, but the loop runs over BegrLast.n only. ESumme's points are
        // taken at the same indices, so its own count is carried but not used to bound the rows.
        vb::Write(f, B.BegrLast.n, B.ESumme.n);
        for (int i = 1; i <= B.BegrLast.n; ++i) {
            begrLast.e[i] = B.BegrLast.e[i];
            eSumme.e[i] = B.ESumme.e[i];
            begrLast.z[i] = B.BegrLast.z[i];
            eSumme.z[i] = B.ESumme.z[i];
            vb::WriteGelesen(f, begrLast.e[i], eSumme.e[i], begrLast.z[i], eSumme.z[i]);
        }
        d.Close();
    }
    // Runs after the file is closed. It copies the unrounded B.BegrLast, not the rounded values
    // returned in begrLast.
    ListeKopieren(B.BegrLast, B.BegrLastKopie);
}

zor::Ordinatenliste GzSchreiben() {
    return ListeSchreiben("ZORGZ", B.Gz, [](int16_t f, float& z, float& e) { vb::WriteGelesen(f, z, e); });
}

void EppSchreiben(Erdwiderstandsliste& epp) {
    vb::FileGuard d("ZOREPP.", vb::OpenMode::Output);
    // The flag is always written. The count and the rows follow only with MitListe. The rows are
    // passed by reference, so epp itself is left rounded as a reader gets it.
    vb::Write(d.nr(), epp.Art);
    if (epp.MitListe) {
        vb::Write(d.nr(), static_cast<int16_t>(epp.Zeilen.size()));
        for (auto& r : epp.Zeilen)
            vb::WriteGelesen(d.nr(), r[0], r[1], r[2], r[3]);
    }
    d.Close();
}

void WandreibungGeaendert(int16_t i, int16_t& geaendert, int16_t& gelistet) {
    geaendert = 0;
    gelistet = 0;
    // Exact float comparison, so any difference in either angle, however small, sets geaendert.
    if (P.SchichtDeltaA[i] != P.SchichtDeltaANeu[i] || P.SchichtDeltaP[i] != P.SchichtDeltaPNeu[i])
        geaendert = 1;
    // Stops at the first of the 12 entries that equals the current stage number.
    for (int k = 1; k <= 12; ++k) {
        if (P.DeltaNeuAushub[k] == P.AushNr) {
            gelistet = 1;
            break;
        }
    }
}

} // namespace zormb
