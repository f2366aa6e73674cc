#pragma once
// Anchor bookkeeping per project support level (1..13): the level data stage a hands over ("ZORGLFR"), the
// largest anchor forces over the stages and load cases, the anchor lengths the deep slip plane found, and what
// the verification stage keeps of them from one call to the next within a run. It keeps them in memory
// (Ankerbuchdatei, held by the run) and writes them to the working file "ZORGLF." as their record, each value as
// a reader of that file gets it back.
//
// "ZORGLFR":  EtaGl, AnzAnkerGesamt / per level: level, inclination (degrees), lmin, lmax.
// "ZORGLF.":  EtaGl, AnzAnkerGesamt, GlfMaxAushub, GlfMaxGesamt / per level: level, inclination
//             (radians), lmin, lmax, length found, largest force of the load case, largest force
//             of the run, largest length of the run.
// EtaGl, AnzAnkerGesamt and ZAuflager live in zorm1::P; GlfMaxAushub, GlfMaxGesamt, AnkerKraft and
// the stage's forces AnkerAh in zormd::N. More than 13 levels abandon the calculation (zor::CalcAbort).
#include <array>
#include <cstdint>
#include <vector>

#include "earthpressure/handover_a.h"
#include "frame/project_data.h"
#include "verification/state.h"

namespace zormd {

struct Ankerbuchzustand {
    std::array<float, kMaxAnkerSlots + 1> AnkerNeigungRad{};          // inclination (radians)
    std::array<float, kMaxAnkerSlots + 1> AnkerLminD{}, AnkerLmaxD{}; // length range (m), 0 and 0: strut
    std::array<float, kMaxAnkerSlots + 1> AnkerGlfWert{};             // length found in the load case (m)
    std::array<float, kMaxAnkerSlots + 1> AnkerKraftMax{};            // largest Ah in the load case (kN/m)
    std::array<float, kMaxAnkerSlots + 1> AnkerAhMax{};               // largest Ah of the run (kN/m)
    std::array<int16_t, kMaxAnkerSlots + 1> AnkerMaxLF{}, AnkerMaxAushub{}; // where it was reached
    std::array<float, kMaxAnkerSlots + 1> AnkerLaengeBem{};                 // largest length of the run (m)
    std::array<float, kMaxAnkerSlots + 1> AnkerKraftAktiv{}; // force of the purely active run (kN/m)
};

extern Ankerbuchzustand AB;

// The start value of the largest forces of a load case and of the run: no stage with a valid result has reached
// the level yet.
inline constexpr float kKeineAnkerkraft = -9999.0f;

// Back to the state at program start.
void AnkerbuchZuruecksetzen();

// What "ZORGLF." holds, as its reader gets it: what the bookkeeping keeps from one call to the next.
struct Ankerbuchdatei {
    float EtaGl = 0.0f; // the required safety in force (a stage's own value carries on in its load case)
    int16_t AnzAnkerGesamt = 0;
    float GlfMaxAushub = 0.0f, GlfMaxGesamt = 0.0f;
    // per level: level, inclination (radians), lmin, lmax, length found, largest force of the load case,
    // largest force of the run, largest length of the run
    std::vector<std::array<float, 8>> Lagen;
};

// The support levels stage a handed over: EtaGl, AnzAnkerGesamt and ZAuflager into the project data, the
// inclinations (converted to radians) and the length ranges into the bookkeeping.
void GlfrLesen(const zormcom::Ankerlagendatei& a);
// What the bookkeeping keeps as it stands: the required safety and the levels of the project (p), the extents
// of the deep slip plane (n), per level the bookkeeping (ab).
Ankerbuchdatei Ankerbuch(const zorm1::ProjectData& p, const Nachweiszustand& n, const Ankerbuchzustand& ab);
// Writes buch to "ZORGLF." (replacing it) and returns it as a reader of the file gets it.
Ankerbuchdatei GlfSchreiben(Ankerbuchdatei buch);
// Takes the bookkeeping kept (as "ZORGLF." holds it) back into memory and derives AnkerKraft and, in a purely
// active run with global safety, AnkerKraftAktiv.
void GlfLesen(const Ankerbuchdatei& buch);

// Bookkeeping before the deep-slip-plane section of a call (resets at stage 1, running maxima); what it keeps
// goes to buch. A stage without a valid result (mitErgebnis false: its foot search, its seepage or its bedding
// springs did not settle) still resets at stage 1 but adds nothing to the maxima: its forces are no forces of
// the wall, and neither the anchor tables nor the design may take them.
void AnkerbuchVorher(const zormcom::Ankerlagendatei& lagen, Ankerbuchdatei& buch, bool mitErgebnis);
// Bookkeeping after the check of the stage: lengths found per level, maxima; what it keeps goes to buch. A
// stage without a valid result adds neither its lengths nor its forces.
void AnkerbuchNachher(Ankerbuchdatei& buch, bool mitErgebnis);

} // namespace zormd
