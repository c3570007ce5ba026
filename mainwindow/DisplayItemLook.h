#pragma once

// Look rules several display items share.

#include "mainwindow/CounterTypes.h"

#include <QFont>
#include <QPointF>

// The font the items start with: the application font at 12 pixels, as the main window's
// canvas draws.
QFont MainWindowCanvasFont();

// The centre an item turns about, as a fraction of its size.
QPointF FrameRotateCentreFraction(TCounterFrameRotateReferencePoint point);
