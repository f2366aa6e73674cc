#pragma once
// What the first stage of a run hands to the later ones, and its hand-over files.
//
// Stage a returns its hand-over as values (Eingabewerte); the run holds them for its stages, which load from
// them what they need. Each value is what a reader of its file gets back: the singles rounded to the seven
// digits the file holds (vb::WieGelesen), so that the values of a stage equal those its file gives. Stage a
// writes the files once, from those values, as the record of the run for the user and the later readers:
//   "ZORLAST"  loads of all load cases (Lastdatei; loaded by LastfallLaden)
//   "ZORAUSH"  all excavation stages (Aushubdatei; AushubdateiLaden)
//   "ZORZ11"   soil layers (angles in radians), slopes, stages of changed wall friction (Schichtdatei; the
//              earth-pressure stage restores its layer table from it at the start of every pass)
//   "ZORZ12"   buoyant unit weights (Auftriebsdatei; the statics' seepage iteration starts from them)
//   "zorz10"   the seepage iteration before its first pass (Sickerzustand; handed on by the statics)
//   "ZORGLFR"  the support levels with their inclinations and length ranges (Ankerlagendatei; the verification
//              stage's deep slip plane and anchor bookkeeping)
// and the working copy "WEXASAVE." of the input, whose head the earth-pressure stage restores for its trial
// slip planes (Eingabekopf). Item files: integers without a point, singles with up to seven significant digits.
//
// The values the loaders set for the current load case and stage, and the passive list built from user-given
// points, live in zormcom::Lauf (earthpressure/state.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/findings.h"
#include "frame/project_data.h"

namespace zormcom {

// ---- "ZORLAST"
struct Wandlast {
    float H = 0.0f, M = 0.0f, Z = 0.0f;
    std::array<int16_t, 9> NichtIn{}; // [0] the count, then the stages without the load
};
struct Flaechenlast {
    float Pv = 0.0f, Ph = 0.0f, XA = 0.0f, XE = 0.0f, Z = 0.0f, Dauer = 0.0f;
    std::array<int16_t, 9> NichtIn{};
    int16_t RuheProz = 0;
    float RuheFaktor = 0.0f;
};
struct Lastfallblock {
    std::vector<Wandlast> Luft;
    std::vector<Flaechenlast> Erd;
};
struct Lastdatei {
    int16_t AnzLF = 0;
    std::vector<Lastfallblock> Faelle; // load case 1 first
};

// ---- "ZORAUSH": a stage and the values of its own redistribution figure
struct Aushubsatz {
    zorm1::Aushubstufe stufe;
    int16_t AnzFigur6 = 0, UmZeitAkt = 0, UmArtAkt = 0, kzUebAkt = 0, kzWasserenth = 0;
    float Ze1Fig6 = 0.0f, EpsFuss6 = 0.0f;
    zorm1::Arr<float, 15> Fig6VerhAkt{}, Fig6ZAkt{};
};
struct Aushubdatei {
    int16_t AnzAush = 0;
    std::vector<Aushubsatz> Stufen; // stage 1 first
};

// ---- "ZORZ11": the layer table of stage a
struct Schichtsatz {
    float KaAnteil = 0, K0Anteil = 0, Feld3 = 0, Kote = 0, Dicke = 0, Phi = 0, DeltaA = 0, GammaAush = 0,
          GammaAuftriebAush = 0, DeltaP = 0;
    float Ca = 0, Cp = 0, Gamma = 0, GammaAuftrieb = 0, EI = 0, KaghVorgabe = 0, KachVorgabe = 0,
          KpchVorgabe = 0, KpghVorgabe = 0;
    float Kagh = 0, Kpgh = 0, Kach = 0, Kpch = 0, DeltaANeu = 0, DeltaPNeu = 0;
};
struct Schichtdatei {
    int16_t AnzErd = 0;
    std::vector<Schichtsatz> Schichten; // layer 1 first
    float KoteUnten = 0.0f;             // the top of the layer below the last (99)
    int16_t kzStroem = 0, kzHydGrBr = 0;
    float DickeLetzte = 0.0f;
    float DeltaZF = 0.0f; // radians
    int16_t AnzBoesch = 0;
    std::vector<std::array<float, 6>> Boeschungen; // X1, X2, Z1, Z2, Gamma, Phi
    std::array<int16_t, 13> DeltaNeuAushub{};      // 1..12
};

// ---- "ZORZ12"
struct Auftriebsdatei {
    int16_t AnzErd = 0;
    std::vector<std::array<float, 2>> Wichten; // buoyant unit weight behind and in front of the wall
};

// ---- "zorz10": the state of the seepage iteration between two passes
struct Sickerzustand {
    int16_t Geaendert = 0; // 1: the unit weights below were changed by the iteration (the pass repeats)
    int16_t Konv = 0;      // 1: the iteration has converged
    float WasserwichteErd = 10.0f, WasserwichteLuft = 10.0f, GefaelleErd = 0.0f, GefaelleLuft = 0.0f;
    std::vector<std::array<float, 2>> Schichten; // with Geaendert 1: the buoyant unit weights per layer
    // The pass that takes this state is the last the bound of the iteration allows (settled or not): the stage
    // closes with it, so it prints its earth pressure. Not in the file, which keeps its layout.
    bool Letzter = false;

    bool operator==(const Sickerzustand&) const = default;
};

// ---- "ZORGLFR": the project's support levels, for the deep slip plane and the anchor bookkeeping of the
// verification stage
struct Ankerlage {
    float Z = 0.0f;           // level (m)
    float NeigungGrad = 0.0f; // inclination (degrees)
    float Lmin = 0.0f, Lmax = 0.0f; // length range (m); 0 and 0: a strut
};
struct Ankerlagendatei {
    float EtaGl = 0.0f; // required safety of the deep slip plane
    int16_t AnzAnkerGesamt = 0;
    std::vector<Ankerlage> Lagen; // level 1 first
};

// ---- the head of the working copy "WEXASAVE.": slopes, general switches, texts, layers as entered
struct Eingabekopf {
    int16_t AnzBoesch = 0;
    std::vector<std::array<float, 6>> Boeschungen;
    int16_t Wandart = 0, WandKopf = 0, Erddruckart = 0;
    float KonzFaktor = 0.0f, Etap = 0.0f;
    int16_t BeiwerteGegeben = 0, WandreibungStufen = 0;
    float BBohl = 0.0f, ABohl = 0.0f;
    int16_t AnzErd = 0;
    float RuheProz = 0.0f;
    int16_t AnkerLaengen = 0;
    std::string ProjBez, ProjNr, PosName, GanzerNameOhneExt, Datum;
    // per layer: Dicke, Phi, DeltaA, DeltaP, Ca, Cp, Gamma, GammaAuftrieb, EI, GammaAush, GammaAuftriebAush
    std::vector<std::array<float, 11>> Schichten;
};

// Everything stage a hands over.
struct Eingabewerte {
    Lastdatei Lasten;
    Aushubdatei Aushub;
    Schichtdatei Schichten;
    Auftriebsdatei Auftrieb;
    Sickerzustand Sicker;
    Eingabekopf Kopf;
    Ankerlagendatei Ankerlagen;
    // What the echo of the input does not verify (a stage's sloped bottom that its soil does not hold) and
    // what it leaves to the user: the first findings and questions of the run.
    zor::Befunde Befunde;
    zor::Rueckfragen Rueckfragen;
};

// Loads load case lc into the current-load-case values: H, M, pv and ph are cleared first (wall loads 1..10,
// earth-side loads 1..15); the blocks of load cases 1..lc-1 are loaded and overwritten in turn, so entries beyond
// the counts of lc keep what earlier blocks left. AnzLF := the count of the file. A load case the file does not
// hold raises run-time error 62.
void LastfallLaden(const Lastdatei& lasten, int16_t lc);

// Loads the stages 1..s into the project data and the figure-6 values of stage s into the current values
// (AnzFigur6, Ze1Fig6, UmZeitAkt, UmArtAkt, kzUebAkt, kzWasserenth, EpsFuss6, Fig6VerhAkt, Fig6ZAkt); AnzAush :=
// the count of the file. A stage the file does not hold raises run-time error 62. The caller then loads stage s
// into the current-stage values with AushubLaden.
void AushubdateiLaden(const Aushubdatei& aushub, int16_t s);

// wirkt := 1 when wall load j of the current load case acts in stage P.AushNr, else 0.
void LastWirkt1(int16_t j, int16_t& wirkt);

// wirkt := 1 when earth-side load j of the current load case acts in stage P.AushNr, else 0.
// An acting load that is limited (ErdXE < 99) or heavier than 10 kN/m2 sets LastKleinFlag;
// the flag is never cleared here.
void LastWirkt2(int16_t j, int16_t& wirkt);

// Builds the passive list EphZ/EphE/AnzEph of the current stage from the user-given
// points: (0, 0), (zAush - 0.001, 0), then each given point with its ordinate divided by
// P.Etap; AnzEph = AnzEphGegeben + 2.
void ErdwiderstandVorgabe();

} // namespace zormcom

namespace zorma {

// Writers of the hand-over files from the project data and the run values of stage a: each writes its file
// and returns its values as a reader of the file gets them. Counts beyond what a file's layout can carry are
// refused with zor::CalcAbort before the file is opened (see PruefeUebergabeGrenzen).
zormcom::Lastdatei LastSchreiben();        // "ZORLAST"
zormcom::Aushubdatei AushSchreiben();      // "ZORAUSH"
zormcom::Ankerlagendatei GlfrSchreiben();  // "ZORGLFR"
zormcom::Schichtdatei Z11Schreiben();      // "ZORZ11"
zormcom::Auftriebsdatei Z12Schreiben();    // "ZORZ12"
zormcom::Sickerzustand SickerAnfang();     // "zorz10" before the first pass

// The head of the working copy "WEXASAVE." of the project data as they are, as a reader of the copy gets it.
zormcom::Eingabekopf ArbeitskopieKopf();

// Checks every count that the hand-over files carry against the arrays behind them
// (layers 1..12, slopes 0..8, stages 1..15, load cases 1..8 with at most 8 loads of each
// kind and 8 listed stages per load, figure-6 rows 0..15, support levels 0..13).
// Throws zor::CalcAbort with a message naming the first count out of range.
void PruefeUebergabeGrenzen();

} // namespace zorma
