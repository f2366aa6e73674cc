#include "graphics/drawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "frame/project_data.h"
#include "platform/draw/devices.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace zorg {

Zustand& Grafik() {
    static Zustand z;
    return z;
}
void GrafikZuruecksetzen() {
    Grafik() = Zustand{};
}

StufenWerte StufeAusTabelle(int16_t s) {
    StufenWerte w;
    if (s < 1 || s > zorm1::MaxAushub) return w;
    const zorm1::Aushubstufe& T = P.Aushubstufen[static_cast<size_t>(s)];
    auto ganz = [](float v, int hi) {
        const float r = std::nearbyint(v);
        return static_cast<int16_t>(std::isfinite(r) ? std::clamp(r, 0.0f, static_cast<float>(hi)) : 0.0f);
    };
    w.zAush = T.zAush;
    w.AnzAnker = ganz(T.AnzAnker, 8);
    for (int i = 1; i <= 8; ++i)
        w.ZAnker[static_cast<size_t>(i)] = T.ZAnker[static_cast<size_t>(i)];
    w.ZNextAnker = T.ZNextAnker;
    w.ZWasserLuft = T.ZWasserLuft;
    w.StBx1 = T.StBx1;
    w.StBx2 = T.StBx2;
    w.StBH = T.StBH;
    w.ZWasserErd = T.ZWasserErd;
    w.AnzSohlLast = ganz(T.AnzSohlLast, 8);
    for (int i = 1; i <= w.AnzSohlLast; ++i) {
        const size_t k = static_cast<size_t>(i);
        w.SohlLastX1[k] = T.SohlLastX1[k];
        w.SohlLastX2[k] = T.SohlLastX2[k];
        w.SohlLastQ[k] = T.SohlLastQ[k];
        w.SohlLastZ[k] = T.SohlLastZ[k];
    }
    return w;
}

namespace {

// Whole mm of an extent in twips, halves to even.
int16_t Mm(double twips) {
    const double mm = std::nearbyint(twips * 25.4 / 1440.0);
    return static_cast<int16_t>(std::clamp(mm, -32768.0, 32767.0));
}

float H3(Flaeche& z) {
    return static_cast<float>(z.TextHeight("3"));
}

void Linie(Flaeche& z, double x1, double y1, double x2, double y2) {
    z.Line(x1, y1, x2, y2);
}

} // namespace

namespace {

// The size of the graphics font on the surface (see GrafikSchriftSetzen).
float Schriftgroesse(const Flaeche& z, float punkte) {
    const float f = Grafik().SchirmFaktor;
    if (z.IsPrinter() || !(f > 0.0f) || f == 1.0f || !(punkte > 0.0f)) return punkte;
    const double pixelProPunkt = 1440.0 / z.TwipsPerPixelY() / 72.0;
    const double pixel = std::max(1.0, std::floor(punkte * f * pixelProPunkt + 1e-6));
    return static_cast<float>(pixel / pixelProPunkt);
}

// The net extents in mm of the picture on the printed page in the orientation of the settings (as the
// set-up on the printer computes them); 0 when the printer gives no page.
std::pair<double, double> DruckNetto() {
    const auto& d = vb::draw::Printer();
    const double a = d.DeviceWidthTwips() * 25.4 / 1440.0, b = d.DeviceHeightTwips() * 25.4 / 1440.0;
    const double kurz = std::min(a, b), lang = std::max(a, b);
    if (!(kurz > 0)) return {0, 0};
    const double R = P.H504Ein != 0 ? 20.5 : 0.0;
    if (P.Querformat != 0)
        return {lang - P.GrafikRandOben - P.GrafikRandUnten - 2 * R,
                kurz - P.GrafikRandLinks - P.GrafikRandRechts};
    return {kurz - P.GrafikRandLinks - P.GrafikRandRechts,
            lang - P.GrafikRandOben - P.GrafikRandUnten - 2 * R};
}

} // namespace

double LesbareKurzeSeite(float punkte, double twipsProPixel) {
    const auto [nx, nz] = DruckNetto();
    if (!(nx > 0) || !(nz > 0) || !(twipsProPixel > 0) || !(P.GrafikFontSize > 0)) return 0;
    const double pixelProPunkt = 1440.0 / twipsProPixel / 72.0;
    // the text's pixels, and the factor that gives the graphics font as many whole pixels
    const double pixel = std::floor(punkte * pixelProPunkt + 0.5);
    const double faktor = (pixel - 1e-6) / (P.GrafikFontSize * pixelProPunkt);
    // the window's side counts in whole mm (halves to even): a quarter mm above the whole mm it needs, in
    // whole pixels
    const double mm = std::ceil(faktor * std::min(nx, nz) - 1e-9) + 0.25;
    return std::ceil(mm * 1440.0 / 25.4 / twipsProPixel) * twipsProPixel;
}

void GrafikSchriftSetzen(Flaeche& z) {
    const float groesse = Schriftgroesse(z, P.GrafikFontSize);
    z.SetFontSize(groesse);
    if (!P.GrafikFontName.empty()) z.SetFontName(P.GrafikFontName);
    z.SetFontSize(groesse);
    z.SetFontBold(P.GrafikFontBold != 0);
}

void GrafikSchriftSkalieren(Flaeche& z, float faktor) {
    P.GrafikFontSize = P.GrafikFontSize * faktor;
    GrafikSchriftSetzen(z);
}

void SchriftKlein(Flaeche& z) {
    auto& g = Grafik();
    if (P.GrafikFontSize <= 0) return;
    // on the window the small print of the paper would not be readable: its labels keep the graphics font
    g.KleinFaktor = z.IsPrinter() ? 6.0f / P.GrafikFontSize : 1.0f;
    GrafikSchriftSkalieren(z, g.KleinFaktor);
}

void SchriftNormal(Flaeche& z) {
    auto& g = Grafik();
    if (g.KleinFaktor == 0) return; // no small font in force: the font stays as it is
    g.KleinFaktor = 1.0f / g.KleinFaktor;
    GrafikSchriftSkalieren(z, g.KleinFaktor);
}

bool MassstabEinrichten(Flaeche& z) {
    auto& g = Grafik();
    if (!(P.Massstab > 0)) P.Massstab = 100.0f;
    if (P.GrafikFontSize == 0) P.GrafikFontSize = 6.25f;
    g.Beschriftungen.clear();
    g.weiteSuchen = 0;
    g.Skalenzahlen.clear();
    g.hindernisse.NeuerLauf();
    z.SetScaleMode(vb::draw::vbTwips);
    const int16_t B = Mm(z.ScaleWidth());
    const int16_t T = Mm(z.ScaleHeight());
    // On the window the picture is the printed one enlarged or reduced as a whole: the window's shorter side
    // shows what the printed picture's shorter side holds, labels and symbols included.
    g.SchirmFaktor = 1;
    if (!z.IsPrinter()) {
        const auto [nx, nz] = DruckNetto();
        const double kurz = std::min<double>(B, T);
        if (nx > 0 && nz > 0 && kurz > 0) g.SchirmFaktor = static_cast<float>(kurz / std::min(nx, nz));
    }
    GrafikSchriftSetzen(z);
    const float M = P.Massstab;
    float Nx = 0, Nz = 0;
    float links = 0, oben = 0, rechts = 0, unten = 0;
    if (z.IsPrinter()) {
        const bool h504 = P.H504Ein != 0;
        g.RandObenKopie = h504 ? 20 : 0;
        g.RandUntenH504 = h504 ? 20 : 0;
        g.H504Versatz = h504 ? 0.5f : 0.0f;
        const float R = static_cast<float>(g.RandObenKopie) + g.H504Versatz;
        int16_t ou = 0, lr = 0;
        if (P.Querformat != 0) {
            ou = static_cast<int16_t>(B - P.GrafikRandOben - P.GrafikRandUnten);
            lr = static_cast<int16_t>(T - P.GrafikRandLinks - P.GrafikRandRechts);
            Nx = ou - 2 * R;
            Nz = lr;
        } else {
            ou = static_cast<int16_t>(B - P.GrafikRandLinks - P.GrafikRandRechts);
            lr = static_cast<int16_t>(T - P.GrafikRandOben - P.GrafikRandUnten);
            Nx = ou;
            Nz = lr - 2 * R;
        }
        // margins that leave no drawing area: no picture on this sheet
        if (!(Nx > 0) || !(Nz > 0) || ou <= 0 || lr <= 0) return false;
        P.GrafikRandOU = ou;
        P.GrafikRandLR = lr;
        const float Lx = Nx * M / 1000.0f * 0.45f;
        const float Lz = Nz * M / 1000.0f * 0.45f;
        Grafik().BildLinks = -Lx;
        Grafik().BildRechts = Lx * 0.55f / 0.45f;
        Grafik().BildOben = -Lz;
        Grafik().BildUnten = Lz * 0.55f / 0.45f;
        const float breite = Grafik().BildRechts - Grafik().BildLinks,
                    hoehe = Grafik().BildUnten - Grafik().BildOben;
        if (P.Querformat != 0) {
            links = hoehe * P.GrafikRandLinks / lr;
            rechts = hoehe * P.GrafikRandRechts / lr;
            oben = breite * (P.GrafikRandOben + R) / Nx;
            unten = breite * (P.GrafikRandUnten + R) / Nx;
        } else {
            links = breite * P.GrafikRandLinks / ou;
            rechts = breite * P.GrafikRandRechts / ou;
            oben = hoehe * (P.GrafikRandOben + R) / Nz;
            unten = hoehe * (P.GrafikRandUnten + R) / Nz;
        }
    } else {
        // The project keeps the net extents of the printed pictures (they are saved with it): the window
        // leaves them alone, so that a project saved after pictures were shown keeps its bytes.
        // the frame in mm of the printed page it stands for
        Nx = static_cast<float>(B / g.SchirmFaktor);
        Nz = static_cast<float>(T / g.SchirmFaktor);
        const float Lx = Nx * M / 1000.0f * 0.45f;
        const float Lz = Nz * M / 1000.0f * 0.45f;
        Grafik().BildLinks = -Lx;
        Grafik().BildRechts = Lx * 0.55f / 0.45f;
        Grafik().BildOben = -Lz;
        Grafik().BildUnten = Lz * 0.55f / 0.45f;
    }
    g.RandLinksUE = links;
    g.RandObenUE = oben;
    g.RandRechtsUE = rechts;
    g.RandUntenUE = unten;
    Grafik().BildLinks -= P.xNull;
    Grafik().BildRechts -= P.xNull;
    Grafik().BildOben -= P.zNull;
    Grafik().BildUnten -= P.zNull;
    Grafik().ZeichenEinheit = M * 0.25f / 1000.0f;
    Grafik().SkalaLinks = Grafik().BildRechts;
    try {
        if (P.Querformat != 0)
            z.Scale(Grafik().BildLinks - unten, Grafik().BildOben - links, Grafik().BildRechts + oben,
                    Grafik().BildUnten + rechts);
        else
            z.Scale(Grafik().BildLinks - links, Grafik().BildOben - oben, Grafik().BildRechts + rechts,
                    Grafik().BildUnten + unten);
    } catch (const vb::RuntimeError&) {
        // an empty client area: the surface keeps its scale (the window draws nothing visible)
    }
    if (!z.IsPrinter()) z.Cls();
    if (z.IsPrinter() && !g.Kennung.bild.empty()) {
        // the tag's box in the frame's lower left corner with its outline, a line of one pixel drawn after
        // the labels: they keep clear of the outline as they keep clear of the picture's lines
        const Kennzeichnung k = KennungAufSeite(z, g.Kennung.bild, g.Kennung.pfad);
        const double x1 = z.ToTwipsX(k.x1), x2 = z.ToTwipsX(k.x2), y1 = z.ToTwipsY(k.y1),
                     y2 = z.ToTwipsY(k.y2);
        const double halb = z.TwipsPerPixelX() / 2;
        g.Beschriftungen.push_back({std::min(x1, x2) - halb, std::min(y1, y2) - halb, std::max(x1, x2) + halb,
                                    std::max(y1, y2) + halb, k.text});
    }
    return true;
}

std::string PfadGekuerzt(const std::string& pfad, int32_t n) {
    const std::u32string p = vb::ToU32(pfad);
    const auto laenge = static_cast<int32_t>(p.size());
    if (laenge <= n) return pfad;
    if (n <= 3) return "...";
    const int32_t bleiben = n - 3;
    const std::size_t trenner = p.find_last_of(U"/\\");
    const int32_t name = trenner == std::u32string::npos ? laenge : laenge - static_cast<int32_t>(trenner);
    const int32_t rest = std::max(0, bleiben - name);
    const int32_t vorn = (rest + 1) / 2, hinten = bleiben - vorn;
    return vb::FromU32(p.substr(0, static_cast<std::size_t>(vorn))) + "..." +
           vb::FromU32(p.substr(static_cast<std::size_t>(laenge - hinten)));
}

namespace {

// The tag's font: the graphics font at 6 pt.
void KennungSchrift(Flaeche& z) {
    GrafikSchriftSetzen(z);
    z.SetFontSize(6);
}

} // namespace

Kennzeichnung KennungAufSeite(Flaeche& z, const std::string& bild, const std::string& pfad) {
    const auto& g = Grafik();
    const vb::draw::FontSpec vorher = z.Font();
    KennungSchrift(z);
    const double u = g.ZeichenEinheit, breite = std::fabs(g.BildRechts - g.BildLinks) - 8 * u;
    const std::string vor = bild + " zu ";
    auto passt = [&](int32_t n) { return z.TextWidth(vor + PfadGekuerzt(pfad, n)) <= breite; };
    std::string text = vor + pfad;
    if (!passt(vb::Len(pfad))) {
        // the most characters of the path that fit (the text grows with their number)
        int32_t lo = 0, hi = vb::Len(pfad) - 1;
        while (lo < hi) {
            const int32_t mitte = (lo + hi + 1) / 2;
            if (passt(mitte))
                lo = mitte;
            else
                hi = mitte - 1;
        }
        text = vor + PfadGekuerzt(pfad, lo);
    }
    const double w = 8 * u + z.TextWidth(text), h = z.TextHeight(text);
    z.SetFont(vorher);
    return {text, g.BildLinks, g.BildUnten - h - u, g.BildLinks + w, g.BildUnten};
}

void KennungDrucken(Flaeche& z, const Kennzeichnung& k) {
    const vb::draw::FontSpec vorher = z.Font();
    KennungSchrift(z);
    z.SetDrawWidth(1);
    z.Line(k.x1, k.y1, k.x2, k.y2, vb::draw::vbWhite, vb::draw::LineKind::FilledBox);
    z.Line(k.x1, k.y1, k.x2, k.y2, vb::draw::vbBlack, vb::draw::LineKind::Box);
    z.SetCurrentX(k.x1 + 4 * Grafik().ZeichenEinheit);
    z.SetCurrentY(k.y1 + Grafik().ZeichenEinheit);
    z.Print(k.text, vb::draw::PrintEnd::Stay);
    z.SetFont(vorher);
}

void GrafikRandLoeschen(Flaeche& z) {
    if (!z.IsPrinter()) return;
    const double l = Grafik().BildLinks, r = Grafik().BildRechts, o = Grafik().BildOben,
                 u = Grafik().BildUnten;
    using vb::draw::LineKind;
    z.Line(r, o - 500, r + 500, u + 500, vb::draw::vbWhite, LineKind::FilledBox);
    z.Line(l, o - 500, l - 500, u + 500, vb::draw::vbWhite, LineKind::FilledBox);
    z.Line(l, o, r, o - 500, vb::draw::vbWhite, LineKind::FilledBox);
    z.Line(l, u, r, u + 500, vb::draw::vbWhite, LineKind::FilledBox);
    z.Line(l, o, r, u, vb::draw::kNoColor, LineKind::Box);
}

void Markierung(Flaeche& z, float x, float zt, int16_t art) {
    const float h = 0.5f * H3(z);
    if (art == 2) {
        Linie(z, x, zt, x - h, zt - h);
        Linie(z, x, zt, x - h, zt + h);
    } else if (art == 3) {
        Linie(z, x, zt, x - h, zt - h);
        Linie(z, x - h, zt - h, x + h, zt - h);
        Linie(z, x + h, zt - h, x, zt);
    }
}

void Schraffur(Flaeche& z, float x, float zt, int16_t art) {
    if (art < 1 || art > 4) return;
    auto& g = Grafik();
    const bool vorlauf = g.vorlauf && &z == g.vorlauf;
    const std::size_t anfang = vorlauf ? g.vorlauf->Records().size() : 0;
    const float L = (art <= 2 ? 0.8f * 0.5f : 0.5f) * H3(z);
    for (int i = -20; i <= 20; ++i) {
        const float q = static_cast<float>(i) * L / 20.0f;
        switch (art) {
        case 1:
            Linie(z, x, zt, x + L, zt + q);
            break;
        case 2:
            Linie(z, x, zt, x - L, zt + q);
            break;
        case 3:
            Linie(z, x, zt, x + q, zt - L);
            break;
        default:
            Linie(z, x, zt, x + q, zt + L);
            break;
        }
    }
    if (vorlauf) g.vorlaufMarken.emplace_back(anfang, g.vorlauf->Records().size());
}

void Zackenlinie(Flaeche& z, float x1, float z1, float x2, float z2, float faktor, int16_t n) {
    if (n < 1) return;
    const float dx = x2 - x1, dz = z2 - z1;
    // a vertical line counts as running at +/- 90 degrees instead of dividing by 0
    const float A = dx != 0 ? std::atan(dz / dx) : (dz >= 0 ? 1.5707963f : -1.5707963f);
    const float len = std::sqrt(dx * dx + dz * dz);
    const float sx = dx / n, sz = dz / n, S = len / n * faktor;
    float xa = x1, za = z1;
    for (int i = 0; i < n; ++i) {
        const float px = xa + sx / 2 + S * std::sin(A), pz = za + sz / 2 - S * std::cos(A);
        const float qx = xa + sx, qz = za + sz;
        Linie(z, xa, za, px, pz);
        Linie(z, px, pz, qx, qz);
        xa = qx;
        za = qz;
    }
}

void WasserspiegelZeichen(Flaeche& z, float x, float zt) {
    const float u = Grafik().ZeichenEinheit;
    z.SetDrawWidth(3);
    const float halb[4] = {12, 9, 6, 3}, tief[4] = {1, 4, 7, 10};
    for (int i = 0; i < 4; ++i)
        Linie(z, x - halb[i] * u, zt + tief[i] * u, x + halb[i] * u, zt + tief[i] * u);
    z.SetDrawWidth(1);
}

void KeilSymbol(Flaeche& z, float x, float zt, float winkel) {
    const float L = 0.4f * H3(z);
    const float W = L * std::sin(45.0f * 3.141593f / 180.0f);
    const float c = std::cos(winkel), s = std::sin(winkel);
    const float p1x = x - L * c - W * s, p1z = zt - L * s + W * c;
    const float p2x = x - L * c + W * s, p2z = zt - L * s - W * c;
    z.SetDrawWidth(z.IsPrinter() ? 12 : 3);
    Linie(z, x, zt, p1x, p1z);
    Linie(z, x, zt, p2x, p2z);
    Linie(z, p2x, p2z, p1x, p1z);
    z.SetDrawWidth(1);
}

void PfeilspitzeFest(Flaeche& z, float x1, float z1, float x2, float z2) {
    const float s = 6.0f * Grafik().ZeichenEinheit;
    float theta = 1.5707963f;
    if (x2 - x1 != 0) theta = std::fabs(std::atan((z2 - z1) / (x2 - x1)));
    const float sx = x1 <= x2 ? 1.0f : -1.0f;
    const float sy = z1 >= z2 ? 1.0f : -1.0f;
    for (float a : {theta + 0.3490659f, theta - 0.3490659f})
        Linie(z, x2, z2, x2 - sx * s * std::cos(a), z2 + sy * s * std::sin(a));
}

namespace {

using Kasten = Zustand::Kasten;

// The frame in twips of the surface.
Kasten RahmenTwips(const Flaeche& z) {
    const auto& g = Grafik();
    const double a = z.ToTwipsX(g.BildLinks), b = z.ToTwipsX(g.BildRechts), c = z.ToTwipsY(g.BildOben),
                 d = z.ToTwipsY(g.BildUnten);
    return {std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d), {}};
}

// Where a label may move to: the frame, within the region while one is set.
Kasten Spielraum(const Flaeche& z) {
    Kasten r = RahmenTwips(z);
    const auto& g = Grafik();
    if (g.bereichAn) {
        r.x1 = std::max(r.x1, g.Bereich.x1), r.y1 = std::max(r.y1, g.Bereich.y1);
        r.x2 = std::min(r.x2, g.Bereich.x2), r.y2 = std::min(r.y2, g.Bereich.y2);
    }
    return r;
}

// The four corners, in turn round it, of the cell of a text w x h (twips) turned about its corner (x0, y0)
// by the angle of cosine c and sine s.
std::array<std::pair<double, double>, 4> ZellEcken(double x0, double y0, double w, double h, double c,
                                                   double s) {
    std::array<std::pair<double, double>, 4> e;
    std::size_t i = 0;
    for (auto [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}})
        e[i++] = {x0 + u * c + v * s, y0 - u * s + v * c};
    return e;
}

// The four corners of a label's cell (twips): its box, or the cell of a turned text.
std::array<std::pair<double, double>, 4> Ecken(const Kasten& k) {
    if (!k.gedreht) return {{{k.x1, k.y1}, {k.x2, k.y1}, {k.x2, k.y2}, {k.x1, k.y2}}};
    return ZellEcken(k.x0, k.y0, k.breite, k.hoehe, k.cosA, k.sinA);
}

// How far two labels' cells overlap along the axis that parts them best (the axes of their edges): 0 or less
// when they do not overlap.
double Ueberdeckung(const Kasten& a, const Kasten& b) {
    const auto ea = Ecken(a), eb = Ecken(b);
    double kleinste = 1e300;
    for (const auto* e : {&ea, &eb})
        for (std::size_t i = 0; i < 2; ++i) {
            double nx = -((*e)[i + 1].second - (*e)[i].second), ny = (*e)[i + 1].first - (*e)[i].first;
            const double l = std::hypot(nx, ny);
            if (!(l > 0)) continue;
            nx /= l, ny /= l;
            auto spanne = [&](const std::array<std::pair<double, double>, 4>& c) {
                double lo = 1e300, hi = -1e300;
                for (const auto& [x, y] : c)
                    lo = std::min(lo, x * nx + y * ny), hi = std::max(hi, x * nx + y * ny);
                return std::pair{lo, hi};
            };
            const auto [alo, ahi] = spanne(ea);
            const auto [blo, bhi] = spanne(eb);
            kleinste = std::min(kleinste, std::min(ahi, bhi) - std::max(alo, blo));
        }
    return kleinste;
}

// Whether a box lies on none of the labels so far; boxes that overlap by no more than spiel (twips) stand
// free. luecke: the room (twips) a label keeps on its line to the labels beside it.
bool Frei(const Kasten& k, double spiel, double luecke = 0) {
    for (const Kasten& b : Grafik().Beschriftungen) {
        if (k.gedreht || b.gedreht) {
            // a turned text: its cell, not the box around it
            if (Ueberdeckung(k, b) > spiel) return false;
            continue;
        }
        const double x = std::min(k.x2, b.x2) - std::max(k.x1, b.x1),
                     y = std::min(k.y2, b.y2) - std::max(k.y1, b.y1);
        if (y > spiel && (x > spiel || (luecke > 0 && x > -luecke))) return false;
    }
    return true;
}

// What an overlap may be without being seen: a pixel of the screen, 0.1 mm on paper.
double Spiel(const Flaeche& z) {
    return z.IsPrinter() ? 1440.0 / 254.0 : z.TwipsPerPixelX();
}

// Whether a label is a level's own: it begins with the level, a number with two decimals ("4,00", "-1,50 UK
// Wand", "2,00(98,00W)").
bool IstKote(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '-') ++i;
    const std::size_t ziffern = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == ziffern || i + 3 > text.size() || (text[i] != ',' && text[i] != '.') ||
        !std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isdigit(static_cast<unsigned char>(text[i + 2])))
        return false;
    return i + 3 == text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 3]));
}

// What a label keeps off the marks of the levels: nothing for a level's own label; every other one a pixel
// more than an overlap may be, so that it never touches one.
double MarkenAbstand(const Flaeche& z, const std::string& text) {
    return IstKote(text) ? 0.0 : Spiel(z) + z.TwipsPerPixelX();
}

} // namespace

double MarkenLuecke(const Flaeche& z) {
    // the gap a label keeps from a mark, and a pixel for the mark's pen
    return std::fabs(z.FromTwipsY(MarkenAbstand(z, "") + z.TwipsPerPixelY()) - z.FromTwipsY(0));
}

namespace {

// The box of a text of w x h twips turned by winkel tenths of a degree about its corner (x, y) (twips).
Kasten GedrehterKasten(double x, double y, double w, double h, int32_t winkel) {
    const double a = winkel / 10.0 * 3.14159265358979 / 180.0, c = std::cos(a), s = std::sin(a);
    Kasten k{1e300, 1e300, -1e300, -1e300, {}};
    k.gedreht = winkel % 3600 != 0;
    k.x0 = x, k.y0 = y, k.breite = w, k.hoehe = h, k.cosA = c, k.sinA = s;
    for (const auto& [px, py] : ZellEcken(x, y, w, h, c, s)) {
        k.x1 = std::min(k.x1, px), k.x2 = std::max(k.x2, px), k.y1 = std::min(k.y1, py),
        k.y2 = std::max(k.y2, py);
    }
    return k;
}

// The box and cell (twips) of a text in the current font turned by winkel tenths of a degree about its corner
// (x, zt) (current units).
Kasten TextGedrehtKasten(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text) {
    const double tx = z.ToTwipsX(x), ty = z.ToTwipsY(zt);
    return GedrehterKasten(tx, ty, std::fabs(z.ToTwipsX(x + z.TextWidth(text)) - tx),
                           std::fabs(z.ToTwipsY(zt + z.TextHeight(text)) - ty), winkel);
}

// Whether a box (twips) lies wholly outside the frame: nothing of it would show.
bool Aussen(const Kasten& k, const Kasten& rahmen) {
    return k.x2 <= rahmen.x1 || k.x1 >= rahmen.x2 || k.y2 <= rahmen.y1 || k.y1 >= rahmen.y2;
}

// A text not printed: the pen moves as printing it would move it (a text of one line).
void Uebergehen(Flaeche& z, const std::string& text, vb::draw::PrintEnd ende) {
    if (ende == vb::draw::PrintEnd::Stay) {
        z.SetCurrentX(z.CurrentX() + z.TextWidth(text));
    } else {
        z.SetCurrentY(z.CurrentY() + z.TextHeight(text));
        z.SetCurrentX(z.ScaleLeft());
    }
}

} // namespace

void TextGedreht(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text, int16_t schrift,
                 bool deckend) {
    const vb::draw::FontSpec vorher = z.Font();
    if (schrift == 1) {
        vb::draw::FontSpec f = vorher;
        if (!P.TextFontName.empty()) f.name = P.TextFontName;
        if (P.TextFontSize > 0) f.size = Schriftgroesse(z, P.TextFontSize);
        f.bold = P.TextFontBold != 0;
        z.SetFont(f);
    }
    // a text that would lie wholly outside the frame is not printed (nothing of it would show)
    if (text.find_first_not_of(' ') != std::string::npos) {
        if (Aussen(TextGedrehtKasten(z, winkel, x, zt, text), RahmenTwips(z))) {
            if (schrift == 1) z.SetFont(vorher);
            return;
        }
    }
    // its place is kept free for the labels printed after it
    TextGedrehtFreihalten(z, winkel, x, zt, text);
    if (deckend && winkel % 900 == 0 && text.find_first_not_of(' ') != std::string::npos) {
        const Zustand::Kasten k = TextGedrehtKasten(z, winkel, x, zt, text);
        z.Line(z.FromTwipsX(k.x1), z.FromTwipsY(k.y1), z.FromTwipsX(k.x2), z.FromTwipsY(k.y2), z.BackColor(),
               vb::draw::LineKind::FilledBox);
    }
    z.PrintRotated(x, zt, text, winkel);
    if (schrift == 1) z.SetFont(vorher);
}

void TextGedrehtFreihalten(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return;
    const Zustand::Kasten k = TextGedrehtKasten(z, winkel, x, zt, text);
    if (!Aussen(k, RahmenTwips(z))) Grafik().Beschriftungen.push_back(k);
}

void BereichSetzen(Flaeche& z, float x1, float y1, float x2, float y2) {
    const double a = z.ToTwipsX(x1), b = z.ToTwipsX(x2), c = z.ToTwipsY(y1), d = z.ToTwipsY(y2);
    auto& g = Grafik();
    g.Bereich = {std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d), {}};
    g.bereichAn = true;
}

void BereichAufheben() {
    Grafik().bereichAn = false;
}

void Freihalten(Flaeche& z, float x1, float y1, float x2, float y2) {
    const double a = z.ToTwipsX(x1), b = z.ToTwipsX(x2), c = z.ToTwipsY(y1), d = z.ToTwipsY(y2);
    // no text: no label counts as the same text printed again over it
    Grafik().Beschriftungen.push_back({std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d), {}});
}

void SkalenZahlVormerken(Flaeche& z, const std::string& t) {
    auto& g = Grafik();
    g.SkalaLinks =
        std::min(g.SkalaLinks, static_cast<float>(g.BildRechts - z.TextWidth(t) - 10 * g.ZeichenEinheit));
}

void SkalenZahl(Flaeche& z, const std::string& t, float y) {
    auto& g = Grafik();
    SkalenZahlVormerken(z, t);
    SkalenText(z, t, g.BildRechts - z.TextWidth(t) - 10 * g.ZeichenEinheit, y - z.TextHeight(t) / 2);
}

void SkalenText(Flaeche& z, const std::string& t, double x, double oben) {
    auto& g = Grafik();
    const double tx = z.ToTwipsX(x), ty = z.ToTwipsY(oben);
    const double w = std::fabs(z.ToTwipsX(x + z.TextWidth(t)) - tx),
                 h = std::fabs(z.ToTwipsY(oben + z.TextHeight(t)) - ty);
    if (Aussen({tx, ty, tx + w, ty + h, {}}, RahmenTwips(z))) return; // not on the picture
    g.Beschriftungen.push_back({tx, ty, tx + w, ty + h, t});
    g.Skalenzahlen.push_back({x, oben, t, z.Font()});
}

void SkalenZahlenDrucken(Flaeche& z) {
    auto& g = Grafik();
    if (g.Skalenzahlen.empty()) return;
    const vb::draw::FontSpec font = z.Font();
    const bool durchsichtig = z.FontTransparent();
    z.SetFontTransparent(false);
    for (const auto& n : g.Skalenzahlen) {
        z.SetFont(n.font);
        z.SetCurrentX(n.x);
        z.SetCurrentY(n.y);
        z.Print(n.text, vb::draw::PrintEnd::Stay);
    }
    g.Skalenzahlen.clear();
    z.SetFont(font);
    z.SetFontTransparent(durchsichtig);
}

float LinienEndeRechts() {
    const auto& g = Grafik();
    return g.SkalaLinks < g.BildRechts ? g.SkalaLinks - 2 * g.ZeichenEinheit : g.BildRechts;
}

std::string KotenText(float zt) {
    if (P.KoteOKWand == 0) return vb::Trim(vb::Format(zt, "#####0.00"));
    const float kote = P.KoteOKWand - zt;
    return vb::Trim(vb::Format(zt, "#####0.00")) + "(" + vb::Trim(vb::Format(kote, "#####0.00")) + ")";
}

float ZahlAmAnfang(const std::string& text) {
    std::string t;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) t += text[i++];
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            t += c;
        } else if ((c == '.' || c == ',') && !punkt) {
            punkt = true;
            t += '.';
        } else {
            break;
        }
    }
    if (t.empty() || t == "-" || t == "+" || t == "." || t == "-." || t == "+.") return 0;
    return std::strtof(t.c_str(), nullptr);
}

void TextYPruefen(Flaeche& z, float grenze) {
    auto& g = Grafik();
    if (z.CurrentY() <= grenze) z.SetCurrentY(grenze + Grafik().ZeichenEinheit);
    if (std::fabs(ZahlAmAnfang(g.TextPuffer)) < 0.1f) g.TextPuffer.clear();
}

void PufferDrucken(Flaeche& z) {
    Beschriften(z, Grafik().TextPuffer);
}

namespace {

// The number of drawing calls before the label about to be placed: counted on the first run's recorder, and
// taken from what the first run counted on the drawing that shows.
std::size_t Stelle(const Flaeche& z) {
    auto& g = Grafik();
    if (g.vorlauf && &z == g.vorlauf) {
        g.vorlaufStellen.push_back(g.vorlauf->Records().size());
        return g.vorlauf->Records().size();
    }
    return g.hindernisse.NaechsteStelle();
}

// The room a label of h twips' height keeps on its line to the labels beside it (a quarter of its height:
// more than the narrowest blank of the faces).
double Luecke(double h) {
    return h / 4;
}

// Shifts of a label from its place as numbers of steps (i up and down, j to the side): every iSchritt-th step
// up to iBis and every jSchritt-th up to jBis, without those within the near range when ohneNahe, the nearest
// first (a step to the side counts three steps up or down; up before down, left before right).
std::vector<std::pair<int, int>> Stufen(int iBis, int iSchritt, int jBis, int jSchritt, bool ohneNahe) {
    std::vector<std::pair<int, int>> r;
    for (int i = -iBis; i <= iBis; i += iSchritt)
        for (int j = -jBis; j <= jBis; j += jSchritt)
            if (!ohneNahe || std::abs(i) > 32 || std::abs(j) > 16) r.emplace_back(i, j);
    std::stable_sort(r.begin(), r.end(), [](auto a, auto b) {
        return std::abs(a.first) / 4.0 + 0.75 * std::abs(a.second) <
               std::abs(b.first) / 4.0 + 0.75 * std::abs(b.second);
    });
    return r;
}

// The candidate shifts near a label's place: up to 32 steps up and down (a step is a quarter of its height)
// and 16 to the side (a step is half its height, or a sixteenth of its width where that is more).
const std::vector<std::pair<int, int>>& Verschiebungen() {
    static const std::vector<std::pair<int, int>> v = Stufen(32, 1, 16, 1, false);
    return v;
}

// The shifts farther off, for a label that finds no place among Verschiebungen: every fourth step up and down
// up to 160 steps (40 heights) and every other step to the side up to 64 steps.
const std::vector<std::pair<int, int>>& WeiteVerschiebungen() {
    static const std::vector<std::pair<int, int>> v = Stufen(160, 4, 64, 2, true);
    return v;
}

// Labels of one picture that may look for a place farther off (a picture crowded beyond reading, at a scale
// of 1 : 1,000,000, does not search on and on).
constexpr int kWeiteSuchen = 200;

// The nearest free place of a label: the shift (dx, dy) from its place in steps of sx to the side and sy up
// and down, among the shifts of Verschiebungen, then among those of WeiteVerschiebungen. frei(dx, dy) says
// whether the label stands free there (in its room too). False when it stands free nowhere.
bool FreierPlatz(double sx, double sy, const std::function<bool(double, double)>& frei, double& dx,
                 double& dy) {
    for (const auto& [i, j] : Verschiebungen())
        if (frei(j * sx, i * sy)) {
            dx = j * sx, dy = i * sy;
            return true;
        }
    if (++Grafik().weiteSuchen > kWeiteSuchen) return false;
    for (const auto& [i, j] : WeiteVerschiebungen())
        if (frei(j * sx, i * sy)) {
            dx = j * sx, dy = i * sy;
            return true;
        }
    return false;
}

// The visible part of a text (without blanks at its ends): where it starts behind the pen and how wide it is,
// in twips. False for a blank text.
bool Sichtbar(const Flaeche& z, const std::string& text, double x, double& vor, double& breite) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    const std::size_t b = text.find_last_not_of(' ');
    const double tx = z.ToTwipsX(x);
    vor = a > 0 ? std::fabs(z.ToTwipsX(x + z.TextWidth(text.substr(0, a))) - tx) : 0.0;
    breite = std::fabs(z.ToTwipsX(x + z.TextWidth(text.substr(a, b + 1 - a))) - tx);
    return true;
}

} // namespace

namespace {

// Beschriften for a label whose call came after `stelle` drawing calls; its box reaches `darunter` twips
// below its text (the room of a line drawn under it). aufZeile: a label that is not free at its place looks
// along its row first (the steps to the side of the search, left before right) and leaves it only where the
// row holds no free place.
void BeschriftenNach(Flaeche& z, const std::string& text, vb::draw::PrintEnd ende, bool fest,
                     std::size_t stelle, double darunter = 0, bool aufZeile = false) {
    auto& g = Grafik();
    const double x = z.CurrentX(), y = z.CurrentY();
    const double tx = z.ToTwipsX(x), ty = z.ToTwipsY(y);
    double vor = 0, w = 0;
    Sichtbar(z, text, x, vor, w);
    const double th = std::fabs(z.ToTwipsY(y + z.TextHeight(text)) - ty), h = th + darunter;
    const Kasten rahmen = RahmenTwips(z), r = Spielraum(z);
    Kasten k{tx + vor, ty, tx + vor + w, ty + h, text};
    if (Aussen(k, rahmen)) {
        Uebergehen(z, text, ende); // nothing of it would show
        return;
    }
    if (fest || !(w > 0) || !(h > 0)) {
        g.Beschriftungen.push_back(k);
        z.Print(text, ende);
        return;
    }
    // inside the frame
    auto hinein = [&](double a, double lo, double hi) { return hi < lo ? lo : std::clamp(a, lo, hi); };
    const double x0 = hinein(k.x1, r.x1, r.x2 - w), y0 = hinein(ty, r.y1, r.y2 - h);
    Kasten best{x0, y0, x0 + w, y0 + h, text};
    const double spiel = Spiel(z), luecke = Luecke(th), marken = MarkenAbstand(z, text);
    const bool durchsichtig = z.FontTransparent();
    auto frei = [&](const Kasten& v) {
        return Frei(v, spiel, luecke) && g.hindernisse.Frei({v.x1, v.y1, v.x2 - v.x1, v.y2 - v.y1}, stelle,
                                                            durchsichtig, spiel, marken);
    };
    // the same text printed again on itself (the same value stated twice at one point) stands exactly where
    // it stands already and shows as one: a few pixels beside it, "29,6" would read "229,66"
    const auto nochmal = std::find_if(g.Beschriftungen.begin(), g.Beschriftungen.end(), [&](const Kasten& b) {
        return b.text == text && std::min(b.x2, best.x2) > std::max(b.x1, best.x1) &&
               std::min(b.y2, best.y2) > std::max(b.y1, best.y1);
    });
    if (nochmal != g.Beschriftungen.end()) {
        best = {nochmal->x1, nochmal->y1, nochmal->x1 + w, nochmal->y1 + h, text};
    } else if (!frei(best)) {
        // the nearest free place, to the side in steps of a sixteenth of its width (at least half its height)
        const double schritt = std::max(th / 2, w / 16);
        double dx = 0, dy = 0;
        auto platz = [&](double ax, double ay) {
            const double nx = x0 + ax, ny = y0 + ay;
            if (nx < r.x1 || nx + w > r.x2 || ny < r.y1 || ny + h > r.y2) return false;
            return frei(Kasten{nx, ny, nx + w, ny + h, text});
        };
        bool gefunden = false;
        for (int j = 1; aufZeile && y0 == ty && j <= 64 && !gefunden; ++j)
            for (const double ax : {-j * schritt, j * schritt})
                if (!gefunden && platz(ax, 0)) {
                    dx = ax;
                    gefunden = true;
                }
        if (!gefunden) gefunden = FreierPlatz(schritt, th / 4, platz, dx, dy);
        if (gefunden) best = {x0 + dx, y0 + dy, x0 + dx + w, y0 + dy + h, text};
    }
    g.Beschriftungen.push_back(best);
    z.SetCurrentX(z.FromTwipsX(best.x1 - vor));
    z.SetCurrentY(z.FromTwipsY(best.y1));
    z.Print(text, ende);
}

} // namespace

void Beschriften(Flaeche& z, const std::string& text, vb::draw::PrintEnd ende, bool fest) {
    if (text.find_first_not_of(' ') == std::string::npos) {
        z.Print(text, ende);
        return;
    }
    BeschriftenNach(z, text, ende, fest, Stelle(z));
}

void BeschriftenAufZeile(Flaeche& z, const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) {
        z.Print(text, vb::draw::PrintEnd::Stay);
        return;
    }
    BeschriftenNach(z, text, vb::draw::PrintEnd::Stay, false, Stelle(z), 0, true);
}

void BeschriftenUnterstrichen(Flaeche& z, const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return;
    const double u = Grafik().ZeichenEinheit, th = z.TextHeight(text);
    const double unter = std::fabs(z.ToTwipsY(z.CurrentY() + th + u) - z.ToTwipsY(z.CurrentY() + th));
    BeschriftenNach(z, text, vb::draw::PrintEnd::Stay, false, Stelle(z),
                    unter + Spiel(z) + z.TwipsPerPixelY());
    const double x = z.CurrentX() - z.TextWidth(text), y = z.CurrentY() + th + u;
    z.Line(x, y, x + z.TextWidth(text), y);
}

void BlockBeschriften(Flaeche& z, const std::vector<Textzeile>& zeilen, double seitlich) {
    auto& g = Grafik();
    const std::size_t stelle = Stelle(z);
    const Kasten rahmen = RahmenTwips(z), r = Spielraum(z);
    const double rand = std::fabs(z.ToTwipsX(seitlich) - z.ToTwipsX(0));
    struct Teil {
        Kasten k;
        double vor;
        bool zeigen;
        double marken; // what it keeps off the marks of the levels
    };
    std::vector<Teil> teile;
    double h = 0;
    bool sichtbar = false; // a line of the note shows at its place
    Kasten huelle{1e300, 1e300, -1e300, -1e300, {}};
    for (const Textzeile& l : zeilen) {
        double vor = 0, w = 0;
        const bool leer = !Sichtbar(z, l.text, l.x, vor, w);
        const double tx = z.ToTwipsX(l.x) + vor, ty = z.ToTwipsY(l.y);
        const double th = std::fabs(z.ToTwipsY(l.y + z.TextHeight(l.text)) - ty);
        const Kasten k{tx, ty, tx + w, ty + th, l.text};
        teile.push_back({k, vor, !leer && w > 0 && th > 0, MarkenAbstand(z, l.text)});
        if (!teile.back().zeigen) continue;
        sichtbar = sichtbar || !Aussen(k, rahmen);
        h = std::max(h, th);
        huelle.x1 = std::min(huelle.x1, k.x1), huelle.y1 = std::min(huelle.y1, k.y1);
        huelle.x2 = std::max(huelle.x2, k.x2), huelle.y2 = std::max(huelle.y2, k.y2);
    }
    // a note none of whose lines would show is not printed; one that shows at all shows whole
    if (!sichtbar) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            z.SetCurrentX(zeilen[i].x);
            z.SetCurrentY(zeilen[i].y);
            Uebergehen(z, zeilen[i].text, vb::draw::PrintEnd::Stay);
        }
        return;
    }
    double dx = 0, dy = 0;
    if (h > 0) {
        // inside the frame
        auto hinein = [](double a, double b, double lo, double hi) {
            return b - a > hi - lo ? lo - a : a < lo ? lo - a : b > hi ? hi - b : 0.0;
        };
        const double x0 = hinein(huelle.x1, huelle.x2, r.x1, r.x2),
                     y0 = hinein(huelle.y1, huelle.y2, r.y1, r.y2);
        const double spiel = Spiel(z);
        const bool durchsichtig = z.FontTransparent();
        auto frei = [&](double ax, double ay) {
            if (huelle.x1 + ax < r.x1 - spiel || huelle.x2 + ax > r.x2 + spiel ||
                huelle.y1 + ay < r.y1 - spiel || huelle.y2 + ay > r.y2 + spiel)
                return false;
            for (const Teil& t : teile) {
                if (!t.zeigen) continue;
                const Kasten v{t.k.x1 + ax, t.k.y1 + ay, t.k.x2 + ax, t.k.y2 + ay, {}};
                if (!Frei({v.x1 - rand, v.y1, v.x2 + rand, v.y2, {}}, spiel, Luecke(v.y2 - v.y1)) ||
                    !g.hindernisse.Frei({v.x1, v.y1, v.x2 - v.x1, v.y2 - v.y1}, stelle, durchsichtig, spiel,
                                        t.marken))
                    return false;
            }
            return true;
        };
        dx = x0, dy = y0;
        if (!frei(x0, y0)) {
            // to the side in steps of a sixteenth of the block's width (at least half a line's height)
            const double schritt = std::max(h / 2, (huelle.x2 - huelle.x1) / 16);
            double ax = 0, ay = 0;
            if (FreierPlatz(
                    schritt, h / 4, [&](double bx, double by) { return frei(x0 + bx, y0 + by); }, ax, ay))
                dx = x0 + ax, dy = y0 + ay;
        }
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Teil& t = teile[i];
        if (t.zeigen) {
            g.Beschriftungen.push_back(
                {t.k.x1 + dx - rand, t.k.y1 + dy, t.k.x2 + dx + rand, t.k.y2 + dy, zeilen[i].text});
            z.SetCurrentX(z.FromTwipsX(t.k.x1 + dx - t.vor));
            z.SetCurrentY(z.FromTwipsY(t.k.y1 + dy));
        } else {
            z.SetCurrentX(zeilen[i].x);
            z.SetCurrentY(zeilen[i].y);
        }
        const Kasten k{t.k.x1 + dx, t.k.y1 + dy, t.k.x2 + dx, t.k.y2 + dy, {}};
        if (t.zeigen && Aussen(k, rahmen))
            Uebergehen(z, zeilen[i].text, vb::draw::PrintEnd::Stay); // a note larger than the frame
        else
            z.Print(zeilen[i].text, vb::draw::PrintEnd::Stay);
    }
}

double ZeileBeschriften(Flaeche& z, const std::vector<std::pair<double, std::string>>& zeile, double y,
                        double yMin) {
    auto& g = Grafik();
    const std::size_t stelle = Stelle(z);
    const Kasten r = RahmenTwips(z);
    const double ty = z.ToTwipsY(y);
    struct Teil {
        double x, w, h;
        bool zeigen;   // drawn inside the frame
        bool aussen;   // a text wholly outside the frame: not printed
        double marken; // what it keeps off the marks of the levels
    };
    std::vector<Teil> teile;
    double h = 0;
    for (const auto& [x, t] : zeile) {
        double vor = 0, w = 0;
        const bool leer = !Sichtbar(z, t, x, vor, w);
        const double tx = z.ToTwipsX(x) + vor;
        const double th = std::fabs(z.ToTwipsY(y + z.TextHeight(t)) - ty);
        const bool aussen = Aussen({tx, ty, tx + w, ty + th, {}}, r);
        teile.push_back(
            {tx, w, th, !leer && !aussen && w > 0 && th > 0, !leer && aussen, MarkenAbstand(z, t)});
        if (teile.back().zeigen) h = std::max(h, th);
    }
    // the nearest depth where the whole row stands free: half a line up or down at a time, up first
    const double spiel = Spiel(z), grenze = z.ToTwipsY(yMin);
    const bool durchsichtig = z.FontTransparent();
    auto frei = [&](double ny) {
        if (ny < grenze - spiel || ny < r.y1 || ny + h > r.y2) return false;
        for (const Teil& t : teile)
            if (t.zeigen && (t.x < r.x1 || t.x + t.w > r.x2 ||
                             !Frei({t.x, ny, t.x + t.w, ny + t.h, {}}, spiel, Luecke(t.h)) ||
                             !g.hindernisse.Frei({t.x, ny, t.w, t.h}, stelle, durchsichtig, spiel, t.marken)))
                return false;
        return true;
    };
    double ny = ty;
    bool gefunden = h > 0 && frei(ty);
    for (int i = 1; i <= 16 && h > 0 && !gefunden; ++i)
        for (const double v : {ty - i * h / 2, ty + i * h / 2})
            if (!gefunden && frei(v)) {
                ny = v;
                gefunden = true;
            }
    if (!gefunden) {
        // no depth for the row as a whole: each text finds its own place
        for (const auto& [x, t] : zeile) {
            z.SetCurrentX(x);
            z.SetCurrentY(y);
            if (t.find_first_not_of(' ') == std::string::npos)
                z.Print(t, vb::draw::PrintEnd::Stay);
            else
                BeschriftenNach(z, t, vb::draw::PrintEnd::Stay, false, stelle);
        }
        return y;
    }
    const double neu = z.FromTwipsY(ny);
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const Teil& t = teile[i];
        if (t.zeigen) g.Beschriftungen.push_back({t.x, ny, t.x + t.w, ny + t.h, zeile[i].second});
        z.SetCurrentX(zeile[i].first);
        z.SetCurrentY(t.zeigen ? neu : y);
        if (t.aussen)
            Uebergehen(z, zeile[i].second, vb::draw::PrintEnd::Stay);
        else
            z.Print(zeile[i].second, vb::draw::PrintEnd::Stay);
    }
    return neu;
}

namespace {
void TextGedrehtBeschriftenNach(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text,
                                std::size_t stelle);
} // namespace

void TextGedrehtBeschriften(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return;
    TextGedrehtBeschriftenNach(z, winkel, x, zt, text, Stelle(z));
}

namespace {

// TextGedrehtBeschriften for a label whose call came after `stelle` drawing calls.
void TextGedrehtBeschriftenNach(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text,
                                std::size_t stelle) {
    auto& g = Grafik();
    const double tx = z.ToTwipsX(x), ty = z.ToTwipsY(zt);
    const double w = std::fabs(z.ToTwipsX(x + z.TextWidth(text)) - tx);
    const double h = std::fabs(z.ToTwipsY(zt + z.TextHeight(text)) - ty);
    const double a = winkel / 10.0 * 3.14159265358979 / 180.0, c = std::cos(a), sn = std::sin(a);
    const Kasten rahmen = RahmenTwips(z), r = Spielraum(z);
    if (Aussen(GedrehterKasten(tx, ty, w, h, winkel), rahmen)) return; // nothing of it would show
    double bx = tx, by = ty;
    if (w > 0 && h > 0) {
        const double spiel = Spiel(z), marken = MarkenAbstand(z, text);
        const bool durchsichtig = true; // a turned text shows what lies under it
        // across the text (its cell's height downward) and along it
        const double qx = sn, qy = c, lx = c, ly = -sn;
        auto frei = [&](double px, double py) {
            const Kasten k = GedrehterKasten(px, py, w, h, winkel);
            if (k.x1 < r.x1 || k.x2 > r.x2 || k.y1 < r.y1 || k.y2 > r.y2) return false;
            return Frei(k, spiel) &&
                   g.hindernisse.Frei({px, py, w, h, c, sn}, stelle, durchsichtig, spiel, marken);
        };
        // along the text in steps of an eighth of its length (at least half its height)
        const double schritt = std::max(h / 2, w / 8);
        double a1 = 0, a2 = 0;
        if (!frei(tx, ty) && FreierPlatz(
                                 schritt, h / 4,
                                 [&](double entlang, double quer) {
                                     return frei(tx + quer * qx + entlang * lx,
                                                 ty + quer * qy + entlang * ly);
                                 },
                                 a1, a2)) {
            bx = tx + a2 * qx + a1 * lx;
            by = ty + a2 * qy + a1 * ly;
        }
    }
    const float nx = static_cast<float>(z.FromTwipsX(bx)), nz = static_cast<float>(z.FromTwipsY(by));
    TextGedrehtFreihalten(z, winkel, nx, nz, text);
    z.PrintRotated(nx, nz, text, winkel);
}

} // namespace

void TextGedrehtAnOrten(Flaeche& z, int32_t winkel, const std::vector<GedrehteFassung>& fassungen) {
    auto& g = Grafik();
    const std::size_t stelle = Stelle(z);
    const Kasten r = Spielraum(z);
    const double spiel = Spiel(z);
    const double a = winkel / 10.0 * 3.14159265358979 / 180.0, quer[2] = {std::sin(a), std::cos(a)};
    // the cost of a place: a label or a box over it counts more than every line there can be; a line of a
    // wide pen (an anchor, the wall) as many thin ones (a text crossed by one reads as struck out)
    constexpr std::size_t kLinien = 1000, kDick = 8;
    const GedrehteFassung* beste = nullptr;
    std::size_t bester = 0, kosten = std::numeric_limits<std::size_t>::max();
    // the lines of a form at a place: their corners (current units), one line's height apart
    auto zeilen = [&](const GedrehteFassung& f, std::size_t i, auto&& je) {
        const double h = z.TextHeight("A");
        for (std::size_t n = 0; n < f.zeilen.size(); ++n)
            je(f.zeilen[n], static_cast<float>(f.orte[i].first + static_cast<double>(n) * h * quer[0]),
               static_cast<float>(f.orte[i].second + static_cast<double>(n) * h * quer[1]));
    };
    for (const GedrehteFassung& f : fassungen)
        for (std::size_t i = 0; i < f.orte.size() && kosten > 0; ++i) {
            std::size_t n = 0;
            bool innen = true;
            zeilen(f, i, [&](const std::string& t, float x, float zt) {
                if (t.find_first_not_of(' ') == std::string::npos) return;
                const Kasten k = TextGedrehtKasten(z, winkel, x, zt, t);
                innen = innen && k.x1 >= r.x1 && k.x2 <= r.x2 && k.y1 >= r.y1 && k.y2 <= r.y2;
                for (const Kasten& b : g.Beschriftungen)
                    if (Ueberdeckung(k, b) > spiel) n += kLinien;
                // a box filled over it hides it: worse than a label beside it on its line
                n += g.hindernisse.Treffer({k.x0, k.y0, k.breite, k.hoehe, k.cosA, k.sinA}, stelle, true,
                                           spiel, MarkenAbstand(z, t), 4 * kLinien, kDick);
            });
            if (innen && n < kosten) beste = &f, bester = i, kosten = n;
        }
    // every place beside its line lies on a label or under a box filled later (a legend over the line): the
    // text moves to the nearest free place as other labels do, rather than be hidden
    // (in its first form, from the first place of that form)
    if (beste && kosten >= kLinien) {
        const GedrehteFassung& f = fassungen.front();
        const auto [x, zt] = f.orte.empty() ? beste->orte[bester] : f.orte.front();
        TextGedrehtBeschriftenNach(z, winkel, x, zt, f.zeilen.front(), stelle);
        return;
    }
    // none inside the frame: the first place of the first form with places, which the frame cuts
    if (!beste)
        for (const GedrehteFassung& f : fassungen)
            if (!beste && !f.orte.empty()) beste = &f;
    if (!beste) return;
    // (a line wholly outside the frame is not printed)
    zeilen(*beste, bester,
           [&](const std::string& t, float x, float zt) { TextGedreht(z, winkel, x, zt, t, 0); });
}

std::vector<std::string> Umbrechen(const Flaeche& z, const std::string& t, double breite, Bruch bis) {
    std::vector<std::string> teile;
    std::string rest = t;
    while (z.TextWidth(rest) > breite) {
        // the last place within the width behind a "; ", else the last before a " = ", else the last blank
        std::size_t semikolon = std::string::npos, gleich = std::string::npos, leer = std::string::npos;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] != ' ' || rest[i - 1] == ' ') continue;
            if (z.TextWidth(rest.substr(0, i)) > breite) break;
            if (rest[i - 1] == ';') semikolon = i;
            if (rest.compare(i, 3, " = ") == 0) gleich = i;
            leer = i;
        }
        std::size_t bruch = semikolon;
        if (bruch == std::string::npos && bis != Bruch::Semikolon) bruch = gleich;
        if (bruch == std::string::npos && bis == Bruch::Leerzeichen) bruch = leer;
        if (bruch == std::string::npos) break; // no place to break: the line stays as it is
        teile.push_back(rest.substr(0, bruch));
        const std::size_t weiter = rest.find_first_not_of(' ', bruch);
        rest = weiter == std::string::npos ? std::string() : rest.substr(weiter);
    }
    if (!rest.empty()) teile.push_back(rest);
    return teile;
}

} // namespace zorg
