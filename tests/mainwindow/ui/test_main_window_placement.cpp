/*
 * Checks where the main window opens and that it saves its position. Each test creates a temporary
 * application folder with TTempAppPath and may write a FormMain.Setting document under AppSetting.
 * It then fixes the Shift-key state with SetShiftKeyDownOverride and constructs TForm_Main. The
 * window's position is compared either with the stored Left/Top point (30, 40) or with the centred
 * point for its frame size. cleanup clears the override after every test function, so each test
 * starts without it.
 */
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "mainwindow/ui/TForm_Main.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// Builds the settings document byte for byte, with CRLF line ends, Top 40 and Left 30. An empty
// firstTime leaves out the FirstTime entry altogether, which is how the "no FirstTime" row is
// made. The destruction test compares the written file with this output for "False", so spacing
// and order here must match exactly what the window writes.
QByteArray mainFormDocument(const QByteArray& firstTime) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<FormSetting_MainForm>\r\n"
           "  <Form>\r\n"
           "    <Form Name=\"Top\">40</Form>\r\n"
           "    <Form Name=\"Left\">30</Form>\r\n" +
           (firstTime.isEmpty() ? QByteArray() : "    <Form Name=\"FirstTime\">" + firstTime + "</Form>\r\n") +
           "  </Form>\r\n"
           "</FormSetting_MainForm>\r\n";
}

// The expected centre uses the same CalcCenteredFormPos as the window and the frame
// (border-included) size, so it follows whatever screen the test runs on.
QPoint centred(const QWidget& w) { return CalcCenteredFormPos(w.frameGeometry().width(), w.frameGeometry().height()); }
} // namespace

class TestMainWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetShiftKeyDownOverride(std::nullopt); }

    void storedPlacement_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("atStored");
        // Only a readable document with FirstTime "False" and Shift not held gives the stored
        // point. Shift, a missing file, FirstTime "True" or no FirstTime entry all give the
        // centred point.
        QTest::newRow("restored") << mainFormDocument("False") << false << true;
        QTest::newRow("Shift skips the document") << mainFormDocument("False") << true << false;
        QTest::newRow("no document: centred") << QByteArray() << false << false;
        QTest::newRow("FirstTime centres") << mainFormDocument("True") << false << false;
        QTest::newRow("no FirstTime centres") << mainFormDocument("") << false << false;
    }
    void storedPlacement() {
        QFETCH(QByteArray, file);
        QFETCH(bool, shift);
        QFETCH(bool, atStored);
        TTempAppPath app;
        if (!file.isEmpty())
            app.writeFile(QStringLiteral("AppSetting/FormMain.Setting"), file);
        SetShiftKeyDownOverride(shift);
        TForm_Main w;
        // QPoint(30, 40) is x from Left and y from Top.
        QCOMPARE(w.pos(), atStored ? QPoint(30, 40) : centred(w));
    }

    void brokenDocumentIsReportedAndTheWindowCentred() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("AppSetting/FormMain.Setting"), "<FormSetting_MainForm><Form>");
        SetShiftKeyDownOverride(false);
        TForm_Main w;
        QCOMPARE(w.pos(), centred(w));
        // Only the end of the entry is compared, so any prefix the status history puts before a
        // message does not matter.
        QVERIFY(AppStatusHistory().entry(0).endsWith(
            QStringLiteral("メインフォームの位置情報(FormMain.Setting)が壊れているため、画面中央に表示します。")));
    }

    void destructionWritesThePlacement() {
        TTempAppPath app;
        SetShiftKeyDownOverride(false);
        {
            TForm_Main w;
            // The window lives in its own block so that its destructor has written the file before
            // the file is opened.
            w.move(30, 40);
        }
        QFile f(app.path() + QStringLiteral("AppSetting/FormMain.Setting"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), mainFormDocument("False"));
    }
};

QTEST_MAIN(TestMainWindowPlacement)
#include "test_main_window_placement.moc"
