// The CSV export window during a generated play: its switches, the save dialog, and the files it
// writes read back as a spreadsheet would.
#include "core/CaptureRecords.h"
#include "playdata/ui/TForm_DataExportCSV.h"

#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "playdata/TRefineBonusLog.h"
#include "tests/playdata/OverlappingBonusPlay.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TStrictCsvReader.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
struct TRig {
    TTempAppPath app;
    TEngineHarness h;
    TRefineBonusLog list;
    TForm_DataExportCSV window;
    TRig() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        window.SetDataCapture(h.engine.get());
        window.RefineBonusLogSource = [this] {
            list.Rebuild();
            return &list;
        };
    }
    ~TRig() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
    }
    QList<QStringList> read(const QString& file) const {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        TStrictCsvReader reader;
        if (!reader.parseAnsi(f.readAll()))
            qWarning("%s", qPrintable(reader.error()));
        return reader.rows();
    }
};
} // namespace

class TestDataExportWindow : public QObject {
    Q_OBJECT
private slots:
    void everySwitchOnAndNamedAtCreation() {
        TForm_DataExportCSV w;
        QCOMPARE(w.windowTitle(), QStringLiteral("データエクスポート(CSV)"));
        QCOMPARE(w.TabControl_DataExport->currentIndex(), 0);
        QCOMPARE(w.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^Switch_GamesLog_"))).size(), 58);
        QCOMPARE(w.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^Switch_BonusLog_"))).size(), 34);
        for (QCheckBox* sw : w.findChildren<QCheckBox*>())
            QVERIFY(sw->isChecked());
        QCOMPARE(w.Switch_GamesLog[gcFixedInsertCoins]->objectName(),
                 QStringLiteral("Switch_GamesLog_Coins_Fixed_InsertCoins"));
        // Coin switches drop the "G"/"B" and "補：" that their group box already says.
        QCOMPARE(w.Switch_GamesLog[gcFixedInsertCoins]->text(), QStringLiteral("投入枚数"));
        QCOMPARE(w.Switch_GamesLog[gcGetCoinsBIG]->text(), QStringLiteral("獲得枚数(BIG)"));
        QCOMPARE(w.Switch_GamesLog[gcContinuousTotal]->text(), QStringLiteral("継続枚数"));
        QCOMPARE(w.Switch_BonusLog[bcFixedContinuousCoins]->text(), QStringLiteral("継続獲得枚数"));
        QCOMPARE(w.Switch_BonusLog[bcAllStartGamesStartToEnd]->text(), QStringLiteral("累計スタート数(開始～終了)"));

        w.Button_BonusLog_AllDisabled->click();
        QCOMPARE(w.BonusLogSwitches(), AllBonusLogCsvSwitches(false));
        QCOMPARE(w.GamesLogSwitches(), AllGamesLogCsvSwitches(true));
        w.Button_BonusLog_AllEnabled->click();
        QCOMPARE(w.BonusLogSwitches(), AllBonusLogCsvSwitches(true));
    }

    void gamesExportOfAGeneratedPlay() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        r.window.Switch_GamesLog[gcGamesMemo]->setChecked(false);
        // The name comes without an extension: ".csv" is added.
        TFileDialogs::answerHook().setNextAnswer(r.app.path() + QStringLiteral("DataExport/play"));
        QVERIFY(r.window.DataExportCSV_GamesLog());
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("データエクスポート(ゲーム履歴)"));
        QCOMPARE(asked[0].folder, r.app.path() + QStringLiteral("DataExport/"));
        const QList<QStringList> rows = r.read(r.app.path() + QStringLiteral("DataExport/play.csv"));
        QCOMPARE(rows.size(), 1 + 29 + 1);
        QCOMPARE(rows[0].size(), 1 + 57 + 1);
        QVERIFY(!rows[0].contains(QStringLiteral("ゲームメモ")));
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 59);
        QCOMPARE(rows.last().first(), QStringLiteral("最新"));
        QCOMPARE(rows.last()[1], QString::number(NowGamesStatus.Total_AllStartGames));
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("play.csv")));
    }

    void bonusExportWritesTheListedRows() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        TFileDialogs::answerHook().setNextAnswer(r.app.path() + QStringLiteral("DataExport/bonus.csv"));
        QVERIFY(r.window.DataExportCSV_BonusLog());
        const QList<QStringList> rows = r.read(r.app.path() + QStringLiteral("DataExport/bonus.csv"));
        QCOMPARE(rows.size(), 1 + 6);
        QCOMPARE(rows[1][0], QStringLiteral("1"));
        QCOMPARE(rows[1][1 + bcBonusName], QStringLiteral("BIG(開始)"));
        QCOMPARE(rows[6][1 + bcAllStartGamesStartToEnd], QStringLiteral("4～"));
    }

    void nothingHappensWithoutDataOrWhenCancelled() {
        TRig r;
        // The log is empty: no dialog is asked (none is answered either).
        QVERIFY(!r.window.DataExportCSV_GamesLog());
        QVERIFY(!r.window.DataExportCSV_BonusLog());
        QVERIFY(TFileDialogs::answerHook().takeRequests().isEmpty());

        QVERIFY(PlayOverlappingBonuses(r.h));
        TFileDialogs::answerHook().setNextAnswer(QString());
        QVERIFY(!r.window.DataExportCSV_GamesLog());
        QVERIFY(QDir(r.app.path() + QStringLiteral("DataExport")).isEmpty());
    }

    void anUnwritableFolderSaysSoAndLeavesNoFile() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        const QString blocker = r.app.writeFile(QStringLiteral("DataExport/not-a-folder"), "x");
        TFileDialogs::answerHook().setNextAnswer(blocker + QStringLiteral("/games.csv"));
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        QVERIFY(!r.window.DataExportCSV_GamesLog());
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].type, int(mmdtError));
        QVERIFY(said[0].text.contains(QStringLiteral("CSVファイルを出力できませんでした。")));
        QCOMPARE(QDir(r.app.path() + QStringLiteral("DataExport")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"not-a-folder"});
    }

    void lookAtIt() {
        TRig r;
        r.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        SaveScreenshot(&r.window, QStringLiteral("data_export_games"));
        r.window.TabControl_DataExport->setCurrentIndex(1);
        SaveScreenshot(&r.window, QStringLiteral("data_export_bonus"));
    }
};

QTEST_MAIN(TestDataExportWindow)
#include "test_data_export_window.moc"
