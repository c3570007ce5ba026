#pragma once

#include "windowsettings/IGamesLogSettingTarget.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <array>

class TForm_GamesLog;

// The games log window as its own settings document sees it, standing in for the settings
// window that owns the document once it exists: values go straight into the window, the five
// user texts are kept as typed (as the settings window's edits would), and the colour mode ends
// as the signal mode, the only one that window offers.
class TGamesLogOwnSettingTarget : public IGamesLogSettingTarget {
public:
    explicit TGamesLogOwnSettingTarget(TForm_GamesLog& form);

    IFormPlacement& GamesLogPlacement() override { return m_placement; }
    const IFormPlacement& GamesLogPlacement() const override { return m_placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup group) const override;
    void SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) override;
    bool ColumnVisible(int tag) const override;
    void SetColumnVisible(int tag, bool visible) override;
    bool BonusAddTextSwitch(TGamesLogBonusAddTextItem item) const override;
    void SetBonusAddTextSwitch(TGamesLogBonusAddTextItem item, bool on) override;
    QString UserDefinedText(int index) const override;
    void SetUserDefinedText(int index, const QString& text) override;
    TGamesLogGridFontSetting GridFont() const override;
    void SetGridFont(const TGamesLogGridFontSetting& font) override;
    bool WindowDeactivedClearSelect() const override;
    void SetWindowDeactivedClearSelect(bool on) override;
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const override;
    void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) override;
    int BGColorOpacity() const override;
    void SetBGColorOpacity(int percent) override;
    int BGColorMode() const override;
    void SetBGColorMode(int mode) override;
    void CellColorsRead() override;
    double ColumnWidth(int tag) const override;
    void SetColumnWidth(int tag, double width) override;
    int ColumnCount() const override;
    int ColumnTagAt(int position) const override;
    void MoveColumn(int from, int to) override;

private:
    bool* switchField(TGamesLogBonusAddTextItem item) const;

    TForm_GamesLog& m_form;
    TWidgetFormPlacement m_placement;
    std::array<QString, 5> m_userTexts;
};
