#pragma once
// A sand stage run through stage a and the earth-pressure stage in a working folder of its own, then
// handed to the statics. Sand gamma 18, phi 30, no wall friction: Ka = 1/3, Kp = 3 (global safety,
// Etap 1.5: design passive ordinate 36 (z - zAush)), EI 50 MNm2/m, free head, dry.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "earthpressure/report_file.h"
#include "earthpressure/stage_a.h"
#include "earthpressure/stage_b.h"
#include "frame/messages.h"
#include "frame/run_status.h"
#include "frame/stage_table.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/earthpressure/stage_b_fixture.h"

namespace statik_test {

using stageb_test::Sandstufe;
using zorm1::P;
using zormc::St;

class SandStatik : public Sandstufe {
protected:
    void SetUp() override {
        Sandstufe::SetUp();
        P.Einsp = 0.0f;
        P.gamGstb = P.gamH = 1.0f;
    }
    // Stage 1 as the test set it, then stage a, earth pressure and the statics.
    std::string Rechnen() {
        zormcom::AushubSpeichern(1);
        sicker_ = Eingabe().Sicker;
        return Durchlauf();
    }
    // Stage 1 a cantilever fixed after Blum, excavated to 6 m, under seepage from the water 2 m below the head
    // behind the wall to the excavation level in front of it.
    static void Unterstroemt() {
        P.Wandfuss = 4;
        P.ZWandfuss = 6.0f;
        P.zAush = 6.0f;
        P.ZWasserErd = 2.0f;
        P.ZWasserLuft = 6.0f;
        P.kzStroemEin = zormcom::Lauf.kzStroem = 1;
    }
    // Earth pressure and statics of the stage once more, from the seepage state the last pass left, as the
    // run hands them on.
    std::string Durchlauf() {
        erddruck_ = zormb::ErddruckBerechnen(eingabe_, sicker_);
        vb::Close(zorma::kBerichtDateiNr);
        return Statik();
    }
    // The statics of the stage on the earth pressure of the last pass.
    std::string Statik() {
        zor::Laufstatus status = zor::Laufstatus::Offen;
        statik_ = zormc::WandStatik(eingabe_, erddruck_, sicker_, {}, status);
        sicker_ = statik_.Sicker;
        return std::string(zor::Text(status));
    }
    zormcom::Sickerzustand sicker_;
    zormb::Erddruckergebnis erddruck_;
    zormc::Statikergebnis statik_;
    // Row of the result table of kind art nearest to depth z.
    static const zormc::Ergebniszeile* Zeile(float z, int art) {
        const zormc::Ergebniszeile* best = nullptr;
        for (int i = 0; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[i];
            if (static_cast<int>(r[zormc::kArt]) != art) continue;
            if (!best || std::fabs(r[zormc::kTiefe] - z) < std::fabs((*best)[zormc::kTiefe] - z)) best = &r;
        }
        return best;
    }
    static float KopfW() { return St.ErgebnisTabelle[1][zormc::kW]; }

    // The hand-over of stage a for stage 1 of the project as the test set it, written by hand: one load case
    // without loads, dry (buoyant unit weights 10). No stage a runs, no file is written.
    static zormcom::Eingabewerte EingabeAusWerten() {
        zormcom::Eingabewerte e;
        e.Lasten.AnzLF = 1;
        e.Lasten.Faelle.resize(1);
        e.Aushub.AnzAush = 1;
        zormcom::Aushubsatz stufe;
        stufe.stufe = P.Aushubstufen[1];
        stufe.kzUebAkt = P.kzUeb[1];
        e.Aushub.Stufen.push_back(stufe);
        e.Auftrieb = {1, {{10.0f, 10.0f}}};
        return e;
    }
    // The earth-pressure stage's result for the dry sand, written by hand: phi 30 in radians, Ka 1/3, Kp 3,
    // gamma 18; the active pressure 18 z / 3 = 6 z, no loads, no additional stress, no trial-plane list.
    static zormb::Erddruckergebnis ErddruckAusWerten() {
        zormb::Erddruckergebnis e;
        zormcom::Schichtsatz sand;
        sand.KaAnteil = 1.0f / 3.0f;
        sand.Dicke = 99.0f;
        sand.Phi = 30.0f * stageb_test::kGrad;
        sand.GammaAush = sand.Gamma = 18.0f;
        sand.GammaAuftriebAush = sand.GammaAuftrieb = 10.0f;
        sand.EI = 50.0f;
        sand.Kagh = 1.0f / 3.0f;
        sand.Kpgh = 3.0f;
        e.Schichten = {1, {sand}, 99.0f, 99.0f};
        e.Eah = Gerade({{0.0f, 0.0f}, {99.0f, 594.0f}});
        e.BegrLast = Gerade({{0.0f, 0.0f}, {99.0f, 0.0f}});
        e.ESumme = e.Eah;
        return e;
    }
    // A list of straight pieces through the given points (depth, ordinate).
    static zor::Ordinatenliste Gerade(std::initializer_list<std::pair<float, float>> punkte) {
        zor::Ordinatenliste l;
        for (const auto& [z, e] : punkte) {
            ++l.n;
            l.z[l.n] = z;
            l.e[l.n] = e;
        }
        return l;
    }
};

} // namespace statik_test
