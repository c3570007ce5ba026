/*
 * Builds the games-count-add page: the base's title and description, its object name, and one
 * sub-frame holding the matrix.
 */
#include "modeleditor/ui/TFPMCE_GamesCountAddSetting.h"

#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"

TFPMCE_GamesCountAddSetting::TFPMCE_GamesCountAddSetting(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("信号処理設定 - ゲーム数加算"),
                      QStringLiteral("各ボーナス状況下でのゲーム数加算に関する設定を行う"), parent) {
    setObjectName(QStringLiteral("Setting_02_GamesCountAddSetting"));
    SettingSub_GamesCountAdd = new TFPMCE_Sub_GamesCountAdd;
    AddSubFrame(SettingSub_GamesCountAdd);
}
