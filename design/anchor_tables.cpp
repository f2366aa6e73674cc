/*
 * Prints the anchor part of the design report, level by level, to the report file. AnkerNachweise
 * first derives the steel safety and lock-off factors into AW, prints the method header, then the
 * strand table, one or two single-bar tables and a blank form for chosen lengths. Each table skips
 * levels that NimmtTeil rejects and prints a "***" line for a level without a usable force, or for
 * one the table cannot hold, in place of its rows. Row builders share AW as scratch state:
 * AnkerZeileLitze must run first for a level, because it sets AW.Abstand and AW.AnkerKraftAkt,
 * which the later steps read. AusnutzungAnhaengen closes and prints each row.
 */
#include "design/anchor_tables.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "design/design_stage.h"
#include "design/state.h"
#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "statics/state.h"

using zorm1::P;

namespace zormd {

namespace {

constexpr int16_t kBericht = zorma::kBerichtDateiNr;
using vb::kPi; // in double expressions: pi in single precision
using zorma::kBerichtEinzug;

// Formats v with the VB-style mask, then pads it on the left to six characters, which keeps the
// table columns aligned.
std::string Feld(float v, std::string_view mask) {
    return Rechtsbuendig6(vb::Format(v, mask));
}

void Zeile(const std::string& text) {
    vb::Print(kBericht, text);
}
void Leerzeile() {
    vb::Print(kBericht);
}

// The clamp makes a negative anchor count loop zero times and keeps a larger count from indexing
// past the per-level tables.
int Ebenen() {
    return std::clamp<int>(P.AnzAnkerGesamt, 0, MaxAnkerLagen);
}

// A spacing of 0, or AnkerLmaxD + AnkerLminD not above 0, leaves the level out of every list,
// including the length form.
bool NimmtTeil(int i) {
    return P.AnkerAbstand[i] != 0.0f && AW.AnkerLmaxD[i] + AW.AnkerLminD[i] > 0.0f;
}

// A level without a force to design with: its maximum never set (-9999), no force, or inclined 90 degrees.
bool OhneKraft(int i) {
    // Testing isfinite and > 0 together also rejects NaN, because any comparison with NaN is
    // false.
    const float A = AnkerKraftJeAnker(i);
    return !(std::isfinite(A) && A > 0.0f);
}

void OhneKraftZeile(int i) {
    // HinweisZeilen may split the note into several indented lines; each is printed on its own.
    for (const std::string& z :
         zorma::HinweisZeilen(kBerichtEinzug, "*** Kote " + vb::Format(P.ZAuflager[i], "##0.00") +
                                                ": keine gültige Ankerkraft, Anker nicht bemessen"))
        Zeile(z);
}

// Anchor force of the purely active run per anchor (kN); a value that is not positive counts as none.
double AktivJeAnker(int i) {
    // Reads AW.Abstand, not P.AnkerAbstand[i], so it is only right after AnkerZeileLitze(i) has
    // set the spacing for the same level.
    const double a = static_cast<double>(AW.Abstand) * AW.AnkerKraftAktiv[i];
    return std::isfinite(a) && a > 0.0 ? a : 0.0;
}

// The tables hold strand counts and bar diameters of two digits ("Stück", "erf.d"): no strand anchor has
// a hundred strands, no anchor bar a diameter of 100 mm. A force that needs more leaves no anchor of the
// kind in hand.
constexpr double kGroessteZahl = 99.0;

// The largest count or diameter of a level's rows, rounded up as the tables count (halves to even, in double
// so that no count overflows).
double Groesste(std::initializer_list<double> qs) {
    // Starting at 0 makes an all-zero list give 0, and fmax drops a NaN entry in favour of the
    // other operand. Worked example: q = 3.2 gives nearbyint(3.7) = 4, q = 3.0 gives
    // nearbyint(3.5) = 4 (even), and q = 2.0 gives nearbyint(2.5) = 2.
    double n = 0.0;
    for (const double q : qs)
        n = std::fmax(n, std::nearbyint(q + 0.5));
    return n;
}

// The count or diameter a level needs against the largest the table holds; met when it fits.
zorma::Nachweiszahl Tabellenzahl(const char* groesse, double noetig) {
    // The needed value is narrowed to float before the check, so a count far beyond int16_t range
    // still yields a failed check rather than an overflow.
    return zorma::Pruefen(groesse, static_cast<float>(noetig), zorma::Forderung::Hoechstens,
                          static_cast<float>(kGroessteZahl), 0, 0);
}

// A level that needs more than the table holds: its "***" line and its finding, with the figure.
void ZuGrossZeile(int i, const zorma::Nachweiszahl& z, const std::string& was, zor::Befunde* befunde) {
    for (const std::string& t :
         zorma::HinweisZeilen(kBerichtEinzug, "*** Kote " + vb::Format(P.ZAuflager[i], "##0.00") + ": " +
                                                z.Befund() + ", " + was))
        Zeile(t);
    if (befunde)
        befunde->push_back(
            {0, 0, "Anker in " + zorma::HinweisZahl(P.ZAuflager[i], 2) + " m", z.Befund(), false});
}

// The strands level i needs in the rows the table prints for it.
zorma::Nachweiszahl Litzen(int i) {
    // Mirrors the counts Litzentabelle prints, so it can refuse a level before any row is written.
    // Example: A = 500 kN and eta 1.75 give 500000 * 1.75 / 1570 / 140 = 3.98 strands, which
    // Groesste rounds to 4.
    const double A = AnkerKraftJeAnker(i);
    const double aktiv = static_cast<double>(P.AnkerAbstand[i]) * AW.AnkerKraftAktiv[i];
    const double aktivJe = std::isfinite(aktiv) && aktiv > 0.0 ? aktiv : 0.0;
    if (P.TeilsicherheitenAn == 0)
        return Tabellenzahl(
            "erf. Litzen",
            Groesste({1000.0 * A * AW.EtaStahlZugglied / 1570.0 / 140.0,
                      P.RuheProz > 0.0f ? 1000.0 * aktivJe * AW.EtaStahlAktiv / 1570.0 / 140.0 : 0.0}));
    // 1507.2 is 0.96 * 1570 and 1416 is 0.8 * 1770, the strand strengths named in the table
    // header. The test load 1.1 * A is cast to float because AnkerZeilePruefkraft stores it that
    // way, so the check and the printed row use the same number.
    return Tabellenzahl("erf. Litzen", Groesste({1000.0 * A * P.gamStahlAnker / 1507.2 / 140.0,
                                                 1000.0 * static_cast<double>(static_cast<float>(1.1 * A)) /
                                                     1416.0 / 140.0}));
}

// The same for the bar diameters (mm) of the steel fy, ft in hand.
zorma::Nachweiszahl Staebe(int i, double fy, double ft) {
    // The diameter comes from the required area: d = sqrt(4 * Areq / pi), with Areq = 1000 * A *
    // factor / strength in mm2. Example: A = 500 kN, eta 1.75 and fy = 1080 give 810.2 mm2, so d =
    // sqrt(1031.6) = 32.1, rounded to 33.
    const double A = AnkerKraftJeAnker(i);
    const double aktiv = static_cast<double>(P.AnkerAbstand[i]) * AW.AnkerKraftAktiv[i];
    const double aktivJe = std::isfinite(aktiv) && aktiv > 0.0 ? aktiv : 0.0;
    if (P.TeilsicherheitenAn == 0)
        return Tabellenzahl(
            "erf.d",
            Groesste(
                {std::sqrt(1000.0 * A * AW.EtaStahlZugglied * 4.0 / kPi / fy),
                 P.RuheProz > 0.0f ? std::sqrt(1000.0 * aktivJe * AW.EtaStahlAktiv * 4.0 / kPi / fy) : 0.0}));
    return Tabellenzahl("erf.d",
                        Groesste({std::sqrt(1000.0 * A * P.gamStahlAnker * 4.0 / kPi / (0.96 * fy)),
                                  std::sqrt(1000.0 * 4.0 * static_cast<double>(static_cast<float>(1.1 * A)) /
                                            kPi / (0.8 * ft))}));
}

void Strichzeile(int n) {
    Zeile(kBerichtEinzug + vb::String(n, "-"));
}

} // namespace

// Copies the text and right-aligns the copy with the in-place overload.
std::string Rechtsbuendig6(const std::string& s) {
    std::string t = s;
    Rechtsbuendig6(t);
    return t;
}

// vb::CInt rounds halves to even. The callers only reach it once Litzen or Staebe has confirmed
// the value fits in two digits, so the int16_t result cannot overflow.
int16_t Aufgerundet(double q) {
    return vb::CInt(q + 0.5);
}

// Computed in double and narrowed to float. At an inclination near 90 degrees the cosine is close
// to zero, so the result is huge or of the wrong sign, and OhneKraft then rejects the level.
float AnkerKraftJeAnker(int i) {
    return static_cast<float>(static_cast<double>(zormc::St.AnkerFaktor) * zormd::BS.AnkerAhMax[i] *
                              P.AnkerAbstand[i] / std::cos(static_cast<double>(AW.AnkerNeigungRad[i])));
}

// Starts a level's first row: elevation, Ah, inclination in degrees, length and spacing. It falls
// back to pi/180 when P.GradZuRad is not set, so the division never uses 0. It also sets
// AW.Abstand and AW.AnkerKraftAkt, which later steps of the same level read.
void AnkerZeileLitze(int16_t& i) {
    AW.Abstand = P.AnkerAbstand[i];
    const float gradZuRad = P.GradZuRad > 0.0f ? P.GradZuRad : static_cast<float>(3.141593 / 180.0);
    AW.ZeilenPuffer = kBerichtEinzug + Feld(P.ZAuflager[i], "##0.00") + "  " +
                      Feld(zormc::St.AnkerFaktor * zormd::BS.AnkerAhMax[i], "###0.0") + " " +
                      Feld(AW.AnkerNeigungRad[i] / gradZuRad, "#0.0") + Feld(AW.AnkerLaengeBem[i], "##0.0") +
                      " " + Feld(AW.Abstand, "#0.00") + "  ";
    AW.AnkerKraftAkt = AnkerKraftJeAnker(i);
    AW.FeldPuffer = Feld(AW.AnkerKraftAkt, "###0.0");
    if (P.TeilsicherheitenAn == 0)
        AW.ZeilenPuffer += "  " + AW.FeldPuffer + "  ---> ";
    else
        AW.ZeilenPuffer += AW.FeldPuffer + "(d) ---> ";
}

// Replaces the row buffer: the 21 spaces leave the elevation column blank. The printed force is
// the horizontal part of AnkerKraftAktiv, while AnkerKraftAkt becomes that force times AW.Abstand.
// Nothing here clamps it to be positive; callers wrap it in fmax(0, ...).
void AnkerZeileReinAktiv(int16_t& i) {
    const float horizontal =
        static_cast<float>(AW.AnkerKraftAktiv[i] * std::cos(static_cast<double>(AW.AnkerNeigungRad[i])));
    AW.ZeilenPuffer = std::string(21, ' ') + Feld(horizontal, "###0.0") + "  (rein aktiv)          ";
    AW.AnkerKraftAkt = AW.Abstand * AW.AnkerKraftAktiv[i];
    AW.FeldPuffer = Feld(AW.AnkerKraftAkt, "###0.0");
}

void AnkerZeilePruefkraft(int16_t& i) {
    AW.ZeilenPuffer = std::string(21, ' ') + "(Prüfkraft mit Faktor 1.10) ";
    // The test load is 1.1 times the design force per anchor, kept as a float.
    AW.AnkerKraftAkt = static_cast<float>(1.1 * AnkerKraftJeAnker(i));
    AW.FeldPuffer = Feld(AW.AnkerKraftAkt, "###0.0");
}

// Sizes the bar for the test load against 0.8 * ft. MaximaMerken then lifts ds2 to at least the
// first row's ds, so the second row never names a thinner bar. Azul is the load that diameter
// allows. The level index is not used.
void AnkerZeileBemessung(int16_t& /*i*/) {
    AW.ZeilenPuffer += AW.FeldPuffer + "(d) ---> ";
    AW.ds2 = Aufgerundet(std::sqrt(1000.0 * 4.0 * AW.AnkerKraftAkt / kPi / (0.8 * AW.ft)));
    MaximaMerken();
    AW.Azul = static_cast<float>(static_cast<double>(AW.ds2) * AW.ds2 * kPi / 4.0 * 0.8 * AW.ft / 1000.0);
    AW.ZeilenPuffer += vb::Format(AW.ds2, "##") + Feld(AW.Azul, "####");
    AusnutzungAnhaengen();
}

void MaximaMerken() {
    // Both pairs are raised each call, so a row reports the larger of the two sizes.
    if (AW.ds2 < AW.ds) AW.ds2 = AW.ds;
    if (AW.n2 < AW.n) AW.n2 = AW.n;
}

void AusnutzungAnhaengen() {
    // An allowable load of 0 prints 0 % instead of dividing by zero. Printing the buffer here is
    // what ends each row.
    const double ausnutzung = AW.Azul != 0.0f ? 100.0 * AW.AnkerKraftAkt / AW.Azul : 0.0;
    AW.ZeilenPuffer += Feld(static_cast<float>(ausnutzung), "###");
    Zeile(AW.ZeilenPuffer);
}

void AnkerTabelle(zor::Befunde* befunde) {
    // Local copies of the strengths. Only fy enters the global-safety sizing, so ft must be
    // positive only under partial factors.
    const float fy = AW.fy, ft = AW.ft;
    Zeile(kBerichtEinzug + "für Einstabanker St " + vb::Format(fy, "####") + " / " + vb::Format(ft, "####") +
          " N/mm2");
    Strichzeile(16);
    Zeile(kBerichtEinzug + "  Kote     Ah   Neig. Länge  Anker-   Anker-   erf.d  zul.A   Ausn.");
    Zeile(kBerichtEinzug + "   (m)  (kN/m)    (°)   (m)  Abst(m)  Kr.(kN)   (mm)   (kN)   (%)");
    const bool global = P.TeilsicherheitenAn == 0;
    // Strengths that are no positive numbers leave no bar to size (the roots would be of a negative
    // number or infinite).
    if (!(fy > 0.0f) || (!global && !(ft > 0.0f))) {
        Zeile(kBerichtEinzug + "*** Streckgrenze und Zugfestigkeit müssen größer als 0 sein");
        Leerzeile();
        return;
    }
    // i is int16_t because the row builders take it by reference.
    for (int16_t i = 1; i <= Ebenen(); ++i) {
        if (!NimmtTeil(i)) continue;
        if (OhneKraft(i)) {
            OhneKraftZeile(i);
            continue;
        }
        // The capacity check runs before any row is built, so a level that is too large gets only
        // its "***" line and its finding.
        if (const auto z = Staebe(i, fy, ft); !z.erfuellt) {
            ZuGrossZeile(i, z, "kein Einstabanker reicht aus", befunde);
            continue;
        }
        AnkerZeileLitze(i);
        const double A = AW.AnkerKraftAkt;
        // Global safety: the diameter covers the tension member with eta(S), and with an at-rest
        // share it is raised to the diameter the purely active force needs. Azul is then the bar
        // area times fy / eta. Under partial factors the strength is 0.96 * fy / gamStahlAnker.
        if (global) {
            AW.ds = Aufgerundet(std::sqrt(1000.0 * A * AW.EtaStahlZugglied * 4.0 / kPi / fy));
            if (P.RuheProz > 0.0f) {
                const int16_t dsAktiv =
                    Aufgerundet(std::sqrt(1000.0 * AktivJeAnker(i) * AW.EtaStahlAktiv * 4.0 / kPi / fy));
                if (dsAktiv > AW.ds) AW.ds = dsAktiv;
            }
            AW.Azul = static_cast<float>(static_cast<double>(AW.ds) * AW.ds * kPi / 4.0 * fy /
                                         AW.EtaStahlZugglied / 1000.0);
        } else {
            AW.ds = Aufgerundet(std::sqrt(1000.0 * A * P.gamStahlAnker * 4.0 / kPi / (0.96 * fy)));
            AW.Azul = static_cast<float>(static_cast<double>(AW.ds) * AW.ds * kPi / 4.0 * 0.96 * fy /
                                         P.gamStahlAnker / 1000.0);
        }
        // The mask "##" holds two digits, which the earlier check guarantees.
        AW.ZeilenPuffer += vb::Format(AW.ds, "##") + Feld(AW.Azul, "###");
        AusnutzungAnhaengen();

        bool zweiteZeile = false;
        // A second row is printed for the purely active force (global safety with an at-rest
        // share) or for the test load (partial factors). With global safety and no at-rest share
        // there is only one row and no blank line.
        if (global && P.RuheProz > 0.0f) {
            AnkerZeileReinAktiv(i);
            AW.ZeilenPuffer += AW.FeldPuffer + " " + " ---> ";
            // fmax keeps the root's argument non-negative when the active force is negative.
            AW.ds2 = Aufgerundet(
                std::sqrt(1000.0 * std::fmax(0.0, AW.AnkerKraftAkt) * AW.EtaStahlAktiv * 4.0 / kPi / fy));
            MaximaMerken();
            AW.Azul = static_cast<float>(static_cast<double>(AW.ds2) * AW.ds2 * kPi / 4.0 * fy /
                                         AW.EtaStahlAktiv / 1000.0);
            AW.ZeilenPuffer += vb::Format(AW.ds2, "##") + Feld(AW.Azul, "####");
            AusnutzungAnhaengen();
            zweiteZeile = true;
        } else if (!global) {
            AnkerZeilePruefkraft(i);
            AnkerZeileBemessung(i);
            zweiteZeile = true;
        }
        if (zweiteZeile) Leerzeile();
    }
    Leerzeile();
}

namespace {

// Pads a one-digit count with a space so counts line up: 5 becomes "5 ", while 12 stays "12".
std::string Anzahl(int16_t n) {
    return vb::Format(n, "#") + (n < 10 ? " " : "");
}

// Needs no strength check, since the strand steel is fixed at St 1570/1770.
void Litzentabelle(zor::Befunde* befunde) {
    Zeile(kBerichtEinzug + "für Litzenanker St 1570 / 1770 N/mm2 (0.6\" = 15,3 mm ; 140 mm2) ");
    Strichzeile(15);
    Zeile(kBerichtEinzug + "  Kote     Ah   Neig. Länge  Anker-   Anker-  Litzen  zul.A   Ausn.");
    Zeile(kBerichtEinzug + "   (m)  (kN/m)    (°)   (m)  Abst(m)  Kr.(kN)  Stück   (kN)   (%) ");
    const bool global = P.TeilsicherheitenAn == 0;
    for (int16_t i = 1; i <= Ebenen(); ++i) {
        if (!NimmtTeil(i)) continue;
        if (OhneKraft(i)) {
            OhneKraftZeile(i);
            continue;
        }
        if (const auto z = Litzen(i); !z.erfuellt) {
            ZuGrossZeile(i, z, "kein Litzenanker reicht aus", befunde);
            continue;
        }
        AnkerZeileLitze(i);
        const double A = AW.AnkerKraftAkt;
        if (global) {
            // At least two strands are chosen even when the force needs fewer.
            AW.n = std::max<int16_t>(2, Aufgerundet(1000.0 * A * AW.EtaStahlZugglied / 1570.0 / 140.0));
            if (P.RuheProz > 0.0f) {
                const int16_t nAktiv =
                    Aufgerundet(1000.0 * AktivJeAnker(i) * AW.EtaStahlAktiv / 1570.0 / 140.0);
                if (nAktiv > AW.n) AW.n = nAktiv;
            }
            // Example: n = 4 and eta 1.75 give 4 * 140 * 1570 / 1.75 / 1000 = 502.4 kN allowed.
            AW.Azul = static_cast<float>(AW.n * 140.0 * 1570.0 / AW.EtaStahlZugglied / 1000.0);
        } else {
            AW.n = std::max<int16_t>(2, Aufgerundet(1000.0 * A * P.gamStahlAnker / 1507.2 / 140.0));
            AW.Azul = static_cast<float>(AW.n * 140.0 * 1507.2 / P.gamStahlAnker / 1000.0);
        }
        AW.ZeilenPuffer += Anzahl(AW.n) + Feld(AW.Azul, "####");
        AusnutzungAnhaengen();

        bool zweiteZeile = false;
        if (global && P.RuheProz > 0.0f) {
            AnkerZeileReinAktiv(i);
            AW.ZeilenPuffer += AW.FeldPuffer + " " + " ---> ";
            AW.n2 =
                Aufgerundet(1000.0 * std::fmax(0.0, AW.AnkerKraftAkt) * AW.EtaStahlAktiv / 1570.0 / 140.0);
            MaximaMerken();
            AW.Azul = static_cast<float>(AW.n2 * 140.0 * 1570.0 / AW.EtaStahlAktiv / 1000.0);
            zweiteZeile = true;
        } else if (!global) {
            AnkerZeilePruefkraft(i);
            AW.ZeilenPuffer += AW.FeldPuffer + "(d) ---> ";
            // The test load is checked against 0.8 * 1770 = 1416 N/mm2 with no further factor.
            AW.n2 = Aufgerundet(1000.0 * AW.AnkerKraftAkt / 1416.0 / 140.0);
            MaximaMerken();
            AW.Azul = static_cast<float>(AW.n2 * 140.0 * 1416.0 / 1000.0);
            zweiteZeile = true;
        }
        if (zweiteZeile) {
            AW.ZeilenPuffer += Anzahl(AW.n2) + Feld(AW.Azul, "####");
            AusnutzungAnhaengen();
            Leerzeile();
        }
    }
    Leerzeile();
}

// Lists each level's design force per anchor beside 1.1 times it, then the fixed notes on testing
// and lock-off.
void Pruefkraefte() {
    Zeile(kBerichtEinzug + "ANKERPRÜFUNGEN; Faktor gamA = 1.10; DIN 1054:2010-12, Zu 8.7, Zu 8.8");
    Strichzeile(68);
    Zeile(kBerichtEinzug + "  Kote   Anker- = Bemessungs-Kraft(d) je Anker in Ankerrichtung.");
    Zeile(kBerichtEinzug + "   (m)   Kr.(kN)  (Prüfkraft(kN) = Ankerkraft(d) * Faktor gamA)");
    Zeile(kBerichtEinzug + "  -------------");
    for (int i = 1; i <= Ebenen(); ++i) {
        if (!NimmtTeil(i)) continue;
        if (OhneKraft(i)) {
            OhneKraftZeile(i);
            continue;
        }
        const float A = AnkerKraftJeAnker(i);
        Zeile(kBerichtEinzug + Feld(P.ZAuflager[i], "##0.00") + "   " + Feld(A, "###0.0") + "   (   " +
              Feld(static_cast<float>(1.1 * A), "###0.0") + "   )");
    }
    Leerzeile();
    Zeile(kBerichtEinzug + "  Diese Prüfkräfte gelten für die Eignungsprüfung und die");
    Zeile(kBerichtEinzug + "  Abnahmeprüfung von Kurzzeitankern und Dauerankern.");
    Leerzeile();
    Zeile(kBerichtEinzug + "  Die Prüfkräfte müssen vom Verpresskörper in den umgebenden");
    Zeile(kBerichtEinzug + "  Boden übertragen werden; Einzelheiten siehe DIN EN 1537.");
    Leerzeile();
    Zeile(kBerichtEinzug + "  Festlege-Faktor für die Anker (EAB 2006, EB 42):");
    Zeile(kBerichtEinzug + "     bei aktivem  Erddruck  >= 80 %");
    Zeile(kBerichtEinzug + "     bei erhöhtem Erddruck    100 % der charakt. Ankerkräfte");
    Zeile(kBerichtEinzug + "     Mit diesem Faktor werden die Anker festlelegt (vorgespannt).");
    Leerzeile();
}

void Festlegekraefte() {
    Zeile(kBerichtEinzug + "Festlegekräfte der Anker (k)");
    Strichzeile(57);
    Zeile(kBerichtEinzug + "  Kote   Anker- = charkt. Kraft je Anker in Ankerrichtung.");
    Zeile(kBerichtEinzug + "   (m)   Kr.(kN)  (        Festlegekräfte         )");
    Zeile(kBerichtEinzug + "  -------------   (     80%      90%     100%     )");
    for (int i = 1; i <= Ebenen(); ++i) {
        if (!NimmtTeil(i)) continue;
        // Uses the characteristic force AnkerKraft times the spacing. The level is refused if
        // either this value or the design force is not a positive number. The 80, 90 and 100 %
        // columns are the lock-off loads.
        AW.AnkerKraftAkt = P.AnkerAbstand[i] * AW.AnkerKraft[i];
        const float Ak = AW.AnkerKraftAkt;
        if (OhneKraft(i) || !(std::isfinite(Ak) && Ak > 0.0f)) {
            OhneKraftZeile(i);
            continue;
        }
        Zeile(kBerichtEinzug + Feld(P.ZAuflager[i], "##0.00") + "   " + Feld(Ak, "###0.0") + "   (   " +
              Feld(static_cast<float>(0.8 * Ak), "###0.0") + "   " +
              Feld(static_cast<float>(0.9 * Ak), "###0.0") + "   " + Feld(Ak, "###0.0") + "    )");
    }
    Leerzeile();
    Leerzeile();
    Zeile(kBerichtEinzug + "ANKERNACHWEISE:");
    Zeile(kBerichtEinzug + "--------------");
    Zeile(kBerichtEinzug + "  Bemessungs-Ankerkraft(d)  nach GZ STR; gamM = 1.15.");
    Zeile(kBerichtEinzug + "  Beim Stahl angesetzt:     0.96 * Streckgrenze / gamM.");
    Leerzeile();
    Zeile(kBerichtEinzug + "  Bemessungs-Prüfkraft(d) : 0.8  * Zugfestigkeit, gamM = 1.00");
    Zeile(kBerichtEinzug + "                          = 0.95 * f.t,0.1%,k; Abweich. gering");
}

} // namespace

void AnkerNachweise(zor::Befunde* befunde) {
    bool eine = false;
    for (int i = 1; i <= Ebenen(); ++i)
        eine = eine || NimmtTeil(i);
    if (eine) {
        // The factors are set before any table, because Litzen, Staebe and the tables read them.
        // Both move linearly with the at-rest share: 0 % gives eta 1.75 and factor 0.80, 100 %
        // gives 1.33 and 1.00, and 50 % gives 1.54 and 0.90.
        AW.EtaStahlAktiv = 1.75f;
        AW.EtaStahlZugglied = static_cast<float>(1.75 - 0.42 * P.RuheProz / 100.0);
        AW.FestlegeFaktor = static_cast<float>(0.8 + 0.2 * P.RuheProz / 100.0);
        Leerzeile();
        if (P.TeilsicherheitenAn == 0) {
            Zeile(kBerichtEinzug + "ANKERNACHWEISE:");
            Zeile(kBerichtEinzug + "--------------                                   (aktiv, Ruhe)");
            Zeile(kBerichtEinzug + "erf. Sicherh. des Stahlzuggliedes eta(S) = " +
                  vb::Format(AW.EtaStahlZugglied, "#.#0") + "  (1,75   1,33)");
            Zeile(kBerichtEinzug + "Festlege-Faktor für die Anker            = " +
                  vb::Format(AW.FestlegeFaktor, "0.00") + "  (0,80   1,00)");
        } else {
            Pruefkraefte();
            Festlegekraefte();
        }
        Leerzeile();
        Zeile(kBerichtEinzug + "A.-Länge von Vorderk. Wand (bei d = " + vb::Format(P.DWand, "0.00") +
              ") bis Mitte Verpressk.");
        Strichzeile(62);
        Zeile(kBerichtEinzug + "Dazu kommt der luftseitige Überstand (ca. 1,0 m) und die halbe");
        Zeile(kBerichtEinzug + "Verpresskörperlänge (ca. 4,0/2 bis 8,0/2 m); Anwender-Festleg.");
        Zeile(kBerichtEinzug + "Der Ankerabstand soll nicht größer sein als 0.5 * Verpress-L.");
        Zeile(kBerichtEinzug + "Andernfalls Anker um (Abstand - Verpress-L. / 2) verlängern.");
        Zeile(kBerichtEinzug);

        Litzentabelle(befunde);
        // AW.fy and AW.ft are overwritten before each single-bar table, so the fixed St 1080/1230
        // table and the user's own steel can both appear, one after the other.
        if (P.StahlStaebe != 0) {
            AW.fy = 1080.0f;
            AW.ft = 1230.0f;
            AnkerTabelle(befunde);
        }
        if (P.AnkerStahlStreck != 0.0f) {
            AW.fy = P.AnkerStahlStreck;
            AW.ft = P.AnkerStahlFliess;
            AnkerTabelle(befunde);
        }

        Zeile(kBerichtEinzug + "  Ankerlängen gewählt:");
        Zeile(kBerichtEinzug + "  --------------------");
        Zeile(kBerichtEinzug + "  Kote: rechn.L. + Überst. + Verpr./2 =  Ges.-L. :  gew.(m)");
        Leerzeile();
        // One line per taking part level, with blanks the user fills in by hand.
        for (int i = 1; i <= Ebenen(); ++i) {
            if (!NimmtTeil(i)) continue;
            Zeile(kBerichtEinzug + Feld(P.ZAuflager[i], "##0.00") + "  " + Feld(AW.AnkerLaengeBem[i], "##0.0") +
                  "   + _______ + ______/2 = ________ : ________ <---");
            Leerzeile();
        }
    }
    Leerzeile();
    Leerzeile();
    P.DatenGelesen = -1;
}

} // namespace zormd
