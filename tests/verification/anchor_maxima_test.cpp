// The anchor and strut maxima of a load case and of the run, fed through the anchor bookkeeping stage
// by stage as the deep-slip-plane section feeds it.
#include <sstream>

#include "earthpressure/handover_a.h"
#include "fixture.h"
#include "statics/state.h"
#include "verification/anchor_files.h"
#include "verification/anchor_maxima.h"

namespace verification_test {
namespace {

using zormd::AB;

class Maxima : public Bericht {
protected:
    void SetUp() override {
        Bericht::SetUp();
        zormc::St.AnkerFaktor = 1.0f;
    }
    // Anchors at 1.5 and 4.0 m, both at 15 deg, as stage a hands them over; the bookkeeping the calls keep.
    zormcom::Ankerlagendatei lagen{1.5f, 2, {{1.5f, 15.0f, 6.0f, 12.0f}, {4.0f, 15.0f, 8.0f, 14.0f}}};
    zormd::Ankerbuchdatei buch;
    // The levels a stage holds (its supports in force).
    static void Halten(std::initializer_list<float> stuetzen) {
        P.AnzAnker = static_cast<int16_t>(stuetzen.size());
        int k = 0;
        for (const float z : stuetzen)
            P.ZAnker[++k] = z;
    }
    // One stage: the levels it holds (those with a force), the forces of the stage, the lengths the deep slip
    // plane found (8 and 10 m).
    void Stufe(int16_t lf, int16_t aush, float ah1, float ah2) {
        P.LFNr = lf;
        P.AushNr = aush;
        P.AnzAnker = 0;
        if (ah1 != 0.0f) P.ZAnker[++P.AnzAnker] = 1.5f;
        if (ah2 != 0.0f) P.ZAnker[++P.AnzAnker] = 4.0f;
        N.AnkerAh[1] = ah1;
        N.AnkerAh[2] = ah2;
        zormd::AnkerbuchVorher(lagen, buch, true);
        N.AnzAnkerGlf = 2;
        N.GlfAnkerZ[1] = 1.5f;
        N.GlfAnkerZ[2] = 4.0f;
        N.AnkerLaenge[1] = 8.0f;
        N.AnkerLaenge[2] = 10.0f;
        zormd::AnkerbuchNachher(buch, true);
    }
    void Lastfall1() {
        Stufe(1, 1, 0.0f, 0.0f);
        Stufe(1, 2, 85.2f, 0.0f);
        Stufe(1, 3, 60.4f, 140.7f);
    }
    void Lastfall2() {
        Stufe(2, 1, 0.0f, 0.0f);
        Stufe(2, 2, 95.0f, 0.0f);
        Stufe(2, 3, 70.1f, 180.3f);
    }
};

const std::string E(13, ' ');
const std::string kKopf1 = E + " Kote     max Ah   Steife / Anker   Neigung     Länge      max A";
const std::string kKopf2 = E + "  (m)     (kN/m)                      (°)        (m)      (kN/m)";

// max A = max Ah / cos 15 deg: 85.2 -> 88.21, 140.7 -> 145.66; then 95.0 -> 98.35, 180.3 -> 186.66.
TEST_F(Maxima, LoadCaseTablesByHand) {
    Lastfall1();
    zormd::AnkerMaximaLastfall(buch);
    Lastfall2();
    P.LFNr = 2;
    zormd::AnkerMaximaLastfall(buch);
    const std::vector<std::string> lf1 = {
        "",
        E + "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE IM   LF   1 ",
        E + std::string(53, '-'),
        E + "( wie errechnet; ohne Zusatz-Faktoren nach EAB )",
        "",
        kKopf1,
        kKopf2,
        E + std::string(64, '-'),
        E + " 1.50      85.20            Anker    15.00       8.00      88.21",
        E + " 4.00     140.70            Anker    15.00      10.00     145.66",
        "",
        E + "Hinw.: Bei Verankerungen unter Bauwerken sollte die EB 46 der EAB",
        E + "       beachtet werden: Anker verlängern, staffeln und spreizen.",
        "",
        "",
        ""};
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 2 * lf1.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 16), lf1);
    EXPECT_EQ(z[17], E + "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE IM   LF   2 ");
    EXPECT_EQ(z[24], E + " 1.50      95.00            Anker    15.00       8.00      98.35");
    EXPECT_EQ(z[25], E + " 4.00     180.30            Anker    15.00      10.00     186.66");
}

// A level that would read as another level of the wall, the anchor at 4.00 m a millimetre above a stage's
// foot in rock at 4.001 m, prints to the millimetre in its row, in its column; the anchor at 1.50 m as ever.
TEST_F(Maxima, ALevelThatWouldReadAsAnotherPrintsToTheMillimetre) {
    Lastfall1();
    P.AnzAush = 1;
    P.Aushubstufen[1].Wandfuss = 3.0f;
    P.Aushubstufen[1].ZWandfuss = 4.001f;
    zormd::AnkerMaximaLastfall(buch);
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, E + " 1.50      85.20            Anker").size(), 1u);
    EXPECT_EQ(Mit(z, E + "4.000     140.70            Anker").size(), 1u);
}

// Over both load cases 95.00 and 180.30; with the factor 1.15 (BS-T, partial factors) the factor
// rows 1.15 x 180.3 = 207.35 (single precision) and 214.66, and the factor line.
TEST_F(Maxima, OverallTableAndTheFactorRows) {
    Lastfall1();
    Lastfall2();
    zormc::St.AnkerFaktor = 1.15f;
    P.TeilsicherheitenAn = 1;
    P.Bemessungssituation = 2;
    zormd::AnkerMaximaLastfall(buch);
    zormd::AnkerMaximaGesamt();
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, "GZ STR.").size(), 1u);
    const auto faktor =
        std::find(z.begin(), z.end(), E + "(Faktor * Kraft für Anker- und Steifen-Nachweise):");
    ASSERT_NE(faktor, z.end());
    ASSERT_LT(faktor + 2, z.end());
    EXPECT_EQ(*(faktor + 1), E + " 1.50     109.25            Anker    15.00       8.00     113.10");
    EXPECT_EQ(*(faktor + 2), E + " 4.00     207.35            Anker    15.00      10.00     214.66");
    EXPECT_EQ(Mit(z, "Max. Faktor").front(), E + "Max. Faktor = 1.150 von BS-T nach BS-P.");
    const auto gesamt =
        std::find(z.begin(), z.end(), E + "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE AUS ALLEN LASTFÄLLEN:");
    ASSERT_NE(gesamt, z.end());
    ASSERT_LT(gesamt + 10, z.end());
    EXPECT_EQ(*(gesamt - 1), "");
    EXPECT_EQ(*(gesamt + 1), E + std::string(63, '-'));
    EXPECT_EQ(*(gesamt + 2), kKopf1);
    EXPECT_EQ(*(gesamt + 5), E + " 1.50      95.00            Anker    15.00       8.00      98.35");
    EXPECT_EQ(*(gesamt + 6), E + " 4.00     180.30            Anker    15.00      10.00     186.66");
    EXPECT_EQ(*(gesamt + 8), E + "Faktor * Kraft für Anker- und Steifen-Nachweise:");
    EXPECT_EQ(*(gesamt + 10), E + " 4.00     207.35            Anker    15.00      10.00     214.66");
}

// Forces wider than their columns (a million kN/m and more, max A over cos 15 deg): each row still reads as
// its six fields apart, Kote, max Ah, "Anker", inclination, length and max A, none run into the one before.
TEST_F(Maxima, ForcesWiderThanTheirColumnsStayApartInTheRow) {
    Stufe(1, 1, 0.0f, 0.0f);
    Stufe(1, 2, 99999999.0f, 1234567.0f);
    zormd::AnkerMaximaLastfall(buch);
    const auto z = Zeilen();
    for (const char* kote : {" 1.50", " 4.00"}) {
        const auto zeilen = Mit(z, E + kote);
        ASSERT_EQ(zeilen.size(), 1u) << kote;
        std::istringstream in(zeilen.front());
        std::vector<std::string> felder;
        for (std::string f; in >> f;)
            felder.push_back(f);
        ASSERT_EQ(felder.size(), 6u) << zeilen.front();
        EXPECT_EQ(felder[2], "Anker");
        EXPECT_EQ(felder[3], "15.00");
    }
}

// Without the deep slip plane no length is found: every level is a strut row, no note; a strut that carries
// nothing in the stage that holds it shows 0.00.
TEST_F(Maxima, StrutRowsWithoutLengths) {
    for (int16_t s = 1; s <= 2; ++s) {
        P.LFNr = 1;
        P.AushNr = s;
        if (s == 1) Halten({});
        if (s == 2) Halten({1.5f, 4.0f});
        N.AnkerAh[1] = s == 2 ? 50.0f : 0.0f;
        N.AnkerAh[2] = 0.0f;
        zormd::AnkerbuchVorher(lagen, buch, true);
        N.AnzAnkerGlf = 0;
        zormd::AnkerbuchNachher(buch, true);
    }
    zormd::AnkerMaximaLastfall(buch);
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, "Steife").size(), 3u); // the head line and two rows
    EXPECT_FALSE(Mit(z, E + " 1.50      50.00   Steife").empty());
    EXPECT_FALSE(Mit(z, E + " 4.00       0.00   Steife").empty());
    EXPECT_TRUE(Mit(z, "Hinw.").empty());
}

// A load case none of whose stages has a valid result (its foot search did not converge in each): the table
// names every level as reached by no such stage, not with the book's start value; the factor rows too.
TEST_F(Maxima, ALoadCaseWithoutAStageWithAResultPrintsNoForce) {
    zormc::St.AnkerFaktor = 1.1f;
    for (int16_t s = 1; s <= 2; ++s) {
        P.LFNr = 1;
        P.AushNr = s;
        N.AnkerAh[1] = 400.0f;
        N.AnkerAh[2] = 500.0f;
        zormd::AnkerbuchVorher(lagen, buch, false);
        N.AnzAnkerGlf = 0;
        zormd::AnkerbuchNachher(buch, false);
    }
    zormd::AnkerMaximaLastfall(buch);
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, "kein Aushub mit gültigem Ergebnis").size(), 4u); // two levels, with and without factor
    EXPECT_FALSE(Mit(z, E + " 1.50   kein Aushub mit gültigem Ergebnis").empty());
    EXPECT_FALSE(Mit(z, E + " 4.00   kein Aushub mit gültigem Ergebnis").empty());
    EXPECT_TRUE(Mit(z, "9999").empty());
    EXPECT_TRUE(Mit(z, "400").empty());
}

// A level that only a stage without a valid result holds: the stages with one, which do not hold it, give it
// no force (their 0 is no force of that level), so its row says that no stage with a result reached it, in
// the load case's table and over the run. Stage 1 holds the anchor at 1.5 m (60 kN/m); stage 2 has no result
// and holds both levels (the strut at 4.0 m with 700 kN/m); stage 3 holds the anchor only (80 kN/m). (The 0
// of the strut in stages 1 and 3 printed "0.00   Steife".)
TEST_F(Maxima, ALevelHeldOnlyInAStageWithoutAResultPrintsNoForce) {
    const struct {
        int16_t aush;
        bool mitErgebnis;
        float anker, steife;
    } stufen[] = {{1, true, 60.0f, 0.0f}, {2, false, 90.0f, 700.0f}, {3, true, 80.0f, 0.0f}};
    for (const auto& st : stufen) {
        P.LFNr = 1;
        P.AushNr = st.aush;
        if (st.aush == 2)
            Halten({1.5f, 4.0f});
        else
            Halten({1.5f});
        N.AnkerAh[1] = st.anker;
        N.AnkerAh[2] = st.steife;
        zormd::AnkerbuchVorher(lagen, buch, st.mitErgebnis);
        N.AnzAnkerGlf = 0;
        zormd::AnkerbuchNachher(buch, st.mitErgebnis);
    }
    P.AnzLF = 2;
    zormd::AnkerMaximaLastfall(buch);
    zormd::AnkerMaximaGesamt();
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, E + " 1.50      80.00   Steife").size(), 2u); // the load case and the run
    EXPECT_EQ(Mit(z, E + " 4.00   kein Aushub mit gültigem Ergebnis").size(), 2u);
    EXPECT_TRUE(Mit(z, E + " 4.00       0.00   Steife").empty());
    EXPECT_TRUE(Mit(z, "700").empty());
    // Nothing of it is handed on as a force (the slip circle's anchor forces, the design's).
    zormd::GlfLesen(buch);
    EXPECT_EQ(N.AnkerKraft[2], 0.0f);
}

} // namespace
} // namespace verification_test
