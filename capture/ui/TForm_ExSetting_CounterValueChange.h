#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TForm_DataCapture;

// "カウント数値変更" (from the extra menu): overwrites the live game and bonus counts. Each show
// loads the current values and a fresh four-digit code; a change needs the code typed back and a
// Yes in a warning, then every counter and ratio on the main window follows through the engine.
class TForm_ExSetting_CounterValueChange : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExSetting_CounterValueChange(TForm_DataCapture& engine, QWidget* parent = nullptr);

    // The confirmation code the window shows now.
    int ChangeCheckPass = 0;

    QSpinBox* NumberBox_GamesTotal = nullptr;
    QSpinBox* NumberBox_Games1st = nullptr;
    QSpinBox* NumberBox_Games2nd = nullptr;
    QSpinBox* NumberBox_Bonus[8] = {};
    QLineEdit* Edit_GamesAllStart = nullptr;
    QLabel* Label_CheckCode = nullptr;
    QLineEdit* Edit_CheckCode = nullptr;
    QPushButton* Button_ReloadValue = nullptr;
    QPushButton* Button_ChangeValueExecute = nullptr;

    // "現在値取得" (also on every show): the boxes take the live values, the games boxes at most the
    // all-starts count.
    void LoadCurrentValues();
    // "変更実施": true when the counts were changed (right code and Yes).
    bool ChangeValueExecute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NewCheckCode();

    TForm_DataCapture& m_engine;
};
