// The layout editor as start-up makes it, hidden over the main window: what its construction
// leaves waiting on the event loop.
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <memory>

namespace {
// Counts the requests to polish a widget and to lay one out as they are delivered.
class TRequestCount : public QObject {
public:
    int requests = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PolishRequest || event->type() == QEvent::LayoutRequest)
            ++requests;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

class TestEditorConstruction : public QObject {
    Q_OBJECT
private slots:
    void requestsAreHandedOutPageByPage() {
        TTempAppPath app;
        TForm_Main form;
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        QCoreApplication::sendPostedEvents();

        TRequestCount count;
        qApp->installEventFilter(&count);
        auto editor = std::make_unique<TForm_LayoutEditor>(&form);
        const int handedOut = count.requests;
        QCoreApplication::sendPostedEvents();
        const int leftWaiting = count.requests - handedOut;
        qApp->removeEventFilter(&count);

        // Every control of every page asks for both.
        QVERIFY2(handedOut + leftWaiting > 5000, qPrintable(QString::number(handedOut + leftWaiting)));
        // Qt looks through every waiting event each time a layout asks to be laid out, and the
        // queue keeps the room it once took for the rest of the run: left to pile up over the
        // whole editor, its requests slow start-up down and hold half a megabyte. Each page's are
        // handed out once the page is made, so no more than the last page's few wait.
        QVERIFY2(leftWaiting * 10 < handedOut + leftWaiting,
                 qPrintable(QStringLiteral("%1 of %2 left waiting").arg(leftWaiting).arg(handedOut + leftWaiting)));
    }
};

QTEST_MAIN(TestEditorConstruction)
#include "test_editor_construction.moc"
