// What a user is told of the pictures a layout names but that cannot be shown, loaded through the
// layout editor's menu over the real main window: each file once however many items name it, by
// the name the layout keeps it under, the reason before the name; a file that is not there not at
// all; wherever the layout leaves the user to look (the main window's status line, the editor's
// hint line, the message dialog when neither is to be seen).
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/TSettingsDocument.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"
#include "pictures/TPictureQueue.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestPictures.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <unistd.h>

namespace {
struct TPictureReportRig : TAppFolder, TLayoutEditorRig {};


// The files the layout names, under Layout/pics/, and what the user is to be told of each.
struct TNamedFile {
    QString name;
    QString told; // the line's reason and name, empty for a file that is to say nothing
};

QList<TNamedFile> WriteNamedFiles(TTempAppPath& app) {
    QDir().mkpath(app.path() + QStringLiteral("Layout/pics"));
    app.writeFile(QStringLiteral("Layout/pics/text.png"), QByteArray("This is a text file, not a picture.\n"));
    app.writeFile(QStringLiteral("Layout/pics/wide.png"), PngBytes(PlainPicture(qRgb(0, 90, 0), 9000, 100)));
    app.writeFile(QStringLiteral("Layout/pics/big.bmp"), EncodedPicture(PlainPicture(qRgb(0, 0, 90), 64, 64), "BMP"));
    // 68 MB on the disk's books, next to nothing on the disk.
    if (::truncate(QFile::encodeName(app.path() + QStringLiteral("Layout/pics/big.bmp")).constData(),
                   68 * 1000 * 1000) != 0)
        qFatal("cannot grow big.bmp");
    app.writeFile(QStringLiteral("Layout/pics/icon.ico"), IconHoldingPng(PngBytes(PlainPicture(qRgb(200, 0, 0), 16, 16))));
    // A photo whose data ends a third of the way in: shown as far as it goes.
    const QByteArray photo = EncodedPicture(NoisePicture(640, 480), "JPEG");
    app.writeFile(QStringLiteral("Layout/pics/cut.jpg"), photo.left(photo.size() / 3));
    app.writeFile(QStringLiteral("Layout/pics/fine.png"), PngBytes(PlainPicture(qRgb(90, 90, 0), 150, 30)));
    return {
        {QStringLiteral("text.png"), QStringLiteral("画像を表示できません（%1/5）：画像として読み込めません「pics\\text.png」")},
        {QStringLiteral("wide.png"),
         QStringLiteral("画像を表示できません（%1/5）：画像の一辺が8192ピクセルを超えています「pics\\wide.png」")},
        {QStringLiteral("big.bmp"),
         QStringLiteral("画像を表示できません（%1/5）：ファイルサイズが64MBを超えています「pics\\big.bmp」")},
        {QStringLiteral("icon.ico"), QStringLiteral("画像を表示できません（%1/5）：画像として読み込めません「pics\\icon.ico」")},
        {QStringLiteral("cut.jpg"),
         QStringLiteral("画像の一部しか表示できません（%1/5）：画像のデータが途中で終わっています「pics\\cut.jpg」")},
        {QStringLiteral("missing.png"), QString()},
        {QStringLiteral("fine.png"), QString()},
    };
}
} // namespace

class TestLayoutPictureReport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
        ClearAppStatusMessages();
    }

    // A layout whose 36 picture keys name seven files in turn (four that cannot be shown, a
    // photo cut short, one missing, one fine), each named by five or six keys, loaded through the
    // editor's menu with the status bar on and off, the editor open and closed.
    void eachFileIsToldOnceWhereTheUserLooks_data() {
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("where"); // "status", "editor" or "dialog"
        QTest::newRow("status bar, editor open") << true << true << "editor";
        QTest::newRow("no status bar, editor open") << false << true << "editor";
        QTest::newRow("status bar, editor closed") << true << false << "status";
        QTest::newRow("no status bar, editor closed") << false << false << "dialog";
    }
    void eachFileIsToldOnceWhereTheUserLooks() {
        QFETCH(bool, statusBar);
        QFETCH(bool, editorOpen);
        QFETCH(QString, where);
        TPictureReportRig rig;
        const QList<TNamedFile> files = WriteNamedFiles(rig.app);
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), [&files](int key) {
            return QStringLiteral("pics\\") + files[key % files.size()].name;
        })));
        doc.writeBool(QStringLiteral("WindowClient"), QStringLiteral("ShowStatusBar"), statusBar);
        doc.writeInteger(QStringLiteral("WindowClient"), QStringLiteral("ClientAreaWidth"), 782);
        const QString layout = rig.app.path() + QStringLiteral("Layout/report.RWKT_Layout");
        QVERIFY(doc.saveToFile(layout));

        rig.form.show();
        if (editorOpen)
            rig.editor->show();
        ClearAppStatusMessages();
        // What the status line held before: a load pushes out no more of it than it has files to
        // tell of.
        for (int n = 1; n <= 3; ++n)
            AddAppStatusMessage(QStringLiteral("earlier message %1").arg(n));
        if (where == QLatin1String("dialog"))
            TDialog_MyDialog::answerHook().setNextAnswer(1);
        TFileDialogs::answerHook().setNextAnswer(layout);
        rig.editor->Action_File_LoadLayoutFile();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(rig.form.Layout_AppStatus->isVisible(), statusBar);

        // The status line: one line a file, the first one newest, in the layout's order below it.
        QStringList told;
        for (const TNamedFile& file : files)
            if (!file.told.isEmpty())
                told << file.told.arg(told.size() + 1);
        const TAppStatusHistory& history = AppStatusHistory();
        for (int i = 0; i < told.size(); ++i)
            QVERIFY2(history.entry(i).endsWith(told[i]), qPrintable(history.entry(i)));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(AppStatusLinesContaining(QStringLiteral("earlier message %1").arg(n)), 1);
        for (const TNamedFile& file : files)
            QCOMPARE(AppStatusLinesContaining(file.name), file.told.isEmpty() ? 0 : 1);

        const QString summary = QStringLiteral("画像5個を正しく表示できません");
        const QLabel* hint = rig.editor->Label_StatusBar_FormActionHint;
        QTest::qWait(50);
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        if (where == QLatin1String("editor")) {
            QVERIFY2(hint->text().endsWith(summary), qPrintable(hint->text()));
            for (const QString& line : told)
                QVERIFY(hint->toolTip().contains(line));
            QVERIFY(!hint->toolTip().contains(QStringLiteral("missing.png")));
            QVERIFY(messages.isEmpty());
        } else if (where == QLatin1String("dialog")) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].caption, QStringLiteral("レイアウトファイルの読み込み"));
            QCOMPARE(messages[0].text, summary + QStringLiteral("。\r\n") + told.join(QStringLiteral("\r\n")));
        } else {
            QVERIFY(messages.isEmpty());
        }
        SaveScreenshot(&rig.form, QStringLiteral("layout_picture_report_%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // A layout whose pictures all show, or whose only missing picture turns its switch off, tells
    // nothing.
    void aLayoutWhosePicturesShowTellsNothing() {
        TPictureReportRig rig;
        WriteNamedFiles(rig.app);
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), [](int key) {
            return key % 2 ? QStringLiteral("pics\\fine.png") : QStringLiteral("pics\\missing.png");
        })));
        const QString layout = rig.app.path() + QStringLiteral("Layout/fine.RWKT_Layout");
        QVERIFY(doc.saveToFile(layout));
        rig.form.show();
        rig.editor->show();
        ClearAppStatusMessages();
        TFileDialogs::answerHook().setNextAnswer(layout);
        rig.editor->Action_File_LoadLayoutFile();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QTest::qWait(50);
        QCOMPARE(AppStatusHistory().entry(0), QString());
        QVERIFY(rig.editor->Label_StatusBar_FormActionHint->text().contains(QStringLiteral("レイアウトファイル読み込み")));
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
    }
};

QTEST_MAIN(TestLayoutPictureReport)
#include "test_layout_picture_report.moc"
