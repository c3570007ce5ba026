#pragma once

// The program's own scene pictures, one per bonus state, and the tile of the main window's
// background: the built-in look shows them until the user picks pictures of a machine.

#include <QImage>

inline constexpr int ScenePictureArtWidth = 320;
inline constexpr int ScenePictureArtHeight = 200;

// Normal play: a calm night blue with a row of reels.
QImage DrawScenePictureNormal();
// A bonus: a burst of light in the bonus's colours behind its name.
QImage DrawScenePictureBonus(const QString& title, const QString& subtitle, QRgb centre, QRgb edge, QRgb letters,
                             QRgb outline);
