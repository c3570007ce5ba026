#pragma once

// Draws the built-in pictures of the slump graph: the bonus-type icons (28 x 12 badges), the
// number glyphs (eleven 7 x 12 cells "0123456789 ", white with a dark outline so that they read
// on any chip) and the chain arrows.

#include <QImage>
#include <QRgb>
#include <QStringView>

// A badge with a label of at most four characters of the 5 x 7 pixel font.
QImage DrawBonusTypeIcon(QStringView label, QRgb fill, QRgb text);

QImage DrawSlumpNumberGlyphs();

// 14 x 11, pointing left; its columns from 5 on are the shaft the graph stretches.
QImage DrawBonusChainArrowHriz();
// 19 x 14, pointing up; its rows from 6 on are the shaft the graph stretches.
QImage DrawBonusChainArrowVert();
