#pragma once
// A wall whose head is free and which is held at its foot only: hinged in rock, or a support (anchor or
// strut) at the foot, without bedding. The beam alone is then a mechanism (it turns about the foot), and it
// stands only where the passive resistance in front of it, mobilised as far as needed, balances the moment of
// the actions about the foot while the point that holds the foot only pushes (its reaction towards the earth
// side: the rock's "Felslag.+", a strut in compression). The wall turns about its foot, so the soil in front
// is mobilised most at its top: the passive resistance is applied whole from its top and reduced below.
//
// Depths in m below the wall head, ordinates in kN/m2, forces in kN/m, moments in kNm/m about the foot.
#include <cstddef>
#include <utility>
#include <vector>

#include "earthpressure/diagrams.h"

namespace zormc {

// How the passive resistance holds a free wall head at its foot.
struct FreierKopf {
    enum class Ergebnis {
        Gehalten,             // the wall stands: the passive resistance as applied is `Erdwiderstand`
        SicherheitZuKlein,    // it stands only with less safety than the design values carry (`Sicherheit`)
        ErdwiderstandZuKlein, // even the whole passive resistance takes less than the moment needed
        PunktMuessteZiehen,   // the whole passive resistance would do, but only with the foot's point pulling
        LastenZurErdseite,    // the actions turn the wall about the foot towards the earth side
    };
    Ergebnis Art = Ergebnis::Gehalten;
    double MNoetig =
        0.0;            // moment of the actions about the foot (positive turning the wall to the excavation)
    double MGanz = 0.0; // moment of the whole passive resistance about the foot
    double KraftGanz = 0.0;  // force of the whole passive resistance
    double MGroesst = 0.0;   // the largest moment the passive resistance gives while the point only pushes
    double Punktkraft = 0.0; // the point's reaction of the equilibrium found (positive: it pushes)
    // Gehalten: the most the point takes in a state the wall can take, the passive resistance whole from its
    // top down to where its moment about the foot is the one needed and none below (the least passive force
    // that gives that moment).
    double PunktGroesst = 0.0;
    // SicherheitZuKlein: the factor on the characteristic passive resistance (eta times the design one) with
    // which the equilibrium, the point pushing, is just reached; at least 1, less than eta.
    double Sicherheit = 0.0;
    // The passive resistance as applied (Gehalten): whole down to zVoll, times Faktor below it; zVoll at the
    // top of the diagram when it is mobilised in proportion throughout.
    float zVoll = 0.0f;
    float Faktor = 0.0f;
    bool Anteilig = false;             // mobilised in proportion throughout (Faktor everywhere)
    double Kraft = 0.0;                // the force of the passive resistance as applied
    zor::Ordinatenliste Erdwiderstand; // negative ordinates, as the passive list of the statics
};

// Actions on the wall about its foot: their resultant (kN/m, positive towards the excavation) and their moment
// about the foot (kNm/m, positive turning the wall to the excavation).
struct Lastwirkung {
    double Kraft = 0.0;
    double Moment = 0.0;
};

// The actions of the load diagram `diagramm` above zFuss about the foot (trapezoids between its points; the
// depths below zFuss count as none).
Lastwirkung WirkungAmFuss(const zor::Ordinatenliste& diagramm, float zFuss);

// The passive diagram `erdwiderstand` (negative ordinates, positive ones count as none) mobilised from its top:
// whole down to zBis, `faktor` times it below (a jump at zBis, where zBis lies inside the diagram).
zor::Ordinatenliste ErdwiderstandVonOben(const zor::Ordinatenliste& erdwiderstand, double zBis, double faktor);

// The equilibrium of a free head held at its foot zFuss under the actions `einwirkungen` (every load of the
// wall without any passive resistance: the load diagram and the wall's own loads and moments, as Lastwirkung
// about the foot) and the passive resistance `erdwiderstand`
// (design ordinates: the characteristic ones divided by eta; negative, positive ordinates count as none).
// Moments about the foot: the passive resistance has to give MNoetig. Where the whole passive resistance
// gives at least that, it is mobilised in proportion (factor MNoetig / MGanz) when the point then pushes: the
// point's reaction is what the horizontal equilibrium leaves, the actions' resultant less the passive force.
// Where in proportion the point would pull (the passive force the moment needs exceeds the actions'
// resultant, as it does wherever the passive resistance acts below the actions' resultant), the passive
// resistance is mobilised from its top: whole down to a depth zVoll and by one factor below it, so that its
// force equals the actions' resultant less 0.002 kN/m (the point just pushes, by less than a force the report
// shows) and its moment the one needed. The largest moment with the point pushing is that of the passive
// resistance whole from its top down to where its force reaches the actions' resultant; where that is less
// than needed, the design values give no equilibrium. The same with the passive resistance s times the design
// one: the least s that reaches the moment needed gives the safety eta / s; where it is 1 or more, the wall
// stands, only its safety is short (SicherheitZuKlein), otherwise there is no equilibrium. Only the depths
// above zFuss count.
FreierKopf FreierKopfAmFuss(const Lastwirkung& einwirkungen, const zor::Ordinatenliste& erdwiderstand, float zFuss,
                            float eta);
// The same for actions that are a load diagram alone (positive towards the excavation).
inline FreierKopf FreierKopfAmFuss(const zor::Ordinatenliste& einwirkungen, const zor::Ordinatenliste& erdwiderstand,
                                   float zFuss, float eta) {
    return FreierKopfAmFuss(WirkungAmFuss(einwirkungen, zFuss), erdwiderstand, zFuss, eta);
}

// The passive diagram `erdwiderstand` (negative ordinates, positive ones count as none) in a band: `oben`
// times it above the depth a, `band` times it between a and b, none below b (jumps at a and b).
zor::Ordinatenliste Erdwiderstandsband(const zor::Ordinatenliste& erdwiderstand, double a, double b, double oben,
                                       double band);

// The pieces in which a foot under supports mobilises the passive diagram `erdwiderstand` from its top: from
// the depth where it begins down to zFuss, split at its points and at `grenzen` (the supports' levels), each
// part in equal pieces of at most `laenge` m. Empty where it gives nothing above zFuss.
std::vector<std::pair<float, float>> Erdwiderstandsstuecke(const zor::Ordinatenliste& erdwiderstand, float zFuss,
                                                           const std::vector<float>& grenzen, double laenge);

// A foot hinged in rock under supports (or under a head whose deflection is held), not bedded: the wall is a
// beam on the supports and the rock, the passive resistance in front of it a load of that beam. The rock and
// the supports only push; a rock that would pull carries nothing, where the others hold the wall without it
// (the foot then moves away from it, towards the earth side). The soil in front gives between none and its
// design value. Of the states the wall can take so, the supports get the forces the wall puts on them, never
// the least: the passive resistance is mobilised only as far as the rock and the supports need it to push,
// from its top (where it gives them the most for its force), so that the supports take the most.
//
// The beam is linear: each force that holds the wall is its force under the actions alone plus, for every
// piece of the passive resistance, what that piece adds times the share of it applied. These are the inputs,
// from solutions of the beam; the state is a function of them.
struct Felsstuetzung {
    // The actions without any passive resistance about the foot (the load diagram and the wall's own loads
    // and moments).
    Lastwirkung Einwirkungen;
    zor::Ordinatenliste Erdwiderstand; // design ordinates, negative
    float zFuss = 0.0f;
    // The depths of the points above the foot that hold the wall: the supports, and 0 for a head whose
    // deflection is held.
    std::vector<float> Stuetzen;
    // The forces that hold the wall under the actions alone (positive where they push it towards the earth
    // side): the rock's first, then the others in the beam's order; with the rock holding, and with it idle
    // (OhneFels empty: without the rock the beam is a mechanism).
    std::vector<double> MitFels, OhneFels;
    // The wall's deflection (mm, positive towards the excavation) at the points left idle: at the supports
    // the configuration leaves idle (their depths in Frei), and, with the rock idle, at the foot after them;
    // under the actions alone with the rock holding and idle. WGrenze: the most it may reach at each idle
    // support, where the wall still moves away from it (the deflection it kept from the stages before).
    std::vector<float> Frei;
    std::vector<double> WGrenze;
    std::vector<double> WMitFels, WOhneFels;
    // The deflection (mm, positive towards the excavation) at the middle of each piece of the passive
    // resistance under the actions alone, with the rock holding and idle (empty: the largest forces ask no
    // movement of the soil in front).
    std::vector<double> WStueckeMitFels, WStueckeOhneFels;
    struct Stueck {
        float zOben = 0.0f, zUnten = 0.0f;
        std::vector<double> MitFels, OhneFels;   // what the piece, whole, adds to each force
        std::vector<double> WMitFels, WOhneFels; // and to the deflections at the idle points
        std::vector<double> WStueckeMitFels, WStueckeOhneFels; // and at the middle of each piece
    };
    std::vector<Stueck> Stuecke; // from the top of the passive resistance down to the foot
};

// The most a force that holds the wall takes in a configuration of Felsstuetzung (its supports in force,
// the rock holding or idle), over every state the wall can take in it: each piece of the passive resistance
// applied with a share between 0 and 1, every force in force pushing (at least 0), the wall moving away from
// every idle point (at an idle support no further towards the excavation than WGrenze, at an idle rock
// towards the earth side, by at most kWegGleich), and (where WStuecke are given) a piece carrying a share
// only where the wall at its middle moves towards the soil in front (towards the excavation; towards the
// earth side by at most kWegGleich): the soil in front pushes only where the wall pushes into it. The beam is
// linear, so every force and deflection is linear in the shares and, for a given set of pieces that may carry
// a share (the others none, these with the wall moving towards the soil), each largest force a linear
// programme (BeschraenktesProgramm). The set is found by steps that never lose the state reached: from every
// piece, from the pieces towards which the wall moves without any passive resistance, and from those with all
// of it, a piece without a share whose movement condition binds is let go and a piece let go towards which
// the state moves is taken back, until the set repeats (at most 20 steps); the largest of these local optima
// is the answer. It is a state the wall can take, the most found, not proved the most of all such states. Per
// force of the inputs' order: whether any such state exists (Erreichbar), the largest force and the shares
// (one per piece) of the state that gives it. The rock's own (index 0) is not sought. Where the programme
// stops at its bound of steps (Abgebrochen) after it has found a state, Kraft is that state's force, a lower
// bound of the largest: the caller says so (a "***" line); where it stops before, the force is not Erreichbar
// and Abgebrochen says why.
struct Kraftgrenze {
    bool Erreichbar = false;
    double Kraft = 0.0;
    std::vector<double> Anteile;
    bool Abgebrochen = false;
};
inline constexpr double kWegGleich = 0.01;
std::vector<Kraftgrenze> GroessteKraefte(const Felsstuetzung& eingabe, bool felsTraegt);

// A wall held at one point zPunkt (a support, or the head at 0 whose deflection alone is held) and by nothing
// at its foot zFuss (a foot in the soil whose force C is idle, or a free foot), not bedded: the beam alone
// turns about the point, so statics alone gives its state, and it stands where the passive resistance in
// front of it gives the moment of the actions about the point. The most the point takes (positive where it
// pushes the wall towards the earth side) over such states: each piece (from, to) of the passive diagram
// `erdwiderstand` (design ordinates, negative) with a share between none and whole, so that the point takes
// the actions' resultant less the passive force, the least passive force that gives the moment needed: the
// pieces farthest from the point first. The wall turns about the point, the pieces on the side it turns
// towards the soil in front only (below the point where the actions turn the wall below it towards the
// excavation); nurUnten: only the pieces below the point (a foot in the soil, whose C would take the foot
// moving towards the earth side). Not Erreichbar where the pieces cannot give the moment, or the point would
// have to pull.
Kraftgrenze GroessteKraftUmPunkt(const Lastwirkung& einwirkungen, const zor::Ordinatenliste& erdwiderstand,
                                 const std::vector<std::pair<float, float>>& stuecke, float zPunkt,
                                 float zFuss, bool nurUnten);

struct FelsMitStuetzen {
    enum class Ergebnis {
        Gehalten,           // the state found: the forces `Kraefte`, the passive resistance as applied
        KeinGleichgewicht,  // with everything pushing the wall gets less than the moment it needs
        LastenZurErdseite,  // the actions turn the wall about its foot towards the earth side
        KraftMuessteZiehen, // no share of the passive resistance lets every force push: `Zieht` pulls `Zug`
    };
    Ergebnis Art = Ergebnis::Gehalten;
    // The moment of the actions about the foot (positive turning the wall to the excavation), and the most
    // that the passive resistance (at most its design value) and the supports give about it while they and
    // the rock push: the passive resistance above the top support whole from its top, as far as the actions'
    // resultant goes, the rest at the top support's lever.
    double MNoetig = 0.0, MGroesst = 0.0;
    // The passive resistance applied: the first `Ganz` pieces whole, `Anteil` of the next one, none below; the
    // depth down to which it acts, the piece's share counted as its length (zBis), its force and the whole
    // one's.
    std::size_t Ganz = 0;
    double Anteil = 0.0;
    float zBis = 0.0f;
    double Kraft = 0.0, KraftGanz = 0.0;
    bool FelsTraegt = true;      // false: the rock idle, the others hold the wall
    std::vector<double> Kraefte; // the forces of the state, as the inputs order them (the rock's 0 when idle)
    std::size_t Zieht = 0;       // KraftMuessteZiehen: the force that pulls least in the state that pulls least
    double Zug = 0.0;            //  and its pull (kN/m, positive)
};

FelsMitStuetzen FelsfussMitStuetzen(const Felsstuetzung& eingabe);

} // namespace zormc
