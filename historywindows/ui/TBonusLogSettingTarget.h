#pragma once

#include "windowsettings/IBonusLogSettingTarget.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

class TForm_BonusLogSetting;

// The bonus log settings window and the bonus log window as their document sees them: switches,
// colour buttons and edits are set through the control-value setters, so that each control's
// handler carries the value on into the bonus log window at once; font, cell colours, opacity,
// darkening, mode, widths and order go straight into the bonus log window.
class TBonusLogSettingTarget : public IBonusLogSettingTarget {
public:
    explicit TBonusLogSettingTarget(TForm_BonusLogSetting& form);

    IFormPlacement& BonusLogPlacement() override { return m_placement; }
    const IFormPlacement& BonusLogPlacement() const override { return m_placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup group) const override;
    void SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) override;
    bool ColumnSwitch(int tag) const override;
    void SetColumnSwitch(int tag, bool on) override;
    bool ShowBonusItem(int item) const override;
    void SetShowBonusItem(int item, bool on) override;
    QString CaptionText(TBonusLogCaptionItem item) const override;
    void SetCaptionText(TBonusLogCaptionItem item, const QString& text) override;
    bool ConnectedLine() const override;
    void SetConnectedLine(bool on) override;
    TGamesLogGridFontSetting GridFont() const override;
    void SetGridFont(const TGamesLogGridFontSetting& font) override;
    bool WindowDeactivedClearSelect() const override;
    void SetWindowDeactivedClearSelect(bool on) override;
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const override;
    void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) override;
    int BGColorOpacity() const override;
    void SetBGColorOpacity(int percent) override;
    int BonusDivideBGColorDownValue() const override;
    void SetBonusDivideBGColorDownValue(int value) override;
    int BGColorMode() const override;
    void SetBGColorMode(int mode) override;
    void CellColorsRead() override;
    double ColumnWidth(int tag) const override;
    void SetColumnWidth(int tag, double width) override;
    int ColumnCount() const override;
    int ColumnTagAt(int position) const override;
    void MoveColumn(int from, int to) override;

private:
    TForm_BonusLogSetting& m_form;
    TWidgetFormPlacement m_placement;
};
