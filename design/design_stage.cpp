/*
 * Runs the design stage once at the end of a calculation run and appends all its lines to the
 * report. Bemessung closes every file, reopens the report for appending, trims the profile name
 * and keeps its last three characters in BS.FeldPuffer as the list tag. When design is switched
 * on, it dispatches by wall type to the wall sections, and then always runs the anchor section.
 * The sections share the global project values P, the run's design values N and the working
 * records BS, BW and AW; the shotcrete section reads BPfAbstand and BPfD, which the soldier-pile
 * path swaps and then restores. Every check not met adds a finding when a findings list is given.
 */
#include "design/design_stage.h"

#include <cmath>

#include "design/anchor_tables.h"
#include "design/anchor_values.h"
#include "design/rect_section.h"
#include "design/report_fields.h"
#include "design/state.h"
#include "design/steel_profile.h"
#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

using zorm1::P;
using zorma::ZeileDrucken;

namespace zormd {

namespace {

using zorma::kBerichtEinzug;

// Counts characters with vb::Len and prepends blanks only while the text is shorter, so "12.5"
// with n = 6 becomes "  12.5" and a seven-character text stays unchanged.
void Links(std::string& text, int n) {
    const int32_t len = vb::Len(text);
    if (len < n) text = std::string(static_cast<std::size_t>(n - len), ' ') + text;
}

// q rounded up to a whole number the way the lagging counts: the integer nearest to q + 0.5, halves to
// the even neighbour (a whole odd q grows by one).
double Aufrunden(double q) {
    // nearbyint follows the current floating-point rounding mode, so the halves-to-even result
    // holds only under the default round-to-nearest mode. For example, q = 4.3 gives
    // nearbyint(4.8) = 5, and q = 6 gives 6.5, which becomes 6.
    return std::nearbyint(q + 0.5);
}

using zorm1::Teilsicherheiten;

// Printed wherever no steel profile check can be made. The laggings are skipped along with it.
void KeinStahlprofilZeile() {
    ZeileDrucken(kBerichtEinzug + "*** Kein Stahlprofil der Wandart gewählt (oder ein Profilwert 0):");
    ZeileDrucken(kBerichtEinzug + "    kein Nachweis des Profils, keine Ausfachung.");
    zorma::Leerzeilen();
}

// Steel check and laggings of a soldier pile or sheet pile wall whose profile list matches.
void StahlwandAbschnitte(zor::Befunde* befunde) {
    // Splits the profile line into its text and five values. Note the out-parameter order:
    // ProfilWert3, 5, 1, 4, 2.
    zormd::ProfilZeileZerlegen(P.ProfilName, P.ProfilText, P.ProfilWert3, P.ProfilWert5, P.ProfilWert1,
                               P.ProfilWert4, P.ProfilWert2);
    // Only the four values that StahlprofilNachweis divides by are tested: W, A, h and s.
    // ProfilWert3 is not used there, so it may be 0.
    if (P.ProfilWert5 == 0.0f || P.ProfilWert1 == 0.0f || P.ProfilWert2 == 0.0f || P.ProfilWert4 == 0.0f) {
        KeinStahlprofilZeile();
        return;
    }
    StahlprofilNachweis(befunde);
    // Only soldier pile walls (Wandtyp 1) get laggings. A sheet pile wall ends after the profile
    // check, without the closing blank lines.
    if (P.Wandtyp != 1) return;
    HolzUndStahlplattenAusfachung(befunde);
    // Spritzbetonausfachung takes its span from BPfAbstand and BPfD. For soldier piles these are
    // the board spacing ABohl and width BBohl. The originals are saved and put back afterwards, so
    // later sections still see the pile values.
    const float abstand = P.BPfAbstand;
    const float breite = P.BPfD;
    P.BPfAbstand = P.ABohl;
    P.BPfD = P.BBohl;
    Spritzbetonausfachung(befunde);
    P.BPfAbstand = abstand;
    P.BPfD = breite;
    zorma::Leerzeilen();
}

// A steel wall needs its profile list tag to match: "TBW" for Wandtyp 1, "SPW" for Wandtyp 2. An
// empty name yields an empty tag, so it already fails at the first two tests. Wall types outside
// 1–6 print nothing here.
void WandAbschnitte(zor::Befunde* befunde) {
    const std::string& liste = BS.FeldPuffer;
    if (P.Wandtyp == 1 && liste != "TBW") {
        KeinStahlprofilZeile();
    } else if (P.Wandtyp == 2 && liste != "SPW") {
        KeinStahlprofilZeile();
    } else if (P.Wandtyp == 3) {
        SchlitzwandBemessung(befunde);
    } else if (P.Wandtyp == 4) {
        BohrpfahlBemessung(befunde);
    } else if (P.Wandtyp == 5 || P.Wandtyp == 6) {
        // Wandtyp 5 and 6 also get shotcrete between the piles, using BPfAbstand and BPfD as
        // stored.
        BohrpfahlBemessung(befunde);
        Spritzbetonausfachung(befunde);
    } else if (P.ProfilName.empty()) {
        if (P.Wandtyp == 1 || P.Wandtyp == 2) KeinStahlprofilZeile();
    } else if (P.Wandtyp == 1 || P.Wandtyp == 2) {
        StahlwandAbschnitte(befunde);
    }
}

// A finding of the whole run's design.
void Befund(zor::Befunde* befunde, const std::string& nachweis, const std::string& wert) {
    // Records the finding at load case 0 and stage 0, which belong to the whole run. With a null
    // list nothing is recorded.
    if (befunde) befunde->push_back({0, 0, nachweis, wert, false});
}

} // namespace

void Rechtsbuendig6(std::string& text) {
    Links(text, 6);
}
void Rechtsbuendig4(std::string& text) {
    Links(text, 4);
}
void Rechtsbuendig3(std::string& text) {
    Links(text, 3);
}

void Bemessung(zor::Befunde* befunde) {
    // Every file is closed first, so that the report can be reopened for appending.
    vb::CloseAll();
    AW.EtaStahlAktiv = 1.75f;
    zorma::BerichtAnhaengen();
    BS.Einzug = kBerichtEinzug;
    // Trimming comes before taking the tag, so that trailing blanks do not end up in the three
    // characters.
    P.ProfilName = vb::Trim(P.ProfilName);
    BS.FeldPuffer = vb::Right(P.ProfilName, 3);

    // The wall sections run only with BemessungEin == 1. The anchor section below runs in every
    // case.
    if (P.BemessungEin == 1) WandAbschnitte(befunde);

    // The anchor section: it finds the levels to check itself and ends the stage.
    AnkerwerteUebernehmen();
    // Resets the indent before the anchor checks, whatever the wall sections left in BS.Einzug.
    BS.Einzug = kBerichtEinzug;
    AnkerNachweise(befunde);
}

void BemessungAnmelden() {
    // Must run before the verification stage. Otherwise no governing sections are searched, and
    // the detailed block has no records.
    Abschnitte().MassgebendeSchnitte = MassgebendeSchnitte;
}

void StahlprofilNachweis(zor::Befunde* befunde) {
    // The magnitude is written back into N, so everything read after this point sees the absolute
    // value.
    zormd::N.BemMinNormalkraft = std::fabs(zormd::N.BemMinNormalkraft);
    const float M = zormd::N.BemMaxMoment;
    const float N = zormd::N.BemMinNormalkraft;
    const float Q = zormd::N.BemMaxQuerkraft;
    const float W = P.ProfilWert5, A = P.ProfilWert1, h = P.ProfilWert2, s = P.ProfilWert4;
    // M in kNm over W in cm3 times 1000 gives N/mm2. For example, M = 50 and W = 500 give 100. N
    // in kN over A in cm2 times 10 also gives N/mm2: N = 200 and A = 100 give 20. For the shear, Q
    // = 100, s = 1.0 and h = 40 give tau = 25.
    const float sigmaM = M / W * 1000.0f;
    const float sigmaN = N / A * 10.0f;
    const float tau = Q / s / h * 10.0f;
    const float summe = sigmaM + sigmaN;

    ZeileDrucken(zorma::Einzug(), "EAB 2006, Anhang A8:");
    std::string kopf = kBerichtEinzug + "Spannungsnachweis ";
    // The EAU/EAB choice is named only under global safety. With partial factors the heading omits
    // it.
    if (!Teilsicherheiten()) kopf += P.StahlNachEAU == 1 ? "nach EAU," : "nach EAB,";
    kopf += "S " + vb::Trim(vb::StrPlain(P.StahlGuete)) + ", " + P.ProfilText;
    if (P.Wandart == 1) kopf += ", Achsabstand = " + vb::Format(P.ABohl, "0.00") + " m";
    ZeileDrucken(kopf);
    ZeileDrucken(kBerichtEinzug + "----------------- ( siehe auch DIN 4124 )");
    zorma::Leerzeilen();
    // The limit table is fixed text for orientation only. The checks below use P.ZulSigma and
    // P.ZulTau.
    if (!Teilsicherheiten()) {
        ZeileDrucken(kBerichtEinzug + "  Stahlgüte :            zul sigma  tau (EAU)  sigma  tau (EAB)");
        ZeileDrucken(kBerichtEinzug + "  S 240 GP, St Sp 37, St 37 :  160   92 (N/mm2)  180  104");
        ZeileDrucken(kBerichtEinzug + "  S 270 GP, St Sp 45        :  180  104          205  118");
        ZeileDrucken(kBerichtEinzug + "  S 355 GP, St Sp S,  St 52 :  240  139          270  156");
    } else {
        ZeileDrucken(kBerichtEinzug + "                             ( fyd  fyd/Sqr(3) )");
        ZeileDrucken(kBerichtEinzug + "  Stahlgüte :            zul sigma  tau");
        ZeileDrucken(kBerichtEinzug + "  S 240 GP, St Sp 37, S 235 :  218  126");
        ZeileDrucken(kBerichtEinzug + "  S 270 GP, St Sp 45        :  245  142");
        ZeileDrucken(kBerichtEinzug + "  S 355 GP, St Sp S         :  323  186");
    }
    ZeileDrucken(kBerichtEinzug);
    ZeileDrucken(kBerichtEinzug + "  Vorbemessung mit max. M, N, Q aus allen Aushubzuständen");
    ZeileDrucken(kBerichtEinzug + "  -------------------------------------------------------");
    // The stresses of the block read rounded up, each check's from its record (Spannungszahl).
    ZeileDrucken(kBerichtEinzug + "  sigma(M)   = 1000 * " + Feld6(M, "###0.0") + " /" + Feld6(W, "####") +
                 "        = " + Feld6(Spannungszahl(sigmaM), "###0.0") + " N/mm2");
    ZeileDrucken(kBerichtEinzug + "  sigma(N)   =   10 * " + Feld6(N, "###0.0") + " /" + Feld6(A, "###.0") +
                 "        = " + Feld6(Spannungszahl(sigmaN), "###0.0") + " N/mm2");
    // Each stress against its limit, once: its line, the verdict and the finding print from its record.
    const auto sigmaZahl = Spannungspruefung("sigma(M + N)", summe, P.ZulSigma, zorma::kVoll);
    const auto tauZahl = Spannungspruefung("tau", tau, P.ZulTau, zorma::kVoll);
    ZeileDrucken(kBerichtEinzug +
                 "  sigma(M + N)                              = " + Feld6(sigmaZahl.gedruckt, "###0.0") +
                 " N/mm2" + Spannungszeichen(sigmaZahl) + vb::Str(P.ZulSigma));
    ZeileDrucken(kBerichtEinzug + "  tau (ca)   =   10 * " + Feld6(Q, "###0.0") + " /  " + Feld4(s, "0.00") + " / " +
                 Feld4(h, "00.0") + " = " + Feld6(tauZahl.gedruckt, "###0.0") + " N/mm2" +
                 Spannungszeichen(tauZahl) + vb::Str(P.ZulTau));
    // The normal stress of the pre-design, with max M and max N of the whole run together, gives way to the
    // design at every section with its own N where that was made (partial factors with the local normal
    // force; under global safety nothing is designed so): "s. unten!", and the line below says so with the
    // figure of that design, which its block prints and verifies. The shear stress is that of the largest
    // shear force either way, and so is its verdict.
    const bool oertlich = P.MitNormalkraft != 0 && Teilsicherheiten();
    // One UNZULÄSSIG line covers either failure. The pointer "s. unten!" is added only when the
    // failing sigma is replaced by the local design.
    if (!sigmaZahl.erfuellt || !tauZahl.erfuellt)
        ZeileDrucken(std::string(60, ' ') + "UNZULÄSSIG" +
                     (oertlich && !sigmaZahl.erfuellt ? " s. unten!" : ""));
    if (!sigmaZahl.erfuellt && oertlich)
        ZeileDrucken(kBerichtEinzug + "  ersetzt durch örtl. N, M, Q: " + LaengsspannungText(BS.MaxLaengs));
    // The sigma finding is recorded only when no local design replaces it. The tau finding is
    // recorded in both cases.
    if (!sigmaZahl.erfuellt && !oertlich) Befund(befunde, "Stahlprofil", sigmaZahl.Befund() + " N/mm2");
    if (!tauZahl.erfuellt) Befund(befunde, "Stahlprofil", tauZahl.Befund() + " N/mm2");
    // The detailed block follows the pre-design inside this same section.
    BemessungErgebnis(befunde);
    ZeileDrucken(kBerichtEinzug);
}

void HolzUndStahlplattenAusfachung(zor::Befunde* befunde) {
    const float e = zormd::N.BemVerbauDruck;
    const float a = P.ABohl;
    // The boards span the clear distance a − 0.8 BBohl. For example, a = 2.00 and BBohl = 0.30
    // give l = 1.76 m, and with e = 20 this gives M = 1.76² · 20 / 8 = 7.74 kNm/m.
    const float bStrich = P.BBohl * 4.0f / 5.0f;
    const float l = a - bStrich;
    const float M = static_cast<float>(static_cast<double>(l) * l * e / 8.0);

    // Timber.
    const float f = Teilsicherheiten() ? 1.85f : 1.5f;
    if (Teilsicherheiten()) {
        ZeileDrucken(zorma::Einzug(), "EAB 2006, Anhang A9:");
        ZeileDrucken(kBerichtEinzug + "Nadelholz, Festigkeitsklasse C24, kmod = 1.00, gamM = 1.30");
        ZeileDrucken(kBerichtEinzug + "---> fm,d = 1.00 * 24 / 1.30 = 18.5 N/mm2     ab 7.11.2008");
        zorma::Leerzeilen();
    }
    // Derived from sigma = 6M / d² ≤ f, per centimetre of width. With M = 7.74 and f = 1.85, the
    // root is 5.01, which rounds up to 6 cm; sigma is then 7.74 · 60 / 36 = 12.9 N/mm2. The
    // minimum thickness is 5 cm.
    float d = static_cast<float>(Aufrunden(std::sqrt(6.0 * M / f)));
    if (d < 5.0f) d = 5.0f;
    const float Wh = 100.0f * d * d / 6.0f;
    const float sigmaH = M * 10.0f * 6.0f / d / d;
    ZeileDrucken(kBerichtEinzug + "Holzausfachung  S 10 ; ---> d =" + Feld3(d, "##") +
                 " cm   W = " + Feld4(Wh, "###0") + " cm3/m");
    ZeileDrucken(kBerichtEinzug + "maßgeb. e ; siehe Grafik Wandbelastung    = " + Feld4(e, "##.0") + " kN/m2");
    // When the pressure flag is 0, notes are printed explaining how e was chosen.
    if (zormd::N.BemVerbauDruckFlag == 0) {
        ZeileDrucken(kBerichtEinzug + "  nur großflächige Gleichlast <= 10 kN/m2 :");
        ZeileDrucken(kBerichtEinzug + "  ohne Umlagerung oder mit Dreieck-Umlagerung : e = max h * 2/3");
    }
    ZeileDrucken(kBerichtEinzug + "M = " + Feld4(e, "#0.0") + " * ( " + Feld4(a, "0.00") + " - " +
                 vb::Format(bStrich, "0.00") + " ) ^ 2  /  8      = " + Feld4(M, "##0.0") + " kNm/m ");
    // The board is chosen so that sigma stays within the strength (at it where the root is whole).
    const auto holzZahl = zorma::Pruefen("sigma", sigmaH, zorma::Forderung::Hoechstens, f * 10.0f, 1, 1);
    const Grenzzeile holz = GegenGrenze(holzZahl);
    ZeileDrucken(kBerichtEinzug + "sigma = 1000 * M / W                      = " + Feld4(holz.wert, "#0.0") +
                 " N/mm2" + Grenzzeichen(holzZahl) + " " + vb::Format(holz.grenze, "0.0"));
    if (!holzZahl.erfuellt) Befund(befunde, "Holzausfachung", holzZahl.Befund() + " N/mm2");
    zorma::Leerzeilen();

    // Steel plates.
    if (Teilsicherheiten()) ZeileDrucken(kBerichtEinzug + "EAB 2006, Anhang A8:");
    // A non-positive ZulSigma cannot size a plate through the root below. The section reports this
    // and stops; the timber result still stands.
    if (!(P.ZulSigma > 0.0f)) {
        zorma::HinweisDrucken(
            kBerichtEinzug, "*** Ausfachung mit Stahlplatten: zul sigma = " + zorma::HinweisZahl(P.ZulSigma, 1) +
                         " N/mm2 nicht > 0, Plattendicke nicht bestimmbar.");
        zorma::Leerzeilen();
        Befund(befunde, "Ausfachung mit Stahlplatten", "Plattendicke nicht bestimmbar");
        return;
    }
    // The root gives cm, and the factor 10 turns it into mm before rounding up, with a minimum of
    // 5 mm. For example, M = 7.74 and ZulSigma = 218 give 14.6 mm, which becomes 15 mm, and then
    // sigma = 206.5 N/mm2.
    float t = static_cast<float>(Aufrunden(std::sqrt(M * 6.0f / (P.ZulSigma / 10.0f)) * 10.0));
    if (t < 5.0f) t = 5.0f;
    const float tc = t / 10.0f;
    const float Ws = 100.0f * tc * tc / 6.0f;
    const float sigmaS = M * 10.0f * 6.0f / tc / tc;
    ZeileDrucken(kBerichtEinzug + "Ausfachung mit Stahlplatten d =" + Feld3(t, "##") +
                 " mm   W = " + Feld4(Ws, "###0") + " cm3/m");
    const auto platteZahl =
        zorma::Pruefen("sigma", sigmaS, zorma::Forderung::Hoechstens, P.ZulSigma, 0, zorma::kVoll);
    const Grenzzeile platte = GegenGrenze(platteZahl);
    ZeileDrucken(kBerichtEinzug + "sigma = 1000 * M / W                      = " + Feld4(platte.wert, "#0") +
                 " N/mm2" + Grenzzeichen(platteZahl) + vb::Str(P.ZulSigma));
    if (!platteZahl.erfuellt) Befund(befunde, "Ausfachung mit Stahlplatten", platteZahl.Befund() + " N/mm2");
    zorma::Leerzeilen();
}

void Spritzbetonausfachung(zor::Befunde* befunde) {
    constexpr int kDicken = 46; // 10 cm to 100 cm in steps of 2 cm
    // The flag stays set while the kernels design, and is reset right after the loop.
    BW.SpritzbetonFlag = 1;
    const float a = P.BPfAbstand;
    const float b = P.BPfD;
    const float e = zormd::N.BemVerbauDruck;
    // Same clear span as the boards: the pile width times 0.8 is taken off the spacing. The shear
    // Q is the support force l · e / 2.
    float l = static_cast<float>(a - b * 0.8);
    float M = static_cast<float>(static_cast<double>(l) * l * e / 8.0);
    float Q = l * e / 2.0f;
    float N = 0.0f;
    // Each step overwrites BS.BetonFestigkeit with 17.5 or 17.0, depending on the safety concept,
    // so the caller's value is restored after the loop.
    const float festigkeit = BS.BetonFestigkeit;
    float h = 0.10f;
    float d1 = 0.045f;
    float As = 0.0f, As2 = 0.0f, asw = 0.0f;
    bool gefunden = false;
    for (int schritt = 0; schritt < kDicken; ++schritt) {
        if (!Teilsicherheiten()) {
            zormd::BS.BetonFestigkeit = 17.5f;
            zormd::RechteckBemessungGlobal(M, Q, h, d1, As, As2, asw, BW.tau0, BW.tauMassg);
        } else {
            zormd::BS.BetonFestigkeit = 17.0f;
            zormd::RechteckBemessungTabelle(M, N, Q, h, d1, As, As2, asw);
        }
        // An As of 999 marks a section the kernel could not design. As / h ≤ 50 (cm2/m per metre)
        // is 0.5 %. For example, h = 0.20 with As = 8 gives 40 and is accepted.
        if (As < 999.0f && static_cast<float>(As / h) <= 50.0f) {
            gefunden = true;
            break;
        }
        // h is not raised after the last step, so a failed search stops at 0.10 + 45 · 0.02 = 1.00
        // m, which is the "bis h = 100" that gets printed.
        if (schritt + 1 < kDicken) h = h + 0.02f;
    }
    BS.BetonFestigkeit = festigkeit;
    BW.SpritzbetonFlag = 0;

    if (Teilsicherheiten()) ZeileDrucken(zorma::Einzug(), "EAB 2006, Anhang A7:");
    const std::string zwischen = P.Wandtyp == 1 ? " cm zwischen den Trägern:" : " cm zwischen den Pfählen:";
    const std::string beton = Teilsicherheiten() ? "C 20/25," : "  B 25, ";
    if (!gefunden) {
        zorma::HinweisDrucken(kBerichtEinzug, "*** Spritzbetonausfachung " + beton + " bis h = 100" + zwischen);
        ZeileDrucken(kBerichtEinzug + "    keine Dicke mit As / h <= 50 (0,5 %) bemessbar.");
        Befund(befunde, "Spritzbetonausfachung", "bis h = 100 cm nicht bemessbar");
    } else {
        // The thickness goes up in steps of 2 cm; added up in single precision it strays from the step
        // (87.99998): it is printed in whole centimetres.
        ZeileDrucken(kBerichtEinzug + "Spritzbetonausfachung " + beton + " h >= " + vb::Format(std::round(h * 100.0f)) +
                     zwischen);
    }
    ZeileDrucken(kBerichtEinzug + "-----------------------------------------");
    ZeileDrucken(kBerichtEinzug + "maßgeb. e ; siehe Grafik Wandbelastung    = " + Feld4(e, "#0.0") + " kN/m2");
    ZeileDrucken(kBerichtEinzug + "M = " + Feld4(e, "#0.0") + " * ( " + Feld4(a, "0.00") + " - " + Feld4(b, "0.00") +
                 " * 0,8 ) ^ 2 / 8  = " + Feld4(M, "##0.0") + " kNm/m ");
    if (gefunden) {
        ZeileDrucken(kBerichtEinzug + "Biege-Bewehrung As = " + Feld4(As, "#0.00") + " cm2/m; Betondeckung 4 cm" +
                     "; d1=4,5; d=" + vb::Format((h - d1) * 100.0f, "##.#") + " cm");
        ZeileDrucken(kBerichtEinzug + "-------------------------------- (ohne Gewölbewirkung)");
        if (P.Wandtyp != 1) ZeileDrucken(kBerichtEinzug + "Auf ausreichende Auflagerung achten!");
        ZeileDrucken(kBerichtEinzug + "Gewölbewirkung nur ansetzbar, wenn Gewölbeschub H aufnehmbar!");
        ZeileDrucken(kBerichtEinzug + "Dann: H = M / f(Stich); sigma = H / (d/3) <!= zul.sigma.Beton");
        zorma::Leerzeilen();
        ZeileDrucken(kBerichtEinzug + "  gew: ____________________________________________________ <---");
    }
    zorma::Leerzeilen(3);
}

} // namespace zormd
