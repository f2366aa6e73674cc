// The figure of a check against its requirement and its band: the verdict, and the digits every line of the
// check prints, at the borders of the checks the report makes.
#include "earthpressure/check_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/vbnum.h"

namespace {

using zorma::Forderung;
using zorma::Toleranzband;

// The borders, by hand (the report's separator pinned to "."):
// - a safety against 1.50: 1.4977 fails and reads 1.49 (not the 1.50 of every number); 1.50 and 1.5049 meet
// it;
// - the earth support's utilisation within its 2 % (Ed / Rd < 1.02): 1.0199 meets it by the band and
// reads 1.01
//   beside "< 1.02"; 1.02 itself fails, 1.0201 fails and reads 1.03;
// - the deep slip plane's utilisation up to 1.03 (u < 1.03): 1.0031 meets it by the band and reads 1.01
// (beyond
//   the requirement, rounded to its unsafe side); 1.0295 meets it by the band and reads 1.02 (1.03 would not
//   stand below "< 1.03"); 1.0335 fails and reads 1.04 (both read 1.03 as every number);
// - the soldier piles' safety within 2 % (1.02 eta' >= 2.00, eta' >= 2.00 / 1.02 = 1.96078): 1.99 meets it by
// the
//   band, whose limit reads 1.96; 1.9605 fails and reads 1.96 against 2.00, and the band it failed reads
//   ">= 1.97" beside it (1.96 would not stand above 1.96), 1.90 beside ">= 1.96";
// - Summe V2 against 0 down to -1.00 kN/m: -0.50 and -1.00 meet it by the band, -1.004 fails and reads -1.01;
// - Summe H1 within -0.50 kN/m: -0.50 itself fails beside "> -0.50";
// - a figure that fails a check with a band names the band it failed (in its finding and its Bandtext);
// - a stress of 323.04 against 323 reads 323.1; 100 strands against the table's 99.
TEST(Nachweiszahl, BordersOfTheChecks) {
    vb::SetDecimalSeparator('.');
    const Toleranzband erdauflager{1.02f, false, "2 % Toleranz"};
    const Toleranzband gleitfuge{1.03f, false, "Toleranz"};
    const Toleranzband pfaehle{2.0f / 1.02f, true, "2 % Toleranz"};
    const Toleranzband vertikal{-1.0f, true, "Toleranz"};
    const struct Fall {
        const char* groesse;
        float wert;
        Forderung forderung;
        float anforderung;
        int stellen, stellenAnforderung;
        std::optional<Toleranzband> band;
        bool erfuellt, durchBand;
        const char* befund;   // figure, sign and requirement; of a figure that fails, the band it failed
        const char* bandtext; // what a line met by its band adds, or the band a figure failed
    } faelle[] = {
        {"eta'", 1.4977f, Forderung::Mindestens, 1.5f, 2, 2, {}, false, false, "eta' = 1.49 < 1.50", ""},
        {"eta'", 1.5f, Forderung::Mindestens, 1.5f, 2, 2, {}, true, false, "eta' = 1.50 >= 1.50", ""},
        {"eta'", 1.5049f, Forderung::Mindestens, 1.5f, 2, 2, {}, true, false, "eta' = 1.50 >= 1.50", ""},
        {"Ed / Rd", 1.0f, Forderung::Hoechstens, 1.0f, 2, 2, erdauflager, true, false,
         "Ed / Rd = 1.00 <= 1.00", ""},
        {"Ed / Rd", 1.0199f, Forderung::Hoechstens, 1.0f, 2, 2, erdauflager, true, true,
         "Ed / Rd = 1.01 > 1.00", "(2 % Toleranz: < 1.02)"},
        {"Ed / Rd", 1.02f, Forderung::Hoechstens, 1.0f, 2, 2, erdauflager, false, false,
         "Ed / Rd = 1.02 > 1.00 (2 % Toleranz: < 1.02)", "(2 % Toleranz: < 1.02)"},
        {"Ed / Rd", 1.0201f, Forderung::Hoechstens, 1.0f, 2, 2, erdauflager, false, false,
         "Ed / Rd = 1.03 > 1.00 (2 % Toleranz: < 1.02)", "(2 % Toleranz: < 1.02)"},
        {"Ausn.", 1.0031f, Forderung::Hoechstens, 1.0f, 2, 2, gleitfuge, true, true, "Ausn. = 1.01 > 1.00",
         "(Toleranz: < 1.03)"},
        {"Ausn.", 1.0295f, Forderung::Hoechstens, 1.0f, 2, 2, gleitfuge, true, true, "Ausn. = 1.02 > 1.00",
         "(Toleranz: < 1.03)"},
        {"Ausn.", 1.0335f, Forderung::Hoechstens, 1.0f, 2, 2, gleitfuge, false, false,
         "Ausn. = 1.04 > 1.00 (Toleranz: < 1.03)", "(Toleranz: < 1.03)"},
        {"eta'", 1.99f, Forderung::Mindestens, 2.0f, 2, 2, pfaehle, true, true, "eta' = 1.99 < 2.00",
         "(2 % Toleranz: >= 1.96)"},
        {"eta'", 1.9605f, Forderung::Mindestens, 2.0f, 2, 2, pfaehle, false, false,
         "eta' = 1.96 < 2.00 (2 % Toleranz: >= 1.97)", "(2 % Toleranz: >= 1.97)"},
        {"eta'", 1.9f, Forderung::Mindestens, 2.0f, 2, 2, pfaehle, false, false,
         "eta' = 1.90 < 2.00 (2 % Toleranz: >= 1.96)", "(2 % Toleranz: >= 1.96)"},
        {"Summe V2", -0.5f, Forderung::Mindestens, 0.0f, 2, 0, vertikal, true, true, "Summe V2 = -0.50 < 0",
         "(Toleranz: >= -1.00)"},
        {"Summe V2", -1.0f, Forderung::Mindestens, 0.0f, 2, 0, vertikal, true, true, "Summe V2 = -1.00 < 0",
         "(Toleranz: >= -1.00)"},
        {"Summe V2", -1.004f, Forderung::Mindestens, 0.0f, 2, 0, vertikal, false, false,
         "Summe V2 = -1.01 < 0 (Toleranz: >= -1.00)", "(Toleranz: >= -1.00)"},
        {"Summe H1", -0.5f, Forderung::Mindestens, 0.0f, 2, 0, Toleranzband{-0.5f, false, "Toleranz"}, false,
         false, "Summe H1 = -0.50 < 0 (Toleranz: > -0.50)", "(Toleranz: > -0.50)"},
        {"sigma(M + N)",
         323.04f,
         Forderung::Hoechstens,
         323.0f,
         1,
         zorma::kVoll,
         {},
         false,
         false,
         "sigma(M + N) = 323.1 > 323",
         ""},
        {"erf. Litzen",
         100.0f,
         Forderung::Hoechstens,
         99.0f,
         0,
         0,
         {},
         false,
         false,
         "erf. Litzen = 100 > 99",
         ""},
        {"erf. Litzen",
         99.0f,
         Forderung::Hoechstens,
         99.0f,
         0,
         0,
         {},
         true,
         false,
         "erf. Litzen = 99 <= 99",
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.groesse << " " << f.wert);
        const auto z = zorma::Pruefen(f.groesse, f.wert, f.forderung, f.anforderung, f.stellen,
                                      f.stellenAnforderung, f.band);
        EXPECT_EQ(z.erfuellt, f.erfuellt);
        EXPECT_EQ(z.durchBand, f.durchBand);
        EXPECT_EQ(z.Befund(), f.befund);
        EXPECT_EQ(z.Bandtext(), f.bandtext);
    }
    // No figure is no verdict that holds.
    EXPECT_FALSE(zorma::Pruefen("eta", std::nanf(""), Forderung::Mindestens, 1.5f, 2, 2).erfuellt);
    EXPECT_FALSE(
        zorma::Pruefen("Ausn.", std::nanf(""), Forderung::Hoechstens, 1.0f, 2, 2, gleitfuge).erfuellt);
    // The report's separator.
    vb::SetDecimalSeparator(',');
    EXPECT_EQ(zorma::Pruefen("eta'", 1.99f, Forderung::Mindestens, 2.0f, 2, 2, pfaehle).Bandtext(),
              "(2 % Toleranz: >= 1,96)");
}

// Over figures around every requirement and band limit of the checks (steps of 0.0001 and the neighbouring
// singles): met exactly where the check's rule says so; the printed figure stands on the side of the printed
// requirement (or band limit) that its sign states; and a figure that fails never reads better than it is.
TEST(Nachweiszahl, PrintedDigitsAgreeWithTheVerdictAroundEveryBorder) {
    vb::SetDecimalSeparator('.');
    const auto zahl = [](float v, int d) {
        return std::stod(zorma::ZahlText(v, 1, static_cast<int16_t>(d)));
    };
    const struct Pruefung {
        Forderung forderung;
        float anforderung;
        std::optional<Toleranzband> band;
    } pruefungen[] = {
        {Forderung::Mindestens, 1.5f, {}},
        {Forderung::Mindestens, 1.3333f, {}},
        {Forderung::Mindestens, 2.0f, Toleranzband{2.0f / 1.02f, true, "2 % Toleranz"}},
        {Forderung::Hoechstens, 1.0f, Toleranzband{1.02f, false, "2 % Toleranz"}},
        {Forderung::Hoechstens, 1.0f, Toleranzband{1.02f, true, "2 % Toleranz"}},
        {Forderung::Hoechstens, 1.0f, Toleranzband{1.03f, false, "Toleranz"}},
        {Forderung::Mindestens, 0.0f, Toleranzband{-1.0f, true, "Toleranz"}},
    };
    int geprueft = 0;
    for (const Pruefung& p : pruefungen) {
        std::vector<float> werte;
        for (const float mitte : {p.anforderung, p.band ? p.band->grenze : p.anforderung})
            for (int k = -120; k <= 120; ++k) {
                const float x = mitte + static_cast<float>(k) * 0.0001f;
                werte.insert(werte.end(), {std::nextafter(x, -1e9f), x, std::nextafter(x, 1e9f)});
            }
        for (const float w : werte) {
            const auto z = zorma::Pruefen("x", w, p.forderung, p.anforderung, 2, 2, p.band);
            const bool mindestens = p.forderung == Forderung::Mindestens;
            const bool inAnforderung = mindestens ? w >= p.anforderung : w <= p.anforderung;
            bool inBand = false;
            if (p.band) {
                const float g = p.band->grenze;
                inBand = mindestens ? (p.band->einschliesslich ? w >= g : w > g)
                                    : (p.band->einschliesslich ? w <= g : w < g);
            }
            ASSERT_EQ(z.erfuellt, inAnforderung || inBand) << w;
            const double f = zahl(z.gedruckt, 2), a = zahl(z.anforderungGedruckt, 2),
                         b = zahl(z.bandGedruckt, 2);
            if (z.erfuellt && !z.durchBand) {
                ASSERT_TRUE(mindestens ? f >= a : f <= a) << w;
            } else if (z.durchBand) {
                const bool eingeschl = p.band->einschliesslich;
                ASSERT_TRUE(mindestens ? (eingeschl ? f >= b : f > b) : (eingeschl ? f <= b : f < b)) << w;
            } else {
                ASSERT_TRUE(mindestens ? f < a : f > a) << w;
                ASSERT_TRUE(mindestens ? static_cast<float>(f) <= w : static_cast<float>(f) >= w) << w;
                if (p.band) {
                    // The band it failed: the printed figure on its failing side, and the printed limit never
                    // more lenient than the limit itself.
                    const bool eingeschl = p.band->einschliesslich;
                    ASSERT_TRUE(mindestens ? (eingeschl ? f < b : f <= b) : (eingeschl ? f > b : f >= b))
                        << w;
                    ASSERT_TRUE(mindestens ? z.bandGedruckt >= p.band->grenze - 1e-6f
                                           : z.bandGedruckt <= p.band->grenze + 1e-6f)
                        << w;
                }
            }
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 9000);
}

} // namespace
