/*
 * Drives the picture sequence. Laufen works out the maxima once. Then, in a loop that starts again
 * at picture 1 on each restart, it shows every picture through Bild. Bild numbers the picture,
 * draws it with Zeichnen and blocks in Warten until a menu request in anf lets it go on. Before a
 * stage's two pictures, SatzLesen reads that stage's plot record, raises the anchor maxima in the
 * shared graphics state and adds the record to ZORG.ZZZ. The requests are plain flags: drawing or
 * printing a picture clears the pending ones, and Bild reports a restart or the end so that every
 * caller unwinds back to Laufen's loop.
 */
#include "graphics/picture_sequence.h"

#include <algorithm>
#include <cmath>

#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "graphics/pictures.h"
#include "graphics/plot.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"

namespace zorg {

int16_t BildAnzahlVon(int16_t anzLF, int16_t anzAush) {
    if (anzLF < 1 || anzAush < 1) return 0;
    // E.g. 2 load cases with 3 stages: 1 + 2 x (6 + 1) + 1 = 16; one load case with one stage
    // gives 1 + 2 = 3, with no envelopes.
    return static_cast<int16_t>(1 + anzLF * (2 * anzAush + (anzAush > 1 ? 1 : 0)) + (anzLF > 1 ? 1 : 0));
}

void Bilderfolge::ZielSetzen(double zahl) {
    // NaN and infinities give 0, which Warten reads as no target; the clamp keeps the cast in
    // range, so 1e9 gives 32767, which Warten treats as lying beyond the last picture.
    double z = std::isfinite(zahl) ? std::nearbyint(zahl) : 0.0;
    anf.ZielBild = static_cast<int16_t>(std::clamp(z, -32768.0, 32767.0));
    anf.Neustart = true;
}

void Bilderfolge::Zeichnen(int16_t stufe, int16_t lf) {
    // A new picture answers every pending request, so a leftover Weiter or Druck cannot skip or
    // print it; Ende, AlleDrucken and ZielBild stay set.
    anf.Weiter = anf.NeuZeichnen = anf.Druck = anf.Neustart = false;
    if (anf.Ende) return;
    verlauf.push_back({BildNr, BildTyp, stufe, lf});
    if (a_.zeichnen) a_.zeichnen(BildTyp, stufe, lf);
}

void Bilderfolge::Warten(int16_t stufe, int16_t lf) {
    if (anf.Ende) return;
    const size_t nr = static_cast<size_t>(BildNr);
    if (anf.AlleDrucken) {
        // Gedruckt keeps a picture from printing twice while AlleDrucken runs, also when it is
        // redrawn; the bound check covers a picture number past the sized range.
        if (nr < Gedruckt.size() && !Gedruckt[nr]) {
            anf.Weiter = anf.NeuZeichnen = anf.Druck = anf.Neustart = false;
            if (a_.drucken) a_.drucken(BildTyp, stufe, lf);
            Gedruckt[nr] = true;
        }
        // At the last picture the run of prints is done, so the wait there becomes a real one.
        if (BildNr == BildAnzahl) anf.AlleDrucken = false;
        anf.Druck = false;
    }
    for (;;) {
        if (anf.Ende) return;
        // AlleDrucken moves on without the user; a target picture does the same until it is
        // reached.
        if (anf.AlleDrucken) anf.Weiter = true;
        if (anf.ZielBild > 0) {
            anf.Weiter = true;
            // the target is reached, or lies beyond the last picture: the wait is real
            if (anf.ZielBild == BildNr || BildNr >= BildAnzahl) {
                anf.Weiter = false;
                anf.ZielBild = 0;
            }
        }
        auto fertig = [this] {
            // Weiter ends the wait only before the last picture; at the last one only a restart, a
            // print, a redraw or the end releases it.
            return (anf.Weiter && BildNr < BildAnzahl) || anf.Neustart || anf.Druck || anf.NeuZeichnen ||
                   anf.Ende;
        };
        if (!fertig()) {
            if (!a_.warten) return; // nobody to wait for: go on
            a_.warten(fertig);
        }
        if (anf.Ende) return;
        // At picture 1 a restart has nothing to go back to, so it is swallowed and the wait goes
        // on; a pending ZielBild then runs forward from here.
        if (BildNr == 1 && anf.Neustart) {
            anf.Neustart = false;
            continue;
        }
        if (anf.NeuZeichnen) {
            // A redraw or a single print keeps the current picture and waits again.
            Zeichnen(stufe, lf);
            continue;
        }
        if (anf.Druck) {
            anf.Weiter = anf.NeuZeichnen = anf.Druck = anf.Neustart = false;
            if (a_.drucken) a_.drucken(BildTyp, stufe, lf);
            continue;
        }
        // What is left is Weiter or a restart past picture 1; Bild tells the two apart by
        // Neustart.
        return;
    }
}

bool Bilderfolge::Bild(int16_t art, int16_t stufe, int16_t lf) {
    ++BildNr;
    BildTyp = art;
    Zeichnen(stufe, lf);
    Warten(stufe, lf);
    // False makes Laufen drop out of its loops and either start again at picture 1 or leave.
    return !anf.Ende && !anf.Neustart;
}

bool Bilderfolge::SatzLesen(int16_t fn, int16_t lf, int16_t stufe) {
    auto& g = Grafik();
    std::string fehler;
    if (!PlotLesen(fn, g.plot, fehler)) {
        if (a_.meldung) a_.meldung(fehler);
        return false;
    }
    // anchor maxima of the load case and of every load case: support levels of the project, at most 13;
    // the forces of a stage without a valid result are none
    const int lagen = std::clamp<int>(zorm1::P.AnzAnkerGesamt, 0, kMaxAnkerLagen);
    // Raises the maxima of every support level that the record's level matches: the load case's
    // maximum together with its stage, and the maximum over all load cases together with its load
    // case and stage.
    auto heben = [&](float z, float kraft) {
        for (int j = 1; j <= lagen; ++j) {
            if (!KoteGleich(z, zorm1::P.ZAuflager[j])) continue;
            const size_t k = static_cast<size_t>(j);
            if (g.AnkerKraftMax[k] < kraft) {
                g.AnkerKraftMax[k] = kraft;
                g.AnkerMaxStufe[k] = g.plot.AushNr;
            }
            if (g.AnkerKraftMaxAlle[k] < kraft) {
                g.AnkerKraftMaxAlle[k] = kraft;
                g.AnkerMaxLFAlle[k] = g.plot.LFNr;
                g.AnkerMaxStufeAlle[k] = g.plot.AushNr;
            }
        }
    };
    if (!zor::OhneErgebnis(befunde_, lf, stufe)) {
        for (int i = 1; i <= g.plot.AnzAnkerPlot; ++i)
            heben(g.plot.AnkerPlotZ[static_cast<size_t>(i)], g.plot.AnkerPlotAh[static_cast<size_t>(i)]);
        for (int i = 1; i <= g.plot.AnzAuflagerKraft; ++i)
            heben(g.plot.AuflagerKraftZ[static_cast<size_t>(i)],
                  g.plot.AuflagerKraft[static_cast<size_t>(i)]);
    }
    // the record's maxima: the record of its own load case and stage
    const int nr = (g.plot.LFNr - 1) * anzAush_ + g.plot.AushNr;
    if (!MaximaLesen(nr, g.max)) {
        if (a_.meldung) a_.meldung("Die Datei ZORGMAX.ZZZ fehlt oder ist zu kurz: keine weiteren Bilder.");
        return false;
    }
    g.plot.ZEndeKoten = g.max.ZEndeKoten;
    g.plot.SummeV = g.max.SummeV;
    g.plot.SummeV2 = g.max.SummeV2;
    try {
        // The first record of a run starts ZORG.ZZZ afresh, and every later record is appended to
        // it.
        ZorgBlockSchreiben(g.plot, lf == 1 && stufe == 1);
    } catch (const vb::RuntimeError& e) {
        if (a_.meldung) a_.meldung(std::string("ZORG.ZZZ kann nicht geschrieben werden: ") + e.what());
        return false;
    }
    return true;
}

void Bilderfolge::Laufen(int16_t anzLF, int16_t anzAush, const std::vector<float>& zAushStufe,
                         const zor::Befunde& befunde) {
    // The guard below clears laeuft on every way out, including an exception.
    laeuft = true;
    anzAush_ = anzAush;
    befunde_ = befunde;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{laeuft};
    auto& g = Grafik();
    const MaximaErgebnis m = MaximaErmitteln(anzLF, anzAush, zAushStufe, befunde_);
    g.ZFussMax = m.ZFussMax;
    g.StufeMaxAushub = m.StufeMaxAushub;
    g.AnkMaxWert2 = m.AnkMaxWert2;
    g.AnkMaxWert3 = m.AnkMaxWert3;
    g.plot.GlfMaxPlot = m.AnkMaxWert2;
    BildAnzahl = BildAnzahlVon(anzLF, anzAush);
    const bool plotOk = m.ok;
    if (!plotOk && a_.meldung) a_.meldung(m.fehler);
    for (;;) {
        if (anf.Ende) return;
        // Each pass, whether the first one or a restart, begins with nothing printed and at
        // picture 1.
        Gedruckt.assign(static_cast<size_t>(BildAnzahl) + 1, false);
        anf.AlleDrucken = false;
        BildNr = 0;
        if (!Bild(kSystem, 0, 0)) {
            if (anf.Ende) return;
            continue;
        }
        if (!plotOk) {
            // only picture 1 can be shown: it waits until the window is closed
            while (!anf.Ende) {
                // No target, Weiter or run of prints may move on from picture 1, and a restart
                // only waits again.
                anf.ZielBild = 0;
                anf.Weiter = anf.AlleDrucken = false;
                Warten(0, 0);
                if (anf.Neustart) anf.Neustart = false;
            }
            return;
        }
        bool neustart = false;
        // The maxima over all load cases start afresh on each pass because the records are read
        // again from the start; those of one load case are reset where its stages begin.
        g.AnkerKraftMaxAlle.fill(kKeineKraft);
        g.AnkerMaxLFAlle.fill(0);
        g.AnkerMaxStufeAlle.fill(0);
        {
            // The plot file is opened anew on each pass and closed when the block ends, on a
            // restart as well.
            vb::FileGuard plot("ZZZPLOT2", vb::OpenMode::Input);
            for (int16_t lf = 1; lf <= anzLF && !neustart; ++lf) {
                g.AnkerKraftMax.fill(0);
                g.AnkerMaxStufe.fill(0); // no stage of this load case has raised a level yet
                for (int16_t st = 1; st <= anzAush && !neustart; ++st) {
                    if (!SatzLesen(plot.nr(), lf, st)) return;
                    // A restart requested in the statics picture skips the result picture.
                    if (!Bild(kStatik, st, lf) || !Bild(kErgebnis, st, lf)) neustart = true;
                }
                if (!neustart && anzAush > 1 && !Bild(kHuelleLF, anzAush, lf)) neustart = true;
            }
            if (!neustart && anzLF > 1 && !Bild(kHuelleAlle, anzAush, anzLF)) neustart = true;
        }
        if (anf.Ende) return;
        if (!neustart) {
            // the last picture waits (Warten returns only for a restart or the end)
            return;
        }
    }
}

} // namespace zorg
