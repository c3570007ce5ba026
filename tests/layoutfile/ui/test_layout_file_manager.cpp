/*
 * Tests the layout file manager through a rig that builds the main window, the layout editor over
 * it and the manager, all in a temporary application folder. Each test loads a layout from bytes
 * or from a file, or drives the editor's and main window's menu actions, then checks the main
 * form, the editor's pages and the manager agree. The file dialog and message dialog hooks are
 * static and shared by every test: queued answers stand in for a user, and recorded requests show
 * what the user would have been asked.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/LayoutSectionBlocks.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {
// Wraps the given key elements in a minimal layout document with an empty General section; every
// key not passed in falls back to the reader's default, which is why most rows expect 780x482 and
// 0xFFF0F0F0.
QByteArray WindowClient(const QByteArray& keys) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><General></General><WindowClient>" + keys +
           "</WindowClient></LayoutSetting>";
}

// Builds one key element; the value goes in unescaped, so callers pass plain text only.
QByteArray Key(const char* name, const char* value) {
    return QByteArray("<WindowClient Name=\"") + name + "\">" + value + "</WindowClient>";
}

// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TLayoutFileManagerRig : TAppFolder, TLayoutEditorRig {
    // The editor's window client page, whose controls must show the same values the main form
    // applied.
    TFPLE_Sub_WindowClientSetting* page() const { return editor->LayerMainWindow_WindowClientSetting(); }
    // Writes under the temporary folder by relative path and returns the full path, ready to load.
    QString write(const QString& name, const QByteArray& bytes) { return app.writeFile(name, bytes); }
};
} // namespace

// Slots run once per data row, each with a fresh rig, so no layout state carries from one row to
// the next.
class TestLayoutFileManager : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row: clears answers queued and requests
    // recorded by the previous one, then enables the message dialog hook that setNextAnswer and
    // takeRequests depend on.
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
    }

    // The window client section through the page's controls: the boxes clamp, the handlers apply.
    void windowClient_data() {
        // One column per value checked on both the main form and the editor page.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("useImage");
        QTest::addColumn<int>("viewType");
        // 100 is below the width box's minimum and lands on 220; the height, not given, keeps its
        // default 482.
        QTest::newRow("width 100 takes the box's 220")
            << WindowClient(Key("ClientAreaWidth", "100")) << QSize(220, 482) << 0xFFF0F0F0u << true << false << 0;
        QTest::newRow("height 5000 takes the box's 1200")
            << WindowClient(Key("ClientAreaHeight", "5000")) << QSize(780, 1200) << 0xFFF0F0F0u << true << false << 0;
        QTest::newRow("width 5000 takes the box's 1920")
            << WindowClient(Key("ClientAreaWidth", "5000")) << QSize(1920, 482) << 0xFFF0F0F0u << true << false << 0;
        // 7 is past the popup's last entry and lands on index 4.
        QTest::newRow("view type 7 is the last")
            << WindowClient(Key("ImageFile_ViewType", "7")) << QSize(780, 482) << 0xFFF0F0F0u << true << false << 4;
        // UseImage True with no file name leaves both the switch and the form's front image flag
        // off.
        QTest::newRow("picture use without a name ends off")
            << WindowClient(Key("UseImage", "True")) << QSize(780, 482) << 0xFFF0F0F0u << true << false << 0;
        // -16777216 as a 32-bit value is 0xFF000000: full alpha, zero colour.
        QTest::newRow("opaque black") << WindowClient(Key("BGColor", "-16777216")) << QSize(780, 482) << 0xFF000000u
                                      << true << false << 0;
        // BGColor 0 is kept as zero alpha rather than replaced by the default.
        QTest::newRow("transparent") << WindowClient(Key("BGColor", "0")) << QSize(780, 482) << 0u << true << false
                                     << 0;
        QTest::newRow("status bar off") << WindowClient(Key("ShowStatusBar", "False")) << QSize(780, 482) << 0xFFF0F0F0u
                                        << false << false << 0;
        QTest::newRow("only General: the readers' defaults") << Fixture(QStringLiteral("general_only.RWKT_Layout"))
                                                             << QSize(780, 482) << 0xFFF0F0F0u << true << false << 0;
    }
    void windowClient() {
        QFETCH(QByteArray, xml);
        QFETCH(QSize, client);
        QFETCH(quint32, colour);
        QFETCH(bool, statusBar);
        QFETCH(bool, useImage);
        QFETCH(int, viewType);
        TLayoutFileManagerRig rig;
        // Loads from bytes, so no file path or file checks are involved.
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QCOMPARE(rig.form.clientAreaSize(), client);
        QCOMPARE(quint32(rig.form.MainFormBackGround->BackGroundColor()), colour);
        QCOMPARE(rig.page()->ColorButton_ClientArea_BG_Color->color(), colour);
        // The status bar layout counts as shown when it is not hidden, whether or not the window
        // is on screen.
        QCOMPARE(!rig.form.Layout_AppStatus->isHidden(), statusBar);
        QCOMPARE(rig.page()->Switch_ClientArea_BG_UseImage->isChecked(), useImage);
        QCOMPARE(rig.form.MainFormBackGround->UseBackGroundImage_Front(), useImage);
        QCOMPARE(rig.page()->PopupBox_ClientArea_BG_ImageFile_ViewType->currentIndex(), viewType);
        // A complete load took its ten steps.
        QCOMPARE(rig.manager->SplashIndexCount(), 10);
        // The splash progress bar reaches the same ten, then the splash is hidden.
        QCOMPARE(rig.form.ProgressBar_LoadLayoutSplash->value(), 10);
        QVERIFY(rig.form.Layout_LoadLayoutSplash->isHidden());
    }

    // A layout that cannot be read changes nothing on screen and gives everything back.
    void failures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        // NotALayout for content that will not parse as a layout; CannotRead for anything rejected
        // by its size or by what kind of file it is.
        QTest::newRow("truncated XML") << "truncated" << int(TLayoutFileResult::NotALayout);
        QTest::newRow("bytes that are not XML") << "binary" << int(TLayoutFileResult::NotALayout);
        QTest::newRow("a DOCTYPE with an entity") << "doctype" << int(TLayoutFileResult::NotALayout);
        // The first part is the good fixture, yet CannotRead is expected: the size alone decides.
        QTest::newRow("17 MiB") << "large" << int(TLayoutFileResult::CannotRead);
        QTest::newRow("a FIFO") << "fifo" << int(TLayoutFileResult::CannotRead);
        QTest::newRow("a folder") << "folder" << int(TLayoutFileResult::CannotRead);
        QTest::newRow("a missing file") << "missing" << int(TLayoutFileResult::CannotRead);
    }
    // A good layout is loaded first, so a failed load can be shown to leave its size and colour in
    // place.
    void failures() {
        QFETCH(QString, kind);
        QFETCH(int, code);
        TLayoutFileManagerRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture(QStringLiteral("window_client.RWKT_Layout"))));
        const QSize client = rig.form.clientAreaSize();
        const QRgb colour = rig.form.MainFormBackGround->BackGroundColor();
        // For "missing" nothing is ever created at this path.
        QString path = rig.app.path() + QStringLiteral("Layout/bad.RWKT_Layout");
        const QByteArray good = Fixture(QStringLiteral("window_client.RWKT_Layout"));
        if (kind == QLatin1String("truncated"))
            rig.write(QStringLiteral("Layout/bad.RWKT_Layout"), good.left(good.size() / 2));
        else if (kind == QLatin1String("binary"))
            rig.write(QStringLiteral("Layout/bad.RWKT_Layout"), QByteArray("\x00\x01\x89PNG\xff\xfe", 7));
        else if (kind == QLatin1String("doctype"))
            rig.write(QStringLiteral("Layout/bad.RWKT_Layout"),
                      QByteArray("<!DOCTYPE LayoutSetting [<!ENTITY w \"1\">]>") + good.mid(good.indexOf('\n') + 1));
        else if (kind == QLatin1String("large"))
            rig.write(QStringLiteral("Layout/bad.RWKT_Layout"), good + QByteArray(17 * 1024 * 1024, ' '));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        const TLayoutFileResult result = rig.manager->LoadLayoutFromFile(path);
        QCOMPARE(int(result.code), code);
        // Every failure must carry a non-empty reason for the user.
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(rig.form.clientAreaSize(), client);
        QCOMPARE(rig.form.MainFormBackGround->BackGroundColor(), colour);
        QVERIFY(rig.form.Layout_LoadLayoutSplash->isHidden());
        // A failed load must give back everything it disabled: view updates, the menu bar, the
        // editor, and the Busy flag.
        QVERIFY(rig.form.DisplayView()->updatesEnabled());
        QVERIFY(rig.form.menuBar()->isEnabled());
        QVERIFY(rig.editor->isEnabled());
        QVERIFY(!rig.manager->Busy());
    }

    // Load then save gives back the bytes of every section of a file the program did not write
    // (each fixture with every key of its sections off its default); saving twice gives the same
    // bytes again.
    void roundTripIsByteIdentical_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("window client") << QStringLiteral("window_client.RWKT_Layout");
        QTest::newRow("payout log and slump graph") << QStringLiteral("information_payout_slump.RWKT_Layout");
        QTest::newRow("counters and user digit strips") << QStringLiteral("counter_pages.RWKT_Layout");
        QTest::newRow("sub-counter layer") << QStringLiteral("sub_counter_layer.RWKT_Layout");
    }
    // Loads the fixture from a file, then saves twice to separate files; the two saves must match,
    // so saving is stable.
    void roundTripIsByteIdentical() {
        QFETCH(QString, fixture);
        TLayoutFileManagerRig rig;
        const QByteArray original = Fixture(fixture);
        const QString source = rig.write(QStringLiteral("Layout/a.RWKT_Layout"), original);
        QVERIFY(rig.manager->LoadLayoutFromFile(source));
        const QString first = rig.app.path() + QStringLiteral("Layout/b.RWKT_Layout");
        const QString second = rig.app.path() + QStringLiteral("Layout/c.RWKT_Layout");
        QVERIFY(rig.manager->SaveLayout(first));
        QVERIFY(rig.manager->SaveLayout(second));
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray saved = a.readAll();
        QCOMPARE(b.readAll(), saved);
        // The fixture's sections come back byte for byte, in their order; the save also holds the
        // sections of the other items.
        const TLayoutSectionBlocks want = TLayoutSectionBlocks::Cut(original);
        // Cuts both files into a head and named sections so each fixture section can be compared
        // alone.
        const TLayoutSectionBlocks got = TLayoutSectionBlocks::Cut(saved);
        QCOMPARE(got.head, want.head);
        QList<QByteArray> order = got.Names();
        // Drops sections the fixture lacks, so the extra sections the save writes for other items
        // do not disturb the order check.
        order.removeIf([&](const QByteArray& name) { return want.Block(name).isEmpty(); });
        QCOMPARE(order, want.Names());
        for (const auto& [name, block] : want.sections)
            QCOMPARE(got.Block(name), block);
    }

    // A save that cannot write says why and leaves what was there; no success line, no beep. (A
    // folder of the chosen name stands in for a file that cannot be replaced: the test may run
    // as a user whom no permission stops.)
    void failedSaveKeepsWhatWasThere() {
        // The target is a folder holding inside.txt, so writing a file by that name cannot
        // succeed.
        TLayoutFileManagerRig rig;
        const QString target = rig.app.path() + QStringLiteral("Layout/taken.RWKT_Layout");
        rig.write(QStringLiteral("Layout/taken.RWKT_Layout/inside.txt"), "old");
        TFileDialogs::answerHook().setNextAnswer(target);
        // Answers the one error message the save should raise.
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        rig.editor->Action_File_SaveLayoutFile();
        const QList<TMsgDialogRequest> asked = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        // Exactly one message, of type 2, saying the save failed; the hint label stays empty, so
        // no success line was written.
        QCOMPARE(asked[0].type, 2);
        QVERIFY(asked[0].text.contains(QStringLiteral("保存できませんでした")));
        QVERIFY(rig.editor->Label_StatusBar_FormActionHint->text().isEmpty());
        QFile f(target + QStringLiteral("/inside.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The folder's contents are untouched.
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    // A load or save asked for while a load runs (a timer firing between its groups) is refused.
    void aSecondOperationDuringALoadIsRefused() {
        // A zero-delay timer fires only once events are processed, which the load does between its
        // groups, so the save lands mid-load.
        TLayoutFileManagerRig rig;
        TLayoutFileResult during;
        QTimer::singleShot(0,
                           [&] { during = rig.manager->SaveLayout(rig.app.path() + QStringLiteral("x.RWKT_Layout")); });
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture("window_client.RWKT_Layout")));
        // The save is refused as Busy and writes no file.
        QCOMPARE(int(during.code), int(TLayoutFileResult::Busy));
        QVERIFY(!QFile::exists(rig.app.path() + QStringLiteral("x.RWKT_Layout")));
    }

    // The main window's menu entry runs the editor's own load, hidden editor or not: the editor's
    // dialog asks, the editor's status line tells.
    void mainMenuLoadsThroughTheEditor() {
        TLayoutFileManagerRig rig;
        // Links the main window to the editor, so the main menu's action goes through the editor's
        // load.
        rig.form.SetLayoutEditorLink(rig.editor.get());
        const QString file = rig.write(QStringLiteral("Layout/a.RWKT_Layout"), Fixture("window_client.RWKT_Layout"));
        TFileDialogs::answerHook().setNextAnswer(file);
        QVERIFY(rig.editor->isHidden());
        rig.form.Action_Tools_LayoutFileSelect->trigger();
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        // One file dialog, opened on the Layout folder, with a filter accepting both spellings of
        // the extension.
        QVERIFY(asked[0].folder.endsWith(QStringLiteral("Layout")));
        QVERIFY(asked[0].filter.contains(QStringLiteral("*.Rwkt_Layout")));
        QVERIFY(asked[0].filter.contains(QStringLiteral("*.RWKT_Layout")));
        QVERIFY(rig.editor->Label_StatusBar_FormActionHint->text().endsWith(
            QStringLiteral("レイアウトファイル読み込み： ") + file));
        // 900x555 is the window_client fixture's client size, so the layout was applied.
        QCOMPARE(rig.form.clientAreaSize(), QSize(900, 555));
    }

    // "設定の初期化" resets only on Yes.
    void resetAsksFirst() {
        TLayoutFileManagerRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture("window_client.RWKT_Layout")));
        // Answer 7 leaves the loaded layout and writes no hint line; answer 6 below performs the
        // reset.
        TDialog_MyDialog::answerHook().setNextAnswer(7);
        rig.editor->Action_Reset_SettingReset->trigger();
        QCOMPARE(rig.form.clientAreaSize(), QSize(900, 555));
        QVERIFY(rig.editor->Label_StatusBar_FormActionHint->text().isEmpty());
        TDialog_MyDialog::answerHook().setNextAnswer(6);
        rig.editor->Action_Reset_SettingReset->trigger();
        QVERIFY(
            rig.editor->Label_StatusBar_FormActionHint->text().endsWith(QStringLiteral("レイアウト設定リセット実施")));
        // After the reset the size is no longer the fixture's, and the menu bar is enabled again.
        QVERIFY(rig.form.clientAreaSize() != QSize(900, 555));
        QVERIFY(rig.form.menuBar()->isEnabled());
    }
};

// Builds the application and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestLayoutFileManager)
#include "test_layout_file_manager.moc"
