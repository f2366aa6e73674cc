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
// Scaling: the method works on the programme with each row and then each column multiplied by a power of two
// (so no digit is lost) that brings its largest coefficient into [1, 2) (a variable in no row: its range),
// and the rows once more; the tolerances below are those of the scaled programme or relative, so the size of
// the numbers (rows a billion times the objective, coefficients of 1e-12) does not change the answer.
// Pivoting: Bland's rule (the entering variable the one with the least index that improves, the leaving one
// the least index among the ties of the ratio test), so a degenerate vertex never makes it cycle; it stops
// after maxSchritte pivots and bound changes (Abgebrochen), a bound the problems here never come near.
// Tolerances: a reduced cost within 1e-9 times the sum of its terms' magnitudes counts as none (rounding); a
// pivot element below 1e-10 of the scaled tableau is never taken; a row counts as met where it is broken by
// at most 1e-9 times (1 + its scaled size: |b| and its terms at the bounds). Sizes: some tens of rows and
// some hundreds of variables; the work per step is the tableau's size. Only Optimal gives the optimum.
// Abgebrochen gives the point it reached and its value; that point meets every row (zulaessig) only where the
// first phase had ended, and its value is then a lower bound of the optimum, nothing more: a caller says so
// wherever it uses it. Unzulaessig and Unbeschraenkt give no point.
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
    double wert = 0.0;      // c . x at the optimum (Optimal, Abgebrochen)
    std::vector<double> x;  // the point (Optimal, Abgebrochen)
    bool zulaessig = false; // the point meets every row (always so for Optimal)
    int schritte = 0;       // pivots and bound changes of both phases
};

inline constexpr double kUnendlich = std::numeric_limits<double>::infinity();

Programmloesung Maximieren(const BeschraenktesProgramm& p, int maxSchritte = 20000);

} // namespace zormc
