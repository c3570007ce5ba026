#pragma once

// The two renderings of a counter's string into one bitmap, which the counter then stretches
// over its value area.

#include "mainwindow/CounterTypes.h"
#include "mainwindow/TTextBitmap.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>

// The number of digit cells: at least baseDigits, more when the string is longer.
int CounterDigitCellCount(QStringView text, int baseDigits);

// The string right-aligned in digit cells of table entry imageIndex, blank glyphs in the unused
// cells on the left; a character without a glyph leaves its cell empty. A null image when the
// entry is outside the table or holds no strip.
QImage DrawCounterDigitImage(QStringView text, int baseDigits, int imageIndex);

struct TCounterTextDraw {
    QString Text; // the display string followed by the additional text
    QFont Font;
    QRgb FontColor = 0;
    QRgb BorderColor = 0;
    QRgb BackColor = 0;
    TTextAlign AlignHriz = TTextAlign::Leading;
    TTextAlign AlignVert = TTextAlign::Leading;
    int Margin = 0;
    int BorderThickness = 0;
    int Width = 0;
    int Height = 0;
};

// Top-left corner of text of size textWidth x textHeight in a Width x Height area.
QPointF CounterTextOrigin(const TCounterTextDraw& draw, qreal textWidth, qreal textHeight);

// The text on a bitmap of Width x Height filled with BackColor, outlined BorderThickness pixels
// in BorderColor. A null image when the area is empty.
QImage DrawCounterTextImage(const TCounterTextDraw& draw);
// The same bitmap, of a large area only the band that the text lies in.
TTextBitmap DrawCounterTextBitmap(const TCounterTextDraw& draw);
