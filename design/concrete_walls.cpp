// Reinforcement of diaphragm walls and bored piles from max M and max Q of the run (normal force 0, on the
// safe side), with the design heading, the shear line, the staggering hint and the two message boxes.
#include <cmath>

#include "design/circle_section.h"
#include "design/design_stage.h"
#include "design/rect_section.h"
#include "design/report_fields.h"
#include "design/state.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "verification/state.h"

using zorm1::P;
using zorma::ZahlText;
using zorma::ZeileDrucken;

namespace zormd {

namespace {

using zorma::kBerichtEinzug;

using zorm1::Teilsicherheiten;

// Fixed citation of the shear design method of the circular section.
const char* const kSchubbemessung = "Schubbemessung analog Beton- und Stahlbetonbau, Heft 12/81, vom";

} // namespace

// Prints the design heading and the material line for the active safety concept, and returns in
// faktor the scale from the run's maxima to design forces; h is the section depth in m. Example:
// global safety, eta 1.0 and width 2.5 m give 1.0 * 2.5 / 1.75 = 1.43; with partial factors faktor
// is the width itself.
void BemessungKopf(float& faktor, float& h) {
    if (!Teilsicherheiten())
        ZeileDrucken(kBerichtEinzug + "Bemessungs-Schnittgrößen S´ = S * Einflußbreite * eta(St) / 1.75");
    else
        ZeileDrucken(kBerichtEinzug + "Bemessungs-Schnittgrößen S´ = S * Einflußbreite");
    zorma::Leerzeilen();
    const std::string d1 = vb::Format(P.d1Rand);
    // Effective depth in cm: h in m times 100, minus the edge distance.
    const std::string d = vb::Format(h * 100.0f - P.d1Rand);
    if (!Teilsicherheiten()) {
        ZeileDrucken(kBerichtEinzug + "BSt 500 S; B " + vb::Format(P.BetonKlasse) + "; d1 = " + d1 +
                     " cm; d = " + d + " cm; eta(Stahl) = " + vb::Format(P.EtaBSt500, "#.00"));
        ZeileDrucken(kBerichtEinzug + "zul.tau01; zul.tau02; zul.tau03 =  " + vb::Format(BS.zulTau01) + " ;  " +
                     vb::Format(BS.zulTau02) + " ;  " + vb::Format(BS.zulTau03) + "  MN/m2");
    } else {
        // The class label comes from P.BetonKlasse less 100, and only 20 to 35 get a second
        // figure.
        const float fck = P.BetonKlasse - 100.0f;
        std::string klasse = vb::Format(fck);
        if (fck == 20.0f) klasse += "/25";
        if (fck == 25.0f) klasse += "/30";
        if (fck == 30.0f) klasse += "/37";
        if (fck == 35.0f) klasse += "/45";
        ZeileDrucken(kBerichtEinzug + "BSt 500 S; C " + klasse + "; d1 = " + d1 + " cm; d = " + d +
                     " cm; gamS = " + vb::Format(zormcom::Vorgaben.gamS_Stahl, "0.00") +
                     "; gamC = " + vb::Format(zormcom::Vorgaben.gamC_Beton, "0.00"));
    }
    zorma::Leerzeilen();
    // Piles with spacing carry values per pile already: the influence width does not enter.
    if (P.Wandtyp == 5)
        faktor = Teilsicherheiten() ? 1.0f : static_cast<float>(P.EtaBSt500 / 1.75);
    else if (!Teilsicherheiten())
        faktor = static_cast<float>(static_cast<double>(P.EtaBSt500) * P.EBreiteM / 1.75);
    else
        faktor = P.EBreiteM;
}

// Prints the separator but only builds the shear line in BS.ZeilenPuffer, so CotThetaZeile must
// follow to print it. tau0 is appended under global safety only.
void QuerkraftZeile(std::string& einzug, float& Q, float& asw, float& tau0) {
    ZeileDrucken(einzug + "            ------------------------------ (N = 0; sichere Seite)");
    BS.ZeilenPuffer =
        einzug + "max(abs.Q)´ = " + Feld6(Q, "####.0") + " kN ; AsBü =" + Feld6(asw, "##0.0") + " cm2/m";
    if (!Teilsicherheiten()) BS.ZeilenPuffer += " ;  tau0=" + Feld6(tau0, "##0.0") + " MN/m2";
}

// Prints the buffered line, with the strut angle appended under partial factors, and closes with a
// rule.
void CotThetaZeile(std::string& zeile, float& cotTheta, std::string& einzug) {
    if (Teilsicherheiten())
        ZeileDrucken(zeile + " bei cot(theta) = " + vb::Format(cotTheta, "0.00") + " <---");
    else
        ZeileDrucken(zeile);
    ZeileDrucken(einzug + "            --------------------------------");
}

// Flags an overload unless both results are nonzero and at most 900, and leaves 888 to
// MeldungKeineKonvergenz. A zero result becomes 999, a zero asw also sets tau0 to 9.99, and then
// come a message box, a report note and, when a list is given, a finding.
void MeldungUeberlastet(float& As, float& asw, zor::Befunde* befunde) {
    if (As == 888.0f) return;
    if (As <= 900.0f && asw <= 900.0f && As != 0.0f && asw != 0.0f) return;
    if (As == 0.0f) As = 999.0f;
    if (asw == 0.0f) {
        asw = 999.0f;
        BW.tau0 = 9.99f;
    }
    zor::Melden("Der Querschnitt ist überlastet !!! \r\nKeine sinnvolle Bemessung möglich.\r\n",
                vb::vbExclamation);
    zorma::HinweisDrucken(kBerichtEinzug,
                          "*** Der Querschnitt ist überlastet: keine sinnvolle Bemessung möglich.");
    if (befunde) befunde->push_back({0, 0, "Bewehrung", "Querschnitt überlastet", false});
}

// Acts only on As = 888: it marks asw and tau0 with 888 and 8.88 as well, and reports the failed
// bending design.
void MeldungKeineKonvergenz(float& As, float& asw, zor::Befunde* befunde) {
    if (As != 888.0f) return;
    asw = 888.0f;
    BW.tau0 = 8.88f;
    zor::Melden(
        "Keine Konvergenz bei der Biegebemessung !!! \r\nWählen Sie etwas andere Abmessungen d oder d1."
        "\r\n\r\nAuch eine ganz schwache Auslastung kann der Grund sein. ",
        vb::vbExclamation);
    zorma::HinweisDrucken(kBerichtEinzug, "*** Keine Konvergenz bei der Biegebemessung: nicht bemessen.");
    if (befunde) befunde->push_back({0, 0, "Bewehrung", "Biegebemessung ohne Konvergenz", false});
}

void StaffelungHinweis() {
    ZeileDrucken(kBerichtEinzug + "  gew: _______________________ , Bü ______________________ <---");
    zorma::Leerzeilen();
    ZeileDrucken(kBerichtEinzug + "Ausgehend vom errechneten Maximalwert der Biege- und der Schub-");
    ZeileDrucken(kBerichtEinzug + "bewehrung kann die Bewehrung mit Hilfe der M- und Q- Grenzlinien");
    ZeileDrucken(kBerichtEinzug + "gestaffelt werden. Dabei ist das Versatzmaß zu beachten.");
    ZeileDrucken(kBerichtEinzug + "Wichtig ist auch die stabile Ausführung des Bewehrungskorbes.");
    zorma::Leerzeilen();
}

// Diaphragm wall: rectangular design with N = 0 from the scaled maxima of M and Q, with d1 passed
// in m.
void SchlitzwandBemessung(zor::Befunde* befunde) {
    if (Teilsicherheiten()) ZeileDrucken(zorma::Einzug(), "EAB 2006, Anhang A7:");
    ZeileDrucken(kBerichtEinzug + "Bemessung der Schlitzwand h =" + ZahlText(P.DWand * 100.0f, 3, 0) +
                 " cm; Bew. für Einflußbr.(MQ)= " + ZahlText(P.EBreiteM, 4, 2) + " m");
    std::string d2 = kBerichtEinzug + "-------------------------";
    if (Teilsicherheiten())
        d2 += "                     Einflußbr.(N) = " + ZahlText(P.EBreiteN, 4, 2) + " m";
    ZeileDrucken(d2);
    float faktor = 0.0f;
    float h = P.DWand;
    BemessungKopf(faktor, h);

    // Run maxima times faktor; BS.BemQuerkraft keeps the design shear.
    float M = zormd::N.BemMaxMoment * faktor;
    float Q = zormd::N.BemMaxQuerkraft * faktor;
    BS.BemQuerkraft = Q;
    float N = 0.0f;
    float d1 = P.d1Rand / 100.0f;
    float As1 = 0.0f, As2 = 0.0f, asw = 0.0f;
    if (!Teilsicherheiten())
        zormd::RechteckBemessungGlobal(M, Q, h, d1, As1, As2, asw, BW.tau0, BW.tauMassg);
    else
        zormd::RechteckBemessungTabelle(M, N, Q, h, d1, As1, As2, asw);

    ZeileDrucken(kBerichtEinzug + "max(abs.M)´ = " + Feld6(M, "####.0") + " kNm;  Asz =" + Feld6(As1, "##0.0") +
                 " cm2   ;  Asd =" + Feld6(As2, "##0.0") + " cm2");
    QuerkraftZeile(BS.Einzug, Q, asw, BW.tau0);
    CotThetaZeile(BS.ZeilenPuffer, BW.CotTheta, BS.Einzug);
    if (Teilsicherheiten()) BemessungErgebnis(befunde);
    zorma::Leerzeilen();
    // Called after the result lines are printed, so a 999 set here shows only in the message, not
    // in those lines.
    MeldungUeberlastet(As1, asw, befunde);
    StaffelungHinweis();
    zorma::Leerzeilen();
}

void BohrpfahlBemessung(zor::Befunde* befunde) {
    // Wall type 4 uses P.BPfDUeb as the diameter in m, and every other type uses P.BPfD.
    BS.BemQuerschnitt = P.Wandtyp == 4 ? P.BPfDUeb : P.BPfD;
    if (Teilsicherheiten()) ZeileDrucken(zorma::Einzug(), "EAB 2006, Anhang A7:");
    ZeileDrucken(kBerichtEinzug + "Bemessung der Bohrpfähle h = " + ZahlText(BS.BemQuerschnitt * 100.0f, 3, 0) +
                 " cm; Einflußbreite(MQ) = " + ZahlText(P.EBreiteM, 4, 2) + " m");
    std::string b2 = kBerichtEinzug + "------------------------";
    if (Teilsicherheiten())
        b2 += "             Einflußbreite(N)  = " + ZahlText(P.EBreiteN, 4, 2) + " m";
    ZeileDrucken(b2);
    float faktor = 0.0f;
    BemessungKopf(faktor, BS.BemQuerschnitt);

    float M = zormd::N.BemMaxMoment * faktor;
    float Q = zormd::N.BemMaxQuerkraft * faktor;
    BS.BemQuerkraft = Q;
    float N = 0.0f;
    // The circular design takes D and d1 in cm, unlike the wall above.
    float D = BS.BemQuerschnitt * 100.0f;
    float d1 = P.d1Rand;
    float As = 0.0f, asw = 0.0f;
    zormd::KreisBemessung(D, d1, M, Q, N, As, asw);
    // A bending design without convergence may leave 0 in As: it is the no-convergence case all the same.
    if (M != 0.0f && BW.KreisNichtKonvergiert) As = 888.0f;
    // The overload check comes first and returns on 888, so a non-converged run reaches only the
    // second message, which then sets asw to 888. Both run before printing, so their values appear
    // in the lines below.
    MeldungUeberlastet(As, asw, befunde);
    MeldungKeineKonvergenz(As, asw, befunde);

    ZeileDrucken(kBerichtEinzug + kSchubbemessung);
    if (!Teilsicherheiten()) {
        ZeileDrucken(kBerichtEinzug + "Dehnungszustand der erforderlichen Momenten-Bewehrung ausgehend.");
        ZeileDrucken(kBerichtEinzug + "                    ---------------------------------");
    } else {
        ZeileDrucken(kBerichtEinzug + "Dehnungszustand der erford. bzw. Mindest-Bewehrung (> 0) ausgehend.");
        ZeileDrucken(kBerichtEinzug + "                    ------------------------------------");
    }
    // The strains come from zorm0::K as KreisBemessung left it; with M = 0 it returns early and K
    // holds an earlier state.
    float eps1 = static_cast<float>(zorm0::K.KreisErgD1);
    float eps3 = static_cast<float>(zorm0::K.KreisErgD3);
    // The N0 copies are those written when N = 0, which always holds here while M is not 0.
    DehnungenZeilen(eps1, eps3, BW.KreisBreiteNullN0, BW.KreisStegBreiteN0, BW.KreisHebelarmN0,
                    BW.KreisBewGrad);
    // Where the moment needs less than the minimum, the line says that the minimum stands there.
    ZeileDrucken(kBerichtEinzug + "max(abs.M)´ = " + Feld6(M, "####.0") + " kNm;  As  =" + Feld6(As, "##0.0") +
                 (BW.KreisAsMindest ? " cm2 (Mindestbew. maßgebend)" : " cm2 gleichmäßig verteilt"));
    // Same order as for the wall: QuerkraftZeile fills the buffer and CotThetaZeile prints it.
    QuerkraftZeile(BS.Einzug, Q, asw, BW.tau0);
    CotThetaZeile(BS.ZeilenPuffer, BW.CotTheta, BS.Einzug);
    if (Teilsicherheiten()) BemessungErgebnis(befunde);
    zorma::Leerzeilen();
    StaffelungHinweis();
    zorma::Leerzeilen();
}

} // namespace zormd
