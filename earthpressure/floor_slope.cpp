// The plane wedges of a sloped excavation bottom (floor_slope.h).
#include "earthpressure/floor_slope.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zorma {

namespace {

// The layer holding depth d (the deeper one at a boundary); nullptr where none does.
const Boeschungsschicht* SchichtBei(const std::vector<Boeschungsschicht>& boden, double d) {
    for (const Boeschungsschicht& s : boden)
        if (d >= s.oben && d < s.unten) return &s;
    return nullptr;
}

// The weight of the soil between the depths t and p (kN/m2 of plan).
double Gewicht(const std::vector<Boeschungsschicht>& boden, double t, double p) {
    double g = 0.0;
    for (const Boeschungsschicht& s : boden)
        g += std::max(0.0, s.gamma) * std::max(0.0, std::min(s.unten, p) - std::max(s.oben, t));
    return g;
}

// Resistance less shear of the plane through the face at depth h rising at theta. Horizontally from the face
// point s, the plane lies at depth h - s tan(theta), the face at h - s tan(beta) until it meets the crest at
// 0; the slice at s carries the soil between the two. Between the places where the face meets the crest,
// where plane and face cross a layer boundary and where the plane meets the crest, each slice's weight is
// linear in s and its base lies in one layer, so that the sum over them is exact with their ends.
double Reserve(double h, double beta, double theta, const std::vector<Boeschungsschicht>& boden) {
    const double tb = std::tan(beta), tt = std::tan(theta);
    const double ende = h / tt;
    std::vector<double> stellen{0.0, ende, h / tb};
    for (const Boeschungsschicht& s : boden)
        for (const double b : {s.oben, s.unten})
            if (b > 0.0 && b < h) {
                stellen.push_back((h - b) / tt);
                stellen.push_back((h - b) / tb);
            }
    std::sort(stellen.begin(), stellen.end());
    const double cs = std::cos(theta), sn = std::sin(theta);
    const auto last = [&](double s) { return Gewicht(boden, std::max(0.0, h - s * tb), h - s * tt); };
    double r = 0.0;
    for (std::size_t i = 0; i + 1 < stellen.size(); ++i) {
        const double a = stellen[i], b = std::min(stellen[i + 1], ende);
        if (!(b > a)) continue;
        const double w = (last(a) + last(b)) / 2.0 * (b - a);
        const Boeschungsschicht* sch = SchichtBei(boden, h - (a + b) / 2.0 * tt);
        const double c = sch ? std::max(0.0, sch->c) : 0.0, phi = sch ? std::max(0.0, sch->phi) : 0.0;
        r += c * (b - a) / cs + w * cs * std::tan(phi) - w * sn;
    }
    return r;
}

} // namespace

double GleitkeilReserve(double h, double beta, const std::vector<Boeschungsschicht>& boden) {
    if (!(h > 0.0) || !(beta > 0.0)) return 0.0;
    beta = std::min(beta, std::acos(-1.0) / 2.0);
    // The least over theta: a scan, then a golden section about the least of the scan.
    constexpr int kSchritte = 60;
    int beste = 1;
    double minimum = kKeineGrenze;
    for (int i = 1; i < kSchritte; ++i) {
        const double r = Reserve(h, beta, beta * i / kSchritte, boden);
        if (r < minimum) {
            minimum = r;
            beste = i;
        }
    }
    double a = beta * (beste - 1) / kSchritte, b = beta * (beste + 1) / kSchritte;
    if (a <= 0.0) a = beta * 1e-6;
    if (b >= beta) b = beta * (1.0 - 1e-9);
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = Reserve(h, beta, x1, boden), f2 = Reserve(h, beta, x2, boden);
    for (int k = 0; k < 80 && b - a > 1e-13; ++k) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = Reserve(h, beta, x1, boden);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = Reserve(h, beta, x2, boden);
        }
    }
    return std::min({minimum, f1, f2});
}

double Grenzhoehe(double beta, const std::vector<Boeschungsschicht>& boden, double hMax) {
    const auto gleitet = [&](double h) { return GleitkeilReserve(h, beta, boden) < 0.0; };
    // Down in steps, and at every layer boundary, to the first depth from which a wedge slides; then by
    // halves between it and the depth above it.
    std::vector<double> tiefen;
    constexpr double kSchritt = 0.1;
    for (int k = 1; k * kSchritt < hMax; ++k)
        tiefen.push_back(k * kSchritt);
    for (const Boeschungsschicht& s : boden)
        for (const double b : {s.oben, s.unten})
            if (b > 0.0 && b < hMax) tiefen.push_back(b);
    tiefen.push_back(hMax);
    std::sort(tiefen.begin(), tiefen.end());
    double oben = 0.0;
    for (const double h : tiefen) {
        if (!gleitet(h)) {
            oben = h;
            continue;
        }
        double unten = h;
        while (unten - oben > 1e-7) {
            const double m = (oben + unten) / 2.0;
            (gleitet(m) ? unten : oben) = m;
        }
        return oben;
    }
    return kKeineGrenze;
}

float GelaendeErfSicherheit(int16_t erddruckart, float ruheProz) {
    const float ruhe = erddruckart == 2 ? 1.0f : std::clamp(ruheProz, 0.0f, 100.0f) / 100.0f;
    return 1.3f + 0.1f * ruhe;
}

} // namespace zorma
