#include "frame/input_ranges.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

namespace zorm1 {

namespace {

// A range [min, max] of a value; `unit` is printed behind the bounds.
struct Bereich {
    float min;
    float max;
    const char* einheit;
};

// The ranges of the table. No value of a project comes near a million; the products of the stages overflow
// single precision far above it.
constexpr Bereich kBetrag{-1.0e6f, 1.0e6f, ""};
constexpr Bereich kTiefe{0.0f, 99.0f, "m"};      // level below the wall head, inside the model's depth
constexpr Bereich kKoteFrei{-99.0f, 99.0f, "m"}; // level that may lie above the wall head (slopes, loads)
// The level of a support in force: at least 1 cm below the head, as the stage page stores it, and not below
// the deepest wall foot (98.99 m), whether the foot is given or searched below the deepest support; 99 is the
// model's depth, which stands for "no support".
constexpr Bereich kAuflagerKote{0.01f, 98.99f, "m"};
constexpr float kKeinAuflager = 99.0f;
// Water levels, as the stage page keeps them: from the wall head down (99: no water). A level far above the
// head loads the wall with a pressure no number field of the report holds.
constexpr Bereich kWasser{0.0f, 99.0f, "m"};
constexpr Bereich kBreite{0.0f, 10.0f, "m"};           // widths, spacings and thicknesses of the wall
constexpr Bereich kAbstandX{-999.0f, 999.0f, "m"};     // horizontal distances from the wall
constexpr Bereich kBodenWichte{0.0f, 50.0f, "kN/m3"};  // unit weights of soil
constexpr Bereich kWandWichte{0.0f, 100.0f, "kN/m3"};  // unit weight of the wall material (steel 78.5)
constexpr Bereich kReibung{0.0f, 89.9f, "Grad"};       // friction angle of a soil
constexpr Bereich kWandreibung{-89.9f, 89.9f, "Grad"}; // wall friction angle
constexpr Bereich kKohaesion{0.0f, 1000.0f, "kN/m2"};
constexpr Bereich kSteifigkeit{0.01f, 1.0e5f, "MNm2/m"};      // E*I of the wall per metre
constexpr Bereich kBettung{0.0f, kBettungsmodulMax, "MN/m3"}; // modulus of subgrade reaction (soil to rock)
// The inclination of an anchor or strut: its force in its direction is the horizontal force divided by the
// cosine, so a vertical one (90 degrees) carries no horizontal force.
constexpr Bereich kAnkerNeigung{-89.9f, 89.9f, "Grad"};
constexpr Bereich kProzent{0.0f, 100.0f, "%"};
constexpr Bereich kVerhaeltnis{0.0f, 1.0f, ""};
constexpr Bereich kSpannung{-1.0e4f, 1.0e4f, "kN/m2"};
constexpr Bereich kKraft{-1.0e5f, 1.0e5f, "kN/m"};
constexpr Bereich kMoment{-1.0e5f, 1.0e5f, "kNm/m"};
constexpr Bereich kSicherheit{0.0f, 10.0f, ""};
constexpr Bereich kBeiwert{0.0f, 100.0f, ""};
// Partial factors of the user's own: the table of DIN 1054 runs from 0.95 (stabilising) to 1.8; 0 stands for
// none entered.
constexpr Bereich kTeilsicherheit{0.5f, 3.0f, ""};

// A value as the user typed it, with the decimal comma of the pages and the report; one that is no number
// is said in words, never in the runtime's "1.#" form.
std::string Zahl(float v) {
    if (std::isnan(v)) return "keine Zahl";
    if (std::isinf(v)) return v > 0.0f ? "unendlich" : "-unendlich";
    std::string s = vb::StrPlain(v);
    for (char& c : s)
        if (c == '.') c = ',';
    // The runtime's text leaves out the zero before the comma.
    if (s.rfind(",", 0) == 0) s.insert(0, "0");
    if (s.rfind("-,", 0) == 0) s.insert(1, "0");
    return s;
}

// Where a value stands, in the user's words: the page by its caption, what on the page picks the value's
// column or row (a stage, a layer, a load case), the field by the label the page shows beside it, and the
// row or column inside the field. A value that no page shows is named by what it is, in the project file.
std::string Seite(std::string_view seite, const std::string& wo, std::string_view feld,
                  const std::string& zeile = {}) {
    std::string o = "Seite \"" + std::string(seite) + "\"";
    if (!wo.empty()) o += ", " + wo;
    o += ", Feld \"" + std::string(feld) + "\"";
    if (!zeile.empty()) o += " (" + zeile + ")";
    return o;
}

std::string Datei(const std::string& was) {
    return "Projektdatei: " + was;
}

// The captions of the pages.
constexpr std::string_view kSeiteWand = "Wandtyp";
constexpr std::string_view kSeiteBoden = "Bodenschichten";
constexpr std::string_view kSeiteSonderfall = "Für Sonderfälle:";
constexpr std::string_view kSeiteBeiwerte = "Beiwerte gegeben";
constexpr std::string_view kSeiteBoeschung = "Böschung erdseitig";
constexpr std::string_view kSeiteLastLuft = "Last luftseitig";
constexpr std::string_view kSeiteLastErd = "Last erdseitig";
constexpr std::string_view kSeiteRuhedruck = "% Ruhedruck";
constexpr std::string_view kSeiteTeilflaechen = "Teilflächenlasten, Konzentrationsfaktor";
constexpr std::string_view kSeiteSicherheiten = "ZOR : Sicherheiten";
constexpr std::string_view kSeiteReduziert = "Reduzierte Teilsicherheiten in Sonderfällen";
constexpr std::string_view kSeiteAnker = "Ankerlängen";
constexpr std::string_view kSeiteAusgabe = "Ausgabewünsche";
constexpr std::string_view kSeiteBemessung = "Spannungsnachweis / Bemessung";
constexpr std::string_view kSeiteStart = "ZOR-Startbild";
constexpr std::string_view kSeiteAushub = "Aushubkote";
constexpr std::string_view kSeiteGebettet = "Wandfuß gebettet...";
constexpr std::string_view kSeiteErddruckGegeben = "Erddruck gegeben";
constexpr std::string_view kSeiteUmlagerung = "Umlagerungsfigur";
constexpr std::string_view kSeiteReduktion = "Reduktionsfigur";
constexpr std::string_view kSeiteUeberlagerung = "Überlagerung";
constexpr std::string_view kSeiteZusatz = "Zusatzspannungen";
constexpr std::string_view kSeiteErddruckVeraendern = "Erddruck verändern";
constexpr std::string_view kSeiteErdwiderstand = "Erdwiderstand gegeben";

// The field of the stage page that holds the support levels, and the foot level's.
constexpr std::string_view kFeldAnkerkoten = "Anker- koten von oben nach unten:";
constexpr std::string_view kFeldWandfuss = "zF Kote UK Wand (m)";
constexpr std::string_view kFeldAushub = "zS Kote Aushubsohle (m)";

std::string Einheit(const Bereich& b) {
    return *b.einheit ? std::string(" ") + b.einheit : std::string();
}

// The first value outside its range; the checks after it do nothing.
class Pruefung {
public:
    bool fehlt() const { return !fehler_; }
    const std::optional<std::string>& ergebnis() const { return fehler_; }

    void wert(float v, const Bereich& b, const std::string& ort) {
        if (fehler_ || (v >= b.min && v <= b.max)) return;
        const std::string e = Einheit(b);
        fehler_ = ort + " = " + Zahl(v) + e + "; zulässig " + Zahl(b.min) + " bis " + Zahl(b.max) + e + ".";
    }

    // 0, or a value inside the range (a stiffness that only a layer the wall does not reach may lack).
    void wertOderNull(float v, const Bereich& b, const std::string& ort) {
        if (fehler_ || v == 0.0f || (v >= b.min && v <= b.max)) return;
        const std::string e = Einheit(b);
        fehler_ =
            ort + " = " + Zahl(v) + e + "; zulässig 0 oder " + Zahl(b.min) + " bis " + Zahl(b.max) + e + ".";
    }

    // A whole number inside [min, max] (an option's index, a share in per cent).
    void ganz(int v, int min, int max, const std::string& ort) {
        if (fehler_ || (v >= min && v <= max)) return;
        fehler_ = ort + " = " + std::to_string(v) + "; zulässig " + std::to_string(min) + " bis " +
                  std::to_string(max) + ".";
    }

    // A check box or an option pair: 0 or 1.
    void schalter(int v, const std::string& ort) {
        if (fehler_ || v == 0 || v == 1) return;
        fehler_ = ort + " = " + std::to_string(v) + "; zulässig 0 oder 1.";
    }

    // A value that may be only one of those listed (a grade, a factor chosen by an option).
    void auswahl(float v, std::initializer_list<float> erlaubt, const std::string& ort) {
        if (fehler_) return;
        std::string liste;
        for (float e : erlaubt) {
            if (e == v) return;
            liste += (liste.empty() ? "" : "; ") + Zahl(e);
        }
        fehler_ = ort + " = " + Zahl(v) + "; zulässig " + liste + ".";
    }

    // A code that may hold only the values listed.
    void code(int v, std::initializer_list<int> erlaubt, const std::string& ort) {
        if (fehler_) return;
        std::string liste;
        for (int e : erlaubt) {
            if (e == v) return;
            liste += (liste.empty() ? "" : ", ") + std::to_string(e);
        }
        fehler_ = ort + " = " + std::to_string(v) + "; zulässig " + liste + ".";
    }

    void text(const std::string& zeile) {
        if (!fehler_) fehler_ = zeile;
    }

private:
    std::optional<std::string> fehler_;
};

std::string Schicht(int i) {
    return "Schicht " + std::to_string(i);
}

std::string Stufe(int s) {
    return "Aushubzustand " + std::to_string(s);
}

std::string Lastfall(int lc) {
    return "Lastfall " + std::to_string(lc);
}

std::string ZeileText(int i) {
    return "Zeile " + std::to_string(i);
}

// Integer held in a stage's field (halves to even); a value no 16-bit integer holds counts as 30000.
int StufenZahl(float w) {
    if (!(w > -30000.0f && w < 30000.0f)) return 30000;
    return vb::CInt(w);
}

const zorm1::Aushubstufe& StufeVon(int s) {
    return P.Aushubstufen[static_cast<std::size_t>(s)];
}

// The level of row i of a depth table of the stage pages: the first row lies at 0, every later one not above
// the row before it (`vorige`) and inside the model's depth.
Bereich Tiefenzeile(int i, float vorige) {
    return i == 1 ? Bereich{0.0f, 0.0f, "m"} : Bereich{vorige, kTiefe.max, "m"};
}

// The depth the wall reaches whatever its foot, and the stage that sets it: in each stage a given foot
// (`Wandfuss` 2 or 3) at its level, not above the excavation level; a searched one at least 1 cm below the
// excavation level, where the stage page puts its start.
std::pair<float, int> WandTiefeMindestens() {
    std::pair<float, int> t{0.0f, 0};
    for (int s = 1; s <= std::min<int>(P.AnzAush, MaxAushub); ++s) {
        const zorm1::Aushubstufe& st = P.Aushubstufen[static_cast<std::size_t>(s)];
        const int fuss = StufenZahl(st.Wandfuss);
        const float z = fuss == 2 || fuss == 3 ? std::max(st.zAush, st.ZWandfuss) : st.zAush + 0.01f;
        if (z > t.first && z <= kTiefe.max) t = {z, s};
    }
    return t;
}

// The values of the layers as the page "Bodenschichten" shows them. A layer the wall reaches in any case
// (the first, and every layer that begins above WandTiefeMindestens) needs a stiffness; a deeper one may lack
// it, and the statics says so where a searched foot reaches it after all.
void Bodenschichten(Pruefung& p) {
    const auto [wandTiefe, wandStufe] = WandTiefeMindestens();
    float kote = 0.0f;
    for (int i = 1; i <= P.AnzErd; ++i) {
        const std::string sch = Schicht(i);
        const bool letzte = i == P.AnzErd;
        const float oben = kote;
        auto boden = [&](std::string_view feld) { return Seite(kSeiteBoden, sch, feld); };
        // The last layer reaches depth 99 whatever thickness it has; the layers above it must leave it a
        // thickness, and their tops stay inside the model's depth.
        p.wert(P.SchichtDicke[i], letzte ? Bereich{0.0f, 999.0f, "m"} : kTiefe, boden("Schichthöhe (m)"));
        if (!letzte) {
            kote += P.SchichtDicke[i];
            if (p.fehlt() && !(kote <= 98.99f))
                p.text("Seite \"" + std::string(kSeiteBoden) + "\", Unterkante der " + sch +
                       " (Summe der Schichthöhen) = " + Zahl(kote) +
                       " m; zulässig 0 bis 98,99 m (die letzte Schicht reicht bis 99 m).");
        }
        p.wert(P.SchichtPhi[i], kReibung, boden("Innere Reibung (°)"));
        p.wert(P.SchichtDeltaA[i], kWandreibung, boden("Wandreib. aktiv (+) (°)"));
        p.wert(P.SchichtDeltaP[i], kWandreibung, boden("Wandreib. passiv (--) (°)"));
        p.wert(P.SchichtCa[i], kKohaesion, boden("Kohäsion aktiv (kN/m2)"));
        p.wert(P.SchichtCp[i], kKohaesion, boden("Kohäsion passiv (kN/m2)"));
        p.wert(P.SchichtGamma[i], kBodenWichte, boden("gamma feucht (kN/m3)"));
        p.wert(P.SchichtGammaAuftrieb[i], kBodenWichte, boden("gamma Auftrieb ( kN/m3)"));
        const float ei = P.SchichtEI[i];
        if (i > 1 && !(oben < wandTiefe)) {
            p.wertOderNull(ei, kSteifigkeit, boden("Wand E*I/m (MNm2/m)"));
        } else if (p.fehlt() && !(ei >= kSteifigkeit.min && ei <= kSteifigkeit.max)) {
            const std::string bis =
                wandStufe == 0 ? std::string()
                               : " bis mindestens z = " + Zahl(wandTiefe) + " m (" + Stufe(wandStufe) + ")";
            p.text(boden("Wand E*I/m (MNm2/m)") + " = " + Zahl(ei) + Einheit(kSteifigkeit) + "; zulässig " +
                   Zahl(kSteifigkeit.min) + " bis " + Zahl(kSteifigkeit.max) + Einheit(kSteifigkeit) +
                   ": die Wand reicht in diese Schicht (ab z = " + Zahl(oben) + " m)" + bis + ".");
        }
    }
}

// The layer values of the other soil pages: the unit weights of the excavation side and the coefficients
// given.
void Schichten(Pruefung& p) {
    Bodenschichten(p);
    for (int i = 1; i <= P.AnzErd; ++i) {
        const std::string sch = Schicht(i);
        p.wert(P.SchichtGammaAush[i], kBodenWichte, Seite(kSeiteSonderfall, sch, "gamma feucht (kN/m3)"));
        p.wert(P.SchichtGammaAuftriebAush[i], kBodenWichte,
               Seite(kSeiteSonderfall, sch, "gamma Auftrieb ( kN/m3)"));
        auto beiwert = [&](std::string_view feld) { return Seite(kSeiteBeiwerte, sch, feld); };
        p.wert(P.SchichtKpghVorgabe[i], kBeiwert, beiwert("Luftseite kpgh"));
        p.wert(P.SchichtKaghVorgabe[i], kBeiwert, beiwert("Erdseite result. k"));
        p.wert(P.SchichtKachVorgabe[i], kBeiwert, beiwert("Erdseite kach"));
        p.wert(P.SchichtKpchVorgabe[i], kBeiwert, beiwert("Luftseite kpch"));
        p.wert(P.SchichtDeltaANeu[i], kWandreibung, beiwert("Wandreib. delta a (°)"));
        p.wert(P.SchichtDeltaPNeu[i], kWandreibung, beiwert("Wandreib. delta p (°)"));
    }
}

void Boeschungen(Pruefung& p) {
    for (int k = 1; k <= P.AnzBoesch; ++k) {
        const std::string b = "Böschung " + std::to_string(k);
        auto feld = [&](std::string_view f) { return Seite(kSeiteBoeschung, b, f); };
        // From the wall away, as the slope page keeps them: each slope ends beyond its start and begins
        // beyond the end of the slope before it.
        p.wert(P.BoeschX1[k], k == 1 ? kAbstandX : Bereich{P.BoeschX2[k - 1], kAbstandX.max, "m"},
               feld("Anfang x1 (m)"));
        p.wert(P.BoeschX2[k], Bereich{P.BoeschX1[k], kAbstandX.max, "m"}, feld("Ende x2 (m)"));
        if (p.fehlt() && !(P.BoeschX2[k] > P.BoeschX1[k]))
            p.text(feld("Ende x2 (m)") + " = " + Zahl(P.BoeschX2[k]) +
                   " m; zulässig größer als x1 = " + Zahl(P.BoeschX1[k]) + " m.");
        p.wert(P.BoeschZ1[k], kKoteFrei, feld("Kote Anfang z1 (m)"));
        p.wert(P.BoeschZ2[k], kKoteFrei, feld("Kote Ende z2 (m)"));
        p.wert(P.BoeschGamma[k], kBodenWichte, feld("WIRKSAMES !!!! gamma (kN/m3)"));
        p.wert(P.BoeschPhi[k], kReibung, feld("Reibungsw. phi (°)"));
    }
}

// A limited earth-side load (its end short of 99 m) in any load case.
bool BegrenzteLast() {
    for (int lc = 1; lc <= P.AnzLF; ++lc)
        for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j)
            if (P.ErdLastXE(lc, j) < 99.0f) return true;
    return false;
}

// The switches and option indices of the pages, as their check boxes and option groups set them: a value no
// page offers exists only in a damaged file.
void Schalter(Pruefung& p) {
    p.ganz(P.Wandtyp, 1, 6, Seite(kSeiteWand, {}, "Wandtyp:"));
    p.schalter(P.BeiwerteGegeben,
               Seite(kSeiteBeiwerte, {}, "Vom Programm berechnete Erddruck-Beiwerte überschreiben ?"));
    p.schalter(P.WandreibungStufen,
               Seite(kSeiteBeiwerte, {}, "Wandreibungswinkel für einzelne Aushubzustände ändern ?"));
    p.schalter(P.AnkerLaengen, Seite(kSeiteAnker, {}, "Ankerlängen ermitteln."));
    p.ganz(P.VerteilungAktiv, 0, 2, Seite(kSeiteTeilflaechen, {}, "aktiver Erddruck; Verteilung als ..."));
    // The concentration factor of the at-rest pressure of limited loads: the load page sets 4 where it finds
    // none, so only a project whose limited loads have an at-rest share needs one.
    if (BegrenzteLast() && (P.Erddruckart == 2 || P.RuheProz > 0.0f))
        p.ganz(P.KonzFaktor, 3, 6,
               Seite(kSeiteTeilflaechen, {}, "Ruhedruck; Konzentrationsfaktor des Bodens nach Fröhlich :"));
    p.schalter(P.BettungPruefen, Seite(kSeiteWand, {}, "Bettung überprüfen ....."));
    p.schalter(P.AllgAngaben, Seite(kSeiteAusgabe, {}, "Allgemeine Angaben"));
    p.schalter(P.GelaendebruchEin, Seite(kSeiteAusgabe, {}, "Mittelpunkt = \"normal\" = links oben"));
    p.schalter(P.UntergrundGuenstig,
               Seite(kSeiteSicherheiten, {}, "Einstufung für Nachweis des hydraulischen Grundbruchs :"));
    p.schalter(P.TeilsicherheitenAn, Datei("Sicherheitskonzept (0: global, 1: Teilsicherheiten)"));
    p.code(P.Bemessungssituation, {0, 1, 2, 3, 23},
           Datei("Bemessungssituation (1: BS-P, 2: BS-T, 3: BS-A, "
                 "23: BS-T/A, 0: eigene Teilsicherheiten)"));
    p.schalter(P.CotThetaWahl, Seite(kSeiteBemessung, {}, "cot(theta) Gleichung 75:"));
    p.schalter(P.TiefeMittelpunkte, Seite(kSeiteAusgabe, {}, "Tiefliegende Mittelpunkte untersuchen"));
    p.schalter(P.BemessungEin, Seite(kSeiteAusgabe, {}, "Bemessung / Spannungsnachweis"));
    p.schalter(P.StahlNachEAU, Seite(kSeiteBemessung, {}, "nach (0: EAB, 1: EAU)"));
    // The steel grade stands in the stress check of a steel profile (the page shows S 240 for none).
    if ((P.Wandtyp == 1 || P.Wandtyp == 2) && P.BemessungEin != 0 && !vb::Trim(P.ProfilName).empty())
        p.code(P.StahlGuete, {240, 270, 355}, Seite(kSeiteBemessung, {}, "Stahlsorte"));
    p.schalter(P.kzStroemEin, Seite(kSeiteWand, {}, "Strömungsdruck näherungsweise berücksichtigen?"));
    // The concrete walls' grade of the safety concept (B 25 and B 35 under global safety, C20/25 to C35/45
    // under partial factors) and the safety of their reinforcing steel, as the options set them.
    if (P.Wandtyp >= 3) {
        if (P.TeilsicherheitenAn != 0)
            p.auswahl(
                P.BetonKlasse, {120.0f, 125.0f, 130.0f, 135.0f},
                Seite(kSeiteWand, {}, "Betonklasse (120: C20/25, 125: C25/30, 130: C30/37, 135: C35/45)"));
        else
            p.auswahl(P.BetonKlasse, {25.0f, 35.0f},
                      Seite(kSeiteWand, {}, "Betonklasse (25: B 25, 35: B 35)"));
        p.auswahl(P.EtaBSt500, {1.75f, 1.5f}, Datei("Sicherheit des Betonstahls BSt 500"));
    }
    p.schalter(P.StahlStaebe, Seite(kSeiteAnker, {}, "Stäbe 1080/1230"));
    p.schalter(P.kzWred, Seite(kSeiteReduziert, {}, "Wasserdruck gamGred"));
    p.schalter(P.kzRered, Seite(kSeiteReduziert, {}, "Erdwiderstand gamRered (EAU)"));
    p.schalter(P.EtaBettung, Seite(kSeiteWand, {}, "Sicherheitsbeiwerte verwenden ? NEIN !!!"));
    p.schalter(P.kzRered2, Seite(kSeiteReduziert, {}, "Erdwiderstand gamRered (EAB)"));
    p.schalter(P.MitNormalkraft, Seite(kSeiteBemessung, {}, "Bemessung : mit örtl. Normalkraft"));
    p.schalter(P.kzHydGrBrEin, Seite(kSeiteWand, {}, "Näherungsnachweise Hydr. Grundbruch führen?"));
}

// The four soil options of the page "Bodenschichten", which hold for the whole project.
void Bodenangaben(Pruefung& p) {
    p.wert(P.RuheProz, kProzent,
           Seite(kSeiteBoden, {}, "(%) Ruhedruck-Anteil aus Bodengewicht + großflächigen Lasten."));
    p.wert(
        P.DeltaZF, Bereich{-45.0f, 15.0f, "Grad"},
        Seite(kSeiteBoden, {},
              "(°) Reibungswinkel Aktivseite am Wandfuß für C-Kraft bei Einspannung nach Blum ( + , - )."));
    p.wert(P.MinEah, kVerhaeltnis, Seite(kSeiteBoden, {}, "Mindest-Erdruckbeiwert bei bindigen Böden"));
    p.wert(P.PhiCaq, Bereich{-90.0f, 90.0f, "Grad"},
           Seite(kSeiteBoden, {},
                 "(°) Berechnung des Erdwiderstandes nach Caquot-Kérisel bei phi GRÖSSER als angegeben."));
}

void Allgemein(Pruefung& p) {
    p.code(P.Wandart, {1, 2, 3}, Datei("Wandart (1: Trägerbohlwand, 2: Spundwand, 3: Betonwand)"));
    p.code(P.WandKopf, {1, 2, 3, 4}, Seite(kSeiteWand, {}, "Wandkopf:"));
    p.code(P.Erddruckart, {1, 2}, Seite(kSeiteWand, {}, "Erddruck:"));
    Schalter(p);
    // The passive resistance is divided by it: any positive value is carried (a large one leaves almost
    // none).
    p.wert(
        P.Etap, Bereich{0.0f, 1.0e6f, ""},
        Seite(kSeiteWand, {}, "Sicherheitsbeiwert (i.a. 1.5) für eine geschlossene Wand, z.B. Spundwand."));
    p.wert(P.BBohl, kBreite, Seite(kSeiteWand, "Bohlträger", "Breite (m)"));
    p.wert(P.ABohl, kBreite, Seite(kSeiteWand, "Bohlträger", "Achsabstand (m)"));
    Bodenangaben(p);
    p.wert(P.EntlastFaktor, kVerhaeltnis,
           Seite(kSeiteWand, {}, "Erdauflager-Entlastungsfaktor (0......1; 0: keine Entlastung)"));
    p.wert(P.EtaGlobal, Bereich{0.0f, 1.0e6f, ""}, Datei("Sicherheit des Erdwiderstands (global)"));
    p.wert(P.EtaGl, Bereich{0.0f, 1.0e6f, ""}, Seite(kSeiteAnker, {}, "Sicherheits- beiwert:"));
    p.wert(P.KoteOKWand, Bereich{-1000.0f, 10000.0f, "m"},
           Seite(kSeiteWand, {}, "OK Wand (m ü.NN) für Grafik"));
    p.wert(P.zMGelenk, kTiefe, Seite(kSeiteAusgabe, "Sonderfall M-Gelenk", "Kote z ab OK Wand"));
    p.wert(P.BBFuss, kBreite, Seite(kSeiteWand, "Bohlträger", "Fußbreite Beton (m)"));
    p.wert(P.ZBFuss, kTiefe, Seite(kSeiteWand, "Bohlträger", "Beton ab Kote z (m)"));
    p.wert(P.DWand, kBreite, Seite(kSeiteWand, {}, "Dicke d der Wand (m)"));
    p.wert(P.GamWand, kWandWichte, Seite(kSeiteWand, {}, "spez. Gewicht (kN/m3) über d"));
    p.wert(P.BPfDUeb, kBreite, Seite(kSeiteWand, "Bohrpfahlwand überschitten", "Pfahldurchmesser d (m)"));
    p.wert(P.BPfD, kBreite, Seite(kSeiteWand, "Bohrpfähle mit Abstand", "Pfahldurchmesser d (m)"));
    p.wert(P.BPfAbstand, kBreite, Seite(kSeiteWand, "Bohrpfähle mit Abstand", "Achsabstand (m)"));
    struct Eintrag {
        float v;
        std::string ort;
    };
    for (const Eintrag& e :
         {Eintrag{P.EtaAnpass, Seite(kSeiteSicherheiten, {}, "Anpassungsfaktor eta =")},
          Eintrag{P.Satz35Wert1, Datei("erste Angabe der Bemessung")},
          Eintrag{P.Satz35Wert2, Datei("zweite Angabe der Bemessung")},
          Eintrag{P.AsMmin, Seite(kSeiteBemessung, "Mindestbewehrung bei Bohrpfählen", "cm2 Längsbewehrung")},
          Eintrag{P.EBreiteN, Seite(kSeiteBemessung, "Bohrpfähle / Schlitzwand", "Einflußbreite (m) : N")},
          Eintrag{P.AsQmin,
                  Seite(kSeiteBemessung, "Mindestbewehrung bei Bohrpfählen", "cm2/m Wendelbewehrung")},
          Eintrag{P.Massstab, Datei("Maßstab der Bilder")},
          Eintrag{P.EtaBSt500, Datei("Sicherheit des Betonstahls BSt 500")},
          Eintrag{P.BetonKlasse, Seite(kSeiteWand, {}, "Betonklasse")},
          Eintrag{P.EBreiteM, Seite(kSeiteBemessung, "Bohrpfähle / Schlitzwand", "Einflußbreite (m) : M, Q")},
          Eintrag{P.d1Rand, Seite(kSeiteBemessung, {}, "d1(cm) = c + Bü + ds/2")},
          Eintrag{P.ZulSigma, Seite(kSeiteBemessung, "Spannungen (N/mm2)", "zul. sigma")},
          Eintrag{P.ZulTau, Seite(kSeiteBemessung, "Spannungen (N/mm2)", "zul. tau")},
          Eintrag{P.AnkerStahlFliess, Seite(kSeiteAnker, {}, "Zugfestigkeit")},
          Eintrag{P.AnkerStahlStreck, Seite(kSeiteAnker, {}, "Streckgrenze")},
          Eintrag{P.xNull, Datei("Ursprung x der Bilder")}, Eintrag{P.zNull, Datei("Ursprung z der Bilder")}})
        p.wert(e.v, kBetrag, e.ort);
    // The own partial factors, as the factor table of the safety page names them.
    struct Faktor {
        float v;
        const char* name;
    };
    for (const Faktor& f :
         {Faktor{P.gamGEig, "gamG"}, Faktor{P.gamE0gEig, "gamE0g"}, Faktor{P.gamQEig, "gamQ"},
          Faktor{P.gamReEig, "gamRe"}, Faktor{P.gamG1CEig, "gamG1C"}, Faktor{P.gamQ1CEig, "gamQ1C"},
          Faktor{P.gamPhiEig, "gamPhi"}, Faktor{P.gamCEig, "gamC"}, Faktor{P.gamGstbEig, "gamGstb"},
          Faktor{P.gamGdstEig, "gamGdst"}, Faktor{P.gamHEig, "gamH"}, Faktor{P.gamQdstEig, "gamQdst"},
          Faktor{P.gamRhEig, "gamRh"}})
        p.wertOderNull(f.v, kTeilsicherheit, Seite(kSeiteSicherheiten, "eigene Teil-Sicherheiten", f.name));
}

// Row i of the anchor page, with the level it shows.
std::string Ankerzeile(int i) {
    return ZeileText(i) + ", z = " + Zahl(i >= 1 && i <= 20 ? P.ZAuflager[i] : 0.0f) + " m";
}

void Anker(Pruefung& p) {
    for (int i = 1; i <= P.AnzAnkerGesamt; ++i) {
        const std::string a = Ankerzeile(i);
        if (auto f = AnkerNeigungPruefen(i)) p.text(*f);
        p.wert(P.AnkerLmin[i], Bereich{0.0f, 999.0f, "m"}, Seite(kSeiteAnker, a, "lmin (m)"));
        p.wert(P.AnkerLmax[i], Bereich{0.0f, 999.0f, "m"}, Seite(kSeiteAnker, a, "lmax (m)"));
        p.wert(P.ZAuflager[i], kTiefe, Datei("Kote der Anker- bzw. Steifenlage " + std::to_string(i)));
        p.wert(P.AnkerAbstand[i], Bereich{0.0f, 100.0f, "m"}, Seite(kSeiteAnker, a, "Abstand a (m)"));
    }
    for (int k = 1; k <= P.AnzAnkerStufenPaare; ++k) {
        p.wert(P.EtaAbwAushub[k], kBetrag, Seite(kSeiteAnker, ZeileText(k), "Abweich. Sicherh.: Aush.Nr."));
        p.wert(P.EtaAbwWert[k], kSicherheit, Seite(kSeiteAnker, ZeileText(k), "Abweich. Sicherh.: etagl."));
    }
}

void Lasten(Pruefung& p) {
    for (int lc = 1; lc <= P.AnzLF; ++lc) {
        const std::string lf = Lastfall(lc);
        p.wert(P.NKopfLF[lc], kKraft, Seite(kSeiteLastErd, lf, "NKopf + , zentrisch"));
        for (int j = 1; j <= P.AnzLastLuftLF[lc]; ++j) {
            auto feld = [&](std::string_view f) { return Seite(kSeiteLastLuft, lf, f, ZeileText(j)); };
            p.wert(P.LuftLastH(lc, j), kKraft, feld("H (kN/m)"));
            p.wert(P.LuftLastM(lc, j), kMoment, feld("M (kNm/m)"));
            p.wert(P.LuftLastZ(lc, j), kTiefe, feld("Kote z (m)"));
        }
        for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j) {
            auto feld = [&](std::string_view f) { return Seite(kSeiteLastErd, lf, f, ZeileText(j)); };
            auto ruhe = [&](std::string_view f) { return Seite(kSeiteRuhedruck, lf, f, ZeileText(j)); };
            p.wert(P.ErdLastPv(lc, j), kSpannung, feld("p (vert.)"));
            p.wert(P.ErdLastXA(lc, j), kAbstandX, feld("xA (m)"));
            p.wert(P.ErdLastXE(lc, j), kAbstandX, feld("xE (m)"));
            p.wert(P.ErdLastZ(lc, j), kKoteFrei, feld("Kote z (m)"));
            p.wert(P.ErdLastDauer(lc, j), kProzent, feld("Dauerlast.%"));
            p.ganz(P.ErdLastRuheProz(lc, j), 0, 100, ruhe("Ruhe %"));
            p.wert(P.ErdLastPh(lc, j), kSpannung, feld("p (horiz.)"));
            p.wert(P.ErdLastRuheFaktor(lc, j), kBeiwert, ruhe("Faktor (1.0)"));
        }
    }
}

} // namespace

std::optional<std::string> WandfussPruefen(int s) {
    if (s < 1 || s > MaxAushub) return std::nullopt;
    Pruefung p;
    const zorm1::Aushubstufe& t = StufeVon(s);
    const std::string ort = Seite(kSeiteAushub, Stufe(s), kFeldWandfuss);
    p.wert(t.ZWandfuss, Bereich{t.zAush, 98.99f, "m"}, ort);
    // The foot the user gave above the excavation level: said with the level it must not lie above.
    const int fuss = StufenZahl(t.Wandfuss);
    if (p.ergebnis() && (fuss == 2 || fuss == 3) && t.ZWandfuss < t.zAush) {
        std::string zeile = *p.ergebnis();
        zeile.pop_back(); // the full stop
        return zeile + ": der Wandfuß liegt über der Aushubsohle (\"" + std::string(kFeldAushub) +
               "\" = " + Zahl(t.zAush) + " m).";
    }
    return p.ergebnis();
}

std::optional<std::string> AuflagerPruefen(int s) {
    if (s < 1 || s > MaxAushub) return std::nullopt;
    Pruefung p;
    const zorm1::Aushubstufe& t = StufeVon(s);
    const std::string az = Stufe(s);
    auto anker = [&](int i) {
        return Seite(kSeiteAushub, az, kFeldAnkerkoten, "Anker " + std::to_string(i));
    };
    const int n = std::min(StufenZahl(t.AnzAnker), 8);
    // A support below the given foot would hold a wall that does not reach it: the range ends there.
    const int fuss = StufenZahl(t.Wandfuss);
    const bool fussGegeben = fuss == 2 || fuss == 3;
    const float unten = fussGegeben && t.ZWandfuss < kAuflagerKote.max ? t.ZWandfuss : kAuflagerKote.max;
    for (int i = 1; i <= n && p.fehlt(); ++i) {
        const float z = t.ZAnker[static_cast<std::size_t>(i)];
        if (z >= kAuflagerKote.min && z <= unten) continue;
        std::string text = anker(i) + " = " + Zahl(z) + " m; zulässig " + Zahl(kAuflagerKote.min) + " bis " +
                           Zahl(unten) + " m";
        if (fussGegeben && z > t.ZWandfuss)
            text += ": das Auflager liegt unter dem Wandfuß (\"" + std::string(kFeldWandfuss) + "\" = " +
                    Zahl(t.ZWandfuss) + " m)";
        p.text(text + ".");
    }
    // 99 announces no next support; a level within a centimetre above it would be one below every wall foot.
    const float next = t.ZNextAnker;
    if (p.fehlt() && next != kKeinAuflager && !(next >= 0.0f && next <= kAuflagerKote.max))
        p.text(Seite(kSeiteAushub, az, "Kote des nach diesem Aushub zu setzenden Auflagers (A./St.)") +
               " = " + Zahl(next) + " m; zulässig 0 bis " + Zahl(kAuflagerKote.max) +
               " m, oder 99 (nicht anmelden).");
    return p.ergebnis();
}

namespace {

// The values of stage s, its lists up to their counts.
void Aushubtabelle(Pruefung& p, int s) {
    const std::string az = Stufe(s);
    const zorm1::Aushubstufe& t = StufeVon(s);
    auto aushub = [&](std::string_view f) { return Seite(kSeiteAushub, az, f); };
    p.code(StufenZahl(t.Wandfuss), {1, 2, 3, 4}, aushub("Erdauflager, Wandfuß:"));
    // The wall reaches at least down to the excavation level, as the stage page keeps it, and its foot stays
    // above the model's depth of 99 m, below which the calculation places one more point.
    p.wert(t.zAush, Bereich{0.01f, 98.98f, "m"}, aushub(kFeldAushub));
    if (auto f = WandfussPruefen(s)) p.text(*f);
    if (auto f = UmlagerungsfigurPruefen(s)) p.text(*f);
    // The knee points of the block figures lie between the wall head and the excavation level, as their
    // page keeps them (a knee below it ends in more common points than any diagram holds); for the other
    // figures the general bound.
    // The reduction figures 1 and 2 of the at-rest pressure have knee points under the same rules.
    const int figur = StufenZahl(t.UmFigur);
    const bool ruhe = P.Erddruckart == 2;
    const bool bloecke = ruhe ? (figur == 1 || figur == 2) : (figur == 4 || figur == 5);
    auto fig = [&](std::string_view f) { return Seite(ruhe ? kSeiteReduktion : kSeiteUmlagerung, az, f); };
    p.wert(t.UmZ1, bloecke ? Bereich{0.0f, t.zAush, "m"} : kBetrag, fig("Kote z1"));
    p.wert(t.UmZ2, bloecke ? Bereich{t.UmZ1, t.zAush, "m"} : kBetrag, fig("Kote z2"));
    p.wert(t.EpsUml, bloecke ? kVerhaeltnis : kBetrag, fig("eps ( 0 ....1 )"));
    // The levels behind the count are carried in the file but never read.
    const int anker = StufenZahl(t.AnzAnker);
    for (int i = std::max(anker + 1, 1); i <= 8; ++i)
        p.wert(t.ZAnker[static_cast<std::size_t>(i)], kBetrag,
               Datei("Kote der nicht wirksamen Ankerlage " + std::to_string(i) + " im " + az));
    if (auto f = AuflagerPruefen(s)) p.text(*f);
    p.wert(t.ZWasserLuft, kWasser, aushub("Wasserkote luftseitig (m)"));
    // The factor on the redistributed pressure: the page keeps it at 0.1 or more wherever a figure
    // redistributes.
    p.wert(t.EFaktor, figur != 0 && !ruhe ? Bereich{0.1f, 100.0f, ""} : kBeiwert,
           Seite(kSeiteUmlagerung, az, "Faktor (i.a. 1.0) für umgelagerten Erddruck"));
    // The sloped bottom on the excavation side (x negative): its top x1 at the wall or before it, its foot x2
    // not nearer the wall than x1 and not beyond 99 m, as the page keeps them.
    auto gebettet = [&](std::string_view f, const std::string& zeile = {}) {
        return Seite(kSeiteGebettet, az, f, zeile);
    };
    p.wert(t.StBx1, Bereich{-99.0f, 0.0f, "m"}, gebettet("Aushubsohle abgeböscht ? x1(m) <= 0"));
    p.wert(t.StBx2, Bereich{-99.0f, t.StBx1, "m"}, gebettet("Aushubsohle abgeböscht ? x2(m) < 0"));
    p.wert(t.StBH, kTiefe, gebettet("Aushubsohle abgeböscht ? Tiefe(m) > 0"));
    p.wert(t.ZWasserErd, kWasser, aushub("Wasserkote erdseitig (m)"));
    p.wert(t.Einsp, kProzent, aushub("(Teil-) Einspannung des Wandfußes gewählt ( 0 .... 100 ) %"));
    const int m = std::min(StufenZahl(t.AnzSohlLast), 8);
    for (int i = 1; i <= m; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string z = ZeileText(i);
        // On the excavation side (x stored negative). The page puts a load at the excavation level or below
        // it; the calculation carries one on a berm above it as well.
        p.wert(t.SohlLastX1[k], Bereich{-999.0f, 0.0f, "m"},
               gebettet("Lasten auf der Aushubseite ? von x1(m)", z));
        p.wert(t.SohlLastX2[k], Bereich{-999.0f, 0.0f, "m"},
               gebettet("Lasten auf der Aushubseite ? bis x2(m)", z));
        p.wert(t.SohlLastQ[k], kSpannung, gebettet("Lasten auf der Aushubseite ? q (kN/m2)", z));
        p.wert(t.SohlLastZ[k], kTiefe, gebettet("Lasten auf der Aushubseite ? Kote z(m)", z));
    }
    const int ks = std::min(StufenZahl(t.AnzZusatzSpannung), 15);
    for (int i = 1; i <= ks; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.wert(t.ZusZ[k], Tiefenzeile(i, t.ZusZ[k - 1]), Seite(kSeiteZusatz, az, "Kote z(m)", ZeileText(i)));
        p.wert(t.ZusSpannung[k], kSpannung, Seite(kSeiteZusatz, az, "kN/m2", ZeileText(i)));
    }
    const int kf = std::min(StufenZahl(t.AnzErddruckFaktor), 15);
    for (int i = 1; i <= kf; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.wert(t.EVerZ[k], Tiefenzeile(i, t.EVerZ[k - 1]),
               Seite(kSeiteErddruckVeraendern, az, "Kote z(m)", ZeileText(i)));
        p.wert(t.EVerFaktor[k], kBeiwert, Seite(kSeiteErddruckVeraendern, az, "Faktor", ZeileText(i)));
    }
}

// When stage s redistributes, as the calculation carries it out with active earth pressure on a wall other
// than the soldier pile wall and the bored piles with spacing calculated as one (which redistribute at once
// after the rules of the soldier pile wall's page, whatever the file says).
// The figures 6, 7 and 8 redistribute only before the superposition (a time 1 to 4); the redistribution after
// it (time 0) knows the figures 1, 2, 4 and 5 only, so a time 0 would leave their pressure as it is. For the
// figures 0, 6, 7 and 8 the switch "eah mit eph überlagern" is the user's choice and the time carries it out:
// 1 or 3 superpose, 2 or 4 do not (the figures 7 and 8 always redistribute down to the excavation level, so 1
// and 3, 2 and 4 are alike); figure 0 superposes also at time 0 and with the switch off never.
void UmlagerungsZeitpunkt(Pruefung& p, int s) {
    if (!p.fehlt() || P.Erddruckart != 1 || P.Wandart == 1 || P.Wandtyp == 5) return;
    const int figur = StufenZahl(StufeVon(s).UmFigur);
    if (figur != 0 && figur != 6 && figur != 7 && figur != 8) return;
    const int zeit = P.UmZeit[s];
    const bool ueberlagern = P.kzUeb[s] == 1;
    if (figur == 0 && !ueberlagern) return;
    const bool passt =
        ueberlagern ? (zeit == 1 || zeit == 3 || (figur == 0 && zeit == 0)) : (zeit == 2 || zeit == 4);
    if (passt) return;
    std::string zeile = Seite(kSeiteUeberlagerung, Stufe(s), "Zeitpunkt") + " = " + std::to_string(zeit) +
                        "; bei der Umlagerungsfigur " + std::to_string(figur) +
                        (ueberlagern ? " mit" : " ohne") + " \"eah mit eph überlagern ?\" zulässig " +
                        (ueberlagern ? (figur == 0 ? "0, 1, 3" : "1, 3") : "2, 4");
    if (zeit == 0 && figur != 0)
        zeile += " (die Figur " + std::to_string(figur) + " wird vor der Überlagerung umgelagert)";
    p.text(zeile + ".");
}

void Aushub(Pruefung& p) {
    for (int s = 1; s <= P.AnzAush; ++s) {
        const std::string az = Stufe(s);
        Aushubtabelle(p, s);
        p.wert(P.ZWasserErdAush[s], kWasser, Seite(kSeiteAushub, az, "Wasserkote erdseitig (m)"));
        p.wert(P.AushubWert19[s], kBetrag, Datei("Wert 19 im " + az));
        p.wert(P.Ze1Fig6Aush[s], kTiefe, Seite(kSeiteUmlagerung, az, "Figur 6: Kote ze1"));
        // When and what is redistributed, as the options of the redistribution and superposition pages set
        // them.
        p.ganz(P.UmZeit[s], 0, 4, Seite(kSeiteUeberlagerung, az, "Zeitpunkt"));
        p.schalter(P.UmArt[s], Seite(kSeiteUmlagerung, az,
                                     "umzulagernder Erddruck (0: aus Bodengewicht und großflächigen Lasten, "
                                     "1: aus Bodengewicht und ALLEN Auflasten)"));
        p.schalter(P.kzUeb[s], Seite(kSeiteUeberlagerung, az, "eah mit eph überlagern ?"));
        UmlagerungsZeitpunkt(p, s);
        p.wert(P.EpsFuss6Aush[s], kVerhaeltnis, Seite(kSeiteUmlagerung, az, "Figur 6: eps am Wandfuß"));
        for (int k = 1; k <= P.AnzFigur6Aush[s]; ++k) {
            p.wert(P.Fig6Verh(s, k), kBeiwert,
                   Seite(kSeiteUmlagerung, az, "Figur 6: Verhältniswert", ZeileText(k)));
            p.wert(P.Fig6Z(s, k), Tiefenzeile(k, P.Fig6Z(s, k - 1)),
                   Seite(kSeiteUmlagerung, az, "Figur 6: Kote z(m)", ZeileText(k)));
        }
        if (s <= 20) {
            p.schalter(P.FussGebettet[s], Seite(kSeiteGebettet, az, "Wandfuß elastisch gebettet ?"));
            for (int k = 1; k <= P.BettAnz[s]; ++k) {
                p.wert(P.BettT(s, k), Tiefenzeile(k, P.BettT(s, k - 1)),
                       Seite(kSeiteGebettet, az, "t(m) ab Aush.", ZeileText(k)));
                p.wert(P.BettC(s, k), kBettung,
                       Seite(kSeiteGebettet, az, "Horiz. Bettung (MN/m3) des Wandfußes:", ZeileText(k)));
            }
        }
        p.schalter(P.kzWasserenthAush[s],
                   Seite(kSeiteZusatz, az, "Wasserdruck in den Zusatzspannungen enthalten"));
        if (auto f = VorgabeErddruckPruefen(s)) p.text(*f);
        const int nE = static_cast<int>(P.EphGeg(s, 0));
        float vorige = 0.0f;
        for (int k = 1; k <= nE && k <= 15; ++k) {
            p.wert(P.TEphGeg(s, k), Bereich{vorige, 999.0f, "m"},
                   Seite(kSeiteErdwiderstand, az, "t(m) ab Aush.", ZeileText(k)));
            p.wert(P.EphGeg(s, k), kSpannung, Seite(kSeiteErdwiderstand, az, "eph", ZeileText(k)));
            vorige = P.TEphGeg(s, k);
        }
        // The page sets the last row to the wall foot (t = 99 - zAush, or more); a list read from a file may
        // end above it, where no passive resistance is known to the foot the calculation finds or is given.
        const int letzte = std::min(nE, 15);
        const float t99 = 99.0f - StufeVon(s).zAush;
        if (letzte >= 1 && p.fehlt() && !(P.TEphGeg(s, letzte) >= t99 - 0.001f))
            p.text(Seite(kSeiteErdwiderstand, az, "t(m) ab Aush.", "letzte Zeile, " + ZeileText(letzte)) +
                   " = " + Zahl(P.TEphGeg(s, letzte)) + " m; die Liste muß von t = 0 bis t = " + Zahl(t99) +
                   " m (Wandfuß, 99 m) reichen.");
    }
}

// The design values of the section and the factors of the safety pages: the adaptation factor as its box
// keeps it, the pile diameters of bored pile walls, and the axis distance of the reinforcement inside the
// section it reinforces.
void Bemessungsangaben(Pruefung& p) {
    p.wertOderNull(P.EtaAnpass, Bereich{0.2f, 1.0f, ""},
                   Seite(kSeiteSicherheiten, {}, "Anpassungsfaktor eta ="));
    constexpr Bereich kPfahl{0.2f, 3.0f, "m"};
    p.wertOderNull(P.BPfDUeb, kPfahl,
                   Seite(kSeiteWand, "Bohrpfahlwand überschitten", "Pfahldurchmesser d (m)"));
    p.wertOderNull(P.BPfD, kPfahl, Seite(kSeiteWand, "Bohrpfähle mit Abstand", "Pfahldurchmesser d (m)"));
    // The section height of the concrete walls: the diaphragm wall's thickness, the pile's diameter.
    float h = 0.0f;
    if (P.Wandtyp == 3) h = P.DWand;
    if (P.Wandtyp == 4) h = P.BPfDUeb;
    if (P.Wandtyp == 5 || P.Wandtyp == 6) h = P.BPfD;
    // The profile's name (the first word of its line) stands in the heading of the steel check behind the
    // grade, on a soldier pile wall before the spacing of the piles: 80 columns carry 10 characters there
    // (the soldier pile list has 7 at most) and 33 on the other walls (the sheet pile list has 14).
    const int32_t kProfilName = P.Wandart == 1 ? 10 : 33;
    const std::string zeile = vb::LTrim(P.ProfilName);
    const std::string name = zeile.substr(0, zeile.find(' '));
    for (const auto& [text, was] : {std::pair{name, "Name"}, std::pair{P.ProfilText, "Text"}})
        if (p.fehlt() && vb::Len(text) > kProfilName)
            p.text(std::string(was) + " des Stahlprofils \"" + text + "\" hat " +
                   std::to_string(vb::Len(text)) + " Zeichen; zulässig höchstens " +
                   std::to_string(kProfilName) + " Zeichen.");
    // The values of the steel profile, as the preparation of the run reads them from its line: those of the
    // shipped lists with a wide margin for the user's own (0: a value the line lacks, which leaves the
    // profile unchecked with a notice).
    if (P.Wandtyp == 1 || P.Wandtyp == 2) {
        struct Profilwert {
            float v;
            Bereich b;
            const char* was;
        };
        for (const Profilwert& w :
             {Profilwert{P.ProfilWert3, {100.0f, 1.0e6f, "cm4"}, "Trägheitsmoment I"},
              Profilwert{P.ProfilWert5, {10.0f, 20000.0f, "cm3"}, "Widerstandsmoment W"},
              Profilwert{P.ProfilWert1, {5.0f, 1000.0f, "cm2"}, "Querschnittsfläche A"},
              Profilwert{P.ProfilWert4, {0.2f, 5.0f, "cm"}, "Stegdicke s"},
              Profilwert{P.ProfilWert2, {5.0f, 200.0f, "cm"}, "Profilhöhe h"}})
            p.wertOderNull(w.v, w.b, std::string(w.was) + " des Stahlprofils \"" + name + "\" (Profilliste)");
    }
    if (p.fehlt() && h > 0.0f && h <= 10.0f && !(P.d1Rand >= 0.0f && P.d1Rand < 50.0f * h))
        p.text(Seite(kSeiteBemessung, {}, "d1(cm) = c + Bü + ds/2") + " = " + Zahl(P.d1Rand) +
               " cm; zulässig 0 bis unter " + Zahl(50.0f * h) +
               " cm (die halbe Querschnittshöhe h = " + Zahl(100.0f * h) + " cm).");
}

// The project's texts that the report prints and the project file and the slip-circle input hold: a NUL
// character ends a text for every program that reads them. The header and footer texts are those the project
// file was written with (the header dialog's).
void Texte(Pruefung& p) {
    struct Text {
        const std::string& text;
        std::string ort;
    };
    const Anzeigen::Heft504Texte& h = Anzeigen::H504.Dialog;
    auto kopf = [](const char* was) { return std::string("Kopf- und Fußzeilen, ") + was; };
    const Text texte[] = {{P.ProjBez, Seite(kSeiteStart, {}, "Projekt-Bezeichnung ...")},
                          {P.ProjNr, Seite(kSeiteStart, {}, "Projekt-Nummer")},
                          {P.PosName, Seite(kSeiteStart, {}, "Position")},
                          {P.Datum, Seite(kSeiteStart, {}, "Datum")},
                          {P.Kommentar[5], Seite(kSeiteStart, {}, "Kommentar", ZeileText(1))},
                          {P.Kommentar[6], Seite(kSeiteStart, {}, "Kommentar", ZeileText(2))},
                          {P.Kommentar[7], Seite(kSeiteStart, {}, "Kommentar", ZeileText(3))},
                          {P.Kommentar[8], Seite(kSeiteStart, {}, "Kommentar", ZeileText(4))},
                          {P.Kommentar[9], Datei("Kommentarzeile 9")},
                          {P.Kommentar[10], Datei("Kommentarzeile 10")},
                          {h.txtVerfasser, kopf("Verfasser")},
                          {h.txtVerfasser2, kopf("Verfasser (2. Zeile)")},
                          {h.txtBauwerk, kopf("Bauwerk")},
                          {h.txtDatum, kopf("Datum")},
                          {h.txtBauteil, kopf("Bauteil")},
                          {h.txtBlock, kopf("Block")},
                          {P.SeitenVorsatz, kopf("Vorsatz der Seitennummer")},
                          {h.txtVorgang, kopf("Vorgang")},
                          {h.txtAsbNr, kopf("ASB Nr.")},
                          {P.ProfilName, Datei("Name des Stahlprofils")},
                          {P.ProfilText, Datei("Text des Stahlprofils")},
                          {P.Herstellart, Seite(kSeiteUmlagerung, {}, "Herstellart")}};
    for (const Text& t : texte) {
        const std::size_t k = t.text.find('\0');
        if (p.fehlt() && k != std::string::npos)
            p.text(t.ort + " enthält an Stelle " +
                   std::to_string(vb::Len(std::string_view(t.text).substr(0, k)) + 1) +
                   " ein Nullzeichen; zulässig sind nur Textzeichen.");
    }
}

} // namespace

std::optional<std::string> VorgabeErddruckPruefen(int s) {
    if (s < 1 || s > MaxAushub) return std::nullopt;
    Pruefung p;
    const std::string az = Stufe(s);
    const float zahl = P.EahGeg(s, 0);
    const int n = zahl > 0.0f && zahl < 16.0f ? static_cast<int>(zahl) : 0;
    float vorige = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const float z = P.ZEahGeg(s, k);
        p.wert(z, k == 1 ? Bereich{0.0f, 0.0f, "m"} : Bereich{vorige, 99.0f, "m"},
               Seite(kSeiteErddruckGegeben, az, "Kote z(m)", ZeileText(k)));
        p.wert(P.EahGeg(s, k), kSpannung, Seite(kSeiteErddruckGegeben, az, "eah(kN/m2)", ZeileText(k)));
        vorige = z;
    }
    // The page stores the level 99 for a last row above 98.99; a list read from a file may end anywhere.
    if (n >= 1 && p.fehlt() && !(P.ZEahGeg(s, n) >= 98.999f))
        p.text(Seite(kSeiteErddruckGegeben, az, "Kote z(m)", "letzte Zeile, " + ZeileText(n)) + " = " +
               Zahl(P.ZEahGeg(s, n)) + " m; die Liste muß von z = 0 bis z = 99 (Wandfuß) reichen.");
    return p.ergebnis();
}

std::optional<std::string> AnkerNeigungPruefen(int i) {
    if (i < 1 || i > 13) return std::nullopt;
    Pruefung p;
    p.wert(P.AnkerNeigungGrad[i], kAnkerNeigung, Seite(kSeiteAnker, Ankerzeile(i), "Neigung (°)"));
    return p.ergebnis();
}

std::optional<std::string> UmlagerungsfigurPruefen(int s) {
    if (s < 1 || s > MaxAushub) return std::nullopt;
    Pruefung p;
    const std::string az = Stufe(s);
    const int figur = StufenZahl(StufeVon(s).UmFigur);
    const std::string ort = P.Erddruckart == 2 ? Seite(kSeiteReduktion, az, "Reduktionsfigur")
                                               : Seite(kSeiteUmlagerung, az, "Umlagerungsfigur");
    if (P.Erddruckart == 2)
        p.code(figur, {0, 1, 2}, ort);
    else if (P.Wandart == 1) // the soldier pile wall has neither its own figure 6 nor figure 7
        p.code(figur, {0, 1, 2, 4, 5, 8},
               Seite(kSeiteUmlagerung, az + ", Trägerbohlwand", "Umlagerungsfigur"));
    else
        p.code(figur, {0, 1, 2, 4, 5, 6, 7, 8}, ort);
    if (p.fehlt() && P.Erddruckart != 2 && figur != 0 && StufenZahl(StufeVon(s).AnzAnker) == 0 &&
        (P.WandKopf == 1 || P.WandKopf == 4))
        p.text(
            ort + " = " + std::to_string(figur) +
            "; ohne Anker oder Steife bei nicht gehaltenem Wandkopf ist nur 0 (keine Umlagerung) zulässig.");
    if (p.fehlt())
        if (auto f = EigeneFigurPruefen(s, figur)) p.text(*f);
    return p.ergebnis();
}

std::optional<std::string> EigeneFigurPruefen(int s, int figur) {
    if (s < 1 || s > MaxAushub || figur != 6 || P.Erddruckart != 1 || P.Wandart == 1) return std::nullopt;
    const std::string az = Stufe(s);
    const int n = P.AnzFigur6Aush[s];
    if (n < 1)
        return Seite(kSeiteUmlagerung, az, "selbst definierte Umlagerungsfigur 6:") +
               " ohne Zeilen; bei der Umlagerungsfigur 6 ( beliebige Figur ) zulässig 1 bis 15 Zeilen "
               "von z = 0 bis zur Kote ze2.";
    bool flaeche = false;
    for (int k = 1; k <= std::min(n, 15); ++k)
        flaeche = flaeche || P.Fig6Verh(s, k) != 0.0f;
    if (!flaeche)
        return Seite(kSeiteUmlagerung, az, "Figur 6: Verhältniswert") + " = 0 in " +
               (n == 1 ? std::string("der Zeile 1")
                       : "allen " + std::to_string(std::min(n, 15)) + " Zeilen") +
               "; bei der Umlagerungsfigur 6 ( beliebige Figur ) zulässig mindestens ein Wert über 0.";
    return std::nullopt;
}

std::optional<std::string> BodenschichtenPruefen() {
    Pruefung p;
    Bodenangaben(p);
    Bodenschichten(p);
    return p.ergebnis();
}

std::optional<std::string> EingabeBereichePruefen() {
    Pruefung p;
    Texte(p);
    Bemessungsangaben(p);
    Allgemein(p);
    Schichten(p);
    Boeschungen(p);
    Aushub(p);
    Anker(p);
    Lasten(p);
    return p.ergebnis();
}

std::string BerechnungNichtMoeglich(const std::string& zeile) {
    return "Die Berechnung ist nicht möglich:\r\n" + zeile + "\r\nBitte die Eingabe überprüfen.";
}

std::string EingabeNichtUebernommen(const std::string& zeile) {
    return "Die Eingabe kann so nicht übernommen werden:\r\n" + zeile + "\r\nBitte den Wert ändern.";
}

std::string FeldOrt(std::string_view seite, const std::string& wo, std::string_view feld,
                    const std::string& zeile) {
    return Seite(seite, wo, feld, zeile);
}

std::string EingabeFehlt(const std::string& ort, std::string_view was) {
    return "Die Eingabe kann so nicht übernommen werden:\r\n" + ort + ": " + std::string(was) +
           " angegeben.\r\nBitte einen Wert eingeben.";
}

std::string ZahlMitKomma(float v) {
    return Zahl(v);
}

} // namespace zorm1
