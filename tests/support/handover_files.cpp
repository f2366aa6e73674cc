// The definitions of handover_files.h.
#include "tests/support/handover_files.h"

#include "platform/runtime/winfs.h"

namespace zortest {
namespace uebergabe_detail {
// Nine significant digits tell any two different floats apart, so a failure never shows two values
// that look equal.
std::string Genau(float v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.9g", static_cast<double>(v));
    return t;
}

// Nr("layer", 3) gives "layer 3"; Nr("stage", 2) + Nr(" place", 5) gives "stage 2 place 5".
std::string Nr(const char* was, int i) {
    return std::string(was) + " " + std::to_string(i);
}

// Leser reads in sequence, so the fields must come in the file's order. There are sixteen fields,
// then three preset values only when vorgaben is set, then six more: ZORZ11 passes true and ZORZ2
// false.
void Schicht(Leser& l, const zormcom::Schichtsatz& r, int i, bool vorgaben) {
    for (const float v :
         {r.KaAnteil, r.K0Anteil, r.Feld3, r.Kote, r.Dicke, r.Phi, r.DeltaA, r.GammaAush, r.GammaAuftriebAush,
          r.DeltaP, r.Ca, r.Cp, r.Gamma, r.GammaAuftrieb, r.EI, r.KaghVorgabe})
        l.Gleich(v, Nr("layer", i));
    if (vorgaben)
        for (const float v : {r.KachVorgabe, r.KpchVorgabe, r.KpghVorgabe})
            l.Gleich(v, Nr("layer", i));
    for (const float v : {r.Kagh, r.Kpgh, r.Kach, r.Kpch, r.DeltaANeu, r.DeltaPNeu})
        l.Gleich(v, Nr("layer", i));
}

} // namespace uebergabe_detail
// Splits at CR LF. A final CR LF adds no empty last line, and a last piece without CR LF is still
// a line; a lone LF stays inside its line. "a\r\nb\r\n" gives "a" and "b", and an empty file gives
// no lines.
void BlockPruefen(const char* datei, const std::vector<std::string>& zeilen) {
    std::vector<std::string> soll;
    const std::string text = vb::ReadTextFile(datei);
    for (std::size_t a = 0; a < text.size();) {
        std::size_t z = text.find("\r\n", a);
        if (z == std::string::npos) z = text.size();
        soll.push_back(text.substr(a, z - a));
        a = z + 2;
    }
    // The whole vectors are compared, so a differing line and a differing line count both fail,
    // named by the file.
    EXPECT_EQ(zeilen, soll) << datei;
}

// Each block opens one file with its own Leser and checks the values in the file's exact order.
// One value skipped or added shifts every later comparison, so an error often shows as a run of
// failures; only five are reported per file.
void EingabewertePruefen(const zormcom::Eingabewerte& w) {
    using uebergabe_detail::Leser;
    using uebergabe_detail::Nr;
    {
        Leser l("ZORLAST");
        l.Gleich(w.Lasten.AnzLF, "AnzLF");
        int lc = 0;
        for (const auto& b : w.Lasten.Faelle) {
            ++lc;
            // The counts are compared as int16_t, since that overload reads an int16_t from the
            // file.
            l.Gleich(static_cast<int16_t>(b.Luft.size()), Nr("wall loads of load case", lc));
            l.Gleich(static_cast<int16_t>(b.Erd.size()), Nr("area loads of load case", lc));
            for (const auto& x : b.Luft) {
                for (const float v : {x.H, x.M, x.Z})
                    l.Gleich(v, Nr("wall load of load case", lc));
                // Entry 0 holds the number of entries after it, so the loop reads the count itself
                // and then that many entries: NichtIn[0] == 2 reads three values.
                for (int k = 0; k <= x.NichtIn[0]; ++k)
                    l.Gleich(x.NichtIn[static_cast<std::size_t>(k)], Nr("wall load of load case", lc));
            }
            for (const auto& x : b.Erd) {
                for (const float v : {x.Pv, x.Ph, x.XA, x.XE, x.Z, x.Dauer})
                    l.Gleich(v, Nr("area load of load case", lc));
                for (int k = 0; k <= x.NichtIn[0]; ++k)
                    l.Gleich(x.NichtIn[static_cast<std::size_t>(k)], Nr("area load of load case", lc));
                l.Gleich(x.RuheProz, Nr("area load of load case", lc));
                l.Gleich(x.RuheFaktor, Nr("area load of load case", lc));
            }
        }
        l.Ende();
    }
    {
        Leser l("ZORAUSH");
        l.Gleich(w.Aushub.AnzAush, "AnzAush");
        int s = 0;
        for (const auto& g : w.Aushub.Stufen) {
            ++s;
            // The stage is compared in its column form, positions 1 to AushubZeilen; position 0 is
            // not in the file.
            const zorm1::AushubSpalte spalte = zorm1::AushubAlsSpalte(g.stufe);
            for (int r = 1; r <= zorm1::AushubZeilen; ++r)
                l.Gleich(spalte[static_cast<std::size_t>(r)], Nr("stage", s) + Nr(" place", r));
            l.Gleich(g.AnzFigur6, Nr("stage", s));
            l.Gleich(g.Ze1Fig6, Nr("stage", s));
            l.Gleich(g.UmZeitAkt, Nr("stage", s));
            l.Gleich(g.UmArtAkt, Nr("stage", s));
            l.Gleich(g.kzUebAkt, Nr("stage", s));
            l.Gleich(g.kzWasserenth, Nr("stage", s));
            l.Gleich(g.EpsFuss6, Nr("stage", s));
            // One ratio and one level per figure, from index 1 to AnzFigur6; this relies on
            // AnzFigur6 having matched above.
            for (int k = 1; k <= g.AnzFigur6; ++k) {
                l.Gleich(g.Fig6VerhAkt[k], Nr("stage", s));
                l.Gleich(g.Fig6ZAkt[k], Nr("stage", s));
            }
        }
        l.Ende();
    }
    {
        Leser l("ZORZ11");
        const auto& d = w.Schichten;
        l.Gleich(d.AnzErd, "AnzErd");
        int i = 0;
        for (const auto& r : d.Schichten)
            uebergabe_detail::Schicht(l, r, ++i, true);
        l.Gleich(d.KoteUnten, "bottom");
        l.Gleich(d.kzStroem, "kzStroem");
        l.Gleich(d.kzHydGrBr, "kzHydGrBr");
        l.Gleich(d.DickeLetzte, "last thickness");
        l.Gleich(d.DeltaZF, "DeltaZF");
        l.Gleich(d.AnzBoesch, "AnzBoesch");
        for (const auto& b : d.Boeschungen)
            for (const float v : b)
                l.Gleich(v, "slope");
        // Positions 1 to 12 only; position 0 is not in the file.
        for (int k = 1; k <= 12; ++k)
            l.Gleich(d.DeltaNeuAushub[static_cast<std::size_t>(k)], "DeltaNeuAushub");
        l.Ende();
    }
    {
        Leser l("ZORZ12");
        l.Gleich(w.Auftrieb.AnzErd, "AnzErd");
        for (const auto& x : w.Auftrieb.Wichten)
            for (const float v : x)
                l.Gleich(v, "buoyant unit weight");
        l.Ende();
    }
    {
        Leser l("zorz10");
        const auto& z = w.Sicker;
        l.Gleich(z.Geaendert, "changed");
        l.Gleich(z.Konv, "converged");
        for (const float v : {z.WasserwichteErd, z.WasserwichteLuft, z.GefaelleErd, z.GefaelleLuft})
            l.Gleich(v, "seepage");
        l.Ende();
    }
    {
        Leser l("ZORGLFR");
        const auto& a = w.Ankerlagen;
        l.Gleich(a.EtaGl, "EtaGl");
        l.Gleich(a.AnzAnkerGesamt, "AnzAnkerGesamt");
        int i = 0;
        for (const auto& x : a.Lagen)
            for (const float v : {x.Z, x.NeigungGrad, x.Lmin, x.Lmax})
                l.Gleich(v, Nr("level", ++i));
        l.Ende();
    }
    {
        // The head of the working copy, as far as it is handed over.
        Leser l("WEXASAVE.");
        const auto& k = w.Kopf;
        l.Gleich(k.AnzBoesch, "AnzBoesch");
        for (const auto& b : k.Boeschungen)
            for (const float v : b)
                l.Gleich(v, "slope");
        l.Gleich(k.Wandart, "Wandart");
        l.Gleich(k.WandKopf, "WandKopf");
        l.Gleich(k.Erddruckart, "Erddruckart");
        l.Gleich(k.KonzFaktor, "KonzFaktor");
        l.Gleich(k.Etap, "Etap");
        l.Gleich(k.BeiwerteGegeben, "BeiwerteGegeben");
        l.Gleich(k.WandreibungStufen, "WandreibungStufen");
        l.Gleich(k.BBohl, "BBohl");
        l.Gleich(k.ABohl, "ABohl");
        l.Gleich(k.AnzErd, "AnzErd");
        l.Gleich(k.RuheProz, "RuheProz");
        l.Lies<float>(); // the relief factor, not handed over
        l.Gleich(k.AnkerLaengen, "AnkerLaengen");
        for (const std::string* t : {&k.ProjBez, &k.ProjNr, &k.PosName, &k.GanzerNameOhneExt, &k.Datum})
            l.Gleich(*t, "text");
        int i = 0;
        // Each layer record holds a value that is not handed over after its sixth field and
        // another after its eleventh; both are read and dropped so the later fields stay in step.
        for (const auto& r : k.Schichten) {
            ++i;
            for (std::size_t j = 0; j < 6; ++j)
                l.Gleich(r[j], Nr("layer", i));
            l.Lies<float>(); // the global safety, not handed over
            for (std::size_t j = 6; j < 11; ++j)
                l.Gleich(r[j], Nr("layer", i));
            l.Lies<float>();
        }
    }
}

// The flag always comes first. The row count and the rows follow only when MitListe is set, so a
// file without the list must end right after the flag.
void ErdwiderstandslistePruefen(const zormb::Erdwiderstandsliste& epp) {
    uebergabe_detail::Leser l("ZOREPP.");
    l.Gleich(epp.Art, "flag");
    if (epp.MitListe) {
        l.Gleich(static_cast<int16_t>(epp.Zeilen.size()), "n");
        int i = 0;
        for (const auto& r : epp.Zeilen) {
            ++i;
            for (const float v : r)
                l.Gleich(v, uebergabe_detail::Nr("row", i));
        }
    }
    l.Ende();
}

void ErddruckergebnisPruefen(const zormb::Erddruckergebnis& e) {
    using uebergabe_detail::Leser;
    using uebergabe_detail::Nr;
    {
        Leser l("ZORZ2");
        const auto& t = e.Schichten;
        l.Gleich(t.AnzErd, "AnzErd");
        int i = 0;
        for (const auto& r : t.Schichten)
            uebergabe_detail::Schicht(l, r, ++i, false);
        l.Gleich(t.KoteUnten, "bottom");
        l.Gleich(t.DickeLetzte, "last thickness");
        l.Ende();
    }
    {
        // Each point is read e before z here, but z before e in ZORGZ below.
        Leser l("ZORZ3");
        l.Gleich(e.Eah.n, "n");
        for (int i = 1; i <= e.Eah.n; ++i) {
            l.Gleich(e.Eah.e[i], Nr("point", i));
            l.Gleich(e.Eah.z[i], Nr("point", i));
        }
        l.Ende();
    }
    {
        Leser l("ZORZ4");
        // Both counts are checked, but the loop runs to BegrLast.n: each point holds both lists' e
        // and then both lists' z.
        l.Gleich(e.BegrLast.n, "n");
        l.Gleich(e.ESumme.n, "n2");
        for (int i = 1; i <= e.BegrLast.n; ++i)
            for (const float v : {e.BegrLast.e[i], e.ESumme.e[i], e.BegrLast.z[i], e.ESumme.z[i]})
                l.Gleich(v, Nr("point", i));
        l.Ende();
    }
    {
        Leser l("ZORGZ");
        l.Gleich(e.Gz.n, "n");
        for (int i = 1; i <= e.Gz.n; ++i) {
            l.Gleich(e.Gz.z[i], Nr("point", i));
            l.Gleich(e.Gz.e[i], Nr("point", i));
        }
        l.Ende();
    }
    ErdwiderstandslistePruefen(e.Epp);
    BlockPruefen("ZZZPLOTE", e.Plot.Zeilen);
}

void StatikdateienPruefen(const zormc::Statikergebnis& e) {
    using uebergabe_detail::Leser;
    using uebergabe_detail::Nr;
    // Each file is checked only when the result says it was written; an unwritten file is not
    // looked at.
    if (e.Bettung.Geschrieben) {
        Leser l("ZORBETTU");
        l.Gleich(e.Bettung.zFuss, "foot");
        int i = 0;
        for (const auto& r : e.Bettung.Zeilen) {
            ++i;
            for (const float v : r)
                l.Gleich(v, Nr("row", i));
        }
        l.Ende();
    }
    if (e.Wasser.Geschrieben) BlockPruefen("zzzplotw", e.Wasser.Zeilen);
}

// The same head as the zorz10 block of the input check, followed by the buoyant unit weights of
// every layer.
void SickerzustandPruefen(const zormcom::Sickerzustand& z) {
    uebergabe_detail::Leser l("zorz10");
    l.Gleich(z.Geaendert, "changed");
    l.Gleich(z.Konv, "converged");
    for (const float v : {z.WasserwichteErd, z.WasserwichteLuft, z.GefaelleErd, z.GefaelleLuft})
        l.Gleich(v, "seepage");
    for (const auto& x : z.Schichten)
        for (const float v : x)
            l.Gleich(v, "buoyant unit weight");
    l.Ende();
}

namespace uebergabe_detail {

// Compares bit patterns, so 0.0 and -0.0 differ, and a NaN matches only a NaN with the same bits.
// fehler_ is shared by all the overloads, so at most five failures are reported per file, while
// reading goes on to the end.
void Leser::Gleich(float soll, const std::string& was) {
    const float v = Lies<float>();
    if (std::bit_cast<uint32_t>(v) != std::bit_cast<uint32_t>(soll) && ++fehler_ <= 5)
        ADD_FAILURE() << datei_ << " " << was << ": the file gives " << Genau(v) << ", the hand-over "
                      << Genau(soll);
}

void Leser::Gleich(int16_t soll, const std::string& was) {
    const int16_t v = Lies<int16_t>();
    if (v != soll && ++fehler_ <= 5)
        ADD_FAILURE() << datei_ << " " << was << ": the file gives " << v << ", the hand-over " << soll;
}

void Leser::Gleich(const std::string& soll, const std::string& was) {
    const std::string v = Lies<std::string>();
    if (v != soll && ++fehler_ <= 5)
        ADD_FAILURE() << datei_ << " " << was << ": the file gives \"" << v << "\", the hand-over \"" << soll
                      << "\"";
}

// Fails when bytes remain after the last value checked, that is, when the file holds more than the
// hand-over.
void Leser::Ende() {
    if (!vb::Eof(d_.nr())) ADD_FAILURE() << datei_ << " holds more than the hand-over";
}

} // namespace uebergabe_detail
} // namespace zortest
