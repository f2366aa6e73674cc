#pragma once
// What the labels of a picture keep clear of besides each other: the lines of the picture and the boxes it
// fills. A picture is drawn twice (see BildZeichnen, pictures.h): a first run on a recorder of the same
// device collects its lines and filled boxes, each with the number of drawing calls before it, and the
// number of drawing calls before each of its labels; the drawing that shows then places every label where
// no line drawn after it crosses it (nor one drawn before it, where its background lets the line show
// through) and no box filled after it covers it.
//
// Positions are twips of the surface.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/draw/recorder.h"

namespace zorg {

class Hindernisse {
public:
    // A line of the picture: its ends, half its pen's width, the number of drawing calls before it, and
    // whether it is dotted (the line of a level, which an opaque label may cover).
    struct Strich {
        double x1, y1, x2, y2, halb;
        std::size_t nr;
        bool gepunktet = false;
        bool marke = false; // a line of the mark of a level
        bool dick = false;  // drawn with a pen wider than two pixels (an anchor, the wall)
    };
    // A filled box and the number of drawing calls before it.
    struct Fuellung {
        double x1, y1, x2, y2;
        std::size_t nr;
    };

    // The lines (an open box as its four sides) and filled boxes a first run recorded, and for its labels
    // the places of their calls (`stellen`, in the order the labels were placed); the calls from `marken`
    // .first up to (not including) .second drew the mark of a level.
    void Aufnehmen(const vb::draw::RecordingSurface& lauf, std::vector<std::size_t> stellen,
                   const std::vector<std::pair<std::size_t, std::size_t>>& marken = {});
    void Leeren();
    // A drawing of the picture begins (its page set-up): its labels come again from the first.
    void NeuerLauf() { naechste_ = 0; }
    bool Leer() const { return striche_.empty() && fuellungen_.empty(); }

    // The number of drawing calls before the next label of the drawing that shows (the labels come in the
    // order of the first run); unknown when the first run placed fewer labels: every line counts as drawn
    // after the label.
    std::size_t NaechsteStelle();

    // A label's cell: the corner (x0, y0) its text is turned about, its extent along the text (breite) and
    // across it (hoehe), and the turn (counter-clockwise, y down; an unturned label has cosA 1, sinA 0).
    struct Zelle {
        double x0, y0, breite, hoehe, cosA = 1, sinA = 0;
    };
    // Whether a label's cell whose call came after `stelle` drawing calls stands clear: no line drawn after
    // it and no line drawn before it passes through the cell shrunk by `spiel` on every side, unless the
    // label lets no line show through it (opaque) and the line is a dotted one of a level, or a box filled
    // over the line covers the label's place there; no box filled after it covers more than `spiel` of the
    // box around the cell, and a box filled after it inside the device, larger than a text's background (a
    // legend's frame), keeps a quarter of the cell's height from it, as a label beside it does. With
    // `markenAbstand` above 0 the lines of the marks of levels, wherever drawn, keep that much off the cell
    // besides their pen's half width (a label touching a mark would read as the level's label).
    bool Frei(const Zelle& k, std::size_t stelle, bool durchsichtig, double spiel,
              double markenAbstand = 0) const {
        return Treffer(k, stelle, durchsichtig, spiel, markenAbstand, 1) == 0;
    }
    // How many of the lines and boxes that Frei looks at keep the cell from standing clear, counted up to
    // `bis` (a box that covers it counts as many as `bis`: nothing under it shows); a line of a wide pen
    // counts `dick` times (a label crossed by one reads as struck out).
    std::size_t Treffer(const Zelle& k, std::size_t stelle, bool durchsichtig, double spiel,
                        double markenAbstand, std::size_t bis, std::size_t dick = 1) const;

    const std::vector<Strich>& Striche() const { return striche_; }

private:
    void Einordnen(std::size_t i);
    // Whether a box filled after the line `linie` and before the label covers the box (x1, y1)-(x2, y2).
    bool Verdeckt(std::size_t linie, std::size_t stelle, double x1, double y1, double x2, double y2,
                  double spiel) const;
    std::vector<Strich> striche_;
    std::vector<Fuellung> fuellungen_;
    std::vector<std::size_t> stellen_;
    std::size_t naechste_ = 0;
    double breite_ = 0, hoehe_ = 0; // of the device
    // the lines by cells of a grid over their extent, for a box to look at the lines near it only
    double gx0_ = 0, gy0_ = 0, zelle_ = 1;
    int spalten_ = 0, zeilen_ = 0;
    std::vector<std::vector<std::size_t>> zellen_;
};

// Whether the segment from (x1, y1) to (x2, y2) passes through the inside of the box from (bx1, by1) to
// (bx2, by2) (a segment along an edge or outside it does not).
bool StreckeDurchKasten(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2,
                        double by2);

} // namespace zorg
