#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QLineEdit;

// The captions of the four game counters of the main window.
class TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption(QWidget* parent = nullptr);

    QLineEdit* Edit_Games_AllStartGames_CounterCaption = nullptr;
    QLineEdit* Edit_Games_TotalGames_CounterCaption = nullptr;
    QLineEdit* Edit_Games_Games1st_CounterCaption = nullptr;
    QLineEdit* Edit_Games_Games2nd_CounterCaption = nullptr;
};
