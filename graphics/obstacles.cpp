/*
 * Collects a recorded drawing's visible lines as obstacles for placing text cells. Aufnehmen must
 * run first: it keeps plain lines as strokes, splits outlined boxes into four strokes, keeps
 * filled boxes as fills, and sorts each stroke's index into the cells of a grid over the device.
 * Treffer then counts the strokes a turned text cell would cross, using only the grid cells around
 * it, and returns its limit at once when a fill is in the way. Record numbers order everything: a
 * stelle is the record position of a text, and records before or after it are treated differently.
 * NaechsteStelle hands out the stellen given to Aufnehmen in turn.
 */
#include "graphics/obstacles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace zorg {

namespace {

// The cell size is the longer device side divided by 64, so a 12000-twip wide device has
// 187.5-twip cells.
constexpr int kZellen = 64; // cells of the grid along each side of the device

// Whether a turned cell reaches more than `rand` into a box whose box around the cell it reaches into (the
// axes of the cell part them where its corner only passes near the box).
bool ZelleReichtInKasten(const Hindernisse::Zelle& k, const Hindernisse::Fuellung& f, double rand) {
    if (k.sinA == 0) return true;
    const double ecken[4][2] = {{f.x1, f.y1}, {f.x2, f.y1}, {f.x2, f.y2}, {f.x1, f.y2}};
    // along the text (u) and across it (w)
    for (const auto& [au, aw, laenge] : {std::tuple{k.cosA, -k.sinA, k.breite}, {k.sinA, k.cosA, k.hoehe}}) {
        double lo = 1e300, hi = -1e300;
        for (const auto& e : ecken) {
            const double v = (e[0] - k.x0) * au + (e[1] - k.y0) * aw;
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        // A box that projects to [-5, 30] on a cell 20 long overlaps by 20; with rand 2 it reaches
        // in.
        if (std::min(hi, laenge) - std::max(lo, 0.0) <= rand) return false;
    }
    return true;
}

} // namespace

// True only when the segment passes through the open box: a box of zero or negative size or with
// NaN bounds gives false, and a segment that merely touches an edge gives false too.
bool StreckeDurchKasten(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2,
                        double by2) {
    if (!(bx1 < bx2) || !(by1 < by2)) return false;
    // the part of the segment inside each slab (Liang and Barsky)
    double t0 = 0, t1 = 1;
    const double start[2] = {x1, y1}, d[2] = {x2 - x1, y2 - y1}, lo[2] = {bx1, by1}, hi[2] = {bx2, by2};
    for (int i = 0; i < 2; ++i) {
        // A segment parallel to this axis is inside the slab along its whole length or not at all.
        if (d[i] == 0) {
            if (start[i] <= lo[i] || start[i] >= hi[i]) return false;
            continue;
        }
        double ta = (lo[i] - start[i]) / d[i], tb = (hi[i] - start[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // Segment (0,0)-(10,0) against box x 2..4, y -1..1: the x slab gives t 0.2..0.4; along y
        // the segment has no extent and y = 0 lies inside, so it passes through.
        if (!(t0 < t1)) return false;
    }
    return true;
}

void Hindernisse::Leeren() {
    breite_ = hoehe_ = 0;
    striche_.clear();
    fuellungen_.clear();
    stellen_.clear();
    naechste_ = 0;
    zellen_.clear();
    spalten_ = zeilen_ = 0;
}

void Hindernisse::Aufnehmen(const vb::draw::RecordingSurface& lauf, std::vector<std::size_t> stellen,
                            const std::vector<std::pair<std::size_t, std::size_t>>& marken) {
    // Everything is cleared first, so each call describes only the drawing handed to it.
    Leeren();
    stellen_ = std::move(stellen);
    breite_ = lauf.DeviceWidthTwips();
    hoehe_ = lauf.DeviceHeightTwips();
    const double pixel = lauf.TwipsPerPixelX();
    const auto& alle = lauf.Records();
    for (std::size_t nr = 0; nr < alle.size(); ++nr) {
        const auto& r = alle[nr];
        if (r.op != vb::draw::RecordOp::Line || r.drawStyle == vb::draw::vbInvisible) continue;
        const double x1 = std::min(r.tx1, r.tx2), x2 = std::max(r.tx1, r.tx2), y1 = std::min(r.ty1, r.ty2),
                     y2 = std::max(r.ty1, r.ty2);
        // The sum is not finite when any coordinate is infinite or NaN, and such a line is
        // skipped.
        if (!std::isfinite(x1 + x2 + y1 + y2)) continue;
        if (r.kind == vb::draw::LineKind::FilledBox) {
            fuellungen_.push_back({x1, y1, x2, y2, nr});
            continue;
        }
        // Half the pen width in twips, the pen at least one pixel wide: drawWidth 3 at 15 twips
        // per pixel gives 22.5.
        const double halb = std::max<int>(1, r.drawWidth) * pixel / 2;
        const bool gepunktet = r.drawStyle == vb::draw::vbDot;
        // A record is a mark when it lies in any half-open range [first, second).
        const bool marke = std::any_of(marken.begin(), marken.end(),
                                       [nr](const auto& m) { return nr >= m.first && nr < m.second; });
        if (r.kind == vb::draw::LineKind::Line) {
            striche_.push_back({r.tx1, r.ty1, r.tx2, r.ty2, halb, nr, gepunktet, marke, r.drawWidth > 2});
        } else {
            striche_.push_back({x1, y1, x2, y1, halb, nr, gepunktet});
            striche_.push_back({x2, y1, x2, y2, halb, nr, gepunktet});
            striche_.push_back({x2, y2, x1, y2, halb, nr, gepunktet});
            striche_.push_back({x1, y2, x1, y1, halb, nr, gepunktet});
        }
    }
    // the grid over the device (lines beyond it go to its border cells)
    gx0_ = 0;
    gy0_ = 0;
    zelle_ = std::max({lauf.DeviceWidthTwips(), lauf.DeviceHeightTwips(), 1.0}) / kZellen;
    // One column and one row more than the device needs, so a coordinate exactly on the far border
    // still falls into a cell.
    spalten_ = static_cast<int>(std::ceil(lauf.DeviceWidthTwips() / zelle_)) + 1;
    zeilen_ = static_cast<int>(std::ceil(lauf.DeviceHeightTwips() / zelle_)) + 1;
    zellen_.assign(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_), {});
    for (std::size_t i = 0; i < striche_.size(); ++i)
        Einordnen(i);
}

void Hindernisse::Einordnen(std::size_t i) {
    const Strich& s = striche_[i];
    auto spalte = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - gx0_) / zelle_)), 0, spalten_ - 1);
    };
    auto zeile = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((y - gy0_) / zelle_)), 0, zeilen_ - 1);
    };
    // The covered cells are widened by half the pen width; clamping sends lines beyond the device
    // into its border cells.
    const int a = spalte(std::min(s.x1, s.x2) - s.halb), b = spalte(std::max(s.x1, s.x2) + s.halb);
    const int c = zeile(std::min(s.y1, s.y2) - s.halb), d = zeile(std::max(s.y1, s.y2) + s.halb);
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, laenge = std::hypot(dx, dy);
    for (int zy = c; zy <= d; ++zy)
        for (int zx = a; zx <= b; ++zx) {
            // a slanted line goes only into the cells it passes near
            if (laenge > 0 && (b > a || d > c)) {
                const double mx = gx0_ + (zx + 0.5) * zelle_, my = gy0_ + (zy + 0.5) * zelle_;
                const double abstand = std::fabs((mx - s.x1) * dy - (my - s.y1) * dx) / laenge;
                // 0.7072 is about half a cell's diagonal, so a line within that distance plus half
                // its width of a cell's centre may touch the cell.
                if (abstand > zelle_ * 0.7072 + s.halb) continue;
            }
            zellen_[static_cast<std::size_t>(zy) * static_cast<std::size_t>(spalten_) +
                    static_cast<std::size_t>(zx)]
                .push_back(i);
        }
}

// Once the stellen are used up, 0 is returned, and the counter goes on rising.
std::size_t Hindernisse::NaechsteStelle() {
    const std::size_t i = naechste_++;
    return i < stellen_.size() ? stellen_[i] : 0;
}

// A line is hidden when a fill drawn after it and before the stelle covers the cell's whole
// bounding box, allowing spiel on each side.
bool Hindernisse::Verdeckt(std::size_t linie, std::size_t stelle, double x1, double y1, double x2, double y2,
                           double spiel) const {
    for (const Fuellung& f : fuellungen_)
        if (f.nr > linie && f.nr < stelle && f.x1 <= x1 + spiel && f.x2 >= x2 - spiel && f.y1 <= y1 + spiel &&
            f.y2 >= y2 - spiel)
            return true;
    return false;
}

std::size_t Hindernisse::Treffer(const Zelle& k, std::size_t stelle, bool durchsichtig, double spiel,
                                 double markenAbstand, std::size_t bis, std::size_t dick) const {
    // the box around the cell
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    // The turned cell's corners, with y pointing down: x = x0 + u·cos + w·sin, y = y0 − u·sin +
    // w·cos.
    for (const auto& [u, w] : {std::pair{0.0, 0.0}, {k.breite, 0.0}, {0.0, k.hoehe}, {k.breite, k.hoehe}}) {
        const double x = k.x0 + u * k.cosA + w * k.sinA, y = k.y0 - u * k.sinA + w * k.cosA;
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
    const double abstand = k.hoehe / 4;
    for (const Fuellung& f : fuellungen_) {
        // Only fills from the stelle on are obstacles; any one of them in the way returns bis at
        // once.
        if (f.nr < stelle) continue;
        // a box inside the device (not a band along its edge) larger than a text's background is a legend's:
        // labels keep off its frame
        const bool innen = f.x1 > spiel && f.y1 > spiel && f.x2 < breite_ - spiel && f.y2 < hoehe_ - spiel &&
                           std::min(f.x2 - f.x1, f.y2 - f.y1) > 2 * k.hoehe;
        // Around a legend's box a negative rand makes even a gap of a quarter of the text height
        // count as reaching in; other fills count only when they overlap by more than spiel.
        const double rand = innen ? -abstand : spiel;
        if (std::min(x2, f.x2) - std::max(x1, f.x1) > rand && std::min(y2, f.y2) - std::max(y1, f.y1) > rand &&
            ZelleReichtInKasten(k, f, rand))
            return bis;
    }
    if (zellen_.empty()) return 0;
    auto spalte = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - gx0_) / zelle_)), 0, spalten_ - 1);
    };
    auto zeile = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((y - gy0_) / zelle_)), 0, zeilen_ - 1);
    };
    // a point in the cell's own axes: along the text and across it
    auto achsen = [&](double x, double y) {
        const double dx = x - k.x0, dy = y - k.y0;
        return std::pair{dx * k.cosA - dy * k.sinA, dx * k.sinA + dy * k.cosA};
    };
    const double m = std::max(markenAbstand, 0.0);
    // The search is widened by markenAbstand, so marked lines that close to the cell are found.
    const int a = spalte(x1 - m), b = spalte(x2 + m), c = zeile(y1 - m), d = zeile(y2 + m);
    // a line kept in several cells of the grid counts once
    std::vector<std::size_t> gezaehlt;
    std::size_t summe = 0;
    for (int zy = c; zy <= d; ++zy)
        for (int zx = a; zx <= b; ++zx)
            for (std::size_t i : zellen_[static_cast<std::size_t>(zy) * static_cast<std::size_t>(spalten_) +
                                         static_cast<std::size_t>(zx)]) {
                const Strich& s = striche_[i];
                // Dotted lines drawn before the stelle do not count unless the text is
                // durchsichtig.
                if (s.nr < stelle && !durchsichtig && s.gepunktet) continue;
                // A mark's test box grows by markenAbstand and half its width; for other lines it
                // shrinks by spiel minus half the width.
                const double innen = s.marke && m > 0 ? -m - s.halb : spiel - s.halb;
                const auto [u1, w1] = achsen(s.x1, s.y1);
                const auto [u2, w2] = achsen(s.x2, s.y2);
                if (StreckeDurchKasten(u1, w1, u2, w2, innen, innen, k.breite - innen, k.hoehe - innen) &&
                    !(s.nr < stelle && Verdeckt(s.nr, stelle, x1, y1, x2, y2, spiel)) &&
                    std::find(gezaehlt.begin(), gezaehlt.end(), i) == gezaehlt.end()) {
                    gezaehlt.push_back(i);
                    // A thick line counts dick, the others 1, capped at bis: with bis 3 and dick
                    // 2, a thin line followed by a thick one returns 3.
                    summe += s.dick ? dick : 1;
                    if (summe >= bis) return bis;
                }
            }
    return summe;
}

} // namespace zorg
