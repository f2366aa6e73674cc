// The pictures of a run that did not verify everything, drawn on the recorder through the whole sequence from
// hand-made plot records: a stage without a valid result shows a notice in the place of its statics and
// result pictures and adds nothing to the envelopes, the maxima or the deepest foot; the pictures of a stage
// or load case not verified carry "nicht nachgewiesen" in their title, on the screen and on paper.
#include <map>
#include <set>

#include "frame/findings.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "graphics_fixture.h"
#include "plot_writer.h"
#include "tests/support/text_file.h"
#include "verification/anchor_files.h"

using zorm1::P;

namespace grafik_test {
namespace {

// The lines of a file the sequence wrote, as they stand.
std::vector<std::string> Zeilen(const std::string& datei) {
    return zortest::Zeilen(datei, false);
}

// One picture as the window showed it.
struct Bild {
    int16_t art = 0, stufe = 0, lf = 0;
    std::vector<Record> texte, linien;
    bool Hat(const std::string& t) const {
        for (const auto& r : texte)
            if (r.text == t) return true;
        return false;
    }
    bool Enthaelt(const std::string& t) const {
        for (const auto& r : texte)
            if (r.text.find(t) != std::string::npos) return true;
        return false;
    }
};

class FehlstufenBilder : public Massstab100Test {
protected:
    void SetUp() override {
        Massstab100Test::SetUp();
        zormd::AnkerbuchZuruecksetzen();
        P.DWand = 0.6f;
        P.AnzErd = 1;
        P.SchichtDicke[1] = 10;
        P.Wandtyp = 3;
        // one support level at 2 m; every stage excavated to 4 m
        P.AnzAnkerGesamt = 1;
        P.ZAuflager[1] = 2.0f;
        for (int s = 1; s <= 3; ++s)
            P.Aushubstufen[static_cast<size_t>(s)].zAush = 4.0f;
    }

    // The records of anzLF load cases with three stages: stages 1 and 3 with small, plain figures, stage 2
    // with the figures of a foot search that did not settle (a wall of 42.52 m, 339 374.4 mm, -66 792.7
    // kNm/m, a support force of 5000 kN/m); the support force of stage 3 is 150 in load case 1, 170 in load
    // case 2.
    void Lauf(int anzLF) {
        auto lauf = grafik_test::Lauf(anzLF, 3);
        for (auto& s : lauf) {
            if (s.stufe == 1) {
                s.zE = 8;
                s.knoten = {{0, 0, 5, 0, 0, 0}, {4, 10, 2, -40, 20, -5}, {8, 0, 0, 10, -15, -10}};
                s.auflager = {{2, 100}};
            } else if (s.stufe == 2) {
                s.zE = 42.52f;
                s.knoten = {
                    {0, 0, 339374.4f, 0, 0, 0}, {20, 5, 1000, -66792.7f, 900, -50}, {42.52f, 0, 0, 0, 0, 0}};
                s.auflager = {{2, 5000}};
                s.summeV = 999, s.summeV2 = 888;
            } else {
                s.zE = 9;
                s.knoten = {{0, 0, 8, 0, 0, 0}, {5, 12, 3, -60, 30, -8}, {9, 0, 0, 20, -25, -12}};
                s.auflager = {{2, s.lf == 1 ? 150.0f : 170.0f}};
            }
        }
        PlotDatei(lauf);
        anzLF_ = static_cast<int16_t>(anzLF);
        P.AnzLF = anzLF_;
        P.AnzAush = 3;
    }

    // The whole sequence without waiting, every picture drawn on the window's recorder with the findings.
    void Zeigen(const zor::Befunde& befunde) {
        bilder_.clear();
        zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
            [&](int16_t art, int16_t stufe, int16_t lf) {
                fenster_->ClearLog();
                ASSERT_TRUE(zorg::BildZeichnen(*fenster_, art, stufe, lf, befunde));
                Bild b{art, stufe, lf, Texte(), Linien()};
                bilder_.push_back(b);
            },
            nullptr, nullptr, [](const std::string& m) { ADD_FAILURE() << m; }});
        folge.Laufen(anzLF_, 3, std::vector<float>(16, 4.0f), befunde);
        EXPECT_EQ(static_cast<int>(bilder_.size()), zorg::BildAnzahlVon(anzLF_, 3));
    }
    const Bild& Huelle(int16_t art, int16_t lf = 0) const {
        for (const auto& b : bilder_)
            if (b.art == art && (art == zorg::kHuelleAlle || b.lf == lf)) return b;
        static const Bild keins;
        ADD_FAILURE() << "no envelope " << art << " " << lf;
        return keins;
    }

    int16_t anzLF_ = 1;
    std::vector<Bild> bilder_;
};

zor::Befund OhneErgebnis(int16_t lf, int16_t stufe) {
    return {lf, stufe, "Fußsuche konvergiert nicht", "", true};
}

// Stage 2 has no valid result: its two places in the sequence hold the notice, which says that the stage is
// not verified and why, and shows nothing of its record (no line, no figure); the numbers of the pictures
// stay.
TEST_F(FehlstufenBilder, AStageWithoutAResultShowsANoticeInPlaceOfItsStaticsAndResultPictures) {
    Lauf(1);
    Zeigen({OhneErgebnis(1, 2)});
    ASSERT_EQ(bilder_.size(), 8u);
    for (int nr : {3, 4}) { // picture 4 and 5 of 1 + 7: statics and results of stage 2
        const Bild& b = bilder_[static_cast<size_t>(nr)];
        ASSERT_EQ(b.stufe, 2);
        EXPECT_TRUE(b.Hat("Lastfall 1, Aushub 2 \u2013 nicht nachgewiesen")) << nr;
        EXPECT_TRUE(b.Hat("Kein gültiges Ergebnis: Fußsuche konvergiert nicht.")) << nr;
        EXPECT_TRUE(b.Hat(b.art == zorg::kStatik ? "Das Bild der Statik entfällt,"
                                                 : "Das Bild der Ergebnisse entfällt,"));
        EXPECT_TRUE(b.linien.empty()) << nr;
        for (const char* t : {"42", "339", "66792", "5000", "UK Wand"})
            EXPECT_FALSE(b.Enthaelt(t)) << nr << " " << t;
    }
    // the stages around it keep their pictures, unmarked
    for (int nr : {1, 2, 5, 6}) {
        EXPECT_FALSE(bilder_[static_cast<size_t>(nr)].Enthaelt("nicht nachgewiesen")) << nr;
        EXPECT_FALSE(bilder_[static_cast<size_t>(nr)].linien.empty()) << nr;
    }
    EXPECT_TRUE(bilder_[1].Hat("Aushub 1"));
    EXPECT_TRUE(bilder_[6].Hat("Lastfall  1, Aushub  3"));
}

// The envelopes take the maxima of the stages with a result only. By hand, from stages 1 and 3 of the
// records above: foot 9 (not 42.52), |deflection| 8 (stage 3's head), |M| 60, |Q| 30; greatest/least
// deflection 8 / 0, M 20 / -60, Q 30 / -25; Sum V (k) 12 and (d) 10 (not 888 and 999). The deepest foot of
// picture 1 is 9. Stage 2 keeps its own line in the record maxima, which nothing else reads for it.
TEST_F(FehlstufenBilder, MaximaFilesAndDeepestFootLeaveOutTheStageWithoutAResult) {
    Lauf(2);
    const zor::Befunde befunde{OhneErgebnis(1, 2), OhneErgebnis(2, 2)};
    const auto e = zorg::MaximaErmitteln(2, 3, std::vector<float>(16, 4.0f), befunde);
    ASSERT_TRUE(e.ok) << e.fehler;
    EXPECT_FLOAT_EQ(e.ZFussMax, 9.0f);
    const auto m2 = Zeilen("ZORGMAX2.ZZZ");
    ASSERT_EQ(m2.size(), 4u);
    for (int lf = 0; lf < 2; ++lf) {
        EXPECT_EQ(m2[2 * lf], "9,5,8,60,30") << lf;
        EXPECT_EQ(m2[2 * lf + 1], "8,0,20,-60,30,-25,12,10") << lf;
    }
    EXPECT_EQ(Zeilen("ZORGMAX3.ZZZ"), (std::vector<std::string>{"9,5,8,60,30", "8,0,20,-60,30,-25,12,10"}));
    EXPECT_EQ(Zeilen("ZORGMAX.ZZZ").size(), 12u);
    // without the findings the stage counts, as before
    EXPECT_FLOAT_EQ(zorg::MaximaErmitteln(2, 3, std::vector<float>(16, 4.0f)).ZFussMax, 42.52f);
}

// The envelope of the load case and of all load cases drawn through the sequence: the title names the stage
// left out and says "nicht nachgewiesen"; the deflection reaches its half width (0.6 of a sixth of the frame)
// at stage 3's 8 mm, and no figure of stage 2 stands in the picture. The largest support force is stage 3's:
// 150 in load case 1; of all load cases 170 (load case 2, stage 3), where the run's own maximum, 5000, stems
// from stage 2 of load case 1.
TEST_F(FehlstufenBilder, EnvelopesLeaveOutTheStageWithoutAResultAndSayWhich) {
    Lauf(2);
    zormd::AB.AnkerAhMax[1] = 5000.0f, zormd::AB.AnkerMaxLF[1] = 1, zormd::AB.AnkerMaxAushub[1] = 2;
    Zeigen({OhneErgebnis(1, 2), OhneErgebnis(2, 2)});
    const float L = zorg::Grafik().BildLinks, R = zorg::Grafik().BildRechts;
    const float w = (R - L) / 6, axV = L + w;
    const Bild& fall = Huelle(zorg::kHuelleLF, 1);
    EXPECT_TRUE(fall.Hat("Überlagerung Lastfall 1 ohne Aushub 2 (kein Ergebnis) \u2013 nicht nachgewiesen"));
    EXPECT_TRUE(Huelle(zorg::kHuelleAlle)
                    .Hat("Überlagerung aller Lastfälle ohne 2 Aushubzustände (kein Ergebnis) \u2013 nicht "
                         "nachgewiesen"));
    for (const Bild* b : {&fall, &Huelle(zorg::kHuelleLF, 2), &Huelle(zorg::kHuelleAlle)}) {
        bool halb = false;
        for (const auto& l : b->linien) {
            halb |= std::fabs(l.x1 - (axV - 0.6f * w)) < 1e-4;
            // no line of the picture beyond its frame: stage 2's would reach far out
            EXPECT_TRUE(l.x1 >= L && l.x1 <= R && l.x2 >= L && l.x2 <= R) << l.x1 << " " << l.x2;
        }
        EXPECT_TRUE(halb);
        EXPECT_TRUE(b->Hat("9.00 UK Wand mit Rammtiefenzuschlag"));
        EXPECT_TRUE(b->Hat("8.0")); // the greatest deflection
        EXPECT_TRUE(b->Hat("-60.0"));
        for (const char* t : {"42.52", "339", "66792", "5000", "1000.0", "900.0", "888", "999"})
            EXPECT_FALSE(b->Enthaelt(t)) << t;
    }
    EXPECT_TRUE(fall.Hat("max.Ah = 150.0 kN/m"));
    EXPECT_TRUE(fall.Hat("(Aushub 3)"));
    EXPECT_TRUE(Huelle(zorg::kHuelleAlle).Hat("max.Ah = 170.0 kN/m"));
    EXPECT_TRUE(Huelle(zorg::kHuelleAlle).Hat("(Lastfall 2, Aushub 3)"));
    EXPECT_FLOAT_EQ(zorg::Grafik().ZFussMax, 9.0f);
}

// A second support level at 3 m that only stage 2 holds (80 kN/m in both load cases): the envelope of a load
// case whose stage 2 has no valid result draws the level without a force, not "0.0" from a stage "0" or from
// the stage of the other load case; the load case whose stage 2 has one names its 80 from stage 2.
TEST_F(FehlstufenBilder, ALevelThatOnlyAStageWithoutAResultHoldsCarriesNoForceInItsEnvelope) {
    Lauf(2);
    P.AnzAnkerGesamt = 2;
    P.ZAuflager[2] = 3.0f;
    auto lauf = grafik_test::Lauf(2, 3);
    // the records as Lauf(2) writes them, stage 2 with the second level
    for (auto& st : lauf) {
        st.zE = 9;
        st.knoten = {{0, 0, 8, 0, 0, 0}, {5, 12, 3, -60, 30, -8}, {9, 0, 0, 20, -25, -12}};
        st.auflager = {{2, 100}};
        if (st.stufe == 2) st.auflager.push_back({3, 80});
    }
    PlotDatei(lauf);
    for (const int16_t ohne : {1, 2}) {
        SCOPED_TRACE(ohne);
        Zeigen({OhneErgebnis(ohne, 2)});
        const Bild& ohneStufe = Huelle(zorg::kHuelleLF, ohne);
        const Bild& mitStufe = Huelle(zorg::kHuelleLF, static_cast<int16_t>(3 - ohne));
        EXPECT_TRUE(ohneStufe.Hat("3.00"));
        EXPECT_FALSE(ohneStufe.Hat("max.Ah = 0.0 kN/m"));
        EXPECT_FALSE(ohneStufe.Hat("(Aushub 0)"));
        EXPECT_FALSE(ohneStufe.Hat("(Aushub 2)"));
        EXPECT_TRUE(ohneStufe.Hat("max.Ah = 100.0 kN/m"));
        EXPECT_TRUE(mitStufe.Hat("max.Ah = 80.0 kN/m"));
        EXPECT_TRUE(mitStufe.Hat("(Aushub 2)"));
    }
}

// Which pictures say "nicht nachgewiesen", for the kinds of findings: a check of one stage, of a load case
// as a whole (its slip circle), of the whole run (the design over all load cases), and a stage without a
// result. Two load cases with three stages: 1 system; load case 1: 2..7 statics and results of stages 1..3,
// 8 its envelope; load case 2: 9..14, 15; 16 the envelope of all load cases. Picture 1 shows input only.
TEST_F(FehlstufenBilder, TheTitleMarkFollowsTheFindingsOnScreenAndOnPaper) {
    Lauf(2);
    struct Fall {
        const char* was;
        zor::Befund befund;
        std::set<int> markiert;
    } faelle[] = {
        {"Stufe", {1, 3, "hydraulischer Grundbruch", "Ausn. 2,05 > 1,00", false}, {6, 7, 8, 16}},
        {"Lastfall", {2, 0, "Geländebruch", "eta = 1,21 < 1,40", false}, {9, 10, 11, 12, 13, 14, 15, 16}},
        {"Lauf",
         {0, 0, "Bemessung", "UNZULÄSSIG", false},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"ohne Ergebnis", OhneErgebnis(2, 1), {9, 10, 15, 16}},
    };
    for (const Fall& f : faelle) {
        Zeigen({f.befund});
        std::set<int> markiert;
        for (std::size_t i = 0; i < bilder_.size(); ++i)
            if (bilder_[i].Enthaelt("nicht nachgewiesen")) markiert.insert(static_cast<int>(i) + 1);
        EXPECT_EQ(markiert, f.markiert) << f.was;
    }
    // the marked statics and result pictures of a stage: the mark behind the stage in the title; on paper too
    Zeigen({faelle[0].befund});
    EXPECT_TRUE(bilder_[5].Hat("Aushub 3 \u2013 nicht nachgewiesen"));
    EXPECT_TRUE(bilder_[6].Hat("Lastfall  1, Aushub  3 \u2013 nicht nachgewiesen"));
    EXPECT_TRUE(bilder_[4].Hat("Lastfall  1, Aushub  2"));
    for (const auto& [art, titel] :
         {std::pair<int16_t, std::string>{zorg::kStatik, "Aushub 3 \u2013 nicht nachgewiesen"},
          {zorg::kErgebnis, "Lastfall  1, Aushub  3 \u2013 nicht nachgewiesen"}}) {
        quadrat_->ClearLog();
        ASSERT_TRUE(zorg::BildDrucken(*quadrat_, art, 3, 1, art == zorg::kStatik ? 6 : 7, nullptr,
                                      {faelle[0].befund}));
        bool gedruckt = false;
        for (const auto& r : quadrat_->Records())
            gedruckt |= r.op == RecordOp::Print && r.text == titel;
        EXPECT_TRUE(gedruckt) << titel;
    }
}

} // namespace
} // namespace grafik_test
