/*
 * Small font and rotation-point helpers that several display items use.
 */
#include "mainwindow/DisplayItemLook.h"

#include <QGuiApplication>

QFont MainWindowCanvasFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    return font;
}

QFont DrawingFont(const QFont& font) {
    const QString family = font.family();
    if (family.size() <= kLongestDrawnFamily)
        return font;
    qsizetype kept = kLongestDrawnFamily;
    // Cutting at 255 between a surrogate pair would leave half a character, so a high surrogate at
    // position 254 is dropped too and 254 characters are kept.
    if (family.at(kept - 1).isHighSurrogate())
        --kept;
    QFont drawn = font;
    drawn.setFamily(family.left(kept));
    return drawn;
}

QPointF FrameRotateCentreFraction(TCounterFrameRotateReferencePoint point) {
    switch (point) {
    case frrpUpperLeft: return {0.0001, 0.0001};
    case frrpUpperRight: return {0.9999, 0.0001};
    case frrpLowerRight: return {0.9999, 0.9999};
    case frrpLowerLeft: return {0.0001, 0.9999};
    case frrpCenter: break;
    }
    return {0.5, 0.5};
}
