#pragma once

#include "core/SharedTypes.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;
class TColorPanel;
class TColorSwatch;
class TComboTrackBar;

// The colour controls that the colour dialog and the font dialog with colour share: the colour
// panel, the sample box, a track bar per byte, the colour code and the list of named colours.
// The controls are created as children of the given parent; the dialog places them.
//
// Every change passes through one routine that shows the colour in all the other controls
// with their own change handling held off, then reports the colour once (colorChosen).
class TColorChoiceControls : public QObject {
    Q_OBJECT
public:
    struct TOptions {
        QString panelName;                // object name of the colour panel
        QString captions[4];              // alpha, red, green, blue
        bool codeOnEveryKeystroke = true; // else the code is read when the user commits it
    };
    TColorChoiceControls(QWidget* parent, const TOptions& options);

    TColorPanel* ColorPanel = nullptr;
    TColorSwatch* ColorBox_ColorSample = nullptr;
    TComboTrackBar* ComboTrackBar_Color_Alpha = nullptr;
    TComboTrackBar* ComboTrackBar_Color_Red = nullptr;
    TComboTrackBar* ComboTrackBar_Color_Green = nullptr;
    TComboTrackBar* ComboTrackBar_Color_Blue = nullptr;
    QLabel* Label_ColorValue = nullptr;
    QLineEdit* Edit_ColorValue = nullptr;
    QListWidget* ColorListBox1 = nullptr;

    // The colour shown (the panel's).
    TAlphaColor color() const;
    // Shows the colour in every control without reporting it (a dialog opening).
    void ShowColor(TAlphaColor color);

    // Set while the routine distributes a colour; the controls' handlers do nothing then.
    bool NowColorChanging = false;

signals:
    // The user chose a colour with one of the controls.
    void colorChosen(TAlphaColor color);

private:
    enum class Source { None, Panel, TrackBar, Edit };
    void SetDialogColor(Source source, TAlphaColor value, bool report);
    void panelChanged(TAlphaColor color);
    void trackBarChanged();
    void codeTyped(const QString& text);
    void codeCommitted();
    void namedColorClicked(QListWidgetItem* item);
    void setCodeText(const QString& text);

    bool m_codeOnEveryKeystroke = true;
};
