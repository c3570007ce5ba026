#pragma once

#include "core/ui/TDialog_FontSelectBase.h"

class QPushButton;
class QStackedWidget;
class TColorChoiceControls;

// The font dialog with colour ("フォント選択"): caption labels, the coin payout log, the
// bonus-hit zone, the coin-difference chart and the text information item choose family,
// size, style and text colour with it. The colour controls work as in the colour dialog,
// except that the colour code is read when the user commits it.
class TDialog_FontSelect : public TDialog_FontSelectBase {
    Q_OBJECT
public:
    explicit TDialog_FontSelect(QWidget* parent = nullptr);

    // Shows the dialog modally for the target and returns when it is closed; the target
    // carries the result.
    void OpenDialog2(IFontDialogTarget* target) { OpenFor(target); }
    void OpenDialog2(QLabel* label) { OpenFor(label); }

    QGroupBox* GroupBox_FontColor = nullptr;
    // The colour panel page and the named-colour list page, switched by "切替".
    QStackedWidget* TabControl_ColorChoice = nullptr;
    QWidget* TabItem1_ColorPanel = nullptr;
    QWidget* TabItem2_ColorList = nullptr;
    QPushButton* Button_ColorSelectChange = nullptr;
    TColorChoiceControls* Colors = nullptr;

protected:
    void ShowBackupColor(TAlphaColor color) override;
    QString FamilyOfEntry(const QString& text) const override { return text.trimmed(); }
};
