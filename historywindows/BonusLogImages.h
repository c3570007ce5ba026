#pragma once

// The signal-lane picture of the bonus log grid: the four signal lanes of the games log's
// virtual-signal picture, time running upwards through three bands (the bottom, the middle and
// the top of the row), and the joining of the lanes of consecutive bonuses of one signal.

#include "core/CaptureTypes.h"
#include "historywindows/GamesLogImages.h"

struct TBonusLogCellSource;

// The signals (BIG 1, REG 2, ART 4, OPT 8) each band of a row's picture shows.
struct TBonusLogLaneSets {
    Word bottom = 0; // rows 18..22
    Word middle = 0; // rows 4..17
    Word top = 0;    // rows 0..4
};

// The refined list the rows come from: rows[0] is the newest.
struct TBonusLogRows {
    const TBonusLogData* rows = nullptr;
    int count = 0;
};

// Whether row r joins the older row below it (r + 1), or the newer row above it (r - 1): the rows
// are of the same signal and the newer bonus started in the game the older one ended or in the
// next game. A running bonus has no end and joins nothing above it; nothing joins a running
// bonus below. Off when connectedLine is off.
bool BonusLogConnectsDown(const TBonusLogRows& list, int r, const TBonusLogCellSource& source, bool connectedLine);
bool BonusLogConnectsUp(const TBonusLogRows& list, int r, const TBonusLogCellSource& source, bool connectedLine);

// The bands of row r: every band shows the signals on at the row's record; the own signal leaves
// the bottom of a row where its bonus starts and the top of one where it ends, and comes back
// where the row joins its neighbour.
TBonusLogLaneSets BonusLogSignalLanes(const TBonusLogRows& list, int r, const TBonusLogCellSource& source,
                                      bool connectedLine);

// The 31 x 22 picture of the bands.
TBarImage BonusLogSignalLaneImage(const TBonusLogLaneSets& sets);
