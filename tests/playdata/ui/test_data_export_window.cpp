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
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

namespace {
// Members are built in declaration order, so the temporary app folder exists before the engine and
// window, and the window is destroyed before the harness whose engine it was given.
struct TRig {
    TTempAppPath app;
    TEngineHarness h;
    TRefineBonusLog list;
    TForm_DataExportCSV window;
    TRig() {
        // The dialog hooks are reset at construction and again at destruction, so queued answers
        // and recorded requests from one test never reach the next.
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        window.SetDataCapture(h.engine.get());
        // Every call rebuilds the list from the global bonus log, so an export sees the rows as
        // they are at that moment. The returned pointer stays valid while the rig lives.
        window.RefineBonusLogSource = [this] {
            list.Rebuild();
            return &list;
        };
    }
    ~TRig() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
    }
    // A missing file gives no rows. A parse error only warns and returns what was read, so the
    // caller's comparisons report the mismatch.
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
    // Every switch of the two tabs (58 for games, 34 for bonuses) starts checked.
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

        // Disabling all bonus switches leaves the game switches all on, so each tab's buttons act
        // only on their own tab.
        w.Button_BonusLog_AllDisabled->click();
        QCOMPARE(w.BonusLogSwitches(), AllBonusLogCsvSwitches(false));
        QCOMPARE(w.GamesLogSwitches(), AllGamesLogCsvSwitches(true));
        w.Button_BonusLog_AllEnabled->click();
        QCOMPARE(w.BonusLogSwitches(), AllBonusLogCsvSwitches(true));
    }

    // A switch reads as the column it writes, "G払出枚数" beside "B払出枚数", so that no two
    // switches of a group read alike: a group's switches alone on, the file's header holds their
    // captions, in order. Each caption is seen whole in the window.
    void eachSwitchNamesTheColumnItWrites_data() {
        // One row for each column group of each log; both logs use kCsvColumnGroupCount groups.
        QTest::addColumn<bool>("gamesLog");
        QTest::addColumn<int>("group");
        for (bool gamesLog : {true, false}) {
            for (int g = 0; g < kCsvColumnGroupCount; ++g) {
                const QString caption = gamesLog ? GamesLogCsvGroupCaption(g) : BonusLogCsvGroupCaption(g);
                QTest::addRow("%s, %s", gamesLog ? "games" : "bonuses", qPrintable(caption)) << gamesLog << g;
            }
        }
    }
    void eachSwitchNamesTheColumnItWrites() {
        QFETCH(bool, gamesLog);
        QFETCH(int, group);
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        QWidget* tab = r.window.TabControl_DataExport->widget(gamesLog ? 0 : 1);
        const QString groupCaption = gamesLog ? GamesLogCsvGroupCaption(group) : BonusLogCsvGroupCaption(group);
        QGroupBox* box = nullptr;
        // When several boxes share the title, the ternary keeps the last match.
        for (QGroupBox* b : tab->findChildren<QGroupBox*>())
            box = b->title() == groupCaption ? b : box;
        QVERIFY(box);

        (gamesLog ? r.window.Button_GamesLog_AllDisabled : r.window.Button_BonusLog_AllDisabled)->click();
        QStringList captions;
        for (QCheckBox* sw : box->findChildren<QCheckBox*>()) {
            sw->setChecked(true);
            captions << sw->text();
        }
        QVERIFY(!captions.isEmpty());
        // The set is as large as the list only when no two captions are equal.
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
        r.window.TabControl_DataExport->setCurrentWidget(tab);
        r.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        // The box must lie inside the tab, and each switch must be at least as wide as its size
        // hint and inside the box's contents, so that no caption is cut.
        QVERIFY(tab->rect().contains(box->geometry()));
        for (QCheckBox* sw : box->findChildren<QCheckBox*>()) {
            QVERIFY2(sw->width() >= sw->sizeHint().width(), qPrintable(sw->text()));
            QVERIFY2(box->contentsRect().contains(sw->geometry()), qPrintable(sw->text()));
        }

        const QString file = r.app.path() + QStringLiteral("DataExport/group.csv");
        // Queues the name the save dialog will return, so the export runs without a real dialog.
        TFileDialogs::answerHook().setNextAnswer(file);
        QVERIFY(gamesLog ? r.window.DataExportCSV_GamesLog() : r.window.DataExportCSV_BonusLog());
        // Before the columns: the game export's mark of its newest row, or the bonus export's row
        // number; after them the empty field of the closing comma.
        const QStringList header = r.read(file).value(0);
        // For example, a group of three switches gives a header of five fields.
        QCOMPARE(header.size(), 1 + captions.size() + 1);
        QCOMPARE(header.first(), gamesLog ? QString() : BonusLogCsvRowNumberHeader());
        QCOMPARE(header.mid(1, captions.size()), captions);
    }

    void gamesExportOfAGeneratedPlay() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        // With the memo column off, 57 of the 58 game columns are written.
        r.window.Switch_GamesLog[gcGamesMemo]->setChecked(false);
        // The name comes without an extension: ".csv" is added.
        TFileDialogs::answerHook().setNextAnswer(r.app.path() + QStringLiteral("DataExport/play"));
        QVERIFY(r.window.DataExportCSV_GamesLog());
        // takeRequests returns what the export asked of the dialog: one request, with its caption
        // and starting folder.
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("データエクスポート(ゲーム履歴)"));
        QCOMPARE(asked[0].folder, r.app.path() + QStringLiteral("DataExport/"));
        const QList<QStringList> rows = r.read(r.app.path() + QStringLiteral("DataExport/play.csv"));
        // The header, 29 rows and the closing newest row; every row has its leading field, 57
        // columns and the empty trailing field, 59 in all.
        QCOMPARE(rows.size(), 1 + 29 + 1);
        QCOMPARE(rows[0].size(), 1 + 57 + 1);
        QVERIFY(!rows[0].contains(QStringLiteral("ゲームメモ")));
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 59);
        QCOMPARE(rows.last().first(), QStringLiteral("最新"));
        // The newest row's first column holds the current total of start games.
        QCOMPARE(rows.last()[1], QString::number(NowGamesStatus.Total_AllStartGames));
        // The status history's hint names the file that was written.
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("play.csv")));
    }

    void bonusExportWritesTheListedRows() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        TFileDialogs::answerHook().setNextAnswer(r.app.path() + QStringLiteral("DataExport/bonus.csv"));
        QVERIFY(r.window.DataExportCSV_BonusLog());
        const QList<QStringList> rows = r.read(r.app.path() + QStringLiteral("DataExport/bonus.csv"));
        // Six data rows, the same number as the refined list of this play shows, so the export
        // writes the listed rows only.
        QCOMPARE(rows.size(), 1 + 6);
        QCOMPARE(rows[1][0], QStringLiteral("1"));
        // Column indexes are shifted by one because field 0 holds the row number.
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
        // An empty answer stands for a cancelled dialog: the export returns false and writes
        // nothing to DataExport.
        TFileDialogs::answerHook().setNextAnswer(QString());
        QVERIFY(!r.window.DataExportCSV_GamesLog());
        QVERIFY(QDir(r.app.path() + QStringLiteral("DataExport")).isEmpty());
    }

    void anUnwritableFolderSaysSoAndLeavesNoFile() {
        TRig r;
        QVERIFY(PlayOverlappingBonuses(r.h));
        // A plain file sits where the path needs a folder, so the CSV cannot be created under it.
        const QString blocker = r.app.writeFile(QStringLiteral("DataExport/not-a-folder"), "x");
        TFileDialogs::answerHook().setNextAnswer(blocker + QStringLiteral("/games.csv"));
        // Answers the error message the failed export shows, so the test does not wait on a
        // dialog.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        QVERIFY(!r.window.DataExportCSV_GamesLog());
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].type, int(mmdtError));
        QVERIFY(said[0].text.contains(QStringLiteral("CSVファイルを出力できませんでした。")));
        // Only the blocking file is left, so the failed export left no partial file behind.
        QCOMPARE(QDir(r.app.path() + QStringLiteral("DataExport")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"not-a-folder"});
    }

    void lookAtIt() {
        // No play is run and nothing is compared beyond the window being exposed; both tabs are
        // saved as screenshots.
        TRig r;
        r.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        SaveScreenshot(&r.window, QStringLiteral("data_export_games"));
        r.window.TabControl_DataExport->setCurrentIndex(1);
        SaveScreenshot(&r.window, QStringLiteral("data_export_bonus"));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestDataExportWindow)
#include "test_data_export_window.moc"
