// The editor builds its pages at its first show or first use: every call other windows and the
// menus make on it before it was ever shown answers as it does on an editor already shown.
#include "capture/MachineConfigFile.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/AppPaths.h"
#include "modeleditor/ui/MachineConfigEditorFields.h"
#include "tests/modeleditor/ui/MachineConfigEditorTestSupport.h"
#include "tests/support/TTempAppPath.h"

#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace {
using TEditorCall = std::function<QString(TForm_MachineConfigEditor&)>;

// Serializes the model read back from the editor's pages to bytes, then to base64, so that the
// results of two editors compare as one QString and a difference in any saved field shows up.
QString Collected(TForm_MachineConfigEditor& e) {
    return QString::fromUtf8(MachineConfigToBytes(CollectMachineConfigFromEditor(e)).toBase64());
}

// A model that differs from a new editor's in its name, its memo and one games-count flag, so that
// putting it into the pages changes what Collected returns.
TXMLMachineConfigSetting ChangedModel() {
    TXMLMachineConfigSetting model;
    model.UsableMachineConfigFile = true;
    model.MachineName = QStringLiteral("テスト機");
    model.MachineConfigMemo = QStringLiteral("メモ");
    model.GamesCountAdd_Normal_NowGames2nd = true;
    return model;
}
} // namespace

// Registers the std::function type with Qt's metatype system, which QTest::addColumn and QFETCH
// need in order to keep it as a column of test data.
Q_DECLARE_METATYPE(TEditorCall)

class TestMachineConfigEditorFirstUse : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a call with needsPages: whether that call, made on an editor never shown,
    // must build the pages. Rows marked false must leave them unbuilt.
    void callAnswersAsOnAShownEditor_data() {
        QTest::addColumn<TEditorCall>("call");
        QTest::addColumn<bool>("needsPages");
        QTest::newRow("model read from the pages") << TEditorCall(Collected) << true;
        QTest::newRow("converted model put into the pages") << TEditorCall([](TForm_MachineConfigEditor& e) {
            PutMachineConfigToEditor(e, ChangedModel());
            return Collected(e);
        }) << true;
        QTest::newRow("page shown") << TEditorCall([](TForm_MachineConfigEditor& e) {
            return QString::number(int(e.ActivePage()));
        }) << true;
        QTest::newRow("page chosen by tag") << TEditorCall([](TForm_MachineConfigEditor& e) {
            e.ShowPageForTag(MachineConfigEditorTabs()[int(mcepSignalBIG)].tag);
            return QString::number(int(e.ActivePage()));
        }) << true;
        QTest::newRow("tree item of a tag") << TEditorCall([](TForm_MachineConfigEditor& e) {
            QTreeWidgetItem* item = e.TreeViewItemForTag(MachineConfigEditorTabs()[int(mcepQuickSetup)].tag);
            return item ? item->text(0) : QStringLiteral("none");
        }) << true;
        // The changed model goes in first, so the reset has values to undo. Both editors must then
        // collect the same defaults.
        QTest::newRow("reset without asking") << TEditorCall([](TForm_MachineConfigEditor& e) {
            PutMachineConfigToEditor(e, ChangedModel());
            e.MachineConfigItemReset(false);
            return Collected(e);
        }) << true;
        QTest::newRow("status line hint") << TEditorCall([](TForm_MachineConfigEditor& e) {
            e.ShowActionHint(QStringLiteral("ヒント"));
            return QString::number(e.Label_StatusBar_FormActionHint->text().endsWith(QStringLiteral("ヒント")));
        }) << true;
        // The editor is shown only to read the layout's visibility, and is hidden again so that it
        // ends the call as hidden as it began.
        QTest::newRow("first message closed") << TEditorCall([](TForm_MachineConfigEditor& e) {
            e.Button_FirstMessage_OKClick();
            e.show();
            const QString shown = QString::number(e.Layout_FirstMessage->isVisible());
            e.hide();
            return shown;
        }) << true;
        QTest::newRow("missing file loaded") << TEditorCall([](TForm_MachineConfigEditor& e) {
            // The answer is set inside the call, so the fresh editor's run and the shown editor's
            // run each set it for themselves.
            TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
            const auto result = e.LoadMachineConfigFileToEditor(AppPath() + QStringLiteral("nothing.rwktmc"));
            return QString::number(int(result));
        }) << false;
        // The converter is a local widget, so it is handed back as nullptr before it goes out of
        // scope at the end of the call.
        QTest::newRow("converter handed over") << TEditorCall([](TForm_MachineConfigEditor& e) {
            QWidget converter;
            e.SetConvertMachineConfigWindow(&converter);
            const QString enabled = QString::number(e.Action_Convert_ShowMachineConfigConvert->isEnabled());
            e.SetConvertMachineConfigWindow(nullptr);
            return enabled;
        }) << false;
        QTest::newRow("hidden again") << TEditorCall([](TForm_MachineConfigEditor& e) {
            e.hide();
            return QString::number(e.isVisible());
        }) << false;
    }
    void callAnswersAsOnAShownEditor() {
        QFETCH(TEditorCall, call);
        QFETCH(bool, needsPages);
        TTempAppPath app;
        TForm_MachineConfigEditor fresh;
        // If construction alone built the pages, the needsPages check at the end would prove
        // nothing.
        QVERIFY(!fresh.PagesBuilt());
        auto shown = mcetest::newEditor();
        // Showing and hiding once builds this editor's pages before the call, so it serves as the
        // already-shown reference.
        shown->show();
        shown->hide();
        // The fresh editor is called first, so its PagesBuilt afterwards reflects this call alone.
        const QString before = call(fresh);
        const QString after = call(*shown);
        QCOMPARE(before, after);
        // A call that needs no page leaves the pages unbuilt.
        QCOMPARE(fresh.PagesBuilt(), needsPages);
    }

    // Shown for the first time, the pages are there, reset to their defaults.
    void firstShowBuildsResetPages() {
        TTempAppPath app;
        TForm_MachineConfigEditor fresh;
        fresh.show();
        QVERIFY(fresh.PagesBuilt());
        QVERIFY(fresh.TabControl_SetitingMain);
        QCOMPARE(fresh.ActivePage(), mcepMachineInfo);
        // A first show must yield the same collected model as an editor made by the test support.
        QCOMPARE(CollectMachineConfigFromEditor(fresh), CollectMachineConfigFromEditor(*mcetest::newEditor()));
    }
};

// QTEST_MAIN supplies main(). The .moc include that follows is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(TestMachineConfigEditorFirstUse)
#include "test_machine_config_editor_first_use.moc"
