#pragma once
// The echo of the input in the report (file 6, already open with its page head): the data as
// the run will use them, with explanatory notes. Part of the first stage of a run; the echo
// also sets a few working values (see the functions).

#include "frame/findings.h"

namespace zorma {

// What the echo of the input does not verify (findings) or leaves to the user (questions): a sloped
// excavation bottom steeper than the friction angle of its soil (findings and questions of a stage, for every
// load case: lastfall 0).
struct Echourteil {
    zor::Befunde Befunde;
    zor::Rueckfragen Rueckfragen;
};

// General notes, safety concept, wall, wall head and earth-pressure options, soil
// parameters with the computed coefficients, given coefficients and slopes.
// Clears kzStroem and kzHydGrBr for an open wall (Wandart 1), and SchichtKach / SchichtKpch
// of layers without active / passive cohesion.
void EchoAllgemeinWandBoden();

// Excavation stages with their options, bedding notes, load cases, anchors of the vertical
// equilibrium and of the deep slip plane. Loads every stage (AushNr, AushubLaden,
// BettungStufe, UeberlagernNoetig) and sets kzUeb(s) := 1 where superposition is needed;
// leaves the last stage and the last load case (LFNr, NKopf, AnzLastLuft, AnzLastErd) current. Returns what a
// stage's sloped bottom leaves unverified or to the user.
Echourteil EchoAushubLastenAnker();

} // namespace zorma
