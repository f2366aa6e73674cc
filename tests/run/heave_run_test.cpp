// The diaphragm wall with groundwater, its seepage pressure and the hydraulic heave check saved on,
// calculated by the headless run as the program with its windows calculates it: the seepage iteration
// corrects the unit weights, the wall's buoyancy is counted, and every stage with flow under the wall prints
// the heave section. One stage's gradients and utilisation worked by hand from its geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace {

double GrundbruchZahl(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

// The first number after `nach` in the line.
double GrundbruchWert(const std::string& zeile, const std::string& nach) {
    const std::string rest = zeile.substr(zeile.find(nach) + nach.size());
    const auto zahlen = zortest::DezimalzahlTexte(rest, zortest::Trenner::PunktOderKomma);
    EXPECT_FALSE(zahlen.empty()) << zeile;
    return GrundbruchZahl(zahlen.empty() ? std::string() : zahlen.front());
}

class Grundbruch : public zortest::LaufTest {};

TEST_F(Grundbruch, SavedOnTheHeaveCheckIsPrintedAndItsStageTwoMatchesTheHandCalculation) {
    const std::string v = zortest::BeispielKopieren("Schlitzwand_gesteift_GW");
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
    const auto bericht = zortest::Zeilen("LPTZW");

    // Every stage prints the section the project asks for: those with the excavation-side water below the
    // earth-side one (stages 2 and 3 of both load cases) with their figures, stage 1 (water at 3.00 m on both
    // sides) saying that no water rises in front of the wall; the wall's buoyancy is in every equilibrium.
    int abschnitte = 0, gleich = 0, auftrieb = 0;
    for (const std::string& z : bericht) {
        abschnitte += z == std::string(13, ' ') + "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:";
        gleich += z == std::string(13, ' ') + "---> wie erdseitig (z = 3,00 m): es strömt nicht um den Wandfuß.";
        auftrieb += z.rfind(std::string(13, ' ') + "Wand-Auftrieb", 0) == 0;
    }
    EXPECT_EQ(abschnitte, 6);
    EXPECT_EQ(gleich, 2);
    EXPECT_EQ(auftrieb, 6);

    // Load case 1, stage 2: excavation at 7.50 m, water at 3.00 m behind the wall and at 8.00 m in front;
    // below the excavation layer 2 (19 / 11 kN/m3) down to 8.00 m, layer 3 (20 / 10) down to 13.00 m,
    // layer 4 (19.5 / 11.5) below. Partial factors BS-T: gamGstb 0.95, gamH 1.30.
    std::size_t k = 0;
    while (k < bericht.size() && bericht[k].find("LASTFALL  1  AUSHUB  2") == std::string::npos)
        ++k;
    ASSERT_LT(k, bericht.size());
    double ia = 0, ip = 0, hF = 0, hWu = 0, GBr = 0, WStr = 0, ausnutzung = 0, einbindung = 0, t = 0, dtC = 0;
    for (; k < bericht.size() && bericht[k].find("LASTFALL  1  AUSHUB  3") == std::string::npos; ++k) {
        const std::string& z = bericht[k];
        if (z.find("Gesamte Einbindetiefe   =") != std::string::npos) einbindung = GrundbruchWert(z, "=");
        if (z.find("Rechn. Einbindetiefe  t =") != std::string::npos) t = GrundbruchWert(z, "t =");
        if (z.find("dt = Abs(C)") != std::string::npos) dtC = GrundbruchWert(z, ")) =");
        if (z.find("aktiv    ia =") != std::string::npos) ia = GrundbruchWert(z, "ia =");
        if (z.find("passiv   ip =") != std::string::npos) ip = GrundbruchWert(z, "ip =");
        if (z.find("hF  =") != std::string::npos) hF = GrundbruchWert(z, "hF  =");
        if (z.find("hWu =") != std::string::npos) hWu = GrundbruchWert(z, "hWu =");
        if (z.find("GBr =") != std::string::npos) GBr = GrundbruchWert(z, "GBr =");
        if (z.find("WStr=") != std::string::npos) WStr = GrundbruchWert(z, "WStr=");
        if (z.find("= Ausnutzung") != std::string::npos) ausnutzung = GrundbruchWert(z, "gamGstb =");
    }
    ASSERT_GT(hWu, 0.0);
    // The seepage gradients of the statics at its foot: the foot the search found (7.50 m + t = 14.61 m) and
    // the C force's extra embedment (0.29 m), 14.90 m.
    ASSERT_GT(t, 0.0);
    ASSERT_GT(dtC, 0.0);
    const double dh = 8.0 - 3.0;
    {
        const double zs = 7.5 + t + dtC;
        const double te = zs - 3.0, tx = zs - 8.0; // the water in front lies below the excavation
        const double r = std::sqrt(tx * te);
        EXPECT_NEAR(ia, 0.7 * dh / (te + r), 0.001);  // 0.1670
        EXPECT_NEAR(ip, -0.7 * dh / (tx + r), 0.001); // -0.2193
    }
    // The wall foot of the heave check from the water height over it: zF = 8.00 + hWu (15.32 m), the wall's
    // foot at its total embedment below the excavation as the report prints it ("bei
    // Gesamt-Einbindetiefe", 7.82 m: the extra embedment the verification raises to 0.1 t for the partial
    // fixity). (It checked at 14.90 m.)
    ASSERT_GT(einbindung, 0.0);
    const double zF = 8.0 + hWu;
    EXPECT_NEAR(zF, 7.5 + einbindung, 0.011);
    const double te = zF - 3.0, tx = zF - 8.0;
    // Potential height over the foot in front: (hWe sqrt(tx) + hWx sqrt(te)) / (sqrt(tx) + sqrt(te)).
    const double hFHand = (te * std::sqrt(tx) + tx * std::sqrt(te)) / (std::sqrt(tx) + std::sqrt(te));
    EXPECT_NEAR(hF, hFHand, 0.01);              // 9.49 m
    EXPECT_NEAR(WStr, 10.0 * (hF - hWu), 0.15); // 21.76 kN/m2; the heights are printed to 0.01 m
    // The soil in front of the foot with its buoyant weights as entered: moist above the excavation-side
    // water, 19 x 0.5 + 10 x 5 + 11.5 x (zF - 13). The seepage force WStr is the flow's share; the earth
    // resistance's weights lightened by the gradient, gap + ip x 10, would count it twice.
    const double GBrHand = 19.0 * 0.5 + 10.0 * 5.0 + 11.5 * (zF - 13.0);
    EXPECT_NEAR(GBr, GBrHand, 0.1); // 86.13 kN/m2 (67.6 with the lightened weights at 14.90 m)
    // Utilisation WStr / GBr x gamH / gamGstb.
    EXPECT_NEAR(ausnutzung, WStr / GBr * 1.30 / 0.95, 0.006); // 0.35
}

// The wall of the tests above with the water levels of stage 2 changed (behind `erd`, in front `luft`), both
// load cases calculated: the run ends verified, the heave section of stage 2 of each load case holds the
// lines `zeilen` (in this order, one after the other) and no figure, and no finding names the heave of stage
// 2. Stage 3 (water in front at 12.50 m, behind at 3.00 m) is checked as before.
void StufeZweiOhneStroemungNachOben(float erd, float luft, const std::vector<std::string>& zeilen) {
    auto& P = zorm1::P;
    const std::string v = zortest::BeispielKopieren("Schlitzwand_gesteift_GW");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(v));
    ASSERT_FLOAT_EQ(P.Aushubstufen[2].ZWasserErd, 3.0f);
    P.Aushubstufen[2].ZWasserErd = erd;
    P.Aushubstufen[2].ZWasserLuft = luft;
    ASSERT_TRUE(zorm1::EingabeSchreiben(v));
    zortest::LaufUmgebungZuruecksetzen();
    const int status = zorrun::ProjektRechnen(v);
    const auto bericht = zortest::Zeilen("LPTZW");
    {
        std::string schluss; // the closing section, should the run not end verified
        for (auto z = std::find_if(
                 bericht.begin(), bericht.end(),
                 [](const std::string& l) { return l.find("ERGEBNIS der Berechnung") != std::string::npos; });
             z != bericht.end(); ++z)
            schluss += *z + "\n";
        EXPECT_EQ(status, zorrun::kLaufFertig) << schluss;
    }
    const std::string e(13, ' ');
    int flut = 0, geprueft = 0;
    for (const char* stufe : {"LASTFALL  1  AUSHUB  2", "LASTFALL  2  AUSHUB  2"}) {
        SCOPED_TRACE(stufe);
        std::size_t k = 0;
        while (k < bericht.size() && bericht[k].find(stufe) == std::string::npos)
            ++k;
        ASSERT_LT(k, bericht.size());
        while (k < bericht.size() && bericht[k] != e + "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:")
            ++k;
        ASSERT_LT(k, bericht.size());
        std::size_t ende = k + 1;
        while (ende < bericht.size() && bericht[ende].find("LASTFALL") == std::string::npos &&
               bericht[ende].find("NÄHERUNGSNACHWEIS") == std::string::npos)
            ++ende;
        const std::vector<std::string> abschnitt(bericht.begin() + static_cast<std::ptrdiff_t>(k),
                                                 bericht.begin() + static_cast<std::ptrdiff_t>(ende));
        const auto a = std::find(abschnitt.begin(), abschnitt.end(), zeilen[0]);
        ASSERT_NE(a, abschnitt.end());
        ASSERT_LE(a + static_cast<std::ptrdiff_t>(zeilen.size()), abschnitt.end());
        EXPECT_EQ(std::vector<std::string>(a, a + static_cast<std::ptrdiff_t>(zeilen.size())), zeilen);
        for (const std::string& z : abschnitt)
            for (const char* figur : {"1)   =", "n.b.", "GBr =", "Ausnutzung", "Sicherheit eta"})
                EXPECT_EQ(z.find(figur), std::string::npos) << z;
        ++flut;
    }
    EXPECT_EQ(flut, 2);
    for (const std::string& z : bericht) {
        EXPECT_EQ(z.find("Aushub 2: hydraulischer Grundbruch"), std::string::npos) << z;
        geprueft += z.find("  1)   =") != std::string::npos;
    }
    EXPECT_EQ(geprueft, 2); // stage 3 of both load cases
}

// The same wall with the water in its pit standing 3 m above the water behind in stage 2: in front at 6.00 m
// (1.50 m over the excavation at 7.50 m), behind at 9.00 m. By hand, the potential at any foot below both
// levels is its water height over it, 3 m more in front than behind: the water flows down in front of the
// wall, around its foot and up behind it. There is no heave, so the section of stage 2 says why, with both
// levels, and prints no safety or utilisation (it printed "n.b." under partial factors, "0,00" under global
// safety, beneath the requirement, in a run that ends verified).
TEST_F(Grundbruch, AFloodedPitHasNoHeaveAndItsSectionSaysSoWithoutAFigure) {
    const std::string e(13, ' ');
    StufeZweiOhneStroemungNachOben(9.0f, 6.0f,
                                   {e + "---> Das Wasser steht luftseitig (Wasserkote z = 6,00 m) höher als",
                                    e + "---> erdseitig (z = 9,00 m): die Strömung geht nach unten.",
                                    e + "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch."});
}

// Stage 2 with the water at 8.00 m on both sides: by hand the potential at the foot is the same on both
// sides, so no water flows around it. The check the project asks for is not left out without a word (the
// equal levels switched it off with the seepage pressure): its section prints both levels and that no water
// rises in front of the wall, as with the water in front higher.
TEST_F(Grundbruch, EqualWaterLevelsPrintTheSectionWithBothLevels) {
    const std::string e(13, ' ');
    StufeZweiOhneStroemungNachOben(8.0f, 8.0f,
                                   {e + "---> Das Wasser steht luftseitig (Wasserkote z = 8,00 m) so hoch",
                                    e + "---> wie erdseitig (z = 8,00 m): es strömt nicht um den Wandfuß.",
                                    e + "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch."});
}


// Stage 2 with the water in front 5 mm lower than behind (8.005 m against 8.00 m): water rises in front of the
// wall, however little, so the section checks the foot and prints its figures; no line says the levels are
// equal or that nothing flows up (the check took levels within 0.01 m as equal).
TEST_F(Grundbruch, WaterInFrontFiveMillimetresLowerIsChecked) {
    auto& P = zorm1::P;
    const std::string v = zortest::BeispielKopieren("Schlitzwand_gesteift_GW");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(v));
    P.Aushubstufen[2].ZWasserErd = 8.0f;
    P.Aushubstufen[2].ZWasserLuft = 8.005f;
    ASSERT_TRUE(zorm1::EingabeSchreiben(v));
    zortest::LaufUmgebungZuruecksetzen();
    zorrun::ProjektRechnen(v);
    const auto bericht = zortest::Zeilen("LPTZW");
    int abschnitte = 0;
    for (const char* stufe : {"LASTFALL  1  AUSHUB  2", "LASTFALL  2  AUSHUB  2"}) {
        SCOPED_TRACE(stufe);
        std::size_t k = 0;
        while (k < bericht.size() && bericht[k].find(stufe) == std::string::npos)
            ++k;
        while (k < bericht.size() && bericht[k].find("NÄHERUNGSNACHWEIS nur für lotrechte") == std::string::npos)
            ++k;
        ASSERT_LT(k, bericht.size());
        bool figur = false;
        for (std::size_t i = k + 1; i < bericht.size() && bericht[i].find("LASTFALL") == std::string::npos &&
                                    bericht[i].find("NÄHERUNGSNACHWEIS") == std::string::npos;
             ++i) {
            figur = figur || bericht[i].find("  1)   =") != std::string::npos;
            for (const char* wort : {"so hoch", "wie erdseitig", "keine Strömung nach oben"})
                EXPECT_EQ(bericht[i].find(wort), std::string::npos) << bericht[i];
        }
        EXPECT_TRUE(figur);
        ++abschnitte;
    }
    EXPECT_EQ(abschnitte, 2);
}

} // namespace
