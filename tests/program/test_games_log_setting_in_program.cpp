// The games log settings window inside the whole program: the games log window's menu opens it,
// a change made there shows in the grid of a play at once, the copy from the slump graph reaches
// the main window's colours, and the window's document carries the settings to the next start.
// With PC_SCREENSHOT_DIR set, the windows are saved there as PNG files before and after.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/GamesLogSettingItems.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"
#include "mainwindow/ui/TForm_Main.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

int PairOf(TSlumpGraphTargetBonusType key) {
    for (int i = 0; i < kGamesLogCellColorPairCount; ++i)
        if (GamesLogCellColorPair(i).key == key)
            return i;
    return -1;
}

// The first row drawn with the background, -1 when none is.
int RowWithBackground(TForm_GamesLog& log, TAlphaColor background) {
    QAbstractItemModel* model = log.Grid_GamesLog->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->data(model->index(row, GamesLogTag::TotalGames), Qt::BackgroundRole).value<QColor>() ==
            QColor::fromRgba(background))
            return row;
    return -1;
}
} // namespace

class TestGamesLogSettingInProgram : public QObject {
    Q_OBJECT
private slots:
    void theMenuOpensItAndTheGridFollows() {
        TProgramRig rig;
        {
            TProgram& program = rig.create();
            CloseSplash();
            TForm_DataCapture& engine = *program.Form_DataCapture;
            TForm_GamesLog& log = *program.Form_GamesLog;
            TForm_GamesLogSetting& setting = *program.Form_GamesLogSetting;
            QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));

            // A play with a BIG and a REG, shown in the games log window.
            TSampleStreamBuilder play;
            play.games(2, 3, 0);
            play.lampOn(PinBit::Pin3).games(3, 3, 15).lampOff(PinBit::Pin3).wait(1200);
            play.games(2, 3, 0);
            play.lampOn(PinBit::Pin4).games(2, 3, 15).lampOff(PinBit::Pin4).wait(1200);
            play.games(3, 3, 1).game(3, 0);
            play.feedTo(engine);
            program.Form_Main->Action_ViewLog_ShowGamesLog->trigger();
            log.Timer1Timer();
            log.resize(1093, 674);
            QVERIFY(log.isVisible());
            const int regRow = RowWithBackground(log, 0xFF90EE90);
            QVERIFY(regRow >= 0);
            QVERIFY(RowWithBackground(log, 0xFFFF0000) >= 0);
            SaveScreenshot(&log, QStringLiteral("games_log_before_settings"));

            // "表示項目の設定" of the games log window shows the program's settings window.
            QVERIFY(!setting.isVisible());
            log.Action_ShowSetting->trigger();
            QVERIFY(setting.isVisible());
            SaveScreenshot(&setting, QStringLiteral("games_log_setting_header_page"));

            // A column switched off, the REG background, the opacity and a user text: each shows
            // in the games log window at once.
            const int totalCoinIn = GamesLogColumnSwitchOfTag(GamesLogTag::TotalCoinIn);
            QVERIFY(!log.Grid_GamesLog->isColumnHidden(GamesLogTag::TotalCoinIn));
            setting.Switch_ShowHeader[totalCoinIn]->click();
            QVERIFY(log.Grid_GamesLog->isColumnHidden(GamesLogTag::TotalCoinIn));
            setting.TabControl_SettingBase->setCurrentIndex(1);
            setting.ColorButton_CellColor_BGColor[PairOf(sgtbtSignal_REG)]->setColor(0xFFFF00FFu);
            QVERIFY(RowWithBackground(log, 0xFF90EE90) < 0);
            QCOMPARE(RowWithBackground(log, 0xFFFF00FF), regRow);
            setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(40);
            QCOMPARE(log.BonusTypeColor_BGColorOpacity(), 40);
            setting.Edit_GamesLogMemo_UserDefinedText[0]->setText(QStringLiteral("チェリー"));
            QCOMPARE(log.QuickItemButtons[8]->text(), QStringLiteral("チェリー"));
            SaveScreenshot(&setting, QStringLiteral("games_log_setting_cell_page"));
            setting.TabControl_SettingBase->setCurrentIndex(2);
            SaveScreenshot(&setting, QStringLiteral("games_log_setting_memo_page"));
            SaveScreenshot(&log, QStringLiteral("games_log_after_settings"));

            // The copy takes the main window's slump graph colours: REG is light green again.
            QVERIFY(setting.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->isEnabled());
            setting.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->click();
            QCOMPARE(RowWithBackground(log, 0xFF90EE90), regRow);
        }
        rig.program.reset();

        // The next start reads what the settings window wrote at the end.
        QVERIFY(QFile::exists(rig.app.path() + QStringLiteral("AppSetting/FormGamesLog.Setting")));
        TProgram& again = rig.create();
        CloseSplash();
        QVERIFY(again.Form_GamesLog->Grid_GamesLog->isColumnHidden(GamesLogTag::TotalCoinIn));
        QCOMPARE(again.Form_GamesLog->BonusTypeColor_BGColorOpacity(), 40);
        QCOMPARE(again.Form_GamesLog->QuickItemButtons[8]->text(), QStringLiteral("チェリー"));
        QVERIFY(!again.Form_GamesLogSetting->Switch_ShowHeader[GamesLogColumnSwitchOfTag(GamesLogTag::TotalCoinIn)]
                     ->isChecked());
    }
};

QTEST_MAIN(TestGamesLogSettingInProgram)
#include "test_games_log_setting_in_program.moc"
