#pragma once

#include "core/SharedTypes.h"

#include <QPoint>

// A window as the window-setting documents see it: its position and size and the two
// placement services the readers use. The widget side implements it over a real window;
// tests use a plain record. Top, Left, Width and Height are the client area's, as in
// TFormNormalBounds.
class IFormPlacement {
public:
    virtual ~IFormPlacement() = default;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    // The client position that centres the window, frame included, at its display scale.
    virtual QPoint CenteredPos() const = 0;
    // Keeps the window reachable (centres it while Shift is held).
    virtual void KeepOnDesktop() = 0;
    // The restored-state placement of a possibly minimised or maximised window.
    virtual TFormNormalBounds NormalBounds() const = 0;
};
