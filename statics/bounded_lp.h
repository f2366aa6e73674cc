#pragma once
// A small linear programme with bounded variables, solved exactly by the primal simplex method on a dense
// tableau (the variables at a bound stay out of the basis, so a bound costs no row).
//
// Input: maximise c . x subject to A x <= b (each row of A, as long as x) and unten <= x <= oben for each
// variable (unten finite, oben finite or +infinity). Where x = unten breaks a row, a first phase finds a
// point that meets every row (artificial variables, their sum minimised); where none exists the answer is
// Unzulaessig.
// Output: the optimum's value and a point x that reaches it (a vertex of the region), each row met within
// the tolerance below and each bound exactly.
// Pivoting: Bland's rule (the entering variable the one with the least index that improves, the leaving one
// the least index among the ties of the ratio test), so a degenerate vertex never makes it cycle; it stops
// after maxSchritte pivots and bound changes (Abgebrochen, with the point it reached), a bound the
// problems here never come near.
// Tolerances: a reduced cost below 1e-9 times the objective's largest coefficient (at least 1e-12) counts as
// none; a pivot element below 1e-10 is never taken; a row is met where it is broken by at most 1e-7 times
// (1 + the largest |b|). Sizes: some tens of rows and some hundreds of variables; the work per step is the
// tableau's size.
#include <limits>
#include <vector>

namespace zormc {

struct BeschraenktesProgramm {
    std::vector<double> c;              // objective, one coefficient per variable
    std::vector<std::vector<double>> A; // rows, each as long as c
    std::vector<double> b;              // right-hand sides, one per row
    std::vector<double> unten, oben;    // bounds per variable (empty: 0 and +infinity)
};

struct Programmloesung {
    enum class Art { Optimal, Unzulaessig, Unbeschraenkt, Abgebrochen };
    Art art = Art::Unzulaessig;
    double wert = 0.0;     // c . x at the optimum (Optimal, Abgebrochen)
    std::vector<double> x; // the point (Optimal, Abgebrochen)
    int schritte = 0;      // pivots and bound changes of both phases
};

inline constexpr double kUnendlich = std::numeric_limits<double>::infinity();

Programmloesung Maximieren(const BeschraenktesProgramm& p, int maxSchritte = 20000);

} // namespace zormc
