// The virtual balance window keeps its rates and place between runs through its settings file.
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "windowsettings/ui/TVirtualBalanceFormSetting.h"

#include "tests/support/TTempAppPath.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

namespace {
// Each call builds a fresh setting object bound to the window and its two rate boxes, so the
// writer and the reader in the test share nothing but the file.
TVirtualBalanceFormSetting SettingOf(TForm_VirtualBalance& w) {
    return TVirtualBalanceFormSetting(&w, w.PopupBox_LendingRate, w.ComboBox_ExchangePrize_ExchangeRate);
}
} // namespace

class TestVirtualBalanceFormSetting : public QObject {
    Q_OBJECT
private slots:
    void ratesComeBackInTheNextRun() {
        // Gives the test a program folder of its own; without one AppSettingFilePath is empty and
        // the write would do nothing.
        TTempAppPath app;
        {
            TForm_VirtualBalance w;
            w.PopupBox_LendingRate->setCurrentIndex(4);
            w.ComboBox_ExchangePrize_ExchangeRate->setCurrentIndex(12);
            // Written inside the block, so this window is gone before the second one reads the
            // file.
            SettingOf(w).WriteAppSetting();
        }
        QVERIFY(QFile::exists(app.path() + QStringLiteral("AppSetting/FormVirtualBalance.Setting")));
        TForm_VirtualBalance w;
        SettingOf(w).ReadAppSetting();
        QCOMPARE(w.PopupBox_LendingRate->currentIndex(), 4);
        QCOMPARE(w.ComboBox_ExchangePrize_ExchangeRate->currentIndex(), 12);
        // Beyond the indices, the item text and the balance's work base coins are checked too, so
        // restoring must reach what depends on the selection.
        QCOMPARE(w.ComboBox_ExchangePrize_ExchangeRate->currentText(), QStringLiteral("24.8枚交換"));
        QCOMPARE(w.Balance().workBaseCoins, 200);
    }

    // An exchange rate past the rebuilt list selects its last item.
    void anExchangeRateBeyondTheListTakesTheLast() {
        TTempAppPath app;
        // LendingRate 1 is in range and kept; ExchangeRate 80 lies past the list, so index 50, its
        // last item, is expected.
        app.writeFile(QStringLiteral("AppSetting/FormVirtualBalance.Setting"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_VirtuanBalance>\r\n"
                      "  <Setting>\r\n    <Setting Name=\"LendingRate\">1</Setting>\r\n"
                      "    <Setting Name=\"ExchangeRate\">80</Setting>\r\n  </Setting>\r\n"
                      "</FormSetting_VirtuanBalance>\r\n");
        TForm_VirtualBalance w;
        SettingOf(w).ReadAppSetting();
        QCOMPARE(w.PopupBox_LendingRate->currentIndex(), 1);
        QCOMPARE(w.ComboBox_ExchangePrize_ExchangeRate->currentIndex(), 50);
    }

    void aBrokenFileIsSaidAndChangesNothing() {
        TTempAppPath app;
        // Bytes that stop mid-tag are not a well-formed document, so the reader must refuse them
        // before touching the window.
        app.writeFile(QStringLiteral("AppSetting/FormVirtualBalance.Setting"), "<FormSetting_VirtuanBalance><Se");
        TForm_VirtualBalance w;
        SettingOf(w).ReadAppSetting();
        QCOMPARE(w.PopupBox_LendingRate->currentIndex(), 0);
        // The failure is reported through the status history's hint, which must name the file.
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("FormVirtualBalance.Setting")));
    }
};

QTEST_MAIN(TestVirtualBalanceFormSetting)
#include "test_virtual_balance_form_setting.moc"
