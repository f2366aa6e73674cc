/*
 * Prints a report file page by page on the program's printer surface. DateiDrucken derives the
 * page geometry from the font metrics and the margins, prints the report's first lines as a page
 * head, and then feeds each body line through ZeileDrucken. ZeileDrucken draws runs of "--" and
 * "==" as rules, prints title lines in bold and hint lines small, and NeueSeite repeats the head
 * on every new page. In a short printout, KurzDruckFlag switches whole sections on and off, and
 * KurzBehalten adds the failing lines of the skipped sections together with their context. All
 * steps share the global Druck and the project settings zorm1::P; on failure the settings are put
 * back and the document is discarded.
 */
#include "report/print_engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/report_copy.h"
#include "platform/draw/devices.h"
#include "platform/forms/forms.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "report/page_header_boxes.h"
#include "windows/window_routines.h"

namespace Anzeigen {

// The single state that every function here reads and writes; DateiDrucken replaces it with a
// fresh DruckZustand at each start, including its KurzBehalten.
DruckZustand Druck;

namespace {

// Set only after EndDoc succeeds; cleared on abort and on reset.
std::string g_letzteDatei;
bool g_vorbereitung = false;

vb::draw::Surface& Drucker() {
    return vb::draw::Printer();
}

// Whole twips, halves to even.
int32_t Ganz(double v) {
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(v));
}

bool Enthaelt(const std::string& s, std::string_view t) {
    return s.find(t) != std::string::npos;
}

// Substrings matched anywhere in a line and case-sensitively; a line holding any of them prints in
// bold.
constexpr std::string_view kTitel[] = {"*** ERF",
                                       "Spannungsnachweis",
                                       "GELÄNDEBRUCH",
                                       "ANKERPRÜFUNGEN",
                                       "MAXIMALWERTE",
                                       "Zusammenfassung:",
                                       "Ausnutzung (TBW)",
                                       "Ausnutzung ...",
                                       "Vertikales Gleichgewicht",
                                       "Kontrolle des Gleich",
                                       "SICHERHEIT DES ERD",
                                       "ZUSTANDS-GRÖSSEN",
                                       "AUSHUBZUSTAND ",
                                       "LASTFALL ",
                                       "BELASTUNGSFÄLLE",
                                       "AUSHUBZUSTÄNDE",
                                       "KENNWERTE",
                                       "MIT TEILSICHERH",
                                       "WÄHLBARE",
                                       "ALLGEMEINE",
                                       "Nachweise am",
                                       "ERGEBNIS der",
                                       "B A U G R U"};

// A line holding any of these prints as a hint: small, bold, trimmed and indented.
constexpr std::string_view kHinweise[] = {"bei Berechnung nach Culmann",
                                          "(auch beim Ramm",
                                          "auf phi = 35° begrenzt",
                                          "Der Winkel der inneren",
                                          "Bautechnik 1985",
                                          "Winkel ist unten und ",
                                          "des Winkels der geraden",
                                          "angegebenen Tiefen wurde",
                                          "Die Berechnung erfolgte",
                                          "gamGdk =",
                                          "Gewichtetes Mittel",
                                          "Durchbiegung im G",
                                          "Bemessungsgrößen",
                                          "wird dabei beachtet",
                                          "angeschnittenen Schichten",
                                          "Bei Böschungen unter",
                                          "Böschungen werden nach",
                                          "bei Einsp. nach Blum",
                                          "wird wie eingegeben",
                                          "wenn res.k",
                                          "Bodengewicht *",
                                          "+ Kohäsion",
                                          "wird bei bindigen Böden",
                                          "mit Dreieck-Umlagerung",
                                          "im Bereich des Gelenks",
                                          "Die Biegelinie kann",
                                          "R.Winkel",
                                          "(angesetzter Wert",
                                          "ohne Last > 10",
                                          "Bewegung",
                                          "nicht erfasst",
                                          "Vergleiche",
                                          "gamRe  ="};

// Draws the first run of two or more marks of Druck.ZeileAkt as a rule at f of the line height. A run that
// is the shaft of an arrow ("UNZUL.<---", "---> Ausnutzung") marks a line and is no rule: it stays as it
// is printed, and the first run after it is the rule.
void Regel(char mark, double f, int16_t dicke) {
    std::string& z = Druck.ZeileAkt;
    // A pair is needed, so a single "-" or "=" (a minus sign, an equals sign) never becomes a
    // rule.
    const std::string paar(2, mark);
    const int32_t len = vb::Len(z);
    // Positions are 1-based as in vb::Mid; outside 1..len the result is empty, so the tests at
    // both ends of the line compare with "" instead of reading past the string.
    const auto zeichen = [len](const std::string& t, int32_t p) {
        return p >= 1 && p <= len ? vb::Mid(t, p, 1) : std::string();
    };
    int32_t pos = 0; // position of the run's first mark
    int32_t e = 0;   // position of the run's last mark
    for (int32_t ab = 1;;) {
        // InStr returns 0 when no further pair exists, and the line is then left untouched.
        pos = vb::InStr(ab, z, paar);
        if (pos == 0) return;
        e = pos + 1;
        // Extends the run mark by mark; for example, "x-----y" gives pos 2 and e 6.
        while (e < len && zeichen(z, e + 1) == std::string(1, mark))
            ++e;
        // A "<" just before the run or a ">" just after it makes the run an arrow's shaft, so the
        // search goes on after it.
        if (zeichen(z, pos - 1) != "<" && zeichen(z, e + 1) != ">") break;
        ab = e + 1;
    }
    const int32_t a = pos - 1; // characters before the run
    // Blanks exactly the run's e - a characters, so the printed text keeps its columns and the
    // drawn rule takes the place of the marks.
    vb::MidAssign(z, pos, e - a, std::string(static_cast<std::size_t>(e - a), ' '));
    auto& s = Drucker();
    const double breite = s.TextWidth("A");
    const double y0 = s.CurrentY();
    // The width of "A" serves as one character's width. Worked case: a = 2 and a width of 120
    // twips give x1 = TextX + 300, half a character into the first mark.
    const double x1 = Ganz(Druck.TextX + (a + 0.5) * breite);
    const double x2 = x1 + (e - a) * breite;
    // The rule is drawn before the line is printed, so CurrentY is still the line's top; f = 0.55
    // for dashes and 0.5 for double lines.
    const double y = Ganz(y0 + Druck.ZeilenHoehe * f);
    s.SetDrawWidth(dicke);
    s.Line(x1, y, x2, y);
    // The pen goes back to width 1 for later drawing such as the frame, and CurrentY goes back to
    // the line's top so the text prints there.
    s.SetDrawWidth(1);
    s.SetCurrentY(y0);
}

// The settings a printout may change, to put back when it fails.
struct Einstellungen {
    float size;
    int16_t bold;
    int16_t oben, unten, seitenNr, naechste;
    // Captured before the printout changes anything. Zurueck only writes back into P; the
    // printer's font is reapplied separately (Abbrechen calls DruckerSchriftAnwenden).
    static Einstellungen Jetzt() {
        auto& P = zorm1::P;
        return {P.TextFontSize, P.TextFontBold, P.RandOben, P.RandUnten, P.SeitenNr, P.NaechsteSeite};
    }
    void Zurueck() const {
        auto& P = zorm1::P;
        P.TextFontSize = size;
        P.TextFontBold = bold;
        P.RandOben = oben;
        P.RandUnten = unten;
        P.SeitenNr = seitenNr;
        P.NaechsteSeite = naechste;
    }
};

// Ends the printout state whatever way the printing leaves.
struct LaufEnde {
    // As a local in DateiDrucken, its destructor runs on every way out after it is created
    // (returns, caught errors, rethrow), so Laeuft never stays true.
    ~LaufEnde() { Druck.Laeuft = false; }
};

// Opens a page and repeats the head lines captured from page 1.
void NeueSeite() {
    auto& P = zorm1::P;
    auto& s = Drucker();
    s.NewPage();
    // After NewPage, the empty print plus reapplying the font keeps the page's text in the
    // setting's font.
    DruckerSchrift();
    if (P.H504Ein) H504TextSeite();
    RahmenDrucken();
    // The first line of each page starts at the top margin, below any boxes and the frame.
    s.SetCurrentY(Druck.RandObenTw);
    // Capped at 32767; beyond that the counter stays.
    if (Druck.ProjSeitenZaehler < 32767) ++Druck.ProjSeitenZaehler;
    // The head line that held "Proj" is reprinted through ProjZeileDrucken so it shows this page's
    // counter and page number, not page 1's.
    for (int i = 1; i <= Druck.KopfZaehler; ++i) {
        s.SetCurrentX(Druck.ZeileX);
        if (i == Druck.ProjIndex)
            ProjZeileDrucken(Druck.Kopf[static_cast<std::size_t>(i)]);
        else
            s.Print(Druck.Kopf[static_cast<std::size_t>(i)]);
    }
    // The head lines count toward ZeilenProSeite.
    Druck.ZeilenZaehler = Druck.KopfZaehler;
}

void ZeileDrucken() {
    auto& P = zorm1::P;
    auto& s = Drucker();
    // Both rules are taken out of ZeileAkt before any test or print, so title and hint matching
    // sees the blanked line.
    StrichLinie();
    DoppelLinie();
    s.SetCurrentX(Druck.ZeileX);
    // FettOffen left over from the previous title line turns bold back to the setting, so a
    // title's bold lasts one line only.
    if (Druck.FettOffen) {
        s.SetFontBold(P.TextFontBold != 0);
        Druck.FettOffen = false;
    }
    HinweisZeile();
    // KleinSchrift runs first, so the 23-blank indent is measured in the small font.
    if (Druck.HinweisOffen) {
        KleinSchrift();
        s.SetCurrentX(Druck.ZeileX + 23 * s.TextWidth(" "));
        s.SetFontBold(true);
        Druck.ZeileAkt = vb::Trim(Druck.ZeileAkt);
    }
    TitelFett();
    if (Druck.FettOffen) s.SetFontBold(true);
    s.Print(Druck.ZeileAkt);
    ++Druck.ZeilenZaehler;
    // After a hint, the size comes back from GroesseVorKlein and bold from the setting.
    if (Druck.HinweisOffen) {
        SchriftZurueck();
        s.SetFontBold(P.TextFontBold != 0);
        Druck.HinweisOffen = false;
    }
}

// Discards the document in progress and puts the settings back as they were before the printout.
void Abbrechen(int16_t fn, const Einstellungen& vorher) {
    // fn is nonzero only while the report file is open.
    if (fn) vb::Close(fn);
    try {
        // A failing KillDoc is ignored so the settings are still restored.
        Drucker().KillDoc();
    } catch (...) {
    }
    vorher.Zurueck();
    try {
        DruckerSchriftAnwenden();
    } catch (...) {
    }
    g_letzteDatei.clear();
}

} // namespace

void DruckZuruecksetzen() {
    Druck = DruckZustand{};
    g_letzteDatei.clear();
    g_vorbereitung = false;
}

bool DruckLaeuft() {
    return Druck.Laeuft || g_vorbereitung;
}

void DruckVorbereitung(bool an) {
    g_vorbereitung = an;
}

std::string LetzteDruckDatei() {
    return g_letzteDatei;
}

std::string DruckDateienText(const std::vector<std::string>& dateien) {
    // Empty names (a system printer) are dropped before counting.
    std::vector<std::string> d;
    for (const auto& f : dateien)
        if (!f.empty()) d.push_back(f);
    if (d.empty()) return "";
    if (d.size() == 1) return "Der Ausdruck wurde als PDF-Datei gespeichert:\r\n" + d.front();
    // a long run of pictures: its first and last files stand for it
    std::string text = "Die " + std::to_string(d.size()) + " Ausdrucke wurden als PDF-Dateien gespeichert:";
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
        // More than eight files show the first three, "...", and the last three. For n = 10: files
        // 0–2 are listed, then "..." with i set to 7, then files 7–9. With eight files or fewer,
        // all are listed.
        if (n > 8 && i == 3) {
            text += "\r\n...";
            i = n - 3;
        }
        text += "\r\n" + d[i];
    }
    return text;
}

void DruckDateienMelden(const std::vector<std::string>& dateien) {
    const std::string text = DruckDateienText(dateien);
    if (!text.empty()) vb::MsgBox(text, vb::vbInformation);
}

void DruckerSchriftAnwenden() {
    auto& P = zorm1::P;
    auto& s = Drucker();
    s.SetFontSize(P.TextFontSize);
    s.SetFontName(P.TextFontName);
    s.SetFontSize(P.TextFontSize);
    s.SetFontBold(P.TextFontBold != 0);
}

void DruckerSchrift() {
    Drucker().Print();
    DruckerSchriftAnwenden();
}

void DruckerSchriftSkalieren(float factor) {
    zorm1::P.TextFontSize *= factor;
    DruckerSchriftAnwenden();
}

void KleinSchrift() {
    auto& P = zorm1::P;
    Druck.GroesseVorKlein = P.TextFontSize;
    // Makes size × factor 6 pt; for example, 10 pt gives 0.6. A size of 0 or less keeps factor 1
    // and leaves the size unchanged.
    Druck.SchriftFaktor = P.TextFontSize > 0 ? 6.0f / P.TextFontSize : 1.0f;
    DruckerSchriftSkalieren(Druck.SchriftFaktor);
}

void SchriftZurueck() {
    // Back to exactly the size before: the reciprocal factor in single precision would drift.
    Druck.SchriftFaktor = Druck.SchriftFaktor != 0 ? 1.0f / Druck.SchriftFaktor : 1.0f;
    zorm1::P.TextFontSize = Druck.GroesseVorKlein;
    DruckerSchriftAnwenden();
}

bool IstTitel(const std::string& zeile) {
    // The first match decides.
    for (auto t : kTitel)
        if (Enthaelt(zeile, t)) return true;
    return false;
}

bool IstHinweis(const std::string& zeile) {
    for (auto t : kHinweise)
        if (Enthaelt(zeile, t)) return true;
    return false;
}

void TitelFett() {
    if (IstTitel(Druck.ZeileAkt)) Druck.FettOffen = true;
}

void HinweisZeile() {
    Druck.HinweisOffen = IstHinweis(Druck.ZeileAkt);
}

// The tests run in order and a later match overrides an earlier one; -1 prints, 0 leaves out. A
// line matching none keeps the incoming flag, so a section stays on or off until the next marker
// line.
int16_t KurzDruckFlag(int16_t flag, const std::string& z, const std::string& vor, const std::string& vorVor) {
    if (Enthaelt(z, "TEILSICHERHEIT")) flag = -1;
    if (Enthaelt(z, "Zugehörige Teilsicherheiten")) flag = -1;
    if (Enthaelt(z, "ALLGEMEINE AN")) flag = 0;
    if (Enthaelt(z, "Wandtyp:")) flag = -1;
    // A rule of at least 64 dashes after two empty lines switches printing off.
    if (Enthaelt(z, std::string(64, '-')) && vor.empty() && vorVor.empty()) flag = 0;
    if (Enthaelt(z, "AUS ALLEN LASTF")) flag = -1;
    if (Enthaelt(z, "Spannungsnachweis")) flag = -1;
    if (Enthaelt(z, "Bemessung der ")) flag = -1;
    if (Enthaelt(z, "Ankernachweise:")) flag = -1;
    if (Enthaelt(z, "(C)")) flag = -1;
    // the closing section with the run's verdict, whatever section stands before it
    if (Enthaelt(z, "ERGEBNIS der Berechnung")) flag = -1;
    return flag;
}

bool IstNichtErfuellt(const std::string& zeile) {
    static constexpr std::string_view kImmer[] = {
        "UNZUL",         "unzulässig",         "nicht zulässig",       "nicht ausreichend",
        "nicht erfüllt", "nicht nachgewiesen", "nicht erbracht",       "überschritten",
        "überlastet",    "Keine Konvergenz",   "Abbruch der Iteration"};
    static constexpr std::string_view kMitSternen[] = {"nicht bestimmbar", "konvergiert nicht",
                                                       "nicht konvergiert", "nicht fest", "kein Ergebnis"};
    for (auto t : kImmer)
        if (Enthaelt(zeile, t)) return true;
    // The words of kMitSternen count only in a line that also holds "***"; for example, "nicht
    // fest" in plain text does not.
    if (!Enthaelt(zeile, "***")) return false;
    for (auto t : kMitSternen)
        if (Enthaelt(zeile, t)) return true;
    return false;
}

namespace {

std::string Getrimmt(const std::string& z) {
    // Only spaces are trimmed, not tabs; an all-blank line gives "".
    const auto a = z.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return z.substr(a, z.find_last_not_of(' ') - a + 1);
}

// A dashed rule: at least six "-" and nothing else but blanks.
bool IstStrich(const std::string& z) {
    const std::string t = Getrimmt(z);
    return t.size() >= 6 && t.find_first_not_of('-') == std::string::npos;
}

// The number a text begins with after blanks ("1,32", "-0.5"), either decimal separator; none: NaN.
double ZahlAm(const std::string& t, std::size_t ab) {
    std::string z;
    std::size_t i = t.find_first_not_of(' ', ab);
    if (i == std::string::npos) return std::nan("");
    if (t[i] == '-') z += t[i++];
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ',' || t[i] == '.');
         ++i)
        z += t[i] == ',' ? '.' : t[i];
    char* ende = nullptr;
    const double v = std::strtod(z.c_str(), &ende);
    // Worked cases: "  1,32 m" becomes "1.32", which gives 1.32. "-" alone or "1.2.3" leaves
    // characters unconsumed and gives NaN, and every comparison with NaN is false.
    return !z.empty() && ende && *ende == '\0' ? v : std::nan("");
}

// A line of a table's head: its labels stand in columns, three blanks or more apart.
bool Spaltenkoepfe(const std::string& z) {
    // The text is trimmed first, so indentation does not count as a gap.
    return Getrimmt(z).find("   ") != std::string::npos;
}

// The leading blanks of a line.
std::size_t Einzug(const std::string& z) {
    const std::size_t a = z.find_first_not_of(' ');
    // An all-blank line counts its full length as indent.
    return a == std::string::npos ? z.size() : a;
}

} // namespace

bool KurzBehalten::VerfehlteAnforderung(const std::string& zeile) {
    const std::string t = Getrimmt(zeile);
    // The requirement line sets the mode for the model lines that follow; Zeile clears it at the
    // next empty line, after this test has run for that line.
    if (Enthaelt(t, "Ausn. <= 1.00") && Enthaelt(t, "GZ HYD")) grundbruch_ = 1;
    if (Enthaelt(t, "eta >= 1.50") && Enthaelt(t, "erforderliche Sicherheit")) grundbruch_ = 2;
    // The slip-circle mode lasts from its heading to the line "Berücksichtigt wurden".
    if (Enthaelt(t, "GELÄNDEBRUCH - NACHWEIS")) gleitkreis_ = true;
    if (Enthaelt(t, "Berücksichtigt wurden")) gleitkreis_ = false;
    // a safety against its requirement: the sign "<" is printed only where it is not met
    if (Enthaelt(t, "eta' =") && Enthaelt(t, " < ")) return true;
    if (grundbruch_ != 0) {
        // m is the label's length: 4 for "( 3)", 2 for a one-character label and ")", otherwise 0.
        // Only labels "1)", "2)" and "( 3)" are checked.
        const std::size_t m = t.rfind("( 3)", 0) == 0 ? 4 : t.size() >= 2 && t[1] == ')' ? 2 : 0;
        if (m != 0 && (t[0] == '1' || t[0] == '2' || m == 4)) {
            const std::size_t gleich = t.find_first_not_of(' ', m);
            if (gleich != std::string::npos && t[gleich] == '=') {
                // Worked case: "1)   = 1,32" under "Ausn. <= 1.00" gives m 2, finds "=", reads
                // 1.32, and 1.32 > 1.0 marks it as not met.
                const double v = ZahlAm(t, gleich + 1);
                if (grundbruch_ == 1 ? v > 1.0 : v < 1.5) return true;
            }
        }
    }
    // Slip-circle rows start with "--->" and hold " m ".
    if (gleitkreis_ && t.rfind("--->", 0) == 0 && Enthaelt(t, " m ")) {
        const std::size_t a = t.find("Ausnutz.=");
        // The number 9 characters on, just after "Ausnutz.=", is a utilisation; for example,
        // "Ausnutz.= 1,05" is over 1.0.
        if (a != std::string::npos) return ZahlAm(t, a + 9) > 1.0;
        // Without a utilisation, the last blank-separated figure is read as a safety and compared
        // with 1.3.
        const std::size_t b = t.find_last_of(' ');
        return ZahlAm(t, b) < 1.3;
    }
    return false;
}

std::vector<std::string> KurzBehalten::Zeile(const std::string& zeile, bool aus) {
    std::vector<std::string> raus;
    const bool leer = Getrimmt(zeile).empty();
    // Runs before grundbruch_ is cleared, so an empty line is tested with the mode still set.
    const bool verfehlt = VerfehlteAnforderung(zeile);
    if (leer) grundbruch_ = 0;
    // A dashed rule under a nonblank line that is not itself a rule decides what the paragraph
    // above it was.
    if (IstStrich(zeile) && !Getrimmt(vor_).empty() && !IstStrich(vor_)) {
        if (IstStrich(vorVor_) && Enthaelt(vor_, "LASTFALL") && Enthaelt(vor_, "AUSHUB")) {
            // gedruckt = !aus: when the table prints the line itself, its context counts as
            // already printed.
            stufe_ = {{vorVor_, vor_, zeile}, !aus};
            titel_ = kopf_ = {};
        } else if (!absatz_.empty()) {
            std::string letzte = Getrimmt(absatz_.back());
            // A leading "*** " does not count toward the length compared with the rule.
            if (letzte.rfind("*** ", 0) == 0) letzte = Getrimmt(letzte.substr(4));
            // a heading of more than one line is words, not the column labels of a table's head (whose rule
            // may be as long as its last line, as under the deep slip plane's anchors: it keeps the heading
            // of its section)
            const bool tabelle = absatz_.size() > 1 && Spaltenkoepfe(absatz_.back());
            // Worked case: "ANKERPRÜFUNGEN" over a rule of the same length, in a paragraph of at
            // most three lines, is a heading.
            if (absatz_.size() <= 3 && !tabelle && vb::Len(letzte) == vb::Len(Getrimmt(zeile))) {
                titel_ = {absatz_, !aus};
                titel_.zeilen.push_back(zeile);
                kopf_ = {};
            } else {
                // the head of a table: its last two lines at most
                const std::size_t n = std::min<std::size_t>(absatz_.size(), 2);
                // Keeps the last one or two paragraph lines.
                kopf_ = {{absatz_.end() - static_cast<std::ptrdiff_t>(n), absatz_.end()}, !aus};
                kopf_.zeilen.push_back(zeile);
            }
        }
    }
    // The line continues a "***" notice of this paragraph (indented under the notice's text): where it
    // starts.
    std::size_t notiz = absatz_.size();
    // Looks back through the paragraph for the nearest "***" line. The current line and every line
    // after the notice must be indented at least 4 more than the notice (notice indent 2 means 6)
    // to continue it; notiz then points at the notice, otherwise it stays past the end.
    if (!leer) {
        std::size_t j = absatz_.size();
        while (j > 0 && Getrimmt(absatz_[j - 1]).rfind("*** ", 0) != 0)
            --j;
        if (j > 0) {
            const std::size_t unter = Einzug(absatz_[j - 1]) + 4;
            bool fortsetzung = Einzug(zeile) >= unter;
            for (std::size_t i = j; i < absatz_.size(); ++i)
                fortsetzung = fortsetzung && Einzug(absatz_[i]) >= unter;
            if (fortsetzung) notiz = j - 1;
        }
    }
    // Only lines the table leaves out are kept here; printed lines come out through DateiDrucken's
    // own path.
    if (aus) {
        // a notice's words may stand in its continuation, its "***" in its first line
        if (verfehlt || IstNichtErfuellt(zeile) ||
            (notiz < absatz_.size() && IstNichtErfuellt("*** " + Getrimmt(zeile)))) {
            // Stage, heading and table head, in that order; each comes out at most once until it
            // is replaced.
            for (Kontext* k : {&stufe_, &titel_, &kopf_})
                if (!k->gedruckt) {
                    if (k != &kopf_) raus.push_back(""); // banner and heading stand apart
                    raus.insert(raus.end(), k->zeilen.begin(), k->zeilen.end());
                    k->gedruckt = true;
                }
            // the continuation of a notice: its first lines before it
            if (!block_ && notiz < absatz_.size())
                raus.insert(raus.end(), absatz_.begin() + static_cast<std::ptrdiff_t>(notiz), absatz_.end());
            raus.push_back(zeile);
            block_ = true;
        } else if (block_ && !leer) {
            // Lines after a kept line follow it up to the next empty line.
            raus.push_back(zeile);
        }
    }
    // A line the table prints also ends the block, since the table prints what follows as well.
    if (leer || !aus) block_ = false;
    if (leer) kopf_ = {}; // a table ends at an empty line
    // A rule ends a paragraph too, so absatz_ holds only the lines since the last empty line or
    // rule.
    if (leer || IstStrich(zeile))
        absatz_.clear();
    else
        absatz_.push_back(zeile);
    vorVor_ = vor_;
    vor_ = zeile;
    return raus;
}

void SeiteZaehlen() {
    auto& P = zorm1::P;
    if (P.SeitenNr < 32767) ++P.SeitenNr;
    P.NaechsteSeite = P.SeitenNr;
}

void ProjZeileDrucken(const std::string& line) {
    auto& P = zorm1::P;
    auto& s = Drucker();
    // Padded to 4 characters in place of the 4 cut from the head line: 7 gives "(7) ", 12 gives
    // "(12)", and 123 gives "(123)", one character longer.
    std::string zaehler = "(" + std::to_string(Druck.ProjSeitenZaehler) + ")";
    if (zaehler.size() < 4) zaehler.append(4 - zaehler.size(), ' ');
    // Stay keeps the position at the line's end, so the page number can follow on the same line.
    s.Print(zaehler + line, vb::draw::PrintEnd::Stay);
    // With the boxes on or SeitenNr below 1, the line just ends without a number.
    if (P.H504Ein || P.SeitenNr < 1) {
        s.Print();
        return;
    }
    const int16_t boldVorher = P.TextFontBold;
    const float groesseVorher = P.TextFontSize;
    Druck.SchriftFaktor = 1.5f;
    P.TextFontBold = 1;
    const double x = s.CurrentX();
    // Raises the number by a quarter of the normal text height, measured before enlarging; for
    // example, 240 twips gives 60.
    const double y = s.CurrentY() - s.TextHeight("1") * (Druck.SchriftFaktor - 1) * 0.5;
    DruckerSchriftSkalieren(Druck.SchriftFaktor);
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(" " + P.SeitenVorsatz + std::to_string(P.SeitenNr));
    Druck.SchriftFaktor = 1.0f / Druck.SchriftFaktor;
    // Only pages that print a number here are counted.
    SeiteZaehlen();
    P.TextFontBold = boldVorher;
    P.TextFontSize = groesseVorher; // exactly, not by the reciprocal factor
    DruckerSchriftAnwenden();
}

void StrichLinie() {
    Regel('-', 0.55, 2);
}

void DoppelLinie() {
    Regel('=', 0.5, 5);
}

void RahmenDrucken() {
    if (!zorm1::P.RahmenEin) return;
    auto& s = Drucker();
    const double h = Druck.ZeilenHoehe;
    const double t = Druck.RandObenTw, b = Druck.RandUntenTw;
    const double rechts = Druck.SeiteBreite - Druck.RandRechtsTw;
    // The box runs from half a line above the top margin to half a line below the bottom margin,
    // across from the text block to the right margin.
    s.Line(Druck.TextX, t - h / 2, rechts, Druck.SeiteHoehe - b + h / 2, vb::draw::kNoColor,
           vb::draw::LineKind::Box);
    s.Line(Druck.TextX, t + 1.5 * h, rechts, t + 1.5 * h);
    s.Line(Druck.TextX, t + 4.5 * h, rechts, t + 4.5 * h);
}

bool DateiDrucken() {
    auto& P = zorm1::P;
    if (Druck.Laeuft) return false; // not re-entrant: window events run while it prints
    // Taken before anything is changed, so a failure restores exactly this.
    const Einstellungen vorher = Einstellungen::Jetzt();
    const std::string datei = DruckDatei;
    if (datei.empty()) {
        vb::MsgBox("Es gibt keinen aktuellen Bericht; es wird nichts gedruckt.", vb::vbExclamation);
        return false;
    }
    if (!vb::FileExists(datei)) {
        vb::MsgBox("Die Datei"
                   "\r\n" +
                       datei + "\r\n" +
                       (vb::FolderExists(datei) ? "ist ein Ordner, keine Datei; es wird nichts gedruckt."
                                                : "ist nicht vorhanden; es wird nichts gedruckt."),
                   vb::vbExclamation);
        return false;
    }
    auto& s = Drucker();
    Druck = DruckZustand{};
    // Set before the first call that can run window events.
    Druck.Laeuft = true;
    LaufEnde ende;
    int16_t fn = 0;
    try {
        // 1.
        s.SetDocumentName(P.GanzerName, P.KurzAusdruck == -1 ? "Kurzausdruck" : "Bericht");
        s.SetOrientation(vb::draw::vbPRORPortrait);
        Druck.SchriftFaktor = 1.0f;
        // Printing is on from the start; only a short printout changes the flag.
        Druck.DruckFlag = -1;
        // This empty print begins the document.
        DruckerSchrift();
        s.SetScaleMode(vb::draw::vbTwips);
        // 2. Twips per pixel follow the print quality on the surface itself.
        try {
            if (s.PrintQuality() > 600) s.SetPrintQuality(600);
        } catch (...) {
        }
        // 3., 4.
        Druck.SeiteBreite = Ganz(s.ScaleWidth());
        Druck.SeiteHoehe = Ganz(s.ScaleHeight());
        // At least 1, so the lines-per-page division never divides by zero.
        Druck.ZeilenHoehe = std::max<int32_t>(1, Ganz(s.TextHeight("Aq")));
        const double breite80 = s.TextWidth(std::string(80, 'a'));
        // An 80-character line wider than 32767 twips stops the printout before any margin is set.
        if (breite80 > 32767) {
            s.KillDoc(); // the empty print began a document: no blank page comes out
            vb::MsgBox("Text wird zu breit "
                       "\r"
                       "Wählen Sie eine kleinere Schrift, nicht fett ",
                       vb::vbOKOnly, "Überlauf");
            PfeilZeigen();
            // Only the settings are put back here; the file is not open yet and LaufEnde clears
            // Laeuft.
            vorher.Zurueck();
            return false;
        }
        Druck.Breite80 = Ganz(breite80);
        // 5.
        Druck.TwipsProMm = 1440.0 / 25.4;
        Druck.RandRechtsMm = 6;
        // Margins above 30 mm fall back to 10 mm, and on success this stays in P.
        if (P.RandOben > 30) P.RandOben = 10;
        if (P.RandUnten > 30) P.RandUnten = 10;
        // 7. (before the boxes of step 6, which use the right edge)
        Druck.RandRechtsTw = Ganz(Druck.RandRechtsMm * Druck.TwipsProMm);
        // The 80-character block ends RandRechtsTw from the right edge; for example, 6 mm × 56.69
        // gives 340 twips.
        Druck.TextX = Druck.SeiteBreite - Druck.Breite80 - Druck.RandRechtsTw;
        // 6.
        if (P.H504Ein) {
            Druck.H504Hoehe = 20;
            Druck.RandObenKopie = P.RandOben;
            Druck.RandUntenH504 = P.RandUnten;
            H504TextSeite();
        } else {
            Druck.H504Hoehe = 0;
        }
        // 8.
        Druck.RandObenTw = Ganz((P.RandOben + Druck.H504Hoehe + 3) * Druck.TwipsProMm);
        Druck.RandUntenTw = Ganz((P.RandUnten + Druck.H504Hoehe + 3) * Druck.TwipsProMm);
        Druck.NutzHoehe = Druck.SeiteHoehe - Druck.RandObenTw - Druck.RandUntenTw;
        // Integer division; for example, 15000 / 240 gives 62, minus 1 gives 61 lines.
        Druck.ZeilenProSeite = Druck.NutzHoehe / Druck.ZeilenHoehe - 1;
        Druck.ZeilenZaehler = 0;
        // Page 1 of this printout.
        Druck.ProjSeitenZaehler = 1;
        // 9.
        RahmenDrucken();
        // 10.
        fn = vb::FreeFile();
        vb::Open(datei, vb::OpenMode::Input, fn);
        Druck.KopfZaehler = 0;
        Druck.ProjIndex = 0;
        // Lines start 1 mm inside the text block, which the frame and rules measure from.
        Druck.ZeileX = Druck.TextX + Druck.TwipsProMm;
        s.SetCurrentY(Druck.RandObenTw);
        // 11. Page head: the first seven lines (fewer when the report is shorter).
        for (int i = 1; i <= 7 && !vb::Eof(fn); ++i) {
            // Up to seven lines are read; empty lines before the first nonblank one are skipped
            // but still use up a read, while empty lines after it become head lines.
            std::string z = vb::LineInput(fn);
            Druck.ZeileAkt = z;
            s.SetCurrentX(Druck.ZeileX);
            if (z.empty() && Druck.KopfZaehler == 0) continue;
            ++Druck.KopfZaehler;
            // "Proj" may stand anywhere, but the first 4 characters are cut; a line of 4 or fewer
            // becomes empty. If several lines hold "Proj", ProjIndex names the last one.
            if (vb::InStr(z, "Proj") > 0) {
                z = vb::Len(z) > 4 ? vb::Mid(z, 5) : std::string();
                Druck.ProjIndex = Druck.KopfZaehler;
                ProjZeileDrucken(z);
            } else {
                s.Print(z);
            }
            // Indexes 1..7 fit the 8-element array.
            Druck.Kopf[static_cast<std::size_t>(Druck.KopfZaehler)] = z;
            ++Druck.ZeilenZaehler;
        }
        Druck.ZeilenZaehler = Druck.KopfZaehler;
        // 12. Body.
        while (!vb::Eof(fn)) {
            // The two earlier lines feed KurzDruckFlag's test for an empty run before a long rule.
            Druck.ZeileVorVor = Druck.ZeileVor;
            Druck.ZeileVor = Druck.ZeileAkt;
            Druck.ZeileAkt = vb::LineInput(fn);
            // Window events run here, which is why DateiDrucken refuses to re-enter while Laeuft
            // is set.
            vb::DoEvents();
            if (P.KurzAusdruck == -1) {
                Druck.DruckFlag =
                    KurzDruckFlag(Druck.DruckFlag, Druck.ZeileAkt, Druck.ZeileVor, Druck.ZeileVorVor);
                // the lines of checks not met that the table leaves out, with what it takes to read them
                const std::string zeile = Druck.ZeileAkt;
                // Each kept line gets the same page-break check as a normal line.
                for (const std::string& z : Druck.Kurz.Zeile(zeile, Druck.DruckFlag != -1)) {
                    Druck.ZeileAkt = z;
                    ZeileDrucken();
                    if (Druck.ZeilenZaehler > Druck.ZeilenProSeite) NeueSeite();
                }
                // ZeileDrucken blanks and trims ZeileAkt; restoring it keeps the report line
                // itself for the flag test and for the following line's history.
                Druck.ZeileAkt = zeile;
            }
            if (Druck.DruckFlag == -1) ZeileDrucken();
            if (Druck.ZeilenZaehler > Druck.ZeilenProSeite) NeueSeite();
        }
        // 13.
        vb::Close(fn);
        // Zeroed so a later abort does not close the file a second time.
        fn = 0;
        s.EndDoc();
        // Read only after EndDoc succeeds.
        g_letzteDatei = s.LastDocumentFile();
    } catch (const vb::RuntimeError& e) {
        // A printer or PDF failure, or the copy unreadable: told, and nothing of the printout stays.
        Abbrechen(fn, vorher);
        // Prefers the German text for a file error and falls back to the error's own message.
        const std::string grund = zor::SchreibfehlerText(e);
        vb::MsgBox(std::string("Der Bericht konnte nicht gedruckt werden:") + "\r\n" +
                       (grund.empty() ? std::string(e.what()) : grund),
                   vb::vbExclamation, "Drucken");
        return false;
    } catch (...) {
        // Anything else (the program ends while it prints) leaves no document open and passes on.
        Abbrechen(fn, vorher);
        // Rethrown after cleanup, so the caller sees the original exception.
        throw;
    }
    // 14.
    P.RandOben = static_cast<int16_t>(Ganz(Druck.RandObenTw / Druck.TwipsProMm - Druck.H504Hoehe - 3));
    // Both margins go back to mm through the twips round trip: 737 twips / 56.69 gives 13, minus 3
    // gives 10. This keeps any 30 mm fallback from above and is reached only on success.
    P.RandUnten = static_cast<int16_t>(Ganz(Druck.RandUntenTw / Druck.TwipsProMm - Druck.H504Hoehe - 3));
    return true;
}

} // namespace Anzeigen
