#pragma once
// An own beam for the tests: the wall as a Bernoulli beam solved by the stiffness method in double precision,
// apart from the program's transfer-matrix solver. Cubic (Hermite) elements between the nodes; in each
// element a load and a bedding modulus, both linear between its ends and integrated exactly (five-point Gauss
// rule); at a node a spring, a force and a prescribed deflection; the head and the foot held in w and/or phi,
// or free. Units and signs are the program's: z downward (m), w mm, phi mm/m, M kNm/m, Q kN/m, EI MNm2/m,
// load p kN/m2 (positive in the direction of +w), modulus MN/m3, springs MN/m2; dw/dz = phi,
// dphi/dz = -M / EI, dM/dz = Q, dQ/dz = -p + modulus w.
//
// Soil that only pushes: a node marked nurDruck takes its spring, or its prescribed deflection, only while the
// soil in front of the wall pushes there: the spring while w > 0 (the wall moves into the soil), the support
// while its force is not negative. Loesen then finds the contact by an active set (release what would pull,
// take back what the wall presses into), solving the linear beam for each set. Loesen answers false when the
// beam is a mechanism (a zero pivot), for the set it ended with, or when the contact does not settle.
//
// Soil that gives at most its passive resistance: a spring with a cap (grenze, kN/m) takes at most that force;
// where the wall presses it beyond, the cap acts on the wall as a force and the spring is left out (gedeckelt),
// and it acts as a spring again where the wall's deflection falls below the cap's (w k < cap). The active set
// above releases, caps and engages such springs alike.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace zortest {

struct EigenerBalken {
    struct Knoten {
        double z = 0.0;
        double feder = 0.0;       // spring (MN/m2)
        double kraft = 0.0;       // force at the node (kN/m, in +w)
        double moment = 0.0;      // moment at the node (kNm/m, in +phi: turning the beam below it to +w)
        std::optional<double> w;  // prescribed deflection (mm)
        bool nurDruck = false;    // its spring and its support only push (soil in front of the wall)
        double grenze = std::numeric_limits<double>::infinity(); // the most its spring takes (kN/m)
        static Knoten Bei(double z) {
            Knoten k;
            k.z = z;
            return k;
        }
    };
    struct Feld { // from node i to node i + 1
        double EI = 0.0;
        double p1 = 0.0, p2 = 0.0; // load at the top and at the bottom (kN/m2)
        double c1 = 0.0, c2 = 0.0; // bedding modulus at the top and at the bottom (MN/m3)
    };
    std::vector<Knoten> knoten;
    std::vector<Feld> felder; // knoten.size() - 1
    bool kopfW = false, kopfPhi = false, fussW = false, fussPhi = false;

    // Results at each node: w, phi; M and Q just above (oben) and just below (unten) it (0 above the head
    // and below the foot); the jump of Q across it, which is the force a support or spring takes there
    // (positive when it pushes against +w, as the report's "H-Kraft").
    std::vector<double> w, phi, Moben, Munten, Qoben, Qunten;
    double Sprung(std::size_t i) const { return Qunten[i] - Qoben[i]; }
    // Whether the soil of node i acts in the solution (always for a node that is not nurDruck), and whether
    // its spring gives its cap (then it acts as a force, wirkt false).
    std::vector<bool> wirkt, gedeckelt;

    // Splits every element longer than h into equal parts (load and modulus interpolated).
    void Verfeinern(double h);

    bool Loesen();

    // Whether the beam, with the soil of the nodes as wirkt says, cannot move as a rigid body: its deflection
    // held at two depths (a support, a spring, a held end, a bedded element holds both of its ends), or at one
    // with a rotation held at an end.
    bool Gehalten() const;

    // The linear beam with the soil of the nodes as wirkt says. False for a mechanism.
    bool Linear();

private:
    // Stiffness (bending and bedding) and load vector of element e, dofs (w, phi) at its top and bottom.
    void Element(std::size_t e, std::array<std::array<double, 4>, 4>& Ke, std::array<double, 4>& fe) const;
};

} // namespace zortest
