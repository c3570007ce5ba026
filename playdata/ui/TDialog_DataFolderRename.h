#pragma once

// "データフォルダのリネーム": renames one data folder directly inside GamesLog/. The new name must
// name a folder there and nothing else (no separator, "." or "..", drive letter or control
// character, not empty) and must not exist yet; the folder is moved in one step or not at all,
// and what went wrong is said in a message while the dialog stays open. One instance for the run
// (Dialog_DataFolderRename()).

#include "core/ui/TModalAnswerHook.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// How a test answers the dialog: what it types, and whether it clicks "リネーム" (once; a refused
// name then closes the dialog as "キャンセル" would) or "キャンセル".
struct TDataFolderRenameAnswer {
    QString newName;
    bool rename = true;
};

class TDialog_DataFolderRename : public QDialog {
    Q_OBJECT
public:
    explicit TDialog_DataFolderRename(QWidget* parent = nullptr);

    // The folder to rename, relative to GamesLog/, with a trailing separator.
    QString TargetFolderName;
    // GamesLog/ of the program folder; tests may point it elsewhere.
    QString RootFolder;

    // Shows the dialog modally: 1 (OK) after a rename (or an unchanged name), 2 (Cancel).
    int ShowRename();

    void FormShow();
    void Button_RenameClick();
    void Button_CancelClick();

    QLabel* Label_OldFolderName = nullptr;
    QLineEdit* Edit_NewFolderName = nullptr;
    QPushButton* Button_Rename = nullptr;
    QPushButton* Button_Cancel = nullptr;

    static TModalAnswerHook<TDataFolderRenameAnswer, QString>& answerHook();

protected:
    void showEvent(QShowEvent* event) override;
};

// The one rename dialog of the run, created on first use.
TDialog_DataFolderRename* Dialog_DataFolderRename();
