/*
 * Moves the project input held in P into the hand-over files (ZORLAST, ZORAUSH, ZORGLFR, ZORZ11,
 * ZORZ12, zorz10) and returns with each an in-memory record holding the same data in the same
 * order. Every writer except SickerAnfang first runs PruefeUebergabeGrenzen, which ends the
 * calculation with a CalcAbort naming the first count out of range. The loaders in zormcom then
 * copy one load case or excavation stage from those records into the shared run state Lauf and
 * throw vb::RuntimeError codes 9, 11 or 62 on counts that do not fit. LastWirkt1, LastWirkt2 and
 * ErdwiderstandVorgabe work on Lauf as those loaders leave it. ArbeitskopieKopf builds the working
 * copy's header from P with every text and single as a reader would get it back.
 */
#include "earthpressure/handover_a.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "earthpressure/state.h"
#include "frame/input_ranges.h"
#include "frame/project_file_table.h"
#include "frame/stage_table.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"

using zorm1::P;

namespace zormcom {

namespace {

// Both ends count as valid, so a count of 0 and one equal to oben pass; below 0 or above oben
// throws error 9 naming the file.
void PruefeAnzahl(int wert, int oben, const char* datei) {
    if (wert < 0 || wert > oben)
        throw vb::RuntimeError(9, std::string("Index außerhalb des gültigen Bereichs beim Lesen von \"") +
                                      datei + "\"");
}

} // namespace

// Clears only the horizontal and moment slots of the wall loads and the two pressure slots of the
// area loads, and only once, before every case up to lc is copied.
void LastfallLaden(const Lastdatei& lasten, int16_t lc) {
    auto& L = Lauf;
    for (int j = 1; j <= 10; ++j) {
        L.LuftH[j] = 0.0f;
        L.LuftM[j] = 0.0f;
    }
    for (int j = 1; j <= 15; ++j) {
        L.ErdPh[j] = 0.0f;
        L.ErdPv[j] = 0.0f;
    }
    P.AnzLF = lasten.AnzLF;
    // The check uses the size of Faelle, not AnzLF, so a case number that fits AnzLF but has no
    // block still throws 62.
    if (lc > static_cast<int>(lasten.Faelle.size()))
        throw vb::RuntimeError(62, "Lastfall " + std::to_string(lc) + " fehlt in \"ZORLAST\"");
    // Every case from 1 to lc writes the same slots, so the counts end as those of case lc, and
    // each earlier case has its counts range-checked on the way.
    for (int fall = 1; fall <= lc; ++fall) {
        const Lastfallblock& b = lasten.Faelle[static_cast<std::size_t>(fall - 1)];
        L.AnzLastLuft = static_cast<int16_t>(b.Luft.size());
        L.AnzLastErd = static_cast<int16_t>(b.Erd.size());
        // The limits 10 and 15 match the slots cleared above; a larger case throws error 9 before
        // any of its loads is copied.
        PruefeAnzahl(L.AnzLastLuft, 10, "ZORLAST");
        PruefeAnzahl(L.AnzLastErd, 15, "ZORLAST");
        for (int j = 1; j <= L.AnzLastLuft; ++j) {
            const Wandlast& w = b.Luft[static_cast<std::size_t>(j - 1)];
            L.LuftH[j] = w.H;
            L.LuftM[j] = w.M;
            L.LuftZ[j] = w.Z;
            // NichtIn[0] holds how many stage numbers follow, so the copy runs k = 0..count and
            // takes the count itself along.
            PruefeAnzahl(w.NichtIn[0], 8, "ZORLAST");
            for (int k = 0; k <= w.NichtIn[0]; ++k)
                L.LuftNichtIn(j, k) = w.NichtIn[static_cast<std::size_t>(k)];
        }
        for (int j = 1; j <= L.AnzLastErd; ++j) {
            const Flaechenlast& e = b.Erd[static_cast<std::size_t>(j - 1)];
            L.ErdPv[j] = e.Pv;
            L.ErdPh[j] = e.Ph;
            L.ErdXA[j] = e.XA;
            L.ErdXE[j] = e.XE;
            L.ErdZ[j] = e.Z;
            L.ErdDauer[j] = e.Dauer;
            PruefeAnzahl(e.NichtIn[0], 8, "ZORLAST");
            for (int k = 0; k <= e.NichtIn[0]; ++k)
                L.ErdNichtIn(j, k) = e.NichtIn[static_cast<std::size_t>(k)];
            L.ErdRuheProz[j] = e.RuheProz;
            L.ErdRuheFaktor[j] = e.RuheFaktor;
        }
    }
}

void AushubdateiLaden(const Aushubdatei& aushub, int16_t s) {
    auto& L = Lauf;
    P.AnzAush = aushub.AnzAush;
    // A negative s fails here with error 9 as well, since PruefeAnzahl also rejects values below
    // 0.
    PruefeAnzahl(s, zorm1::MaxAushub, "ZORAUSH");
    if (s > static_cast<int>(aushub.Stufen.size()))
        throw vb::RuntimeError(62, "Aushubzustand " + std::to_string(s) + " fehlt in \"ZORAUSH\"");
    // As with the load cases, each stage up to s stores its own Aushubstufen entry, while the Lauf
    // fields are overwritten and end with stage s.
    for (int stufe = 1; stufe <= s; ++stufe) {
        const Aushubsatz& g = aushub.Stufen[static_cast<std::size_t>(stufe - 1)];
        P.Aushubstufen[static_cast<size_t>(stufe)] = g.stufe;
        L.AnzFigur6 = g.AnzFigur6;
        L.Ze1Fig6 = g.Ze1Fig6;
        L.UmZeitAkt = g.UmZeitAkt;
        L.UmArtAkt = g.UmArtAkt;
        L.kzUebAkt = g.kzUebAkt;
        L.kzWasserenth = g.kzWasserenth;
        L.EpsFuss6 = g.EpsFuss6;
        // Checked after AnzFigur6 is stored but before the figure rows are copied, so a bad count
        // throws before any row past 15 is written.
        PruefeAnzahl(L.AnzFigur6, 15, "ZORAUSH");
        for (int k = 1; k <= L.AnzFigur6; ++k) {
            L.Fig6VerhAkt[k] = g.Fig6VerhAkt[k];
            L.Fig6ZAkt[k] = g.Fig6ZAkt[k];
        }
    }
}

// wirkt is 0 exactly when the current stage P.AushNr is among the stage numbers listed for wall
// load j. The count in slot 0 is capped at 8, the most the lists hold.
void LastWirkt1(int16_t j, int16_t& wirkt) {
    const auto& L = Lauf;
    wirkt = 1;
    const int n = std::min<int>(L.LuftNichtIn(j, 0), 8);
    for (int k = 1; k <= n; ++k) {
        if (L.LuftNichtIn(j, k) == P.AushNr) {
            wirkt = 0;
            break;
        }
    }
}

void LastWirkt2(int16_t j, int16_t& wirkt) {
    auto& L = Lauf;
    wirkt = 1;
    const int n = std::min<int>(L.ErdNichtIn(j, 0), 8);
    for (int k = 1; k <= n; ++k) {
        if (L.ErdNichtIn(j, k) == P.AushNr) {
            wirkt = 0;
            break;
        }
    }
    // Only ever sets LastKleinFlag to 1; it is never reset here, so once any acting area load ends
    // before 99 or has Pv above 10, the flag stays set for later calls.
    if (wirkt == 1 && (L.ErdXE[j] < 99.0f || L.ErdPv[j] > 10.0f)) L.LastKleinFlag = 1;
}

// Builds the given passive pressure line in Lauf.Eph. Two zero points come first, at depth 0 and
// just above the excavation level zAush, so the given values take effect only from there down.
// After them come the n given points, with their ordinates divided by the safety Etap.
void ErdwiderstandVorgabe() {
    auto& L = Lauf;
    const int n = L.AnzEphGegeben;
    if (n < 0 || n > 15)
        throw vb::RuntimeError(9, "Zu viele Punkte des vorgegebenen Erdwiderstands (höchstens 15)");
    if (P.Etap == 0.0f)
        throw vb::RuntimeError(11, "Division durch Null: Sicherheit des Erdwiderstands ist 0");
    L.Eph.z[1] = 0.0f;
    L.Eph.e[1] = 0.0f;
    L.Eph.z[2] = P.zAush - 0.001f;
    L.Eph.e[2] = 0.0f;
    // Given points go to slots 3..n+2; with n = 15 this fills slot 17, and n = 0 leaves only the
    // two zero points.
    for (int k = 1; k <= n; ++k) {
        L.Eph.z[k + 2] = L.EphGegAktZ[k];
        L.Eph.e[k + 2] = L.EphGegAktE[k] / P.Etap;
    }
    L.Eph.n = static_cast<int16_t>(n + 2);
}

} // namespace zormcom

namespace zorma {

namespace {

using zormcom::Laufwerte;

// Wraps the text in BerechnungNichtMoeglich and throws, so every range failure below ends the
// calculation rather than stopping one stage.
[[noreturn]] void Ablehnen(const std::string& was) {
    throw zor::CalcAbort(zorm1::BerechnungNichtMoeglich(was));
}

void Grenze(int wert, int unten, int oben, const std::string& was) {
    if (wert < unten || wert > oben)
        Ablehnen(was + " = " + std::to_string(wert) + " (zulässig " + std::to_string(unten) + " bis " +
                 std::to_string(oben) + ").");
}

// A count a stage keeps as a single (halves to even); a value far outside the 16-bit range
// counts as out of range.
int StufenZahl(float w) {
    // The negated test also catches NaN, which fails both comparisons. 30000 lies outside every
    // limit checked here, so such a value is reported rather than converted.
    if (!(w > -30000.0f && w < 30000.0f)) return 30000;
    return vb::CInt(w);
}

} // namespace

// Checks, before any file is written, every count that sizes an array the later stages fill, and
// names the first that fails together with its allowed range.
void PruefeUebergabeGrenzen() {
    Grenze(P.AnzErd, 1, zorm1::MaxSchichtenDatei, "Anzahl der Bodenschichten");
    Grenze(P.AnzBoesch, 0, zorm1::MaxBoeschungen, "Anzahl der Böschungen");
    Grenze(P.AnzAush, 1, zorm1::MaxAushub, "Anzahl der Aushubzustände");
    Grenze(P.AnzLF, 1, zorm1::MaxLastfaelle, "Anzahl der Lastfälle");
    Grenze(P.AnzAnkerGesamt, 0, zorm1::MaxAnkerlagen, "Anzahl der Anker- und Steifenlagen");
    Grenze(P.AnzAnkerStufenPaare, 0, 15, "Anzahl der abweichenden Anker-Sicherheiten");

    for (int lc = 1; lc <= P.AnzLF; ++lc) {
        const std::string lf = " im Lastfall " + std::to_string(lc);
        Grenze(P.AnzLastLuftLF[lc], 0, zorm1::MaxLastenJeLF, "Anzahl der Wandlasten" + lf);
        Grenze(P.AnzLastErdLF[lc], 0, zorm1::MaxLastenJeLF, "Anzahl der Flächenlasten" + lf);
        // Slot 0 of each NichtIn list is its length; up to 8 stage numbers can follow it.
        for (int j = 1; j <= P.AnzLastLuftLF[lc]; ++j)
            Grenze(P.LuftLastNichtIn(lc, j, 0), 0, 8,
                   "Anzahl der Aushubzustände ohne Wandlast " + std::to_string(j) + lf);
        for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j)
            Grenze(P.ErdLastNichtIn(lc, j, 0), 0, 8,
                   "Anzahl der Aushubzustände ohne Flächenlast " + std::to_string(j) + lf);
    }

    // Layer tops as stage a derives them, for the split at the earth-side water level that
    // the earth-pressure stage makes: one more layer must still fit into the arrays.
    zorm1::Arr<float, zorm1::MaxSchichtenDatei + 1> kote{};
    // kote[1] stays 0 from the zero fill and kote[i+1] is the bottom of layer i. For thicknesses 2
    // and 3 this gives 0, 2, 5.
    for (int i = 1; i <= P.AnzErd; ++i)
        kote[i + 1] = kote[i] + P.SchichtDicke[i];
    // The last layer's bottom is set to 99 whatever its thickness, so any water level down to 99
    // falls within some layer.
    kote[P.AnzErd + 1] = 99.0f;

    for (int s = 1; s <= P.AnzAush; ++s) {
        const std::string az = " im Aushubzustand " + std::to_string(s);
        Grenze(P.AnzFigur6Aush[s], 0, 15, "Anzahl der Zeilen der Umlagerungsfigur 6" + az);
        // Bedding counts are only checked for the first 20 stages; later stages pass a fixed 0.
        Grenze(s <= 20 ? P.BettAnz[s] : 0, 0, 20, "Anzahl der Zeilen der Bettung" + az);
        const zorm1::Aushubstufe& stufe = P.Aushubstufen[static_cast<size_t>(s)];
        Grenze(StufenZahl(stufe.AnzAnker), 0, 8, "Anzahl der Anker" + az);
        Grenze(StufenZahl(stufe.AnzSohlLast), 0, 8, "Anzahl der Lasten auf der Aushubsohle" + az);
        Grenze(StufenZahl(stufe.AnzZusatzSpannung), 0, 15, "Anzahl der Zusatzspannungen" + az);
        Grenze(StufenZahl(stufe.AnzErddruckFaktor), 0, 15, "Anzahl der Erddruck-Faktoren" + az);
        const float eah = P.EahGeg(s, 0);
        const float eph = P.EphGeg(s, 0);
        // The point counts are stored as singles. Any value outside (-1, 100) maps to 100 and
        // fails, and inside that range the cast truncates, so -0.5 counts as 0 and 3.9 as 3.
        Grenze(eah > -1.0f && eah < 100.0f ? static_cast<int>(eah) : 100, 0, 15,
               "Anzahl der Punkte des vorgegebenen Erddrucks" + az);
        Grenze(eph > -1.0f && eph < 100.0f ? static_cast<int>(eph) : 100, 0, 15,
               "Anzahl der Punkte des vorgegebenen Erdwiderstands" + az);

        const float zw = stufe.ZWasserErd;
        // Splitting a layer at the water level adds one layer, which only runs out of room when
        // AnzErd already equals the maximum; a level at or above 0 never splits.
        if (P.AnzErd >= zorm1::MaxSchichtenDatei && zw > 0.0f) {
            bool teilt = false;
            for (int i = 1; i <= P.AnzErd; ++i) {
                // Finds the first layer whose bottom lies at or below zw plus the 0.001 tolerance.
                // With tops 0 and 2, zw = 1 stops at layer 1 and counts as a split. zw = 2.0005
                // stops there too, but lies within 0.001 of the bottom and so does not split.
                if (zw - kote[i + 1] <= 0.001f) {
                    teilt = !(std::abs(zw - kote[i + 1]) < 0.001f || std::abs(zw - kote[i]) < 0.001f);
                    break;
                }
            }
            if (teilt)
                Ablehnen("Der erdseitige Wasserstand" + az + " teilt eine Bodenschicht; dafür ist bei " +
                         std::to_string(P.AnzErd) + " Bodenschichten kein Platz (höchstens " +
                         std::to_string(zorm1::MaxSchichtenDatei) +
                         " Schichten einschließlich der Teilung am Wasserstand).");
        }
    }
}

// File order per case: the two counts, then for each wall load H, M, Z and its list length
// followed by the listed stages. For each area load it writes Pv, Ph, XA, XE, Z, Dauer and the
// list length, then the listed stages, then RuheProz and RuheFaktor.
zormcom::Lastdatei LastSchreiben() {
    PruefeUebergabeGrenzen();
    zormcom::Lastdatei d;
    d.AnzLF = P.AnzLF;
    vb::FileGuard datei("ZORLAST", vb::OpenMode::Output);
    const int16_t f = datei.nr();
    vb::Write(f, P.AnzLF);
    for (int lc = 1; lc <= P.AnzLF; ++lc) {
        // Blocks are appended in case order, so Faelle[lc-1] is case lc, as LastfallLaden indexes
        // it.
        zormcom::Lastfallblock& b = d.Faelle.emplace_back();
        vb::Write(f, P.AnzLastLuftLF[lc], P.AnzLastErdLF[lc]);
        for (int j = 1; j <= P.AnzLastLuftLF[lc]; ++j) {
            zormcom::Wandlast& w = b.Luft.emplace_back();
            const int n = P.LuftLastNichtIn(lc, j, 0);
            w.H = P.LuftLastH(lc, j);
            w.M = P.LuftLastM(lc, j);
            w.Z = P.LuftLastZ(lc, j);
            w.NichtIn[0] = P.LuftLastNichtIn(lc, j, 0);
            vb::WriteGelesen(f, w.H, w.M, w.Z, w.NichtIn[0]);
            for (int k = 1; k <= n; ++k) {
                w.NichtIn[static_cast<std::size_t>(k)] = P.LuftLastNichtIn(lc, j, k);
                vb::Write(f, w.NichtIn[static_cast<std::size_t>(k)]);
            }
        }
        for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j) {
            zormcom::Flaechenlast& e = b.Erd.emplace_back();
            const int n = P.ErdLastNichtIn(lc, j, 0);
            e.Pv = P.ErdLastPv(lc, j);
            e.Ph = P.ErdLastPh(lc, j);
            e.XA = P.ErdLastXA(lc, j);
            e.XE = P.ErdLastXE(lc, j);
            e.Z = P.ErdLastZ(lc, j);
            e.Dauer = P.ErdLastDauer(lc, j);
            e.NichtIn[0] = P.ErdLastNichtIn(lc, j, 0);
            vb::WriteGelesen(f, e.Pv, e.Ph, e.XA, e.XE, e.Z, e.Dauer, e.NichtIn[0]);
            for (int k = 1; k <= n; ++k) {
                e.NichtIn[static_cast<std::size_t>(k)] = P.ErdLastNichtIn(lc, j, k);
                vb::Write(f, e.NichtIn[static_cast<std::size_t>(k)]);
            }
            e.RuheProz = P.ErdLastRuheProz(lc, j);
            e.RuheFaktor = P.ErdLastRuheFaktor(lc, j);
            vb::WriteGelesen(f, e.RuheProz, e.RuheFaktor);
        }
    }
    datei.Close();
    return d;
}

// Each stage is written as a column of AushubZeilen values, and the record's stage is rebuilt from
// that same column rather than copied from P. After the column come the figure-6 settings and
// their rows.
zormcom::Aushubdatei AushSchreiben() {
    PruefeUebergabeGrenzen();
    zormcom::Aushubdatei d;
    d.AnzAush = P.AnzAush;
    vb::FileGuard datei("ZORAUSH", vb::OpenMode::Output);
    const int16_t f = datei.nr();
    vb::Write(f, P.AnzAush);
    for (int s = 1; s <= P.AnzAush; ++s) {
        zormcom::Aushubsatz& g = d.Stufen.emplace_back();
        zorm1::AushubSpalte spalte = zorm1::AushubAlsSpalte(P.Aushubstufen[static_cast<size_t>(s)]);
        for (int r = 1; r <= zorm1::AushubZeilen; ++r)
            vb::WriteGelesen(f, spalte[static_cast<size_t>(r)]);
        // Rebuilding from the column gives the record the stage exactly as the column form holds
        // it.
        g.stufe = zorm1::AushubAusSpalte(spalte);
        g.AnzFigur6 = P.AnzFigur6Aush[s];
        g.Ze1Fig6 = P.Ze1Fig6Aush[s];
        g.UmZeitAkt = P.UmZeit[s];
        g.UmArtAkt = P.UmArt[s];
        g.kzUebAkt = P.kzUeb[s];
        g.kzWasserenth = P.kzWasserenthAush[s];
        g.EpsFuss6 = P.EpsFuss6Aush[s];
        vb::WriteGelesen(f, g.AnzFigur6, g.Ze1Fig6, g.UmZeitAkt, g.UmArtAkt, g.kzUebAkt, g.kzWasserenth,
                         g.EpsFuss6);
        for (int k = 1; k <= P.AnzFigur6Aush[s]; ++k) {
            g.Fig6VerhAkt[k] = P.Fig6Verh(s, k);
            g.Fig6ZAkt[k] = P.Fig6Z(s, k);
            vb::WriteGelesen(f, g.Fig6VerhAkt[k], g.Fig6ZAkt[k]);
        }
    }
    datei.Close();
    return d;
}

// Writes the sliding safety, the anchor layer count, and for each layer its support depth,
// inclination in degrees and the two lengths.
zormcom::Ankerlagendatei GlfrSchreiben() {
    PruefeUebergabeGrenzen();
    zormcom::Ankerlagendatei a{P.EtaGl, P.AnzAnkerGesamt, {}};
    vb::FileGuard d("ZORGLFR", vb::OpenMode::Output);
    const int16_t f = d.nr();
    vb::WriteGelesen(f, a.EtaGl, a.AnzAnkerGesamt);
    for (int i = 1; i <= P.AnzAnkerGesamt; ++i) {
        zormcom::Ankerlage& l = a.Lagen.emplace_back(
            zormcom::Ankerlage{P.ZAuflager[i], P.AnkerNeigungGrad[i], P.AnkerLmin[i], P.AnkerLmax[i]});
        vb::WriteGelesen(f, l.Z, l.NeigungGrad, l.Lmin, l.Lmax);
    }
    d.Close();
    return a;
}

// The pressure coefficients, shares and layer tops come from Lauf, not P, so they are written as
// Lauf holds them when this runs. Each layer goes out as three write groups of 10, 9 and 6 values,
// with the third value always 0.
zormcom::Schichtdatei Z11Schreiben() {
    PruefeUebergabeGrenzen();
    auto& L = zormcom::Lauf;
    zormcom::Schichtdatei d;
    vb::FileGuard datei("ZORZ11", vb::OpenMode::Output);
    const int16_t f = datei.nr();
    const int n = P.AnzErd;
    d.AnzErd = P.AnzErd;
    vb::Write(f, P.AnzErd);
    for (int i = 1; i <= n; ++i) {
        zormcom::Schichtsatz& r = d.Schichten.emplace_back(zormcom::Schichtsatz{
            L.SchichtKaAnteil[i], L.SchichtK0Anteil[i], 0.0f, L.SchichtKote[i], P.SchichtDicke[i],
            P.SchichtPhi[i], P.SchichtDeltaA[i], P.SchichtGammaAush[i], P.SchichtGammaAuftriebAush[i],
            P.SchichtDeltaP[i], P.SchichtCa[i], P.SchichtCp[i], P.SchichtGamma[i], P.SchichtGammaAuftrieb[i],
            P.SchichtEI[i], P.SchichtKaghVorgabe[i], P.SchichtKachVorgabe[i], P.SchichtKpchVorgabe[i],
            P.SchichtKpghVorgabe[i], L.SchichtKagh[i], L.SchichtKpgh[i], L.SchichtKach[i], L.SchichtKpch[i],
            P.SchichtDeltaANeu[i], P.SchichtDeltaPNeu[i]});
        vb::WriteGelesen(f, r.KaAnteil, r.K0Anteil, r.Feld3, r.Kote, r.Dicke, r.Phi, r.DeltaA, r.GammaAush,
                         r.GammaAuftriebAush, r.DeltaP);
        vb::WriteGelesen(f, r.Ca, r.Cp, r.Gamma, r.GammaAuftrieb, r.EI, r.KaghVorgabe, r.KachVorgabe,
                         r.KpchVorgabe, r.KpghVorgabe);
        vb::WriteGelesen(f, r.Kagh, r.Kpgh, r.Kach, r.Kpch, r.DeltaANeu, r.DeltaPNeu);
    }
    // SchichtKote[n+1] is the bottom of the last layer, one slot past the layers written above.
    d.KoteUnten = L.SchichtKote[n + 1];
    d.kzStroem = L.kzStroem;
    d.kzHydGrBr = L.kzHydGrBr;
    d.DickeLetzte = P.SchichtDicke[n];
    // DeltaZF is kept in degrees in P and written in radians.
    d.DeltaZF = P.DeltaZF * P.GradZuRad;
    vb::WriteGelesen(f, d.KoteUnten, d.kzStroem, d.kzHydGrBr, d.DickeLetzte, d.DeltaZF);
    d.AnzBoesch = P.AnzBoesch;
    vb::Write(f, P.AnzBoesch);
    // Each slope is six values: two x, two z, its unit weight and its friction angle, in that
    // order in both the file and the record.
    for (int i = 1; i <= P.AnzBoesch; ++i) {
        auto& b = d.Boeschungen.emplace_back(std::array<float, 6>{P.BoeschX1[i], P.BoeschX2[i], P.BoeschZ1[i],
                                                                  P.BoeschZ2[i], P.BoeschGamma[i], P.BoeschPhi[i]});
        vb::WriteGelesen(f, b[0], b[1], b[2], b[3], b[4], b[5]);
    }
    // The twelve DeltaNeuAushub values are always written, whatever the number of stages.
    for (int k = 1; k <= 12; ++k) {
        d.DeltaNeuAushub[static_cast<std::size_t>(k)] = P.DeltaNeuAushub[k];
        vb::Write(f, P.DeltaNeuAushub[k]);
    }
    datei.Close();
    return d;
}

// Writes the two buoyant unit weights of each layer, first for the full soil and then for the
// excavation side.
zormcom::Auftriebsdatei Z12Schreiben() {
    PruefeUebergabeGrenzen();
    zormcom::Auftriebsdatei d;
    d.AnzErd = P.AnzErd;
    vb::FileGuard datei("ZORZ12", vb::OpenMode::Output);
    const int16_t f = datei.nr();
    vb::Write(f, P.AnzErd);
    for (int i = 1; i <= P.AnzErd; ++i) {
        auto& w = d.Wichten.emplace_back(std::array<float, 2>{P.SchichtGammaAuftrieb[i], P.SchichtGammaAuftriebAush[i]});
        vb::WriteGelesen(f, w[0], w[1]);
    }
    datei.Close();
    return d;
}

// Writes a fixed starting record with no range check and returns a default-built state, so no
// seepage values from P go into it.
zormcom::Sickerzustand SickerAnfang() {
    vb::FileGuard d("zorz10", vb::OpenMode::Output);
    vb::Write(d.nr(), 0, 0, 10, 10, 0, 0);
    d.Close();
    return zormcom::Sickerzustand{};
}

namespace {

// A text of the working copy as a reader of it gets it: a double quote or a line break inside is written as an
// apostrophe and a blank (frame/project_file.cpp), in the file's code page.
std::string KopieText(const std::string& s) {
    std::string t = s;
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return vb::WieGelesen(t);
}

// A single of the working copy as a reader gets it: written in its short form where that reads back to an equal
// value (-0 comes back as 0), else in a form that reads back to itself; one that is no number as 0.
float KopieZahl(float v) {
    // Infinities and NaN become 0, so the copy holds no value a reader could not parse.
    if (!std::isfinite(v)) return 0.0f;
    const float kurz = vb::WieGelesen(v);
    // The short form is kept only when it compares equal, and -0 compares equal to 0. Any other
    // value keeps its full form.
    return kurz == v ? kurz : v;
}

} // namespace

zormcom::Eingabekopf ArbeitskopieKopf() {
    zormcom::Eingabekopf k;
    // Both counts pass through zorm1::Bis against their array maxima, and the loops below run over
    // the counts as Bis returns them.
    k.AnzBoesch = zorm1::Bis(P.AnzBoesch, zorm1::MaxBoeschungen);
    for (int i = 1; i <= k.AnzBoesch; ++i)
        k.Boeschungen.push_back({KopieZahl(P.BoeschX1[i]), KopieZahl(P.BoeschX2[i]), KopieZahl(P.BoeschZ1[i]),
                                 KopieZahl(P.BoeschZ2[i]), KopieZahl(P.BoeschGamma[i]), KopieZahl(P.BoeschPhi[i])});
    // Codes and flags are copied unchanged; only singles go through KopieZahl and only texts
    // through KopieText.
    k.Wandart = P.Wandart;
    k.WandKopf = P.WandKopf;
    k.Erddruckart = P.Erddruckart;
    k.KonzFaktor = KopieZahl(P.KonzFaktor);
    k.Etap = KopieZahl(P.Etap);
    k.BeiwerteGegeben = P.BeiwerteGegeben;
    k.WandreibungStufen = P.WandreibungStufen;
    k.BBohl = KopieZahl(P.BBohl);
    k.ABohl = KopieZahl(P.ABohl);
    k.AnzErd = zorm1::Bis(P.AnzErd, zorm1::MaxSchichtenDatei);
    k.RuheProz = KopieZahl(P.RuheProz);
    k.AnkerLaengen = P.AnkerLaengen;
    k.ProjBez = KopieText(P.ProjBez);
    k.ProjNr = KopieText(P.ProjNr);
    k.PosName = KopieText(P.PosName);
    k.GanzerNameOhneExt = KopieText(P.GanzerNameOhneExt);
    k.Datum = KopieText(P.Datum);
    // Each layer's eleven values follow in the order thickness, friction angle, the two wall
    // friction angles, the two cohesions, the two unit weights, EI and the two excavation-side
    // unit weights.
    for (int i = 1; i <= k.AnzErd; ++i)
        k.Schichten.push_back({KopieZahl(P.SchichtDicke[i]), KopieZahl(P.SchichtPhi[i]),
                               KopieZahl(P.SchichtDeltaA[i]), KopieZahl(P.SchichtDeltaP[i]),
                               KopieZahl(P.SchichtCa[i]), KopieZahl(P.SchichtCp[i]), KopieZahl(P.SchichtGamma[i]),
                               KopieZahl(P.SchichtGammaAuftrieb[i]), KopieZahl(P.SchichtEI[i]),
                               KopieZahl(P.SchichtGammaAush[i]), KopieZahl(P.SchichtGammaAuftriebAush[i])});
    return k;
}

} // namespace zorma
