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

// A window's restored-state placement: the client area's position and size (what
// QWidget::setGeometry takes), so a stored placement comes back unchanged whatever frame the
// window manager puts around it; Right = Left + Width, Bottom = Top + Height. ShowCmd is 1
// normal, 2 minimised, 3 maximised.
struct TFormNormalBounds {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t ShowCmd = 1;
};

// The colour keys of the slump graph and the two log windows: which kind of bonus row a colour
// (or a text and background pair) belongs to. Ordinals are stored in files.
enum TSlumpGraphTargetBonusType : int {
    sgtbtNormal_Normal = 0,
    sgtbtSignal_BIG,
    sgtbtSignal_REG,
    sgtbtSignal_ART,
    sgtbtSignal_OPT,
    sgtbtSignal_NowChecking,
    sgtbtSignal_NotReached,
    sgtbtDetail_BIG,
    sgtbtDetail_NBB,
    sgtbtDetail_SBB,
    sgtbtDetail_HBB,
    sgtbtDetail_REG,
    sgtbtDetail_MID,
    sgtbtDetail_ART,
    sgtbtDetail_AT,
    sgtbtDetail_RT,
    sgtbtDetail_CT,
    sgtbtDetail_SIN,
    sgtbtDetail_NEW,
    sgtbtDetail_ETC,
    sgtbtDetail_ChanceZone,
    sgtbtDetail_ChanceBonus,
    sgtbtDetail_BonusTrigger,
    sgtbtDetail_Reserve03,
    sgtbtDetail_Reserve04,
    sgtbtDetail_NowChecking,
    sgtbtDetail_NotReached,
    sgtbtDetail_Reserve07,
    sgtbtDetail_Reserve08,
    sgtbtDetail_Reserve09,
    sgtbtDetail_Reserve10,
    sgtbtDetail_Reserve11,
    sgtbtDetail_Reserve12,
    sgtbtCounter_Counter01,
    sgtbtCounter_Counter02,
    sgtbtCounter_Counter03,
    sgtbtCounter_Counter04,
    sgtbtCounter_Counter05,
    sgtbtCounter_Counter06,
    sgtbtCounter_Counter07,
    sgtbtCounter_Counter08,
    sgtbtCounter_Counter09,
    sgtbtCounter_Counter10,
    sgtbtCounter_Counter11,
    sgtbtCounter_Counter12,
    sgtbtCounter_NowChecking,
    sgtbtCounter_NotReached,
};
inline constexpr int kSlumpGraphTargetBonusTypeCount = 47;
static_assert(sgtbtCounter_NotReached == kSlumpGraphTargetBonusTypeCount - 1);

// How bonus rows are coloured: by the bonus signal, by the bonus type of the counter, or by the
// counter itself. Ordinals are stored in files.
enum TSlumpGraphBonusTypeBGColorMode : int {
    sgbtbgcmBonusSignal = 0,
    sgbtbgcmBonusDetail = 1,
    sgbtbgcmBonusCounter = 2,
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
