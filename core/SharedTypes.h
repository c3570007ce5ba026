#pragma once

#include <cstdint>

// Small value types that windows, display items and the helpers share.

// A 32-bit ARGB colour (alpha in the top byte). Files store it as a signed 32-bit decimal
// integer, so opaque black is -16777216 there.
using TAlphaColor = std::uint32_t;

// Text and background colour of a grid cell or a graph element.
struct TGridCellColor {
    TAlphaColor TextColor = 0;
    TAlphaColor BGColor = 0;
};

// A window's restored-state placement. Left/Top are the frame position (what QWidget::move
// takes), Width/Height the client size (what QWidget::resize takes), so a stored placement
// comes back unchanged; Right = Left + Width, Bottom = Top + Height. ShowCmd is 1 normal,
// 2 minimised, 3 maximised.
struct TFormNormalBounds {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t ShowCmd = 1;
};

// Kinds of the message dialog.
enum TMyMsgDlgType : int {
    mmdtNone = 0,
    mmdtInfomation = 1,
    mmdtError = 2,
    mmdtWarning = 3, // a question with Yes and No, asked as a warning
    mmdtConfirm = 4, // a question with Yes and No
};

// Results of the message dialog (and of any modal window of the program).
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2, // also: the dialog was closed through its window frame
    mrYes = 6,
    mrNo = 7,
};
