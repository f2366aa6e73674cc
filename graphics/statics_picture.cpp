// The statics overlay of a statics picture: support forces, anchors with their grout bodies, the deep
// slip plane through the anchor points, head load, wall and foot marks, the slip planes at the foot and
// the legend with the sliding body and its force polygon.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "graphics/pictures.h"
#include "graphics/statics_picture.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace zorg {
namespace {

constexpr float kGradProRad = 57.29578f;

std::string T(float v, const char* maske) {
    return vb::Trim(vb::Format(v, maske));
}

void DruckeStatik(Flaeche& z, double x, double y, const std::string& t) {
    z.SetCurrentX(x);
    z.SetCurrentY(y);
    Beschriften(z, t);
}
// Printed only when its top lies above the bottom edge of the frame.
void DruckeInnen(Flaeche& z, double x, double y, const std::string& t) {
    if (y < Grafik().BildUnten) DruckeStatik(z, x, y, t);
}

// The data of an anchor (its force, then its inclination and length) on its row za, beside its level in the
// column of the supports, from x on: in one line, or where that finds no free place in two, the force above;
// along the row, nearest first, each place also a quarter and half a line above and below, so that the row
// passes through the text. Where no place is free, the one crossed by the fewest lines: a text crossed by a
// thin line still reads as its row's, one moved off it as another's.
void AnkerDatenZeigen(Flaeche& z, float x, float za, const std::string& kraft, const std::string& rest) {
    const double h = z.TextHeight("A");
    std::vector<GedrehteFassung> fassungen{{{kraft + " " + rest}, {}}, {{kraft, rest}, {}}};
    for (GedrehteFassung& f : fassungen) {
        double breite = 0;
        for (const std::string& t : f.zeilen)
            breite = std::max(breite, z.TextWidth(t));
        const double schritt = std::max(h / 2, breite / 16);
        const double oben = za - h * static_cast<double>(f.zeilen.size()) / 2; // the lines about the row
        for (int j = 0; j <= 64; ++j)
            for (const int seite : {-1, 1})
                for (const double quer : {0.0, -h / 4, h / 4, -h / 2, h / 2})
                    if (j > 0 || seite < 0)
                        f.orte.emplace_back(static_cast<float>(x + seite * j * schritt),
                                            static_cast<float>(oben + quer));
    }
    TextGedrehtAnOrten(z, 0, fassungen);
}

// Level label centred on x.
void KoteMittig(Flaeche& z, float x, float y, const std::string& zusatz, float zt) {
    const std::string k = KotenText(zt);
    DruckeInnen(z, x - z.TextWidth(k) / 2, y, k + zusatz);
}

} // namespace

bool StrahlTreffer(const std::vector<std::pair<float, float>>& linie, float x1, float z1, float x2, float z2,
                   float& xs, float& zs, int& segment) {
    xs = zormc::kKeinSchnitt;
    zs = zormc::kKeinSchnitt;
    for (size_t k = 1; k < linie.size(); ++k) {
        int16_t treffer = 0;
        float x = 0, y = 0;
        zormc::Schnittpunkt(x1, z1, x2, z2, linie[k - 1].first, linie[k - 1].second, linie[k].first,
                            linie[k].second, x, y, treffer);
        if (treffer == 1 && x != zormc::kKeinSchnitt && y != zormc::kKeinSchnitt) {
            xs = x;
            zs = y;
            segment = static_cast<int>(k);
            return true;
        }
    }
    return false;
}

bool StrahlEnde(const std::vector<std::pair<float, float>>& linie, float x1, float z1, float x2, float z2,
                float& xs, float& zs) {
    int segment = 0;
    if (StrahlTreffer(linie, x1, z1, x2, z2, xs, zs, segment)) return true;
    if (linie.size() < 2) return false;
    const auto& a = linie[linie.size() - 2];
    const auto& b = linie.back();
    int16_t treffer = 0;
    float x = 0, y = 0;
    zormc::Schnittpunkt(x1, z1, x2, z2, a.first, a.second, b.first, b.second, x, y, treffer);
    if (x == zormc::kKeinSchnitt || y == zormc::kKeinSchnitt) return false;
    xs = x;
    zs = y;
    return true;
}

std::vector<std::pair<float, float>> Gelaendelinie() {
    std::vector<std::pair<float, float>> g{{0.0f, 0.0f}};
    const int nb = std::clamp<int>(P.AnzBoesch, 0, zorm1::MaxBoeschungen);
    for (int s = 1; s <= nb; ++s) {
        const size_t i = static_cast<size_t>(s);
        g.emplace_back(P.BoeschX1[i], P.BoeschZ1[i]);
        g.emplace_back(P.BoeschX2[i], P.BoeschZ2[i]);
    }
    g.emplace_back(999.0f, g.back().second);
    return g;
}

// The ground behind the wall at x (m below the head): on the line of the slopes.
float GelaendeBei(const std::vector<std::pair<float, float>>& g, float x) {
    if (x <= g.front().first) return g.front().second;
    for (std::size_t i = 1; i < g.size(); ++i)
        if (x <= g[i].first)
            return g[i].first > g[i - 1].first ? g[i - 1].second + (x - g[i - 1].first) /
                                                                     (g[i].first - g[i - 1].first) *
                                                                     (g[i].second - g[i - 1].second)
                                                : g[i].second;
    return g.back().second;
}

float AbstandZurStrecke(float px, float pz, const std::array<float, 4>& s) {
    const float dx = s[2] - s[0], dz = s[3] - s[1], l2 = dx * dx + dz * dz;
    const float t = l2 > 0 ? std::clamp(((px - s[0]) * dx + (pz - s[1]) * dz) / l2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - s[0] - t * dx, pz - s[1] - t * dz);
}

// The places of an anchor's force (the turning corners of its lines, `breiten` long and `zeile` high each, one
// below the other, turned with the anchor at its inclination alpha), nearest the first: the place above the
// anchor, 7u off its line where it passes 3u behind the wall, first; then along the anchor and nearer to it or
// farther off, and below it. Only places beside this anchor: the text behind the wall and below the ground, at
// most three lines' heights off the anchor's line and each of its lines nearer to it
// than to any other anchor of the picture (`strecken`, each from 1 m in front of the wall to the end of its
// grout body; `eigene` this one's).
std::vector<std::pair<float, float>> AnkerkraftOrte(float za, float alpha, float d, float u,
                                                    const std::vector<double>& breiten, double zeile,
                                                    const std::vector<std::array<float, 4>>& strecken,
                                                    std::size_t eigene,
                                                    const std::vector<std::pair<float, float>>& gelaende) {
    const float c = std::cos(alpha), sn = std::sin(alpha);
    const float qx = 3 * u, qz = za + (3 * u + d) * std::tan(alpha); // on the line, 3u behind the wall
    const float zf = static_cast<float>(zeile), hf = zf * static_cast<float>(breiten.size());
    const float wf = static_cast<float>(*std::max_element(breiten.begin(), breiten.end()));
    const float laenge = (strecken[eigene][2] - qx) / c; // along the line up to the end of the grout body
    struct Ort {
        float s, q, rang;
    };
    std::vector<Ort> orte;
    const float schrittS = std::max(zf / 2, wf / 16), schrittQ = zf / 4;
    for (int i = -4; schrittS * static_cast<float>(i) + wf <= laenge + wf / 2; ++i)
        for (int k = -12; k <= 12; ++k) {
            // the gap between the text and the line (7u first); above, the corner is the text's far edge
            const float luecke = 7 * u + schrittQ * static_cast<float>(k);
            if (luecke < 2 * u || luecke > std::max(7 * u, 3 * zf)) continue;
            const float rang = 0.75f * static_cast<float>(std::abs(i)) + static_cast<float>(std::abs(k));
            orte.push_back({schrittS * static_cast<float>(i), hf + luecke, rang});
            orte.push_back({schrittS * static_cast<float>(i), -luecke, rang + 4});
        }
    std::stable_sort(orte.begin(), orte.end(), [](const Ort& a, const Ort& b) { return a.rang < b.rang; });
    std::vector<std::pair<float, float>> r;
    for (const Ort& o : orte) {
        // the corner, and the text along the anchor (e) and from the corner across toward the line (-n)
        const float x0 = qx + o.s * c + o.q * sn, z0 = qz + o.s * sn - o.q * c;
        bool gut = true;
        for (auto [a, b] : {std::pair{0.0f, 0.0f}, {wf, 0.0f}, {0.0f, hf}, {wf, hf}}) {
            const float x = x0 + a * c - b * sn, zt = z0 + a * sn + b * c;
            if (x < 0 || zt < GelaendeBei(gelaende, x)) gut = false;
        }
        // the middle of each line
        for (std::size_t n = 0; gut && n < breiten.size(); ++n) {
            const float a = static_cast<float>(breiten[n]) / 2, b = zf * (static_cast<float>(n) + 0.5f);
            const float lx = x0 + a * c - b * sn, lz = z0 + a * sn + b * c;
            const float eigen = AbstandZurStrecke(lx, lz, strecken[eigene]);
            for (std::size_t j = 1; gut && j < strecken.size(); ++j) // (0 is no anchor)
                if (j != eigene && AbstandZurStrecke(lx, lz, strecken[j]) <= eigen) gut = false;
        }
        if (gut) r.emplace_back(x0, z0);
    }
    return r;
}

std::vector<std::pair<float, float>> Sohllinie() {
    const float d = P.DWand;
    const StufenWerte& w = Grafik().stufe;
    return {
        {-d, w.zAush}, {-d + w.StBx1, w.zAush}, {-d + w.StBx2, w.zAush + w.StBH}, {-99.0f, w.zAush + w.StBH}};
}

float PassivWinkelAmFuss(const PlotSatz& s) {
    if (s.GleitkeileFlag != 1) return s.GleitWinkelPlot2;
    const int n = std::min<int>(s.AnzGleitflaechen, static_cast<int>(s.EphPlotZ.size()) - 2);
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (s.EphPlotZ[k] > s.zFuss) {
            if (i == 1) return s.EphWinkel[1]; // the first entry already lies below the foot
            const float dz = s.EphPlotZ[k] - s.EphPlotZ[k - 1];
            if (dz == 0) return s.EphWinkel[k];
            return s.EphWinkel[k - 1] +
                   (s.zFuss - s.EphPlotZ[k - 1]) * (s.EphWinkel[k] - s.EphWinkel[k - 1]) / dz;
        }
    }
    return s.GleitWinkelPlot2; // no pair around the foot: the record's angle stays
}

namespace {

// How far the sliding body of the legend, drawn from (ox, oz), reaches up, down and to the right with its
// arrows (user units; the chain's highest point zKette, the substitute wall up to zG and the ground behind it
// where there is one).
struct Spanne {
    float oben, unten, rechts;
};
Spanne KoerperSpanne(const PlotSatz& s, float ox, float oz, float xe, float zKette, float zG, bool ersatzwand,
                     const std::vector<std::pair<float, float>>& G, float thetaGl1) {
    const auto& w = s.GlfWert;
    std::vector<float> y{oz}, x{ox};
    const float gp = w[9];
    if (gp > 0 && std::isfinite(gp) && s.KraftMax > 0) {
        const float f = P.Massstab * 20.0f / 1000.0f / gp;
        const float sk = P.Massstab * 20.0f / 1000.0f / s.KraftMax;
        auto X = [&](float xx) { return ox + sk * xx; };
        auto Z = [&](float zz) { return oz + sk * zz; };
        const float pqx = X(w[20]), pqz = Z(s.KraftMax - w[20] * std::tan(thetaGl1));
        y.insert(y.end(), {Z(s.KraftMax), Z(w[13]), Z(w[13]) + f * w[4], Z(w[13]) - f * gp, Z(s.KraftMax / 3),
                           Z(s.KraftMax / 3) - f * w[19], Z(zKette), pqz, pqz + f * w[17]});
        x.insert(x.end(), {X(0) - f * w[3], X(w[12]), X(0) - f * w[18], X(xe), pqx, pqx - f * w[16]});
        if (ersatzwand) {
            y.push_back(Z(zG));
            x.push_back(X(xe) + f * w[2]);
            for (const auto& p : G) {
                y.push_back(Z(p.second));
                x.push_back(X(p.first));
            }
        }
        if (w[5] != 0 || w[6] != 0) {
            const float cx = X(0.7f * xe), cz = Z(s.KraftMax - 0.7f * xe * std::tan(thetaGl1));
            y.insert(y.end(), {cz, cz - f * w[6]});
            x.insert(x.end(), {cx, cx + f * w[5]});
        }
    }
    Spanne r{oz, oz, ox};
    for (float v : y)
        if (std::isfinite(v)) r.oben = std::min(r.oben, v), r.unten = std::max(r.unten, v);
    for (float v : x)
        if (std::isfinite(v)) r.rechts = std::max(r.rechts, v);
    return r;
}

// How far the force polygon, started at the depth py, reaches up with the labels above its fourth and fifth
// vectors and a line's room above them, where they can stand clear of each other (h: their height).
float KrafteckOben(const PlotSatz& s, float py, float h) {
    const auto& w = s.GlfWert;
    const float gp = w[9];
    if (!(gp > 0) || !std::isfinite(gp)) return py;
    const float f = P.Massstab * 20.0f / 1000.0f / gp;
    const float y1 = py + f * gp, y2 = y1 - f * w[4], y3 = y2 - f * w[6], y4 = y3 - f * w[17],
                y5 = y4 - f * w[19], y6 = y5 - f * w[1];
    float oben = py;
    for (float v : {y1, y2, y3, y4, y5, y6, y4 - 3.1f * h, (y4 + y5) / 2 - 3.1f * h})
        if (std::isfinite(v)) oben = std::min(oben, v);
    return oben;
}

// How far the force polygon with its labels reaches left and right of its start (user units; left negative).
std::pair<double, double> KrafteckSpanne(Flaeche& z, const PlotSatz& s) {
    const auto& w = s.GlfWert;
    const float gp = w[9];
    if (!(gp > 0) || !std::isfinite(gp)) return {0, 0};
    const float f = P.Massstab * 20.0f / 1000.0f / gp;
    const float u = Grafik().ZeichenEinheit;
    auto fmt = [](float v) { return vb::Format(v, "#.0"); };
    const float x2 = f * w[3], x3 = x2 + f * w[5], x4 = x3 + f * w[16], x5 = x4 - f * w[18],
                x6 = x5 - f * w[2];
    const std::string gpText = "G+P = " + fmt(gp), e1 = "E1 = " + fmt(std::hypot(w[1], w[2]));
    const std::string ea = "Ea = " + fmt(std::hypot(w[3], w[4]));
    const double e1Links = x6 - z.TextWidth(e1);
    double links = std::min({0.0f, x2, x3, x4, x5, x6}), rechts = std::max({0.0f, x2, x3, x4, x5, x6});
    links = std::min({links, -0.84 * z.TextWidth(gpText), -z.TextWidth(ea), e1Links});
    rechts = std::max(rechts, 0.16 * z.TextWidth(gpText));
    if (w[5] != 0 || w[6] != 0)
        rechts = std::max(rechts, (x2 + x3) / 2 + z.TextWidth("Coh = " + fmt(std::hypot(w[5], w[6]))));
    rechts = std::max(rechts, (x3 + x4) / 2 + 2 * u + z.TextWidth("Q"));
    rechts = std::max(rechts, (x4 + x5) / 2 + z.TextWidth("mögl.AnkerKraft"));
    rechts = std::max(rechts, e1Links + z.TextWidth("E1 = ohne Wandreibungswinkel"));
    if (!std::isfinite(links) || !std::isfinite(rechts)) return {0, 0};
    return {links, rechts};
}

// How far right of its start the force polygon with its labels reaches within the rows from ya to yb (user
// units below its start): the room beside a vector that the values standing there keep clear of. Where
// nothing of it lies within the rows, its start.
double KrafteckRechtsZwischen(Flaeche& z, const PlotSatz& s, double ya, double yb) {
    const auto& w = s.GlfWert;
    const float gp = w[9];
    if (!(gp > 0) || !std::isfinite(gp)) return 0;
    const double f = P.Massstab * 20.0 / 1000.0 / gp, u = Grafik().ZeichenEinheit;
    auto fmt = [](float v) { return vb::Format(v, "#.0"); };
    const double x[] = {0, 0, f * w[3], f * (w[3] + w[5]), f * (w[3] + w[5] + w[16]),
                        f * (w[3] + w[5] + w[16] - w[18]), f * (w[3] + w[5] + w[16] - w[18] - w[2])};
    double y[7] = {0, f * gp};
    y[2] = y[1] - f * w[4], y[3] = y[2] - f * w[6], y[4] = y[3] - f * w[17], y[5] = y[4] - f * w[19],
    y[6] = y[5] - f * w[1];
    double rechts = 0;
    auto nimm = [&](double oben, double unten, double r) {
        if (std::max(oben, unten) > ya && std::min(oben, unten) < yb && std::isfinite(r)) rechts = std::max(rechts, r);
    };
    for (int k = 0; k < 6; ++k)
        nimm(y[k], y[k + 1], std::max(x[k], x[k + 1]));
    const double h = z.TextHeight("A");
    const std::string gpText = "G+P = " + fmt(gp), coh = "Coh = " + fmt(std::hypot(w[5], w[6]));
    const std::string e1 = "E1 = " + fmt(std::hypot(w[1], w[2])), e1Notiz = "E1 = ohne Wandreibungswinkel";
    nimm(y[1] / 2 - h / 2, y[1] / 2 + h / 2, 0.16 * z.TextWidth(gpText));
    if (w[5] != 0 || w[6] != 0) nimm((y[2] + y[3]) / 2, (y[2] + y[3]) / 2 + h, (x[2] + x[3]) / 2 + z.TextWidth(coh));
    nimm((y[3] + y[4]) / 2 - h / 2, (y[3] + y[4]) / 2 + h / 2, (x[3] + x[4]) / 2 + 2 * u + z.TextWidth("Q"));
    nimm((y[4] + y[5]) / 2 - h, (y[4] + y[5]) / 2, (x[4] + x[5]) / 2 + z.TextWidth("mögl.AnkerKraft"));
    nimm(y[4] - 2.1 * h, y[4] - 0.1 * h,
         x[6] - z.TextWidth(e1) + std::max(z.TextWidth(e1), z.TextWidth(e1Notiz)));
    return rechts;
}

// Whether the legend's box from (x1, oben) to (x2, unten) covers an anchor (its line from 1 m in front of the
// wall to the end of its grout body, with the grout body's width).
bool LegendeDecktAnker(float x1, float x2, float oben, float unten,
                       const std::vector<std::array<float, 4>>& strecken, float u) {
    for (std::size_t k = 1; k < strecken.size(); ++k) // (0 is no anchor)
        if (StreckeDurchKasten(strecken[k][0], strecken[k][1], strecken[k][2], strecken[k][3], x1 - 3 * u,
                               oben - 3 * u, x2 + 3 * u, unten + 3 * u))
            return true;
    return false;
}

// How far the legend's box from (x1, oben) to (x2, unten), which covers an anchor (LegendeDecktAnker), moves
// up (user units; 0: it stays at the frame's lower right corner). The anchor and the place of its force would
// be hidden there: it goes to the frame's upper right corner, below the scale along the top edge, where the
// air above the ground holds it (a line's height h clear of the ground and of the blocks of the loads on it;
// the arrows of its sliding body that reach down to `reicht` below its foot end above them) and it covers no
// anchor; where the air is too low for that, as high as the scale lets it, its foot above the ground. Where
// it does not fit there, it stays.
float LegendeHoch(float x1, float x2, float oben, float unten, float reicht,
                  const std::vector<std::array<float, 4>>& strecken, int16_t lf, float u, float h) {
    auto deckt = [&](float o, float un) { return LegendeDecktAnker(x1, x2, o, un, strecken, u); };
    // its top 24 units below the frame's (as its foot stands above the frame's foot), below the scale along
    // the top edge and, where the box reaches over the wall, below the mark of the wall's thickness
    const float d = P.DWand;
    // (the mark reaches from 1,5 d left of the wall's back face to 0,5 d right of it, 48 units down)
    const float marke = x1 < std::max(0.5f * d, 3 * u) + 4 * u ? 52 * u : 0.0f;
    const float hoch = oben - (Grafik().BildOben + std::max({24 * u, 10 * u + h, marke + h}));
    if (!(hoch > 0)) return 0;
    // the highest ground and load under the box
    const auto g = Gelaendelinie();
    float frei = std::min(GelaendeBei(g, x1), GelaendeBei(g, x2));
    for (const auto& p : g)
        if (p.first > x1 && p.first < x2) frei = std::min(frei, p.second);
    const int l = std::clamp<int>(lf, 0, zorm1::MaxLastfaelle);
    const int nErd = std::clamp<int>(P.AnzLastErdLF[static_cast<std::size_t>(l)], 0, 8);
    for (int j = 1; j <= nErd; ++j)
        if (P.ErdLastPv(l, j) > 0 && P.ErdLastXA(l, j) < x2 && P.ErdLastXE(l, j) > x1)
            frei = std::min(frei, P.ErdLastZ(l, j) - 28 * u);
    if (unten - hoch <= frei - h && reicht - hoch <= frei - 4 * u && !deckt(oben - hoch, unten - hoch))
        return hoch;
    // too near the ground there: as high as the scale lets it, its foot above the ground
    const float hoechst = oben - (Grafik().BildOben + std::max(10 * u + h, marke));
    if (unten - hoechst > frei - 2 * u || deckt(oben - hoechst, unten - hoechst)) return 0;
    return hoechst;
}

} // namespace

Krafteck KrafteckZeichnen(Flaeche& z, const PlotSatz& s, float x0, float y0) {
    Krafteck k;
    const float u = Grafik().ZeichenEinheit;
    const float gp = s.GlfWert[9];
    if (!(gp > 0) || !std::isfinite(gp)) return k; // no G+P: no polygon
    const float f = P.Massstab * 20.0f / 1000.0f / gp;
    k.massstab = f;
    auto pfeil = [&](float xa, float ya, float xb, float yb) {
        z.Line(xa, ya, xb, yb);
        PfeilspitzeFest(z, xa, ya, xb, yb);
        k.punkte.emplace_back(xb, yb);
    };
    auto fmt = [](float v) { return vb::Format(v, "#.0"); };
    k.punkte.emplace_back(x0, y0);
    // G+P downward
    const float x1 = x0, y1 = y0 + f * gp;
    pfeil(x0, y0, x1, y1);
    {
        const std::string t = "G+P = " + fmt(gp);
        DruckeStatik(z, x0 - 0.84 * z.TextWidth(t), (y0 + y1) / 2 - z.TextHeight(t) / 2, t);
    }
    // Ea
    {
        const std::string t = "Ea = " + fmt(std::hypot(s.GlfWert[3], s.GlfWert[4]));
        DruckeStatik(z, x1 - z.TextWidth(t), y1, t);
    }
    const float x2 = x1 + f * s.GlfWert[3], y2 = y1 - f * s.GlfWert[4];
    pfeil(x1, y1, x2, y2);
    float x3 = x2, y3 = y2;
    if (s.GlfWert[5] != 0 || s.GlfWert[6] != 0) {
        x3 = x2 + f * s.GlfWert[5];
        y3 = y2 - f * s.GlfWert[6];
        pfeil(x2, y2, x3, y3);
        DruckeStatik(z, (x2 + x3) / 2, (y2 + y3) / 2, "Coh = " + fmt(std::hypot(s.GlfWert[5], s.GlfWert[6])));
    }
    const int16_t breite = z.DrawWidth();
    z.SetDrawWidth(6);
    const float x4 = x3 + f * s.GlfWert[16], y4 = y3 - f * s.GlfWert[17];
    pfeil(x3, y3, x4, y4);
    DruckeStatik(z, (x3 + x4) / 2 + 2 * u, (y3 + y4) / 2 - z.TextHeight("Q") / 2, "Q");
    const float x5 = x4 - f * s.GlfWert[18], y5 = y4 - f * s.GlfWert[19];
    pfeil(x4, y4, x5, y5);
    DruckeStatik(z, (x4 + x5) / 2, (y4 + y5) / 2 - z.TextHeight("mögl.AnkerKraft"), "mögl.AnkerKraft");
    z.SetDrawWidth(1);
    const float x6 = x5 - f * s.GlfWert[2], y6 = y5 - f * s.GlfWert[1];
    pfeil(x5, y5, x6, y6);
    const std::string e1 = "E1 = " + fmt(std::hypot(s.GlfWert[1], s.GlfWert[2]));
    // the value and, a full line above it, the note on it, moving together
    const double links = x6 - z.TextWidth(e1), he = z.TextHeight(e1);
    BlockBeschriften(z, {{links, y4 - 2.1 * he, "E1 = ohne Wandreibungswinkel"}, {links, y4 - 1.1 * he, e1}});
    z.SetDrawWidth(breite);
    return k;
}

void StatikZeichnen(Flaeche& z, int16_t lf, int16_t stufe, bool nichtNachgewiesen) {
    const PlotSatz& s = Grafik().plot;
    const float u = Grafik().ZeichenEinheit;
    const float d = P.DWand;
    const float xL = Grafik().BildLinks, xR = Grafik().BildRechts, zT = Grafik().BildOben,
                zB = Grafik().BildUnten;
    const bool teilsi = P.TeilsicherheitenAn != 0;
    z.SetDrawStyle(vb::draw::vbSolid);
    // 2. support forces
    for (int i = 1; i <= s.AnzAuflagerKraft; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string t = "St= " + T(s.AuflagerKraft[k], "#####0.0") + " kN/m ";
        DruckeInnen(z, -d - z.TextWidth(t) - 10 * u, s.AuflagerKraftZ[k] - z.TextHeight(t) / 2, t);
    }
    // 3., 4. hydraulic heave and notes in the small font
    SchriftKlein(z);
    const double hk = z.TextHeight("A");
    const std::string heave =
        std::string("NW Hydr.Grundbruch: ") + (teilsi ? "Ausn.(1/2/3) = " : "eta(1/2/3) = ");
    if (s.Nachweise) {
        // the check's records, as the report's lines print them
        if (const auto& g = s.Nachweise->Grundbruch) {
            std::string t = heave;
            for (std::size_t m = 0; m < 3; ++m)
                t += (m ? " / " : "") + (g->modell[m] ? g->modell[m]->Zahl() : std::string("n.b."));
            DruckeStatik(z, xL + 4 * u, zB - 8 * hk, t + (g->erfuellt ? "" : " UNZUL."));
        }
    } else if (s.GrundbruchEta0 != 0 && P.kzHydGrBrEin != 0) {
        // a record of a run that wrote no records of its checks: its values as they are
        DruckeStatik(z, xL + 4 * u, zB - 8 * hk,
                     heave + vb::Format(s.GrundbruchEta0, "0.00") + " / " +
                         vb::Format(s.GrundbruchEta1, "0.00") + " / " + vb::Format(s.GrundbruchEta2, "0.00"));
    }
    if (s.AnzAnkerPlot > 0) {
        // the notes move together; a line wider than the room before the wall goes on in the next (the lines
        // above move up for it)
        std::vector<std::string> zeilen;
        if (P.RuheProz > 0 && P.RuheProz < 100) {
            zeilen.push_back("Angegebene Anker- und Steifenkräfte mit" + vb::Str(P.RuheProz) +
                             " % Ruhedruckanteil.");
            zeilen.push_back(teilsi
                                 ? "Rechn. Ankerlängen mit" + vb::Str(P.RuheProz) + " % Ruhedruck ermittelt."
                                 : std::string("Rechn. Ankerlängen mit rein aktivem Erddruck ermittelt."));
        }
        zeilen.push_back("Rechn. Ankerlängen von VK Wand bis Mitte Verpresskörper.");
        zeilen.push_back("Dazu kommt der luftseitige Überstand und die halbe Verpresskörperlänge.");
        std::vector<std::string> teile;
        for (const auto& t : zeilen)
            for (const auto& teil : Umbrechen(z, t, -d - 2 * u - (xL + 4 * u), Bruch::Leerzeichen))
                teile.push_back(teil);
        std::vector<Textzeile> notiz;
        const double y0 = zB - 3 * hk - static_cast<double>(teile.size() - 1) * hk;
        for (std::size_t i = 0; i < teile.size(); ++i)
            notiz.push_back({xL + 4 * u, y0 + static_cast<double>(i) * hk, teile[i]});
        BlockBeschriften(z, notiz);
    }
    SchriftNormal(z);
    // 12. the wall head's level first: its label claims its place above its mark before the anchors' texts
    // and their sum look for theirs (which would read as the level's where they met its mark)
    const float xS = xL + 2 * (-d - xL) / 3;
    const float h = static_cast<float>(z.TextHeight("A"));
    z.Line(xS - 16 * u, 0, -d - 16 * u, 0);
    Schraffur(z, xS, 0, 3);
    KoteMittig(z, xS, -1.4f * h, "", 0);
    // 5. anchors
    const int na = s.AnzAnkerPlot;
    std::vector<float> XA(static_cast<size_t>(na) + 1, 0.0f), ZA(static_cast<size_t>(na) + 1, 0.0f);
    // 6. the sum of the anchor forces: its place, too, before the anchors' texts look for theirs
    float sumAh = 0;
    for (int i = na; i >= 1; --i)
        sumAh += s.AnkerPlotAh[static_cast<size_t>(i)];
    if (sumAh > 0)
        DruckeStatik(z, xL + 90 * u, -2.5 * z.TextHeight("A"),
                     std::string(teilsi ? "Sum(Ah)(d) = " : "Sum(Ah) = ") + vb::Format(sumAh, "#.0") +
                         " kN/m");
    // every anchor's line, from 1 m in front of the wall to the end of its grout body: each force keeps
    // nearer to its own anchor than to any other
    std::vector<std::array<float, 4>> strecken(static_cast<size_t>(na) + 1, {0, 0, 0, 0});
    for (int i = 1; i <= na; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int j = AnkerZeileAufHoehe(s.AnkerPlotZ[k]);
        const float al = P.GradZuRad * (j > 0 ? P.AnkerNeigungGrad[static_cast<size_t>(j)] : 0.0f);
        const float ende = s.AnkerPlotLaenge[k] + std::min(1.2f * s.AnkerPlotLaenge[k], 2.5f);
        strecken[k] = {-std::cos(al) - d, s.AnkerPlotZ[k] - std::sin(al), ende * std::cos(al) - d,
                       s.AnkerPlotZ[k] + ende * std::sin(al)};
    }
    const auto gelaende = Gelaendelinie();
    for (int i = na; i >= 1; --i) {
        const size_t k = static_cast<size_t>(i);
        const float za = s.AnkerPlotZ[k], L = s.AnkerPlotLaenge[k], Ah = s.AnkerPlotAh[k];
        // the anchor-table row of this level; none: inclination 0 and no spacing
        float neigung = 0, a = 0;
        if (const int j = AnkerZeileAufHoehe(za); j > 0) {
            neigung = P.AnkerNeigungGrad[static_cast<size_t>(j)];
            a = P.AnkerAbstand[static_cast<size_t>(j)];
        }
        const float alpha = P.GradZuRad * neigung;
        const double h = z.TextHeight("A");
        AnkerDatenZeigen(z, xL + 90 * u, za, "Ah= " + T(Ah, "#####0.0") + " kN/m;",
                         "alfa= " + T(neigung, "#####0.0") + "°; L= " + T(L, "#####0.0") + " m");
        // force along the anchor: not for a vertical anchor
        const float c = std::cos(alpha);
        if (std::fabs(c) > 1e-4f) {
            const float A = Ah / c;
            // the force of one anchor with a decimal, as the report prints it
            const std::string kraft = T(A, "#####0.0") + " kN/m",
                              abstand = "* Abstand " + T(a, "0.00") + " m",
                              jeAnker = "= " + T(a * A, "#####0.0") + " kN/Anker";
            std::string t = kraft + " ";
            if (a > 0) t += " " + abstand + " " + jeAnker;
            // beside its own anchor, never moved off it: in one line, or where that finds no free place, the
            // force per metre above the product of its spacing, in two lines or in three
            std::vector<GedrehteFassung> fassungen;
            auto fassung = [&](std::vector<std::string> zeilen) {
                std::vector<double> breiten;
                for (const auto& l : zeilen)
                    breiten.push_back(z.TextWidth(l));
                fassungen.push_back(
                    {std::move(zeilen), AnkerkraftOrte(za, alpha, d, u, breiten, h, strecken, k, gelaende)});
            };
            fassung({t});
            if (a > 0) {
                fassung({kraft, abstand + " " + jeAnker});
                fassung({kraft, abstand, jeAnker});
            }
            // no place beside it in any form: the place above it, 7u off its line 3u behind the wall
            if (std::all_of(fassungen.begin(), fassungen.end(), [](const auto& f) { return f.orte.empty(); }))
                fassungen.front().orte.emplace_back(
                    static_cast<float>(3 * u + (h + 7 * u) * std::sin(alpha)),
                    static_cast<float>(za + (3 * u + d) * std::tan(alpha) - (h + 7 * u) * c));
            TextGedrehtAnOrten(z, static_cast<int32_t>(std::lround(-10.0f * neigung)), fassungen);
        }
        XA[k] = L * std::cos(alpha) - d;
        ZA[k] = za + L * std::sin(alpha);
        z.SetDrawWidth(3);
        z.Line(XA[k], ZA[k], -std::cos(alpha) - d, za - std::sin(alpha));
        // grout body
        const float g = std::min(1.2f * L, 2.5f);
        const float ex = std::cos(alpha), ez = std::sin(alpha); // along the anchor
        const float nx = -ez * 3 * u, nz = ex * 3 * u;          // across, below the axis for nz > 0
        auto punkt = [&](float dist, float seite) {
            return std::pair<float, float>{dist * ex - d + seite * nx, za + dist * ez + seite * nz};
        };
        const auto iu = punkt(L - g, 1), io = punkt(L - g, -1), au = punkt(L + g, 1), ao = punkt(L + g, -1);
        z.Line(iu.first, iu.second, io.first, io.second);
        z.Line(au.first, au.second, ao.first, ao.second);
        Zackenlinie(z, au.first, au.second, iu.first, iu.second, -0.25f, 20);
        Zackenlinie(z, io.first, io.second, ao.first, ao.second, 0.25f, 20);
        const auto im = punkt(L - g, 0), am = punkt(L + g, 0);
        z.Line(im.first, im.second, am.first, am.second);
        z.SetDrawWidth(1);
        for (int r = 0; r <= 13; ++r)
            z.Circle(XA[k], ZA[k], std::min(2.0f, 0.15f * r) * u);
    }
    // 7. deep slip plane through the anchor points (digits outside 1..na are skipped)
    float xe = 0, ze = s.KraftMax;
    float thetaGl[5] = {0, 0, 0, 0, 0};
    std::vector<int> kette;
    for (size_t k = 1; k < s.GlfAnkerFolge.size(); ++k) {
        const char c = s.GlfAnkerFolge[k];
        if (c < '1' || c > '9') continue;
        const int j = c - '0';
        if (j > na) continue;
        kette.push_back(j);
    }
    if (na > 0) {
        int seg = 0;
        for (int j : kette) {
            const size_t jj = static_cast<size_t>(j);
            z.Line(xe, ze, XA[jj], ZA[jj]);
            if (seg < 4 && XA[jj] != xe) thetaGl[seg + 1] = -std::atan((ZA[jj] - ze) / (XA[jj] - xe));
            ++seg;
            xe = XA[jj];
            ze = ZA[jj];
        }
        z.Line(16 * u, s.KraftMax, 80 * u, s.KraftMax);
        Schraffur(z, 64 * u, s.KraftMax, 4);
        KoteMittig(z, 64 * u, s.KraftMax + 0.4f * static_cast<float>(z.TextHeight("A")), "", s.KraftMax);
    }
    // 8. head load
    const float nKopf = P.NKopfLF[static_cast<size_t>(std::clamp<int>(lf, 0, zorm1::MaxLastfaelle))];
    if (nKopf != 0) {
        z.SetDrawWidth(6);
        z.Line(-d / 2, -40 * u, -d / 2, 0);
        PfeilspitzeFest(z, -d / 2, -40 * u, -d / 2, 0);
        z.SetDrawWidth(1);
        const std::string t = T(nKopf, "#####0.00") + " kN/m";
        DruckeStatik(z, -d / 2 - z.TextWidth(t) - 4 * u, -40 * u, t);
    }
    // 9. the wall down to its computed foot
    z.SetDrawWidth(2);
    const float zW = std::min(s.zFuss + s.DeltaTPlot, zB);
    if (u > 0)
        for (int k = 0; k <= 500; ++k) {
            const float x = -d + k * u;
            z.Line(x, 0, x, zW);
            if (x >= 0) break;
        }
    z.SetDrawWidth(1);
    // 10., 11. foot, lengthened foot
    z.Line(xS - 16 * u, s.zFuss, -d - 16 * u, s.zFuss);
    Schraffur(z, xS, s.zFuss, 4);
    {
        // below the level line and its wedge, and ending left of the wall: clear of the passive slip plane
        // that comes down to the foot and of the C-force arrow right of the wall; where the line of the
        // lengthened foot would run through it, below that foot's two lines
        const std::string k = KotenText(s.zFuss), t = k + "  UK Wand rechn.";
        const float x = std::min(xS - static_cast<float>(z.TextWidth(k)) / 2,
                                 -d - 2 * u - static_cast<float>(z.TextWidth(t)));
        float y = s.zFuss + 0.5f * static_cast<float>(z.TextHeight("3")) + u;
        const float zL = s.zFuss + s.DeltaTPlot;
        if (s.DeltaTPlot > 0.02f && zL < y + static_cast<float>(z.TextHeight(t)) + u) y = zL + h / 2 + 2 * h;
        DruckeInnen(z, x, y, t);
    }
    if (s.DeltaTPlot > 0.02f) {
        z.SetDrawWidth(5);
        const float zC = s.zFuss + 8 * u;
        Schraffur(z, 5 * u, zC, 1);
        z.Line(5 * u, zC, 45 * u, zC);
        DruckeInnen(z, 45 * u, zC - h / 2, " C-Kraft");
        z.SetDrawWidth(1);
        const float zL = s.zFuss + s.DeltaTPlot;
        z.Line(xS - 16 * u, zL, -d - 16 * u, zL);
        Schraffur(z, xS, zL, 4);
        // its label in two lines, as the computed foot's ending left of the wall (one line would reach
        // across the wall and the picture)
        const std::string k = KotenText(zL), t1 = k + "  UK Wand mit Rammtiefenzuschlag;",
                          t2 = "zur Aufnahme der C-Kraft bzw. wegen Summe H = 0";
        const float breite = static_cast<float>(std::max(z.TextWidth(t1), z.TextWidth(t2)));
        const float x = std::min(xS - static_cast<float>(z.TextWidth(k)) / 2, -d - 2 * u - breite);
        if (zL + h / 2 < zB) BlockBeschriften(z, {{x, zL + h / 2, t1}, {x, zL + h / 2 + h, t2}});
    }

    // --- slip planes ---
    auto G = Gelaendelinie();
    const float zR = Grafik().AnkMaxWert3;
    z.SetDrawStyle(vb::draw::vbDot);
    {
        float xs = 0, zs = 0;
        const float t1 = std::tan(s.GleitWinkelPlot1);
        if (StrahlEnde(G, 0, s.zFuss, 1000, s.zFuss - 1000 * t1, xs, zs)) z.Line(0, s.zFuss, xs, zs);
    }
    float zG = 0;
    bool ersatzwand = false;
    if (na >= 1) {
        float xs = 0, zs = 0;
        int seg = 0;
        if (StrahlTreffer(G, xe, ze, 2 * xe - s.GlfMaxPlot, zR, xs, zs, seg)) z.Line(xe, ze, xs, zs);
        if (StrahlTreffer(G, xe, ze, s.GlfMaxPlot, zR, xs, zs, seg)) z.Line(xe, ze, xs, zs);
        z.SetDrawStyle(vb::draw::vbSolid);
        if (StrahlEnde(G, xe, ze, xe, zR, xs, zs)) {
            z.Line(xe, ze, xe, zs);
            zG = zs;
            ersatzwand = true;
            // the ground line ends at the substitute wall
            for (size_t k = 1; k < G.size(); ++k)
                if (G[k].first > xe) {
                    G[k] = {xe, zG};
                    G.resize(k + 1);
                    break;
                }
        }
    }
    z.SetDrawStyle(vb::draw::vbSolid);
    const auto B = Sohllinie();
    const float wp = PassivWinkelAmFuss(s);
    auto gleitlinie = [&](float z1, float winkel) {
        float xs = 0, zs = 0;
        if (StrahlEnde(B, -d, z1, -d - 1000, z1 - 1000 * std::tan(winkel), xs, zs)) z.Line(-d, z1, xs, zs);
    };
    gleitlinie(s.zFuss, wp);
    if (s.GleitkeileFlag == 1) {
        z.SetDrawStyle(vb::draw::vbDot);
        const int n = std::min<int>(s.AnzGleitflaechen, static_cast<int>(s.EphPlotZ.size()) - 2);
        for (int i = 1; i <= n && s.EphPlotZ[static_cast<size_t>(i)] <= s.zFuss; ++i)
            if (s.EphPlotZ[static_cast<size_t>(i)] > Grafik().stufe.zAush + 0.1f)
                gleitlinie(s.EphPlotZ[static_cast<size_t>(i)], s.EphWinkel[static_cast<size_t>(i)]);
        z.SetDrawStyle(vb::draw::vbSolid);
    }
    {
        const std::string t = "theta.p = " + T(wp * kGradProRad, "#####0.0") + "°";
        DruckeInnen(z, -d - 30 * u - z.TextWidth(t), s.zFuss - h - u, t);
    }
    if (s.GleitkeileFlag == 1) {
        SchriftKlein(z);
        const double hk2 = z.TextHeight("A");
        const double y0 = Grafik().stufe.zAush + Grafik().stufe.StBH + 4 * hk2;
        const char* zeilen[4] = {
            "Für den Gesamt-Erdwiderstand maßgebende", "Gleitflächenwinkel bei den einzelnen Tiefen.",
            "Jeder Gleitkeil wird unabhängig berechnet;", "deshalb sind Überschneidungen denkbar."};
        if (y0 < zB) {
            // on their background: they stand among the passive planes they speak of
            std::vector<Textzeile> notiz;
            for (int i = 0; i < 4; ++i)
                notiz.push_back({xL + 3 * u, y0 + i * hk2, zeilen[i]});
            z.SetFontTransparent(false);
            BlockBeschriften(z, notiz);
            z.SetFontTransparent(true);
        }
        SchriftNormal(z);
        z.SetDrawWidth(1);
    }
    {
        std::string t = "theta.a = " + T(s.GleitWinkelPlot1 * kGradProRad, "#####0.0") + "°";
        if (na >= 1) {
            t += "; theta.gl = " + T(thetaGl[1] * kGradProRad, "#####0.0") + "°";
            for (int i = 2; i <= 4; ++i)
                if (thetaGl[i] != 0) t += " / " + T(thetaGl[i] * kGradProRad, "#####0.0") + "°";
        }
        if (s.zFuss - h - u < zB) {
            // its underline goes where the label went (the label stands clear of the lines about it)
            z.SetCurrentX(90 * u);
            z.SetCurrentY(s.zFuss - h - u);
            BeschriftenUnterstrichen(z, t);
        }
    }
    // 11. title
    DruckeStatik(z, xL + 2 * u, zT + 24 * u, "Lastfall " + std::to_string(lf));
    DruckeStatik(z, xL + 2 * u, zT + 24 * u + 1.1 * h,
                 TitelVermerk("Aushub " + std::to_string(stufe), nichtNachgewiesen));
    DruckeStatik(z, xL + 2 * u, zT + 24 * u + 2.2 * h, "M = 1 : " + vb::Trim(vb::Str(P.Massstab)));
    // 12. legend with the sliding body and the force polygon: of the check of the stage (none where the stage
    // prints none)
    if (na < 1 || (s.Nachweise && !s.Nachweise->Gleitfuge)) return;
    SchriftKlein(z);
    const double hl = z.TextHeight("A");
    // The lines of the legend at their places from its upper left corner: the heading with the safety below
    // it, the values and the notes. The safety with partial factors states the factors of the run that wrote
    // the record (also where the pictures are drawn by a program that did not make the run); a record without
    // them takes those of the run of this program. The safety stands under the heading, above the drawings
    // (at its place below the sliding body the arrows of the body reach through it). The safety present (the
    // utilisation) is the check's record, as the report prints the evaluation whose slip body this is: its
    // digits, its band and its verdict, or the words the report has in place of a figure.
    struct Zeile {
        double dx, dy;
        std::string text;
    };
    std::vector<Zeile> ueberschrift, kopf;
    const std::optional<zormd::Gleitfugenurteil> urteil =
        s.Nachweise ? s.Nachweise->Gleitfuge : std::optional<zormd::Gleitfugenurteil>{};
    // where the check has no figure, its words and its verdict
    const std::string ersatz = urteil ? urteil->Ersatztext() + (urteil->Erfuellt() ? "" : " UNZUL.") : "";
    ueberschrift.push_back({24 * u, 8 * u, "Gleitkörper; Gesamtnachweis"});
    if (teilsi) ueberschrift.push_back({24 * u, 8 * u + hl, "Gebrauchszustand (k)"});
    if (teilsi) {
        const bool imSatz = s.gamEWirkPlot != 0 || s.gamReWirkPlot != 0;
        const float gamE = imSatz ? s.gamEWirkPlot : zormcom::Vorgaben.gamEWirk;
        const float gamRe = imSatz ? s.gamReWirkPlot : zormcom::Vorgaben.gamReWirk;
        kopf.push_back({24 * u, 0,
                        "erf. Sicherheit " + vb::Format(gamE, "#.000") + "*" + vb::Format(gamRe, "#.000") +
                            " = " + vb::Format(gamE * gamRe, "0.00")});
        if (urteil)
            kopf.push_back(
                {24 * u, 0,
                 urteil->zahl ? "Ausnutzung = " + Nachweistext(*urteil->zahl) : "Ausnutzung: " + ersatz});
        else if (s.EtaGlfPlot < 0) // a record without the check's: a negative possible anchor force
            kopf.push_back({24 * u, 0, "Ausnutzung: mögl. Ankerkraft < 0"});
        else if (s.EtaGlfPlot != 0)
            kopf.push_back({24 * u, 0, "Ausnutzung = " + vb::Format(1.0f / s.EtaGlfPlot, "0.00")});
    } else if (urteil && urteil->zahl) {
        const zorma::Nachweiszahl& e = *urteil->zahl;
        kopf.push_back(
            {24 * u, 0,
             "erf. Sicherheit    =  " + zorma::Befundwert(e.anforderungGedruckt, e.stellenAnforderung)});
        kopf.push_back({24 * u, 0, "vorh. Sicherheit =  " + Nachweistext(e)});
    } else {
        kopf.push_back({24 * u, 0, "erf. Sicherheit    =  " + vb::Format(P.EtaGl, "0.00")});
        if (urteil)
            kopf.push_back({24 * u, 0, "vorh. Sicherheit:  " + ersatz});
        else if (s.EtaGlfPlot < 0) // a record without the check's: a negative possible anchor force
            kopf.push_back({24 * u, 0, "vorh. Sicherheit:  mögl. Ankerkraft < 0"});
        else
            kopf.push_back({24 * u, 0, "vorh. Sicherheit =  " + vb::Format(s.EtaGlfPlot, "0.00")});
    }
    for (Zeile& l : kopf) {
        l.dy = 8 * u + static_cast<double>(ueberschrift.size()) * hl;
        ueberschrift.push_back(l);
    }
    // The layout of the legend at its place: in landscape the sliding body above the force polygon, in
    // portrait beside it.
    struct Anordnung {
        bool quer = false, deckt = false;
        float x1 = 0, x2 = 0, z1 = 0, z2 = 0, py = 0, zr = 0, fuss = 0, hoch = 0;
        double innen = 0, kVersatz = 0;
        std::vector<Zeile> werte;
    };
    auto anordnen = [&](bool quer) {
        // The force polygon starts where the frame holds what reaches left of it, and in portrait, where it
        // stands beside the sliding body, with its labels right of the body's arrows; the values beside it
        // follow it.
        Anordnung a;
        a.quer = quer;
        const float x2 = xR - 24 * u;
        float z2 = zB - 24 * u;
        float zKette = s.KraftMax;
        for (int j : kette)
            zKette = std::min(zKette, ZA[static_cast<size_t>(j)]);
        const float z1Spez = quer ? z2 - 338 * u : z2 - 180 * u;
        const Spanne koerper = KoerperSpanne(s, quer ? 44 * u : 24 * u, z1Spez + 40 * u, xe, zKette, zG,
                                             ersatzwand, G, thetaGl[1]);
        const auto [kLinks, kRechts] = KrafteckSpanne(z, s);
        double kVersatz = std::max<double>(quer ? 44 * u : 180 * u, 4 * u - kLinks);
        if (!quer) kVersatz = std::max<double>(kVersatz, koerper.rechts + 4 * u - kLinks);
        {
            // The anchor forces and Q at their places right of the polygon's start, and further right where
            // the polygon or its labels take their rows there (a larger font, a longer vector): so that no
            // pair has to move away from the polygon and stand beside another line of the legend.
            const auto& w = s.GlfWert;
            const double vy1 = quer ? 205 * u : 44 * u, vy2 = quer ? 246 * u : 84 * u;
            const double p0 = quer ? 200 * u : 40 * u; // the polygon's start below the frame's upper part
            const double vx = kVersatz + (quer ? 36 * u : 40 * u);
            const double vx1 =
                std::max(vx, kVersatz + KrafteckRechtsZwischen(z, s, vy1 - p0, vy1 - p0 + 2 * hl) + 4 * u);
            const double vx2 =
                std::max(vx, kVersatz + KrafteckRechtsZwischen(z, s, vy2 - p0, vy2 - p0 + 2 * hl) + 4 * u);
            a.werte.push_back({vx1, vy1, "Ah = " + vb::Format(w[18], "##0.0") + " kN/m"});
            a.werte.push_back({vx1, vy1 + hl, "Av = " + vb::Format(w[19], "##0.0") + " kN/m"});
            a.werte.push_back({vx2, vy2, "Qh = " + vb::Format(w[16], "##0.0") + " kN/m"});
            a.werte.push_back({vx2, vy2 + hl, "Qv = " + vb::Format(w[17], "##0.0") + " kN/m"});
            const double gx = quer ? 24 * u : 160 * u, gy = quer ? 296 * u : 138 * u;
            if (teilsi) {
                a.werte.push_back({gx, gy, "gamGdk = " + vb::Format(s.GamMittelPlot, "0.000")});
                a.werte.push_back({gx, gy + hl,
                                   vb::Format(s.GamMittelPlot, "0.000") + " * " +
                                       vb::Format(s.GlfWert[18], "##0.0") + " = " +
                                       vb::Format(s.GamMittelPlot * s.GlfWert[18], "##0.0") + " kN/m"});
                a.werte.push_back({gx, gy + 2 * hl, "vgl. Sum(Ah)(d) links oben."});
            } else if (P.RuheProz != 0) {
                a.werte.push_back({gx, gy, "Ankerlängen, Ea, E1 wurden mit"});
                a.werte.push_back({gx, gy + hl, "0 % Ruhedruck berechnet; hier"});
                a.werte.push_back({gx, gy + 2 * hl, "ev. andere Kräfte als links oben."});
            }
        }
        // The frame at the lower right corner, widened to the left where a line would run past its right edge
        // (a narrow landscape frame, a wide font): each line ends 4 units inside, and its labels keep a
        // quarter of a line off the frame's sides and foot, as far as the picture allows.
        const double innen = std::max<double>(u, hl / 4);
        double breite = quer ? 160 * u : 300 * u;
        for (const auto* liste : {&ueberschrift, &a.werte})
            for (const Zeile& l : *liste)
                breite = std::max(breite, l.dx + z.TextWidth(l.text) + std::max<double>(4 * u, 2 * innen));
        // and the force polygon with its labels
        breite = std::max(breite, kVersatz + kRechts + 4 * u);
        const float x1 = std::max(xL, static_cast<float>(x2 - breite));
        // The heading and the safety stand above the drawings: where the sliding body or the force polygon
        // reach up into their lines, the frame grows upward by what the lines need (the drawings keep their
        // places). In landscape the force polygon stands below the sliding body: where the body's arrows
        // reach down into the polygon and its labels, the polygon and what stands below it move down by that
        // and the frame grows upward by the same (everything above moves up).
        const float tiefer =
            quer ? std::max(0.0f,
                            koerper.unten + 4 * u - KrafteckOben(s, z1Spez + 200 * u, static_cast<float>(hl)))
                 : 0.0f;
        float z1 = z1Spez - tiefer;
        for (Zeile& l : a.werte)
            l.dy += tiefer;
        float py = quer ? z1 + 200 * u + tiefer : z1 + 40 * u;
        const float oben = std::min(koerper.oben - tiefer, KrafteckOben(s, py, static_cast<float>(hl)));
        float zr =
            std::max(std::min(z1, oben - 10 * u - static_cast<float>(ueberschrift.size() * hl)), zT + u);
        // its foot a quarter of a line below the room of its labels
        float fuss = static_cast<float>(z2 + std::max<double>(0.0, innen - u));
        // clear of the anchors: everything of the legend moves up together
        a.deckt = LegendeDecktAnker(x1, x2, zr, fuss, strecken, u);
        a.hoch = a.deckt ? LegendeHoch(x1, x2, zr, fuss, koerper.unten - tiefer, strecken, lf, u, h) : 0.0f;
        a.x1 = x1;
        a.x2 = x2;
        a.innen = innen;
        a.kVersatz = kVersatz;
        a.z2 = z2 - a.hoch;
        a.z1 = z1 - a.hoch;
        a.py = py - a.hoch;
        a.zr = zr - a.hoch;
        a.fuss = fuss - a.hoch;
        return a;
    };
    // A landscape legend over an anchor that finds no room in the air above the ground: side by side (lower
    // than it is wide) where that covers no anchor at the corner or finds room in the air.
    Anordnung a = anordnen(P.Querformat != 0);
    if (a.quer && a.deckt && a.hoch == 0)
        if (Anordnung b = anordnen(false); !b.deckt || b.hoch > 0) a = std::move(b);
    const bool quer = a.quer;
    const float x1 = a.x1, x2 = a.x2, z1 = a.z1, z2 = a.z2, py = a.py, zr = a.zr, fuss = a.fuss;
    const double innen = a.innen, kVersatz = a.kVersatz;
    const std::vector<Zeile>& werte = a.werte;
    z.Line(x1, zr, x2, fuss, vb::draw::vbWhite, vb::draw::LineKind::FilledBox);
    z.Line(x1, zr, x2, fuss, vb::draw::kNoColor, vb::draw::LineKind::Box);
    // the labels of the legend stay inside its frame
    BereichSetzen(z, static_cast<float>(x1 + innen), zr + u, static_cast<float>(x2 - innen), z2 - u);
    // the heading and the safety first: the labels of the drawings keep clear of them
    {
        std::vector<Textzeile> block;
        for (const Zeile& l : ueberschrift)
            block.push_back({x1 + l.dx, zr + l.dy, l.text});
        BlockBeschriften(z, block);
    }
    const Krafteck k = KrafteckZeichnen(z, s, static_cast<float>(x1 + kVersatz), py);
    // the lines of the legend by their groups (lines one below the other move together)
    auto gruppenweise = [&](const std::vector<Zeile>& zeilen) {
        std::vector<Textzeile> block;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const Zeile& l = zeilen[i];
            if (!block.empty() &&
                (l.dx != zeilen[i - 1].dx || std::fabs(l.dy - zeilen[i - 1].dy - hl) > 1e-6 * hl)) {
                BlockBeschriften(z, block);
                block.clear();
            }
            block.push_back({x1 + l.dx, z1 + l.dy, l.text});
        }
        if (!block.empty()) BlockBeschriften(z, block);
    };
    // the sliding body to its own geometric scale (the wall down to the foot point is 20 mm long)
    if (s.KraftMax > 0 && k.massstab > 0) {
        const float f = k.massstab;
        const float ox = quer ? x1 + 44 * u : x1 + 24 * u, oz = z1 + 40 * u;
        const float sk = P.Massstab * 20.0f / 1000.0f / s.KraftMax;
        auto X = [&](float x) { return ox + sk * x; };
        auto Z = [&](float zz) { return oz + sk * zz; };
        auto pfeil = [&](float xa, float za2, float xb, float zb) {
            z.Line(xa, za2, xb, zb);
            PfeilspitzeFest(z, xa, za2, xb, zb);
        };
        z.Line(ox, oz, X(0), Z(s.KraftMax));
        pfeil(X(0) - f * s.GlfWert[3], Z(s.GlfWert[13]) + f * s.GlfWert[4], X(0), Z(s.GlfWert[13]));
        float px = 0, pz = s.KraftMax;
        for (int j : kette) {
            const size_t jj = static_cast<size_t>(j);
            z.Line(X(px), Z(pz), X(XA[jj]), Z(ZA[jj]));
            px = XA[jj];
            pz = ZA[jj];
        }
        if (ersatzwand) {
            z.Line(X(xe), Z(ze), X(xe), Z(zG));
            pfeil(X(xe) + f * s.GlfWert[2], Z(s.GlfWert[14]), X(xe), Z(s.GlfWert[14]));
            for (size_t i = 1; i < G.size(); ++i)
                z.Line(X(G[i - 1].first), Z(G[i - 1].second), X(G[i].first), Z(G[i].second));
        }
        pfeil(X(s.GlfWert[12]), Z(s.GlfWert[13]) - f * s.GlfWert[9], X(s.GlfWert[12]), Z(s.GlfWert[13]));
        z.SetDrawWidth(6);
        pfeil(X(0), Z(s.KraftMax / 3), X(0) - f * s.GlfWert[18], Z(s.KraftMax / 3) - f * s.GlfWert[19]);
        const float pqx = X(s.GlfWert[20]), pqz = Z(s.KraftMax - s.GlfWert[20] * std::tan(thetaGl[1]));
        pfeil(pqx - f * s.GlfWert[16], pqz + f * s.GlfWert[17], pqx, pqz);
        z.SetDrawWidth(1);
        if (s.GlfWert[5] != 0 || s.GlfWert[6] != 0) {
            const float cx = X(0.7f * xe), cz = Z(s.KraftMax - 0.7f * xe * std::tan(thetaGl[1])) + u;
            pfeil(cx, cz, cx + f * s.GlfWert[5], cz - f * s.GlfWert[6]);
        }
    }
    gruppenweise(werte);
    BereichAufheben();
    SchriftNormal(z);
    z.SetDrawWidth(1);
    z.SetDrawStyle(vb::draw::vbSolid);
}

} // namespace zorg
