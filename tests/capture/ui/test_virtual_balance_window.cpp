// The virtual balance window follows the engine's coin events during a generated play, recomputes
// after a data reset and redraws only while it is open.
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/CaptureRecords.h"

#include "core/CaptureState.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {
// The engine's capture-tool calls, the virtual balance ones going to a real window.
class TVirtualBalanceTools : public TRecordingCaptureTools {
public:
    TForm_VirtualBalance* window = nullptr;
    void CalcVirtualBalance(int coinIn, int coinOut) override { window->CalcVirtualBalance(coinIn, coinOut); }
    void VirtualBalanceReset() override { window->VirtualBalanceReset(); }
    void VirtualBalanceReCalc() override { window->VirtualBalanceReCalc(); }
};

struct TVirtualBalanceWindowRig {
    TEngineHarness h;
    TForm_VirtualBalance window;
    TVirtualBalanceTools tools;
    TVirtualBalanceWindowRig() {
        tools.window = &window;
        TEngineLinks links = h.links();
        links.tools = &tools;
        h.engine->setLinks(links);
        h.apply(MakeTestMachineConfig());
    }
};
} // namespace

class TestVirtualBalanceWindow : public QObject {
    Q_OBJECT
private slots:
    void followsThePlayAndCatchesUpWhenShown() {
        TVirtualBalanceWindowRig r;
        // 59 coins in, 15 paid out once the difference had reached exactly -50: one lending.
        r.h.play.games(16, 3, 0).game(2, 15).games(3, 3, 0);
        r.h.feed();
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 59);
        QCOMPARE(NowCoinsStatus.Result_CoinsLowestCount, -50);
        const TVirtualBalance& b = r.window.Balance();
        QCOMPARE(b.workTotalCoinIn, 59);
        QCOMPARE(b.workTotalCoinOut, 15);
        QCOMPARE(b.workAdditionaInvestment, 1000);
        QCOMPARE(b.workNowHaveCoins, 6);
        // A recompute from the totals (as after a load) comes to the same figures.
        r.window.VirtualBalanceReCalc();
        QCOMPARE(b.workAdditionaInvestment, 1000);
        QCOMPARE(b.workNowHaveCoins, 6);
        // Closed: the labels still show the figures drawn at creation.
        QCOMPARE(r.window.Label_Machine_TotalCoinOut->text(), QStringLiteral("0枚"));
        r.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        QCOMPARE(r.window.Label_Machine_TotalCoinOut->text(), QStringLiteral("15枚"));
        QCOMPARE(r.window.Label_HaveCoins_Investment->text(), QStringLiteral("1,000円"));
        QCOMPARE(r.window.Label_HaveCoins_NowHaveCoins->text(), QStringLiteral("6枚"));
        QCOMPARE(r.window.Label_Balance_Final->text(), QStringLiteral("-1,000円"));
        SaveScreenshot(&r.window, QStringLiteral("virtual_balance_window"));

        // Open: every coin event redraws at once.
        r.h.play.game(3, 0).game(3, 0);
        r.h.feed();
        QCOMPARE(r.window.Label_Machine_TotalCoinIn->text(), TVirtualBalance::CoinsText(NowCoinsStatus.TotalCoinIn));
    }

    void aDataResetRecomputesFromZero() {
        TVirtualBalanceWindowRig r;
        r.h.play.games(5, 3, 0).game(3, 0);
        r.h.feed();
        QVERIFY(r.window.Balance().workAdditionaInvestment > 0);
        r.h.engine->DataReset(false);
        QCOMPARE(r.window.Balance().workAdditionaInvestment, 0);
        QCOMPARE(r.window.Balance().workTotalCoinIn, 0);
        QCOMPARE(r.window.Balance().workNowHaveCoins, 0);
    }

    void anotherLendingRateRebuildsTheExchangeList() {
        TVirtualBalanceWindowRig r;
        r.h.play.games(4, 3, 0).game(3, 0);
        r.h.feed();
        r.window.show();
        r.window.ComboBox_ExchangePrize_ExchangeRate->setCurrentIndex(7);
        r.window.PopupBox_LendingRate->setCurrentIndex(3);
        QCOMPARE(r.window.ComboBox_ExchangePrize_ExchangeRate->count(), 51);
        QCOMPARE(r.window.ComboBox_ExchangePrize_ExchangeRate->currentIndex(), 0);
        QCOMPARE(r.window.ComboBox_ExchangePrize_ExchangeRate->currentText(), QStringLiteral("10枚交換"));
        // Recomputed at 100 coins a lending: 15 coins in, one lending.
        QCOMPARE(r.window.Balance().workAdditionaCoins, 100);
        QCOMPARE(r.window.Label_HaveCoins_NowHaveCoins->text(), QStringLiteral("85枚"));
    }
};

QTEST_MAIN(TestVirtualBalanceWindow)
#include "test_virtual_balance_window.moc"
