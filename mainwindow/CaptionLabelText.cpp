#include "mainwindow/CaptionLabelText.h"

#include <cmath>

namespace {
bool HoldsText(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > u' ' && !c.isSpace())
            return true;
    return false;
}
} // namespace

QString TCaptionLabelTexts::TextOf(int mode) const {
    if (mode < 0 || mode >= CaptionLabelTextBonusModeCount)
        return Default[cltbmNormal];
    const QString& user = Overwrite[size_t(mode)];
    return HoldsText(user) ? user : Default[size_t(mode)];
}

QSizeF CaptionAutoSize(const QSizeF& textSize, int margin, int borderThickness) {
    const int frame = 2 * margin + 2 * borderThickness;
    return {std::ceil(textSize.width()) + frame, std::ceil(textSize.height()) + frame};
}
