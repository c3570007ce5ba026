/*
 * Builds the machine-information-memo entry of the additional-loading settings by passing its kind
 * and three captions to the shared file-entry base, then naming the base's edit box and reference
 * button.
 */
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_MachineInfoMemo.h"

#include <QLineEdit>
#include <QPushButton>

TFPMCE_Sub_AdditionalLoading_MachineInfoMemo::TFPMCE_Sub_AdditionalLoading_MachineInfoMemo(QWidget* parent)
    : TFPMCE_Sub_AdditionalLoadingFile(AdditionalLoadingMemoKind(), QStringLiteral("追加読み込み（機種情報メモ）"),
                                       QStringLiteral("追加読み込み機種情報メモ"),
                                       QStringLiteral("参照ボタンから機種情報メモファイルを選択して下さい。"), parent) {
    setObjectName(QStringLiteral("SettingSub_AdditionalLoad_MachineInfoMemo"));
    // The public fields point at the controls returned by the base's edit() and referenceButton(),
    // so this class adds no widgets of its own, only object names.
    Edit_AdditionalLoading_MachineInfoMemoFile = edit();
    Edit_AdditionalLoading_MachineInfoMemoFile->setObjectName(
        QStringLiteral("Edit_AdditionalLoading_MachineInfoMemoFile"));
    Button_Reference_MachineInfoMemoFile = referenceButton();
    Button_Reference_MachineInfoMemoFile->setObjectName(QStringLiteral("Button_Reference_MachineInfoMemoFile"));
}
