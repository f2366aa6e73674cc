#pragma once
// A wall whose head is free and whose foot is hinged in rock, without any support: the beam alone is a
// mechanism (it turns about the foot), and it stands only where the passive resistance in front of it,
// mobilised as far as needed, balances the moment of the actions about the foot while the rock at the foot
// only pushes (its reaction towards the earth side, the sign of "Felslag.+").
//
// Depths in m below the wall head, ordinates in kN/m2, forces in kN/m, moments in kNm/m about the foot.
#include "earthpressure/diagrams.h"

namespace zormc {

// How the passive resistance holds a free wall head on a foot hinged in rock.
struct Felskopf {
    enum class Ergebnis {
        Gehalten,             // the wall stands: the passive resistance as applied is `Erdwiderstand`
        ErdwiderstandZuKlein, // even the whole passive resistance takes less than the moment needed
        FelsMuessteZiehen,    // the whole passive resistance would do, but only with the rock pulling
        LastenZurErdseite,    // the actions turn the wall about the foot towards the earth side
    };
    Ergebnis Art = Ergebnis::Gehalten;
    double MNoetig =
        0.0;            // moment of the actions about the foot (positive turning the wall to the excavation)
    double MGanz = 0.0; // moment of the whole passive resistance about the foot
    double MGroesst = 0.0;  // the largest moment the passive resistance gives while the rock only pushes
    double Felskraft = 0.0; // the rock's reaction of the equilibrium found (positive: it pushes)
    // The passive resistance as applied (Gehalten): whole down to zVoll, times Faktor below it; zVoll at the
    // top of the diagram when it is mobilised in proportion throughout.
    float zVoll = 0.0f;
    float Faktor = 0.0f;
    bool Anteilig = false;             // mobilised in proportion throughout (Faktor everywhere)
    zor::Ordinatenliste Erdwiderstand; // negative ordinates, as the passive list of the statics
};

// The equilibrium of a free head on a foot hinged in rock at zFuss under the actions `einwirkungen` (the load
// diagram without any passive resistance; positive towards the excavation) and the passive resistance
// `erdwiderstand` (design ordinates, negative; positive ordinates count as none). Moments about the foot:
// the passive resistance has to give MNoetig. Where the whole passive resistance gives at least that, it is
// mobilised in proportion (factor MNoetig / MGanz) when the rock then pushes: the rock's reaction is what the
// horizontal equilibrium leaves, the actions' resultant less the passive force. Where in proportion the rock
// would pull (the passive force the moment needs exceeds the actions' resultant, as it does wherever the
// passive resistance acts below the actions' resultant), the passive resistance is mobilised from its top:
// whole down to a depth zVoll and by one factor below it, so that its force equals the actions' resultant
// less 0.002 kN/m (the rock just pushes, by less than a force the report shows) and its moment the one
// needed. The largest moment with the rock pushing is that of the passive resistance whole from its top
// down to where its force reaches the actions' resultant; where that is less than needed, no equilibrium
// with the rock pushing exists. Only the depths above zFuss count.
Felskopf FreierKopfImFels(const zor::Ordinatenliste& einwirkungen, const zor::Ordinatenliste& erdwiderstand,
                          float zFuss);

} // namespace zormc
