#pragma once

#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class TCoinChartView;
class TFPCoinChart;

// "差枚数ウィンドウ": a copy of the main window's coin-difference chart in a resizable window of
// its own, with a status line of the live totals. The copy is taken on demand (menu, showing the
// window, the reload timer, the data reset and the play-data workflows); the window's chart gets
// no live points.
class TForm_CoinChart : public QMainWindow {
    Q_OBJECT
public:
    // mainChart: the chart copied (the main window's Info_CoinChart); none leaves the window empty.
    explicit TForm_CoinChart(TFPCoinChart* mainChart = nullptr, QWidget* parent = nullptr);
    ~TForm_CoinChart() override;

    // Copies the main chart and writes the status line of the live totals.
    void CoinChartCopyFromMain();
    void SetMainChart(TFPCoinChart* chart) { m_mainChart = chart; }
    // The settings window the menu shows (created after this window).
    void SetSettingWindow(QWidget* window) { m_settingWindow = window; }

    TFPCoinChart* FPCoinChart1 = nullptr;
    QAction* MenuItem_Setting_FormSetting = nullptr;
    QAction* MenuItem_Data_Refresh = nullptr;
    QLabel* Label_Status = nullptr;
    QTimer Timer_AutoDataReload;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MenuItem_Setting_FormSettingClick();

    TCoinChartView* m_view = nullptr;
    TFPCoinChart* m_mainChart = nullptr;
    QWidget* m_settingWindow = nullptr;
};
