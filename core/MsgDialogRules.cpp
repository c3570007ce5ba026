/*
 * Turns a message dialog type into its icon, beep and buttons, and sizes the client area from the
 * measured text and the button bar.
 */
#include "core/MsgDialogRules.h"

#include <algorithm>

TMsgDialogTypeSetup MsgDialogTypeSetup(int type) {
    switch (type) {
    case 1: return {0, 6, TMsgDialogButtons::Ok};
    case 2: return {1, 7, TMsgDialogButtons::Ok};
    case 3: return {2, 5, TMsgDialogButtons::YesNo};
    case 4: return {0, 5, TMsgDialogButtons::YesNo};
    default: return {};
    }
}

QSize MsgDialogClientSize(int iconAreaWidth, const QSize& textSize, int buttonBarHeight) {
    using namespace MsgDialogMetrics;
    int textArea = kMinTextAreaHeight;
    // A text 90 high gives a text area of 106, while one 74 high or less keeps 74; a width of 60 +
    // 300 + 8 = 368 rises to 385.
    if (textSize.height() > kMinTextAreaHeight)
        textArea = textSize.height() + 2 * kTextMargin;
    const int width = std::max(iconAreaWidth + textSize.width() + kTextMargin, kMinClientWidth);
    return {width, textArea + buttonBarHeight};
}
