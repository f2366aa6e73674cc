// The force written along each anchor of a statics picture stands beside its own anchor: at most three lines'
// heights off the anchor's line, each of its lines nearer to its anchor than to any other anchor, below the
// ground behind the wall (never in the air above it), and in sight: no legend of the picture covers the force
// or its anchor; and its data ("Ah= ...; alfa= ...; L= ...") stand on its row, where the anchor leaves the
// wall. Each project is calculated by the headless program and its statics pictures are drawn on the window
// as it opens at a first start and on the printed page; the geometry is taken from the drawing calls: the
// anchor is the thick line drawn right after its turned force text (from 1 m in front of the wall on along
// its axis to the far end of its grout body), the text's cell is its recorded corner turned by its angle with
// the extent Qt measures, a legend is a box filled inside the picture larger than a text's background, and
// the ground is the line of the project's slopes behind the wall.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "graphics/drawing.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "platform/qt/draw_image.h"
#include "platform/qt/draw_qt.h"
#include "tests/graphics/qt/picture_fixture.h"
#include "tests/support/large_project.h"
#include "tests/support/working_folder.h"

using zorm1::P;
namespace fs = std::filesystem;

namespace anker_beschriftung {

using vb::draw::RecordingSurface;

struct Pt {
    double x, y;
};

double AbstandZurStrecke(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// A device whose text extents are Qt's (as the label test measures them).
struct Messgeraet {
    std::unique_ptr<RecordingSurface> s;
    mutable QImage bild{8, 8, QImage::Format_RGB32};
    std::string name;
    Messgeraet(std::unique_ptr<RecordingSurface> f, int dpi, std::string n) : s(std::move(f)), name(std::move(n)) {
        bild.setDotsPerMeterX(qRound(dpi / 0.0254));
        bild.setDotsPerMeterY(qRound(dpi / 0.0254));
        s->SetMeasure([this](std::string_view l, const vb::draw::FontSpec& font) {
            return vb::draw::qt::Measure(l, font, &bild);
        });
    }
};

struct Anker {
    Pt a, f;           // the far end of its grout body and the end 1 m in front of the wall (twips)
    Pt ecken[4];       // the cell of its force text (twips)
    Pt mitte;          // the middle of that cell
    double h;          // the text's height (twips)
    std::string text;
};

// The anchors' forces of the statics picture just drawn: each turned text of a force ("... kN/m ...", and
// "... kN/Anker" where that stands in a line of its own) with the anchor line drawn after it.
std::vector<Anker> AnkerDesBildes(const Messgeraet& g) {
    std::vector<Anker> v;
    const auto& alle = g.s->Records();
    for (std::size_t nr = 0; nr < alle.size(); ++nr) {
        const auto& r = alle[nr];
        if (r.op != vb::draw::RecordOp::Rotated || r.text.find("kN/") == std::string::npos) continue;
        const std::size_t a = r.text.find_first_not_of(' '), b = r.text.find_last_not_of(' ');
        const double u1 = a > 0 ? vb::draw::qt::Measure(r.text.substr(0, a), r.font, &g.bild).width : 0.0;
        const auto e = vb::draw::qt::Measure(r.text.substr(a, b + 1 - a), r.font, &g.bild);
        const double w = r.angleTenths / 10.0 * M_PI / 180.0, c = std::cos(w), s = std::sin(w);
        Anker k{};
        k.text = r.text;
        k.h = e.height;
        int i = 0;
        for (auto [u, q] : {Pt{u1, 0.0}, {u1 + e.width, 0.0}, {u1 + e.width, e.height}, {u1, e.height}})
            k.ecken[i++] = {r.tx1 + u * c + q * s, r.ty1 - u * s + q * c};
        k.mitte = {(k.ecken[0].x + k.ecken[2].x) / 2, (k.ecken[0].y + k.ecken[2].y) / 2};
        std::size_t l = nr + 1;
        while (l < alle.size() && !(alle[l].op == vb::draw::RecordOp::Line && alle[l].drawWidth == 3))
            ++l;
        if (l == alle.size()) continue;
        k.a = {alle[l].tx1, alle[l].ty1};
        k.f = {alle[l].tx2, alle[l].ty2};
        // on along its axis to the far end of its grout body: the farthest reach along the anchor of the
        // thick lines up to the next anchor's text (the grout body's outline lies off the axis on either
        // side)
        const double lx = k.a.x - k.f.x, ly = k.a.y - k.f.y, l0 = std::hypot(lx, ly);
        double weit = l0;
        for (std::size_t m = l + 1; m < alle.size() && alle[m].op != vb::draw::RecordOp::Rotated; ++m)
            if (alle[m].op == vb::draw::RecordOp::Line && alle[m].drawWidth == 3)
                for (const Pt p : {Pt{alle[m].tx1, alle[m].ty1}, Pt{alle[m].tx2, alle[m].ty2}})
                    weit = std::max(weit, ((p.x - k.f.x) * lx + (p.y - k.f.y) * ly) / l0);
        k.a = {k.f.x + weit * lx / l0, k.f.y + weit * ly / l0};
        v.push_back(k);
    }
    return v;
}

// The data of the anchors ("Ah= ...; alfa= ...; L= ...", in one line or with "alfa= ..." in a second), each
// on its anchor's row: the level where its anchor leaves the wall passes through its text (the thick line
// drawn after it runs from the anchor point to 1 m in front of the wall face along the anchor: its end there
// lies sin(alpha) above that level). What is wrong, one line each.
std::vector<std::string> DatenAbseitsIhrerZeile(const Messgeraet& g) {
    std::vector<std::string> f;
    const auto& alle = g.s->Records();
    auto text = [](const vb::draw::Record& r) {
        return r.op == vb::draw::RecordOp::Print || r.op == vb::draw::RecordOp::Rotated;
    };
    for (std::size_t nr = 0; nr < alle.size(); ++nr) {
        const auto& r = alle[nr];
        if (!text(r) || r.text.rfind("Ah= ", 0) != 0) continue;
        const double h = vb::draw::qt::Measure(r.text, r.font, &g.bild).height;
        double oben = r.ty1, unten = r.ty1 + h;
        std::size_t l = nr + 1;
        while (l < alle.size() && !text(alle[l]))
            ++l;
        if (l < alle.size() && alle[l].text.rfind("alfa= ", 0) == 0)
            oben = std::min(oben, alle[l].ty1), unten = std::max(unten, alle[l].ty1 + h);
        while (l < alle.size() && !(alle[l].op == vb::draw::RecordOp::Line && alle[l].drawWidth == 3))
            ++l;
        if (l == alle.size()) {
            f.push_back("\"" + r.text + "\" without its anchor");
            continue;
        }
        const auto& a = alle[l];
        const double kote = a.y2 + std::sin(std::atan2(a.y1 - a.y2, a.x1 - a.x2)),
                     zeile = g.s->ToTwipsY(kote);
        if (zeile < oben - 1 || zeile > unten + 1)
            f.push_back("\"" + r.text + "\" " + std::to_string((oben + unten - 2 * zeile) / 2 / h) +
                        " lines off its anchor's row at " + std::to_string(kote) + " m");
    }
    return f;
}

// The ground behind the wall at x (m): the wall head's level up to the first slope, then the slopes.
double Gelaende(double x) {
    std::vector<Pt> g{{0, 0}};
    for (int k = 1; k <= P.AnzBoesch; ++k) {
        const auto i = static_cast<std::size_t>(k);
        g.push_back({P.BoeschX1[i], P.BoeschZ1[i]});
        g.push_back({P.BoeschX2[i], P.BoeschZ2[i]});
    }
    if (x <= g.front().x) return g.front().y;
    for (std::size_t i = 1; i < g.size(); ++i)
        if (x <= g[i].x)
            return g[i].x > g[i - 1].x ? g[i - 1].y + (x - g[i - 1].x) / (g[i].x - g[i - 1].x) * (g[i].y - g[i - 1].y)
                                       : g[i].y;
    return g.back().y;
}

// A project of the test: the file it grows from, what is changed in it, and its name.
struct Fall {
    const char* name;
    void (*aendern)();
    int16_t quer = 0; // the pictures in landscape
};
void Neigung(float grad) {
    for (int a = 1; a <= P.AnzAnkerGesamt; ++a)
        P.AnkerNeigungGrad[static_cast<std::size_t>(a)] = grad;
}
// The large project (15 stages, 7 anchor levels 1.6 m apart) in its first load cases with its anchors at
// their 15° and at 30° (its deepest stages with legends that would lie over the lowest anchors, and at 30°
// anchors without spacing that find few places beside them free of other labels), and the anchored soldier
// pile wall of the examples with its anchor at 30°; at 30° in landscape too (a legend too tall for the air
// above the ground).
void GrossMitNeigung(float grad, int16_t lastfaelle) {
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    ASSERT_TRUE(zortest::GrossesProjekt(ZOR_TEST_DATA "/Traegerbohlwand_verankert"));
    P.AnzLF = lastfaelle;
    Neigung(grad);
}

class AnkerBeschriftung : public ::testing::TestWithParam<Fall> {};

TEST_P(AnkerBeschriftung, EachAnchorsForceStandsBesideItsOwnAnchorBelowTheGround) {
    zortest::WorkingFolder ordner;
    bild_test::Grundstellung(',');
    const Fall& fall = GetParam();
    const std::string pfad = std::string(fall.name) + ".zor";
    zorm1::ResetProjectData();
    P.GradZuRad = 3.141593f / 180.0f;
    fall.aendern();
    ASSERT_TRUE(zorm1::EingabeSchreiben(pfad));
    const bild_test::Lauf lauf = bild_test::Laufen(pfad);
    ASSERT_TRUE(lauf.ZuEnde()) << lauf.meldungen;
    ASSERT_TRUE(bild_test::ProjektLesenErsterStart(pfad));
    P.Querformat = fall.quer;
    P.H504Ein = 0;
    std::vector<Messgeraet> geraete;
    geraete.reserve(2);
    geraete.emplace_back(RecordingSurface::Screen(886, 934), 96, "Fenster");
    geraete.emplace_back(RecordingSurface::Printer(), 600, "Druck");
    int anker = 0, bilder = 0;
    std::vector<std::string> fehler;
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            ++bilder;
            if (art != zorg::kStatik) return;
            const std::string wo = "B" + std::to_string(100 + bilder) + " (Lastfall " + std::to_string(lf) +
                                    ", Aushub " + std::to_string(stufe) + ") ";
            for (auto& g : geraete) {
                g.s->ClearLog();
                ASSERT_TRUE(zorg::BildZeichnen(*g.s, art, stufe, lf));
                const std::vector<Anker> alle = AnkerDesBildes(g);
                for (const std::string& e : DatenAbseitsIhrerZeile(g))
                    fehler.push_back(wo + g.name + " " + e);
                // the boxes filled inside the picture larger than a text's background: a legend's
                std::vector<std::array<double, 4>> legenden;
                for (const auto& r : g.s->Records())
                    if (r.op == vb::draw::RecordOp::Line && r.kind == vb::draw::LineKind::FilledBox &&
                        !alle.empty() && std::fabs(r.tx2 - r.tx1) > 4 * alle.front().h &&
                        std::fabs(r.ty2 - r.ty1) > 4 * alle.front().h)
                        legenden.push_back({std::min(r.tx1, r.tx2), std::min(r.ty1, r.ty2),
                                            std::max(r.tx1, r.tx2), std::max(r.ty1, r.ty2)});
                for (std::size_t i = 0; i < alle.size(); ++i) {
                    const Anker& k = alle[i];
                    ++anker;
                    const std::string ort = wo + g.name + " \"" + k.text + "\": ";
                    // in sight: no legend covers its anchor (there would be no place beside it that shows)
                    // nor the force itself
                    for (const auto& b : legenden) {
                        auto drin = [&](Pt p) {
                            return p.x > b[0] && p.x < b[2] && p.y > b[1] && p.y < b[3];
                        };
                        bool verdeckt = false;
                        for (double t = 0; t <= 1.0 && !verdeckt; t += 1.0 / 64)
                            verdeckt = drin({k.f.x + t * (k.a.x - k.f.x), k.f.y + t * (k.a.y - k.f.y)});
                        if (verdeckt) fehler.push_back(ort + "its anchor lies under a legend");
                        if (std::any_of(std::begin(k.ecken), std::end(k.ecken), drin))
                            fehler.push_back(ort + "under a legend");
                    }
                    // beside its anchor: the text, whether in one line or in several (each line counted
                    // here), has a line at most three lines' heights off the anchor's line
                    const double eigen = AbstandZurStrecke(k.mitte, k.a, k.f);
                    double nah = 1e300;
                    for (const Anker& l : alle)
                        if (std::hypot(l.f.x - k.f.x, l.f.y - k.f.y) <= 1)
                            for (const Pt& e : l.ecken)
                                nah = std::min(nah, AbstandZurStrecke(e, k.a, k.f));
                    if (nah > 3 * k.h)
                        fehler.push_back(ort + std::to_string(nah / k.h) + " lines off its anchor");
                    // nearer its own anchor than any other
                    for (std::size_t j = 0; j < alle.size(); ++j)
                        if (std::hypot(alle[j].f.x - k.f.x, alle[j].f.y - k.f.y) > 1 &&
                            AbstandZurStrecke(k.mitte, alle[j].a, alle[j].f) <= eigen)
                            fehler.push_back(ort + "nearer the anchor of \"" + alle[j].text + "\"");
                    // below the ground: no corner above the ground line at its x
                    for (const Pt& e : k.ecken) {
                        const double xm = g.s->FromTwipsX(e.x), zm = g.s->FromTwipsY(e.y);
                        if (zm < Gelaende(xm) - 1e-6) {
                            fehler.push_back(ort + "above the ground at x = " + std::to_string(xm) +
                                             " m: z = " + std::to_string(zm) + " m");
                            break;
                        }
                    }
                }
            }
            if (std::getenv("ZOR_BILD_ORDNER")) {
                vb::draw::qt::ImageSurface bild(886, 934);
                zorg::BildZeichnen(bild, art, stufe, lf);
                bild.SavePng(bild_test::Datei(std::string(fall.name) + "_B" + std::to_string(100 + bilder) + ".png"));
            }
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= zorm1::MaxAushub; ++s)
        zAush[static_cast<size_t>(s)] = P.Aushubstufen[static_cast<size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, std::min<int16_t>(P.AnzAush, zorm1::MaxAushub), zAush, {});
    vb::draw::SetPrinter(nullptr);
    vb::SetDecimalSeparator(0);
    EXPECT_GT(anker, 0);
    std::printf("%s: %d anchor forces\n", fall.name, anker);
    std::string liste;
    for (const auto& e : fehler)
        liste += "\n  " + e;
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " of " << anker << " anchor forces astray:" << liste;
}

void AnkerBeiDreissigGrad() {
    ASSERT_TRUE(zorm1::EingabeLesen(ZOR_EXAMPLES "/Traegerbohlwand_Anker"));
    Neigung(30.0f);
}

INSTANTIATE_TEST_SUITE_P(Projekte, AnkerBeschriftung,
                         ::testing::Values(Fall{"gross_15", [] { GrossMitNeigung(15.0f, 2); }},
                                           Fall{"gross_30", [] { GrossMitNeigung(30.0f, 1); }},
                                           Fall{"gross_30_quer", [] { GrossMitNeigung(30.0f, 1); }, 1},
                                           Fall{"Traegerbohlwand_Anker_30", AnkerBeiDreissigGrad},
                                           Fall{"Traegerbohlwand_Anker_30_quer", AnkerBeiDreissigGrad, 1}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace anker_beschriftung
