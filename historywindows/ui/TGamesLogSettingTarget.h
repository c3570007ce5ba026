#pragma once

#include "windowsettings/IFormPlacement.h"
#include "windowsettings/IGamesLogSettingTarget.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

class TForm_GamesLog;
class TForm_GamesLogSetting;

// The games log settings document as the settings window owns it. Values the window has a
// control for go into that control through the control-value setters, whose one handler call
// carries each into the games log window; the grid font, the colour pairs, the opacity, the
// mode, the widths and the order go straight into the games log window, and the settings window
// then shows the colours. The writer reads the same controls and the games log window back.
//
// Values read from a document are kept within what their controls and the desktop allow: the
// games log window's size within the desktop, opacity 0..100, font size 8..128, widths
// 0..4000.
class TGamesLogSettingTarget : public IGamesLogSettingTarget, private IFormPlacement {
public:
    TGamesLogSettingTarget(TForm_GamesLogSetting& window, TForm_GamesLog& gamesLog);

    IFormPlacement& GamesLogPlacement() override { return *this; }
    const IFormPlacement& GamesLogPlacement() const override { return *this; }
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
    // The games log window's placement; its size stays within the desktop.
    int Top() const override { return m_placement.Top(); }
    int Left() const override { return m_placement.Left(); }
    int Width() const override { return m_placement.Width(); }
    int Height() const override { return m_placement.Height(); }
    void SetTop(int top) override { m_placement.SetTop(top); }
    void SetLeft(int left) override { m_placement.SetLeft(left); }
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    QPoint CenteredPos() const override { return m_placement.CenteredPos(); }
    void KeepOnDesktop() override { m_placement.KeepOnDesktop(); }
    TFormNormalBounds NormalBounds() const override { return m_placement.NormalBounds(); }

    int memoSwitchOf(TGamesLogBonusAddTextItem item) const;

    TForm_GamesLogSetting& m_window;
    TForm_GamesLog& m_gamesLog;
    TWidgetFormPlacement m_placement;
};
