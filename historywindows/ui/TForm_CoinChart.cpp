/*
 * Shows a copy of another coin-difference chart in a resizable main window, with a refresh menu, a
 * link to the settings window and a status line. The constructor builds the menus, the status
 * label and a TCoinChartView whose chart becomes FPCoinChart1. CoinChartCopyFromMain is the
 * refresh path, reached from the refresh menu item, from Timer_AutoDataReload and from every
 * showEvent. It copies m_mainChart into FPCoinChart1 and rewrites the label from the global
 * NowGamesStatus and NowCoinsStatus.
 */
#include "historywindows/ui/TForm_CoinChart.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/TCoinChartModel.h"
#include "historywindows/ui/TCoinChartView.h"
#include "historywindows/ui/TFPCoinChart.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>

TForm_CoinChart::TForm_CoinChart(TFPCoinChart* mainChart, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint),
      m_mainChart(mainChart) {
    // Paired with StepProgramCloseProgress in the destructor.
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_CoinChart"));
    setWindowTitle(QStringLiteral("差枚数ウィンドウ"));

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar1"));
    QMenu* setting = bar->addMenu(QStringLiteral("設定"));
    setting->setObjectName(QStringLiteral("MenuItem_Setting_Top"));
    MenuItem_Setting_FormSetting = setting->addAction(QStringLiteral("差枚数ウィンドウの設定"));
    MenuItem_Setting_FormSetting->setObjectName(QStringLiteral("MenuItem_Setting_FormSetting"));
    QMenu* data = bar->addMenu(QStringLiteral("データ"));
    data->setObjectName(QStringLiteral("MenuItem_Data_Top"));
    MenuItem_Data_Refresh = data->addAction(QStringLiteral("最新の情報に更新"));
    MenuItem_Data_Refresh->setObjectName(QStringLiteral("MenuItem_Data_Refresh"));
    connect(MenuItem_Setting_FormSetting, &QAction::triggered, this,
            &TForm_CoinChart::MenuItem_Setting_FormSettingClick);
    connect(MenuItem_Data_Refresh, &QAction::triggered, this, &TForm_CoinChart::CoinChartCopyFromMain);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    Label_Status = new QLabel(statusBar());
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    Label_Status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(Label_Status, 1);

    m_view = new TCoinChartView(this);
    setCentralWidget(m_view);
    // The chart belongs to the view. The settings window reaches it through this public pointer
    // and binds to it.
    FPCoinChart1 = m_view->Chart();
    FPCoinChart1->SetCoinsLineColor(cclBonus_BIG, 0xFFFF0000u);

    // The one-minute interval is only a starting value. The timer is not started here; the
    // settings window's reload handler sets the interval and starts it.
    Timer_AutoDataReload.setInterval(60000);
    // The reload runs whether the window is open or not, so it is current the moment it is shown.
    connect(&Timer_AutoDataReload, &QTimer::timeout, this, &TForm_CoinChart::CoinChartCopyFromMain);

    resize(350, 250);
    SetFormSizeConstraints(this, 300, 250, 2000, 1500);
    CenterFormOnScreen(this);
    // The window's chart starts empty until the first copy.
    FPCoinChart1->ChartDataReset();
}

TForm_CoinChart::~TForm_CoinChart() {
    // Stopping the timer first means no timeout can reach CoinChartCopyFromMain while the window
    // is being torn down.
    Timer_AutoDataReload.stop();
    StepProgramCloseProgress();
}

void TForm_CoinChart::CoinChartCopyFromMain() {
    // The label is reset to zero totals first. When no game has been started (Total_AllStartGames
    // <= 0), the line therefore shows that state instead of stale numbers.
    Label_Status->setText(CoinChartStatusText(0, 0, 0, 0, QString()));
    if (m_mainChart)
        FPCoinChart1->ChartDataCopy(*m_mainChart);
    if (NowGamesStatus.Total_AllStartGames <= 0)
        return;
    // The difference is TotalCoinOut − TotalCoinIn. For example, 1200 out and 1500 in gives −300.
    // The time uses H:mm:ss with no zero padding on the hour, e.g. 9:05:07.
    const QString text = CoinChartStatusText(
        NowGamesStatus.Total_AllStartGames, NowCoinsStatus.TotalCoinOut - NowCoinsStatus.TotalCoinIn,
        NowCoinsStatus.Result_CoinsHighestCount, NowCoinsStatus.Result_CoinsLowestCount,
        QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
    Label_Status->setText(text);
    Label_Status->setToolTip(text);
}

void TForm_CoinChart::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    CoinChartCopyFromMain();
    // Pending events, including any queued by the show, are handled before ChartRefresh redraws
    // the copied data.
    QApplication::processEvents();
    FPCoinChart1->ChartRefresh();
}

// m_settingWindow comes from SetSettingWindow, which is called after this window is constructed.
void TForm_CoinChart::MenuItem_Setting_FormSettingClick() { ShowFormInFront(m_settingWindow); }
