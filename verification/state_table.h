#pragma once
// The state-quantity table of a load case and stage, its force rows, the foot line with the C force,
// the bedding table, and the beam arithmetic shared with the summary.
//
// Units as the statics solves the beam: depths m, EI MNm2/m, loads kN/m2, w mm, rotation mrad, M kNm/m,
// Q kN/m. The table is computed from the rows of the statics' solution (zormc::Wandloesung, rows 1 .. its end
// row), then printed to the report (file 6, open). Running extremes, support sums and anchor forces go to
// zormd::N (verification/state.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/handover_a.h"
#include "frame/findings.h"
#include "statics/stage.h"
#include "statics/state.h"

namespace zormd {

// Roots of a x^2 + b x + c = 0 into x1, x2. |a| < 0.001: both the linear root -c / b (0 when b is 0,
// which the caller rules out). A radicand below 0 (rounding) counts as 0.
void QuadGleichung(float& a, float& b, float& c, float& x1, float& x2);

// Depth grid of the wall w into N.KotenListe(1..n), N.AnzKoten := n: 0, the row depths +- 0.0001
// (clamped to its foot zFuss), then the inner points of every field (unsorted; the caller sorts).
void KotenRaster(const zormc::Wandloesung& w);

// One line of the state-quantity table (values in the units above).
struct Tabellenzeile {
    enum Art : int8_t {
        Kopf,  // head row: z, load, w, M, Q; with a supported head (zusatz 1) Q again as its force
        Kraft, // force row: M, Q, the jump dQ, a spring's constant (MN/m3) in w[3], the depth z (a support
               // of the project: its own level)
        Lastsprung, // load jump between two fields: z, load
        Zwischen1,  // next-support row inside a field: z, load, w, M, Q (star behind w)
        Zwischen2,  // zero-shear row inside a field: z, load, w, M, Q (star behind M)
        Aushubkote, // the excavation level: z
        Feldende,   // end of a field: z, load, w, M, Q
        // below the jump of the moment at a wall moment's level (the row above it, the end of the field
        // before, shows the moment above the jump): z, load, w, M, Q
        Momentsprung
    };
    // What a force row says of its force: nothing, a moment hinge, a support, an earth support, a spring.
    static constexpr int8_t kEnde = 0, kGelenk = 1, kAuflager = 2, kErdlager = 3, kFeder = 4;
    Art art = Feldende;
    std::array<float, 5> w{};
    int8_t zusatz = 0;
    bool plus = false; // the force of a support row is positive
};
struct Zustandstabelle {
    std::vector<Tabellenzeile> Zeilen;
    std::optional<float> zFussGegeben; // the stage's given foot (given, or in rock), a level of the table (m)
};

// The rows of the table with the extra rows inside fields (the next support, zero shear) and the force
// rows, walked through the rows of the solution w (its earth support's row w.ErdauflagerZeile; shears below
// the excavation level reduced by its fixity w.EinspErg): the running extremes, the support sums, the anchor
// forces, NegAuflagerFlag, the spring maximum, zEndeStatik and the foot point of the deep slip plane at
// zero shear are set on the way, the sums and flags reset first.
Zustandstabelle ZustandsgroessenBerechnen(const zormc::Wandloesung& w);

// Heading and the rows of the table; changes nothing.
void ZustandsgroessenDrucken(const Zustandstabelle& t);

// The force F of a support row of the beam at depth z becomes the force of the project support nearest to z
// within 5 mm, wherever it stands (above or below the excavation level): AnkerAh/AnkerAv of that support and
// the sums gain it; with none that near, nothing. The table gives it the force of every support row but the
// earth support's; a spring, a wall load or the earth support near a support's level is no support's force.
void AnkerkraftZuordnen(float& F, float& z);
// The support of the project (1..P.AnzAnkerGesamt) nearest to the depth z within 5 mm, the one
// AnkerkraftZuordnen gives a force at z; 0 when none is that near.
int NaechsteStuetze(float z);

// The foot line of the table: shear Q (kN/m) and moment M (kNm/m) of the last row before the end of the
// beam; the line is printed when floor(100 Q) is not 0.
struct Fusszeile {
    bool Zeile = false;
    float Q = 0.0f, M = 0.0f;
    float Z = 0.0f; // the foot's depth
};
// Its values from the rows of w; with the line, a foot hinged in rock takes the force -Q (N.FelslagerKraft),
// and asks the table's question where that pulls (N.NegAuflagerFlag); a given foot with Q < 0 loses its extra
// embedment (w.DeltaT = 0).
Fusszeile FussZeileBerechnen(zormc::Wandloesung& w);
// The foot line with the C force and the block of its extra embedment (w.CZuschlag, when the stage computed
// one), then the closing lines of the table; changes nothing but befunde, when given: a given foot that would
// need a force of its own (Q < 0: "Das Gleichgewicht ist nicht erfüllt") adds its finding.
void FussZeileDrucken(const zormc::Wandloesung& w, const Fusszeile& f, zor::Befunde* befunde = nullptr);

// The question the closing lines of the table leave to the user ("*** Negative Auflagerkraft zulässig ?"),
// once per support row of the table whose force is not positive (a held head, a support, an earth support),
// with where it acts and its force as the table prints them ("Auflager bei z = 3,50 m: -20,29 kN/m"); load
// case and stage as given. Empty when the table asks nothing.
zor::Rueckfragen NegativeAuflagerkraefte(const Zustandstabelle& t, int16_t lastfall, int16_t aushub);
// The same question for a foot hinged in rock whose line f pulls ("Felslag.-": the rock would hold the foot
// towards the excavation): "Felslager bei z = 8,00 m: -21,43 kN/m". Empty where it pushes or has no line.
zor::Rueckfragen FelslagerZug(const Fusszeile& f, int16_t lastfall, int16_t aushub);

// The balance of a solved stage as the table books its forces. The forces: the supports of the project as
// assigned to them (N.AnkerAh at their levels, with the force of a held head in N.SummeAnkerAh), the earth
// supports, the springs and the hinges' coupling forces as the force rows give them, and the foot's force
// -Q and moment M of the foot line. The load: the fields of the beam and the wall loads. Horizontally and in
// their moment about the foot the forces must cancel the load, within the digits the table prints (0.01
// per force row, printed or not, the support levels within 5 mm) and the single precision of the rows.
struct Kraftbilanz {
    bool Geschlossen = true;
    float Kraefte = 0.0f, Last = 0.0f;                 // horizontal (kN/m)
    float KraefteMoment = 0.0f, LastMoment = 0.0f;     // about the foot (kNm/m)
    bool HorizontalOffen = false, MomentOffen = false; // which of the two does not close
};
// Checks the stage just computed: the forces ZustandsgroessenBerechnen booked (N) and the foot line f of
// FussZeileBerechnen, called in that order, against the rows of the beam w.
Kraftbilanz KraftbilanzPruefen(const zormc::Wandloesung& w, const Fusszeile& f);
// When the balance is open: the "***" lines that name load case, stage and what does not close, and the
// same as a message to the user, which it returns. Nothing otherwise ("").
std::string KraftbilanzMelden(const Kraftbilanz& b);

// The bedding table of the stage (rows 1..: depth, given and reduced modulus; row 0 unused), when the statics
// reduced a spring (Da false otherwise): the table's foot level, and the last row reduced by more than 0.01.
struct Bettungstabelle {
    bool Da = false;
    float zFuss = 0.0f;
    std::vector<std::array<float, 3>> Zeilen = std::vector<std::array<float, 3>>(1);
    int Letzte = 0;
};
// From the table the statics handed on ("ZORBETTU"); sets N.AnzBettung and clears the statics' flag of the
// reduction (St.BettungReduziert). More than 250 rows abandon the calculation (zor::CalcAbort). The run's
// foot level (zormcom::Lauf.zFuss) stays as the statics found it.
Bettungstabelle BettungsTabelle(const zormc::Bettungsdatei& b);
// Prints the table (nothing without one); changes nothing.
void BettungsTabelleDrucken(const Bettungstabelle& t);

} // namespace zormd
