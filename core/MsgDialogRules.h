#pragma once

#include <QSize>

// How the message dialog lays itself out for a type and a text.

enum class TMsgDialogButtons { None, Ok, YesNo };

struct TMsgDialogTypeSetup {
    int iconIndex = -1; // 0 information, 1 error, 2 exclamation, -1 none
    int beepType = -1;  // PlayMessageBeep type, -1 none
    TMsgDialogButtons buttons = TMsgDialogButtons::None;
};
// Types 1 information, 2 error, 3 warning question, 4 confirmation; others show nothing.
TMsgDialogTypeSetup MsgDialogTypeSetup(int type);

// Fixed measures of the dialog.
namespace MsgDialogMetrics {
constexpr int kMinTextAreaHeight = 74;
constexpr int kTextMargin = 8; // above and below the text, and right of it
constexpr int kMinClientWidth = 385;
constexpr int kYesNoGap = 10; // from the centre line to each of Yes and No
} // namespace MsgDialogMetrics

// The client size: the text area is 74 high, or the text's height + 16 when taller, with the
// button bar below; the width holds icon area, text and a margin, and is 385 at least.
QSize MsgDialogClientSize(int iconAreaWidth, const QSize& textSize, int buttonBarHeight);
