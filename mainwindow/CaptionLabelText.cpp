/*
 * Picks the text a caption shows for a bonus mode, sizes a caption item around measured text, and
 * trims user text. These share one idea of blank: any code unit up to the space, or any character
 * Qt counts as whitespace.
 */
#include "mainwindow/CaptionLabelText.h"

#include <algorithm>
#include <cmath>

namespace {
bool IsBlank(QChar c) { return c.unicode() <= u' ' || c.isSpace(); }

bool HoldsText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !IsBlank(c); });
}
} // namespace

QString TCaptionLabelTexts::TextOf(int mode) const {
    if (mode < 0 || mode >= CaptionLabelTextBonusModeCount)
        return Default[cltbmNormal];
    const QString& user = Overwrite[size_t(mode)];
    // A user text of only blanks counts as unset and gives the mode's default.
    return HoldsText(user) ? user : Default[size_t(mode)];
}

QSizeF CaptionAutoSize(const QSizeF& textSize, int margin, int borderThickness) {
    // With margin 4 and border 2 the frame is 12, so text 100.3 wide gives an item 113 wide.
    const int frame = 2 * margin + 2 * borderThickness;
    return {std::min(std::ceil(textSize.width()) + frame, qreal(kCaptionMaxWidth)),
            std::min(std::ceil(textSize.height()) + frame, qreal(kCaptionMaxHeight))};
}

QString TrimCaptionText(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // For a text of only blanks, first reaches last and the result is empty.
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}
