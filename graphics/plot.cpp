/*
 * Reads the plot records of ZZZPLOT2 and derives the maxima that the pictures are scaled by. Lesen
 * reads one record block by block in file order into 1-based vectors, checking each count before
 * its rows. MaximaErmitteln runs once over all records: it writes each record's maxima to
 * ZORGMAX.ZZZ, each load case's folded maxima to ZORGMAX2.ZZZ and those of all load cases to
 * ZORGMAX3.ZZZ. MaximaLesen later reads one record's maxima back by its number. Read and write
 * errors travel as vb::RuntimeError; PlotLesen and MaximaErmitteln turn them into messages, while
 * ZorgBlockSchreiben passes them on to its caller.
 */
#include "graphics/plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"

namespace zorg {
namespace {

// A count read from the file, checked against its limit.
int16_t Anzahl(int16_t fn, int limit, const char* was) {
    // A count below 0 or above the limit is error 9, so the vectors sized from it stay within the
    // limit.
    int16_t n = 0;
    vb::Input(fn, n);
    if (n < 0 || n > limit)
        throw vb::RuntimeError(9, std::string("Anzahl ") + was + " = " + std::to_string(n) +
                                      " außerhalb 0.." + std::to_string(limit));
    return n;
}

void Liste(int16_t fn, int n, std::vector<float*> spalten) {
    // Rows are read whole, one item per column in turn, into indices 1..n, leaving index 0 unused;
    // a null column reads its item and drops it.
    for (int i = 1; i <= n; ++i)
        for (float* s : spalten) {
            if (s == nullptr) {
                float weg = 0;
                vb::Input(fn, weg);
            } else {
                vb::Input(fn, s[i]);
            }
        }
}

// The items of a line of the file, split at its commas.
std::vector<std::string> Eintraege(const std::string& zeile) {
    // A line without a comma gives one item and an empty line gives one empty item; two commas in
    // a row give an empty item between them, so "1,,2" gives three items.
    std::vector<std::string> items;
    for (size_t a = 0;;) {
        const size_t b = zeile.find(',', a);
        items.push_back(zeile.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return items;
}

// Item i of a line as a number.
float PlotZahl(const std::vector<std::string>& items, size_t i) {
    // Callers check the item count before indexing; an item that converts to infinity or NaN is
    // error 13.
    const float v = static_cast<float>(vb::Val(items[i]));
    if (!std::isfinite(v)) throw vb::RuntimeError(13, "keine Zahl: " + items[i]);
    return v;
}

void Groesse(int n, std::initializer_list<std::vector<float>*> v) {
    // n + 2 zeros: index 0 is unused, 1..n hold the rows and n + 1 holds one point past the last;
    // n = 0 still gives two elements.
    for (auto* l : v)
        l->assign(static_cast<size_t>(n) + 2, 0.0f);
}

void Lesen(int16_t fn, PlotSatz& s) {
    // Clears the record so that nothing of the previous record survives into a block this record
    // leaves out.
    s = PlotSatz{};
    vb::Input(fn, s.AnzLF, s.LFNr, s.AnzAush, s.AushNr);
    s.AnzWiderstand = Anzahl(fn, 32767, "A2");
    Groesse(s.AnzWiderstand, {&s.ErddruckZ, &s.ErddruckSumme, &s.ErddruckOhneBegr, &s.ErddruckBegr});
    Liste(fn, s.AnzWiderstand,
          {s.ErddruckZ.data(), s.ErddruckSumme.data(), s.ErddruckOhneBegr.data(), s.ErddruckBegr.data()});
    // Each block begins again with the load case and stage, which overwrite those of the header.
    vb::Input(fn, s.LFNr, s.AushNr);
    s.AnzSigmaVPlot = Anzahl(fn, 32767, "A4");
    Groesse(s.AnzSigmaVPlot, {&s.SigmaVZ, &s.SigmaVWert});
    Liste(fn, s.AnzSigmaVPlot, {s.SigmaVZ.data(), s.SigmaVWert.data()});
    vb::Input(fn, s.LFNr, s.AushNr);
    s.AnzKoten = Anzahl(fn, 32767, "B2");
    vb::Input(fn, s.DeltaTPlot, s.ZEndeKoten);
    Groesse(s.AnzKoten, {&s.KoteZ, &s.WandBelastung, &s.Verformung, &s.Moment, &s.Querkraft, &s.Normalkraft});
    Liste(fn, s.AnzKoten,
          {s.KoteZ.data(), s.WandBelastung.data(), s.Verformung.data(), s.Moment.data(), s.Querkraft.data(),
           s.Normalkraft.data()});
    vb::Input(fn, s.LFNr, s.AushNr);
    s.AnzAnkerPlot = Anzahl(fn, 32767, "C2");
    Groesse(s.AnzAnkerPlot, {&s.AnkerPlotZ, &s.AnkerPlotLaenge, &s.AnkerPlotAh});
    Liste(fn, s.AnzAnkerPlot, {s.AnkerPlotZ.data(), s.AnkerPlotLaenge.data(), s.AnkerPlotAh.data()});
    vb::Input(fn, s.KraftMax, s.GlfAnkerFolge, s.GlfMaxPlot, s.zFuss, s.GleitWinkelPlot1, s.GleitWinkelPlot2,
              s.EtaGlfPlot, s.BettungPlot, s.zAush);
    s.AnzAuflagerKraft = Anzahl(fn, 32767, "C5");
    Groesse(s.AnzAuflagerKraft, {&s.AuflagerKraftZ, &s.AuflagerKraft});
    Liste(fn, s.AnzAuflagerKraft, {s.AuflagerKraftZ.data(), s.AuflagerKraft.data()});
    vb::Input(fn, s.ZWasserErd, s.ZWasserLuft);
    s.AnzZusatzSpannung = Anzahl(fn, kMaxZusatz, "C7");
    vb::Input(fn, s.kzWasserenth);
    Groesse(s.AnzZusatzSpannung, {&s.ZusZ, &s.ZusSpannung});
    Liste(fn, s.AnzZusatzSpannung, {s.ZusZ.data(), s.ZusSpannung.data()});
    vb::Input(fn, s.GleitkeileFlag);
    s.AnzGleitkeile = Anzahl(fn, kMaxGleitkeile, "C9");
    // The slip wedges are read only with flag 1; their count is read and checked either way, and
    // otherwise the vectors hold just two zeros and AnzGleitflaechen keeps its reset value.
    Groesse(s.GleitkeileFlag == 1 ? s.AnzGleitkeile : 0, {&s.EphPlotZ, &s.EphWinkel});
    if (s.GleitkeileFlag == 1) {
        // Four items per wedge, of which the first and the third are kept.
        Liste(fn, s.AnzGleitkeile, {s.EphPlotZ.data(), nullptr, s.EphWinkel.data(), nullptr});
        s.AnzGleitflaechen = s.AnzGleitkeile;
    }
    // The water-pressure block is copied from the statics' diagram file and is missing when that file was
    // empty: its count line holds one item, the line of the vertical sums that follows it eleven.
    const std::string zeile = vb::LineInput(fn);
    const std::vector<std::string> items = Eintraege(zeile);
    auto zahl = [&](size_t i) { return PlotZahl(items, i); };
    float c12[11] = {};
    if (items.size() == 1) {
        const float p = zahl(0);
        // The count must be a whole number in 0..32767: "3.5" or "-1" is error 9.
        if (p < 0 || p > 32767 || p != std::floor(p))
            throw vb::RuntimeError(9, "Anzahl C11 = " + items[0] + " außerhalb 0..32767");
        s.AnzWasserPunkte = static_cast<int16_t>(p);
        Groesse(s.AnzWasserPunkte, {&s.WasserZ, &s.WasserDruck});
        Liste(fn, s.AnzWasserPunkte, {s.WasserZ.data(), s.WasserDruck.data()});
        for (float& v : c12)
            vb::Input(fn, v);
    } else if (items.size() == 11) {
        // This line is C12 itself, so there are no water points.
        s.AnzWasserPunkte = 0;
        Groesse(0, {&s.WasserZ, &s.WasserDruck});
        for (size_t i = 0; i < 11; ++i)
            c12[i] = zahl(i);
    } else {
        throw vb::RuntimeError(13, "unerwartete Zeile: " + zeile);
    }
    // c12 maps onto the record by position; position 9 gives zFuss and replaces the value read
    // with the anchor block.
    s.SummeV = c12[0], s.SummeV2 = c12[1], s.zEndeStatik = c12[2], s.Rhd = c12[3], s.RdFuss = c12[4];
    s.EdFuss = c12[5], s.AbgeschnDruck = c12[6];
    // The figure number is rounded and clamped into 16 bits before the cast, e.g. 2.6 gives 3.
    s.UmFigur = static_cast<int16_t>(std::clamp(std::nearbyint(c12[7]), -32768.0f, 32767.0f));
    s.zFuss = c12[9], s.HUmlagerung = c12[10];
    s.AnzAuflagerVersch = Anzahl(fn, 32767, "C14");
    vb::Input(fn, s.EinspErg, s.Rvd, s.EpFaktor, s.GamMittelPlot, s.GrundbruchEta0, s.GrundbruchEta1,
              s.GrundbruchEta2);
    Groesse(s.AnzAuflagerVersch, {&s.LastbildKopieZ, &s.LastbildKopieE});
    Liste(fn, s.AnzAuflagerVersch, {s.LastbildKopieZ.data(), s.LastbildKopieE.data()});
    // The point past the last row repeats the last level with value 0, so the copied diagram ends
    // at zero there; with no rows, both values stay 0.
    const size_t r = static_cast<size_t>(s.AnzAuflagerVersch);
    s.LastbildKopieZ[r + 1] = s.LastbildKopieZ[r];
    s.LastbildKopieE[r + 1] = 0;
    for (int i = 1; i <= 11; ++i)
        vb::Input(fn, s.GlfWert[i]);
    // C16: the nine values of the slip plane's points, the run's two partial factors and the records of the
    // stage's checks where the run wrote them
    const auto c16 = Eintraege(vb::LineInput(fn));
    // Three lengths are accepted: 9 items (the points only), 11 (with the partial factors), or 11
    // plus the items of the checks; any other length is error 13.
    const size_t mitNachweisen = 11 + zormd::kStufennachweisPosten;
    if (c16.size() != 9 && c16.size() != 11 && c16.size() != mitNachweisen)
        throw vb::RuntimeError(13, "C16 mit " + std::to_string(c16.size()) + " Werten");
    for (size_t i = 0; i < 9; ++i)
        s.GlfWert[12 + i] = PlotZahl(c16, i);
    // Without the factors both read as 0.
    s.gamEWirkPlot = c16.size() >= 11 ? PlotZahl(c16, 9) : 0.0f;
    s.gamReWirkPlot = c16.size() >= 11 ? PlotZahl(c16, 10) : 0.0f;
    if (c16.size() == mitNachweisen) {
        std::vector<float> posten;
        for (size_t i = 11; i < c16.size(); ++i)
            posten.push_back(PlotZahl(c16, i));
        s.Nachweise = zormd::StufennachweiseLesen(posten);
        if (!s.Nachweise) throw vb::RuntimeError(13, "C16 mit ungültigen Nachweisen");
    }
}

void Max(float& m, float v) {
    if (v > m) m = v;
}
void Min(float& m, float v) {
    if (v < m) m = v;
}

} // namespace

bool PlotLesen(int16_t fn, PlotSatz& s, std::string& fehler) {
    try {
        Lesen(fn, s);
        return true;
    } catch (const vb::RuntimeError& e) {
        // Error 62 is reported as the file being too short; every other error is reported with its
        // own cause.
        fehler = e.number() == 62 ? "Die Datei ZZZPLOT2 ist zu kurz."
                                  : "Die Datei ZZZPLOT2 ist fehlerhaft (" + std::string(e.what()) + ").";
        return false;
    }
}

SatzMaxima MaximaVon(const PlotSatz& s) {
    // Starts from SatzMaxima's defaults and scans rows 1..count. MaxZSigmaV is the largest level,
    // not an absolute value. The normal force enters only the record's maxima, not those folded
    // per load case.
    SatzMaxima m;
    m.ZEndeKoten = s.ZEndeKoten;
    for (int i = 1; i <= s.AnzSigmaVPlot; ++i) {
        Max(m.MaxZSigmaV, s.SigmaVZ[i]);
        Max(m.MaxAbsSigmaV, std::fabs(s.SigmaVWert[i]));
    }
    for (int i = 1; i <= s.AnzKoten; ++i) {
        Max(m.MaxAbsBelastung, std::fabs(s.WandBelastung[i]));
        Max(m.MaxAbsVerformung, std::fabs(s.Verformung[i]));
        Max(m.MaxAbsMoment, std::fabs(s.Moment[i]));
        Max(m.MaxAbsQuerkraft, std::fabs(s.Querkraft[i]));
        Max(m.MaxAbsNormalkraft, std::fabs(s.Normalkraft[i]));
        Max(m.MaxVerformung, s.Verformung[i]);
        Min(m.MinVerformung, s.Verformung[i]);
        Max(m.MaxMoment, s.Moment[i]);
        Min(m.MinMoment, s.Moment[i]);
        Max(m.MaxQuerkraft, s.Querkraft[i]);
        Min(m.MinQuerkraft, s.Querkraft[i]);
        Max(m.MaxNormalkraft, s.Normalkraft[i]);
        Min(m.MinNormalkraft, s.Normalkraft[i]);
    }
    m.SummeV2 = s.SummeV2;
    m.SummeV = s.SummeV;
    return m;
}

namespace {

void SchreibeMaxima(int16_t fn, const SatzMaxima& m) {
    // Eighteen values in this order; MaximaLesen reads them back in the same order, so the two
    // must change together.
    vb::Write(fn, m.ZEndeKoten, m.MaxZSigmaV, m.MaxAbsSigmaV, m.MaxAbsBelastung, m.MaxAbsVerformung,
              m.MaxAbsMoment, m.MaxAbsQuerkraft, m.MaxAbsNormalkraft);
    vb::Write(fn, m.MaxVerformung, m.MinVerformung, m.MaxMoment, m.MinMoment, m.MaxQuerkraft, m.MinQuerkraft,
              m.MaxNormalkraft, m.MinNormalkraft, m.SummeV2, m.SummeV);
}

void SchreibeFall(int16_t fn, const FallMaxima& f) {
    // Thirteen values: ZFuss, the stress level and three absolute extremes, then the signed
    // extremes and both sums.
    vb::Write(fn, f.ZFuss, f.ZSigmaV, f.AbsVerformung, f.AbsMoment, f.AbsQuerkraft);
    // Sum V (k) before Sum V (d), as in the stage lines
    vb::Write(fn, f.MaxVerformung, f.MinVerformung, f.MaxMoment, f.MinMoment, f.MaxQuerkraft, f.MinQuerkraft,
              f.SummeV2, f.SummeV);
}

void Falten(FallMaxima& f, const SatzMaxima& m) {
    // The deepest foot among the stages wins, e.g. stages ending at 8.5 and 9.2 give 9.2.
    Max(f.ZFuss, m.ZEndeKoten);
    Max(f.ZSigmaV, m.MaxZSigmaV);
    Max(f.AbsVerformung, m.MaxAbsVerformung);
    Max(f.AbsMoment, m.MaxAbsMoment);
    Max(f.AbsQuerkraft, m.MaxAbsQuerkraft);
    Max(f.MaxVerformung, m.MaxVerformung);
    Min(f.MinVerformung, m.MinVerformung);
    Max(f.MaxMoment, m.MaxMoment);
    Min(f.MinMoment, m.MinMoment);
    Max(f.MaxQuerkraft, m.MaxQuerkraft);
    Min(f.MinQuerkraft, m.MinQuerkraft);
    Max(f.SummeV, m.SummeV);
    Max(f.SummeV2, m.SummeV2);
}

// The sums are left out here because MaximaErmitteln raises those of all load cases directly from
// each stage that has a result.
void FallFalten(FallMaxima& alle, const FallMaxima& f) {
    Max(alle.ZFuss, f.ZFuss);
    Max(alle.ZSigmaV, f.ZSigmaV);
    Max(alle.AbsVerformung, f.AbsVerformung);
    Max(alle.AbsMoment, f.AbsMoment);
    Max(alle.AbsQuerkraft, f.AbsQuerkraft);
    Max(alle.MaxVerformung, f.MaxVerformung);
    Min(alle.MinVerformung, f.MinVerformung);
    Max(alle.MaxMoment, f.MaxMoment);
    Min(alle.MinMoment, f.MinMoment);
    Max(alle.MaxQuerkraft, f.MaxQuerkraft);
    Min(alle.MinQuerkraft, f.MinQuerkraft);
}

} // namespace

MaximaErgebnis MaximaErmitteln(int16_t anzLF, int16_t anzAush, const std::vector<float>& zAushStufe,
                               const zor::Befunde& befunde) {
    MaximaErgebnis e;
    // "ANKMAX.-12": three numbers; a missing or short file keeps the defaults
    if (vb::FileExists("ANKMAX.-12")) {
        try {
            vb::FileGuard a("ANKMAX.-12", vb::OpenMode::Input);
            float w1 = 0, w2 = 0, w3 = 0;
            // The first of the three numbers is read and dropped; a read error leaves both maxima
            // at their defaults, since they are assigned only after the whole line has been read.
            vb::Input(a.nr(), w1, w2, w3);
            e.AnkMaxWert2 = w2;
            e.AnkMaxWert3 = w3;
        } catch (const vb::RuntimeError&) {
        }
    }
    float tiefst = 0;
    // The deepest stage is the one with the largest excavation level above 0, the first one on
    // ties: levels 2, 5, 5 for stages 1..3 give stage 2. Index 0 is skipped, and the loop stops at
    // the vector's end.
    for (int s = 1; s <= anzAush && s < static_cast<int>(zAushStufe.size()); ++s)
        if (zAushStufe[static_cast<size_t>(s)] > tiefst) {
            tiefst = zAushStufe[static_cast<size_t>(s)];
            e.StufeMaxAushub = static_cast<int16_t>(s);
        }
    if (!vb::FileExists("ZZZPLOT2")) {
        e.fehler = "Die Datei ZZZPLOT2 fehlt: keine Grafik.";
        return e;
    }
    try {
        vb::FileGuard m1("ZORGMAX.ZZZ", vb::OpenMode::Output);
        vb::FileGuard m2("ZORGMAX2.ZZZ", vb::OpenMode::Output);
        vb::FileGuard plot("ZZZPLOT2", vb::OpenMode::Input);
        FallMaxima alle, fall;
        PlotSatz s;
        for (int lf = 1; lf <= anzLF; ++lf)
            for (int st = 1; st <= anzAush; ++st) {
                // A bad record ends the pass with ok false and PlotLesen's message in fehler.
                if (!PlotLesen(plot.nr(), s, e.fehler)) return e;
                const SatzMaxima m = MaximaVon(s);
                e.saetze.push_back(m);
                // Every record's maxima are written, including a stage without a valid result, so
                // record number (lf - 1) x anzAush + st of ZORGMAX.ZZZ always belongs to that
                // stage.
                SchreibeMaxima(m1.nr(), m);
                if (st == 1) fall = FallMaxima{};
                // Only stages with a valid result enter the envelopes; a load case with no such
                // stage writes the reset FallMaxima.
                if (!zor::OhneErgebnis(befunde, static_cast<int16_t>(lf), static_cast<int16_t>(st))) {
                    Falten(fall, m);
                    Max(alle.SummeV, m.SummeV);
                    Max(alle.SummeV2, m.SummeV2);
                }
                // The load case is complete at its last stage: it is written to ZORGMAX2.ZZZ and
                // folded into the maxima of all load cases.
                if (st == anzAush) {
                    SchreibeFall(m2.nr(), fall);
                    FallFalten(alle, fall);
                }
            }
        // Both files are closed before ZORGMAX3.ZZZ is written; a write error at any point lands
        // in the catch below, leaving ok false.
        m1.Close();
        m2.Close();
        vb::FileGuard m3("ZORGMAX3.ZZZ", vb::OpenMode::Output);
        SchreibeFall(m3.nr(), alle);
        m3.Close();
        e.ZFussMax = alle.ZFuss;
        e.ok = true;
    } catch (const vb::RuntimeError& x) {
        e.fehler = std::string("Die Maxima der Grafik können nicht geschrieben werden (") + x.what() + ").";
    }
    return e;
}

bool MaximaLesen(int nr, SatzMaxima& m) {
    // Reads records 1..nr in turn and keeps the last one, e.g. nr 4 reads four records and leaves
    // the fourth in m. A file with fewer records gives false, with m partly overwritten.
    if (nr < 1 || !vb::FileExists("ZORGMAX.ZZZ")) return false;
    try {
        vb::FileGuard f("ZORGMAX.ZZZ", vb::OpenMode::Input);
        for (int i = 1; i <= nr; ++i)
            vb::Input(f.nr(), m.ZEndeKoten, m.MaxZSigmaV, m.MaxAbsSigmaV, m.MaxAbsBelastung,
                      m.MaxAbsVerformung, m.MaxAbsMoment, m.MaxAbsQuerkraft, m.MaxAbsNormalkraft,
                      m.MaxVerformung, m.MinVerformung, m.MaxMoment, m.MinMoment, m.MaxQuerkraft,
                      m.MinQuerkraft, m.MaxNormalkraft, m.MinNormalkraft, m.SummeV2, m.SummeV);
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

void ZorgBlockSchreiben(const PlotSatz& s, bool neu) {
    // With neu the file starts afresh; otherwise the record is appended after the earlier ones.
    vb::FileGuard f("ZORG.ZZZ", neu ? vb::OpenMode::Output : vb::OpenMode::Append);
    // A header of seven values, then AnzKoten rows of level, deformation, moment and shear force;
    // write errors go to the caller.
    vb::Write(f.nr(), s.LFNr, s.AushNr, s.AnzKoten, s.DeltaTPlot, s.ZEndeKoten, s.zAush, s.EinspErg);
    for (int i = 1; i <= s.AnzKoten; ++i)
        vb::Write(f.nr(), s.KoteZ[static_cast<size_t>(i)], s.Verformung[static_cast<size_t>(i)],
                  s.Moment[static_cast<size_t>(i)], s.Querkraft[static_cast<size_t>(i)]);
    f.Close();
}

} // namespace zorg
