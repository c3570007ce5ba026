/*
 * Applies the games log window's own settings document straight to TForm_GamesLog. Getters read
 * the window and setters write it, with document numbers clamped into ranges a grid can show. The
 * five user texts are kept here and always pushed as a full set. Reading cell colours forces the
 * signal mode. Placement goes through a TWidgetFormPlacement on the same window.
 */
#include "historywindows/ui/TGamesLogOwnSettingTarget.h"

#include "historywindows/ui/TForm_GamesLog.h"

#include <algorithm>
#include <cmath>

namespace {
// A value outside the five known groups falls back to White.
TGamesLogHeaderGroup GroupOf(TGamesLogHeaderColorGroup group) {
    switch (group) {
    case glhcGames: return TGamesLogHeaderGroup::Games;
    case glhcBonus: return TGamesLogHeaderGroup::Bonus;
    case glhcCoinsRealtime: return TGamesLogHeaderGroup::CoinsRealtime;
    case glhcCoinsFixed: return TGamesLogHeaderGroup::CoinsFixed;
    case glhcOther: return TGamesLogHeaderGroup::Other;
    }
    return TGamesLogHeaderGroup::White;
}

// A width or size read from a damaged document stays within what a grid can show.
constexpr int kMaxColumnWidth = 4000;
constexpr int kMaxFontPixelSize = 512;
} // namespace

TGamesLogOwnSettingTarget::TGamesLogOwnSettingTarget(TForm_GamesLog& form) : m_form(form), m_placement(&form) {}

TAlphaColor TGamesLogOwnSettingTarget::HeaderColor(TGamesLogHeaderColorGroup group) const {
    return m_form.HeaderColor(GroupOf(group));
}
void TGamesLogOwnSettingTarget::SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) {
    m_form.SetHeaderColor(GroupOf(group), color);
}

bool TGamesLogOwnSettingTarget::ColumnVisible(int tag) const { return m_form.ColumnVisible(tag); }
void TGamesLogOwnSettingTarget::SetColumnVisible(int tag, bool visible) {
    // The grid is refreshed after each change so the column shows or hides at once.
    m_form.SetColumnVisible(tag, visible);
    m_form.GamesLogGridRefresh();
}

// Returns null for a value outside the ten items; BonusAddTextSwitch then reads it as off, and
// SetBonusAddTextSwitch ignores it.
bool* TGamesLogOwnSettingTarget::switchField(TGamesLogBonusAddTextItem item) const {
    TGamesLogBonusAddTextSwitches& f = m_form.BonusAddText;
    switch (item) {
    case glbatEnabled: return &f.BonusAddText_Enabled;
    case glbatBonusStart_BonusSignalType: return &f.BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled;
    case glbatBonusStart_NowGames1st: return &f.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled;
    case glbatBonusStart_NowGames2nd: return &f.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled;
    case glbatBonusStart_BonusCaption: return &f.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled;
    case glbatBonusEnd_BonusSignalType: return &f.BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled;
    case glbatBonusEnd_NowGames1st: return &f.BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled;
    case glbatBonusEnd_NowGames2nd: return &f.BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled;
    case glbatBonusEnd_BonusJudgeResult: return &f.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled;
    case glbatBonusEnd_GetCoins: return &f.BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled;
    }
    return nullptr;
}

bool TGamesLogOwnSettingTarget::BonusAddTextSwitch(TGamesLogBonusAddTextItem item) const {
    const bool* field = switchField(item);
    return field && *field;
}
void TGamesLogOwnSettingTarget::SetBonusAddTextSwitch(TGamesLogBonusAddTextItem item, bool on) {
    if (bool* field = switchField(item))
        *field = on;
}

QString TGamesLogOwnSettingTarget::UserDefinedText(int index) const {
    // Only indexes 0 to 4 exist; any other index reads as an empty text.
    return index >= 0 && index < 5 ? m_userTexts[index] : QString();
}
void TGamesLogOwnSettingTarget::SetUserDefinedText(int index, const QString& text) {
    if (index < 0 || index >= 5)
        return;
    // The text is kept here so that later reads give it as typed, not the window's trimmed or
    // defaulted form.
    m_userTexts[index] = text;
    // As the settings window's edits do: all five into the window, which trims them and gives an
    // empty one its default button text.
    QString* fields[5] = {&m_form.UserDefinedText_Text01, &m_form.UserDefinedText_Text02,
                          &m_form.UserDefinedText_Text03, &m_form.UserDefinedText_Text04,
                          &m_form.UserDefinedText_Text05};
    // All five fields are rewritten every time, so texts set earlier stay in place when the window
    // recomputes its buttons.
    for (int i = 0; i < 5; ++i)
        *fields[i] = m_userTexts[i];
    m_form.SetUserDefinedText();
}

TGamesLogGridFontSetting TGamesLogOwnSettingTarget::GridFont() const {
    const QFont font = m_form.GetGridFont();
    TGamesLogGridFontSetting s;
    s.family = font.family();
    // A font sized in points has no positive pixel size, so its point size is rounded down
    // instead; for example, 10.5 pt is stored as 10.
    s.size = font.pixelSize() > 0 ? font.pixelSize() : int(std::floor(font.pointSizeF()));
    // The style bits are 1 for bold, 2 for italic, 4 for underline and 8 for strike-out, the same
    // bits SetGridFont reads.
    s.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    return s;
}
void TGamesLogOwnSettingTarget::SetGridFont(const TGamesLogGridFontSetting& s) {
    QFont font = m_form.GetGridFont();
    // An empty family keeps the current family.
    if (!s.family.isEmpty())
        font.setFamily(s.family);
    // The size is always set in pixels and clamped to 1..512; for example, 0 becomes 1 and 900
    // becomes 512.
    font.setPixelSize(std::clamp(s.size, 1, kMaxFontPixelSize));
    font.setBold(s.style & 1);
    font.setItalic(s.style & 2);
    font.setUnderline(s.style & 4);
    font.setStrikeOut(s.style & 8);
    m_form.SetGridFont(font);
}

bool TGamesLogOwnSettingTarget::WindowDeactivedClearSelect() const { return m_form.WindowDeactivedClearSelect(); }
void TGamesLogOwnSettingTarget::SetWindowDeactivedClearSelect(bool on) {
    // Only a change is passed on to the window.
    if (on != m_form.WindowDeactivedClearSelect())
        m_form.SetWindowDeactivedClearSelect(on);
}

TGridCellColor TGamesLogOwnSettingTarget::GetBonusTypeColor(TSlumpGraphTargetBonusType key) const {
    return m_form.GetBonusTypeColor(key);
}
void TGamesLogOwnSettingTarget::SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) {
    m_form.SetBonusTypeColor(key, color);
}

int TGamesLogOwnSettingTarget::BGColorOpacity() const { return m_form.BonusTypeColor_BGColorOpacity(); }
void TGamesLogOwnSettingTarget::SetBGColorOpacity(int percent) {
    // The settings window's track bar runs from 0 to 100.
    m_form.SetBonusTypeColor_BGColorOpacity(std::clamp(percent, 0, 100));
}

int TGamesLogOwnSettingTarget::BGColorMode() const { return m_form.BonusTypeColor_BGColorMode(); }
void TGamesLogOwnSettingTarget::SetBGColorMode(int mode) {
    // The document's number is cast straight to the window's mode enum.
    m_form.SetBonusTypeColor_BGColorMode(TSlumpGraphBonusTypeBGColorMode(mode));
}
void TGamesLogOwnSettingTarget::CellColorsRead() {
    // The settings window offers the signal mode only, and showing the mode there sets it.
    m_form.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusSignal);
}

double TGamesLogOwnSettingTarget::ColumnWidth(int tag) const { return m_form.ColumnWidth(tag); }
void TGamesLogOwnSettingTarget::SetColumnWidth(int tag, double width) {
    // The width is clamped to 0..4000 and then rounded to the nearest pixel; for example, 87.5
    // gives 88 and -3 gives 0.
    m_form.SetColumnWidth(tag, int(std::lround(std::clamp(width, 0.0, double(kMaxColumnWidth)))));
}

// This is the fixed number of column tags, whether or not the columns are visible.
int TGamesLogOwnSettingTarget::ColumnCount() const { return kGamesLogColumnCount; }
int TGamesLogOwnSettingTarget::ColumnTagAt(int position) const { return m_form.ColumnTagAt(position); }
// Both positions go to the window unchanged.
void TGamesLogOwnSettingTarget::MoveColumn(int from, int to) { m_form.MoveColumn(from, to); }
