// The converter builds its pages at its first show or first use: every call the model editor,
// the menus and the program make on it before it was ever shown answers as it does on a converter
// already shown.
#include "MachineConfigEditorTestSupport.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"
#include "tests/support/TTempAppPath.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {
using TCall = std::function<QString(TForm_ConvertMachineConfig&)>;
} // namespace

// Registers the callable type with Qt's metatype system so that QTest::addColumn<TCall> and QFETCH
// can carry it as row data.
Q_DECLARE_METATYPE(TCall)

class TestConvertMachineConfigFirstUse : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row as well as after each test function, so a dialog answer queued by
    // one row never reaches the next.
    void cleanup() { TDialog_MyDialog::answerHook().reset(); }

    // Each row pairs a call with whether that call must build the pages of a converter never shown
    // before. The call folds everything it observed into one string so that the answers of both
    // converters compare as text.
    void callAnswersAsOnAShownConverter_data() {
        QTest::addColumn<TCall>("call");
        QTest::addColumn<bool>("needsPages");
        QTest::newRow("page shown") << TCall([](TForm_ConvertMachineConfig& w) {
            return QString::number(w.CurrentPage());
        }) << true;
        QTest::newRow("pages reset") << TCall([](TForm_ConvertMachineConfig& w) {
            w.ConvertSettingReset();
            // Joins the memo text and the page index so that one comparison covers both effects of
            // the reset.
            return w.Edit_MachineBasicMemo_SettingMemo->text() + QString::number(w.CurrentPage());
        }) << true;
        QTest::newRow("file name checked") << TCall([](TForm_ConvertMachineConfig& w) {
            w.Edit_Page01_SourceMachineConfig_FileNameChange();
            // A bool turns into "0" or "1", so the button's enabled state compares as text.
            return QString::number(w.NextButton[TForm_ConvertMachineConfig::P01]->isEnabled());
        }) << true;
        QTest::newRow("converted without a file") << TCall([](TForm_ConvertMachineConfig& w) {
            TXMLMachineConfigSetting out;
            QString error;
            // The converter has no source file here. The success flag, the error text and one
            // field of the output all go into the string, so a difference in any of them shows.
            const bool ok = w.BuildConvertedSetting(out, &error);
            return QString::number(ok) + error + QString::number(int(out.BonusPinUseOPTDetect));
        }) << true;
        QTest::newRow("button without a page") << TCall([](TForm_ConvertMachineConfig& w) {
            // The click handler is called directly with a null sender rather than through a click.
            w.Button_Page00_FormCloseClick(nullptr);
            return QString::number(w.CurrentPage());
        }) << true;
        QTest::newRow("editor handed over") << TCall([](TForm_ConvertMachineConfig& w) {
            // Handing over a null editor is a row that must leave the pages unbuilt. The window
            // title is what gets compared.
            w.SetMachineConfigEditor(nullptr);
            return w.windowTitle();
        }) << false;
        QTest::newRow("last folder") << TCall([](TForm_ConvertMachineConfig& w) { return w.LastVisitedFolder; })
                                     << false;
        // Hiding a window that was never shown must report the same visibility and size as hiding
        // one that was.
        QTest::newRow("hidden") << TCall([](TForm_ConvertMachineConfig& w) {
            w.hide();
            return QString::number(w.isVisible()) + QString::number(w.width()) + QString::number(w.height());
        }) << false;
    }
    void callAnswersAsOnAShownConverter() {
        QFETCH(TCall, call);
        QFETCH(bool, needsPages);
        // Kept alive for the whole row, so both converters see the same application folder.
        TTempAppPath app;
        TForm_ConvertMachineConfig fresh;
        // Precondition for the row: construction alone must not build the pages, or the comparison
        // below would prove nothing.
        QVERIFY(!fresh.PagesBuilt());
        // The reference converter goes through its first show, and so builds its pages, before
        // being hidden again.
        TForm_ConvertMachineConfig shown;
        shown.show();
        shown.hide();
        QCOMPARE(call(fresh), call(shown));
        // The fresh converter has built its pages exactly when the row says the call needs them.
        QCOMPARE(fresh.PagesBuilt(), needsPages);
    }

    // The model editor's menu shows a converter never shown before on its first page.
    void theEditorMenuShowsItsFirstPage() {
        TTempAppPath app;
        auto editor = mcetest::newEditor();
        TForm_ConvertMachineConfig w;
        // Both links are needed: the converter knows its editor, and the editor's menu action
        // stays disabled until a converter window is set.
        w.SetMachineConfigEditor(editor.get());
        editor->SetConvertMachineConfigWindow(&w);
        // Triggering the action is the converter's first show, which builds its pages.
        editor->Action_Convert_ShowMachineConfigConvert->trigger();
        QVERIFY(w.PagesBuilt());
        QVERIFY(w.isVisible());
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P00));
        // On a converter just built this way, the P01 page's next button starts disabled.
        QVERIFY(!w.NextButton[TForm_ConvertMachineConfig::P01]->isEnabled());
        w.hide();
    }
};

QTEST_MAIN(TestConvertMachineConfigFirstUse)
#include "test_convert_machine_config_first_use.moc"
