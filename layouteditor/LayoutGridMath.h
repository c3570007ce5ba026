#pragma once

#include <QList>
#include <QPoint>

// The arithmetic of the position grid and of snapping, without widgets.

// The value rounded down to a multiple of the step, toward minus infinity (−3 with step 10 is
// −10), as snapping and the grid need it.
int SnapDown(int value, int step);

// Where the grid's lines start in each direction for a layer origin: the remainder of the
// origin by the step, taken between 0 and step − 1, so that the lines run through the origin
// and the last step before the right and bottom edges gets its line too.
QPoint GridLineShift(QPoint origin, int step);

// The x of every vertical line and the y of every horizontal line of a grid over an area of
// width × height pixels.
struct TGridLines {
    QList<int> xs;
    QList<int> ys;
};
TGridLines GridLinePositions(int width, int height, QPoint shift, int step);

// Where the 31 × 31 origin icon's top-left corner lies for an origin: its centre pixel (14, 14)
// on the origin.
QPoint GridHomeIconPos(QPoint origin);
