// The example projects of examples/ and the examples of the tests in tests/data:
// - they are what the pages write: each one read through the start dialog, every page confirmed with OK as it
//   opens (safety pages, wall, soil, every stage, every load case, anchors, output and design) and saved with
//   "Programm beenden" is the file it was, statement by statement, but for what reading it sets (the two kept
//   values of statement 35, 100 and 10 where the file holds 0); those of examples/ are also what the pages write
//   when they are entered through them (example_scripts.h);
// - each runs through the program to "ENDE", and its key results are the hand calculation of its note
//   (examples/<name>.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/project/project_dialogs.h"
#include "dialogs/stages/stage_dialogs.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbfile.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "run/frmAuswahl.h"
#include "run/frmTitel.h"
#include "tests/run/confirm_pages.h"
#include "tests/run/example_copy.h"
#include "tests/run/example_scripts.h"
#include "tests/run/run_fixture.h"
#include "tests/run/page_fixture.h"
#include "tests/run/window_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace fs = std::filesystem;
using zorm1::P;

namespace {

std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < s.size()) {
        std::size_t e = s.find("\r\n", a);
        if (e == std::string::npos) e = s.size();
        z.push_back(s.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

// The lines in which two files differ, "line n: a -> b", at most 20.
std::vector<std::string> Unterschiede(const std::string& a, const std::string& b) {
    const auto x = Zeilen(a), y = Zeilen(b);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()) && out.size() < 20; ++i) {
        const std::string u = i < x.size() ? x[i] : "<none>", v = i < y.size() ? y[i] : "<none>";
        if (u != v) out.push_back("line " + std::to_string(i + 1) + ": " + u + " -> " + v);
    }
    return out;
}

struct Beispiel {
    const char* ordner; // ZOR_TEST_DATA or ZOR_EXAMPLES
    const char* name;
};
std::string Pfad(const Beispiel& b) {
    return (fs::path(b.ordner) / b.name).string();
}

const Beispiel kBeispielProjekte[] = {{ZOR_TEST_DATA, "Spundwand_frei"},
                               {ZOR_TEST_DATA, "Schlitzwand_gesteift_GW"},
                               {ZOR_TEST_DATA, "Traegerbohlwand_verankert"},
                               {ZOR_TEST_DATA, "Neubau_Spundwand_von_Hand"},
                               {ZOR_EXAMPLES, "Spundwand_Blum"},
                               {ZOR_EXAMPLES, "Spundwand_verankert"},
                               {ZOR_EXAMPLES, "Traegerbohlwand_Anker"},
                               {ZOR_EXAMPLES, "Schlitzwand_Steife"},
                               {ZOR_EXAMPLES, "Bohrpfahlwand"}};

class Seitenweg : public fenstertest::SeitenTest, public ::testing::WithParamInterface<Beispiel> {};

// The file as the program saves it right after reading it: reading sets nothing but the two kept values of
// statement 35 (from 0 to 100 and 10). Every other line of the example is a value the program keeps.
TEST_P(Seitenweg, ReadAndSavedTheExampleChangesOnlyWhatReadingSets) {
    const Beispiel b = GetParam();
    const std::string original = vb::ReadFileBytes(Pfad(b));
    ASSERT_TRUE(zorm1::EingabeLesen(Pfad(b)));
    ASSERT_TRUE(zorm1::EingabeSchreiben("gelesen"));
    for (const std::string& u : Unterschiede(original, vb::ReadFileBytes("gelesen"))) {
        const std::size_t pfeil = u.find(" -> ");
        const std::string vorher = u.substr(u.find(": ") + 2, pfeil - u.find(": ") - 2);
        const std::string nachher = u.substr(pfeil + 4);
        EXPECT_TRUE(vorher.rfind("0,0,", 0) == 0 && nachher == "100,10," + vorher.substr(4)) << u;
    }
}

TEST_P(Seitenweg, ConfirmedPageByPageAndSavedTheExampleIsWhatReadingItGives) {
    const Beispiel b = GetParam();
    ASSERT_TRUE(zorm1::EingabeLesen(Pfad(b)));
    ASSERT_TRUE(zorm1::EingabeSchreiben("gelesen"));
    const std::string gelesen = vb::ReadFileBytes("gelesen");
    Start();
    fs::copy_file(Pfad(b), projekt / b.name);
    vb::form<frmTitel>();
    seitenbestaetigung::AlleSeitenBestaetigen(projekt.string() + "/", b.name);
    for (const auto& m : vb::headless::Log())
        ADD_FAILURE() << "message: " << m.prompt;
    // nothing typed: "Abbruch" would end without asking whether to save
    EXPECT_FALSE(zorm1::EingabeGeaendert(zorm1::P, zorm1::P.GanzerName));
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
    std::string gespeichert = vb::ReadFileBytes((projekt / b.name).string());
    // The start dialog's OK names the project after the folder and name it was saved under: statement 3 then
    // holds that full name instead of the one stored in the example.
    const std::string neuerName = "\"" + (projekt / b.name).string() + "\"";
    const std::size_t stelle = gespeichert.find(neuerName);
    ASSERT_NE(stelle, std::string::npos) << "statement 3 holds the name the project was saved under";
    const auto zeilenAnfang = [](const std::string& t, long n) { // start of the line n (0-based)
        std::size_t p = 0;
        for (long i = 0; i < n && p != std::string::npos; ++i) p = t.find('\n', p) + 1;
        return p;
    };
    const long nr = std::count(gespeichert.begin(), gespeichert.begin() + static_cast<long>(stelle), '\n');
    const std::size_t z3 = zeilenAnfang(gelesen, nr);
    const std::string zeile3 = gelesen.substr(z3, gelesen.find('\n', z3) - z3);
    std::vector<std::string> namen; // the quoted texts of statement 3, quotes included
    for (std::size_t a = zeile3.find('"'); a != std::string::npos; a = zeile3.find('"', a + 1)) {
        const std::size_t e = zeile3.find('"', a + 1);
        if (e == std::string::npos) break;
        namen.push_back(zeile3.substr(a, e - a + 1));
        a = e;
    }
    ASSERT_GE(namen.size(), 4u);
    gespeichert.replace(stelle, neuerName.size(), namen[3]);
    EXPECT_TRUE(gespeichert == gelesen);
    for (const std::string& u : Unterschiede(gelesen, gespeichert))
        ADD_FAILURE() << u;
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Seitenweg, ::testing::ValuesIn(kBeispielProjekte),
                         [](const ::testing::TestParamInfo<Beispiel>& i) { return std::string(i.param.name); });

// The examples of examples/ entered through the pages (example_scripts.h) and saved: each is its file byte for
// byte. (ZOR_EXAMPLES_WRITE=1 writes the files anew from the scripts.)
struct Eingabe {
    const char* name;
    std::function<neuprojekt::Skript()> skript;
};
const Eingabe kEingaben[] = {{"Spundwand_Blum", beispielskripte::SpundwandBlum},
                               {"Spundwand_verankert", beispielskripte::SpundwandVerankert},
                               {"Traegerbohlwand_Anker", beispielskripte::TraegerbohlwandVerankert},
                               {"Schlitzwand_Steife", beispielskripte::SchlitzwandGesteift},
                               {"Bohrpfahlwand", beispielskripte::Bohrpfahlwand}};

class Seiteneingabe : public Seitenweg {};

TEST_F(Seiteneingabe, EveryExampleIsWhatThePagesWriteWhenItIsEnteredThroughThem) {
    for (const Eingabe& e : kEingaben) {
        SCOPED_TRACE(e.name);
        Start();
        vb::form<frmTitel>();
        neuprojekt::HeadlessAusfuehren(e.skript().schritte);
        for (const auto& m : neuprojekt::OhneFragen(vb::headless::Log()))
            ADD_FAILURE() << "message: " << m.prompt;
        EXPECT_EQ(vb::headless::focused().rfind("frmAuswahl.", 0), 0u) << vb::headless::focused(); // back home
        EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
        const std::string eingegeben = vb::ReadFileBytes((projekt / e.name).string());
        ASSERT_FALSE(eingegeben.empty());
        const fs::path datei = fs::path(ZOR_EXAMPLES) / e.name;
        if (std::getenv("ZOR_EXAMPLES_WRITE")) vb::WriteFileBytes(datei.string(), eingegeben);
        const std::string beispiel = vb::ReadFileBytes(datei.string());
        EXPECT_TRUE(eingegeben == beispiel);
        for (const std::string& u : Unterschiede(beispiel, eingegeben))
            ADD_FAILURE() << u;
    }
}


// ------------------------------------------------------------------------------------------------ key results

// The numbers of a report line (decimal comma), in order.
std::vector<double> BeispielZahlen(const std::string& zeile) {
    std::vector<double> out;
    for (std::string t : zortest::DezimalzahlTexte(zeile, zortest::Trenner::Komma)) {
        t[t.find(',')] = '.';
        out.push_back(std::stod(t));
    }
    return out;
}

// The lines of the report section of load case lf and stage s, from its head to the next head (with lf = 0 the
// whole report).
std::vector<std::string> AbschnittZeilen(const std::vector<std::string>& bericht, int lf, int s) {
    if (lf == 0) return bericht;
    std::vector<std::string> out;
    bool drin = false;
    for (const std::string& z : bericht) {
        if (const auto k = zortest::StufenKopf(z)) drin = k->lf == lf && k->aushub == s;
        if (drin) out.push_back(z);
    }
    return out;
}

// The marker of the row of the state-quantity table that holds the extreme moment (marked with "*").
const char* const kMomentZeile = "<M*>";

// One key result: the report section (load case, stage; 0, 0 for the whole report), the first line there that
// holds the marker (or, with an offset, the line that many below it), the number's index in that line, the hand
// value of the note and the difference allowed.
struct Kennwert {
    int lf, aushub;
    const char* marke;
    int versatz;
    std::size_t index;
    double hand, toleranz;
    const char* was;
};

// The value the report prints for a key result; NaN (and a failure) when the line or the number is missing.
double Gedruckt(const std::vector<std::string>& bericht, const Kennwert& k) {
    const auto abschnitt = AbschnittZeilen(bericht, k.lf, k.aushub);
    static const zortest::Muster extrem(R"(^\s+\d+,\d+\s+-?\d+,\d+\s+-?\d+,\d+\s+-?\d+,\d+\*)");
    for (std::size_t i = 0; i < abschnitt.size(); ++i) {
        const bool treffer = std::string(k.marke) == kMomentZeile ? extrem.Findet(abschnitt[i])
                                                                 : abschnitt[i].find(k.marke) != std::string::npos;
        if (!treffer) continue;
        const std::size_t z = i + static_cast<std::size_t>(k.versatz);
        const auto w = z < abschnitt.size() ? BeispielZahlen(abschnitt[z]) : std::vector<double>{};
        if (k.index < w.size()) return w[k.index];
        break;
    }
    ADD_FAILURE() << k.was << ": no number " << k.index << " at \"" << k.marke << "\"";
    return std::nan("");
}

class Beispielrechnung : public zortest::LaufTest {
protected:
    // The example in the folder "projekte" of the working folder, as the name it holds says, calculated to its
    // end; the report copy beside it, line by line.
    std::vector<std::string> Rechnen(const std::string& name) {
        fs::create_directories(ordner_ / "projekte");
        fs::copy_file(fs::path(ZOR_EXAMPLES) / name, ordner_ / "projekte" / name);
        EXPECT_EQ(zorrun::ProjektRechnen("projekte/" + name), zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        EXPECT_FALSE(fs::exists(ordner_ / "ZORDENDE.DOS")); // the outcome is a value, no marker file
        return zortest::Zeilen(ordner_ / "projekte" / (name + ".AUS"));
    }
    static void Pruefen(const std::vector<std::string>& bericht, const std::vector<Kennwert>& werte) {
        for (const Kennwert& k : werte)
            EXPECT_NEAR(Gedruckt(bericht, k), k.hand, k.toleranz) << k.was;
    }
};

// The cantilevered sheet pile wall after Blum (examples/Spundwand_Blum.md): coefficients of Coulomb, the load zero
// point, the embedment, the C force and the largest moment from the moments about the theoretical foot, the
// stress in AZ 18-700. The foot search stops within a few millimetres of the exact depth: forces and moments
// agree within 0.1 %.
TEST_F(Beispielrechnung, CantileveredSheetPileWallAfterBlum) {
    const auto b = Rechnen("Spundwand_Blum");
    Pruefen(b, {{0, 0, "akt. E-Druckbeiwert  kagh", 0, 0, 0.27942, 0.0006, "Kah"},
                {0, 0, "Widerstandsbeiwert   kpgh", 0, 0, 4.80693, 0.0006, "Kph"},
                {1, 1, "Erddruck:   z =", 0, 0, 4.454, 0.006, "load zero point"},
                {1, 1, "Rechn. Einbindetiefe", 0, 0, 3.687, 0.008, "embedment t"},
                {1, 1, kMomentZeile, 0, 0, 5.953, 0.008, "depth of the largest moment"},
                {1, 1, kMomentZeile, 0, 3, -188.96, 0.19, "largest moment"},
                {1, 1, "Kraft C -", 0, 1, 248.32, 0.25, "C force"},
                {0, 0, "sigma(M)   = 1000 *", 0, 1, 104.98, 0.051, "sigma(M) in AZ 18-700"}});
}

// The anchored sheet pile wall on a free earth support (examples/Spundwand_verankert.md): the embedment, the anchor
// force and the moments from the beam on the anchor and the earth support, whose reaction is the design passive
// force; the deep slip plane after Kranz for the anchor length found.
TEST_F(Beispielrechnung, AnchoredSheetPileWallOnAFreeEarthSupport) {
    const auto b = Rechnen("Spundwand_verankert");
    Pruefen(b, {{1, 2, "Rechn. Einbindetiefe", 0, 0, 2.093, 0.008, "embedment t"},
                {1, 2, "Auflag. +", 0, 2, 79.005, 0.08, "anchor force Ah,d"},
                {1, 2, "Erdlag. +", 0, 2, 145.74, 0.15, "earth support Bh,d"},
                {1, 2, kMomentZeile, 0, 0, 4.592, 0.008, "depth of the field moment"},
                {1, 2, kMomentZeile, 0, 3, 111.55, 0.11, "field moment"},
                {1, 2, "Ausnutz. =", 0, 1, 7.30, 0.001, "anchor length"},
                {1, 2, "Ausnutz. =", 0, 3, 105.72, 0.21, "possible Ah,k of the deep slip plane"},
                {1, 2, "Ausnutz. =", 0, 4, 0.9715, 0.006, "utilisation of the deep slip plane"}});
}

// The anchored soldier pile wall under global safety (examples/Traegerbohlwand_Anker.md): the deep slip plane after
// Kranz, the force polygon with the whole surface load on the substitute anchor wall, for the anchor length the
// search must find (the first 0.1 m step that holds: 8.40 m gives 1.43 and 8.50 m 1.50 in load case 1, 8.80 m
// gives 1.48 and 8.90 m 1.53 in load case 2), and the safety of the critical slip circle of each load case after
// DIN 4084 by an own slice calculation of that circle (the program iterates the safety to 0.01).
TEST_F(Beispielrechnung, AnchoredSoldierPileWallWithDeepSlipPlaneAndSlipCircle) {
    const auto b = Rechnen("Traegerbohlwand_Anker");
    Pruefen(b, {{1, 2, "eta = zul.SAh/Summ.Ah", 2, 1, 8.50, 0.001, "anchor length, load case 1"},
                {1, 2, "eta = zul.SAh/Summ.Ah", 2, 3, 173.92, 0.5, "possible Ah of the deep slip plane, load case 1"},
                {1, 2, "eta = zul.SAh/Summ.Ah", 2, 4, 1.504, 0.006, "safety of the deep slip plane, load case 1"},
                {2, 2, "eta = zul.SAh/Summ.Ah", 2, 1, 8.90, 0.001, "anchor length, load case 2"},
                {2, 2, "eta = zul.SAh/Summ.Ah", 2, 3, 234.22, 0.7, "possible Ah of the deep slip plane, load case 2"},
                {2, 2, "eta = zul.SAh/Summ.Ah", 2, 4, 1.534, 0.006, "safety of the deep slip plane, load case 2"},
                {0, 0, "--->      1       2", 0, 3, 1.7214, 0.011, "slip circle, load case 1"},
                {0, 0, "--->      2       2", 0, 3, 1.7466, 0.011, "slip circle, load case 2"}});
}

// The strutted diaphragm wall in ground water (examples/Schlitzwand_Steife.md). The flow around the wall and
// the hydraulic heave, by the approximations of EAU 2004 (E 114, E 115), at the wall foot the run found: the
// mean gradients ia = 0.7 dh / (ha + sqrt(ha hp)), ip = -0.7 dh / (hp + sqrt(ha hp)); the excess head at the
// foot hr = dh / (1 + sqrt(ha / hp)); the weight of the soil in front of the wall with gamma' as entered (the
// flow's share is the seepage force hr gamma_w; the earth resistance's gamma' + ip gamma_w would count it
// twice); the utilisation hr gamma_w gamH / (G gamGstb).
TEST_F(Beispielrechnung, StruttedDiaphragmWallSeepageAndHeave) {
    const auto b = Rechnen("Schlitzwand_Steife");
    const double t = Gedruckt(b, {1, 2, "Rechn. Einbindetiefe", 0, 0, 0, 0, "embedment t"});
    const double zF = 6.0 + t, ha = zF - 2.0, hp = zF - 6.5, dh = 4.5, s = std::sqrt(ha * hp);
    const double ia = 0.7 * dh / (ha + s), ip = -0.7 * dh / (hp + s), hr = dh / (1.0 + std::sqrt(ha / hp));
    const double G = 18.0 * 0.5 + 10.0 * hp;
    // t is printed to 0.01 m: the values below move by less than their tolerances within that rounding.
    Pruefen(b, {{1, 2, "ia =", 0, 0, ia, 0.0006, "mean gradient, earth side"},
                {1, 2, "ip =", 0, 0, ip, 0.0006, "mean gradient, excavation side"},
                {1, 2, "hr  =", 0, 0, hr, 0.006, "excess head at the foot"},
                {1, 2, "GBr =", 0, 0, G, 0.06, "weight of the soil in front of the wall"},
                {1, 2, "WStr / GBr", 0, 0, 10.0 * hr / G * 1.6 / 0.95, 0.006, "heave utilisation"}});
}

// The same wall's statics (examples/Schlitzwand_Steife.md): the earth pressure redistributed to a rectangle down to
// the excavation level and kept below it (with its jumps at the excavation level and at the layer boundary at
// 7.0 m), the water pressure with the unit weights of the flow, the earth support at the centroid of the passive
// pressure: embedment, strut force and moments of the hand calculation.
TEST_F(Beispielrechnung, StruttedDiaphragmWallStatics) {
    const auto b = Rechnen("Schlitzwand_Steife");
    const double summeH = Gedruckt(b, {1, 2, "Summe              H1(d)=", 0, 0, 0, 0, "Summe H1(d)"});
    // The horizontal forces close while the passive force is only the one mobilised.
    ASSERT_LT(std::fabs(summeH), 0.005) << "the load below the excavation level is not kept whole";
    Pruefen(b, {{1, 2, "Rechn. Einbindetiefe", 0, 0, 5.839, 0.008, "embedment t"},
                {1, 2, "Auflag. +", 0, 2, 151.82, 0.16, "strut force Ah,d"},
                {1, 2, "Erdlag. +", 0, 2, 495.31, 0.5, "earth support Bh,d"},
                {1, 2, kMomentZeile, 0, 0, 5.288, 0.008, "depth of the field moment"},
                {1, 2, kMomentZeile, 0, 3, 331.52, 0.34, "field moment"}});
}

// The anchored bored pile wall (examples/Bohrpfahlwand.md): load case 1 in the final stage on a free earth
// support, the deep slip plane after Kranz, and the reinforcement of a pile for the largest moment of every stage
// and load case times the influence width 2 x 0.875 D, by integration of the parabola-rectangle diagram of DIN
// 1045-1 over the circle with the bars on a ring (N = 0).
TEST_F(Beispielrechnung, AnchoredBoredPileWallAndItsReinforcement) {
    const auto b = Rechnen("Bohrpfahlwand");
    Pruefen(b, {{1, 3, "Rechn. Einbindetiefe", 0, 0, 3.323, 0.008, "embedment t"},
                {1, 3, "Auflag. +", 0, 2, 222.09, 0.23, "anchor force Ah,d"},
                {1, 3, "Erdlag. +", 0, 2, 387.94, 0.4, "earth support Bh,d"},
                {1, 3, kMomentZeile, 0, 0, 7.841, 0.008, "depth of the field moment"},
                {1, 3, kMomentZeile, 0, 3, 460.27, 0.47, "field moment"},
                {1, 3, "Ausnutz. =", 0, 1, 12.00, 0.001, "anchor length"},
                {1, 3, "Ausnutz. =", 0, 3, 295.05, 0.6, "possible Ah,k of the deep slip plane"},
                {1, 3, "Ausnutz. =", 0, 4, 0.979, 0.006, "utilisation of the deep slip plane"},
                {0, 0, "As  =", 0, 0, 460.27 * 1.575, 0.75, "design moment of a pile"},
                {0, 0, "As  =", 0, 1, 51.23, 0.1, "reinforcement of a pile"}});
}

} // namespace
