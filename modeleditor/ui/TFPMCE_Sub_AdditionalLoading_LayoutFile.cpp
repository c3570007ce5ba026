/*
 * Builds the layout-file entry of the additional-loading settings: the shared file-entry base gets
 * this entry's kind and three captions, and this constructor names the base's controls.
 */
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_LayoutFile.h"

#include <QLineEdit>
#include <QPushButton>

TFPMCE_Sub_AdditionalLoading_LayoutFile::TFPMCE_Sub_AdditionalLoading_LayoutFile(QWidget* parent)
    : TFPMCE_Sub_AdditionalLoadingFile(AdditionalLoadingLayoutKind(),
                                       QStringLiteral("追加読み込み（レイアウトファイル）"),
                                       QStringLiteral("追加読み込みレイアウトファイル"),
                                       QStringLiteral("参照ボタンからレイアウトファイルを選択して下さい。"), parent) {
    setObjectName(QStringLiteral("SettingSub_AdditionalLoad_LayoutFile"));
    // The public fields only point at the controls the base returns from edit() and
    // referenceButton(); no widgets are created here, they are just given this page's object
    // names.
    Edit_AdditionalLoading_LayoutFile = edit();
    Edit_AdditionalLoading_LayoutFile->setObjectName(QStringLiteral("Edit_AdditionalLoading_LayoutFile"));
    Button_Reference_LayoutFile = referenceButton();
    Button_Reference_LayoutFile->setObjectName(QStringLiteral("Button_Reference_LayoutFile"));
}
