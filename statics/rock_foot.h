#pragma once
// A wall whose head is free and which is held at its foot only: hinged in rock, or a support (anchor or
// strut) at the foot, without bedding. The beam alone is then a mechanism (it turns about the foot), and it
// stands only where the passive resistance in front of it, mobilised as far as needed, balances the moment of
// the actions about the foot while the point that holds the foot only pushes (its reaction towards the earth
// side: the rock's "Felslag.+", a strut in compression). The wall turns about its foot, so the soil in front
// is mobilised most at its top: the passive resistance is applied whole from its top and reduced below.
//
// Depths in m below the wall head, ordinates in kN/m2, forces in kN/m, moments in kNm/m about the foot.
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

} // namespace zormc
