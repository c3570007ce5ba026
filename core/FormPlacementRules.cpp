#include "core/FormPlacementRules.h"

#include <algorithm>
#include <cmath>

QPoint CalcCenteredFormPos(const QSize& screen, int width, int height, double scale) {
    const int w = int(std::floor(width * scale));
    const int h = int(std::floor(height * scale));
    return {std::max(0, (screen.width() - w) / 2), std::max(0, (screen.height() - h) / 2)};
}

QPoint KeepFormPosOnDesktop(const QRect& frame, const QRect& desktop, const QSize& screen, bool shiftDown) {
    if (shiftDown) {
        return {int(std::floor((screen.width() - frame.width()) / 2.0)),
                int(std::floor((screen.height() - frame.height()) / 2.0))};
    }
    // The edges are the desktop's own, not its size taken as a coordinate, so that a desktop
    // whose origin is not 0,0 (a monitor left of or above the primary one) is judged right.
    int top = frame.top();
    if (top < desktop.top() || top > desktop.top() + desktop.height())
        top = desktop.top();
    int left = frame.left();
    if (left < desktop.left() || left > desktop.left() + desktop.width())
        left = desktop.left();
    return {left, top};
}

QPoint PickerPosAtControl(const QPoint& controlBottomLeft, int pickerHeight, int screenBottom) {
    QPoint pos = controlBottomLeft;
    if (pos.y() + pickerHeight > screenBottom)
        pos.ry() -= pickerHeight;
    return pos;
}
