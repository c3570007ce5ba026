/*
 * Builds the additional-loading page from two file sub-frames: the layout file first, with the
 * machine memo below it, following the order of the AddSubFrame calls.
 */
#include "modeleditor/ui/TFPMCE_Setting_AdditionalLoading.h"

#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_LayoutFile.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_MachineInfoMemo.h"

TFPMCE_Setting_AdditionalLoading::TFPMCE_Setting_AdditionalLoading(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("追加読み込みファイル設定"),
                      QStringLiteral("機種定義ファイルを読み込んだ際に、追加して読み込むファイルを指定する。"),
                      parent) {
    setObjectName(QStringLiteral("Setting_08_AdditionalLoadingSetting"));
    SettingSub_AdditionalLoad_LayoutFile = new TFPMCE_Sub_AdditionalLoading_LayoutFile;
    AddSubFrame(SettingSub_AdditionalLoad_LayoutFile);
    SettingSub_AdditionalLoad_MachineInfoMemo = new TFPMCE_Sub_AdditionalLoading_MachineInfoMemo;
    AddSubFrame(SettingSub_AdditionalLoad_MachineInfoMemo);
}
