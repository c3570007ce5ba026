#pragma once

#include <QObject>

// Drawing that waits for the next frame. A window part whose value changes many times between two
// frames (a counter during a burst of samples, a table while a log is replayed) queues itself
// once and is drawn once, with its last value, when the frame comes: at most once per frame
// (kFrameMs), and at once when the previous frame is longer ago than that. The part keeps its own
// "queued" flag; a part that is destroyed is forgotten.
namespace TFrameDrawQueue {

inline constexpr int kFrameMs = 16;

using TDraw = void (*)(QObject* part);

// Queues the drawing of part for the next frame. Call it once per frame: the part tells by its
// own flag whether it is queued already.
void Queue(QObject* part, TDraw draw);
// Draws every queued part now (the order of queueing), with what queueing during the drawing
// adds. Readers of the drawn state and tests call it; the frame timer does otherwise.
void DrawAll();
// Parts waiting for the next frame.
int Pending();
// Frames drawn so far (tests tell by it whether a frame came).
int FramesDrawn();

} // namespace TFrameDrawQueue
