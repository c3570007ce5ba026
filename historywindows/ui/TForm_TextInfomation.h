#pragma once

#include "core/CaptureTypes.h"
#include "historywindows/TextInfomationLabels.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QDateTime;
class QGroupBox;
class QLabel;
class QPushButton;

// What the window reads by itself: the captions the main window's caption items show now (by
// item object name; a null string, for an item that does not exist, leaves the caption alone),
// the name of the model in use, and the clock of the report. Each may be missing.
struct TTextInfomationSources {
    std::function<QString(const QString& captionItemName)> CounterCaptionText;
    std::function<QString()> MachineName;
    std::function<QDateTime()> Now;
};

// "文字情報ウィンドウ": the live figures of the play as plain text in five groups, and a text
// report of them for the clipboard. It has no timer and reads no records by itself: the engine's
// one-second timer, its counting routine and the data reset push records in, the main window's
// text information box passes each row text it writes, and the main window's captions make it
// take their texts again. Values keep coming in while the window is hidden. The labels take
// their newest texts with the next frame (TFrameDrawQueue): the records the engine pushes at
// every coin are kept and written out once per frame, each label with the text of the last call
// that wrote it. ValueLabel and the report give the newest texts.
class TForm_TextInfomation : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TextInfomation(QWidget* parent = nullptr);
    ~TForm_TextInfomation() override;

    void SetSources(TTextInfomationSources sources);

    // ---- Fed by the counting engine --------------------------------------------------------
    // Games, chain counts and real-time coins (not the difference, the bonus counts, the
    // probabilities or the carry-over state, which come from the box).
    void SetNewValues(const TGamesValue& NewGamesValue, const TCoinsValue_New_d1& NewCoinsValue,
                      const TCoinsContinuousTotalValue_New_d1& NewContinuousTotalValue,
                      const TBonusValue& NewBonusValue);
    // The real-time coin group in one repaint, the carry-over state last.
    void SetNewValues_Coins_Realtime(const TCoinsValue_New_d1& NewCoinsValue,
                                     const TCoinsContinuousTotalValue_New_d1& NewContinuousTotalValue);
    // The corrected coin group from the game record, its continuous totals included; the second
    // argument is not read.
    void SetNewValues_Coins_Fixed(const TGamesLogData_New_d1& GamesLogData,
                                  const TCoinsContinuousTotalValue_New_d1& NewContinuousTotalValue);

    // ---- Label setters: the text information box passes the very text it shows -------------
    void SetValueText(TTextInfomationValueLabel label, const QString& NewText);
    // The box's row `row` (see TextInfomationValueLabelOfBoxRow); rows without a label are ignored.
    void SetBoxRowText(int row, const QString& NewText);
    void Games_Total_AllStartGames(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Games_Now_AllStartGames, t);
    }
    void Games_TotalGames(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Now_TotalGames, t); }
    void Games_NowGames1st(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Now_NowGames1st, t); }
    void Games_NowGames2nd(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Now_NowGames2nd, t); }
    void Games_Games1stToatl(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_Games1st, t); }
    void Games_Games2ndTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_Games2nd, t); }
    void Games_ModeNormalTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_Normal, t); }
    void Games_ModeBIGTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_InBIG, t); }
    void Games_ModeREGTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_InREG, t); }
    void Games_ModeARTTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_InART, t); }
    void Games_ModeOPTTotal(const QString& t) { SetValueText(TTextInfomationValueLabel::Games_Total_InOPT, t); }
    void Bonus_BonusCount1Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(0), t); }
    void Bonus_BonusCount2Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(1), t); }
    void Bonus_BonusCount3Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(2), t); }
    void Bonus_BonusCount4Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(3), t); }
    void Bonus_BonusCount5Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(4), t); }
    void Bonus_BonusCount6Value(const QString& t) { SetValueText(TextInfomationBonusCountLabel(5), t); }
    void Bonus_BonusRatio1Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(0), t); }
    void Bonus_BonusRatio2Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(1), t); }
    void Bonus_BonusRatio3Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(2), t); }
    void Bonus_BonusRatio4Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(3), t); }
    void Bonus_BonusRatio5Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(4), t); }
    void Bonus_BonusRatio6Value(const QString& t) { SetValueText(TextInfomationBonusRatioLabel(5), t); }
    void Bonus_TotalRatio1Value(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Bonus_TotalCalcBonusRatio1, t);
    }
    void Bonus_TotalRatio2Value(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Bonus_TotalCalcBonusRatio2, t);
    }
    void Bonus_BonusChainBestCount(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Bonus_BestBonusChainCount, t);
    }
    void Bonus_BonusChainNowCount(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Bonus_NowBonusChainCount, t);
    }
    void Coins_CoinOut(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_TotalCoinOut, t); }
    void Coins_CoinIn(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_TotalCoinIn, t); }
    void Coins_TotalCoins(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_TotalCoins, t); }
    void Coins_PayoutRatio(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_PayoutRatio, t); }
    void Coins_TotalBestCoins(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_TotalHighestCoin, t); }
    void Coins_TotalLowestCoins(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_TotalLowestCoin, t); }
    void Coins_BestHoldingCoins(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_BestHoldingCoin, t); }
    void Coins_NowHoldingCoins(const QString& t) { SetValueText(TTextInfomationValueLabel::Coins_NowHoldingCoin, t); }
    void Coins_BestCoinsContinuousTotal(const QString& t) {
        SetValueText(TTextInfomationValueLabel::Coins_BestContinuousCoin, t);
    }

    // The row captions take the texts the main window's caption items show now.
    void GetCounterCaptionText();
    // "クリップボードへ": the report of what the window shows, onto the clipboard.
    void Button1Click();
    // The report as Button1Click puts it on the clipboard.
    QString ReportText() const;

    // The label, with the texts waiting for the next frame set first.
    QLabel* ValueLabel(TTextInfomationValueLabel label) const;
    // Sets the texts waiting for the next frame now.
    void DrawOwed();
    QLabel* CaptionLabel(TTextInfomationCaptionLabel label) const { return m_captions[size_t(label)]; }

    QGroupBox* GroupBox_1_Games = nullptr;
    QGroupBox* GroupBox_Games_1_Now = nullptr;
    QGroupBox* GroupBox_Games_2_Total = nullptr;
    QGroupBox* GroupBox_2_Bonus = nullptr;
    QGroupBox* GroupBox_3_Coins_Realtime = nullptr;
    QGroupBox* GroupBox_4_Coins_Fixed = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* NewGroup(QWidget* parent, const char* name, const QString& title);
    QLabel* NewCaption(QWidget* parent, TTextInfomationCaptionLabel label);
    // Widens the window where a caption would be cut into its value. A hidden window fits when it
    // next shows: loading a layout changes the counter captions one by one, and each change
    // would measure and lay out the whole window again.
    void FitToCaptions();
    void FitToCaptionsWhenShown();
    bool m_fitOwed = false;
    QLabel* NewValue(QWidget* parent, TTextInfomationValueLabel label);

    std::array<QLabel*, TextInfomationValueLabelCount> m_values{};
    void queue();

    // What waits for the next frame, each with the number of the call that gave it: texts by
    // label, and the newest records of the three record setters (0: none).
    std::array<QString, TextInfomationValueLabelCount> m_owedTexts{};
    std::array<quint64, TextInfomationValueLabelCount> m_owedTextCall{};
    // The records themselves live beside the window's code, so that this header (included by the
    // main window and the program) does not need them.
    struct TOwedRecords;
    std::unique_ptr<TOwedRecords> m_owedRecords;
    quint64 m_owedNewValuesCall = 0;
    quint64 m_owedRealtimeCall = 0;
    quint64 m_owedFixedCall = 0;
    quint64 m_calls = 0;
    bool m_owed = false;
    bool m_queued = false;
    std::array<QLabel*, TextInfomationCaptionLabelCount> m_captions{};
    TTextInfomationSources m_sources;
    int m_rowHeight = 0;
};
