// What a user is told of the pictures a layout names but that cannot be shown, loaded through the
// layout editor's menu, the main window's menu and at the program's start-up: each file once
// however many items name it, by the name the layout keeps it under, the reason before the name,
// in the order the layout names them; a file that is not there not at all; wherever the layout
// leaves the user to look (the main window's status line, the editor's hint line, the message
// dialog when neither can show them all), after the load's own line.
#include "capture/MachineConfigFile.h"
#include "capture/TForm_DataCapture.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/TSettingsDocument.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/StartupProgress.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TForm_Main.h"
#include "pictures/TPictureQueue.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "program/TProgram.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TestPictures.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {
struct TPictureReportRig : TAppFolder, TLayoutEditorRig {};

// The picture files below Layout/, each with what the user is to be told of it (the reason and
// the name the layout keeps it under are the test's own: the name is set per layout).
void WritePictureFiles(TTempAppPath& app) {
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
    // One whose end marker stands in the middle of its scan: shown as far as it goes, broken.
    const qsizetype scan = JpegSegments::EndOfSegment(photo, JpegSegments::MarkersOf(photo, 0xDA).first());
    qsizetype middle = (scan + photo.size()) / 2;
    while (uchar(photo[middle - 1]) == 0xFF)
        ++middle;
    app.writeFile(QStringLiteral("Layout/pics/broken.jpg"),
                  photo.left(middle) + QByteArray("\xFF\xD9", 2) + photo.mid(middle));
    app.writeFile(QStringLiteral("Layout/pics/fine.png"), PngBytes(PlainPicture(qRgb(90, 90, 0), 150, 30)));
    // A picture a digit strip cannot be cut from: 320 is no multiple of fifteen.
    app.writeFile(QStringLiteral("Layout/pics/fine320.png"), PngBytes(PlainPicture(qRgb(90, 0, 90), 320, 32)));
    QDir().mkpath(app.path() + QStringLiteral("Layout/many"));
    for (int n = 1; n <= 9; ++n)
        app.writeFile(QStringLiteral("Layout/many/bad%1.png").arg(n, 2, 10, QLatin1Char('0')),
                      QByteArray("not a picture either\n"));
}

// A layout: the stored picture name of each picture key (empty: none), and the lines the user is
// to read, in order, without their numbers ("%1" stands for 「（n/N）」).
struct TReportLayout {
    std::function<QString(int key)> names;
    QStringList told;
};

const QString kText = QStringLiteral("画像を表示できません%1：画像として読み込めません「%2」");

TReportLayout ReportLayout(const QString& name) {
    const QString wide = QStringLiteral("画像を表示できません%1：画像の一辺が8192ピクセルを超えています「pics\\wide.png」");
    const QString big = QStringLiteral("画像を表示できません%1：ファイルサイズが64MBを超えています「pics\\big.bmp」");
    if (name == QLatin1String("mixed")) {
        // Seven files in turn over every key, each named by five or six of them: four that
        // cannot be shown, a photo cut short, one missing, one fine.
        static const QStringList files = {"text.png", "wide.png", "big.bmp", "icon.ico", "cut.jpg", "missing.png", "fine.png"};
        return {[](int key) { return QStringLiteral("pics\\") + files[key % files.size()]; },
                {kText.arg(QStringLiteral("%1"), QStringLiteral("pics\\text.png")), wide, big,
                 kText.arg(QStringLiteral("%1"), QStringLiteral("pics\\icon.ico")),
                 QStringLiteral("画像の一部しか表示できません%1：画像のデータが途中で終わっています「pics\\cut.jpg」")}};
    }
    if (name == QLatin1String("all refused")) {
        // Each refused from its header or its size alone, before any picture decodes; the window's
        // background, the file's first picture key, stored with a slash as a user may type it.
        const int window = ExtremeLayouts::PictureKeyOf("WindowClient");
        const int mask = ExtremeLayouts::PictureKeyOf("LayerObjectMask_ObjectMask1");
        const int background = ExtremeLayouts::PictureKeyOf("BackGround1");
        return {[=](int key) {
                    return key == window ? QStringLiteral("pics/text.png")
                         : key == mask ? QStringLiteral("pics\\wide.png")
                         : key == background ? QStringLiteral("pics\\big.bmp")
                                             : QString();
                },
                {kText.arg(QStringLiteral("%1"), QStringLiteral("pics/text.png")), wide, big}};
    }
    // Ten distinct files: nine that are no pictures over the first keys, and a digit strip of a
    // width it cannot be cut into.
    const int strip = ExtremeLayouts::PictureKeyOf("UserCounterImage_");
    TReportLayout layout{[strip](int key) {
                             if (key == strip)
                                 return QStringLiteral("pics\\fine320.png");
                             return key < 9 ? QStringLiteral("many\\bad%1.png").arg(key + 1, 2, 10, QLatin1Char('0'))
                                            : QString();
                         },
                         {}};
    for (int n = 1; n <= 9; ++n)
        layout.told << kText.arg(QStringLiteral("%1"), QStringLiteral("many\\bad%1.png").arg(n, 2, 10, QLatin1Char('0')));
    layout.told << QStringLiteral("画像を表示できません%1：画像ファイルの幅が15の倍数ではありません「pics\\fine320.png」");
    return layout;
}

QString WriteReportLayout(TTempAppPath& app, const TReportLayout& layout, bool statusBar) {
    TSettingsDocument doc;
    if (!doc.loadFromBytes(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), layout.names)))
        qFatal("layout does not parse");
    doc.writeBool(QStringLiteral("WindowClient"), QStringLiteral("ShowStatusBar"), statusBar);
    doc.writeInteger(QStringLiteral("WindowClient"), QStringLiteral("ClientAreaWidth"), 782);
    const QString file = app.path() + QStringLiteral("Layout/report.RWKT_Layout");
    if (!doc.saveToFile(file))
        qFatal("cannot write the layout");
    return file;
}

QStringList Numbered(const QStringList& told) {
    QStringList lines;
    for (const QString& line : told)
        lines << line.arg(told.size() > 1 ? QStringLiteral("（%1/%2）").arg(lines.size() + 1).arg(told.size()) : QString());
    return lines;
}

// The message dialog as a user meets it: shown for real, each read for a while before its button
// is clicked, in the order they came.
class TDialogReader : public QObject {
public:
    explicit TDialogReader(int readMs) : m_readMs(readMs) {
        TDialog_MyDialog::answerHook().setEnabled(false);
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { Look(); });
        m_poll.start();
    }
    ~TDialogReader() override { TDialog_MyDialog::answerHook().reset(); }
    // The captions of the dialogs, as each was first seen, and whether every dialog before it had
    // been answered by then.
    QStringList seen;
    QList<bool> earlierAnswered;
    int answered = 0;

private:
    void Look() {
        TDialog_MyDialog* dialog = MsgDialog();
        if (!dialog->isVisible()) {
            m_shownFor.invalidate();
            return;
        }
        if (seen.isEmpty() || m_current != dialog->windowTitle() || !m_shownFor.isValid()) {
            m_current = dialog->windowTitle();
            seen << m_current;
            earlierAnswered << (answered == seen.size() - 1);
            m_shownFor.start();
            return;
        }
        if (m_shownFor.elapsed() < m_readMs)
            return;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible()) {
                ++answered;
                m_shownFor.invalidate();
                button->click();
                return;
            }
    }
    int m_readMs;
    QTimer m_poll;
    QString m_current;
    QElapsedTimer m_shownFor;
};

} // namespace

class TestLayoutPictureReport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
        ClearAppStatusMessages();
    }

    void eachFileIsToldOnceWhereTheUserLooks_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("from"); // "editor menu", "main menu" or "start-up"
        for (const char* layout : {"mixed", "all refused", "ten"})
            for (const bool statusBar : {true, false}) {
                const QString bar = statusBar ? QStringLiteral("status bar") : QStringLiteral("no status bar");
                const auto row = [&](bool editorOpen, const char* from) {
                    QTest::addRow("%s, %s, editor %s, %s", layout, qPrintable(bar), editorOpen ? "open" : "closed", from)
                        << QString::fromLatin1(layout) << statusBar << editorOpen << QString::fromLatin1(from);
                };
                row(true, "editor menu");
                row(true, "main menu");
                row(false, "main menu");
                row(false, "start-up");
            }
    }
    void eachFileIsToldOnceWhereTheUserLooks() {
        QFETCH(QString, layout);
        QFETCH(bool, statusBar);
        QFETCH(bool, editorOpen);
        QFETCH(QString, from);
        const TReportLayout report = ReportLayout(layout);
        const QStringList lines = Numbered(report.told);
        const int count = int(lines.size());

        // The windows as the program wires them: the editor's rig, or the whole program started
        // with the layout as its start-up layout.
        std::unique_ptr<TPictureReportRig> rig;
        std::unique_ptr<TProgramRig> program;
        TForm_Main* form = nullptr;
        TForm_LayoutEditor* editor = nullptr;
        QString loadLine;
        if (from == QLatin1String("start-up")) {
            program = std::make_unique<TProgramRig>();
            WritePictureFiles(program->app);
            WriteReportLayout(program->app, report, statusBar);
            program->app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                                   StartupSettings(QStringLiteral("report.RWKT_Layout")));
            loadLine = QStringLiteral("起動時レイアウトファイル読み込み : report.RWKT_Layout");
        } else {
            rig = std::make_unique<TPictureReportRig>();
            WritePictureFiles(rig->app);
            TFileDialogs::answerHook().setNextAnswer(WriteReportLayout(rig->app, report, statusBar));
            form = &rig->form;
            editor = rig->editor.get();
            form->SetLayoutEditorLink(editor);
            loadLine = QStringLiteral("レイアウトファイル読み込み : report.RWKT_Layout");
        }
        // What the status line held before: a load keeps at least the last two of it.
        for (int n = 1; n <= 3; ++n)
            AddAppStatusMessage(QStringLiteral("earlier message %1").arg(n));
        const bool overflow = count > TForm_LayoutFileManager::kReportHistoryRoom;
        const bool dialog = !editorOpen && (!statusBar || overflow);
        if (dialog)
            TDialog_MyDialog::answerHook().setNextAnswer(1);

        if (program) {
            TProgram& started = program->create();
            form = started.Form_Main;
            editor = started.Form_LayoutEditor;
            form->show();
            QVERIFY(!SplashExists());
        } else {
            form->show();
            if (editorOpen)
                editor->show();
            if (from == QLatin1String("editor menu"))
                editor->Action_File_LoadLayoutFile();
            else
                form->Action_Tools_LayoutFileSelect->trigger();
        }
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QTest::qWait(300);
        QCOMPARE(form->Layout_AppStatus->isVisible(), statusBar);

        // The history: the files in the layout's order, the first newest, as many as it holds
        // beside the load's own line and two earlier lines; past that, one line for the rest.
        const TAppStatusHistory& history = AppStatusHistory();
        const int inHistory = overflow ? TForm_LayoutFileManager::kReportHistoryRoom - 1 : count;
        for (int i = 0; i < inHistory; ++i)
            QVERIFY2(history.entry(i).endsWith(lines[i]), qPrintable(history.entry(i)));
        int next = inHistory;
        if (overflow) {
            const QString rest = QStringLiteral("（%1～%2/%2）：ほか%3個の一覧は%4にあります")
                                     .arg(inHistory + 1)
                                     .arg(count)
                                     .arg(count - inHistory)
                                     .arg(editorOpen ? QStringLiteral("レイアウトエディタのステータスバー")
                                                     : QStringLiteral("メッセージ画面とレイアウトエディタのステータスバー"));
            QVERIFY2(history.entry(next).endsWith(rest), qPrintable(history.entry(next)));
            ++next;
        }
        QVERIFY2(history.entry(next).endsWith(loadLine), qPrintable(history.entry(next)));
        // The main window's creation empties the history and says the program started.
        const QStringList earlier = program ? QStringList{QStringLiteral("プログラム起動")}
                                            : QStringList{QStringLiteral("earlier message 3"), QStringLiteral("earlier message 2")};
        for (const QString& line : earlier)
            QVERIFY2(history.entry(++next).endsWith(line), qPrintable(history.entry(next)));
        for (int i = 0; i < count; ++i)
            QCOMPARE(AppStatusLinesContaining(lines[i]), i < inHistory ? 1 : 0);
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("missing.png")), 0);
        QVERIFY(form->Label_AppStatsu_AppInfoText->text().endsWith(lines[0]));

        // The whole list where the history cannot hold it, or cannot be seen.
        const QString summary = (layout == QLatin1String("mixed") ? QStringLiteral("画像%1個を正しく表示できません")
                                                                  : QStringLiteral("画像%1個を表示できません"))
                                    .arg(count);
        const QLabel* hint = editor->Label_StatusBar_FormActionHint;
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        if (editorOpen) {
            QVERIFY2(hint->text().endsWith(summary), qPrintable(hint->text()));
            QCOMPARE(hint->toolTip(), hint->text() + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
            QVERIFY(messages.isEmpty());
        } else if (dialog) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].caption, QStringLiteral("レイアウトファイルの読み込み"));
            QCOMPARE(messages[0].text, summary + QStringLiteral("。\r\n") + lines.join(QStringLiteral("\r\n")));
        } else {
            QVERIFY(messages.isEmpty());
        }
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        SaveScreenshot(editorOpen ? static_cast<QWidget*>(editor) : form,
                       QStringLiteral("layout_picture_report_%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // The paths beside a load, in the whole program: the report reaches the user wherever the
    // user is, and an earlier layout's report never stands as the newest word on a layout that no
    // longer names its files.
    void theReportReachesTheUserBesideTheLoad_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"editor minimised, three files", "editor minimised, ten files", "reset",
                                 "long list, after a save", "long list, editor opened later", "name with blanks",
                                 "new play's model layout", "damaged pick on the digit strip page"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void theReportReachesTheUserBesideTheLoad() {
        QFETCH(QString, path);
        TProgramRig program;
        WritePictureFiles(program.app);
        TProgram& started = program.create();
        TForm_Main* form = started.Form_Main;
        TForm_LayoutEditor* editor = started.Form_LayoutEditor;
        form->show();
        QVERIFY(!SplashExists());
        TDialog_MyDialog::answerHook().setEnabled(true);
        const auto settle = [] {
            QVERIFY(TPictureQueue::Instance().WaitForPictures());
            QTest::qWait(300);
        };
        const auto loadFromMainMenu = [&](const TReportLayout& layout, bool statusBar) {
            TFileDialogs::answerHook().setNextAnswer(WriteReportLayout(program.app, layout, statusBar));
            form->Action_Tools_LayoutFileSelect->trigger();
        };
        const auto toolTip = [editor] { return editor->Label_StatusBar_FormActionHint->toolTip(); };
        const TReportLayout ten = ReportLayout(QStringLiteral("ten"));
        const QStringList tenLines = Numbered(ten.told);

        if (path.startsWith(QLatin1String("editor minimised"))) {
            // Out of sight, as good as closed: the dialog, whole.
            editor->show();
            editor->showMinimized();
            QVERIFY(editor->isMinimized());
            const bool many = path.endsWith(QLatin1String("ten files"));
            const TReportLayout layout = many ? ten : ReportLayout(QStringLiteral("all refused"));
            TDialog_MyDialog::answerHook().setNextAnswer(1);
            loadFromMainMenu(layout, false);
            settle();
            const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].caption, QStringLiteral("レイアウトファイルの読み込み"));
            QVERIFY(messages[0].text.endsWith(Numbered(layout.told).join(QStringLiteral("\r\n"))));
            if (many)
                QVERIFY2(AppStatusHistory().entry(4).endsWith(
                             QStringLiteral("ほか6個の一覧はメッセージ画面とレイアウトエディタのステータスバーにあります")),
                         qPrintable(AppStatusHistory().entry(4)));
        } else if (path == QLatin1String("reset")) {
            editor->show();
            loadFromMainMenu(ReportLayout(QStringLiteral("all refused")), true);
            settle();
            QVERIFY(AppStatusHistory().entry(0).contains(QStringLiteral("pics/text.png")));
            TDialog_MyDialog::answerHook().setNextAnswer(6);
            editor->Action_Reset_SettingResetExecute();
            settle();
            QVERIFY2(AppStatusHistory().entry(0).endsWith(QStringLiteral("レイアウト設定リセット実施")),
                     qPrintable(AppStatusHistory().entry(0)));
            QVERIFY(form->Label_AppStatsu_AppInfoText->text().endsWith(QStringLiteral("レイアウト設定リセット実施")));
            // The list of a layout no longer shown is gone from the editor's hint too.
            QVERIFY2(!toolTip().contains(QStringLiteral("pics/text.png")), qPrintable(toolTip()));
        } else if (path == QLatin1String("long list, after a save")) {
            // The history's line sends the user to the editor's hint: a save does not take the
            // list away from it.
            editor->show();
            TFileDialogs::answerHook().setNextAnswer(WriteReportLayout(program.app, ten, true));
            editor->Action_File_LoadLayoutFile();
            settle();
            TFileDialogs::answerHook().setNextAnswer(program.app.path() + QStringLiteral("Layout/saved.RWKT_Layout"));
            editor->Action_File_SaveLayoutFile();
            QVERIFY(editor->Label_StatusBar_FormActionHint->text().contains(QStringLiteral("レイアウトファイル保存")));
            for (const QString& line : tenLines)
                QVERIFY2(toolTip().contains(line), qPrintable(line));
        } else if (path == QLatin1String("long list, editor opened later")) {
            TDialog_MyDialog::answerHook().setNextAnswer(1);
            loadFromMainMenu(ten, true);
            settle();
            QCOMPARE(TDialog_MyDialog::answerHook().takeRequests().size(), 1);
            editor->ShowLayoutEditor();
            QVERIFY(editor->Label_StatusBar_FormActionHint->text().endsWith(QStringLiteral("画像10個を表示できません")));
            for (const QString& line : tenLines)
                QVERIFY2(toolTip().contains(line), qPrintable(line));
        } else if (path == QLatin1String("name with blanks")) {
            // As a hand-edited layout may have them: the box shows the name the picture is found by.
            const int window = ExtremeLayouts::PictureKeyOf("WindowClient");
            const int mask = ExtremeLayouts::PictureKeyOf("LayerObjectMask_ObjectMask1");
            const TReportLayout blanks{[=](int key) {
                                           return key == window ? QStringLiteral(" pics\\fine.png ")
                                                : key == mask   ? QStringLiteral("  pics\\text.png\t")
                                                                : QString();
                                       },
                                       {}};
            loadFromMainMenu(blanks, true);
            settle();
            TFPLE_Sub_WindowClientSetting* page = editor->LayerMainWindow_WindowClientSetting();
            QVERIFY(page->Switch_ClientArea_BG_UseImage->isChecked());
            QVERIFY(!form->MainFormBackGround->BackGroundImage_Front().isNull());
            QVERIFY2(AppStatusHistory().entry(0).endsWith(kText.arg(QString(), QStringLiteral("pics\\text.png"))),
                     qPrintable(AppStatusHistory().entry(0)));
        } else if (path == QLatin1String("new play's model layout")) {
            // The success message first, read and answered; the layout's report after it.
            TXMLMachineConfigSetting model = MakeTestMachineConfig();
            WriteReportLayout(program.app, ReportLayout(QStringLiteral("all refused")), false);
            model.AdditionalLoadFiles.LayoutFileName = QStringLiteral("report.RWKT_Layout");
            QVERIFY(SaveMachineConfigFile(program.app.path() + QStringLiteral("MachineConfig/model.xml"), model));
            TForm_DataFileManager& manager = *started.Form_DataFileManager;
            form->Action_File_ShowDataFileManager->trigger();
            manager.Button_Menu_GoDataNew->click();
            manager.Label_DataNew_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
            manager.Edit_DataNew_MachineConfig_FileName->setText(QStringLiteral("model.xml"));
            manager.Switch_DataNew_StartDataCapture->setChecked(false);
            TDialogReader reader(600);
            manager.Button_DataNew_GameStart->click();
            settle();
            QTRY_COMPARE_WITH_TIMEOUT(reader.answered, 2, 5000);
            QCOMPARE(reader.seen, (QStringList{QStringLiteral("機種定義ファイル読み込み成功"),
                                               QStringLiteral("レイアウトファイルの読み込み")}));
            QCOMPARE(reader.earlierAnswered, (QList<bool>{true, true}));
        } else {
            // A strip cut short, taken as far as it goes: said as information under the page's
            // own caption, not as a refusal.
            const QByteArray photo = EncodedPicture(NoisePicture(300, 60), "JPEG");
            program.app.writeFile(QStringLiteral("Layout/pics/cutstrip.jpg"), photo.left(photo.size() / 2));
            editor->show();
            TFPLE_Sub_CounterImageSetting* strips =
                editor->Setting_Layer9_CounterImage->LayoutEditSetting_CounterImageSetting;
            TFileDialogs::answerHook().setNextAnswer(program.app.path() + QStringLiteral("Layout/pics/cutstrip.jpg"));
            TDialog_MyDialog::answerHook().setNextAnswer(1);
            strips->Button_UserImage_Refarence(3)->click();
            settle();
            QCOMPARE(strips->Edit_UserImage_FileName(3)->text(), QStringLiteral("pics\\cutstrip.jpg"));
            const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].type, int(mmdtInfomation));
            QCOMPARE(messages[0].caption, QStringLiteral("カウンタ画像設定"));
            strips->Button_UserImage_Clear(3)->click();
        }
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
    }

    // A file broken on the way is told apart from one cut short, on the status line and in the
    // editor's hint; a file is named alike in the load's report, its page's box and a pick of it
    // with 参照, as the layout spells it (a slash a user typed as well), and the pick changes
    // nothing in its name.
    void aBrokenFileIsToldApartAndNamedAlikeWherever() {
        TPictureReportRig rig;
        WritePictureFiles(rig.app);
        const int window = ExtremeLayouts::PictureKeyOf("WindowClient");
        const int mask = ExtremeLayouts::PictureKeyOf("LayerObjectMask_ObjectMask1");
        const QString broken =
            QStringLiteral("画像の一部しか表示できません%1：画像のデータが途中で壊れています「pics/broken.jpg」");
        const TReportLayout layout{
            [=](int key) {
                return key == window ? QStringLiteral("pics/broken.jpg")
                       : key == mask ? QStringLiteral("pics\\cut.jpg")
                                     : QString();
            },
            {broken,
             QStringLiteral("画像の一部しか表示できません%1：画像のデータが途中で終わっています「pics\\cut.jpg」")}};
        rig.form.show();
        rig.editor->show();
        rig.form.SetLayoutEditorLink(rig.editor.get());
        TFileDialogs::answerHook().setNextAnswer(WriteReportLayout(rig.app, layout, true));
        rig.editor->Action_File_LoadLayoutFile();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QTest::qWait(300);
        const QStringList lines = Numbered(layout.told);
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(AppStatusHistory().entry(i).endsWith(lines[i]), qPrintable(AppStatusHistory().entry(i)));
        QVERIFY2(rig.editor->Label_StatusBar_FormActionHint->toolTip().endsWith(lines.join(QStringLiteral("\r\n"))),
                 qPrintable(rig.editor->Label_StatusBar_FormActionHint->toolTip()));

        TFPLE_Sub_WindowClientSetting* page = rig.editor->LayerMainWindow_WindowClientSetting();
        QCOMPARE(page->Edit_ClientArea_BG_ImageFile_FileName->text(), QStringLiteral("pics/broken.jpg"));
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/pics/broken.jpg"));
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        page->Button_ClientArea_BG_ImageFile_Reference->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, broken.arg(QString()));
        QCOMPARE(page->Edit_ClientArea_BG_ImageFile_FileName->text(), QStringLiteral("pics/broken.jpg"));
        QVERIFY(!rig.form.MainFormBackGround->BackGroundImage_Front().isNull());
    }

    // A layout whose pictures all show, or whose only missing picture turns its switch off, tells
    // nothing but that it was read: that line is the newest, whatever an earlier load said.
    void aLayoutWhosePicturesShowTellsNothing() {
        TPictureReportRig rig;
        WritePictureFiles(rig.app);
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), [](int key) {
            return key % 2 ? QStringLiteral("pics\\fine.png") : QStringLiteral("pics\\missing.png");
        })));
        const QString layout = rig.app.path() + QStringLiteral("Layout/fine.RWKT_Layout");
        QVERIFY(doc.saveToFile(layout));
        rig.form.show();
        rig.editor->show();
        AddAppStatusMessage(QStringLiteral("画像を表示できません：画像として読み込めません「pics\\text.png」"));
        TFileDialogs::answerHook().setNextAnswer(layout);
        rig.editor->Action_File_LoadLayoutFile();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QTest::qWait(300);
        QVERIFY(AppStatusHistory().entry(0).endsWith(QStringLiteral("レイアウトファイル読み込み : fine.RWKT_Layout")));
        QVERIFY(rig.editor->Label_StatusBar_FormActionHint->text().contains(QStringLiteral("レイアウトファイル読み込み： ")));
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
    }
};

QTEST_MAIN(TestLayoutPictureReport)
#include "test_layout_picture_report.moc"
