#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

class TFPMCE_Sub_GamesCountAdd;

// The games-count-add page "信号処理設定 - ゲーム数加算": the matrix of game counts against
// signal types.
class TFPMCE_GamesCountAddSetting : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_GamesCountAddSetting(QWidget* parent = nullptr);

    TFPMCE_Sub_GamesCountAdd* SettingSub_GamesCountAdd = nullptr;
};
