// The statics overlay checked on the recorder against hand geometry.
#include <cmath>

#include <optional>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"
#include "graphics/drawing.h"
#include "graphics/pictures.h"
#include "graphics/plot.h"
#include "graphics/statics_picture.h"
#include "graphics_fixture.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "plot_writer.h"
#include "verification/check_records.h"
#include "verification/heave.h"

using zorm1::P;

namespace grafik_test {
namespace {

class Statik : public Massstab100Test {
protected:
    void SetUp() override {
        Massstab100Test::SetUp();
        P.DWand = 0.5f;
        P.zAush = 4;
        P.AnzAnkerGesamt = 2;
        P.ZAuflager[1] = 1.0f; // a row of another level first: the anchor takes row 2
        P.AnkerNeigungGrad[1] = 5.0f;
        P.ZAuflager[2] = 2.0f;
        P.AnkerNeigungGrad[2] = 20.0f;
        P.AnkerAbstand[2] = 2.5f;
        auto& s = zorg::Grafik().plot;
        s = zorg::PlotSatz{};
        s.zFuss = 7;
        s.KraftMax = 6;
        s.GleitWinkelPlot1 = 0.9f;
        s.GleitWinkelPlot2 = 0.5f;
        s.AnzAnkerPlot = 1;
        s.AnkerPlotZ = {0, 2.0f, 0};
        s.AnkerPlotLaenge = {0, 9.0f};
        s.AnkerPlotAh = {0, 150.0f};
        s.GlfAnkerFolge = "91";
        s.EtaGlfPlot = 1.6f;
        s.GlfMaxPlot = 30;
        // a closed polygon: sum of horizontal and vertical parts 0
        s.GlfWert[9] = 200;
        s.GlfWert[3] = 60, s.GlfWert[4] = 20;
        s.GlfWert[16] = 40, s.GlfWert[17] = 150;
        s.GlfWert[18] = 70, s.GlfWert[19] = -10;
        s.GlfWert[2] = 30, s.GlfWert[1] = 40;
        zorg::MassstabEinrichten(*fenster_);
        fenster_->ClearLog();
    }
    std::vector<Record> Gepunktet() const {
        std::vector<Record> r;
        for (const auto& l : Linien())
            if (l.drawStyle == vb::draw::vbDot) r.push_back(l);
        return r;
    }
};

TEST_F(Statik, ActiveSlipPlaneMeetsLevelGroundAtFootDepthOverTanTheta) {
    zorg::StatikZeichnen(*fenster_, 1, 1);
    bool gefunden = false;
    for (const auto& l : Gepunktet())
        if (l.x1 == 0 && std::fabs(l.y1 - 7) < 1e-6) {
            EXPECT_NEAR(l.x2, 7 / std::tan(0.9), 1e-3);
            EXPECT_NEAR(l.y2, 0, 1e-4);
            gefunden = true;
        }
    EXPECT_TRUE(gefunden);
}

TEST_F(Statik, AnchorPointTakesTheInclinationOfItsOwnLevelsRow) {
    zorg::StatikZeichnen(*fenster_, 1, 1);
    const double a = 20 * 3.141593 / 180;
    const double xa = 9 * std::cos(a) - 0.5, za = 2 + 9 * std::sin(a);
    int punkte = 0;
    for (const auto& r : fenster_->Records())
        if (r.op == RecordOp::Circle && std::fabs(r.x1 - xa) < 1e-4 && std::fabs(r.y1 - za) < 1e-4) ++punkte;
    EXPECT_EQ(punkte, 14); // the filled dot: radii 0 .. 2 units
    // the deep slip plane "91": one segment from the foot point to anchor 1
    bool segment = false;
    for (const auto& l : Linien())
        if (l.x1 == 0 && std::fabs(l.y1 - 6) < 1e-6 && std::fabs(l.x2 - xa) < 1e-4) segment = true;
    EXPECT_TRUE(segment);
    // force along the anchor with its spacing: 150 / cos 20 = 159.6; x 2.5 = 399.1
    const Record* t = Text("159.6 kN/m  * Abstand 2.50 m = 399.1 kN/Anker");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->angleTenths, -200);
}

// The force of one anchor keeps its decimal, as the report's anchor tables print it ("###0.0"): a whole
// number of kN is no "483." and a force below 1 kN no ".4". By hand, horizontal anchors (the force along
// the anchor is Ah): 193.2 x 2.5 = 483.0; 1.6 x 0.25 = 0.4; 150 / cos 20° = 159.6, x 2.5 = 399.1.
TEST_F(Statik, TheForceOfOneAnchorIsPrintedWithItsDecimal) {
    struct Fall {
        float neigung, ah, abstand;
        const char* text;
    };
    for (const Fall& f : {Fall{0, 193.2f, 2.5f, "193.2 kN/m  * Abstand 2.50 m = 483.0 kN/Anker"},
                          Fall{0, 1.6f, 0.25f, "1.6 kN/m  * Abstand 0.25 m = 0.4 kN/Anker"},
                          Fall{20, 150, 2.5f, "159.6 kN/m  * Abstand 2.50 m = 399.1 kN/Anker"}}) {
        SCOPED_TRACE(f.text);
        P.AnkerNeigungGrad[2] = f.neigung;
        P.AnkerAbstand[2] = f.abstand;
        zorg::Grafik().plot.AnkerPlotAh = {0, f.ah};
        zorg::MassstabEinrichten(*fenster_); // the labels of the last drawing gone
        fenster_->ClearLog();
        zorg::StatikZeichnen(*fenster_, 1, 1);
        EXPECT_NE(Text(f.text), nullptr);
    }
}

// The grout body's axis runs 1.2 x L either side of the anchor point, at most 2.5 m: 2.4 m long for a 1 m
// anchor, 5 m for 9 m; its ends lie on the anchor's line (20 degrees from the wall face at 2 m).
TEST_F(Statik, GroutBodyIsTwiceOnePointTwoAnchorLengthsLongAndAtMostFiveMetres) {
    const double a = 20 * 3.141593 / 180;
    for (const auto& [L, laenge] : {std::pair{1.0f, 2.4}, std::pair{9.0f, 5.0}}) {
        SCOPED_TRACE(L);
        zorg::Grafik().plot.AnkerPlotLaenge = {0, L};
        fenster_->ClearLog();
        zorg::StatikZeichnen(*fenster_, 1, 1);
        const double x0 = (L - laenge / 2) * std::cos(a) - 0.5, z0 = 2 + (L - laenge / 2) * std::sin(a);
        const double x1 = (L + laenge / 2) * std::cos(a) - 0.5, z1 = 2 + (L + laenge / 2) * std::sin(a);
        int achsen = 0;
        for (const auto& l : Linien())
            if (std::hypot(l.x1 - x0, l.y1 - z0) < 1e-3 && std::hypot(l.x2 - x1, l.y2 - z1) < 1e-3) ++achsen;
        EXPECT_EQ(achsen, 1);
    }
}

TEST_F(Statik, ForcePolygonClosesAndGPIsTwentyMillimetresLong) {
    const auto k = zorg::KrafteckZeichnen(*fenster_, zorg::Grafik().plot, 1.0f, 1.0f);
    ASSERT_EQ(k.punkte.size(), 6u); // start, G+P, Ea, Q, anchor force, E1 (no cohesion)
    EXPECT_NEAR(k.punkte[1].second - k.punkte[0].second, 2.0, 1e-5);
    EXPECT_NEAR(k.punkte.back().first, 1.0, 1e-5);
    EXPECT_NEAR(k.punkte.back().second, 1.0, 1e-5);
    EXPECT_NE(Text("G+P = 200.0"), nullptr);
    EXPECT_NE(Text("E1 = ohne Wandreibungswinkel"), nullptr);
}

TEST_F(Statik, ZeroDivisorsAndBadChainDigitsDrawNothingWrong) {
    auto& s = zorg::Grafik().plot;
    s.GlfWert[9] = 0;        // no G+P: no polygon
    s.KraftMax = 0;          // no foot-point depth: no sliding body
    s.EtaGlfPlot = 0;        // no utilisation
    s.GlfAnkerFolge = "907"; // digits beyond the one anchor
    P.TeilsicherheitenAn = -1;
    P.AnkerNeigungGrad[2] = 90; // vertical: no force along it
    zorg::StatikZeichnen(*fenster_, 1, 1);
    for (const auto& l : Linien()) {
        EXPECT_TRUE(std::isfinite(l.x2) && std::isfinite(l.y2));
        EXPECT_GT(l.x2, -900000.0);
    }
    for (const auto& t : Texte()) {
        EXPECT_EQ(t.text.find("G+P"), std::string::npos);
        EXPECT_EQ(t.text.find("Ausnutzung"), std::string::npos);
        EXPECT_EQ(t.text.find("kN/Anker"), std::string::npos);
    }
}

// The legend of the sliding body stands at the frame's lower right corner; where it would lie over an anchor
// (its line from 1 m in front of the wall to the end of its grout body), it stands in the air above the
// ground at the upper right corner instead, where it covers none. Where the air holds no room for it (the
// ground rising high behind the wall), it stays. Hand geometry: the anchor at 2 m, 20°, L = 9 m, its grout
// body min(1,2 L; 2,5) = 2,5 m on beyond its anchor point; the ground level with the wall head (z = 0).
TEST_F(Statik, ALegendOverAnAnchorStandsInTheAirAboveTheGround) {
    const double a = 20 * 3.141593 / 180;
    // a window of a portrait's shape, as the printed page
    fenster_ = RecordingSurface::Screen(Px(150), Px(220));
    fenster_->SetMeasure(Einfach);
    zorg::MassstabEinrichten(*fenster_);
    struct Fall {
        float laenge;   // of the anchor (m)
        float gelaende; // the ground's level from 1 m behind the wall on (m below the head)
        bool oben;      // the legend in the air
        int16_t quer;   // in landscape (its legend too tall for the air: it stands side by side there)
    };
    for (const Fall& f : {Fall{9.0f, 0.0f, true, 0}, Fall{1.0f, 0.0f, false, 0}, Fall{9.0f, -5.5f, false, 0},
                          Fall{9.0f, 0.0f, true, 1}}) {
        SCOPED_TRACE(f.laenge);
        SCOPED_TRACE(f.gelaende);
        SCOPED_TRACE(f.quer);
        P.Querformat = f.quer;
        zorg::Grafik().plot.AnkerPlotLaenge = {0, f.laenge};
        P.AnzBoesch = 1;
        P.BoeschX1[1] = 0, P.BoeschZ1[1] = 0, P.BoeschX2[1] = 1, P.BoeschZ2[1] = f.gelaende;
        fenster_->ClearLog();
        zorg::StatikZeichnen(*fenster_, 1, 1);
        const Record* box = nullptr;
        for (const auto& r : fenster_->Records())
            if (r.op == RecordOp::Line && r.kind == vb::draw::LineKind::FilledBox) box = &r;
        ASSERT_NE(box, nullptr);
        const double x1 = std::min(box->x1, box->x2), x2 = std::max(box->x1, box->x2);
        const double y1 = std::min(box->y1, box->y2), y2 = std::max(box->y1, box->y2);
        const double ende = f.laenge + std::min(1.2 * f.laenge, 2.5);
        const bool ueberAnker =
            zorg::StreckeDurchKasten(-std::cos(a) - 0.5, 2 - std::sin(a), ende * std::cos(a) - 0.5,
                                     2 + ende * std::sin(a), x1, y1, x2, y2);
        if (f.oben) {
            EXPECT_FALSE(ueberAnker);
            EXPECT_LT(y2, std::min(0.0f, f.gelaende)); // in the air
        } else {
            EXPECT_GT(y2, 0.0); // at the lower right corner
        }
    }
}

// The computed foot's label stands below the foot's level line and its wedge (0.5 x the height of "3" deep)
// and ends left of the wall's face (x = -d = -0.5 m), so that neither the passive slip plane coming down to
// the foot from the left nor the C-force arrow right of the wall runs through it; nor does the line of the
// lengthened foot (7 m + deltaT), near or far.
TEST_F(Statik, ComputedFootLabelStandsBelowItsLevelAndLeftOfTheWall) {
    zorg::Grafik().plot.AnzAnkerPlot = 0; // no anchor, so no notes on the anchor lengths down there
    for (float deltaT : {0.0f, 0.1f, 0.3f, 0.6f, 2.0f}) {
        zorg::Grafik().plot.DeltaTPlot = deltaT;
        zorg::Grafik().Beschriftungen.clear();
        fenster_->ClearLog();
        zorg::StatikZeichnen(*fenster_, 1, 1);
        const Record* r = Text("7.00  UK Wand rechn.");
        ASSERT_NE(r, nullptr) << deltaT;
        const double h3 = fenster_->TextHeight("3"), h = fenster_->TextHeight(r->text);
        EXPECT_GE(r->y1, 7 + 0.5 * h3) << deltaT;
        EXPECT_LE(r->x1 + fenster_->TextWidth(r->text), -0.5 + 1e-6) << deltaT;
        if (deltaT > 0.02f) {
            const double zL = 7 + deltaT;
            EXPECT_TRUE(r->y1 >= zL + 0.5 * h3 || r->y1 + h <= zL) << deltaT; // the line and its wedge clear
        }
    }
}

TEST_F(Statik, PassiveAngleAtTheFoot) {
    zorg::PlotSatz s;
    s.zFuss = 7;
    s.GleitWinkelPlot2 = 0.5f;
    s.GleitkeileFlag = 1;
    struct Fall {
        std::vector<float> z, w;
        float erwartet;
    };
    for (const Fall& f : {Fall{{0, 6, 8, 0}, {0, 0.2f, 0.4f, 0}, 0.3f},    // between 6 and 8
                          Fall{{0, 8, 9, 0}, {0, 0.6f, 0.7f, 0}, 0.6f},    // first entry below the foot
                          Fall{{0, 2, 3, 0}, {0, 0.6f, 0.7f, 0}, 0.5f},    // none below: the record's angle
                          Fall{{0, 7, 7, 0}, {0, 0.6f, 0.7f, 0}, 0.5f}}) { // equal depths at the foot
        s.EphPlotZ = f.z;
        s.EphWinkel = f.w;
        s.AnzGleitflaechen = 2;
        EXPECT_NEAR(zorg::PassivWinkelAmFuss(s), f.erwartet, 1e-6);
    }
}

TEST_F(Statik, RayMeetingNoGroundSegmentIsNotDrawn) {
    const auto G = zorg::Gelaendelinie();
    float xs = 0, zs = 0;
    int seg = 0;
    EXPECT_FALSE(zorg::StrahlTreffer(G, 0, 5, 1000, 5, xs, zs, seg)); // parallel to level ground
    EXPECT_TRUE(zorg::StrahlTreffer(G, 0, 5, 1000, -995, xs, zs, seg));
    EXPECT_NEAR(xs, 5, 1e-3);
}

// A slip plane that misses the ground (here it falls instead of rising) is drawn to where it meets the line
// through the ground's last segment; only a ray parallel to that line draws nothing.
TEST_F(Statik, ASlipPlaneMissingTheGroundEndsOnTheLineOfItsLastSegment) {
    const auto G = zorg::Gelaendelinie(); // level ground z = 0 from the wall to x = 999
    float xs = 0, zs = 0;
    // from the foot at 5 m through (1000, 105): the line z = 5 + 0.1 x meets z = 0 at x = -50
    ASSERT_TRUE(zorg::StrahlEnde(G, 0, 5, 1000, 105, xs, zs));
    EXPECT_NEAR(xs, -50, 1e-3);
    EXPECT_NEAR(zs, 0, 1e-6);
    EXPECT_FALSE(zorg::StrahlEnde(G, 0, 5, 1000, 5, xs, zs));
    // in the statics picture the active slip plane from the foot, dotted
    P.DWand = 0.6f;
    P.AnzErd = 1;
    P.SchichtDicke[1] = 10;
    auto& s = zorg::Grafik().plot;
    s.zFuss = 5;
    s.GleitWinkelPlot1 = std::atan(-0.1f);
    zorg::StatikZeichnen(*fenster_, 1, 1);
    bool gezeichnet = false;
    for (const auto& l : Linien())
        gezeichnet |= l.drawStyle == vb::draw::vbDot && l.x1 == 0 && l.y1 == 5 &&
                      std::abs(l.x2 + 50) < 1e-2 && std::abs(l.y2) < 1e-3;
    EXPECT_TRUE(gezeichnet);
}

// ---- the figures of the checks, as the report prints them

using zorma::Forderung;
using zormd::Gleitfugenurteil;
using Art = zormd::Gleitfugenurteil::Art;

// The records as the deep slip plane's section makes them: the safety against 1.50 (global), the utilisation
// against 1.00 (partial factors; a single check met within the band below 1.03).
Gleitfugenurteil Sicherheit(float eta) {
    return {Art::Zahl, zorma::Pruefen("eta", eta, Forderung::Mindestens, 1.5f, 2, 2)};
}
Gleitfugenurteil Ausnutzung(float ausn, bool einzel) {
    return {Art::Zahl, zorma::Pruefen("Ausn.", ausn, Forderung::Hoechstens, 1.0f, 2, 2,
                                      einzel ? std::optional(zorma::Toleranzband{1.03f, false, "Toleranz"})
                                             : std::nullopt)};
}

class Nachweisbild : public Statik {
protected:
    // The record's closing line C16 as the verification writes it (the run's factors, then the records of the
    // checks) read back through the record's reader: the picture takes what a record file gives it.
    void Aufzeichnen(const zormd::Stufennachweise& n, float gamE = 0.0f, float gamRe = 0.0f) {
        SatzText t;
        t.faktoren = {gamE, gamRe};
        for (float v : zormd::StufennachweisPosten(n))
            t.faktoren.push_back(v);
        PlotDatei({t});
        vb::FileGuard f("ZZZPLOT2", vb::OpenMode::Input);
        zorg::PlotSatz gelesen;
        std::string fehler;
        ASSERT_TRUE(zorg::PlotLesen(f.nr(), gelesen, fehler)) << fehler;
        ASSERT_TRUE(gelesen.Nachweise.has_value());
        auto& s = zorg::Grafik().plot;
        s.Nachweise = gelesen.Nachweise;
        s.gamEWirkPlot = gelesen.gamEWirkPlot;
        s.gamReWirkPlot = gelesen.gamReWirkPlot;
    }
    std::vector<std::string> Zeichnen() {
        fenster_->ClearLog();
        zorg::Grafik().Beschriftungen.clear();
        zorg::StatikZeichnen(*fenster_, 1, 1);
        std::vector<std::string> t;
        for (const auto& r : Texte())
            t.push_back(r.text);
        return t;
    }
};

bool Hat(const std::vector<std::string>& texte, const std::string& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
}

// The legend of the slip body prints the figure of the evaluation it shows as the report prints it: a failing
// safety of 1.4977 reads 1.49 beside "UNZUL." (never 1.50, met at its digits), a utilisation met within the
// band below 1.03 names it, one that fails reads to its unsafe side; a negative possible anchor force prints
// no safety but what the report says of it, and so does a slip body without an anchor force. The record's
// safety figure of the force polygon (EtaGlfPlot) holds the value as computed, which the picture must not
// print.
TEST_F(Nachweisbild, TheSlipBodysLegendPrintsTheFigureOfTheReport) {
    struct Fall {
        const char* name;
        bool teil;
        Gleitfugenurteil urteil;
        float etaPlot; // the safety of the force polygon as computed
        std::vector<std::string> soll;
    };
    const std::vector<Fall> faelle = {
        {"safety 1.4977 below 1.50",
         false,
         Sicherheit(1.4977f),
         1.4977f,
         {"erf. Sicherheit    =  1.50", "vorh. Sicherheit =  1.49 UNZUL."}},
        {"safety 1.50 met",
         false,
         Sicherheit(1.5f),
         1.5f,
         {"erf. Sicherheit    =  1.50", "vorh. Sicherheit =  1.50"}},
        {"safety 2.005 met", false, Sicherheit(2.005f), 2.005f, {"vorh. Sicherheit =  2.01"}},
        {"single check 1.0299 within the band",
         true,
         Ausnutzung(1.0299f, true),
         1.0f / 1.0299f,
         {"Ausnutzung = 1.02 (Toleranz: < 1.03)"}},
        {"single check 1.0303 beyond the band",
         true,
         Ausnutzung(1.0303f, true),
         1.0f / 1.0303f,
         {"Ausnutzung = 1.04 UNZUL. (Toleranz: < 1.03)"}},
        {"overall check 1.0303",
         true,
         Ausnutzung(1.0303f, false),
         1.0f / 1.0303f,
         {"Ausnutzung = 1.04 UNZUL."}},
        {"overall check 1.0001",
         true,
         Ausnutzung(1.0001f, false),
         1.0f / 1.0001f,
         {"Ausnutzung = 1.01 UNZUL."}},
        {"negative possible anchor force",
         false,
         {Art::GleitetOhneAnker, std::nullopt},
         -0.47f,
         {"vorh. Sicherheit:  mögl. Ankerkraft < 0 UNZUL."}},
        {"negative possible anchor force, partial factors",
         true,
         {Art::GleitetOhneAnker, std::nullopt},
         -0.47f,
         {"Ausnutzung: mögl. Ankerkraft < 0 UNZUL."}},
        {"no anchor force in the slip body",
         false,
         {Art::OhneAnkerkraft, std::nullopt},
         999.0f,
         {"vorh. Sicherheit:  ohne Ankerkraft im Gleitkörper"}},
        {"slip line too steep",
         false,
         {Art::ZuSteil, std::nullopt},
         0.0f,
         {"vorh. Sicherheit:  Gleitfuge zu steil UNZUL."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        P.TeilsicherheitenAn = f.teil ? 1 : 0;
        P.EtaGl = 1.5f;
        zormd::Stufennachweise n;
        n.Gleitfuge = f.urteil;
        Aufzeichnen(n, f.teil ? 1.2f : 0.0f, f.teil ? 1.3f : 0.0f);
        zorg::Grafik().plot.EtaGlfPlot = f.etaPlot;
        const auto texte = Zeichnen();
        ASSERT_TRUE(Hat(texte, "Gleitkörper; Gesamtnachweis"));
        for (const std::string& t : f.soll)
            EXPECT_TRUE(Hat(texte, t)) << t;
        if (f.teil) {
            EXPECT_TRUE(Hat(texte, "erf. Sicherheit 1.200*1.300 = 1.56"));
        }
        // one line of the figure, and no negative safety or utilisation
        int zeilen = 0;
        for (const std::string& t : texte) {
            if (t.rfind("vorh. Sicherheit", 0) == 0 || t.rfind("Ausnutzung", 0) == 0) ++zeilen;
            EXPECT_EQ(t.find("-0.47"), std::string::npos) << t;
            EXPECT_EQ(t.find("999.00"), std::string::npos) << t;
        }
        EXPECT_EQ(zeilen, 1);
    }
}

// A stage that prints no check of the deep slip plane (its anchors have no lengths to check) shows no slip
// body and no safety of one; a record of a run that wrote no records of its checks still shows no negative
// safety.
TEST_F(Nachweisbild, NoSlipBodyWithoutTheCheckAndNoNegativeSafetyFromAnOlderRecord) {
    Aufzeichnen(zormd::Stufennachweise{});
    auto texte = Zeichnen();
    EXPECT_FALSE(Hat(texte, "Gleitkörper; Gesamtnachweis"));
    for (const std::string& t : texte)
        EXPECT_EQ(t.rfind("vorh. Sicherheit", 0), std::string::npos) << t;
    auto& s = zorg::Grafik().plot;
    s.Nachweise.reset();
    s.EtaGlfPlot = -0.47f;
    texte = Zeichnen();
    EXPECT_TRUE(Hat(texte, "vorh. Sicherheit:  mögl. Ankerkraft < 0"));
    P.TeilsicherheitenAn = 1;
    texte = Zeichnen();
    EXPECT_TRUE(Hat(texte, "Ausnutzung: mögl. Ankerkraft < 0"));
}

// The line of hydraulic heave prints the three models at the wall foot as the heave section prints them: a
// failing safety of 1.4985 reads 1.49 (not 1.50) and the check's verdict follows; a model the statics found
// no value for reads "n.b." under partial factors, and a utilisation of 1.0004 reads 1.01; a stage without
// upward flow prints no figure of heave, whatever values the record's older items hold.
TEST_F(Nachweisbild, TheHeaveLinePrintsTheModelsAsTheReport) {
    struct Fall {
        const char* name;
        bool teil;
        std::array<float, 3> wert; // safeties, or utilisations with partial factors (0: none)
        bool nichtErfuellt;
        const char* soll;
    };
    for (const Fall& f : {Fall{"global, model 1 below 1.50",
                               false,
                               {1.4985f, 1.6f, 1.7f},
                               true,
                               "NW Hydr.Grundbruch: eta(1/2/3) = 1.49 / 1.60 / 1.70 UNZUL."},
                          Fall{"global, all met",
                               false,
                               {1.5f, 2.004f, 1.996f},
                               false,
                               "NW Hydr.Grundbruch: eta(1/2/3) = 1.50 / 2.00 / 2.00"},
                          Fall{"partial factors, model 1 without a value",
                               true,
                               {0.0f, 0.6667f, 1.0004f},
                               true,
                               "NW Hydr.Grundbruch: Ausn.(1/2/3) = n.b. / 0.67 / 1.01 UNZUL."}}) {
        SCOPED_TRACE(f.name);
        P.TeilsicherheitenAn = f.teil ? 1 : 0;
        zormd::Grundbruchwerte g;
        g.Teilsicherheiten = f.teil;
        g.NichtErfuellt = f.nichtErfuellt;
        for (std::size_t m = 0; m < 3; ++m)
            g.Wert[m][0] = f.wert[m];
        zormd::Stufennachweise n;
        n.Grundbruch = zormd::GrundbruchUrteil(g);
        Aufzeichnen(n);
        auto& s = zorg::Grafik().plot;
        s.GrundbruchEta0 = f.wert[0], s.GrundbruchEta1 = f.wert[1], s.GrundbruchEta2 = f.wert[2];
        const auto texte = Zeichnen();
        EXPECT_TRUE(Hat(texte, f.soll));
    }
    zormd::Grundbruchwerte ohne;
    ohne.WasserLuftNichtTiefer = true;
    zormd::Stufennachweise n;
    n.Grundbruch = zormd::GrundbruchUrteil(ohne);
    Aufzeichnen(n);
    for (const std::string& t : Zeichnen())
        EXPECT_EQ(t.find("Hydr.Grundbruch"), std::string::npos) << t;
}

} // namespace
} // namespace grafik_test

namespace grafik_test {
namespace {

TEST_F(GrafikTest, PicturesAtOneToAMillionDrawABoundedNumberOfLines) {
    P.Massstab = 1e6f;
    P.DWand = 0.6f;
    P.AnzErd = 1;
    P.SchichtDicke[1] = 5;
    zorg::Grafik().ZFussMax = 10;
    zorg::Grafik().plot.zFuss = 8;
    for (int16_t art : {2, 3}) {
        fenster_->ClearLog();
        ASSERT_TRUE(zorg::BildZeichnen(*fenster_, art, 1, 1));
        EXPECT_LT(fenster_->Records().size(), 20000u) << art; // the frame spans 110 km
    }
}

} // namespace
} // namespace grafik_test
