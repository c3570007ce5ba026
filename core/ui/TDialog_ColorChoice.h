#pragma once

#include "core/SharedTypes.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class TColorChoiceControls;

// The colour picker every settings page and window opens from a colour button. It opens right
// below the button without waiting and works as a live preview: each change is written into the
// button at once, so the button's own change handler carries the colour into what it edits.
// "決定" keeps the colour; "キャンセル", Escape or a click anywhere outside puts the colour the
// button had back (the button's handler runs for that too).
//
// One instance for the run (Dialog_ColorChoice() in EditorDialogs.h), shown and hidden.
class TDialog_ColorChoice : public QWidget {
    Q_OBJECT
public:
    explicit TDialog_ColorChoice(QWidget* parent = nullptr);
    ~TDialog_ColorChoice() override;

    // Opens at the target (a TColorButton or a TFPColorChoiceButton) and returns at once. For
    // any other object the dialog opens with what it showed last and writes nothing anywhere.
    void ColorChoiceShow(QObject* target);

    // The colour the calling control gets when the dialog closes: its colour at opening until
    // "決定" replaces it with the chosen one.
    TAlphaColor tempBackupColor = 0xFF000000u;
    // The control that opened the dialog (not owned; none for other objects).
    QPointer<QObject> tempCallingObject;

    TColorChoiceControls* Colors = nullptr;
    QWidget* Rectangle_ColorPanel = nullptr;
    QWidget* Rectangle_ColorList = nullptr;
    QPushButton* Button_PanelChange = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;

    // The client size, fixed.
    static constexpr int kWidth = 266;
    static constexpr int kHeight = 270;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void writeIntoCallingControl(TAlphaColor color);
    void showPanelView();

    // Shown for a calling control and not yet closed: the closing write is still owed.
    bool m_open = false;
};
