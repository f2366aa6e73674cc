// The short printout of a real report whose checks are not met: the anchored soldier pile wall in undrained
// clay (friction angle 0, cohesion 30 kN/m2 in its first layer), whose earth support fails in every stage,
// whose foot search does not settle from stage 2 on and whose anchors are too short for the deep slip plane.
// Every line of the report that says a check is not met, found by a scan of its own, stands in the short
// printout, after the banner of the stage the report puts it in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/report_copy.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "platform/runtime/vbstring.h"
#include "report/print_engine.h"
#include "request/calculation.h"
#include "request/project_preparation.h"
#include "request/safety_factors.h"
#include "tests/run/run_fixture.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

// A line as the printout shows it: the first run of "--" and of "==" blanked (drawn as rules), trimmed.
std::string Gezeigt(std::string z) {
    for (char mark : {'-', '='}) {
        const std::size_t a = z.find(std::string(2, mark));
        for (std::size_t e = a; a != std::string::npos && e < z.size() && z[e] == mark; ++e)
            z[e] = ' ';
    }
    return vb::Trim(z);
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

    auto drucker = vb::draw::RecordingSurface::Printer(12000, 16000);
    vb::draw::SetPrinter(drucker.get());
    Anzeigen::DruckDatei = "LPTZW";
    P.TextFontName = "Courier New";
    P.TextFontSize = 10.0f;
    P.RandOben = P.RandUnten = 10;
    P.KurzAusdruck = -1;
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    P.KurzAusdruck = 0;
    vb::draw::SetPrinter(nullptr);
    std::vector<std::string> kurz;
    for (const auto& r : drucker->Records())
        if (r.op == vb::draw::RecordOp::Print) kurz.push_back(vb::Trim(r.text));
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

} // namespace
