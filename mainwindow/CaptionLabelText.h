#pragma once

// What a caption label shows: per bonus mode a default text from the program and a user text
// from the layout, the user text winning when it holds more than blanks.

#include "capture/IEngineDisplay.h"

#include <QSizeF>
#include <QString>

#include <array>

inline constexpr int CaptionLabelTextBonusModeCount = 5;

struct TCaptionLabelTexts {
    std::array<QString, CaptionLabelTextBonusModeCount> Default;
    std::array<QString, CaptionLabelTextBonusModeCount> Overwrite;

    // The text of a mode; a mode outside the five gives the normal mode's default text. A user
    // text is shown as stored, blanks kept, once it holds anything but blanks and control
    // characters.
    QString TextOf(int mode) const;
};

// The largest area a caption takes: the largest its layout-editor page allows. A caption that
// sizes itself to a longer text stops there (and shows the beginning of its text).
inline constexpr int kCaptionMaxWidth = 1920;
inline constexpr int kCaptionMaxHeight = 1200;

// The item size that fits a text of textSize with margin and outline on every side, whole
// pixels, at most kCaptionMaxWidth × kCaptionMaxHeight.
QSizeF CaptionAutoSize(const QSizeF& textSize, int margin, int borderThickness);

// A user text as the caption takes it: without the blanks and control characters at either end
// (the stored text keeps them).
QString TrimCaptionText(const QString& text);
