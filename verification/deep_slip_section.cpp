#include "verification/deep_slip_section.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>

#include "earthpressure/check_figure.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "verification/anchor_files.h"
#include "verification/deep_slip_plane.h"
#include "verification/state.h"

namespace zormd {

namespace {

using zorm1::P;

// Area and first moment of a polyline list from its first depth down to zEnde (trapezoids).
void FlaecheBis(std::span<const float> e, std::span<const float> z, int n, float zEnde, float& a, float& m) {
    a = 0.0f;
    m = 0.0f;
    n = std::min<int>(n, static_cast<int>(std::min(e.size(), z.size())) - 1);
    for (int i = 1; i < n; ++i) {
        const float z1 = z[i], z2 = std::min(z[i + 1], zEnde);
        if (z1 >= zEnde) break;
        if (z2 <= z1) continue;
        const float dz = z[i + 1] - z[i];
        const float e1 = e[i], e2 = dz != 0.0f ? e[i] + (e[i + 1] - e[i]) * (z2 - z1) / dz : e[i];
        const float f = (e1 + e2) / 2.0f * (z2 - z1);
        a += f;
        if (e1 + e2 != 0.0f) m += f * (z1 + (z2 - z1) * (e1 + 2.0f * e2) / (3.0f * (e1 + e2)));
    }
}

void WasserGrenze() {
    if (!(P.ZWasserErd > 0.0f)) return;
    for (int i = 1; i <= P.AnzErd; ++i)
        if (zormcom::Lauf.SchichtKote[i] == P.ZWasserErd) return;
    if (P.AnzErd + 2 >= static_cast<int>(P.SchichtDeltaANeu.size())) return;
    int k = P.AnzErd + 1;
    for (int i = 0; i <= P.AnzErd; ++i)
        if (zormcom::Lauf.SchichtKote[i] > P.ZWasserErd) {
            k = i;
            break;
        }
    P.AnzErd = static_cast<int16_t>(P.AnzErd + 1);
    for (int i = P.AnzErd; i >= std::max(k, 1); --i) {
        zormcom::Lauf.SchichtKote[i] = zormcom::Lauf.SchichtKote[i - 1];
        P.SchichtGamma[i] = P.SchichtGamma[i - 1];
        P.SchichtGammaAuftrieb[i] = P.SchichtGammaAuftrieb[i - 1];
        P.SchichtPhi[i] = P.SchichtPhi[i - 1];
        P.SchichtDeltaA[i] = P.SchichtDeltaA[i - 1];
        P.SchichtCa[i] = P.SchichtCa[i - 1];
        zormcom::Lauf.SchichtKagh[i] = zormcom::Lauf.SchichtKagh[i - 1];
        zormcom::Lauf.SchichtKpgh[i] = zormcom::Lauf.SchichtKpgh[i - 1];
        zormcom::Lauf.SchichtKach[i] = zormcom::Lauf.SchichtKach[i - 1];
        zormcom::Lauf.SchichtKpch[i] = zormcom::Lauf.SchichtKpch[i - 1];
        P.SchichtDeltaANeu[i] = P.SchichtDeltaANeu[i - 1];
        P.SchichtDeltaPNeu[i] = P.SchichtDeltaPNeu[i - 1];
    }
    zormcom::Lauf.SchichtKote[std::max(k, 1)] = P.ZWasserErd;
    zormcom::Lauf.SchichtKote[P.AnzErd + 1] = 99.0f;
    // The thicknesses follow the new boundaries (the soil pressure sums them).
    for (int i = 1; i <= P.AnzErd && i < static_cast<int>(P.SchichtDicke.size()); ++i)
        P.SchichtDicke[i] = zormcom::Lauf.SchichtKote[i + 1] - zormcom::Lauf.SchichtKote[i];
}

} // namespace

Laengenstand TiefeGleitfuge(Suchbeginn* beginn) {
    GF.GlfXWand = (P.Wandtyp == 1 || P.Wandtyp == 2) ? P.DWand / 2.0f : P.DWand;
    if (P.TeilsicherheitenAn == 0)
        for (int i = 1; i <= P.AnzAnkerStufenPaare && i <= 15; ++i)
            if (P.EtaAbwAushub[i] == static_cast<float>(P.AushNr)) P.EtaGl = P.EtaAbwWert[i];
    const float zlim = std::min(N.zGLF, zormc::St.Ze1Fig6Wirksam);
    // Earth pressure on the wall down to the limit, its resultant depth down to zGLF.
    const auto& L = zormc::St;
    const int n = L.AnzGlfListe;
    float a = 0.0f, m = 0.0f, aG = 0.0f, mG = 0.0f;
    FlaecheBis(L.EhListe, L.EhListeZ, n, zlim, a, m);
    FlaecheBis(L.EhListe, L.EhListeZ, n, N.zGLF, aG, mG);
    N.GlfEahWand = a;
    N.GlfZEahWand = aG != 0.0f ? mG / aG : 0.0f;
    if (P.AnzZusatzSpannung > 0 && zormcom::Lauf.kzWasserenth == 0) {
        // The stresses as the wall carries them (the last row's value on down to the foot).
        const zor::Ordinatenliste zus = zormc::Zusatzspannungsbild(P.ZusSpannung);
        float A = 0.0f, mA = 0.0f, R = 0.0f, mR = 0.0f;
        FlaecheBis(zus.e, zus.z, zus.n, zlim, A, mA);
        FlaecheBis(zus.e, zus.z, zus.n, N.zGLF, R, mR);
        if (N.GlfEahWand + A != 0.0f)
            N.GlfZEahWand = (N.GlfEahWand * N.GlfZEahWand + mR) / (N.GlfEahWand + A);
        N.GlfEahWand += A;
    }
    float av = 0.0f, mv = 0.0f;
    FlaecheBis(L.EvListe, L.EhListeZ, n, zlim, av, mv);
    N.GlfEavWand = av;
    if (P.TeilsicherheitenAn != 0 && zormc::St.gamMittel != 0.0f) {
        N.GlfEavWand /= zormc::St.gamMittel;
        N.GlfEahWand /= zormc::St.gamMittel;
    }
    GF.GlfPunktX[9] = 0.0f;
    GF.GlfPunktZ[9] = N.zGLF;
    // Strips of the surface.
    auto& Lf = zormcom::Lauf;
    std::vector<float> x;
    for (int j = 1; j <= Lf.AnzLastErd && j <= 8; ++j) {
        x.push_back(Lf.ErdXA[j]);
        x.push_back(Lf.ErdXE[j]);
    }
    x.push_back(999.0f);
    for (int i = 1; i <= P.AnzBoesch && i <= 8; ++i) {
        x.push_back(P.BoeschX1[i]);
        x.push_back(P.BoeschX2[i]);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    GF.GlfXListe.fill(999.0f);
    GF.GlfXListe[0] = 0.0f;
    GF.GlfAnzX = 0;
    for (std::size_t i = 0; i < x.size() && i + 1 <= kMaxGlfX; ++i) {
        GF.GlfXListe[i + 1] = x[i];
        if (x[i] == 999.0f && GF.GlfAnzX == 0) GF.GlfAnzX = static_cast<int16_t>(i + 1);
    }
    for (int k = 1; k <= GF.GlfAnzX; ++k) {
        GF.GlfLastStaendig[k] = 0.0f;
        GF.GlfLastVeraenderlich[k] = 0.0f;
        for (int j = 1; j <= Lf.AnzLastErd && j <= 8; ++j) {
            int16_t wirkt = 0;
            zormcom::LastWirkt2(static_cast<int16_t>(j), wirkt);
            if (wirkt == 0) continue;
            if (Lf.ErdXA[j] < GF.GlfXListe[k] && Lf.ErdXE[j] > GF.GlfXListe[k - 1]) {
                GF.GlfLastStaendig[k] += Lf.ErdPv[j] * Lf.ErdDauer[j] * 0.01f;
                GF.GlfLastVeraenderlich[k] += Lf.ErdPv[j] * (100.0f - Lf.ErdDauer[j]) * 0.01f;
            }
        }
    }
    WasserGrenze();
    for (int i = 0; i <= P.AnzErd && i <= 100; ++i)
        GF.GlfGamma[i] = P.SchichtGamma[i];
    GleitfugeKopieSichern();
    if (beginn) *beginn = Suchbeginn{.n = N, .gf = GF, .etaGl = P.EtaGl};
    return LaengenSucheBisVorgabe(P.EtaGl);
}

Gleitfugencache GlfCache(const Nachweiszustand& n, const Gleitfugenzustand& gf, const Laengenbedarfe& bedarf,
                         const Laengenbedarfe& ueber) {
    Gleitfugencache c{.Anker = {}, .PunktFolge = gf.GlfPunktFolge, .EtaGlf = n.EtaGlf};
    for (int i = 1; i <= n.AnzAnkerGlf; ++i) {
        c.Anker.push_back(std::array<float, 5>{n.GlfAnkerZ[i], n.AnkerLaenge[i], gf.GlfSummeAh[i],
                                               gf.GlfWertAnker[i], gf.GlfEtaAnker[i]});
        c.Bedarf.push_back(bedarf[static_cast<std::size_t>(i)]);
        c.BedarfUeberVorgabe.push_back(ueber[static_cast<std::size_t>(i)]);
    }
    c.Krafteck1 = {n.GlfEavAW,   n.GlfEahAW,   n.GlfEahWand, n.GlfEavWand, n.GlfSumCh,  n.GlfSumCv,
                   n.GlfQhMoegl, n.GlfQvMoegl, n.GlfSumG,    n.GlfAhMoegl, n.GlfAvMoegl};
    c.Krafteck2 = {n.GlfXSchwerpunkt, n.GlfZEahWand, n.GlfZEahAW, n.GlfXQMoegl, n.GlfQh,
                   n.GlfQv,           n.GlfSumAh,    n.GlfSumAv,  n.GlfXQ};
    c.xAW = gf.xAW;
    c.zAW = gf.zAW;
    c.GlfMaxAushub = n.GlfMaxAushub;
    c.GesamtNichtErfuellt = gf.GlfGesamtNichtErfuellt;
    return c;
}

Gleitfugencache GlfCacheSchreiben(Gleitfugencache c, const std::string& dateiEndung) {
    const int16_t f = vb::FreeFile();
    vb::Open("DOVUDUvozud." + dateiEndung, vb::OpenMode::Output, f);
    for (auto& a : c.Anker) {
        if (a[2] > 0.0f) {
            vb::WriteGelesen(f, a[0], a[1], a[2], a[3], a[4]);
        } else {
            int16_t keineKraft = 888; // no anchor force summed
            vb::WriteGelesen(f, a[0], a[1], a[2], a[3], keineKraft);
            a[4] = keineKraft;
        }
    }
    vb::WriteGelesen(f, c.PunktFolge, c.EtaGlf);
    auto& k = c.Krafteck1;
    vb::WriteGelesen(f, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9], k[10]);
    auto& m = c.Krafteck2;
    vb::WriteGelesen(f, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    // Our own line: the substitute anchor wall and the wedge reach of the stage, and whether the overall
    // rounds ended without meeting the check.
    int16_t nichtErfuellt = c.GesamtNichtErfuellt ? 1 : 0;
    vb::WriteGelesen(f, c.xAW, c.zAW, c.GlfMaxAushub, nichtErfuellt);
    c.GesamtNichtErfuellt = nichtErfuellt != 0;
    // And where an anchor's single check needs a length beyond its longest: per anchor the length searched up
    // to and the one found (0 0 for an anchor that needs none); where the search took an anchor beyond the
    // longest length given, that line and one more with the same of the length its checks need.
    const auto gesucht = [](const std::vector<Laengenbedarf>& l) {
        return std::any_of(l.begin(), l.end(), [](const Laengenbedarf& b) { return b.Gesucht(); });
    };
    const auto zeile = [f](std::vector<Laengenbedarf>& l) {
        std::vector<vb::WriteItem> posten;
        for (const Laengenbedarf& b : l) {
            posten.emplace_back(b.bis);
            posten.emplace_back(b.laenge);
        }
        vb::WriteItems(f, std::span<const vb::WriteItem>(posten));
        for (Laengenbedarf& b : l) {
            b.bis = vb::WieGelesen(b.bis);
            b.laenge = vb::WieGelesen(b.laenge);
        }
    };
    const bool ueber = gesucht(c.BedarfUeberVorgabe);
    if (ueber || gesucht(c.Bedarf)) zeile(c.Bedarf);
    if (ueber) zeile(c.BedarfUeberVorgabe);
    vb::Close(f);
    return c;
}

void GlfCacheLesen(const Gleitfugencache& c) {
    const int n = std::min<int>(N.AnzAnkerGlf, static_cast<int>(c.Anker.size()));
    for (int i = 1; i <= n; ++i) {
        const auto& a = c.Anker[static_cast<std::size_t>(i - 1)];
        N.GlfAnkerZ[i] = a[0];
        N.AnkerLaenge[i] = a[1];
        GF.GlfSummeAh[i] = a[2];
        GF.GlfWertAnker[i] = a[3];
        GF.GlfEtaAnker[i] = a[4];
    }
    GF.GlfPunktFolge = c.PunktFolge;
    N.EtaGlf = c.EtaGlf;
    const auto& k = c.Krafteck1;
    N.GlfEavAW = k[0];
    N.GlfEahAW = k[1];
    N.GlfEahWand = k[2];
    N.GlfEavWand = k[3];
    N.GlfSumCh = k[4];
    N.GlfSumCv = k[5];
    N.GlfQhMoegl = k[6];
    N.GlfQvMoegl = k[7];
    N.GlfSumG = k[8];
    N.GlfAhMoegl = k[9];
    N.GlfAvMoegl = k[10];
    const auto& m = c.Krafteck2;
    N.GlfXSchwerpunkt = m[0];
    N.GlfZEahWand = m[1];
    N.GlfZEahAW = m[2];
    N.GlfXQMoegl = m[3];
    N.GlfQh = m[4];
    N.GlfQv = m[5];
    N.GlfSumAh = m[6];
    N.GlfSumAv = m[7];
    N.GlfXQ = m[8];
    GF.xAW = c.xAW;
    GF.zAW = c.zAW;
    N.GlfMaxAushub = c.GlfMaxAushub;
    GF.GlfGesamtNichtErfuellt = c.GesamtNichtErfuellt;
}

namespace {

using Urteilsart = Gleitfugenurteil::Art;

// The verdict of an evaluation from what it left: the anchor force summed in its slip body, the possible
// force, the safety (999: no anchor force in the slip body; 0, or 888 as the record carries it, with no force
// summed: a single check's slip line too steep) and, with global safety, the figure printed (the row's
// zul.SAh / Summ.Ah, the overall block's EtaGlf). A single check under partial factors is met within the band
// below 1,03.
Gleitfugenurteil Urteil(float summeAh, float moegl, float eta, float etaGlobal, bool einzel, bool teil,
                        float etaGl) {
    using zorma::Forderung;
    Gleitfugenurteil u;
    if (summeAh <= 0.01f && eta == 999.0f) {
        u.art = Urteilsart::OhneAnkerkraft;
    } else if (einzel && summeAh == 0.0f && (eta == 0.0f || eta == 888.0f)) {
        u.art = Urteilsart::ZuSteil;
    } else if (moegl < 0.0f) {
        u.art = Urteilsart::GleitetOhneAnker;
    } else if (eta == 0.0f || (!teil && summeAh == 0.0f)) {
        u.art = Urteilsart::NichtBestimmbar;
    } else if (!teil) {
        u.zahl = zorma::Pruefen("eta", etaGlobal, Forderung::Mindestens, etaGl, 2, 2);
    } else {
        u.zahl = zorma::Pruefen("Ausn.", 1.0f / eta, Forderung::Hoechstens, 1.0f, 2, 2,
                                einzel ? std::optional(zorma::Toleranzband{1.03f, false, "Toleranz"})
                                       : std::nullopt);
    }
    return u;
}

// The verdict of the single check the search or the first run left for anchor n (GF).
Gleitfugenurteil ZeilenUrteil(int n, bool teil, float etaGl) {
    const float summe = GF.GlfSummeAh[n], moegl = GF.GlfWertAnker[n], eta = GF.GlfEtaAnker[n];
    return Urteil(summe, moegl, eta, summe != 0.0f ? moegl / summe : 0.0f, true, teil, etaGl);
}

// The records of the check from the state its search or the first run left (N, GF), the lengths needed (of
// single checks not met, of anchors the search took beyond the longest length given), and the required safety
// the rows are printed with.
void Aufzeichnen(Gleitfugenwerte& w, const std::vector<Laengenbedarf>& bedarf,
                 const std::vector<Laengenbedarf>& ueber, bool teil) {
    const float etaGl = teil ? 1.0f : P.EtaGl;
    w.Zeilen.clear();
    for (int n = 1; n <= N.AnzAnkerGlf; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        Gleitfugenzeile z;
        z.kote = N.GlfAnkerZ[n];
        z.laenge = N.AnkerLaenge[n];
        const float summe = GF.GlfSummeAh[n], moegl = GF.GlfWertAnker[n];
        z.urteil = ZeilenUrteil(n, teil, etaGl);
        const Urteilsart art = z.urteil.art;
        z.summeAh = art == Urteilsart::OhneAnkerkraft ? 0.0f : summe;
        z.moeglAh = art == Urteilsart::OhneAnkerkraft || art == Urteilsart::ZuSteil ||
                            art == Urteilsart::NichtBestimmbar
                        ? 0.0f
                        : moegl;
        if (i < bedarf.size()) z.bedarf = bedarf[i];
        if (i < w.LaengeVorgabe.size()) z.vorgabe = w.LaengeVorgabe[i];
        if (i < ueber.size()) z.bedarfUeberVorgabe = ueber[i];
        // The length required against the one given: that the checks need where the search went beyond it.
        const float erforderlich = z.bedarfUeberVorgabe.Gesucht() ? z.bedarfUeberVorgabe.laenge : z.laenge;
        if (z.vorgabe > 0.0f && erforderlich > 0.0f)
            z.ueberVorgabe =
                zorma::Pruefen("erf. Länge", erforderlich, zorma::Forderung::Hoechstens, z.vorgabe, 2, 2);
        w.Zeilen.push_back(z);
    }
    w.GesamtNichtErfuellt = GF.GlfGesamtNichtErfuellt;
    w.Gesamt.reset();
    if (N.AnzAnkerGlf > 1) {
        Gleitfugengesamt g;
        for (std::size_t i = 1; i < GF.GlfPunktFolge.size(); ++i)
            g.anker += GF.GlfPunktFolge[i];
        const int letzter = g.anker.size() == 1 ? g.anker[0] - '0' : 0;
        if (letzter >= 1 && letzter <= static_cast<int>(w.Zeilen.size())) {
            // The single check of that anchor, as its row shows it.
            const Gleitfugenzeile& z = w.Zeilen[static_cast<std::size_t>(letzter - 1)];
            g.zeile = letzter;
            g.summeAh = z.summeAh;
            g.moeglAh = z.moeglAh;
            g.urteil = z.urteil;
        } else {
            g.urteil = Urteil(N.GlfSumAh, N.GlfAhMoegl, N.EtaGlf, N.EtaGlf, false, teil, etaGl);
            const Urteilsart art = g.urteil.art;
            g.summeAh = art == Urteilsart::OhneAnkerkraft ? 0.0f : N.GlfSumAh;
            g.moeglAh =
                art == Urteilsart::OhneAnkerkraft || art == Urteilsart::NichtBestimmbar ? 0.0f : N.GlfAhMoegl;
        }
        w.Gesamt = g;
    }
    w.zGLF = N.zGLF;
    w.xAW = GF.xAW;
    w.zAW = GF.zAW;
}

} // namespace

Gleitfugenwerte TiefeGleitfugeBerechnen(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand,
                                        bool mitErgebnis) {
    Gleitfugenwerte w;
    AnkerbuchVorher(lagen, stand.Ankerbuch, mitErgebnis);
    // 1. Anchors of the check and struts.
    N.AnzAnkerGlf = 0;
    N.AnzSteifen = 0;
    N.SteifenZ.fill(0.0f);
    N.SteifenAh.fill(0.0f);
    for (int k = 1; k <= P.AnzAnker && k <= 8; ++k)
        for (int j = 1; j <= P.AnzAnkerGesamt && j <= kMaxAnkerSlots; ++j) {
            if (P.ZAnker[k] != P.ZAuflager[j]) continue;
            if (AB.AnkerLminD[j] != 0.0f || AB.AnkerLmaxD[j] != 0.0f) {
                if (N.AnzAnkerGlf >= kMaxAnkerGlf) continue;
                const int n = ++N.AnzAnkerGlf;
                w.LaengeVorgabe.push_back(AB.AnkerLmaxD[j]);
                GF.AnkerLmin[n] = AB.AnkerLminD[j];
                GF.AnkerLaengeTest[n] = std::max(GF.AnkerLmin[n], AB.AnkerGlfWert[j]);
                N.AnkerLaenge[n] = GF.AnkerLaengeTest[n];
                GF.AnkerLmax[n] = AB.AnkerLmaxD[j];
                GF.GlfAnkerNeigung[n] = AB.AnkerNeigungRad[j];
                N.GlfAnkerZ[n] = P.ZAuflager[j];
                N.GlfAnkerAh[n] = N.AnkerAh[j];
            } else if (N.AnzSteifen < 8) {
                const int m = ++N.AnzSteifen;
                N.SteifenZ[m] = P.ZAuflager[j];
                N.SteifenAh[m] = N.AnkerAh[j];
            }
        }
    if (P.AnkerLaengen != 1 || N.AnzAnkerGlf == 0) {
        N.GlfAnkerKombination = "91";
        return w;
    }
    w.Nachweis = true;
    const auto erster = stand.Gleitfugen.find(zormcom::Lauf.DateiEndung);
    w.AusCache = zormcom::Vorgaben.ErsterLauf != 1 && erster != stand.Gleitfugen.end();
    // 4. Results of the stage.
    const bool teil = P.TeilsicherheitenAn != 0;
    const float etaGlProjekt = P.EtaGl;
    if (teil) P.EtaGl = 1.0f;
    const float glfMaxGesamt = N.GlfMaxGesamt;
    std::vector<Laengenbedarf> bedarf, ueber;
    if (!w.AusCache) {
        Suchbeginn beginn;
        const Laengenstand laengen = TiefeGleitfuge(&beginn);
        // A single check not met at the longest length the search could take: the length it needs beyond
        // it, by the verdict its row prints, confirmed by the search run with that length entered.
        const float etaGl = teil ? 1.0f : P.EtaGl;
        Laengenbedarfe gefunden{};
        std::array<bool, kMaxAnkerGlf + 1> zeileErfuellt{};
        for (int n = 1; n <= N.AnzAnkerGlf; ++n)
            zeileErfuellt[static_cast<std::size_t>(n)] = ZeilenUrteil(n, teil, etaGl).Erfuellt();
        // An anchor the search took beyond the longest length the user gave: the length its checks need is
        // sought below, its own single check among them.
        const auto ueberGegeben = [&](int n) {
            const float vorgabe = w.LaengeVorgabe[static_cast<std::size_t>(n - 1)];
            return vorgabe > 0.0f && GF.AnkerLaengeGesucht[n] > vorgabe;
        };
        for (int n = 1; n <= N.AnzAnkerGlf; ++n) {
            if (zeileErfuellt[static_cast<std::size_t>(n)] || ueberGegeben(n)) continue;
            const float ab = N.AnkerLaenge[n];
            const Laengenbedarf vorschlag = LaengeUeber(
                n, laengen[static_cast<std::size_t>(n)], [&](float summeAh, float moeglAh, float eta) {
                    return Urteil(summeAh, moeglAh, eta, summeAh != 0.0f ? moeglAh / summeAh : 0.0f, true,
                                  teil, etaGl)
                        .Erfuellt();
                });
            gefunden[static_cast<std::size_t>(n)] = LaengeBestaetigt(
                n, vorschlag, ab, beginn, [&](float) { return ZeilenUrteil(n, teil, etaGl).Erfuellt(); });
        }
        // An anchor the search took beyond the longest length the user gave: the least length that meets the
        // checks, by the verdicts the rows and the overall block print (the overall rounds step by 0.1 m).
        Laengenbedarfe ueberVorgabe{};
        Ankerlaengen gefundeneLaengen{};
        std::copy(N.AnkerLaenge.begin(), N.AnkerLaenge.end(), gefundeneLaengen.begin());
        for (int n = 1; n <= N.AnzAnkerGlf; ++n) {
            if (!ueberGegeben(n)) continue;
            const float vorgabe = w.LaengeVorgabe[static_cast<std::size_t>(n - 1)];
            const Laengenbedarf vorschlag = LaengeGesamt(
                n, gefundeneLaengen, vorgabe,
                [&](float summeAh, float moeglAh, float eta) {
                    return Urteil(summeAh, moeglAh, eta, summeAh != 0.0f ? moeglAh / summeAh : 0.0f, true,
                                  teil, etaGl)
                        .Erfuellt();
                },
                [&](float summeAh, float moeglAh, float eta) {
                    return Urteil(summeAh, moeglAh, eta, eta, false, teil, etaGl).Erfuellt();
                });
            // Entered as its longest length, the search keeps the anchor within it, meets its row and the
            // overall check, and every row met now stays met.
            ueberVorgabe[static_cast<std::size_t>(n)] =
                LaengeBestaetigt(n, vorschlag, vorgabe, beginn, [&](float laenge) {
                    if (GF.AnkerLaengeGesucht[n] > laenge || GF.GlfGesamtNichtErfuellt) return false;
                    for (int j = 1; j <= N.AnzAnkerGlf; ++j)
                        if ((j == n || zeileErfuellt[static_cast<std::size_t>(j)]) &&
                            !ZeilenUrteil(j, teil, etaGl).Erfuellt())
                            return false;
                    return GF.GlfPunktFolge.size() <= 2 ||
                           Urteil(N.GlfSumAh, N.GlfAhMoegl, N.EtaGlf, N.EtaGlf, false, teil, etaGl).Erfuellt();
                });
        }
        const Gleitfugencache& c = stand.Gleitfugen[zormcom::Lauf.DateiEndung] =
            GlfCacheSchreiben(GlfCache(N, GF, gefunden, ueberVorgabe), zormcom::Lauf.DateiEndung);
        bedarf = c.Bedarf;
        ueber = c.BedarfUeberVorgabe;
    } else {
        GlfCacheLesen(erster->second);
        bedarf = erster->second.Bedarf;
        ueber = erster->second.BedarfUeberVorgabe;
    }
    // The records of the check, against the required safety the rows are printed with (that of the search of
    // the stage in the run that computes it; with partial factors the utilisation against 1,00).
    Aufzeichnen(w, bedarf, ueber, teil);
    if (teil) P.EtaGl = etaGlProjekt;
    // A stage without a valid result leaves the run's reach of the deep slip plane as it was.
    if (!mitErgebnis) N.GlfMaxGesamt = glfMaxGesamt;
    // 5. Bookkeeping per level.
    AnkerbuchNachher(stand.Ankerbuch, mitErgebnis);
    // 6.
    N.GlfAnkerKombination = N.AnzAnkerGlf < 2 ? std::string("91") : GF.GlfPunktFolge;
    return w;
}

void TiefeGleitfugeDrucken(const Gleitfugenwerte& w, zor::Befunde* befunde) {
    using namespace zorma;
    if (!w.Nachweis) return;
    const bool teil = P.TeilsicherheitenAn != 0;
    const std::string& E = Bericht.Einrueckung;
    // 3. Head.
    Drucken(E, "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL ");
    ZahlDrucken(P.LFNr, 2, 0);
    Drucken(",  AUSHUB ");
    ZahlDrucken(P.AushNr, 2, 0);
    ZeileBeenden();
    ZeileDrucken(E, std::string(55, '-'));
    ZeileDrucken(E, "Ankerlängen von AUSSEN - Kante Wand bis Mitte Verpresskörper.");
    ZeileDrucken(E, "Erddruck auf Hinterkante Wand, bei Spundwänden und Trägerbohl-");
    ZeileDrucken(E, "wänden auf Achse Wand bezogen; Unterscheidung ab 17.11.2006.");
    if (!teil && P.RuheProz > 0.0f && w.AusCache)
        ZeileDrucken(E, "Die Kräfte wurden HIER mit  0 %  Ruhedruck ermittelt.");
    Leerzeilen();
    if (!teil) {
        ZeileDrucken(E, "Einzel-Nachweise");
        ZeileDrucken(E, "Anker-   Anker- ");
        ZeileDrucken(E, "Kote     Länge    Summ.Ah   zul.SAh    eta = zul.SAh/Summ.Ah");
        ZeileDrucken(E, std::string(60, '-'));
    } else {
        if (P.RuheProz > 0.0f) {
            ZeileDrucken(E, "Nachweis nach EAB 2006, EB 44. Bei erhöht aktivem Erddruck mit");
            ZeileDrucken(E, "größeren Teilsicherheiten gamG und gamRe; das kleinere");
            ZeileDrucken(E, "gamE0g wird für diesen Nachweis nicht verwendet.");
            ZeileDrucken(E, "Ankerkräfte Summ.Ah,k incl. Ruhedruckanteil.");
        }
        ZeileDrucken(E, "Summ.Ah,k besteht aus mehreren Ankerkräften, wenn die Verpress-");
        ZeileDrucken(E, "körpermitten innerhalb oder auf dem Rand des Gleitkörpers liegen.");
        Leerzeilen();
        ZeileDrucken(E, "             ( charakterist. Werte )   ( gamG  *  gamRe )");
        Drucken(E, "Ausnutzung = (Summ.Ah,k / mögl.Ah,k) * (");
        ZahlDrucken(zormcom::Vorgaben.gamEWirk, 6, 3);
        Drucken(" * ");
        ZahlDrucken(zormcom::Vorgaben.gamReWirk, 6, 3);
        ZeileDrucken(" )");
        ZeileDrucken(E, "Einzel-Nachweise                       (     ",
                     vb::Format(zormcom::Vorgaben.gamReWirk * zormcom::Vorgaben.gamEWirk, "0.000"),
                     "      )");
        ZeileDrucken(E, "Anker-   Anker- ");
        ZeileDrucken(E, "Kote     Länge  Summ.Ah,k mögl.Ah,k   Ed / Rd <!= 1.00");
        ZeileDrucken(E, std::string(54, '-'));
    }
    const auto befund = [&](const std::string& nachweis, const std::string& wert) {
        if (befunde) befunde->push_back({P.LFNr, P.AushNr, nachweis, wert, false});
    };
    const auto anker = [](const Gleitfugenzeile& z) { return "Anker " + HinweisZahl(z.kote, 2) + " m: "; };
    const auto vorgegeben = [](const Gleitfugenzeile& z) { return z.vorgabe > 0.0f ? z.vorgabe : z.laenge; };
    // What a single check not met at the longest length needs, as its finding ends.
    const auto bedarf = [](const Gleitfugenzeile& z) -> std::string {
        if (!z.bedarf.Gesucht()) return "";
        const std::string bei = " bei " + HinweisZahl(z.laenge, 2) + " m, ";
        if (z.bedarf.laenge > 0.0f) return bei + "erforderlich " + HinweisZahl(z.bedarf.laenge, 2) + " m";
        return bei + "keine Länge bis " + HinweisZahl(z.bedarf.bis, 2) + " m ausreichend";
    };
    if (w.GesamtNichtErfuellt) {
        ZeileDrucken(E, "*** Gesamt-Nachweis mit den erreichten Ankerlängen nicht erfüllt.");
        befund("tiefe Gleitfuge (Gesamt-Nachweis)", w.Gesamt ? w.Gesamt->urteil.Befund() : "");
    }
    // 7. One row per anchor.
    for (const Gleitfugenzeile& z : w.Zeilen) {
        const Gleitfugenurteil& u = z.urteil;
        Drucken(E);
        ZahlDrucken(z.kote, 5, 2);
        // a number wider than its column keeps a blank before it
        SpaltenzahlDrucken(z.laenge, 9, 2);
        SpaltenzahlDrucken(z.summeAh, 11, 2);
        SpaltenzahlDrucken(z.moeglAh, 10, 2);
        if (u.art == Gleitfugenurteil::Art::OhneAnkerkraft) {
            ZeileDrucken("  ohne Ankerkraft im Gleitkörper"); // column 80 at most
            continue;
        }
        if (u.zahl) {
            if (teil) Drucken("   Ausnutz. = ");
            if (teil)
                ZahlDrucken(u.zahl->gedruckt, 5, 2);
            else
                SpaltenzahlDrucken(u.zahl->gedruckt, 7, 2);
        }
        if (u.Erfuellt()) {
            ZeileBeenden();
            if (u.zahl && u.zahl->durchBand) ZeileDrucken(Spalte(52), u.zahl->Bandtext());
            continue;
        }
        ZeileDrucken(" UNZUL.<---");
        ZeileDrucken(Spalte(52), std::string(teil ? 27 : 22, '='));
        if (u.zahl && u.zahl->band) ZeileDrucken(Spalte(52), u.zahl->Bandtext()); // the band it failed
        if (u.art == Gleitfugenurteil::Art::GleitetOhneAnker)
            HinweisDrucken(E,
                           "*** " + anker(z) +
                               "mögliche Ankerkraft < 0: der Gleitkörper gleitet schon ohne Ankerkraft ab.");
        if (u.art == Gleitfugenurteil::Art::NichtBestimmbar)
            HinweisDrucken(
                E, "*** " + anker(z) +
                       "mögliche Ankerkraft nicht bestimmbar: das Krafteck des Gleitkörpers hat keine "
                       "Lösung.");
        befund("tiefe Gleitfuge", anker(z) + u.Befund() + bedarf(z));
    }
    // The lengths a check not met needs beyond the longest the search may take, and the lengths beyond the
    // longest the user gave (the overall rounds may take the last anchor that far).
    for (const Gleitfugenzeile& z : w.Zeilen) {
        const std::string vorgabe = HinweisZahl(vorgegeben(z), 2);
        if (!z.urteil.Erfuellt() && z.bedarf.Gesucht()) {
            HinweisDrucken(E, z.bedarf.laenge > 0.0f
                                  ? "*** " + anker(z) + "Länge " + HinweisZahl(z.bedarf.laenge, 2) +
                                        " m erforderlich; vorgegeben höchstens " + vorgabe +
                                        " m: nicht ausreichend."
                                  : "*** " + anker(z) + "Länge bis " + HinweisZahl(z.bedarf.bis, 2) +
                                        " m nicht ausreichend; vorgegeben höchstens " + vorgabe + " m.");
        }
        if (z.ueberVorgabe && !z.ueberVorgabe->erfuellt) {
            HinweisDrucken(E, "*** " + anker(z) + "Länge " + z.ueberVorgabe->Zahl() +
                                  " m erforderlich; vorgegeben höchstens " +
                                  Befundwert(z.ueberVorgabe->anforderungGedruckt, 2) +
                                  " m: nicht ausreichend.");
            befund("tiefe Gleitfuge", anker(z) + z.ueberVorgabe->Befund() + " m vorgegeben");
        } else if (z.vorgabe > 0.0f && z.bedarfUeberVorgabe.Gesucht() &&
                   z.bedarfUeberVorgabe.laenge == 0.0f &&
                   !(!z.urteil.Erfuellt() && z.bedarf.Gesucht() && z.bedarf.laenge == 0.0f)) {
            // Beyond the length given no length up to the end of the search meets the checks (where the row's
            // own single check meets none, its line above says so).
            const std::string bis = HinweisZahl(z.bedarfUeberVorgabe.bis, 2);
            HinweisDrucken(E, "*** " + anker(z) + "Länge bis " + bis +
                                  " m nicht ausreichend; vorgegeben höchstens " + HinweisZahl(z.vorgabe, 2) +
                                  " m.");
            befund("tiefe Gleitfuge", anker(z) + "keine Länge bis " + bis + " m ausreichend; " +
                                          HinweisZahl(z.vorgabe, 2) + " m vorgegeben");
        }
    }
    // 8. Overall block: the evaluation made last, with its record.
    Leerzeilen();
    const bool letzte = P.AushNr == P.AnzAush;
    if (w.Gesamt) {
        const Gleitfugengesamt& g = *w.Gesamt;
        const Gleitfugenurteil& u = g.urteil;
        Leerzeilen();
        ZeileDrucken(E, "Gesamt-Nachweis:", "  ", g.anker, "       zGLF  bis  Anker");
        Drucken(E, "      Summe Ah :          ");
        ZahlDrucken(g.summeAh, 9, 2);
        ZeileBeenden();
        Drucken(E, teil ? "      mögl.SAh :          " : "      zul. SAh :          ");
        ZahlDrucken(g.moeglAh, 9, 2);
        ZeileBeenden();
        Drucken(E, teil ? "    Ausnutzung :          " : "           eta :          ");
        if (u.zahl) {
            ZahlDrucken(u.zahl->gedruckt, 9, 2);
            if (u.zahl->durchBand) Drucken(" ", u.zahl->Bandtext());
        } else {
            Drucken(u.Ersatztext());
        }
        ZeileDrucken(u.Erfuellt() ? "" : " UNZUL.");
        // An overall check of its own that is not met, where the rounds did not already say so.
        if (g.zeile == 0 && !u.Erfuellt() && !w.GesamtNichtErfuellt)
            befund("tiefe Gleitfuge (Gesamt-Nachweis)", u.Befund());
        Leerzeilen();
        if (letzte) {
            ZeileDrucken(E, "Die Gesamtgleitfläche ist die Verbindung des Gleitpunktes zGLF");
            ZeileDrucken(E, "der Wand und der Mitten der Verpresskörper der o.a. Anker.");
            Leerzeilen();
        }
    }
    // 9. Closing lines.
    Drucken(E, "zGLF =");
    ZahlDrucken(w.zGLF, 6, 2);
    ZeileDrucken(" m  :  Kote der Gleitfuge an der Wand.");
    Drucken(E, "xAW  =");
    ZahlDrucken(w.xAW, 6, 2);
    ZeileDrucken(" m  :  Entfernung der Ersatzankerwand von x = 0.");
    Drucken(E, "zAW  =");
    ZahlDrucken(w.zAW, 6, 2);
    ZeileDrucken(" m  :  Kote des Fußpunktes der Ersatzankerwand.");
    Leerzeilen();
    if (letzte) {
        ZeileDrucken(E, "Für den Druck auf die Ersatzankerwand ist die Eingabe der Lasten");
        ZeileDrucken(E, "bis zum Endpunkt der Tiefen Gleitfuge erforderlich; siehe Grafik.");
    }
    Leerzeilen(2);
}

Gleitfugenwerte TiefeGleitfugeBericht(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand,
                                      bool mitErgebnis) {
    Gleitfugenwerte w = TiefeGleitfugeBerechnen(lagen, stand, mitErgebnis);
    if (mitErgebnis) TiefeGleitfugeDrucken(w, &stand.Befunde);
    return w;
}

std::optional<Gleitfugenurteil> GleitkoerperUrteil(const Gleitfugenwerte& w) {
    if (!w.Nachweis) return std::nullopt;
    if (w.Gesamt) return w.Gesamt->urteil;
    if (w.Zeilen.size() == 1) return w.Zeilen.front().urteil;
    return std::nullopt;
}

} // namespace zormd
