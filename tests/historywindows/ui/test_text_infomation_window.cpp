// The text information window: its look, what each caller writes, the captions it takes from
// the main window and the report it puts on the clipboard.
#include "core/CaptureRecords.h"
#include "historywindows/ui/TForm_TextInfomation.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using V = TTextInfomationValueLabel;
using C = TTextInfomationCaptionLabel;

namespace {
// Reads a value label's text by its enum.
QString Value(const TForm_TextInfomation& w, V label) { return w.ValueLabel(label)->text(); }
// Reads a caption label's text by its enum.
QString Caption(const TForm_TextInfomation& w, C label) { return w.CaptionLabel(label)->text(); }

// A fixed moment of play: 240 games, three BIGs and a REG, a little ahead.
struct TFixedPlay {
    TGamesValue games{};
    TCoinsValue_New_d1 coins{};
    TCoinsContinuousTotalValue_New_d1 continuous{};
    TBonusValue bonus{};
    TGamesLogData_New_d1 record{};
    TFixedPlay() {
        // The box rows in boxRows agree with these: 240 games over 3 BIGs gives 1/80.00, over 1
        // REG gives 1/240.00, and over all 4 gives 1/60.00.
        games.Total_AllStartGames = 240;
        games.Total_TotalGames = 236;
        games.NowGames_Games1st = 37;
        games.NowGames_Games2nd = 12;
        games.Total_Games1st = 200;
        games.Total_Games2nd = 36;
        games.ModeTotal_Normal = 180;
        games.ModeTotal_BonusBIG = 45;
        games.ModeTotal_BonusREG = 11;
        // Coins out minus coins in, 9745 - 10000, is the -255 that boxRows writes.
        coins.TotalCoinIn = 10000;
        coins.TotalCoinOut = 9745;
        coins.Result_CoinsHighestCount = 120;
        coins.Result_CoinsLowestCount = -380;
        coins.Result_BestHoldingCoinsCount = 140;
        coins.NowHoldingCoinsCount = -255;
        continuous.Real_Result_BestContinuousTotal = 612;
        continuous.Real_ContinuousTotal = 48;
        continuous.Real_ContinuousTotal_2nd = 15;
        continuous.ClearRemainGames = 5;
        bonus.BonusCount[0] = 3;
        bonus.BonusCount[1] = 1;
        bonus.BonusChainStatus.Result_BestBonusChainCount = 2;
        bonus.BonusChainStatus.NowBonusChainCount = 1;
        // The fixed record gives 9745 - 9997 = -252 and a ratio of 97.479..., which is expected as
        // "97.47%", cut after two decimals.
        record.CoinsCount_Fixed.Fixed_TotalCoinIn = 9997;
        record.CoinsCount_Fixed.Fixed_TotalCoinOut = 9745;
        record.CoinsContinuousTotal.Fixed_ContinuousTotal = 45;
    }
    // What the box writes in the same second: the rows it alone feeds.
    void boxRows(TForm_TextInfomation& w) const {
        // The difference, the bonus counts and the probabilities are written only by these calls;
        // the engine updates below leave them unchanged.
        w.Coins_TotalCoins(QStringLiteral("-255"));
        w.Bonus_BonusCount1Value(QStringLiteral("3"));
        w.Bonus_BonusRatio1Value(QStringLiteral("1/80.00"));
        w.Bonus_BonusCount2Value(QStringLiteral("1"));
        w.Bonus_BonusRatio2Value(QStringLiteral("1/240.00"));
        for (auto count :
             {&TForm_TextInfomation::Bonus_BonusCount3Value, &TForm_TextInfomation::Bonus_BonusCount4Value,
              &TForm_TextInfomation::Bonus_BonusCount5Value, &TForm_TextInfomation::Bonus_BonusCount6Value})
            (w.*count)(QStringLiteral("0"));
        for (auto ratio :
             {&TForm_TextInfomation::Bonus_BonusRatio3Value, &TForm_TextInfomation::Bonus_BonusRatio4Value,
              &TForm_TextInfomation::Bonus_BonusRatio5Value, &TForm_TextInfomation::Bonus_BonusRatio6Value})
            (w.*ratio)(QStringLiteral("1/---.--"));
        w.Bonus_TotalRatio1Value(QStringLiteral("1/60.00"));
        w.Bonus_TotalRatio2Value(QStringLiteral("------"));
    }
    // One tick of the engine's one-second timer after the box's rows.
    void tick(TForm_TextInfomation& w) const {
        // The box rows come first and the three engine updates after them, mirroring one tick of
        // the timer.
        boxRows(w);
        w.SetNewValues(games, coins, continuous, bonus);
        w.SetNewValues_Coins_Realtime(coins, continuous);
        w.SetNewValues_Coins_Fixed(record, continuous);
    }
};

// The machine name and the clock are sources the window asks for, so the report header is fixed.
// The captured name lets reportWithoutAModel pass an empty one.
TTextInfomationSources FixedSources(const QString& machineName) {
    TTextInfomationSources s;
    s.MachineName = [machineName] { return machineName; };
    s.Now = [] { return QDateTime(QDate(2025, 7, 20), QTime(21, 4, 9)); };
    return s;
}
} // namespace

class TestTextInfomationWindow : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned() {
        TForm_TextInfomation w;
        QCOMPARE(w.windowTitle(), QStringLiteral("文字情報ウィンドウ"));
        // Minimum and maximum size are equal to this size, so the window cannot be resized.
        QCOMPARE(w.size(), QSize(762, 297));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.pos(), QPoint(0, 0));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w.GroupBox_1_Games->title(), QStringLiteral("ゲーム数"));
        QCOMPARE(w.GroupBox_2_Bonus->title(), QStringLiteral("ボーナス回数"));
        QCOMPARE(w.GroupBox_3_Coins_Realtime->title(), QStringLiteral("コイン枚数(リアルタイム系)"));
        QCOMPARE(w.GroupBox_4_Coins_Fixed->title(), QStringLiteral("コイン枚数(ゲーム毎補正系)"));
        QCOMPARE(w.Button1->text(), QStringLiteral("クリップボードへ"));
        QCOMPARE(Caption(w, C::Bonus_Counter1_Caption), QStringLiteral("カウンタ１"));
        QCOMPARE(Caption(w, C::Coins_ContinuousCheck), QStringLiteral("継続引継判断"));
        // Value labels start with 8-filled placeholder texts until a caller writes them.
        QCOMPARE(Value(w, V::Games_Now_AllStartGames), QStringLiteral("8888888"));
        QCOMPARE(Value(w, V::Bonus_Counter1_BonusRatio), QStringLiteral("1/88888.88"));
        QCOMPARE(Value(w, V::Coins_Fixed_TotalCoinOut), QStringLiteral("88888888"));
        // These labels are looked up by their object names exactly as they stand.
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label_Coins_Fixed_BestHighestCoiuns_Value")));
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label_Bonus_Dummy2")));
        for (int i = 0; i < TextInfomationValueLabelCount; ++i) {
            // Every value and caption label shows plain text and every value is right-aligned, so
            // caller text is never read as markup.
            QCOMPARE(w.ValueLabel(V(i))->textFormat(), Qt::PlainText);
            QVERIFY(w.ValueLabel(V(i))->alignment() & Qt::AlignRight);
        }
        for (int i = 0; i < TextInfomationCaptionLabelCount; ++i)
            QCOMPARE(w.CaptionLabel(C(i))->textFormat(), Qt::PlainText);

        // The games group stands left at full height; the clipboard group under the others.
        w.show();
        // The geometry checks need the window shown so its layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.GroupBox_1_Games->geometry().right() < w.GroupBox_2_Bonus->geometry().left());
        QVERIFY(w.GroupBox_2_Bonus->geometry().right() < w.GroupBox_3_Coins_Realtime->geometry().left());
        QVERIFY(w.GroupBox_3_Coins_Realtime->geometry().right() < w.GroupBox_4_Coins_Fixed->geometry().left());
        QVERIFY(w.GroupBox1->geometry().top() > w.GroupBox_3_Coins_Realtime->geometry().bottom());
        QVERIFY(w.GroupBox1->geometry().left() <= w.GroupBox_2_Bonus->geometry().left());
        QVERIFY(w.GroupBox1->geometry().right() >= w.GroupBox_4_Coins_Fixed->geometry().right());
        QVERIFY(w.GroupBox_1_Games->geometry().bottom() >= w.GroupBox1->geometry().bottom());
        // Every value fits its label (the widest design texts included).
        for (int i = 0; i < TextInfomationValueLabelCount; ++i) {
            QLabel* l = w.ValueLabel(V(i));
            // Each value label must be at least as wide as its text needs and no more than 2
            // pixels shorter than a line of its font.
            QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->fontMetrics().height() - 2,
                     qPrintable(l->objectName()));
        }
        // Closing only hides it.
        w.close();
        QVERIFY(w.isHidden());
        QCOMPARE(Value(w, V::Games_Now_AllStartGames), QStringLiteral("8888888"));
    }

    // Each caller writes its own labels: the engine's records leave what only the box writes.
    void eachCallerWritesItsLabels() {
        TForm_TextInfomation w;
        TFixedPlay play;
        play.boxRows(w);
        w.Coins_PayoutRatio(QStringLiteral("97.44%"));
        w.Games_Total_AllStartGames(QStringLiteral("239"));

        // SetNewValues overwrites the engine's rows, such as the start games 239 to 240, but
        // leaves the payout ratio set beforehand.
        w.SetNewValues(play.games, play.coins, play.continuous, play.bonus);
        QCOMPARE(Value(w, V::Games_Now_AllStartGames), QStringLiteral("240"));
        QCOMPARE(Value(w, V::Games_Total_InBIG), QStringLiteral("45"));
        QCOMPARE(Value(w, V::Bonus_BestBonusChainCount), QStringLiteral("2"));
        QCOMPARE(Value(w, V::Coins_PayoutRatio), QStringLiteral("97.44%"));
        QCOMPARE(Value(w, V::Coins_NowContinuousCoins_2nd), QStringLiteral("15"));
        // Box only: the difference, the counts and the probabilities; the carry-over state is
        // the real-time update's.
        QCOMPARE(Value(w, V::Coins_TotalCoins), QStringLiteral("-255"));
        QCOMPARE(Value(w, V::Bonus_Counter1_BonusCount), QStringLiteral("3"));
        QCOMPARE(Value(w, V::Bonus_TotalCalcBonusRatio2), QStringLiteral("------"));
        // The carry-over check keeps its dashes until the real-time update writes it.
        QCOMPARE(Value(w, V::Coins_ContinuousCheck), QStringLiteral("-----"));
        // The fixed group keeps its placeholders until SetNewValues_Coins_Fixed.
        QCOMPARE(Value(w, V::Coins_Fixed_TotalCoinIn), QStringLiteral("88888888"));

        TCoinsContinuousTotalValue_New_d1 waiting = play.continuous;
        // A ClearRemainGames of -1 shows "終了待機". A value of 5 shows "(5G）" with a full-width
        // closing parenthesis.
        waiting.ClearRemainGames = -1;
        w.SetNewValues_Coins_Realtime(play.coins, waiting);
        QCOMPARE(Value(w, V::Coins_ContinuousCheck), QStringLiteral("終了待機"));
        // Updates of the real-time group are enabled again after the update.
        QVERIFY(w.GroupBox_3_Coins_Realtime->updatesEnabled());
        w.SetNewValues_Coins_Realtime(play.coins, play.continuous);
        QCOMPARE(Value(w, V::Coins_ContinuousCheck), QStringLiteral("(5G）"));

        w.SetNewValues_Coins_Fixed(play.record, play.continuous);
        QCOMPARE(Value(w, V::Coins_Fixed_TotalCoinIn), QStringLiteral("9997"));
        // The fixed difference is 9745 - 9997 = -252.
        QCOMPARE(Value(w, V::Coins_Fixed_TotalCoins), QStringLiteral("-252"));
        QCOMPARE(Value(w, V::Coins_Fixed_PayoutRatio), QStringLiteral("97.47%"));
        QCOMPARE(Value(w, V::Coins_Fixed_NowContinuousCoins), QStringLiteral("45"));

        // The box's rows by number; the carry-over rows have no label here.
        w.SetBoxRowText(13, QStringLiteral("-1"));
        w.SetBoxRowText(20, QStringLiteral("(15)"));
        w.SetBoxRowText(21, QStringLiteral("5G"));
        QCOMPARE(Value(w, V::Coins_TotalCoins), QStringLiteral("-1"));
        QCOMPARE(Value(w, V::Coins_NowContinuousCoin), QStringLiteral("48"));
        QCOMPARE(Value(w, V::Coins_ContinuousCheck), QStringLiteral("(5G）"));

        // Coins in 0: both ratio labels read "----.--%".
        w.SetNewValues_Coins_Realtime(TCoinsValue_New_d1{}, play.continuous);
        w.SetNewValues_Coins_Fixed(TGamesLogData_New_d1{}, play.continuous);
        QCOMPARE(Value(w, V::Coins_PayoutRatio), QStringLiteral("----.--%"));
        QCOMPARE(Value(w, V::Coins_Fixed_PayoutRatio), QStringLiteral("----.--%"));
    }

    void captionsFollowTheMainWindow() {
        TForm_TextInfomation w;
        // Without a source nothing changes.
        w.GetCounterCaptionText();
        QCOMPARE(Caption(w, C::Bonus_Counter1_Caption), QStringLiteral("カウンタ１"));

        QStringList asked;
        TTextInfomationSources sources;
        sources.CounterCaptionText = [&asked](const QString& item) {
            asked << item;
            if (item == QLatin1String("CaptionLabel_Bonus_Bonus1_Caption"))
                return QStringLiteral("<b>BIG</b>");
            if (item == QLatin1String("CaptionLabel_Coins_TotalCoin"))
                return QStringLiteral("差枚");
            if (item == QLatin1String("CaptionLabel_Bonus_BonusCalcRatio2_Caption"))
                return QStringLiteral("");
            return QString(); // no such item
        };
        // The source returns an empty but non-null string for one item and a null QString for
        // every other.
        w.SetSources(sources);
        w.GetCounterCaptionText();
        // One request is made for each of the 22 caption items.
        QCOMPARE(asked.size(), 22);
        QCOMPARE(Caption(w, C::Bonus_Counter1_Caption), QStringLiteral("<b>BIG</b>"));
        // The bonus caption also becomes its tooltip. The total-coins caption gets no tooltip.
        QCOMPARE(w.CaptionLabel(C::Bonus_Counter1_Caption)->toolTip(), QStringLiteral("<b>BIG</b>"));
        QCOMPARE(Caption(w, C::Coins_TotalCoins), QStringLiteral("差枚"));
        QVERIFY(w.CaptionLabel(C::Coins_TotalCoins)->toolTip().isEmpty());
        // An empty caption is shown empty; an item that does not exist leaves the design text.
        QCOMPARE(Caption(w, C::Bonus_TotalCalcBonusRatio2), QString());
        QCOMPARE(Caption(w, C::Bonus_Counter2_Caption), QStringLiteral("カウンタ２"));
        QCOMPARE(Caption(w, C::Coins_Fixed_TotalCoins), QStringLiteral("差枚数"));
    }

    // A long caption from the model shows whole beside its value: the window widens for it.
    void longCaptionsShowWholeBesideTheirValues_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        // Each row names a caption item, its label and a caption longer than the design text.
        QTest::newRow("games") << QStringLiteral("CaptionLabel_Games_NowGames1st") << int(C::Games_Now_NowGames1st)
                               << QStringLiteral("ボーナス間ゲーム数");
        QTest::newRow("bonus") << QStringLiteral("CaptionLabel_Bonus_Bonus1_Caption") << int(C::Bonus_Counter1_Caption)
                               << QStringLiteral("ビッグボーナス(赤7)");
        QTest::newRow("coins") << QStringLiteral("CaptionLabel_Coins_TotalCoin") << int(C::Coins_TotalCoins)
                               << QStringLiteral("差枚数(リアルタイム)");
    }
    void longCaptionsShowWholeBesideTheirValues() {
        QFETCH(QString, item);
        QFETCH(int, label);
        QFETCH(QString, text);
        TForm_TextInfomation w;
        TTextInfomationSources sources;
        // Only the item named by the row gets a caption; every other item keeps its design text.
        sources.CounterCaptionText = [&](const QString& asked) { return asked == item ? text : QString(); };
        w.SetSources(sources);
        w.GetCounterCaptionText();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With PC_SCREENSHOT_DIR set, saves the window as the user sees it.
        const QString shots = qEnvironmentVariable("PC_SCREENSHOT_DIR");
        // The grab is saved only when the variable is set, one PNG per data tag.
        if (!shots.isEmpty())
            QVERIFY(w.grab().save(QDir(shots).filePath(
                QStringLiteral("text_infomation_%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QLabel* caption = w.CaptionLabel(C(label));
        QCOMPARE(caption->text(), text);
        // The long caption gets its full advance. The window widens for it while keeping a fixed
        // size and the designed height of 297.
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(text));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.height(), 297);
        // Every caption and value still shows whole, and no caption runs into its value.
        for (int i = 0; i < TextInfomationCaptionLabelCount; ++i) {
            QLabel* c = w.CaptionLabel(C(i));
            QVERIFY2(c->width() >= c->fontMetrics().horizontalAdvance(c->text()), qPrintable(c->text()));
        }
        for (int i = 0; i < TextInfomationValueLabelCount; ++i) {
            QLabel* v = w.ValueLabel(V(i));
            QVERIFY2(v->width() >= v->sizeHint().width(), qPrintable(v->objectName()));
            for (int j = 0; j < TextInfomationCaptionLabelCount; ++j) {
                QLabel* c = w.CaptionLabel(C(j));
                // Only labels with the same parent are compared, since their geometries share
                // coordinates.
                if (c->parentWidget() == v->parentWidget() && c->geometry().intersects(v->geometry()))
                    QFAIL(qPrintable(c->text() + QStringLiteral(" runs into ") + v->objectName()));
            }
        }
    }

    // The report of a fixed play, as the clipboard gets it.
    void reportOnTheClipboard() {
        TForm_TextInfomation w;
        // FixedSources fixes the date line at "2025/07/20 21:04:09" with two trailing spaces and
        // the name line at "テスト機".
        TTextInfomationSources sources = FixedSources(QStringLiteral("テスト機"));
        // Only counters 1 and 2 get captions. Counters 3 to 6 keep their design texts in the
        // report.
        sources.CounterCaptionText = [](const QString& item) {
            if (item == QLatin1String("CaptionLabel_Bonus_Bonus1_Caption"))
                return QStringLiteral("BIG");
            if (item == QLatin1String("CaptionLabel_Bonus_Bonus2_Caption"))
                return QStringLiteral("REG");
            return QString();
        };
        w.SetSources(sources);
        w.GetCounterCaptionText();
        TFixedPlay().tick(w);
        // The clipboard is cleared first, so an earlier text cannot pass the comparison.
        QGuiApplication::clipboard()->clear();
        // The report is built from the label texts. The coin group after games, bonus and
        // real-time coins (the fixed group) does not appear in it.
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        const QString expected = QStringLiteral("2025/07/20 21:04:09  \r\n"
                                                "=機種名=\r\n"
                                                "テスト機\r\n"
                                                "\r\n"
                                                "=ゲーム数=\r\n"
                                                "累計スタート数\t240回\r\n"
                                                "総ゲーム数\t236回\r\n"
                                                "ゲーム数１\t37回\r\n"
                                                "ゲーム数２\t12回\r\n"
                                                "\r\n"
                                                "=ボーナス回数/確率=\r\n"
                                                "BIG\t3回\t1/80.00\r\n"
                                                "REG\t1回\t1/240.00\r\n"
                                                "カウンタ３\t0回\t1/---.--\r\n"
                                                "カウンタ４\t0回\t1/---.--\r\n"
                                                "カウンタ５\t0回\t1/---.--\r\n"
                                                "カウンタ６\t0回\t1/---.--\r\n"
                                                "合算１\t1/60.00\r\n"
                                                "合算２\t------\r\n"
                                                "最高継続回数\t2回\r\n"
                                                "現在継続回数\t1回\r\n"
                                                "\r\n"
                                                "=コイン枚数(リアルタイム系)=\r\n"
                                                "累計払出枚数\t9745枚\r\n"
                                                "累計投入枚数\t10000枚\r\n"
                                                "差枚数\t-255枚\r\n"
                                                "出玉率\t97.44%\r\n"
                                                "最高差枚数\t120枚\r\n"
                                                "最低差枚数\t-380枚\r\n"
                                                "最高手持ち枚数\t140枚\r\n"
                                                "現在手持ち枚数\t-255枚\r\n"
                                                "最高継続枚数\t612枚\r\n"
                                                "現在継続枚数\t48枚\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    // No model loaded: the line under "=機種名=" is empty, the rest as ever.
    void reportWithoutAModel() {
        TForm_TextInfomation w;
        w.SetSources(FixedSources(QString()));
        TFixedPlay().tick(w);
        w.Button1Click();
        // The report ends in CRLF, so splitting gives one empty piece after the last line.
        const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.mid(0, 5), (QStringList{QStringLiteral("2025/07/20 21:04:09  "), QStringLiteral("=機種名="),
                                               QString(), QString(), QStringLiteral("=ゲーム数=")}));
        // There are 33 CRLF-ended lines, the same count as with a model, plus that trailing empty
        // piece.
        QCOMPARE(lines.size(), 34);
        // Coins in 0: the ratio line carries the window's text.
        w.SetNewValues_Coins_Realtime(TCoinsValue_New_d1{}, TCoinsContinuousTotalValue_New_d1{});
        QVERIFY(w.ReportText().contains(QStringLiteral("\r\n出玉率\t----.--%\r\n")));
    }
};

QTEST_MAIN(TestTextInfomationWindow)
#include "test_text_infomation_window.moc"
