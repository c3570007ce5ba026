// The virtual balance window's settings document: its bytes, and the order in which it sets the
// two rate lists.
#include "windowsettings/FormSetting_VirtualBalance.h"
#include "windowsettings/IFormPlacement.h"

#include <QStringList>
#include <QTest>

namespace {
// A fixed-size window at a place, with its rate lists writing down what is set in order.
class TFakeVirtualBalance : public IFormPlacement, public IVirtualBalanceSettingControls {
public:
    int top = 10, left = 20;
    TFormNormalBounds normal;
    int lending = 0, exchange = 0;
    QStringList sets;

    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return 353; }
    int Height() const override { return 303; }
    void SetTop(int v) override { top = v; }
    void SetLeft(int v) override { left = v; }
    void SetWidth(int) override { sets << QStringLiteral("Width"); }
    void SetHeight(int) override { sets << QStringLiteral("Height"); }
    QPoint CenteredPos() const override { return {500, 400}; }
    void KeepOnDesktop() override {}
    TFormNormalBounds NormalBounds() const override { return normal; }

    int LendingRateIndex() const override { return lending; }
    int ExchangeRateIndex() const override { return exchange; }
    void SetLendingRateIndex(int index) override {
        lending = index;
        exchange = 0; // the list is rebuilt with its first item chosen
        sets << QStringLiteral("LendingRate=%1").arg(index);
    }
    void SetExchangeRateIndex(int index) override {
        exchange = index;
        sets << QStringLiteral("ExchangeRate=%1").arg(index);
    }
};

QByteArray BalanceDocument(const QByteArray& formKeys, const QByteArray& settingKeys) {
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_VirtuanBalance>\r\n  <Form>\r\n" +
                     formKeys + "  </Form>\r\n";
    if (!settingKeys.isEmpty())
        doc += "  <Setting>\r\n" + settingKeys + "  </Setting>\r\n";
    return doc + "</FormSetting_VirtuanBalance>\r\n";
}
QByteArray Key(const char* section, const char* name, const char* value) {
    return QByteArray("    <") + section + " Name=\"" + name + "\">" + value + "</" + section + ">\r\n";
}
} // namespace

class TestVirtualBalanceDocument : public QObject {
    Q_OBJECT
private slots:
    void writerStoresTheNormalPositionAndBothRates() {
        TFakeVirtualBalance w;
        w.normal.Top = 120;
        w.normal.Left = 340;
        w.lending = 3;
        w.exchange = 17;
        QByteArray stream("old");
        FormSetting_VirtualBalance_DetailToStream(stream, w, w);
        QCOMPARE(stream, BalanceDocument(Key("Form", "Top", "120") + Key("Form", "Left", "340") +
                                             Key("Form", "FirstTime", "False"),
                                         Key("Setting", "LendingRate", "3") + Key("Setting", "ExchangeRate", "17")));
    }

    void readerSetsTheLendingRateFirst() {
        TFakeVirtualBalance w;
        // Keys in the other order in the file still go in lending rate first.
        const QByteArray doc =
            BalanceDocument(Key("Form", "Top", "50") + Key("Form", "Left", "60") + Key("Form", "Width", "999") +
                                Key("Form", "FirstTime", "False"),
                            Key("Setting", "ExchangeRate", "9") + Key("Setting", "LendingRate", "2"));
        QVERIFY(FormSetting_VirtualBalance_StreamToDetail(doc, w, w, true));
        QCOMPARE(w.sets, (QStringList{"LendingRate=2", "ExchangeRate=9"}));
        // A fixed-size window takes no size from a document.
        QCOMPARE(QPoint(w.left, w.top), QPoint(60, 50));
    }

    void missingKeysTakeTheirDefaults() {
        TFakeVirtualBalance w;
        w.lending = 4;
        QVERIFY(FormSetting_VirtualBalance_StreamToDetail(BalanceDocument(Key("Form", "Top", "1"), {}), w, w, false));
        QCOMPARE(w.sets, (QStringList{"LendingRate=0", "ExchangeRate=0"}));
        // Without "FirstTime" the window is centred, also without the stored position.
        QCOMPARE(QPoint(w.left, w.top), QPoint(500, 400));
    }

    void aBrokenDocumentChangesNothing() {
        TFakeVirtualBalance w;
        QVERIFY(!FormSetting_VirtualBalance_StreamToDetail("<FormSetting_VirtuanBalance><Form>", w, w, true));
        QVERIFY(w.sets.isEmpty());
        QCOMPARE(QPoint(w.left, w.top), QPoint(20, 10));
    }
};

QTEST_GUILESS_MAIN(TestVirtualBalanceDocument)
#include "test_virtual_balance_document.moc"
