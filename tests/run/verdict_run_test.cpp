// The verdict of whole runs. Every check the report of a run prints as not met makes the run "nicht
// nachgewiesen": headless it ends with status 1 and one box that lists each finding with load case, stage, the
// check and its figure against the required one, in the order of the report. A run that meets every check ends
// complete and says nothing. A table of projects made from the examples and the test data by a few changed
// values, per check one that does not meet it; the five examples and the strutted wall in ground water meet
// every check (their heave, deep slip plane, slip circle, earth supports, equilibria and design are checked and
// met). The figures of the box come by hand where the check has a closed form; where they rest on values of
// the statics (the heave's soil weight and wall foot), the hand formula takes those values from the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/project/frmLast0.h"
#include "frame/project_data.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/kept_findings.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;
using Bericht = std::vector<std::string>;

// The first number of the report line that holds `marke`, at the first position after it.
double UrteilZahlNach(const Bericht& zeilen, const std::string& marke) {
    for (const std::string& z : zeilen) {
        const std::size_t p = z.find(marke);
        if (p == std::string::npos) continue;
        std::size_t a = z.find_first_not_of(' ', p + marke.size());
        const std::size_t e = z.find(' ', a);
        return zortest::Berichtszahl(z.substr(a, e == std::string::npos ? std::string::npos : e - a));
    }
    ADD_FAILURE() << "no line with \"" << marke << "\"";
    return 0.0;
}

// A line of the box: it begins with `anfang`, then its figure, then `rest`; the figure is the hand value
// (when one is given) read at the report's digits and rounded to the side on which the check fails, so that
// it never reads better than it is: from the hand value up to one last digit above it where the rest begins
// with " > " (a utilisation, a stress), down to one below it where it begins with " < " (a safety, a sum),
// each within `toleranz` of the hand value.
struct UrteilZeile {
    std::string anfang;
    std::string rest;
    std::function<double(const Bericht&)> hand;
    double toleranz = 0.005; // half of the last printed digit
};

struct UrteilFall {
    const char* name;
    const char* beispiel;
    void (*aendern)(); // nullptr: the project as it is
    std::vector<UrteilZeile> box; // none: every check met
};

// Seen by a user: the strutted diaphragm wall in ground water with the buoyant weight in front of the wall at
// 3 kN/m3 in its four layers, the water in the pit of stages 2 and 3 at 1 m below the excavation level (8.5 and
// 13.0 m), and its first load case removed.
void GrundbruchNichtSicher() {
    for (int i = 1; i <= 4; ++i)
        P.SchichtGammaAuftriebAush[i] = 3.0f;
    P.Aushubstufen[2].ZWasserLuft = 8.5f;
    P.Aushubstufen[3].ZWasserLuft = 13.0f;
    P.Aushubstufen[3].ZWandfuss = 27.0f;
    frmLast0::LFLoesch(1);
}

// Residual head of the former EAU, E 115 (the model 2 of the heave check): hr = dh / (1 + (1 + dh /
// tx)^0.3333) with the head difference dh = 13.0 - 3.0 = 10 m (water in the pit, behind the wall) and the
// seepage path in front tx = zF - 13.0 below the pit's water; the utilisation 10 hr gamH / (gamGstb GBr),
// gamH 1.30, gamGstb 0.95 (BS-T). The wall foot zF (total wall length of stage 3) and the soil's weight GBr
// above it, which the seepage iteration gives, come from the report. The given foot of stage 3 at 27 m: at
// 26,13 m (the foot the run took for the foot entered) the soil in front is too weak to let the strut at 2 m
// push in any state (its state pulls 9,53 kN/m), and the statics refuses the stage before the heave check.
double GrundbruchModell2(const Bericht& bericht) {
    const Bericht stufe = zortest::Zustandstabelle(bericht, 1, 3);
    const double zF = UrteilZahlNach(stufe, "Gesamte Wandlänge       =");
    const double GBr = UrteilZahlNach(stufe, "GBr =");
    const double dh = 13.0 - 3.0, tx = zF - 13.0;
    const double hr = dh / (1.0 + std::pow(1.0 + dh / tx, 0.3333));
    return 10.0 * hr * 1.30 / (0.95 * GBr);
}

// The cantilevered sheet pile wall after Blum with a web of 2 mm and a section 12 cm high: the largest shear
// force of the design is the force C halved (Blum's C at 100 % fixity, examples/Spundwand_Blum.md: 248.3 kN/m),
// tau = 10 x 124.15 / 0.2 / 12.0 = 517.3 N/mm2 against fyd / sqrt(3) = 186 (S 355); at the foot, where the force
// C acts and the moment vanishes, the comparison stress is about sqrt(3) tau = 896.0 against 1.1 x 323. The
// statics of the wall does not depend on the profile (it is determinate).
void SpundwandSchmalerSteg() {
    P.ProfilName = "AZ18-700           37800    1800   139.2    0.2     12SPW";
}

// The anchored soldier pile wall with its anchor no longer than 8.30 m: its deep slip plane at that length has
// the safety 1.36 in load case 1 (examples/Traegerbohlwand_Anker.md, by the force polygon of the slip body),
// short of 1.50; in load case 2 less still.
void AnkerZuKurz() {
    P.AnkerLmax[1] = 8.3f;
}

// The strutted diaphragm wall 0.25 m thick instead of 0.60 m: the largest moment is beyond the section.
void SchlitzwandZuDuenn() {
    P.DWand = 0.25f;
}


// The largest magnitude of the first number after `marke` over all report lines that hold it.
double GroessterBetragNach(const Bericht& zeilen, const std::string& marke) {
    double m = 0.0;
    for (const std::string& z : zeilen)
        if (z.find(marke) != std::string::npos) m = std::max(m, std::fabs(UrteilZahlNach({z}, marke)));
    return m;
}

// The anchored soldier pile wall with its soldiers (HEB 260) 4.0 m apart instead of 2.0 m: each carries twice
// the load. The stress check of the profile, sigma = 1000 max|M| / Wy + 10 max|N| / A, with Wy = 1148 cm3 and
// A = 118.4 cm2 of a HEB 260 (profile tables) and the largest moment and axial force per soldier of all stages
// from the report's summaries ("je Träger": min M = -349.4 kNm, min N = -571.6 kN): 304.4 + 48.3 = 352.6 N/mm2
// against 270 N/mm2 (S 355 after the EAB, global safety).
void TraegerWeitAuseinander() {
    P.ABohl = 4.0f;
}
double TraegerSpannung(const Bericht& b) {
    return 1000.0 * GroessterBetragNach(b, "min M    =") / 1148.0 + 10.0 * GroessterBetragNach(b, "min N    =") / 118.4;
}

// The anchored bored pile wall with bar anchors of St 500 / 550 whose strengths are entered in kN/cm2 (50 /
// 55) instead of N/mm2. The force of one anchor (examples/Bohrpfahlwand.md): A = 222.09 x 1.125 x 2.0 / cos
// 20° = 531.8 kN; the bar it needs, d = sqrt(4000 A gamM / (pi 0.96 fy)) = sqrt(4000 x 531.8 x 1.15 / (pi x
// 0.96 x 50)) = 127 mm, and for the test force sqrt(4000 x 1.1 A / (pi 0.8 ft)) = 130.1 mm, counted as the
// table counts (rounded up) 131: both beyond the table's largest diameter of 99 mm. With 500 / 550 N/mm2 the
// same anchor needs 40 mm.
void AnkerstahlInKNproCm2() {
    P.AnkerStahlStreck = 50.0f;
    P.AnkerStahlFliess = 55.0f;
}

// The cantilevered sheet pile wall in undrained clay (phi = 0, c = 30 kN/m2). With
// phi = 0 both coefficients are 1: below the excavation level the design active pressure grows by gamG gamma =
// 1.2 x 18 = 21.6 kN/m2 per metre, the design passive resistance only by gamma / gamRe = 18 / 1.3 = 13.8 (from
// 2c / 1.3 = 46.2 at the excavation level, where the active pressure already stands at about 48): the net load
// never turns towards the pit, no depth makes the moment about the foot vanish, the Blum search finds no foot.
// The design is on: it takes nothing from the stage without a result (the one stage of the wall), so the box
// names no steel stress of the search's last trial (some 43,000 N/mm2), only the stage.
void BlumImTon() {
    for (int i = 1; i <= P.AnzErd; ++i)
        P.SchichtPhi[i] = 0.0f;
    P.SchichtCa[1] = P.SchichtCp[1] = 30.0f;
}

const UrteilFall kUrteilFaelle[] = {
    // The examples meet every check.
    {"Spundwand_Blum", "Spundwand_Blum", nullptr, {}},
    {"Spundwand_verankert", "Spundwand_verankert", nullptr, {}},
    {"Traegerbohlwand_Anker", "Traegerbohlwand_Anker", nullptr, {}},
    {"Schlitzwand_Steife", "Schlitzwand_Steife", nullptr, {}},
    {"Bohrpfahlwand", "Bohrpfahlwand", nullptr, {}},
    // The heave check of the strutted wall in ground water (stages 2 and 3) is met.
    {"Schlitzwand_gesteift_GW", "Schlitzwand_gesteift_GW", nullptr, {}},
    {"hydraulic heave not met",
     "Schlitzwand_gesteift_GW",
     GrundbruchNichtSicher,
     {{"Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2) = ", " > 1,00", GrundbruchModell2}}},
    // The cantilever of the test data: its passive wall friction (delta_p = -15 degrees) lifts it more than
    // its weight and the earth pressure hold it down; the figure is the report's Summe V2(k).
    {"vertical equilibrium not met",
     "Spundwand_frei",
     nullptr,
     {{"Lastfall 1, Aushub 1: vertikales Gleichgewicht, Summe V2(k) = ", " < 0 (Toleranz: >= -1,00)",
       [](const Bericht& b) { return UrteilZahlNach(b, "V2(k)="); }}}},
    {"steel profile's shear stress not met",
     "Spundwand_Blum",
     SpundwandSchmalerSteg,
     {{"Stahlprofil, tau = ", " > 186 N/mm2", [](const Bericht&) { return 10.0 * 248.3 / 2.0 / 0.2 / 12.0; },
       517.3 * 0.001},
      {"Lastfall 1, Aushub 1: Stahlprofil, Vergleichsspannung, sigma(V) = ", " > 355,3 N/mm2",
       [](const Bericht&) { return std::sqrt(3.0) * 10.0 * 248.3 / 2.0 / 0.2 / 12.0; }, 896.0 * 0.001}}},
    {"deep slip plane not met",
     "Traegerbohlwand_Anker",
     AnkerZuKurz,
     // The lengths required are the least whole centimetres that meet the check by the force polygons by hand
     // of examples/Traegerbohlwand_Anker.md: 8.40 m gives 1.430, 8.49 m 1.496 and 8.50 m 1.504 in load case
     // 1; 8.80 m gives 1.475, 8.84 m 1.499 and 8.85 m 1.505 in load case 2 (8.90 m, 1.534, the next tenth,
     // was named).
     {{"Lastfall 1, Aushub 2: tiefe Gleitfuge, Anker 2,00 m: eta = ",
       " < 1,50 bei 8,30 m, erforderlich 8,50 m", [](const Bericht&) { return 1.36; }},
      {"Lastfall 2, Aushub 2: tiefe Gleitfuge, Anker 2,00 m: eta = ",
       " < 1,50 bei 8,30 m, erforderlich 8,85 m",
       {}}}},
    {"section overloaded",
     "Schlitzwand_Steife",
     SchlitzwandZuDuenn,
     {{"Bewehrung (örtliche N, M, Q), ", " Querschnitt(e) nicht bemessbar", {}},
      {"Bewehrung, Querschnitt überlastet", "", {}}}},
    {"soldier pile overloaded",
     "Traegerbohlwand_Anker",
     TraegerWeitAuseinander,
     {{"Stahlprofil, sigma(M + N) = ", " > 270 N/mm2", TraegerSpannung, 0.1}}},
    {"anchor bar beyond the table",
     "Bohrpfahlwand",
     AnkerstahlInKNproCm2,
     {{"Anker in 3,00 m, erf.d = 131 > 99", "", {}}}},
    {"stage without a valid result",
     "Spundwand_Blum",
     BlumImTon,
     {{"Lastfall 1, Aushub 1: Fußsuche ohne Konvergenz", "", {}}}},
};

void PrintTo(const UrteilFall& f, std::ostream* os) {
    *os << f.name;
}

class Urteil : public zortest::LaufTest, public ::testing::WithParamInterface<UrteilFall> {};

TEST_P(Urteil, EveryCheckNotMetIsNamedInTheBoxAndARunThatMeetsEveryCheckEndsComplete) {
    const UrteilFall& f = GetParam();
    const std::string datei = f.aendern ? zortest::VarianteSchreiben(f.beispiel, "V1", f.aendern)
                                        : zortest::BeispielKopieren(f.beispiel, "V1");
    ASSERT_FALSE(datei.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    const int ende = zorrun::ProjektRechnen(datei);
    const Bericht bericht = zortest::Zeilen("V1.AUS");
    ASSERT_FALSE(bericht.empty());

    // The verdict boxes of the run (an overloaded section says so in a box of its own before it).
    std::vector<std::string> urteile;
    for (const auto& b : vb::headless::Log())
        if (b.prompt.rfind(zortest::kNichtNachgewiesenKopf, 0) == 0) urteile.push_back(b.prompt);
    // The report says its verdict in its closing section: the same as the run's end.
    const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht);
    if (f.box.empty()) {
        EXPECT_EQ(ende, zorrun::kLaufFertig);
        EXPECT_TRUE(zortest::OhneRueckfragen().empty());
        EXPECT_EQ(schluss.urteil, "nachgewiesen");
        EXPECT_TRUE(schluss.befunde.empty());
        // no line above the verdict says otherwise
        for (const std::string& z : bericht)
            EXPECT_EQ(z.find("nicht nachgewiesen"), std::string::npos) << z;
        return;
    }
    EXPECT_EQ(ende, zorrun::kLaufNichtFertig);
    EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
    ASSERT_EQ(urteile.size(), 1u);
    // Its lines: the head, an empty line, the findings, an empty line, the last line.
    zortest::Nichtnachweise erwartet;
    for (const UrteilZeile& z : f.box)
        erwartet.zeilen.push_back(z.anfang);
    EXPECT_EQ(zortest::BoxUnterschied(urteile[0], erwartet), "");
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; (e = urteile[0].find("\r\n", a)) != std::string::npos; a = e + 2)
        zeilen.push_back(urteile[0].substr(a, e - a));
    ASSERT_GE(zeilen.size(), f.box.size() + 2);
    // every finding of the box stands in the report's closing section, in the same words and order
    EXPECT_EQ(schluss.befunde,
              std::vector<std::string>(zeilen.begin() + 2, zeilen.begin() + 2 + f.box.size()));
    for (std::size_t i = 0; i < f.box.size(); ++i) {
        const UrteilZeile& z = f.box[i];
        const std::string& zeile = zeilen[i + 2];
        SCOPED_TRACE(zeile);
        ASSERT_EQ(zeile.rfind(z.anfang, 0), 0u);
        ASSERT_GE(zeile.size(), z.anfang.size() + z.rest.size());
        EXPECT_EQ(zeile.substr(zeile.size() - z.rest.size()), z.rest);
        if (!z.hand) continue;
        const std::string zahl = zeile.substr(z.anfang.size(), zeile.size() - z.anfang.size() - z.rest.size());
        const double gedruckt = zortest::Berichtszahl(zahl), hand = z.hand(bericht);
        const std::size_t komma = zahl.find(',');
        const double stelle =
            komma == std::string::npos ? 1.0 : std::pow(10.0, -double(zahl.size() - komma - 1));
        if (z.rest.rfind(" > ", 0) == 0) {
            EXPECT_GE(gedruckt, hand - z.toleranz);
            EXPECT_LE(gedruckt, hand + stelle + z.toleranz);
        } else {
            EXPECT_LE(gedruckt, hand + z.toleranz);
            EXPECT_GE(gedruckt, hand - stelle - z.toleranz);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projekte, Urteil, ::testing::ValuesIn(kUrteilFaelle),
                         [](const ::testing::TestParamInfo<UrteilFall>& i) {
                             std::string n;
                             for (const char c : std::string(i.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

} // namespace

namespace {

// The cantilever of Spundwand_Blum (excavated to 4 m, fixed after Blum) with its passive resistance given by
// the user: 0 at the excavation level, a pulling 30 kN/m2 in row 2 at t = 1 m (z = 5 m; the page asks for
// negative values and takes either sign) and -5000 kN/m2 in row 3 at t = 95 m. The wall cannot take a soil in
// front that pulls: the run ends at the stage, and the message, the report and the closing section name the
// row the user gave, not a depth where the pull shows, and ask for it pushing, not for another model.
class VorgegebenerErdwiderstand : public zortest::LaufTest {};

TEST_F(VorgegebenerErdwiderstand, APointThatPullsIsNamedWithItsRow) {
    const std::string datei = zortest::VarianteSchreiben("Spundwand_Blum", "V1", [] {
        P.EphGeg(1, 0) = 3.0f;
        P.TEphGeg(1, 1) = 0.0f;
        P.EphGeg(1, 1) = 0.0f;
        P.TEphGeg(1, 2) = 1.0f;
        P.EphGeg(1, 2) = 30.0f;
        P.TEphGeg(1, 3) = 95.0f;
        P.EphGeg(1, 3) = -5000.0f;
    });
    ASSERT_FALSE(datei.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    EXPECT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufNichtFertig);
    const std::string punkt =
        "der vorgegebene Erdwiderstand zieht: Zeile 2 der Seite \"Erdwiderstand gegeben\" (t = "
        "1,00 m ab Aushubsohle, z = 5,00 m) gibt eph = 30,00 kN/m2; der Boden vor der Wand "
        "kann nur drücken. Geben Sie den Erdwiderstand dort drückend (negativ) ein.";
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(vb::headless::Log()[0].prompt,
              "Lastfall 1, Aushub 1: der Zustand der Wand ist keiner, den sie annehmen kann: " + punkt +
                  " Der Aushubzustand ist nicht nachgewiesen; die Berechnung endet hier.");
    const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(zortest::Zeilen("V1.AUS"));
    EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
    EXPECT_EQ(schluss.befunde,
              std::vector<std::string>{"Lastfall 1, Aushub 1: Zustand der Wand unzulässig, " + punkt +
                                       " Die Berechnung endet hier."});
    for (const std::string& z : zortest::Zeilen("V1.AUS"))
        EXPECT_EQ(z.find("Überlagerung, mit elastischer Bettung"), std::string::npos) << z;
}

} // namespace

namespace {

// A bottom that falls at 45 degrees 2 m below the excavation level of the cantilever of Spundwand_Blum (BS-T:
// phi and c divided by 1,15), in a soil of phi 30 deg. With a cohesion of 2 kN/m2 it stands by Culmann to
// 4 c_d / gamma sin 45 cos phi_d / (1 - cos(45 - phi_d)) = 4,81 m (phi_d = atan(tan 30 / 1,15) = 26,660 deg,
// c_d = 1,739, gamma 18): verified, the notice and the closing section leave the rest to the user, and no
// line reads "nicht nachgewiesen" above "nachgewiesen". Without cohesion it stands at no depth: a finding of
// the stage, in the box and the closing section alike, and the run is not verified.
class SteileSohle : public zortest::LaufTest {};

TEST_F(SteileSohle, AFloorSteeperThanItsSoilIsVerifiedOnlyWithinWhatItsCohesionHolds) {
    for (const float c : {2.0f, 0.0f}) {
        SCOPED_TRACE(c);
        const std::string datei = zortest::VarianteSchreiben("Spundwand_Blum", "V1", [c] {
            auto& s = P.Aushubstufen[1];
            s.StBx1 = 0.0f;
            s.StBx2 = -2.0f;
            s.StBH = 2.0f;
            for (int i = 1; i <= P.AnzErd; ++i) {
                P.SchichtPhi[i] = 30.0f;
                P.SchichtCa[i] = P.SchichtCp[i] = c;
            }
        });
        ASSERT_FALSE(datei.empty());
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen(datei);
        const Bericht bericht = zortest::Zeilen("V1.AUS");
        const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht);
        std::vector<std::string> boxen;
        for (const auto& b : vb::headless::Log())
            boxen.push_back(b.prompt);
        ASSERT_EQ(boxen.size(), 1u);
        if (c > 0.0f) {
            const std::string frage =
                "Aushub 1: Standsicherheit der Sohlböschung ? 45,0° steiler als phi = 30,0°, "
                "2,00 m tief, nach Culmann bis 4,81 m Tiefe gehalten; Wasser, Sohllasten und "
                "andere Bruchformen prüfen";
            EXPECT_EQ(ende, zorrun::kLaufFertig);
            EXPECT_EQ(schluss.urteil, "nachgewiesen");
            EXPECT_EQ(schluss.fragen, std::vector<std::string>{frage});
            EXPECT_NE(boxen[0].find(frage), std::string::npos) << boxen[0];
            for (const std::string& z : bericht)
                EXPECT_EQ(z.find("nicht nachgewiesen"), std::string::npos) << z;
        } else {
            const std::string befund =
                "Aushub 1: Sohlböschung, 45,0° steiler als phi = 30,0°, Tiefe = 2,00 > 0,00 m Grenzhöhe";
            EXPECT_EQ(ende, zorrun::kLaufNichtFertig);
            EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
            ASSERT_FALSE(schluss.befunde.empty());
            EXPECT_EQ(schluss.befunde[0], befund);
            EXPECT_EQ(boxen[0].rfind(
                          std::string(zortest::kNichtNachgewiesenKopf) + "\r\n\r\n" + befund + "\r\n", 0),
                      0u)
                << boxen[0];
        }
    }
}

} // namespace
