#include "mainwindow/ui/TForm_Main.h"

#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaultClientArea() {
        TForm_Main w;
        w.show();
        QCOMPARE(w.clientAreaSize(), QSize(760, 500));
        QCOMPARE(w.objectName(), QStringLiteral("TForm_Main"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
