#pragma once
// The search of the foot after Blum (a pass in foot mode 4): the fixed foot whose moment vanishes, or the hinged
// foot whose shear does (the free search of a given foot and of a partial fixity). Its residual, the moment
// (fixed) or the shear (hinged) at the trial foot, is continuous in the foot's depth except where the trial foot
// passes a load that acts on the wall at a point: there it jumps, the load entering the beam just above the
// foot. A jump across zero is no zero of the residual, and a zero where the residual turns back towards the side
// it started on is none of Blum's (the foot there is too short again, its force C would pull). The functions
// here keep the search from taking either: its steps land just above each jump and cross it by a step that is
// compared with nothing. The fixed foot's residual (minus the foot's moment) falls through Blum's zero, its
// force C pushing, whatever side it starts on: a wall whose moment at the load zero point is positive starts
// below zero, and its Blum foot lies where the residual, having risen above zero, falls back through it. Two
// zeros within one step (the residual rising above zero and falling back, as below a wall moment the foot
// passed) show no change of sign between the trial feet, only the turn of the residual between them: the
// foot's force C pulling at the upper (the residual rising) and pushing at the lower. Such a step is narrowed
// as a change of sign is.
//
// Depths in m below the wall head.
#include <vector>

namespace zormc {

// How near the search comes to a jump before it crosses it (m): the trial feet just above and just below it.
inline constexpr float kSprungAbstand = 0.002f;

// The depths below `zAb` (m) at which the residual of the foot search jumps, ascending: the wall loads of the
// load case that act in the stage (zormcom::LastWirkt1) with a moment (`gelenkFuss` false: the fixed foot's
// moment jumps there) or with a moment or a force (`gelenkFuss` true: the hinged foot's shear jumps at both), and
// the moment hinge (the beam changes there). Reads zormcom::Lauf and the project data.
std::vector<float> SprungTiefen(bool gelenkFuss, float zAb);

// The next trial step of the search from the foot `z` by the step `schritt` (> 0): the step itself where it
// passes no jump of `spruenge` (ascending); where it would, the step to kSprungAbstand above the first jump, or,
// from there (or nearer), across it to kSprungAbstand below it (and below any jump within that reach), a step
// whose residual has no change of sign to compare (`ueberSprung`). A load enters the beam at a foot at or below
// its depth.
struct Suchschritt {
    float schritt = 0.0f;
    bool ueberSprung = false;
    float sprung = 0.0f; // the (first) jump crossed, where ueberSprung
};
Suchschritt SchrittVorSprung(float z, float schritt, const std::vector<float>& spruenge);

// Whether the residual changing from `alt` to `neu` between two trial feet, without a jump between them, is a
// zero of the search: a change of sign away from the side the search started on (`startPositiv`: the residual
// of its first trial foot was positive). A residual of exactly 0 changes nothing.
bool SucheNullstelle(float alt, float neu, bool startPositiv);

// One search after Blum: the jumps of its residual below its start, the step of its sequence (1, 0.5, 0.2, ...
// m) the next trial step is cut from, and what it compares.
struct BlumSuche {
    std::vector<float> spruenge;
    float regel = 1.0f;
    bool ueberSprung = false;   // the step to the current trial foot crossed a jump
    float sprung = 0.0f;        // the jump it crossed
    bool startPositiv = false;  // the residual of the first trial foot was positive
    // The fixed foot's search: its zero runs from positive to negative whatever its start (startPositiv stays
    // true), and a step over a turn of the residual below zero is narrowed (Umkehr).
    bool fest = false;
    // The first jump across which the residual left the side it started on (0: none): where no zero follows,
    // the foot's moment changes its sign only there.
    float sprungUeberNull = 0.0f;
    // A turn being narrowed: the step of the sequence before it (0: none), and the depth down to which a turn
    // was narrowed to the least step without a zero (none is looked for above it again).
    float regelVorUmkehr = 0.0f;
    float umkehrGeprueft = 0.0f;
    // Whether the residual `neu` of trial foot `iter` (1: the first, whose sign it keeps) after `alt` of the foot
    // before is a zero of the search (SucheNullstelle); never across a jump.
    bool Nullstelle(int iter, float alt, float neu) {
        if (iter == 1) {
            startPositiv = fest || neu > 0.0f;
            return false;
        }
        if (ueberSprung) {
            if (sprungUeberNull == 0.0f && SucheNullstelle(alt, neu, startPositiv)) sprungUeberNull = sprung;
            return false;
        }
        return SucheNullstelle(alt, neu, startPositiv);
    }
    // Whether the fixed foot's residual, below zero at the trial foot `zAlt` (`alt`) and at the next one
    // (`neu`), turned between them without a jump: its force C pulling at the upper (the foot's shear `qAlt`
    // negative) and pushing at the lower (`qNeu` positive). Not above a turn narrowed without a zero.
    bool Umkehr(int iter, float zAlt, float alt, float neu, float qAlt, float qNeu) const {
        return fest && iter > 1 && !ueberSprung && alt < 0.0f && neu < 0.0f && qAlt < 0.0f && qNeu > 0.0f &&
               zAlt >= umkehrGeprueft;
    }
    // A turn narrowed to the least step at the trial foot `z` without a zero: the search goes on below it with
    // the step it had before.
    void UmkehrOhneNullstelle(float z) {
        umkehrGeprueft = z;
        if (regelVorUmkehr > 0.0f) regel = regelVorUmkehr;
        regelVorUmkehr = 0.0f;
    }
    // The step from the trial foot `z` to the next one (SchrittVorSprung with the step of the sequence).
    float Schritt(float z) {
        const Suchschritt s = SchrittVorSprung(z, regel, spruenge);
        ueberSprung = s.ueberSprung;
        sprung = s.sprung;
        return s.schritt;
    }
};

} // namespace zormc
