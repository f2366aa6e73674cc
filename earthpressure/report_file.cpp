// The report text file of a run: creation, page head, label table and number output.
#include "earthpressure/report_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace zorma {

// Shared state of the report: the label table, its indent and the output file name.
// BerichtZuruecksetzen puts it back to its defaults.
Berichtzustand Bericht;

void BerichtZuruecksetzen() {
    Bericht = Berichtzustand{};
}

namespace {

// The fixed labels of the report, before the indent is put in front.
void labelsEintragen(std::array<std::string, 121>& t) {
    // Indices left out here (8, 12, 28 and others) stay empty. TexteBelegen puts the indent only
    // in front of non-empty entries, so those stay empty.
    t[0] = "E R D S C H I C H T   NR. ";
    t[1] = "Schichthöhe           (m) ";
    t[2] = "Innere Reibung        (°) ";
    t[3] = "Wandreib. aktiv    (+- °) ";
    t[4] = "Kohäsion aktiv    (kN/m2) ";
    t[5] = "gamma Bod. feucht (kN/m3) ";
    t[6] = "gamma Bod. Auftr. (kN/m3) ";
    t[7] = "Wand-E*I/m       (MNm2/m) ";
    t[9] = "Kohäsion passiv   (kN/m2) ";
    t[10] = "Beiwert kagh        -";
    t[11] = "    NICHT wirksam, wenn res.k vorgegegen wird.";
    t[13] = "Ruhedruck-Anteil aus Bodengewicht + großfl. Lasten (%) :";
    t[14] = "Kote oben             (m) ";
    t[15] = "Wandbelastungen luftseitig pro m Wandlänge ";
    t[16] = "Flächenlasten vertikal und horizontal pro m Wandlänge ";
    t[17] = "Lasteingabe durch Eingabe von   0   beenden";
    t[18] = "H*  + , wenn die Kraft gegen das Erdreich drückt.";
    t[19] = "M*  + , wenn das Moment luftseitig von oben nach unten";
    t[20] = "        gegen das Erdreich dreht.";
    t[21] = "BÖSCHUNGEN auf der Erdseite ;  Gelände ab (x2,z2) horizontal";
    t[22] = "Anfang   Ende   Kote1  Kote2  spez.Gew.  Innere Reibung";
    t[23] = " x1(m)   x2(m)  z1(m)  z2(m)  ga(kN/m3)     (°)";
    t[24] = "Kote unten            (m) ";
    t[25] = "LASTEN auf der Aushubsohle ";
    t[26] = "Anfang   Ende    Last    Kote";
    t[27] = " x1(m)   x2(m)   kN/m2   z (m)";
    t[29] = "ABBÖSCHUNG  der Aushubsohle ";
    t[30] = "von x1  bis x2   Tiefe     x1, x2 jeweils negativ.";
    t[31] = "   (m)     (m)     (m)     Tiefe nach unten ab Aushubkote.";
    t[33] = "Horizontale Zusatzspannungen ";
    t[34] = "        Kote  Spannung (+,-); keine Umlag. / Redukt. dieser Sp.";
    t[35] = "        z(m)    kN/m2";
    t[37] = "    Konzentrationsfaktor des Bodens nach Fröhlich    : ";
    t[38] = "    Verteilung als RECHTECK ........................ :  0";
    t[39] = "                   DREIECK, max. Lastordinate mittig :  1";
    t[40] = "                   DREIECK, max. Lastordinate oben   :  2";
    t[41] = "Reibungswinkel Erdseite am Wandfuß für C-Kraft (+,-) .. :";
    t[42] = "bei Einsp. nach Blum; intern begrenzt auf; s. dt-Ausgabe: ";
    t[43] = "Als Mindest-Erddruckbeiwert  kagh' wird angesetzt ..... :";
    t[44] = "Kote    Faktor     ( e' = e * f )";
    t[45] = "z(m)   f (>= 0)    ( e nur aus Bodengewicht)";
    t[46] = "    kagh' wird bei bindigen Böden verwendet, wenn der";
    t[47] = "    Erddruck aus Bodengewicht + Kohäsion kleiner ist";
    t[48] = "    als das Bodengewicht * kagh'.";
    t[49] = "Näherungsnachweis gegen hydraul. Grundbruch nach Davidenkoff.";
    t[50] = "Lit.: R. Davidenkoff, Die Wasserwirtschaft 46 (1956)";
    t[51] = "Umlagerungsfigur  6 ( beliebige Figur )";
    t[52] = "   Der Erddruck wird vom Wandkopf bis zur Kote ze1 aufsummiert.";
    t[53] = "   Der Erddruck unterhalb der Kote ze1 wird eliminiert.";
    t[54] = "   Diese Summe ( multipliziert mit dem eingegebenen Faktor )";
    t[55] = "   wird flächengleich umgelagert bis zur Kote ze2.";
    t[56] = "   ze2 ist die zuletzt eingegebene und ausgedruckte Kote.";
    t[57] = "   Die Umlagerungsfigur ist geometrisch ähnlich ( affin )";
    t[58] = "   zu der Figur, die mittels z und e´´(z) eingegeben wird.";
    t[59] = "   Die Ordinate e´´(ze2) wird mit dem Wandfuß verbunden;";
    t[60] = "   der Erddruck E´´ zwischen ze2 und dem Wandfuß wird also ";
    t[61] = "   'angehängt'. Bei e´´(ze2) = 0.0 ist auch E´´= 0.0 ";
    t[62] = "   Bei Umlagerungsfigur 6 wird erst eah umgelagert.";
    t[64] = "   Summe umlagern affin zu folgendem Verlauf:";
    t[67] = "   z = 99 : Kennzahl für die Kote des Wandfußes";
    t[68] = "   z =  0 : summieren bis Belastungsnullpunkt.";
    t[69] = "   Zeile  Kote z (m)  Erddruck e´´(z)";
    t[70] = "Schicht  Höhe   res.k   kach   kpch   kpgh        deltaa  deltap";
    t[71] = " Nr.       m       -      -      -      -           °       °";
    t[73] = "1.  Erddruck-Beiwerte (teilweise) vorgegeben:";
    t[74] = "    Wert hier = 0.00: Berechnung erfolgt aus den Bodenwerten.";
    t[75] = "2.  Wandreibungswinkel für einzelne Aushubzustände ändern:";
    t[76] = "Sollen die bisherigen Werte überschrieben werden ?  ja = 1 ... #";
    t[77] = "Obige Wandreibungswinkel werden verwendet bei Aushub Nr.: ";
    t[81] = "Erst eah mit eph überlagern, dann den überlagerten Erddruck";
    t[82] = "bis zum Lastnullpunkt umlagern.";
    t[87] = "Erst eah bis zum Aushub umlagern, dann den umgelagerten";
    t[90] = "Horizontaler Erddruck :   ( incl. Einfluss von Böschungen,";
    t[91] = "        Kote     eah              Auflasten, Auftrieb, aber";
    t[92] = "        z(m)    kN/m2             ohne Wasserdruck )";
    t[93] = "Horizontaler Erdwiderstand gegeben";
    t[94] = "        Kote     eph ( eta = 1.0 )";
    t[98] = "Erddruck mit dem Erdwiderstand überlagern.";
    t[99] = "eah bis zum Aushub umlagern; den umgelagerten Erddruck jedoch";
    t[100] = "NICHT mit dem Erdwiderstand überlagern.";
    t[101] = "  - aktiver Erddruck:";
    t[102] = "  - Ruhedruck:";
    t[103] = "  Die Horizontaldrücke sind unabhängig von Erddruckbeiwerten.";
    t[104] = "  Ausnahme: Lasten mit   xE >= 99 m   werden mit e = q * k... behandelt.";
    t[105] = "ERDDRUCK aus begrenzten Flächenlasten";
    t[106] = "                                              Wahl   : ";
    t[107] = "L.  q(v)  q(h)  Anfang   Ende   Kote  DAUER-  Last NICHT wirksam";
    t[108] = "Nr.  (kN/m2)     xA(m)  xE(m)   z(m)  Anteil%      in Aushub Nr.";
    t[110] = "Last  Ruhedruck-  Faktor für   wirksam nur bei";
    t[111] = "Nr.   Anteil %    Ruhedruck    begrenzten Lasten (xE <= 99 m).";
    t[113] = "Aushubseite; Änderung der Bodenwichten für Sonderfälle möglich:";
    t[114] = "gamma Bod. feucht (kN/m3) ";
    t[115] = "gamma Bod. Auftr. (kN/m3) ";
}


// Continues the line at column c; where the line already reaches column c, one blank
// separates the text instead of a new line.
void anSpalte(std::string& zeile, int32_t c, const std::string& text) {
    // If the line has 30 characters and c is 40, nine blanks are added and the text starts at
    // column 40. At 39 characters the text follows directly. At 40 or more, one blank goes in
    // between.
    const int32_t laenge = vb::Len(zeile);
    if (laenge < c - 1)
        zeile += std::string(static_cast<size_t>(c - 1 - laenge), ' ');
    else if (laenge >= c)
        zeile += ' ';
    zeile += text;
}

} // namespace

std::string KopfZeile(const std::string& projNr, const std::string& posName) {
    // Longest project number kept, so that "Pos. " still starts by column 55.
    constexpr int32_t kProjNrMax = 30;
    // The indent, the label and at most 30 characters of the project number.
    std::string zeile = kBerichtEinzug + "Proj.Nr. " + vb::Left(projNr, kProjNrMax);
    anSpalte(zeile, 40, "Pos. ");
    // Room for the position name so that " S." still ends within 80 columns.
    const int32_t platz = 80 - vb::Len(zeile) - 3;
    zeile += vb::Left(posName, platz > 0 ? platz : 0);
    // "S." lands at column 62, or one blank after a longer name. The page counter of the print
    // engine goes elsewhere, as described in SeitenkopfSchreiben.
    anSpalte(zeile, 62, "S.");
    return zeile;
}

// Every one of the 121 entries is cleared first, so a second call gives the same table and never
// adds the indent twice.
void TexteBelegen() {
    auto& t = Bericht.BerichtText;
    for (auto& s : t)
        s.clear();
    labelsEintragen(t);
    Bericht.Einrueckung = kBerichtEinzug;
    for (auto& s : t)
        if (!s.empty()) s = Bericht.Einrueckung + s;
}

std::string ZahlText(float wert, int16_t breite, int16_t stellen) {
    // breite and stellen go straight to the formatter. A number wider than breite is not cut here;
    // see KotenFeld for how a wide field is handled.
    return vb::FormatField(wert, breite, stellen);
}

void ZahlDrucken(float wert, int16_t breite, int16_t stellen) {
    vb::PrintNoEol(kBerichtDateiNr, ZahlText(wert, breite, stellen));
}

std::string SpaltenzahlText(float wert, int16_t breite, int16_t stellen) {
    const std::string text = ZahlText(wert, breite, stellen);
    // A number that fills its whole field (it starts with a digit or a sign) gets one blank in
    // front, so it cannot run into the column before it. The field is then one character wider.
    // Empty text stays empty.
    return !text.empty() && text.front() != ' ' ? " " + text : text;
}

void SpaltenzahlDrucken(float wert, int16_t breite, int16_t stellen) {
    vb::PrintNoEol(kBerichtDateiNr, SpaltenzahlText(wert, breite, stellen));
}

// Cuts the value to stellen decimals on its exact shortest decimal form. Kleiner always moves it
// down and Groesser always moves it up. With 2 decimals, 1.234 gives 1.23 for Kleiner and 1.24 for
// Groesser, and -1.234 gives -1.24 for Kleiner. Non-finite values and decimals outside 0..9 come
// back unchanged.
float Vergleichszahl(float wert, int stellen, Vergleichsseite seite) {
    if (!std::isfinite(wert) || stellen < 0 || stellen > 9) return wert;
    // The shortest decimal form that reads back as this single, without an exponent.
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (ende.ec != std::errc()) return wert;
    std::string_view text(puffer, static_cast<std::size_t>(ende.ptr - puffer));
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) text.remove_prefix(1);
    const std::size_t punkt = text.find('.');
    const std::string_view ganz = text.substr(0, punkt);
    const std::string_view bruch =
        punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
    // More than 15 digits would no longer be held exactly by the double below, so such values come
    // back unchanged.
    if (ganz.size() + static_cast<std::size_t>(stellen) > 15) return wert;
    // The amount in units of the last printed decimal, cut after it; whether anything was cut.
    int64_t einheiten = 0;
    for (const char c : ganz)
        einheiten = einheiten * 10 + (c - '0');
    const std::size_t n = static_cast<std::size_t>(stellen);
    for (std::size_t i = 0; i < n; ++i)
        einheiten = einheiten * 10 + (i < bruch.size() ? bruch[i] - '0' : 0);
    bool abgeschnitten = false;
    for (std::size_t i = n; i < bruch.size(); ++i)
        abgeschnitten = abgeschnitten || bruch[i] != '0';
    // Cutting moved the amount towards 0: one unit further away from 0 where the side asks for it.
    if (abgeschnitten && (seite == Vergleichsseite::Kleiner) == negativ) ++einheiten;
    // When everything was cut away, the result is plain 0 and not a negative zero.
    if (einheiten == 0) return 0.0f;
    const double betrag = static_cast<double>(einheiten) / std::pow(10.0, stellen);
    return static_cast<float>(negativ ? -betrag : betrag);
}

// The value as the report prints it at stellen decimals, read back as a number. A width of 1 lets
// the field grow to fit. If the text cannot be read, the value itself is kept.
double GedruckterWert(float wert, int stellen) {
    if (stellen < 0 || !std::isfinite(wert)) return static_cast<double>(wert);
    std::string text = ZahlText(wert, 1, static_cast<int16_t>(stellen));
    std::replace(text.begin(), text.end(), vb::DecimalSeparator(), '.');
    double zahl = wert; // read without the locale, which may take "," for the decimal point
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return zahl;
}

// Gives the two values to print for a check "kleiner < groesser". The printed figures must not
// contradict the result. The side named by versagt is always moved away, in the direction that
// shows the failure. A negative stellen leaves a value as it is.
Vergleichszahlen Vergleich(float kleiner, int stellenKleiner, float groesser, int stellenGroesser,
                           std::optional<Vergleichsseite> versagt) {
    const auto gedruckt = GedruckterWert;
    const auto gerundet = [](float wert, int stellen, Vergleichsseite seite) {
        return stellen < 0 ? wert : Vergleichszahl(wert, stellen, seite);
    };
    Vergleichszahlen z{kleiner, groesser};
    if (versagt == Vergleichsseite::Kleiner)
        z.kleiner = gerundet(kleiner, stellenKleiner, Vergleichsseite::Kleiner);
    if (versagt == Vergleichsseite::Groesser)
        z.groesser = gerundet(groesser, stellenGroesser, Vergleichsseite::Groesser);
    const auto zeigt = [&] {
        return gedruckt(z.kleiner, stellenKleiner) < gedruckt(z.groesser, stellenGroesser);
    };
    // If the check really fails, or a value is NaN, only the versagt adjustment is returned. The
    // printed figures may then look equal or reversed.
    if (!(kleiner < groesser)) return z;
    // The check holds, but both values may print alike, say both as 1.24. Then kleiner is first
    // moved down, to 1.23. Only if they still print alike is groesser moved up as well.
    if (!zeigt()) z.kleiner = gerundet(kleiner, stellenKleiner, Vergleichsseite::Kleiner);
    if (!zeigt()) z.groesser = gerundet(groesser, stellenGroesser, Vergleichsseite::Groesser);
    return z;
}

// Breaks a note into lines of at most kBerichtSpalten characters. Later lines take the indent and,
// for a note that starts with "*** ", four more blanks, so they line up behind the marker. A note
// that fits goes out as one line, unchanged.
std::vector<std::string> HinweisZeilen(const std::string& einzug, const std::string& text) {
    if (vb::Len(einzug) + vb::Len(text) <= kBerichtSpalten) return {einzug + text};
    // Broken at blanks; the blanks where a line is broken are dropped, the others stay.
    const std::string weiter = einzug + (text.rfind("*** ", 0) == 0 ? "    " : "");
    std::vector<std::string> zeilen;
    std::string zeile;  // the text of the line being filled
    int32_t laenge = 0; // its characters
    auto breite = [&] {
        // The width of a line never drops below 20, even for a very long indent.
        return std::max<int32_t>(kBerichtSpalten - vb::Len(zeilen.empty() ? einzug : weiter), 20);
    };
    auto abschliessen = [&] {
        zeilen.push_back((zeilen.empty() ? einzug : weiter) + zeile);
        zeile.clear();
        laenge = 0;
    };
    std::size_t a = 0;
    while (a < text.size()) {
        // The blanks before the next word, and the word.
        std::size_t w0 = text.find_first_not_of(' ', a);
        if (w0 == std::string::npos) break; // blanks at the end
        const int32_t blanks = static_cast<int32_t>(w0 - a);
        std::size_t e = text.find(' ', w0);
        if (e == std::string::npos) e = text.size();
        std::string wort = text.substr(w0, e - w0);
        a = e;
        int32_t w = vb::Len(wort);
        for (;;) {
            // Blanks between words on the same line are kept as written. A word that starts a line
            // loses its leading blanks.
            const int32_t vor = laenge > 0 ? blanks : 0;
            if (laenge + vor + w <= breite()) {
                zeile += std::string(static_cast<std::size_t>(vor), ' ') + wort;
                laenge += vor + w;
                break;
            }
            // The word does not fit behind what the line already holds. The line is closed and the
            // word is tried again on a fresh one.
            if (laenge > 0) {
                abschliessen();
                continue;
            }
            // A word longer than a whole line: cut.
            const int32_t b = breite();
            zeile = vb::Left(wort, b);
            abschliessen();
            // Mid counts from 1, so this is the rest of the word after its first b characters. The
            // rest goes through the same fit test.
            wort = vb::Mid(wort, b + 1);
            w = vb::Len(wort);
        }
    }
    // A note made only of blanks, yet too long to fit, still gives one line holding just the
    // indent.
    if (laenge > 0 || zeilen.empty()) abschliessen();
    return zeilen;
}

void HinweisDrucken(const std::string& einzug, const std::string& text) {
    for (const std::string& z : HinweisZeilen(einzug, text))
        ZeileDrucken(z);
}

// Trimmed, with its decimals held to 0..6. This is the form in which numbers appear inside note
// text.
std::string HinweisZahl(float wert, int stellen) {
    return vb::Trim(ZahlText(wert, 1, static_cast<int16_t>(std::clamp(stellen, 0, 6))));
}

// True for two different values that look the same at 2 decimals but can be told apart at 3. For
// example, 1.231 and 1.232 both print 1.23 but differ as 1.231 and 1.232.
bool GleichGedruckt(float a, float b) {
    return a != b && HinweisZahl(a, 2) == HinweisZahl(b, 2) && HinweisZahl(a, 3) != HinweisZahl(b, 3);
}

// An elevation is printed with 3 decimals only where 2 would make it look like one of the listed
// elevations.
int KotenStellen(float z, const std::vector<float>& koten) {
    return std::any_of(koten.begin(), koten.end(), [z](float k) { return GleichGedruckt(z, k); }) ? 3 : 2;
}

std::string KotenText(float z, int16_t breite, const std::vector<float>& koten) {
    return ZahlText(z, breite, static_cast<int16_t>(KotenStellen(z, koten)));
}

// The support elevations, the excavation levels, and the wall foot of stages whose Wandfuss is 2
// or 3. Index 0 is skipped, and each loop also stops at the size of its vector.
std::vector<float> ProjektKoten() {
    std::vector<float> koten;
    for (int k = 1; k <= P.AnzAnkerGesamt && k < static_cast<int>(P.ZAuflager.size()); ++k)
        koten.push_back(P.ZAuflager[k]);
    for (int s = 1; s <= P.AnzAush && s < static_cast<int>(P.Aushubstufen.size()); ++s) {
        const zorm1::Aushubstufe& a = P.Aushubstufen[s];
        koten.push_back(a.zAush);
        if (a.Wandfuss == 2.0f || a.Wandfuss == 3.0f) koten.push_back(a.ZWandfuss);
    }
    return koten;
}

std::string KotenFeld(const std::string& vor, float z, int16_t breite, int stellen) {
    const std::string zahl = ZahlText(z, breite, static_cast<int16_t>(stellen));
    // If the number comes out wider than breite, as many trailing blanks of vor as it overflows
    // are taken off. The number then still ends in its column. With vor "abc   ", breite 6 and an
    // 8-character number, two blanks go.
    const std::size_t zuviel = zahl.size() > static_cast<std::size_t>(breite) ? zahl.size() - breite : 0;
    std::size_t blanks = 0;
    while (blanks < zuviel && blanks < vor.size() && vor[vor.size() - 1 - blanks] == ' ')
        ++blanks;
    return vor.substr(0, vor.size() - blanks) + zahl;
}

float AufZentimeter(float laenge) {
    // Rounds up to the next centimetre, allowing a hundredth of a centimetre of noise. 1.2301 m
    // gives 123.00 after the shift, so 1.23. 1.2302 m gives 123.01, so 1.24.
    return static_cast<float>(std::ceil(static_cast<double>(laenge) * 100.0 - 0.01) / 100.0);
}

// True when rounding up to centimetres changes the figure printed at 2 decimals.
bool Aufgerundet(float laenge) {
    return HinweisZahl(AufZentimeter(laenge), 2) != HinweisZahl(laenge, 2);
}

std::string Befundwert(float wert, int stellen) {
    // kVoll: the number as it is, without trailing zeros (a limit such as 218 or 239,8).
    if (stellen != kVoll) return HinweisZahl(wert, stellen);
    // With kVoll, the decimals are counted behind '.' in the plain text of the value. 218 gives 0
    // decimals and 239.8 gives 1.
    const std::string voll = vb::StrPlain(wert);
    const std::size_t punkt = voll.find('.');
    return HinweisZahl(wert, punkt == std::string::npos ? 0 : static_cast<int>(voll.size() - punkt - 1));
}

std::string Befundzahl(const std::string& groesse, float ist, int stellenIst, const std::string& zeichen,
                       float grenze, int stellenGrenze) {
    // Joins the name, the value, the sign and the limit with blanks, for example "x = 1,25 < 1,5"
    // with the local decimal separator.
    return groesse + " = " + Befundwert(ist, stellenIst) + " " + zeichen + " " +
           Befundwert(grenze, stellenGrenze);
}

namespace {
// The first n characters of the text, which loses them: a long text goes in pieces in one pass over it.
std::string Abtrennen(std::string_view& text, int32_t n) {
    std::string stueck = vb::Left(text, n);
    text.remove_prefix(stueck.size());
    return stueck;
}
} // namespace

// Text that fits from spalte up to kBerichtSpalten goes out whole. Otherwise it goes in
// 60-character pieces that all start at spalte. 130 characters give 3 pieces.
void TextDrucken(int spalte, const std::string& text) {
    const int32_t laenge = vb::Len(text);
    if (spalte - 1 + laenge <= kBerichtSpalten) {
        ZeileDrucken(Spalte(spalte), text);
        return;
    }
    std::string_view rest = text;
    for (int32_t k = 0; k * 60 < laenge; ++k)
        ZeileDrucken(Spalte(spalte), Abtrennen(rest, 60));
}

void SeitenkopfSchreiben() {
    auto& P = zorm1::P;

    // Kommentar[3] and [4] are set here and then printed as the rule and title lines below.
    P.Kommentar[3] = kBerichtEinzug + "ZOR    B A U G R U B E N - W Ä N D E ";

    // Page head: the print engine repeats these seven lines on every page and puts the
    // page counter into the first columns of the line holding "Proj".
    ZeileBeenden();
    ZeileBeenden();
    ZeileDrucken(KopfZeile(P.ProjNr, P.PosName));
    ZeileBeenden();
    // The page head keeps its seven lines: an office line longer than the report is cut.
    ZeileDrucken(vb::Left(P.Kommentar[1], kBerichtSpalten));
    ZeileDrucken(vb::Left(P.Kommentar[2], kBerichtSpalten));
    ZeileBeenden();

    // Title block.
    ZeileBeenden();
    // A title too long for the line goes on in pieces of 60 characters, as the file's name below; the date
    // stays behind its last piece (on a line of its own where that piece reaches its column).
    const std::string datum = vb::Left(P.Datum, 64);
    std::string_view titel = P.ProjBez;
    int32_t titelLaenge = vb::Len(titel);
    // Pieces are split off only for titles over 64 characters. The loop stops at 60 or fewer left,
    // so a 130-character title gives two pieces of 60 and then 10 characters on the date line.
    if (titelLaenge > 64) {
        for (; titelLaenge > 60; titelLaenge -= 60)
            ZeileDrucken(Spalte(14), Abtrennen(titel, 60));
    }
    // The date ends at column 77, as does the version text two lines below.
    ZeileDrucken(kBerichtEinzug + std::string(titel), Spalte(78 - vb::Len(datum)), datum);
    P.Kommentar[4] = kBerichtEinzug + std::string(64, '=');
    ZeileDrucken(P.Kommentar[4]);
    ZeileDrucken(P.Kommentar[3], Spalte(78 - vb::Len(P.Versionstext)), P.Versionstext);
    ZeileDrucken(P.Kommentar[4]);
    // After the page head, Kommentar[4] holds a dashed rule of 64 characters instead of the equals
    // line.
    P.Kommentar[4] = kBerichtEinzug + std::string(64, '-');

    // The project file's name from column 14, in pieces of 60 characters when it does
    // not fit into the 64 columns up to column 77.
    const std::string& name = P.GanzerNameOhneExt;
    const int32_t laenge = vb::Len(name);
    if (laenge <= 64) {
        ZeileDrucken(Spalte(14), name);
    } else {
        std::string_view rest = name;
        for (int32_t k = 0; k <= laenge / 60; ++k)
            ZeileDrucken(Spalte(14), Abtrennen(rest, 60));
    }
    ZeileBeenden();
    for (int i = 5; i <= 8; ++i)
        TextDrucken(1, P.Kommentar[i]);
    ZeileBeenden();
}

void BerichtAnlegen() {
    // The report always goes to the same file name.
    Bericht.AusgabeDatei = "LPTZW";
    // Any file still open on the report channel is closed before Output opens the file anew and
    // truncates it.
    vb::Close(kBerichtDateiNr);
    vb::Open(Bericht.AusgabeDatei, vb::OpenMode::Output, kBerichtDateiNr);
    // Every new report starts with its page head.
    SeitenkopfSchreiben();
}

// Reopens the file named by the last BerichtAnlegen and writes on after its end.
void BerichtAnhaengen() {
    vb::Close(kBerichtDateiNr);
    vb::Open(Bericht.AusgabeDatei, vb::OpenMode::Append, kBerichtDateiNr);
}

void BerichtSchliessen() {
    vb::Close(kBerichtDateiNr);
}

} // namespace zorma
