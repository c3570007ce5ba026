#pragma once

// A window as a plain record for the window-setting documents: it writes down every placement
// step in order, so tests can check what a reader did and in which order.

#include "windowsettings/IFormPlacement.h"

#include <QPoint>
#include <QStringList>

class TRecordingFormPlacement : public IFormPlacement {
public:
    int top = 100, left = 200, width = 300, height = 150;
    QPoint centre{11, 22};
    QPoint desktopPull{-1, -1}; // where the desktop check moves the window (-1: stays)
    TFormNormalBounds normal;
    QStringList steps;

    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetTop(int v) override { top = v, steps << QStringLiteral("Top=%1").arg(v); }
    void SetLeft(int v) override { left = v, steps << QStringLiteral("Left=%1").arg(v); }
    void SetWidth(int v) override { width = v, steps << QStringLiteral("Width=%1").arg(v); }
    void SetHeight(int v) override { height = v, steps << QStringLiteral("Height=%1").arg(v); }
    QPoint CenteredPos() const override { return centre; }
    void KeepOnDesktop() override {
        steps << QStringLiteral("Keep");
        if (desktopPull.x() >= 0)
            left = desktopPull.x(), top = desktopPull.y();
    }
    TFormNormalBounds NormalBounds() const override { return normal; }
};
