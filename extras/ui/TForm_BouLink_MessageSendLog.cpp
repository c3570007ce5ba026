/*
 * Builds the send-log window: a menu holding one clear action over a two-column table of time and
 * message that the user can select but not edit. SendMessageLogAdd puts each entry in row 0, so
 * older rows move down; clearing drops every row; LogCount and LogMessage read the table back,
 * taking the message from column 1. The window's size is the client constants plus the menu bar's
 * height.
 */
#include "extras/ui/TForm_BouLink_MessageSendLog.h"
#include "core/ui/TPlainHeaderView.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QTableWidget>
#include <QTime>

namespace {
// Only the enabled and selectable flags are set, so a cell can never be edited, whatever the
// grid's edit triggers are.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
} // namespace

TForm_BouLink_MessageSendLog::TForm_BouLink_MessageSendLog(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form_BouLink_MessageSendLog"));
    setWindowTitle(QStringLiteral("棒読みちゃん連携 メッセージ送信ログ"));
    QMenu* menu = menuBar()->addMenu(QStringLiteral("メッセージ"));
    MenuItem1_1_LogClear = menu->addAction(QStringLiteral("ログクリア"));
    MenuItem1_1_LogClear->setObjectName(QStringLiteral("MenuItem1_1_LogClear"));
    connect(MenuItem1_1_LogClear, &QAction::triggered, this, &TForm_BouLink_MessageSendLog::MenuItem1_1_LogClearClick);

    // Starts with no rows; column 0 holds the time and column 1 the message, the column LogMessage
    // reads.
    StringGrid_MessageSendLog = new QTableWidget(0, 2, this);
    UsePlainColumnHeader(StringGrid_MessageSendLog);
    StringGrid_MessageSendLog->setObjectName(QStringLiteral("StringGrid_MessageSendLog"));
    StringGrid_MessageSendLog->setHorizontalHeaderLabels({QStringLiteral("時刻"), QStringLiteral("送信メッセージ")});
    StringGrid_MessageSendLog->setColumnWidth(0, 75);
    StringGrid_MessageSendLog->setColumnWidth(1, 450);
    // The message column takes any width beyond 75 + 450 pixels.
    StringGrid_MessageSendLog->horizontalHeader()->setStretchLastSection(true);
    StringGrid_MessageSendLog->verticalHeader()->setVisible(false);
    StringGrid_MessageSendLog->verticalHeader()->setDefaultSectionSize(22);
    StringGrid_MessageSendLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_MessageSendLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCentralWidget(StringGrid_MessageSendLog);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TForm_BouLink_MessageSendLog::SendMessageLogAdd(const QString& SendMessage) {
    QTableWidget* grid = StringGrid_MessageSendLog;
    // Painting is held off over the insert and both setItem calls, so the grid repaints once per
    // entry.
    grid->setUpdatesEnabled(false);
    grid->insertRow(0);
    // "H:mm:ss" gives hours without a leading zero, for example "9:05:07".
    grid->setItem(0, 0, ReadOnlyItem(QTime::currentTime().toString(QStringLiteral("H:mm:ss"))));
    grid->setItem(0, 1, ReadOnlyItem(SendMessage));
    grid->setUpdatesEnabled(true);
}

// Setting the row count to zero removes every row together with its items.
void TForm_BouLink_MessageSendLog::MenuItem1_1_LogClearClick() { StringGrid_MessageSendLog->setRowCount(0); }

int TForm_BouLink_MessageSendLog::LogCount() const { return StringGrid_MessageSendLog->rowCount(); }

QString TForm_BouLink_MessageSendLog::LogMessage(int row) const {
    const QTableWidgetItem* item = StringGrid_MessageSendLog->item(row, 1);
    // A row with no message item, or a row out of range, gives an empty string rather than a null
    // dereference.
    return item ? item->text() : QString();
}
