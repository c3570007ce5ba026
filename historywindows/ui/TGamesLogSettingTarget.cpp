/*
 * Connects the games log's settings document to the open settings window. Switches, header colour
 * buttons and user-text edits are read from and written to that window's controls. Font, cell
 * colours, opacity, colour mode, widths and column order go straight to the games log window.
 * Document numbers pass through the FromDocument helpers, and the window size is capped to the
 * desktop. Document items are matched to memo switches by member pointer, so the settings window's
 * switch list may be in any order.
 */
#include "historywindows/ui/TGamesLogSettingTarget.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "historywindows/GamesLogSettingItems.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
// The document's header groups are the settings window's buttons in the same order.
static_assert(glhcGames == 0 && glhcOther == kGamesLogHeaderColorItemCount - 1);

// The games log window's switches in the document's order.
using S = TGamesLogBonusAddTextSwitches;
// Each entry is indexed by the document's item number. memoSwitchOf compares these pointers with
// each memo switch's field to find the matching control.
constexpr bool S::*kDocumentSwitchFields[kGamesLogBonusAddTextItemCount] = {
    &S::BonusAddText_Enabled,
    &S::BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled,
    &S::BonusAddText_BonusStart_AddItem_NowGames1st_Enabled,
    &S::BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled,
    &S::BonusAddText_BonusStart_AddItem_BonusCaption_Enabled,
    &S::BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled,
    &S::BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled,
    &S::BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled,
    &S::BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled,
    &S::BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled,
};

// The largest client size that still fits the desktop with the window's frame.
QSize DesktopClientSize(const QWidget* form) {
    // Without a primary screen the size is left uncapped.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The available virtual geometry spans all screens, less the space they reserve.
    const QSize desktop = screen->availableVirtualGeometry().size();
    // The frame size is the outer geometry minus the client geometry; for example, a 1000x700
    // frame around a 984x661 client gives 16x39.
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    // The result is at least 1, so a frame larger than the desktop never yields a zero or negative
    // size.
    return {std::max(1, desktop.width() - frame.width()), std::max(1, desktop.height() - frame.height())};
}
} // namespace

TGamesLogSettingTarget::TGamesLogSettingTarget(TForm_GamesLogSetting& window, TForm_GamesLog& gamesLog)
    : m_window(window), m_gamesLog(gamesLog), m_placement(&gamesLog) {}

void TGamesLogSettingTarget::SetWidth(int width) {
    // For example, with a desktop 1920 wide and a 16-pixel frame, a document width of 2500 becomes
    // 1904.
    m_placement.SetWidth(std::min(width, DesktopClientSize(&m_gamesLog).width()));
}

void TGamesLogSettingTarget::SetHeight(int height) {
    m_placement.SetHeight(std::min(height, DesktopClientSize(&m_gamesLog).height()));
}

TAlphaColor TGamesLogSettingTarget::HeaderColor(TGamesLogHeaderColorGroup group) const {
    // An out-of-range group reads as 0 and never indexes the buttons.
    if (group < 0 || group >= kGamesLogHeaderColorItemCount)
        return 0;
    // The group indexes the buttons directly; the static_assert above ties the document's order to
    // the buttons' order.
    return m_window.ColorButton_ShowHeader_HeaderColor[group]->color();
}
void TGamesLogSettingTarget::SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) {
    if (group >= 0 && group < kGamesLogHeaderColorItemCount)
        SetControlValue_Color(m_window.ColorButton_ShowHeader_HeaderColor[group], color);
}

bool TGamesLogSettingTarget::ColumnVisible(int tag) const {
    const int i = GamesLogColumnSwitchOfTag(tag);
    // A column with no switch in the settings window is read from the games log window itself,
    // while setting it does nothing.
    return i >= 0 ? m_window.Switch_ShowHeader[i]->isChecked() : m_gamesLog.ColumnVisible(tag);
}
void TGamesLogSettingTarget::SetColumnVisible(int tag, bool visible) {
    const int i = GamesLogColumnSwitchOfTag(tag);
    if (i >= 0)
        SetControlValue_Bool(m_window.Switch_ShowHeader[i], visible);
}

int TGamesLogSettingTarget::memoSwitchOf(TGamesLogBonusAddTextItem item) const {
    if (item < 0 || item >= kGamesLogBonusAddTextItemCount)
        return -1;
    // This is a linear search. An item that no switch's field matches gives -1, which reads as off
    // and is ignored when set.
    for (int i = 0; i < kGamesLogMemoSwitchCount; ++i)
        if (GamesLogMemoSwitch(i).field == kDocumentSwitchFields[item])
            return i;
    return -1;
}

bool TGamesLogSettingTarget::BonusAddTextSwitch(TGamesLogBonusAddTextItem item) const {
    const int i = memoSwitchOf(item);
    return i >= 0 && m_window.Switch_GamesLogMemo[i]->isChecked();
}
void TGamesLogSettingTarget::SetBonusAddTextSwitch(TGamesLogBonusAddTextItem item, bool on) {
    const int i = memoSwitchOf(item);
    if (i >= 0)
        SetControlValue_Bool(m_window.Switch_GamesLogMemo[i], on);
}

QString TGamesLogSettingTarget::UserDefinedText(int index) const {
    // Indexes outside the user-text count read as an empty text.
    return index >= 0 && index < kGamesLogUserTextCount ? m_window.Edit_GamesLogMemo_UserDefinedText[index]->text()
                                                        : QString();
}
void TGamesLogSettingTarget::SetUserDefinedText(int index, const QString& text) {
    if (index >= 0 && index < kGamesLogUserTextCount)
        SetControlValue_Text(m_window.Edit_GamesLogMemo_UserDefinedText[index], text);
}

TGamesLogGridFontSetting TGamesLogSettingTarget::GridFont() const {
    const QFont font = m_gamesLog.GetGridFont();
    TGamesLogGridFontSetting s;
    s.family = font.family();
    // A font sized in points has no positive pixel size, so its point size is rounded down
    // instead.
    s.size = font.pixelSize() > 0 ? font.pixelSize() : int(std::floor(font.pointSizeF()));
    s.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    return s;
}
void TGamesLogSettingTarget::SetGridFont(const TGamesLogGridFontSetting& s) {
    QFont font = m_gamesLog.GetGridFont();
    if (!s.family.isEmpty())
        font.setFamily(s.family);
    // Unlike the window's own target, the document size goes through
    // GamesLogGridFontSizeFromDocument.
    font.setPixelSize(GamesLogGridFontSizeFromDocument(s.size));
    font.setBold(s.style & 1);
    font.setItalic(s.style & 2);
    font.setUnderline(s.style & 4);
    font.setStrikeOut(s.style & 8);
    m_gamesLog.SetGridFont(font);
}

bool TGamesLogSettingTarget::WindowDeactivedClearSelect() const {
    return m_window.Switch_Cell_WindowDeActive_ClearSelectedRow->isChecked();
}
void TGamesLogSettingTarget::SetWindowDeactivedClearSelect(bool on) {
    SetControlValue_Bool(m_window.Switch_Cell_WindowDeActive_ClearSelectedRow, on);
}

TGridCellColor TGamesLogSettingTarget::GetBonusTypeColor(TSlumpGraphTargetBonusType key) const {
    return m_gamesLog.GetBonusTypeColor(key);
}
void TGamesLogSettingTarget::SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) {
    m_gamesLog.SetBonusTypeColor(key, color);
}

int TGamesLogSettingTarget::BGColorOpacity() const { return m_gamesLog.BonusTypeColor_BGColorOpacity(); }
void TGamesLogSettingTarget::SetBGColorOpacity(int percent) {
    // The percentage passes through GamesLogOpacityFromDocument before it reaches the window.
    m_gamesLog.SetBonusTypeColor_BGColorOpacity(GamesLogOpacityFromDocument(percent));
}

int TGamesLogSettingTarget::BGColorMode() const { return m_gamesLog.BonusTypeColor_BGColorMode(); }
void TGamesLogSettingTarget::SetBGColorMode(int mode) {
    m_gamesLog.SetBonusTypeColor_BGColorMode(TSlumpGraphBonusTypeBGColorMode(mode));
}
// The read is handed to the settings window's GetGamesLogCellColor.
void TGamesLogSettingTarget::CellColorsRead() { m_window.GetGamesLogCellColor(); }

double TGamesLogSettingTarget::ColumnWidth(int tag) const { return m_gamesLog.ColumnWidth(tag); }
void TGamesLogSettingTarget::SetColumnWidth(int tag, double width) {
    // GamesLogColumnWidthFromDocument gets the current width along with the document value.
    m_gamesLog.SetColumnWidth(tag, GamesLogColumnWidthFromDocument(width, m_gamesLog.ColumnWidth(tag)));
}

int TGamesLogSettingTarget::ColumnCount() const { return kGamesLogColumnCount; }
int TGamesLogSettingTarget::ColumnTagAt(int position) const { return m_gamesLog.ColumnTagAt(position); }
// Both positions go to the games log window unchanged.
void TGamesLogSettingTarget::MoveColumn(int from, int to) { m_gamesLog.MoveColumn(from, to); }
