#pragma once

#include "core/SharedTypes.h"
#include "core/ui/TModalAnswerHook.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <functional>
#include <memory>

class IFontDialogTarget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TComboTrackBar;
class TDialog_FontSelectBase;

// One opening of a font dialog, as the answer hook records it: the font (and colour) it showed.
struct TFontDialogRequest {
    QString dialog; // the dialog's class name
    bool hasTarget = false;
    QFont font;
    TAlphaColor color = 0xFF000000u;
};

// An answer in place of a user: what the user does while the dialog is open (working its
// controls, which apply live as they would for a user), then "決定" (ok) or "キャンセル".
struct TFontDialogAnswer {
    std::function<void(TDialog_FontSelectBase&)> userActions;
    bool ok = false;
};

// What the two font dialogs share: the family list of the installed fonts (by character set),
// the style switches, the size (pixels, 8..128), the sample and the live preview into the
// target. Opening shows the target's font and changes nothing; every change the user then makes
// goes to the sample and at once to the target. "決定" keeps what was applied, "キャンセル"
// (Escape, the window's close button) writes the font the target had back.
//
// A font outside 8..128 pixels puts the size control at the nearest end, but the target keeps
// its own size until the user moves that control.
class TDialog_FontSelectBase : public QDialog {
    Q_OBJECT
public:
    ~TDialog_FontSelectBase() override;

    QGroupBox* GroupBox_FontName = nullptr;
    QComboBox* PopupBox_FontCharSet = nullptr;
    QListWidget* ListBox_FontList = nullptr;
    QGroupBox* GroupBox_FontStyle = nullptr;
    QCheckBox* Switch_FontStyle_Bold = nullptr;
    QCheckBox* Switch_FontStyle_Italic = nullptr;
    QCheckBox* Switch_FontStyle_UnderLine = nullptr;
    QCheckBox* Switch_FontStyle_StrikeOut = nullptr;
    QGroupBox* GroupBox_FontSize = nullptr;
    TComboTrackBar* ComboTrackBar_FontSize = nullptr;
    QLabel* Label_UseFontName_Caption = nullptr;
    QLabel* Label_UseFontName = nullptr;
    QWidget* Rectangle_FontSample = nullptr;
    QLabel* Label_SampleText = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;

    // The font and colour being chosen (the sample's), and those the target had at opening.
    QFont SampleFont() const { return m_sampleFont; }
    TAlphaColor SampleFontColor() const { return m_sampleColor; }
    QFont BackupFont() const { return m_backupFont; }
    TAlphaColor BackupFontColor() const { return m_backupColor; }

    // The target of the current (or last) opening; none before the first.
    IFontDialogTarget* ReturnValueObject() const { return m_target; }

    // Picks the family in the list as a click on its entry would; false when it is not listed.
    bool ChooseFontFamily(const QString& family);
    // Lists the families of the popup's character set again and selects the current one.
    void BuildFontList();
    void SelectCurrentFontInList();

    // Answers in place of a user for both font dialogs (see TModalAnswerHook).
    static TModalAnswerHook<TFontDialogAnswer, TFontDialogRequest>& answerHook();

    void reject() override;

protected:
    explicit TDialog_FontSelectBase(bool withColor, QWidget* parent = nullptr);

    // Opens modally for the target (none: the dialog shows what it showed last and changes
    // nothing) and returns when it is closed.
    int OpenFor(IFontDialogTarget* target);
    // The same for a label (see kLabelAutoSizeProperty).
    int OpenFor(QLabel* label);

    // The dialog with colour shows the backup colour in its colour controls.
    virtual void ShowBackupColor(TAlphaColor color) {}
    // The family an entry stands for.
    virtual QString FamilyOfEntry(const QString& text) const { return text; }
    // A colour the user chose in the derived dialog's controls.
    void ColorChangedByUser(TAlphaColor color);

    void showEvent(QShowEvent* event) override;

    // The row of columns: font list, style and size with the sample; the dialog with colour
    // adds its colour column.
    QHBoxLayout* m_columns = nullptr;

private:
    int runOpening();
    void takeBackup();
    void showSample();
    void applyToTarget(const QFont& font, TAlphaColor color);
    void familyEntryChanged(QListWidgetItem* item);
    void styleSwitchChanged();
    void sizeChanged(int size);
    void okClicked();

    const bool m_withColor;
    IFontDialogTarget* m_target = nullptr;
    // A QLabel target is worked through an adapter the dialog owns.
    std::unique_ptr<IFontDialogTarget> m_labelTarget;
    QFont m_backupFont;
    TAlphaColor m_backupColor = 0xFF000000u;
    QFont m_sampleFont;
    TAlphaColor m_sampleColor = 0xFF000000u;
    // Set while the dialog shows values in its own controls: their handlers apply nothing.
    bool m_settingControls = false;
    // Set from opening to closing: only then is the target written (it may be gone later).
    bool m_opened = false;
};
