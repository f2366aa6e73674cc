// The short printout of a real report whose checks are not met: the anchored soldier pile wall in undrained
// clay (friction angle 0, cohesion 30 kN/m2 in its first layer), whose earth support fails in every stage with
// a result, whose stage 2 stands on a given foot at 12 m with its anchor too short for the deep slip plane, and
// whose foot search does not settle in stage 3 (which has no result and says so in place of its checks).
// Every line of the report that says a check is not met, found by a scan of its own, stands in the short
// printout, after the banner of the stage the report puts it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/report_copy.h"
#include "frame/stage_table.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "platform/runtime/vbstring.h"
#include "report/print_engine.h"
#include "request/calculation.h"
#include "request/headless_run.h"
#include "request/project_preparation.h"
#include "request/safety_factors.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/kept_findings.h"
#include "tests/support/printout_rules.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

// The lines the short printout of the report `datei` (in the working folder) prints, trimmed, in order;
// empty when the printout fails.
std::vector<std::string> KurzGedruckt(const std::string& datei) {
    auto drucker = vb::draw::RecordingSurface::Printer(12000, 16000);
    vb::draw::SetPrinter(drucker.get());
    Anzeigen::DruckDatei = datei;
    P.TextFontName = "Courier New";
    P.TextFontSize = 10.0f;
    P.RandOben = P.RandUnten = 10;
    P.KurzAusdruck = -1;
    const bool gedruckt = Anzeigen::DateiDrucken();
    P.KurzAusdruck = 0;
    vb::draw::SetPrinter(nullptr);
    std::vector<std::string> kurz;
    if (!gedruckt) return kurz;
    for (const auto& r : drucker->Records())
        if (r.op == vb::draw::RecordOp::Print) kurz.push_back(vb::Trim(r.text));
    return kurz;
}

// A line as the printout shows it (its rules blanked), trimmed.
std::string Gezeigt(const std::string& z) {
    return vb::Trim(zortest::OhneRegeln(z));
}

class StilleMeldungen : public zor::Meldungen {
public:
    int Zeigen(std::string_view, int, std::string_view) override { return 1; }
    void Signalton() override {}
};

class KurzausdruckLauf : public zortest::LaufTest {};

TEST_F(KurzausdruckLauf, EveryLineOfACheckNotMetStandsInTheShortPrintoutAfterItsStage) {
    const std::string name = zortest::BeispielKopieren("Traegerbohlwand_verankert");
    ASSERT_FALSE(name.empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(name));
    for (int i = 1; i <= P.AnzErd; ++i)
        P.SchichtPhi[i] = 0.0f;
    P.SchichtCa[1] = P.SchichtCp[1] = 30.0f;
    zormcom::AushubLaden(2);
    P.Wandfuss = 2;
    P.ZWandfuss = 12.0f;
    zormcom::AushubSpeichern(2);
    zormcom::AushubLaden(P.AnzAush);
    Sicherheiten::SicherheitsbeiwerteSetzen();
    StilleMeldungen senke;
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    ASSERT_EQ(zorrun::Berechnen(v.plan, {}, senke), zorrun::Anfrageausgang::Unvollstaendig);
    const std::vector<std::string> bericht = zortest::Zeilen("LPTZW");

    // the scan: the lines with the words of a check not met, and the stage whose banner stands above each
    std::vector<std::pair<std::string, std::string>> erwartet; // line, banner
    std::string banner;
    for (std::size_t i = 1; i + 1 < bericht.size(); ++i) {
        const std::string& z = bericht[i];
        if (z.find("LASTFALL") != std::string::npos && z.find("AUSHUB") != std::string::npos &&
            bericht[i - 1].find(std::string(64, '-')) != std::string::npos)
            banner = vb::Trim(z);
        for (const char* w :
             {"UNZUL", "nicht nachgewiesen", "nicht erfüllt", "nicht ausreichend", "Keine Konvergenz"})
            if (z.find(w) != std::string::npos) {
                erwartet.push_back({Gezeigt(z), banner});
                break;
            }
    }
    ASSERT_GE(erwartet.size(), 10u);

    const std::vector<std::string> kurz = KurzGedruckt("LPTZW");
    ASSERT_FALSE(kurz.empty());
    EXPECT_LT(kurz.size(), bericht.size() / 2); // a short printout still

    // in order, each after the banner of its stage
    std::size_t ab = 0;
    std::string zuletzt;
    for (const auto& [zeile, stufe] : erwartet) {
        std::size_t i = ab;
        for (; i < kurz.size() && kurz[i] != zeile; ++i)
            if (kurz[i].find("LASTFALL") != std::string::npos &&
                kurz[i].find("AUSHUB") != std::string::npos && kurz[i].find("GRÖSSEN") == std::string::npos &&
                kurz[i].find("GLEITFUGE") == std::string::npos)
                zuletzt = kurz[i];
        ASSERT_LT(i, kurz.size()) << "not in the short printout: " << zeile;
        EXPECT_EQ(zuletzt, stufe) << zeile;
        ab = i + 1;
    }
}

// The short printout of the anchored soldier pile wall under global safety whose first anchor may be 8.3 m
// long at most, too short for the deep slip plane (eta 1,35 < 1,50 in stage 2 of both load cases, read
// rounded down): each row "UNZUL." of the deep slip plane stands under its section's heading "NACHWEIS DER
// TIEFEN GLEITFUGE" of its load case and stage (the heading the head of its table, a rule as long as its last
// line, once took away), and the printout ends with the report's verdict, the findings under it.
TEST_F(KurzausdruckLauf, TheDeepSlipPlanesHeadingStandsAboveItsRowsNotMetAndThePrintoutEndsWithTheVerdict) {
    const std::string datei =
        zortest::VarianteSchreiben("Traegerbohlwand_Anker", "V1", [] { P.AnkerLmax[1] = 8.3f; });
    ASSERT_FALSE(datei.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    ASSERT_EQ(zorrun::ProjektRechnen(datei), zorrun::kLaufNichtFertig);
    const std::vector<std::string> bericht = zortest::Zeilen("V1.AUS");
    ASSERT_EQ(P.TeilsicherheitenAn, 0);

    const std::vector<std::string> kurz = KurzGedruckt("V1.AUS");
    ASSERT_FALSE(kurz.empty());

    // the rows not met of the deep slip plane, and the heading each stands under in the printout
    int zeilen = 0;
    std::string titel;
    for (const std::string& z : kurz) {
        if (z.rfind("NACHWEIS DER TIEFEN GLEITFUGE", 0) == 0) titel = z;
        if (z.find("UNZUL.") == std::string::npos || z.find("Ausnutz") != std::string::npos) continue;
        if (z.find("  ohne Ankerkraft") != std::string::npos) continue;
        ++zeilen;
        EXPECT_NE(titel.find("AUSHUB  2"), std::string::npos) << z << " under \"" << titel << "\"";
    }
    EXPECT_EQ(zeilen, 2); // one in each load case
    EXPECT_EQ(std::count_if(kurz.begin(), kurz.end(),
                            [](const std::string& z) {
                                return z == "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2" ||
                                       z == "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  2,  AUSHUB  2";
                            }),
              2);
    // the verdict closes it, as it closes the report
    const auto ergebnis = std::find(kurz.begin(), kurz.end(), "ERGEBNIS der Berechnung");
    ASSERT_NE(ergebnis, kurz.end());
    std::vector<std::string> schluss(ergebnis, kurz.end());
    schluss.erase(std::remove(schluss.begin(), schluss.end(), std::string()), schluss.end()); // its rule
    const zortest::Schlussabschnitt s = zortest::SchlussLesen(bericht);
    EXPECT_EQ(s.urteil, "nicht nachgewiesen:");
    ASSERT_EQ(s.befunde.size(), 2u);
    EXPECT_EQ(s.befunde[0].rfind("Lastfall 1, Aushub 2: tiefe Gleitfuge, Anker 2,00 m: eta = 1,35 < 1,50", 0),
              0u)
        << s.befunde[0];
    ASSERT_GE(schluss.size(), 3u);
    EXPECT_EQ(schluss[1], "nicht nachgewiesen:");
    EXPECT_EQ(schluss[2].rfind("Lastfall 1, Aushub 2: tiefe Gleitfuge", 0), 0u);
}

} // namespace
