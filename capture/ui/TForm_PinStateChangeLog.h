#pragma once

#include "capture/TPinStateChangeLogPager.h"

#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QVBoxLayout;
class TPinStateChangeLog;
class TPinStateChangeLogGridModel;

// "PIN状態変化ログ": the pin-state-change log in two grids, the newest 100 events (newest at
// the top) and the whole log in pages of 10,000. The grids compute their cells from the store
// when drawn; the newest grid follows the log once a second. The store is the process-wide log
// unless a test gives another.
class TForm_PinStateChangeLog : public QWidget {
    Q_OBJECT
public:
    explicit TForm_PinStateChangeLog(TPinStateChangeLog* store = nullptr, QWidget* parent = nullptr);
    ~TForm_PinStateChangeLog() override;

    // Empties the log (the engine's data reset, a play-data load, the clear action).
    void PinStateChangeLogReset();
    // A reset is under way: the grids draw nothing.
    bool NowPinChangeDataClearExecuting() const { return m_clearExecuting; }
    // Redraws the newest grid when the log changed since the last redraw (Timer1's tick).
    void Timer1Timer();
    // Redraws the history grid's page (PinStateChangeOldLogRefresh).
    void PinStateChangeOldLogRefresh();
    // The clear action: asks, then resets.
    void Action_LogData_ClearExecute();

    TPinStateChangeLog& Store() const { return *m_store; }
    const TPinStateChangeLogPager& Pager() const { return m_pager; }

    QAction* Action_LogData_Clear = nullptr;
    QTableView* Grid_PinStateChangeLog_Newest100 = nullptr;
    QTableView* Grid_PinStateChange_OldLog = nullptr;
    QLabel* Label_OldLog_ShowDataRange = nullptr;
    QLabel* Label_OldLog_PageIndex = nullptr;
    QPushButton* Button_Newest100_Top = nullptr;
    QPushButton* Button_Newest100_Down = nullptr;
    QPushButton* Button_OldLog_First = nullptr;
    QPushButton* Button_OldLog_Prev = nullptr;
    QPushButton* Button_OldLog_Next = nullptr;
    QPushButton* Button_OldLog_Last = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTimer Timer1;

private:
    // A captioned half of the splitter holding a grid over the model; returns its layout.
    QVBoxLayout* NewGridBox(const QString& caption, TPinStateChangeLogGridModel* model, const char* name,
                            QTableView*& grid);
    void PageButton(bool changed);

    TPinStateChangeLog* m_store;
    TPinStateChangeLogPager m_pager;
    TPinStateChangeLogGridModel* m_newestModel = nullptr;
    TPinStateChangeLogGridModel* m_pageModel = nullptr;
    // The store's change serial the newest grid last showed.
    quint64 m_shownSerial = ~quint64(0);
    bool m_clearExecuting = false;
};
