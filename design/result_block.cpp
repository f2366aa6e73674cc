// The block of detailed results after the pre-design: the strut check of concrete walls and the two
// governing sections of the design with the local normal force at the grid points.
#include <algorithm>
#include <cmath>
#include <utility>

#include "design/design_stage.h"
#include "design/report_fields.h"
#include "design/state.h"
#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;
using zorma::Drucken;
using zorma::Spalte;
using zorma::ZahlText;
using zorma::ZeileDrucken;

namespace zormd {

namespace {

using zorma::kBerichtEinzug;

using zorm1::Teilsicherheiten;

bool Stahlwand() {
    return P.Wandtyp == 1 || P.Wandtyp == 2;
}

// A finding of the design at the governing section s (its load case and stage), once: where one section
// governs both the longitudinal stress and the shear, its lines stand twice in the block, its finding once.
void BlockBefund(zor::Befunde* befunde, const Schnittsatz& s, const std::string& nachweis, const std::string& wert) {
    if (!befunde) return;
    const zor::Befund b{s.LF, s.Aushub, nachweis, wert, false};
    if (std::find(befunde->begin(), befunde->end(), b) == befunde->end()) befunde->push_back(b);
}

// Comparison stress sqrt(sigma^2 + 3 tau^2) and its line against 1.1 ZulSigma; above it, a finding of the
// section s.
std::string VergleichsZeile(float sigma, float tau, const Schnittsatz& s, zor::Befunde* befunde) {
    const float sv = static_cast<float>(
        std::sqrt(static_cast<double>(sigma) * sigma + 3.0 * static_cast<double>(tau) * tau));
    const float grenze = static_cast<float>(1.1 * P.ZulSigma);
    const auto z = Spannungspruefung("sigma(V)", sv, grenze, 1);
    if (!z.erfuellt) BlockBefund(befunde, s, "Stahlprofil, Vergleichsspannung", z.Befund() + " N/mm2");
    return std::string(42, ' ') + "sigma(V) = " + Feld6(z.gedruckt, "##0.0") + " N/mm2" +
           Spannungszeichen(z) + " 1.1 *" + vb::Str(P.ZulSigma);
}

void Druckstrebe(zor::Befunde* befunde) {
    const auto befund = [befunde](const std::string& wert) {
        if (befunde) befunde->push_back({0, 0, "Druckstrebe", wert, false});
    };
    VRdCZeile(BW.VRdC, BS.BemQuerkraft);
    const float VEd = BS.BemQuerkraft;
    std::string v1 = kBerichtEinzug + "  Druckstrebe:    VEd / VRdmax = " + vb::Format(VEd, "####.0") + " / " +
                     vb::Format(BW.VRdmax, "####.0") + "  =  ";
    if (VEd != 0.0f && !(BW.VRdmax > 0.0f)) {
        // No strut resistance from a shear design: the ratio cannot be formed.
        zorma::HinweisDrucken("", v1 + "nicht bestimmbar");
        zorma::HinweisDrucken(kBerichtEinzug + "  ", "*** Ohne VRdmax ist die Druckstrebe nicht nachgewiesen.");
        befund("VRdmax nicht bestimmbar");
    } else {
        const float r = VEd == 0.0f ? 0.0f : VEd / BW.VRdmax;
        const auto z = zorma::Pruefen("VEd / VRdmax", r, zorma::Forderung::Hoechstens, 1.0f, 2, 2);
        // its limit with the report's separator
        if (z.erfuellt)
            ZeileDrucken(v1 + vb::Format(z.gedruckt, "0.00") +
                         " <= " + zorma::HinweisZahl(z.anforderungGedruckt, 2));
        else
            ZeileDrucken(v1 + vb::Format(z.gedruckt, "0.00") + " UNZULÄSSIG");
        if (!z.erfuellt) befund(z.Befund());
        if (static_cast<double>(r) > 1.01)
            ZeileDrucken("           *** Die Querkrafttragfähigkeit der Druckstrebe ist überschritten.");
    }
    ZeileDrucken(Spalte(16), "AsBü = 10 * VEd / ((500/1,15) * z * cot(theta)); Formel 75 DIN 1045-1");
}

void Dehnungen(Schnittsatz& s) {
    DehnungenZeilen(s.D1, s.D3, s.B, s.C, s.G, s.A);
}

} // namespace

void BemessungErgebnis(zor::Befunde* befunde) {
    if (!Stahlwand()) Druckstrebe(befunde);
    // The governing sections with the local normal force are designed only with partial factors
    // (MassgebendeSchnitte): under global safety there is nothing to print, however the switch stands.
    if (P.MitNormalkraft == 0 || !Teilsicherheiten()) return;

    zorma::Leerzeilen();
    ZeileDrucken(kBerichtEinzug + "  Genauere Berechnung mit örtlichem ( N + M + Q ) - Einfluß,");
    ZeileDrucken(kBerichtEinzug + "  ----------------------------------------------------------");
    ZeileDrucken(kBerichtEinzug + "  aushub- und lastfallweise, an allen ( ns =", BS.Laengs.Ns, ") Querschnitten.");
    if (P.Wandtyp >= 4) {
        ZeileDrucken(kBerichtEinzug + "  Mindest-Längsbewehrung = " + ZahlText(P.AsMmin, 6, 2) + " cm2");
        ZeileDrucken(kBerichtEinzug + "  Mindest-Wendelbewerung = " + ZahlText(P.AsQmin, 6, 2) + " cm2/m");
    }
    if (BS.NichtBemessbar > 0) {
        zorma::HinweisDrucken(kBerichtEinzug + "  ",
                              "*** " + std::to_string(BS.NichtBemessbar) +
                                  " Querschnitt(e) nicht bemessbar (überlastet oder ohne Konvergenz)!");
        if (befunde)
            befunde->push_back({0, 0, "Bewehrung (örtliche N, M, Q)",
                                std::to_string(BS.NichtBemessbar) + " Querschnitt(e) nicht bemessbar", false});
    }
    zorma::Leerzeilen();

    Schnittsatz& L = BS.Laengs;
    Schnittsatz& Q = BS.Quer;
    if (Stahlwand()) {
        ZeileDrucken(kBerichtEinzug + "  Maßgebl. Längsspannung " + LaengsspannungText(BS.MaxLaengs));
        // This is the stress check of the section (the pre-design's "s. unten!").
        const auto z = Spannungspruefung("sigma(M + N)", BS.MaxLaengs, P.ZulSigma, zorma::kVoll);
        if (!z.erfuellt) BlockBefund(befunde, L, "Stahlprofil (örtliche N, M, Q)", z.Befund() + " N/mm2");
        ZeileDrucken(std::string(42, ' ') + "tau (ca) = " + Feld6(Spannungszahl(L.Begleitwert), "##0.0") +
                     " N/mm2");
        ZeileDrucken(VergleichsZeile(BS.MaxLaengs, L.Begleitwert, L, befunde));
    } else {
        if (P.Wandtyp >= 4) Dehnungen(L);
        std::string c1 = kBerichtEinzug + "  Maßgeb. Längsbew. As =";
        FlaecheZeile(c1, BS.MaxLaengs);
        VRdCZeile(L.VRdC, L.Nx);
        std::string c2 = std::string(23, ' ') + "Bü-Bew. AsBü =";
        FlaecheProMeter(c2, L.Begleitwert, L.Cot);
    }
    SchnittgroessenZeile(L.zs, L.N, L.M, L.Nx, L.LF, L.Aushub);

    if (Stahlwand()) {
        ZeileDrucken(kBerichtEinzug + "  Maßgebende Schubspannung tau (ca)   = " +
                     Feld6(Spannungszahl(BS.MaxQuer), "##0.0") + " N/mm2");
        ZeileDrucken(std::string(38, ' ') + "sigma(N + M) = " + Feld6(Spannungszahl(Q.Begleitwert), "##0.0") +
                     " N/mm2");
        ZeileDrucken(VergleichsZeile(Q.Begleitwert, BS.MaxQuer, Q, befunde));
    } else {
        if (P.Wandtyp >= 4) Dehnungen(Q);
        std::string c3 = kBerichtEinzug + "  Maßgeb. Bü-Bew. AsBü =";
        FlaecheProMeter(c3, BS.MaxQuer, Q.Cot);
        VRdCZeile(Q.VRdC, Q.Nx);
        std::string c4 = std::string(23, ' ') + "Längsbew. As =";
        FlaecheZeile(c4, Q.Begleitwert);
    }
    SchnittgroessenZeile(Q.zs, Q.N, Q.M, Q.Nx, Q.LF, Q.Aushub);
}

std::string Grenzzeichen(const zorma::Nachweiszahl& z) {
    if (!z.erfuellt) return " >";
    if (z.wert < z.anforderung) return " <";
    return " <=";
}

std::string LaengsspannungText(float sigma) {
    const auto z = Spannungspruefung("sigma(M + N)", sigma, P.ZulSigma, zorma::kVoll);
    return "sigma(M + N) = " + Feld6(z.gedruckt, "##0.0") + " N/mm2" + Spannungszeichen(z) +
           vb::Str(P.ZulSigma);
}

float Spannungszahl(float sigma) {
    return zorma::Vergleichszahl(sigma, 1, zorma::Vergleichsseite::Groesser);
}

zorma::Nachweiszahl Spannungspruefung(std::string groesse, float sigma, float grenze, int stellenGrenze) {
    auto z =
        zorma::Pruefen(std::move(groesse), sigma, zorma::Forderung::Hoechstens, grenze, 1, stellenGrenze);
    // not met: the record has the stress rounded up already, against its limit as printed
    if (!z.erfuellt) return z;
    const float grenzeGedruckt =
        stellenGrenze < 0 ? grenze
                          : zorma::Vergleichszahl(grenze, stellenGrenze, zorma::Vergleichsseite::Groesser);
    const float auf = Spannungszahl(sigma);
    z.gedruckt =
        auf <= grenzeGedruckt ? auf : zorma::Vergleichszahl(sigma, 1, zorma::Vergleichsseite::Kleiner);
    z.anforderungGedruckt = grenzeGedruckt;
    return z;
}

std::string Spannungszeichen(const zorma::Nachweiszahl& z) {
    if (!z.erfuellt) return " >";
    return z.gedruckt < z.anforderungGedruckt ? " <" : " <=";
}

void DehnungenZeilen(float& eps1, float& eps3, float& b0, float& bw, float& z, float& prozent) {
    ZeileDrucken(kBerichtEinzug + "            Betondehnung  eps1 =" + ZahlText(eps1, 6, 2) + " o/oo");
    ZeileDrucken(kBerichtEinzug + "            Stahldehnung  eps3 =" + ZahlText(eps3, 6, 2) + " o/oo");
    ZeileDrucken(kBerichtEinzug + "            Null-Linienbr.  b0 =" + ZahlText(b0, 6, 2) + " m");
    if (Teilsicherheiten())
        ZeileDrucken(kBerichtEinzug + "            Druckz.-Breite  bw =" + ZahlText(bw, 6, 2) +
                     " m für VRdC, VRdmax");
    ZeileDrucken(kBerichtEinzug + "            Hebelarm         z =" + ZahlText(z, 6, 2) + " m");
    ZeileDrucken(kBerichtEinzug + "            BewehrungsProzent  =" + ZahlText(prozent, 6, 2) + " %");
    zorma::Leerzeilen();
}

void SchnittgroessenZeile(float& zs, float& N, float& M, float& Q, int16_t& lastfall, int16_t& aushub) {
    ZeileDrucken(kBerichtEinzug + "  bei zs =" + ZahlText(zs, 6, 2) + " m:  N =" + ZahlText(N, 6, 1) +
                 " kN   M =" + ZahlText(M, 7, 1) + " kNm   Q =" + ZahlText(Q, 7, 1) + " kN");
    // Per metre only where the widths are not 1.0, and only where they can be divided by. N is the force
    // the section was designed with, over the width that carries it.
    const float bN = NormalkraftBreite();
    if (!(P.EBreiteM == 1.0f && bN == 1.0f) && P.EBreiteM != 0.0f && bN != 0.0f)
        ZeileDrucken(kBerichtEinzug + "                     N =" + ZahlText(N / bN, 6, 1) +
                     " kN/m M =" + ZahlText(M / P.EBreiteM, 7, 1) +
                     " kNm/m Q =" + ZahlText(Q / P.EBreiteM, 7, 1) + " kN/m");
    ZeileDrucken(kBerichtEinzug + "                   (Lastfall", lastfall,
                 ", Aushub " + vb::StrPlain(aushub) + ")");
    zorma::Leerzeilen();
}

void VRdCZeile(float& VRdC, float& VEd) {
    if (!Teilsicherheiten()) return;
    ZeileDrucken(Spalte(32), "VRdC = " + ZahlText(VRdC * 1000.0f, 5, 1) + " kN" +
                                 "   VEd = " + ZahlText(std::fabs(VEd), 5, 1) + " kN");
    if (VEd == 0.0f) return; // no quotient: the reduction to 0.999 VEd has nothing to say
    const float q = static_cast<float>(VRdC * 1000.0 / VEd);
    if (static_cast<double>(std::fabs(q)) > 0.99)
        ZeileDrucken(Spalte(32), "VRdC auf 0.999 * VEd reduziert wegen cot(theta)");
}

void FlaecheProMeter(std::string& zeile, float& flaeche, float& cotTheta) {
    zeile += Feld6(flaeche, "##0.0") + " cm2/m";
    Drucken(zeile);
    if (Teilsicherheiten())
        ZeileDrucken(" bei cot(theta) = " + vb::Format(cotTheta, "0.00") + " <---");
    else
        zorma::ZeileBeenden();
}

void FlaecheZeile(std::string& zeile, float& flaeche) {
    zeile += Feld6(flaeche, "##0.0") + " cm2";
    ZeileDrucken(zeile);
}

} // namespace zormd
