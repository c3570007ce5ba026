#pragma once

#include "windowsettings/IFormPlacement.h"

// A window as a plain record for the window-setting documents: every placement value is a field
// a test sets and reads; centring goes to `centre`, the desktop check does nothing.
class TPlainFormPlacement : public IFormPlacement {
public:
    int top = 100, left = 200, width = 800, height = 480;
    QPoint centre{11, 22};
    TFormNormalBounds normal{100, 200, 1000, 680, 800, 480, 1};

    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetTop(int v) override { top = v; }
    void SetLeft(int v) override { left = v; }
    void SetWidth(int v) override { width = v; }
    void SetHeight(int v) override { height = v; }
    QPoint CenteredPos() const override { return centre; }
    void KeepOnDesktop() override {}
    TFormNormalBounds NormalBounds() const override { return normal; }
};
