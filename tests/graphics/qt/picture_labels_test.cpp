// Every label of every picture of every example, of the anchored sheet pile wall as a new project in ground
// water and of a few small and large projects stands free, on the graphics window at the size it opens with
// on a screen of 1280 x 1024 pixels and of 1024 x 768, on the window maximised there, and on the printed page
// (portrait, and landscape with the header boxes): every text of the picture lies wholly inside its frame (a
// note's last line too), no two labels overlap (the same text printed again counts as one only where it
// stands exactly on itself), none stands on the line of another less than a fifth of a line's height beside
// it (so that "-2,6" and "0,00 OK Wand" cannot read "-2,60,00 OK Wand"), none less than two blanks beside a
// line that states the sum of a whole column ("(d) Sum V = 526,0 kN/m -526,0" reads as one line), none lies
// on a depth scale (its ticks and its numbers), none lies under a box filled after it (a legend's white
// frame) or within a fifth of a line of a legend's frame, and no line crosses a label: no line drawn after
// it, nor one drawn before it (unless a box filled over the line hides it there): a label printed on its
// background covers only the dotted lines of the levels, never an outline, a hatching, an axis or the mark of
// a level, which would vanish under it (the numbers of a depth scale, printed over the finished picture,
// excepted); and no label but a level's own touches the mark of a level (it would read as the level's label).
// Each project is calculated by the headless program; its picture sequence runs through (no one waits) and
// every picture is drawn on the devices, with what the run did not verify (the titles marked "nicht
// nachgewiesen", a notice in the place of a stage without a result, the envelopes that leave such a stage
// out). The heads of a row of columns stand in one row. A label's box is its recorded position with the
// extent of its text without blanks at its ends, measured in its font on that device (turned texts turned
// with it).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "frame/findings.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "graphics/drawing.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "platform/qt/draw_image.h"
#include "platform/qt/draw_printer.h"
#include "platform/qt/draw_qt.h"
#include "tests/graphics/qt/picture_fixture.h"
#include "tests/support/kept_findings.h"
#include "tests/support/large_project.h"
#include "tests/support/working_folder.h"
#include "verification/anchor_files.h"

using zorm1::P;
namespace fs = std::filesystem;

namespace {

using vb::draw::RecordingSurface;

struct Punkt {
    double x, y;
};
// A label's cell as it shows: the box of its text without leading and trailing blanks, its four corners in
// twips of the device (turned with the text), the box around them, its height, whether its background is
// transparent, and the place of its call among the drawing calls of the picture.
struct Kasten {
    std::string text;
    std::array<Punkt, 4> ecken;
    double x1, y1, x2, y2;
    double x0, y0;     // the corner the text is turned about (twips)
    double u1, u2, h;  // the visible text from u1 to u2 along the text, h high (twips)
    double cosA, sinA; // the turn
    bool durchsichtig; // a line drawn before it shows through it
    std::size_t nr;    // index of its call
    double blank;      // the width of a blank in its font (twips)
};

// How far two cells overlap along the axis that parts them best (the separating axes of their edges):
// 0 or less when they do not overlap.
double Ueberdeckung(const Kasten& a, const Kasten& b) {
    double kleinste = 1e300;
    for (const Kasten* k : {&a, &b})
        for (int i = 0; i < 2; ++i) {
            const Punkt p = k->ecken[static_cast<std::size_t>(i)],
                        q = k->ecken[static_cast<std::size_t>(i + 1)];
            double nx = -(q.y - p.y), ny = q.x - p.x;
            const double len = std::hypot(nx, ny);
            if (!(len > 0)) continue;
            nx /= len, ny /= len;
            auto spanne = [&](const Kasten& c) {
                double lo = 1e300, hi = -1e300;
                for (const Punkt& e : c.ecken) {
                    const double v = e.x * nx + e.y * ny;
                    lo = std::min(lo, v), hi = std::max(hi, v);
                }
                return std::pair{lo, hi};
            };
            const auto [alo, ahi] = spanne(a);
            const auto [blo, bhi] = spanne(b);
            kleinste = std::min(kleinste, std::min(ahi, bhi) - std::max(alo, blo));
        }
    return kleinste;
}

// Whether the segment from p to q passes through the cell shrunk by `innen` on every side (twips): a line
// that only touches a label's box stands beside it. In the cell's own axes (u along the text, w down across
// it) the segment passes through the open rectangle when an end lies inside it or it crosses one of its
// sides.
bool Durchquert(const Kasten& k, Punkt p, Punkt q, double innen) {
    auto achsen = [&](Punkt a) {
        const double dx = a.x - k.x0, dy = a.y - k.y0;
        return Punkt{dx * k.cosA - dy * k.sinA, dx * k.sinA + dy * k.cosA};
    };
    const Punkt a = achsen(p), b = achsen(q);
    const double u1 = k.u1 + innen, u2 = k.u2 - innen, w1 = innen, w2 = k.h - innen;
    if (!(u1 < u2) || !(w1 < w2)) return false;
    auto innen_ = [&](Punkt c) { return c.x > u1 && c.x < u2 && c.y > w1 && c.y < w2; };
    if (innen_(a) || innen_(b)) return true;
    // a proper crossing of two segments: each one's ends on opposite sides of the other
    auto seite = [](Punkt o, Punkt r, Punkt c) {
        return (r.x - o.x) * (c.y - o.y) - (r.y - o.y) * (c.x - o.x);
    };
    auto kreuzt = [&](Punkt c, Punkt d) {
        return seite(a, b, c) * seite(a, b, d) < 0 && seite(c, d, a) * seite(c, d, b) < 0;
    };
    const Punkt e[4] = {{u1, w1}, {u2, w1}, {u2, w2}, {u1, w2}};
    for (int i = 0; i < 4; ++i)
        if (kreuzt(e[i], e[(i + 1) % 4])) return true;
    return false;
}

// A device of dpi dots per inch whose text extents are Qt's.
struct Geraet {
    std::unique_ptr<RecordingSurface> s;
    QImage bild{8, 8, QImage::Format_RGB32};
    std::string name;
    double toleranz; // twips an overlap may have (anti-aliasing): a pixel on the screen, 0.1 mm on paper
    Geraet(std::unique_ptr<RecordingSurface> f, int dpi, std::string n)
        : s(std::move(f)), name(std::move(n)) {
        bild.setDotsPerMeterX(qRound(dpi / 0.0254));
        bild.setDotsPerMeterY(qRound(dpi / 0.0254));
        s->SetMeasure([this](std::string_view l, const vb::draw::FontSpec& f) {
            return vb::draw::qt::Measure(l, f, &bild);
        });
        toleranz = s->IsPrinter() ? 1440 / 254.0 : 15;
    }
};

// The text boxes of a recording (blank texts left out).
std::vector<Kasten> Kaesten(Geraet& g) {
    std::vector<Kasten> v;
    const auto& alle = g.s->Records();
    for (std::size_t nr = 0; nr < alle.size(); ++nr) {
        const auto& r = alle[nr];
        if (r.op != vb::draw::RecordOp::Print && r.op != vb::draw::RecordOp::Rotated) continue;
        const std::size_t a = r.text.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        const std::size_t b = r.text.find_last_not_of(' ');
        const double u1 = a > 0 ? vb::draw::qt::Measure(r.text.substr(0, a), r.font, &g.bild).width : 0.0;
        const auto e = vb::draw::qt::Measure(r.text.substr(a, b + 1 - a), r.font, &g.bild);
        // turned counter-clockwise about its top left corner (y grows downward)
        const double w = r.angleTenths / 10.0 * M_PI / 180.0, c = std::cos(w), s = std::sin(w);
        Kasten k{r.text.substr(a, b + 1 - a),
                 {},
                 1e300,
                 1e300,
                 -1e300,
                 -1e300,
                 r.tx1,
                 r.ty1,
                 u1,
                 u1 + e.width,
                 e.height,
                 c,
                 s,
                 r.transparent,
                 nr,
                 vb::draw::qt::Measure(" ", r.font, &g.bild).width};
        std::size_t i = 0;
        for (auto [u, hoch] :
             {std::pair{u1, 0.0}, {u1 + e.width, 0.0}, {u1 + e.width, e.height}, {u1, e.height}}) {
            const double x = r.tx1 + u * c + hoch * s, y = r.ty1 - u * s + hoch * c;
            k.ecken[i++] = {x, y};
            k.x1 = std::min(k.x1, x), k.x2 = std::max(k.x2, x), k.y1 = std::min(k.y1, y),
            k.y2 = std::max(k.y2, y);
        }
        v.push_back(k);
    }
    return v;
}

// The notes of several lines the pictures of these projects print, line by line as the program words them
// ("*" in front: a line ending so, the rest of it a value): a note shows whole or not at all, its lines one
// below the other in their order.
const std::vector<std::vector<std::string>> kNotizen = {
    {"Für den Gesamt-Erdwiderstand maßgebende", "Gleitflächenwinkel bei den einzelnen Tiefen.",
     "Jeder Gleitkeil wird unabhängig berechnet;", "deshalb sind Überschneidungen denkbar."},
    {"*UK Wand mit Rammtiefenzuschlag;", "zur Aufnahme der C-Kraft bzw. wegen Summe H = 0"},
};
// The heads of the columns of a picture ("*" as above): where a picture prints all of a row, they stand in
// one row, at one height, whatever the title above them says.
const std::vector<std::vector<std::string>> kKopfzeilen = {
    {"*Verformungen (mm)", "*Momente (kNm/m)", "*Querkräfte (kN/m)"},
    {"*Wasserdruck", "*Erddruck", "*Zusatzdruck"},
};
// The lines that state a figure of a whole column (the sum of the vertical forces below it, and its note
// under it) stand apart: a label beside one on its line keeps more room than the blank between two words of
// a label (two blanks of the font), so that the two do not read as one line ("... kN/m -526,0").
bool Allein(const std::string& text) {
    return text.find("Sum V = ") != std::string::npos || text.rfind("(nach oben)", 0) == 0;
}
bool IstZeile(const std::string& text, const std::string& muster) {
    if (muster.front() == '*')
        return text.size() >= muster.size() - 1 &&
               text.compare(text.size() - (muster.size() - 1), std::string::npos, muster, 1) == 0;
    return text == muster;
}

// Whether a text is a number of a scale (digits with an optional minus).
bool Zahl(const std::string& t) {
    const std::size_t a = t[0] == '-' ? 1 : 0;
    return t.size() > a && t.find_first_not_of("0123456789", a) == std::string::npos;
}

// What is wrong with the labels of the picture just drawn on the device: texts of the picture (the first
// `bild` drawing calls) that do not lie wholly inside the frame (outside it nothing shows: the window shows
// the frame, the printer blanks what lies around it), pairs that overlap or run into each other on one line,
// texts of the page around the picture (its number, the header boxes) that cross the frame, labels on a depth
// scale (its ticks and its numbers), labels under a box drawn after them and labels that a line crosses (one
// drawn after the label, or one drawn before it that shows through it).
std::vector<std::string> Fehler(Geraet& g, std::size_t bild) {
    const auto& gr = zorg::Grafik();
    auto& s = *g.s;
    const auto& alle = s.Records();
    const double l = std::min(s.ToTwipsX(gr.BildLinks), s.ToTwipsX(gr.BildRechts)),
                 r = std::max(s.ToTwipsX(gr.BildLinks), s.ToTwipsX(gr.BildRechts)),
                 o = std::min(s.ToTwipsY(gr.BildOben), s.ToTwipsY(gr.BildUnten)),
                 u = std::max(s.ToTwipsY(gr.BildOben), s.ToTwipsY(gr.BildUnten));
    const double t = g.toleranz;
    std::vector<std::string> f;
    std::vector<Kasten> sichtbar;
    const std::vector<Kasten> texte = Kaesten(g);
    // the notes: whole or not at all, each line below the one before
    for (const auto& notiz : kNotizen) {
        std::vector<const Kasten*> zeilen;
        for (const auto& m : notiz) {
            const auto k = std::find_if(texte.begin(), texte.end(),
                                        [&](const Kasten& k) { return k.nr < bild && IstZeile(k.text, m); });
            zeilen.push_back(k == texte.end() ? nullptr : &*k);
        }
        const auto da = std::count(zeilen.begin(), zeilen.end(), nullptr);
        if (da != 0 && da != static_cast<long>(zeilen.size()))
            f.push_back("the note \"" + notiz.front() + "\" lacks lines");
        for (std::size_t i = 1; da == 0 && i < zeilen.size(); ++i)
            if (!(zeilen[i]->y1 >= zeilen[i - 1]->y2 - t))
                f.push_back("the note \"" + notiz.front() + "\" out of order: \"" + zeilen[i]->text + "\"");
    }
    // the heads: each row at one height
    for (const auto& kopf : kKopfzeilen) {
        std::vector<const Kasten*> zeile;
        for (const auto& m : kopf) {
            const auto k = std::find_if(texte.begin(), texte.end(),
                                        [&](const Kasten& k) { return k.nr < bild && IstZeile(k.text, m); });
            if (k != texte.end()) zeile.push_back(&*k);
        }
        if (zeile.size() == kopf.size())
            for (const Kasten* k : zeile)
                if (std::fabs(k->y1 - zeile.front()->y1) > t)
                    f.push_back("the head \"" + k->text + "\" out of the row of \"" + zeile.front()->text +
                                "\"");
    }
    for (const auto& k : texte) {
        const bool aussen = k.x2 <= l + t || k.x1 >= r - t || k.y2 <= o + t || k.y1 >= u - t;
        if (aussen && k.nr < bild) f.push_back("\"" + k.text + "\" outside the frame");
        if (aussen) continue;
        // the same text printed again over itself (the same value stated twice at one point) shows as one;
        // printed again beside itself, on itself, it reads as another text ("29,6" twice 5 pixels apart reads
        // "229,66") and is an overlap like any other
        const bool nochmal = std::any_of(sichtbar.begin(), sichtbar.end(), [&](const Kasten& v) {
            return v.text == k.text && v.cosA == k.cosA && v.sinA == k.sinA && std::fabs(v.x0 - k.x0) <= t &&
                   std::fabs(v.y0 - k.y0) <= t;
        });
        if (nochmal) continue;
        if (k.x1 < l - t || k.x2 > r + t || k.y1 < o - t || k.y2 > u + t)
            f.push_back("\"" + k.text + "\" crosses the frame");
        sichtbar.push_back(k);
    }
    // a depth scale: its ticks are short horizontal strokes from the frame's right edge inward (under a
    // fiftieth of the frame's width), at least three in a row at equal distances, and its numbers stand left
    // of them at the depths of ticks; a label lies on the scale when its box reaches into the strip of the
    // ticks and their numbers between the first tick and the last
    std::vector<std::pair<double, double>> striche; // depth, left end
    for (const auto& strich : alle) {
        if (strich.op != vb::draw::RecordOp::Line || strich.kind != vb::draw::LineKind::Line) continue;
        const double a = std::min(strich.tx1, strich.tx2), b = std::max(strich.tx1, strich.tx2);
        if (std::fabs(strich.ty2 - strich.ty1) <= 0.5 && std::fabs(b - r) <= 1 && b - a < (r - l) / 50)
            striche.emplace_back(strich.ty1, a);
    }
    std::sort(striche.begin(), striche.end());
    std::vector<bool> skalenZahl(sichtbar.size(), false);
    for (std::size_t i = 0; i + 2 < striche.size();) {
        const double abstand = striche[i + 1].first - striche[i].first;
        std::size_t j = i + 1;
        while (j + 1 < striche.size() &&
               std::fabs(striche[j + 1].first - striche[j].first - abstand) <= std::max(1.0, abstand / 200))
            ++j;
        if (j - i < 2 || !(abstand > t)) {
            ++i;
            continue;
        }
        double links = r;
        for (std::size_t k = i; k <= j; ++k)
            links = std::min(links, striche[k].second);
        const double oben = striche[i].first, unten = striche[j].first;
        // the numbers: a number centred on the depth of a tick whose right end stands near the ticks; and the
        // scale's letter "z" beside its ticks
        for (std::size_t n = 0; n < sichtbar.size(); ++n) {
            const Kasten& k = sichtbar[n];
            if (k.cosA != 1 || k.x2 > links + t || k.x2 < links - 4 * k.h) continue;
            if (k.text == "z") skalenZahl[n] = true;
            if (!Zahl(k.text)) continue;
            const double mitte = (k.y1 + k.y2) / 2;
            for (std::size_t m = i; m <= j; ++m)
                if (std::fabs(mitte - striche[m].first) <= t) skalenZahl[n] = true;
        }
        double streifen = links;
        for (std::size_t n = 0; n < sichtbar.size(); ++n)
            if (skalenZahl[n] && sichtbar[n].y2 >= oben - t && sichtbar[n].y1 <= unten + t)
                streifen = std::min(streifen, sichtbar[n].x1);
        for (std::size_t n = 0; n < sichtbar.size(); ++n) {
            const auto& k = sichtbar[n];
            if (!skalenZahl[n] && std::min(k.x2, r) - std::max(k.x1, streifen) > t &&
                std::min(k.y2, unten) - std::max(k.y1, oben) > t)
                f.push_back("\"" + k.text + "\" on the depth scale");
        }
        i = j;
    }
    // pairs: overlapping, or on one line with less than a fifth of a line's height between them
    for (std::size_t i = 0; i < sichtbar.size(); ++i)
        for (std::size_t j = i + 1; j < sichtbar.size(); ++j) {
            const auto &a = sichtbar[i], &b = sichtbar[j];
            // cells whose boxes do not meet are parted by an axis of their edges (t is never negative)
            const bool treffen =
                std::min(a.x2, b.x2) > std::max(a.x1, b.x1) && std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
            if (treffen && Ueberdeckung(a, b) > t) {
                f.push_back("\"" + a.text + "\" on \"" + b.text + "\"");
                continue;
            }
            if (a.cosA != 1 || b.cosA != 1) continue;
            const double hoehe = std::min(a.h, b.h);
            const double senkrecht = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            const double luecke = std::max(a.x1, b.x1) - std::min(a.x2, b.x2);
            if (senkrecht > hoehe / 2 && (luecke < hoehe / 5 || ((Allein(a.text) || Allein(b.text)) &&
                                                                 luecke < 2 * std::max(a.blank, b.blank))))
                f.push_back("\"" + a.text + "\" runs into \"" + b.text + "\"");
        }
    // lines and boxes: each label is named once, with the first thing that lies on it
    const double pixel = s.TwipsPerPixelX();
    std::vector<std::size_t> gefuellt; // the filled boxes
    for (std::size_t nr = 0; nr < alle.size(); ++nr)
        if (alle[nr].op == vb::draw::RecordOp::Line && alle[nr].kind == vb::draw::LineKind::FilledBox)
            gefuellt.push_back(nr);
    // whether a box filled after the line and before the label covers the label: the line is hidden there
    auto verdeckt = [&](const Kasten& k, std::size_t linie) {
        for (std::size_t nr : gefuellt) {
            if (nr <= linie || nr >= k.nr) continue;
            const auto& b = alle[nr];
            if (std::min(b.tx1, b.tx2) <= k.x1 + t && std::max(b.tx1, b.tx2) >= k.x2 - t &&
                std::min(b.ty1, b.ty2) <= k.y1 + t && std::max(b.ty1, b.ty2) >= k.y2 - t)
                return true;
        }
        return false;
    };
    // the marks of the levels, wedges of at least 20 lines drawn one after the other from one tip: a label
    // that touches one reads as the level's own, so no label of the picture but the level's own (one that
    // begins with a level, a number with two decimals: "4,00", "-1,50 UK Wand") comes nearer to a mark than
    // a pixel (0.1 mm on paper) beside the mark's pen, where the mark shows (no box filled over it covers the
    // label's place)
    std::vector<std::vector<std::size_t>> faecher;
    for (std::size_t nr = 0; nr < alle.size(); ++nr) {
        const auto& z = alle[nr];
        if (z.op != vb::draw::RecordOp::Line || z.kind != vb::draw::LineKind::Line) continue;
        if (faecher.empty() || faecher.back().back() + 1 != nr || alle[faecher.back().back()].tx1 != z.tx1 ||
            alle[faecher.back().back()].ty1 != z.ty1)
            faecher.emplace_back();
        faecher.back().push_back(nr);
    }
    std::erase_if(faecher, [](const auto& linien) { return linien.size() < 20; });
    auto eigen = [](const std::string& t) {
        const std::size_t a = t[0] == '-' ? 1 : 0, b = t.find_first_not_of("0123456789", a);
        return b != std::string::npos && b > a && (t[b] == ',' || t[b] == '.') && b + 2 < t.size() &&
               std::isdigit(static_cast<unsigned char>(t[b + 1])) &&
               std::isdigit(static_cast<unsigned char>(t[b + 2])) &&
               (b + 3 == t.size() || !std::isdigit(static_cast<unsigned char>(t[b + 3])));
    };
    for (const Kasten& k : sichtbar) {
        if (k.nr >= bild || eigen(k.text)) continue;
        bool beruehrt = false;
        for (const auto& linien : faecher)
            for (std::size_t nr : linien) {
                const auto& z = alle[nr];
                const double innen = -t - std::max(1, static_cast<int>(z.drawWidth)) * pixel / 2;
                if (!beruehrt && std::max(z.tx1, z.tx2) > k.x1 + innen &&
                    std::min(z.tx1, z.tx2) < k.x2 - innen && std::max(z.ty1, z.ty2) > k.y1 + innen &&
                    std::min(z.ty1, z.ty2) < k.y2 - innen && !(nr < k.nr && verdeckt(k, nr)) &&
                    Durchquert(k, {z.tx1, z.ty1}, {z.tx2, z.ty2}, innen)) {
                    f.push_back("\"" + k.text + "\" touches the mark of a level: " + z.str());
                    beruehrt = true;
                }
            }
    }
    for (std::size_t n = 0; n < sichtbar.size(); ++n) {
        const Kasten& k = sichtbar[n];
        for (std::size_t nr = 0; nr < alle.size(); ++nr) {
            const auto& z = alle[nr];
            if (z.op != vb::draw::RecordOp::Line) continue;
            const bool danach = nr > k.nr;
            // a box filled after the label covers it; one inside the frame larger than a text's background
            // (a legend's) it does not touch either: a label keeps a fifth of its height from its frame, as
            // from a label beside it
            if (z.kind == vb::draw::LineKind::FilledBox) {
                if (!danach) continue;
                const double bx1 = std::min(z.tx1, z.tx2), bx2 = std::max(z.tx1, z.tx2),
                             by1 = std::min(z.ty1, z.ty2), by2 = std::max(z.ty1, z.ty2);
                const double dx = std::min(k.x2, bx2) - std::max(k.x1, bx1),
                             dy = std::min(k.y2, by2) - std::max(k.y1, by1);
                if (dx > t && dy > t) {
                    f.push_back("\"" + k.text + "\" under a box: " + z.str());
                    break;
                }
                const bool legende = bx1 > l + t && bx2 < r - t && by1 > o + t && by2 < u - t &&
                                     std::min(bx2 - bx1, by2 - by1) > 2 * k.h; // not a text's background
                if (legende && dx > -k.h / 5 && dy > -k.h / 5) {
                    f.push_back("\"" + k.text + "\" at the edge of a box: " + z.str());
                    break;
                }
                continue;
            }
            // a label inside a frame drawn before it (a legend's) keeps a fifth of its height off its sides
            if (!danach && z.kind == vb::draw::LineKind::Box) {
                const double bx1 = std::min(z.tx1, z.tx2), bx2 = std::max(z.tx1, z.tx2),
                             by1 = std::min(z.ty1, z.ty2), by2 = std::max(z.ty1, z.ty2);
                const double rand = k.h / 5;
                if (k.x1 > bx1 && k.x2 < bx2 && k.y1 > by1 && k.y2 < by2 &&
                    (k.x1 - bx1 < rand || bx2 - k.x2 < rand || k.y1 - by1 < rand || by2 - k.y2 < rand)) {
                    f.push_back("\"" + k.text + "\" at the edge of a frame: " + z.str());
                    break;
                }
            }
            // a line or frame wholly beside the label's box crosses nothing of it (asked first: most are)
            if (!(std::max(z.tx1, z.tx2) > k.x1 && std::min(z.tx1, z.tx2) < k.x2 &&
                  std::max(z.ty1, z.ty2) > k.y1 && std::min(z.ty1, z.ty2) < k.y2))
                continue;
            // a line drawn before a label that a box filled later covers where the label stands is hidden
            // there; an opaque label covers the dotted lines of the levels drawn before it, but not the
            // picture itself: the outline and the hatching of a figure, an axis or the mark of a level stay
            // in sight. The numbers of a depth scale are printed over the finished picture on their
            // background.
            if (!danach &&
                (verdeckt(k, nr) || (!k.durchsichtig && (z.drawStyle == vb::draw::vbDot || skalenZahl[n]))))
                continue;
            // an anchor's force stays beside its anchor, and its data ("Ah= ...", "alfa= ...") on its row:
            // where no place there is free, a thin line of the picture (a slip plane, a level) may run
            // through it; moved off it, it would read as another anchor's or stand in the air
            if (z.kind == vb::draw::LineKind::Line && z.drawWidth <= 2 &&
                ((k.sinA != 0 &&
                  (k.text.find("kN/") != std::string::npos || k.text.rfind("* Abstand ", 0) == 0)) ||
                 k.text.rfind("Ah= ", 0) == 0 || k.text.rfind("alfa= ", 0) == 0))
                continue;
            const double innen = t - std::max(1, static_cast<int>(z.drawWidth)) * pixel / 2;
            const Punkt a{z.tx1, z.ty1}, b{z.tx2, z.ty1}, c{z.tx2, z.ty2}, d{z.tx1, z.ty2};
            using Seite = std::pair<Punkt, Punkt>;
            const std::array<Seite, 4> rahmen{{{a, b}, {b, c}, {c, d}, {d, a}}};
            const Seite linie{a, c};
            const std::span<const Seite> seiten = z.kind == vb::draw::LineKind::Line
                                                      ? std::span<const Seite>(&linie, 1)
                                                      : std::span<const Seite>(rahmen);
            bool quer = false;
            for (const auto& [p, q] : seiten)
                if (std::max(p.x, q.x) > k.x1 && std::min(p.x, q.x) < k.x2 && std::max(p.y, q.y) > k.y1 &&
                    std::min(p.y, q.y) < k.y2 && Durchquert(k, p, q, innen))
                    quer = true;
            if (quer) {
                f.push_back("\"" + k.text + "\" crossed by a line drawn " + (danach ? "after" : "before") +
                            " it: " + z.str());
                break;
            }
        }
    }
    return f;
}

// A project of the test: a project file, and what is changed in it before it is calculated (nullptr: as it
// stands); a changed project is saved under its own name, in the folder `ordner` of the working folder where
// one is given.
struct Projekt {
    const char* datei;
    const char* name = nullptr; // nullptr: the file's
    void (*aendern)() = nullptr;
    const char* ordner = nullptr;
    // what its run does not verify, as the graphics window gets it (nullptr: every check met)
    zor::Befunde (*befunde)() = nullptr;
    std::string Name() const { return name ? name : fs::path(datei).filename().string(); }
    std::string Pfad() const { return ordner ? (fs::path(ordner) / Name()).string() : Name(); }
};
void PrintTo(const Projekt& p, std::ostream* os) {
    *os << p.Name();
}

class BildBeschriftung : public ::testing::TestWithParam<Projekt> {};

TEST_P(BildBeschriftung, NoLabelLiesOnAnotherOrCrossesTheFrameOnTheScreenAndInPrint) {
    zortest::WorkingFolder ordner;
    bild_test::Grundstellung(',');
    const Projekt& projekt = GetParam();
    const std::string beispiel = projekt.Name(), pfad = projekt.Pfad();
    if (projekt.ordner) fs::create_directories(projekt.ordner);
    if (projekt.aendern) {
        zorm1::ResetProjectData();
        ASSERT_TRUE(zorm1::EingabeLesen(projekt.datei));
        projekt.aendern();
        ASSERT_TRUE(zorm1::EingabeSchreiben(pfad));
    } else {
        fs::copy_file(projekt.datei, pfad);
    }
    // Every project runs to its end; one that does not meet every check through to it, which it says.
    const bild_test::Lauf lauf = bild_test::Laufen(pfad);
    const int rc = lauf.status;
    const std::string& meldungen = lauf.meldungen;
    if (meldungen.find(std::string("[ZOR] ") + zortest::kNichtNachgewiesenKopf) != std::string::npos)
        ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << meldungen;
    else
        ASSERT_EQ(rc, 0) << meldungen;
    for (const std::string& zeile : zortest::KeptNichtnachweise(beispiel).zeilen)
        EXPECT_NE(meldungen.find(zeile), std::string::npos) << zeile << "\n" << meldungen;
    ASSERT_TRUE(fs::exists("ZZZPLOT2"));
    // a run that is not verified hands its findings to the pictures: they are drawn with them
    const zor::Befunde befunde = projekt.befunde ? projekt.befunde() : zor::Befunde{};
    if (rc != 0) {
        ASSERT_FALSE(befunde.empty()) << "the findings of " << beispiel << " are missing in the test:\n"
                                      << meldungen;
    }
    // each line of its box ("Lastfall 1, Aushub 3: hydraulischer Grundbruch, ...") stands in the list (the
    // questions the report leaves to the user, below the findings, are no findings)
    const std::size_t kopf = meldungen.find(zortest::kNichtNachgewiesenKopf);
    const std::string box =
        kopf == std::string::npos
            ? ""
            : meldungen.substr(kopf, std::min(meldungen.find(zortest::kNichtNachgewiesenSchluss, kopf),
                                              meldungen.find(zortest::kFragenKopf, kopf)) -
                                         kopf);
    for (std::size_t a = box.find("\nLastfall "); a != std::string::npos;
         a = box.find("\nLastfall ", a + 1)) {
        const std::string zeile = box.substr(a + 1, box.find('\n', a + 1) - a - 1);
        EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(), [&](const zor::Befund& b) {
            return zeile.rfind(zor::BefundOrt(b) + ": " + b.nachweis, 0) == 0;
        })) << zeile;
    }
    // the settings of a first start, portrait
    ASSERT_TRUE(bild_test::ProjektLesenErsterStart(pfad));
    P.Querformat = 0;
    P.H504Ein = 0;
    // the devices: the picture of the window as it opens at a first start and maximised, as the display test
    // finds them on a screen of 1280 x 1024 pixels under openbox (a picture of 886 x 934 pixels, the window
    // from below the report window's title and menu bar, 43 pixels, to the screen's foot; 1280 x 1005 with
    // one row of menus of 20 pixels), the picture as the window opens on a screen of 1024 x 768 pixels (the
    // same width, 768 - 43 - 23 - 20 - 4 = 678 pixels high: its labels smaller), and the printed page (A4
    // less 5 mm on every side, 600 dpi)
    std::vector<Geraet> geraete;
    geraete.reserve(4); // each measures through its own image: they stay where they are
    geraete.emplace_back(RecordingSurface::Screen(886, 934), 96, "Fenster");
    geraete.emplace_back(RecordingSurface::Screen(886, 678), 96, "Fenster 1024 x 768");
    geraete.emplace_back(RecordingSurface::Screen(1280, 1005 - 20), 96, "maximiert");
    geraete.emplace_back(RecordingSurface::Printer(), 600, "Druck");
    vb::draw::SetPrinter(geraete.back().s.get());

    std::vector<std::string> fehler;
    int bilder = 0;
    bool vermerkt = false, hinweis = false; // a title with the mark, a notice in the place of a stage
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            ++bilder;
            // the envelope of all load cases names the largest support forces of the run from the run's
            // anchor book; the run was a process of its own: the book as the sequence found the forces
            if (art == zorg::kHuelleAlle) {
                const auto& g = zorg::Grafik();
                for (std::size_t j = 1; j <= zorg::kMaxAnkerLagen; ++j) {
                    zormd::AB.AnkerAhMax[j] = g.AnkerKraftMaxAlle[j];
                    zormd::AB.AnkerMaxLF[j] = g.AnkerMaxLFAlle[j];
                    zormd::AB.AnkerMaxAushub[j] = g.AnkerMaxStufeAlle[j];
                }
            }
            // on the printer the whole printout: the picture, its tag in the frame's lower left corner and
            // the page number
            const auto nr = static_cast<int16_t>(bilder);
            // the drawing calls of the picture: on the printer those before the page around it
            std::size_t bild = 0;
            auto gezeichnet = [&bild, &geraete] { bild = geraete.back().s->Records().size(); };
            for (auto& g : geraete) {
                g.s->ClearLog();
                if (g.s->IsPrinter())
                    ASSERT_TRUE(zorg::BildDrucken(*g.s, art, stufe, lf, nr, gezeichnet, befunde));
                else
                    ASSERT_TRUE(zorg::BildZeichnen(*g.s, art, stufe, lf, befunde));
                if (!g.s->IsPrinter()) bild = g.s->Records().size();
                for (const auto& r : g.s->Records()) {
                    vermerkt |= r.text.find("\u2013 nicht nachgewiesen") != std::string::npos;
                    hinweis |= r.text.rfind("Kein gültiges Ergebnis: ", 0) == 0;
                }
                for (const auto& e : Fehler(g, bild))
                    fehler.push_back("B" + std::to_string(100 + bilder) + " " + g.name + ": " + e);
            }
            // printed in landscape with the header and footer boxes as well
            auto& d = *geraete.back().s;
            P.Querformat = -1;
            P.H504Ein = -1;
            d.ClearLog();
            ASSERT_TRUE(zorg::BildDrucken(d, art, stufe, lf, nr, gezeichnet, befunde));
            for (const auto& e : Fehler(geraete.back(), bild))
                fehler.push_back("B" + std::to_string(100 + bilder) + " Druck quer: " + e);
            P.Querformat = 0;
            P.H504Ein = 0;
            // ZOR_BILD_ORDNER: the pictures at the window's two sizes and at the printed page's for a look
            if (std::getenv("ZOR_BILD_ORDNER")) {
                // the printed page as the program prints it, with its tag and page number, in portrait and in
                // landscape with the header boxes
                for (const bool quer : {false, true}) {
                    P.Querformat = quer ? -1 : 0;
                    P.H504Ein = quer ? -1 : 0;
                    vb::draw::qt::PrinterSurface pdf(vb::draw::qt::PrinterSurface::Target::Pdf);
                    vb::draw::SetPrinter(&pdf);
                    zorg::BildDrucken(pdf, art, stufe, lf, static_cast<int16_t>(bilder), nullptr, befunde);
                    if (!pdf.LastDocumentFile().empty())
                        fs::rename(pdf.LastDocumentFile(),
                                   bild_test::Datei(beispiel + "_B" + std::to_string(100 + bilder) +
                                                    (quer ? "_quer" : "") + ".pdf"));
                }
                P.Querformat = 0;
                P.H504Ein = 0;
                vb::draw::SetPrinter(geraete.back().s.get());
            }
            if (std::getenv("ZOR_BILD_ORDNER"))
                for (auto [b, h, n] : {std::tuple{886, 934, "Fenster"},
                                       {886, 678, "Fenster_klein"},
                                       {1280, 985, "maximiert"},
                                       {756, 1084, "A4"}}) {
                    vb::draw::qt::ImageSurface bild(b, h);
                    zorg::BildZeichnen(bild, art, stufe, lf, befunde);
                    bild.SavePng(
                        bild_test::Datei(beispiel + "_B" + std::to_string(100 + bilder) + "_" + n + ".png"));
                }
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= zorm1::MaxAushub; ++s)
        zAush[static_cast<size_t>(s)] = P.Aushubstufen[static_cast<size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, std::min<int16_t>(P.AnzAush, zorm1::MaxAushub), zAush, befunde);
    vb::draw::SetPrinter(nullptr);
    zormd::AnkerbuchZuruecksetzen();
    EXPECT_EQ(bilder, zorg::BildAnzahlVon(P.AnzLF, P.AnzAush));
    EXPECT_EQ(vermerkt, !befunde.empty()) << "pictures with \"nicht nachgewiesen\" in their title";
    EXPECT_EQ(hinweis, std::any_of(befunde.begin(), befunde.end(),
                                   [](const zor::Befund& b) { return b.ohneErgebnis; }))
        << "pictures in the place of a stage without a result";
    std::ostringstream liste;
    for (const auto& e : fehler)
        liste << "\n  " << e;
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " labels that do not stand free:" << liste.str();
    vb::SetDecimalSeparator(0);
}

// The examples as they stand, the anchored sheet pile wall as a new project in ground water, and small
// projects a new user enters: the pit of 3.5 m with one stage and no support (two layers, free foot), with
// global safety, and with a given foot of 7 m bedded in the ground; and the project of a first start entered
// page by page (2 m, partial factors, bedded foot); and the anchored soldier pile wall with partial factors,
// whose foot note has two lines. And the projects of the whole-run tests: the anchored soldier pile wall (its
// deepest excavation reaches the soil table's headings on the maximised window and in landscape), the
// strutted diaphragm wall in ground water (its last layer's values reach the headings on paper), that wall
// redistributed by figure 8 (its excavation level lies on the note beside the deformations) and the large
// project and its form in ground water (layers down to the headings).
#define KLEIN ZOR_TEST_DATA "/Spundwand_frei"

void Global() {
    P.TeilsicherheitenAn = 0;
}
void GlobalFussGebettet() {
    Global();
    P.Aushubstufen[1].Wandfuss = 2;
    P.Aushubstufen[1].ZWandfuss = 7.0f;
    P.FussGebettet[1] = 1;
    P.BettAnz[1] = 2;
    P.BettT(1, 1) = 0.0f;
    P.BettC(1, 1) = 20.0f;
    P.BettT(1, 2) = 96.0f;
    P.BettC(1, 2) = 20.0f;
}
// A new project in ground water: the anchored sheet pile wall in two stages with the water 1.5 m below the
// head behind the wall and half a metre below each excavation level in front of it.
void Grundwasser() {
    for (int s = 1; s <= std::min<int>(P.AnzAush, zorm1::MaxAushub); ++s) {
        auto& a = P.Aushubstufen[static_cast<size_t>(s)];
        a.ZWasserErd = 1.5f;
        a.ZWasserLuft = a.zAush + 0.5f;
    }
}
void Teilsicherheiten() {
    P.TeilsicherheitenAn = 1;
    P.Bemessungssituation = 2;
}
// The strutted diaphragm wall whose last stage (excavated to 12 m, a layer boundary at 13 m) redistributes
// by figure 8 at once, with the foot searched on a free earth support from the excavation level.
void Figur8() {
    zortest::Figur8Setzen();
}
// The large project: 12 layers of 1.5 m (the table reaches the headings), 15 stages, 8 load cases; and its
// form in ground water.
void Gross() {
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    ASSERT_TRUE(zortest::GrossesProjekt(ZOR_TEST_DATA "/Traegerbohlwand_verankert"));
}
void GrossGrundwasser() {
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    ASSERT_TRUE(zortest::GrossesProjektMitGrundwasser(ZOR_TEST_DATA "/Schlitzwand_gesteift_GW"));
}

// What the runs not verified hand to the pictures, as their boxes name it (tests/support/kept_findings.h):
// the small cantilever under global safety is lifted by its passive wall friction, as the kept one is; the
// large project in ground water has no result in stage 14 of the first two load cases, whose seepage does not
// settle there, nor in their stage 15, which holds a support set after it.
zor::Befunde KleinGlobalBefunde() {
    return {{1, 1, "vertikales Gleichgewicht", "Summe V2 < 0"}};
}
zor::Befunde GrossGrundwasserBefunde() {
    zor::Befunde b;
    for (int16_t lf = 1; lf <= 2; ++lf) {
        b.push_back({lf, 14, "Sickerströmung ohne Konvergenz", "", true});
        b.push_back({lf, 15, "Auflager gesetzt nach Aushub 14 ohne Ergebnis", "", true});
    }
    return b;
}
// A list made by hand for the strutted wall in ground water: stage 2 of load case 1 has no result (the
// longest reason, two searches that did not settle), stage 3 of load case 2 fails its heave check. Its
// envelopes say "Überlagerung Lastfall 1 ohne Aushub 2 (kein Ergebnis) – nicht nachgewiesen" and
// "Überlagerung aller Lastfälle ohne Lastfall 1 Aushub 2 (kein Ergebnis) – nicht nachgewiesen", the longest
// title there is.
zor::Befunde VonHandBefunde() {
    return {{1, 2, "Fußsuche ohne Konvergenz", "", true},
            {1, 2, "Sickerströmung ohne Konvergenz", "", true},
            {2, 3, "hydraulischer Grundbruch", "Ausn. 2) = 1,32 > 1,00"}};
}

// The large project saved deep in a project tree: the path in the printed tag is longer than any frame is
// wide, whatever the working folder's own path (more than 270 characters, some 340 mm at 6 pt; the widest
// frame of an A4 page is less than 290 mm).
constexpr const char* kLangerOrdner =
    "Projekte-Bauleitung-Nord/Baugrube-Hauptstrasse-12-bis-18-Traegerbohlwand-und-Spundwand/"
    "Variante-3-verankert-mit-zwei-Ankerlagen-und-Grundwasserabsenkung-nach-Gutachten-vom-2-April/"
    "Berechnungen-Stand-Mai-nach-Abstimmung-mit-Pruefingenieur-und-Bauherr";

INSTANTIATE_TEST_SUITE_P(
    Beispiele, BildBeschriftung,
    ::testing::Values(
        Projekt{ZOR_EXAMPLES "/Spundwand_Blum"}, Projekt{ZOR_EXAMPLES "/Spundwand_verankert"},
        Projekt{ZOR_EXAMPLES "/Traegerbohlwand_Anker"}, Projekt{ZOR_EXAMPLES "/Schlitzwand_Steife"},
        Projekt{ZOR_EXAMPLES "/Bohrpfahlwand"},
        Projekt{ZOR_EXAMPLES "/Spundwand_verankert", "Spundwand_verankert_GW", Grundwasser},
        Projekt{KLEIN, "Klein_global", Global, nullptr, KleinGlobalBefunde},
        Projekt{KLEIN, "Klein_gebettet_global", GlobalFussGebettet},
        Projekt{ZOR_TEST_DATA "/Neubau_Spundwand_von_Hand", "Neubau_Spundwand", nullptr},
        Projekt{ZOR_EXAMPLES "/Traegerbohlwand_Anker", "Traegerbohlwand_teilsicher", Teilsicherheiten},
        Projekt{ZOR_TEST_DATA "/Traegerbohlwand_verankert"},
        Projekt{ZOR_TEST_DATA "/Schlitzwand_gesteift_GW"},
        Projekt{ZOR_TEST_DATA "/Schlitzwand_gesteift_GW", "Schlitzwand_Figur8", Figur8},
        Projekt{ZOR_TEST_DATA "/Schlitzwand_gesteift_GW", "Schlitzwand_Befunde", nullptr, nullptr,
                VonHandBefunde},
        Projekt{ZOR_TEST_DATA "/Traegerbohlwand_verankert", "gross", Gross},
        Projekt{ZOR_TEST_DATA "/Schlitzwand_gesteift_GW", "gross_gw", GrossGrundwasser, nullptr,
                GrossGrundwasserBefunde},
        Projekt{ZOR_TEST_DATA "/Traegerbohlwand_verankert", "gross_tief", Gross, kLangerOrdner}));
#undef KLEIN

} // namespace
