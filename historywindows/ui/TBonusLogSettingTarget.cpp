/*
 * Adapts the bonus log settings form and the bonus log window to IBonusLogSettingTarget, so the
 * settings document reads and writes through one interface. Getters read the form's controls or
 * the bonus log window. Setters for switches, colour buttons and edits go through the
 * SetControlValue_ helpers. Font, cell colours, opacity, darkening value, colour mode, widths and
 * column order are called straight on the window that form.BonusLog() returns. Column tags and
 * bonus item indexes are range-checked here; header colour groups and caption items are used
 * directly as array indexes.
 */
#include "historywindows/ui/TBonusLogSettingTarget.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "historywindows/ui/LogGrid.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

TBonusLogSettingTarget::TBonusLogSettingTarget(TForm_BonusLogSetting& form)
    : m_form(form), m_placement(&form.BonusLog()) {}

TAlphaColor TBonusLogSettingTarget::HeaderColor(TGamesLogHeaderColorGroup group) const {
    // The colour is read from the form's button, not from the bonus log window.
    return m_form.HeaderColorButtons[std::size_t(group)]->color();
}
void TBonusLogSettingTarget::SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) {
    SetControlValue_Color(m_form.HeaderColorButtons[std::size_t(group)], color);
}

bool TBonusLogSettingTarget::ColumnSwitch(int tag) const {
    // An invalid tag, or a slot without a switch, reads as off.
    const QCheckBox* sw = IsBonusLogColumnTag(tag) ? m_form.ColumnSwitches[std::size_t(tag)] : nullptr;
    return sw && sw->isChecked();
}
void TBonusLogSettingTarget::SetColumnSwitch(int tag, bool on) {
    // An invalid tag is ignored without touching any switch.
    if (IsBonusLogColumnTag(tag))
        SetControlValue_Bool(m_form.ColumnSwitches[std::size_t(tag)], on);
}

bool TBonusLogSettingTarget::ShowBonusItem(int item) const {
    // Only items 0..kBonusLogShowBonusItemCount-1 are read; any other item reads as off.
    return item >= 0 && item < kBonusLogShowBonusItemCount &&
           m_form.ShowBonusItemSwitches[std::size_t(item)]->isChecked();
}
void TBonusLogSettingTarget::SetShowBonusItem(int item, bool on) {
    if (item >= 0 && item < kBonusLogShowBonusItemCount)
        SetControlValue_Bool(m_form.ShowBonusItemSwitches[std::size_t(item)], on);
}

QString TBonusLogSettingTarget::CaptionText(TBonusLogCaptionItem item) const {
    return m_form.CaptionEdits[std::size_t(item)]->text();
}
void TBonusLogSettingTarget::SetCaptionText(TBonusLogCaptionItem item, const QString& text) {
    SetControlValue_Text(m_form.CaptionEdits[std::size_t(item)], text);
}

// The connected-line flag lives only in the form's switch.
bool TBonusLogSettingTarget::ConnectedLine() const { return m_form.Switch_BonusFlag_ConectedLine->isChecked(); }
void TBonusLogSettingTarget::SetConnectedLine(bool on) {
    SetControlValue_Bool(m_form.Switch_BonusFlag_ConectedLine, on);
}

TGamesLogGridFontSetting TBonusLogSettingTarget::GridFont() const {
    // The font is read from the bonus log window and converted to family, size and style bits.
    return LogGridFontSetting(m_form.BonusLog().GetGridFont());
}
void TBonusLogSettingTarget::SetGridFont(const TGamesLogGridFontSetting& font) {
    // The window's current font is the base, so an empty family in the setting keeps the current
    // family.
    m_form.BonusLog().SetGridFont(LogGridFontFromSetting(m_form.BonusLog().GetGridFont(), font));
}

bool TBonusLogSettingTarget::WindowDeactivedClearSelect() const {
    return m_form.Switch_Cell_WindowDeActive_ClearSelectedRow->isChecked();
}
void TBonusLogSettingTarget::SetWindowDeactivedClearSelect(bool on) {
    // Set directly: the switch's handler runs only when its state changes, so the switch and the
    // window's option change together.
    m_form.Switch_Cell_WindowDeActive_ClearSelectedRow->setChecked(on);
}

TGridCellColor TBonusLogSettingTarget::GetBonusTypeColor(TSlumpGraphTargetBonusType key) const {
    return m_form.BonusLog().GetBonusTypeColor(key);
}
void TBonusLogSettingTarget::SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) {
    m_form.BonusLog().SetBonusTypeColor(key, color);
}

// The opacity is a percent value, as the setter's parameter name shows.
int TBonusLogSettingTarget::BGColorOpacity() const { return m_form.BonusLog().BonusTypeColor_BGColorOpacity(); }
void TBonusLogSettingTarget::SetBGColorOpacity(int percent) {
    m_form.BonusLog().SetBonusTypeColor_BGColorOpacity(percent);
}
int TBonusLogSettingTarget::BonusDivideBGColorDownValue() const {
    return m_form.BonusLog().BonusTypeColor_BonusDivideBGColorDownValue();
}
void TBonusLogSettingTarget::SetBonusDivideBGColorDownValue(int value) {
    m_form.BonusLog().SetBonusTypeColor_BonusDivideBGColorDownValue(value);
}
int TBonusLogSettingTarget::BGColorMode() const { return m_form.BonusLog().BonusTypeColor_BGColorMode(); }
void TBonusLogSettingTarget::SetBGColorMode(int mode) { m_form.BonusLog().SetBonusTypeColor_BGColorMode(mode); }
// Asks the form to take the cell colours over from the bonus log window.
void TBonusLogSettingTarget::CellColorsRead() { m_form.GetBonusLogCellColor(); }

double TBonusLogSettingTarget::ColumnWidth(int tag) const { return m_form.BonusLog().ColumnWidth(tag); }
void TBonusLogSettingTarget::SetColumnWidth(int tag, double width) {
    // The width is rounded to whole pixels, half away from zero; for example, 79.5 becomes 80 and
    // 79.4 becomes 79.
    m_form.BonusLog().SetColumnWidth(tag, int(std::lround(width)));
}

// The count is the fixed number of column tags, not the number of columns currently visible.
int TBonusLogSettingTarget::ColumnCount() const { return kBonusLogColumnCount; }
// position is a place in the current column order; the result is the tag shown there.
int TBonusLogSettingTarget::ColumnTagAt(int position) const { return m_form.BonusLog().ColumnTagAt(position); }
void TBonusLogSettingTarget::MoveColumn(int from, int to) { m_form.BonusLog().MoveColumn(from, to); }
