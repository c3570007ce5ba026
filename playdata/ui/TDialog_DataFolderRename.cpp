/*
 * A modal dialog that renames one sub-folder of a root folder: it shows the old name, lets the
 * user edit the new one, and on "リネーム" asks PickerFolders::RenameSubFolder to do the move. Success
 * or an unchanged name closes it with mrOk, and a vanished folder only beeps. Any other refusal
 * shows the reason while the dialog stays open. ShowRename either runs the dialog with exec or,
 * when the test answer hook is active, feeds it the hook's answer without showing it. One instance
 * is reused for the whole run, so its fields are refilled on each use.
 */
#include "playdata/ui/TDialog_DataFolderRename.h"

#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "playdata/PickerFolders.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QGroupBox* Group(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* col = new QVBoxLayout(box);
    col->addWidget(content);
    return box;
}
} // namespace

TDialog_DataFolderRename::TDialog_DataFolderRename(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TDialog_DataFolderRename"));
    setWindowTitle(QStringLiteral("データフォルダのリネーム"));
    setFixedSize(480, 175);
    auto* col = new QVBoxLayout(this);
    Label_OldFolderName = new QLabel(this);
    Label_OldFolderName->setObjectName(QStringLiteral("Label_OldFolderName"));
    Label_OldFolderName->setTextFormat(Qt::PlainText);
    col->addWidget(Group(QStringLiteral("変更前のデータフォルダ名"), Label_OldFolderName, this));
    Edit_NewFolderName = new QLineEdit(this);
    Edit_NewFolderName->setObjectName(QStringLiteral("Edit_NewFolderName"));
    Edit_NewFolderName->setPlaceholderText(QStringLiteral("新しいデータフォルダ名を入力してください"));
    col->addWidget(Group(QStringLiteral("新しいデータフォルダ名"), Edit_NewFolderName, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Rename = new QPushButton(QStringLiteral("リネーム"), this);
    Button_Rename->setObjectName(QStringLiteral("Button_Rename"));
    Button_Rename->setDefault(true);
    buttons->addWidget(Button_Cancel);
    buttons->addWidget(Button_Rename);
    col->addLayout(buttons);
    connect(Button_Rename, &QPushButton::clicked, this, &TDialog_DataFolderRename::Button_RenameClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TDialog_DataFolderRename::Button_CancelClick);
}

TModalAnswerHook<TDataFolderRenameAnswer, QString>& TDialog_DataFolderRename::answerHook() {
    // A function-local static: one hook is shared by every instance and is created on the first
    // call.
    static TModalAnswerHook<TDataFolderRenameAnswer, QString> hook;
    return hook;
}

// The instance is reused for different folders, so the label and edit are refilled on every show,
// after the base handling.
void TDialog_DataFolderRename::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TDialog_DataFolderRename::FormShow() {
    Label_OldFolderName->setText(TargetFolderName);
    Edit_NewFolderName->setText(TargetFolderName);
}

int TDialog_DataFolderRename::ShowRename() {
    // An empty root falls back to GamesLog/ under the program folder; a root set by the caller or
    // a test is kept.
    if (RootFolder.isEmpty())
        RootFolder = AppPath() + QStringLiteral("GamesLog/");
    // Starting from mrCancel makes the hook path report cancel unless Button_RenameClick reaches
    // done(mrOk), so a refused name leaves it at cancel.
    setResult(mrCancel);
    auto& hook = answerHook();
    if (hook.isActive()) {
        hook.record(TargetFolderName);
        const TDataFolderRenameAnswer answer = hook.takeAnswer(QStringLiteral("rename of %1").arg(TargetFolderName));
        // No showEvent runs on this path, so the fields are filled here before the answer's name
        // overwrites the edit.
        FormShow();
        Edit_NewFolderName->setText(answer.newName);
        if (answer.rename)
            Button_RenameClick();
        return result() == mrOk ? mrOk : mrCancel;
    }
    CenterFormOnScreen(this);
    return exec() == mrOk ? mrOk : mrCancel;
}

void TDialog_DataFolderRename::Button_RenameClick() {
    QString why;
    switch (PickerFolders::RenameSubFolder(RootFolder, TargetFolderName, Edit_NewFolderName->text(), &why)) {
    case PickerFolders::TRenameResult::Renamed:
    case PickerFolders::TRenameResult::Unchanged: done(mrOk); return;
    case PickerFolders::TRenameResult::NotFound:
        // The folder went away meanwhile: nothing to rename.
        PlayMessageBeep(5);
        return;
    case PickerFolders::TRenameResult::InvalidName:
    case PickerFolders::TRenameResult::Exists:
    // These cases leave the switch and show the reason RenameSubFolder put in why; the dialog
    // stays open for another try.
    case PickerFolders::TRenameResult::Failed: break;
    }
    ShowMsgDialog(mmdtError, QStringLiteral("データフォルダのリネーム"), why);
}

void TDialog_DataFolderRename::Button_CancelClick() { done(mrCancel); }

TDialog_DataFolderRename* Dialog_DataFolderRename() {
    static QPointer<TDialog_DataFolderRename> instance;
    // QPointer turns null once the instance has been deleted, so a call after that builds a new
    // one.
    if (!instance) {
        instance = new TDialog_DataFolderRename;
        // A window must go before the application object does; a static cannot see to that.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance.data(), &QObject::deleteLater);
    }
    return instance;
}
