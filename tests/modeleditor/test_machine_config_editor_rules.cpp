// The editor's page tree, its item lists and the pin check made before a model is saved.
#include "modeleditor/MachineConfigEditorRules.h"

#include <QTest>

// Registers the optional page type so QTest data columns can hold it. An empty optional means the
// tag opens no page.
Q_DECLARE_METATYPE(std::optional<TMachineConfigEditorPage>)

class TestMachineConfigEditorRules : public QObject {
    Q_OBJECT
private slots:
    void treeTagChoosesPage_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<std::optional<TMachineConfigEditorPage>>("page");
        const std::optional<TMachineConfigEditorPage> none;
        // Expected mapping: 10–12 give machine info, 20–21 signal detection, 22 to 27 one page
        // each, 80–89 additional loading, and 90–91 quick setup. The gaps 13, 28, 29 and 92–99
        // give no page, as do 0, 35, 100 and a negative tag.
        QTest::newRow("10 machine info group") << 10 << std::optional(mcepMachineInfo);
        QTest::newRow("11 machine info") << 11 << std::optional(mcepMachineInfo);
        QTest::newRow("12 machine info") << 12 << std::optional(mcepMachineInfo);
        QTest::newRow("13 nothing") << 13 << none;
        QTest::newRow("20 signal group") << 20 << std::optional(mcepSignalDetection);
        QTest::newRow("21 signal detection") << 21 << std::optional(mcepSignalDetection);
        QTest::newRow("22 games count add") << 22 << std::optional(mcepGamesCountAdd);
        QTest::newRow("23 BIG") << 23 << std::optional(mcepSignalBIG);
        QTest::newRow("24 REG") << 24 << std::optional(mcepSignalREG);
        QTest::newRow("25 ART") << 25 << std::optional(mcepSignalART);
        QTest::newRow("26 OPT") << 26 << std::optional(mcepSignalOPT);
        QTest::newRow("27 bonus chain") << 27 << std::optional(mcepBonusChain);
        QTest::newRow("28 nothing") << 28 << none;
        QTest::newRow("29 nothing") << 29 << none;
        for (int tag = 80; tag <= 89; ++tag)
            QTest::addRow("%d additional loading", tag) << tag << std::optional(mcepAdditionalLoading);
        QTest::newRow("90 quick setup group") << 90 << std::optional(mcepQuickSetup);
        QTest::newRow("91 quick setup") << 91 << std::optional(mcepQuickSetup);
        for (int tag = 92; tag <= 99; ++tag)
            QTest::addRow("%d nothing", tag) << tag << none;
        QTest::newRow("0 nothing") << 0 << none;
        QTest::newRow("35 nothing") << 35 << none;
        QTest::newRow("100 nothing") << 100 << none;
        QTest::newRow("negative") << -11 << none;
    }
    void treeTagChoosesPage() {
        QFETCH(int, tag);
        QFETCH(std::optional<TMachineConfigEditorPage>, page);
        QCOMPARE(PageForTreeTag(tag), page);
    }

    void everyTreeItemAndTabLeadsToItsPage() {
        // Each tab's tag must lead back to that tab's own page, and the tab count must equal
        // kMachineConfigEditorPageCount, so there is one tab per page.
        for (const TMachineConfigEditorTab& tab : MachineConfigEditorTabs())
            QCOMPARE(PageForTreeTag(tab.tag), std::optional(tab.page));
        QCOMPARE(MachineConfigEditorTabs().size(), kMachineConfigEditorPageCount);
        QList<int> tags;
        for (const TMachineConfigEditorTreeItem& item : MachineConfigEditorTreeItems()) {
            // Every tree item's tag must choose a page, and a non-zero parentTag must belong to an
            // item already listed. QVERIFY2 names the failing item.
            QVERIFY2(PageForTreeTag(item.tag).has_value(), item.name);
            // A parent comes before its children.
            QVERIFY2(item.parentTag == 0 || tags.contains(item.parentTag), item.name);
            tags << item.tag;
        }
        // The tag the editor starts on must be one of the tree's items.
        QVERIFY(tags.contains(kMachineConfigEditorStartTag));
    }

    void pinCheck_data() {
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("passes");
        // Values are indexes into the signal pin list; the row names use 5 for "not used" and 6
        // for the external input. Expected results: two types sharing a pin index fail, and
        // sharing the external input fails too. Sharing "not used" passes, even for all three
        // types.
        QTest::newRow("defaults PIN4, PIN3, not used") << 1 << 0 << 5 << true;
        QTest::newRow("three lines") << 0 << 1 << 2 << true;
        QTest::newRow("BIG and REG not used") << 5 << 5 << 0 << true;
        QTest::newRow("all not used") << 5 << 5 << 5 << true;
        QTest::newRow("BIG and REG on PIN4") << 1 << 1 << 5 << false;
        QTest::newRow("BIG and ART on PIN8") << 4 << 0 << 4 << false;
        QTest::newRow("REG and ART on PIN7") << 0 << 3 << 3 << false;
        QTest::newRow("BIG and ART on the external input") << 6 << 0 << 6 << false;
        QTest::newRow("one on the external input") << 6 << 0 << 5 << true;
    }
    void pinCheck() {
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        QFETCH(bool, passes);
        QCOMPARE(PinSettingDoubleCheck(big, reg, art), passes);
    }

    void itemLists() {
        // Sizes and chosen entries fix the order of each list, so inserting or reordering an item
        // fails here.
        QCOMPARE(BonusContentTypeItems().size(), 15);
        QCOMPARE(BonusContentTypeItems().at(11), QStringLiteral("ＮＥＷ"));
        QCOMPARE(RatioCalcBaseItems().size(), 7);
        QCOMPARE(RatioCalcBaseItems().at(6), QStringLiteral("計算しない"));
        QCOMPARE(SignalPinItems().at(kSignalPinNotUsed), QStringLiteral("使用しない"));
        QCOMPARE(SignalPinItems().at(kSignalPinExternalInput), QStringLiteral("外部入力"));
        // The OPT start has no "not used": its index 5 is the external input.
        QCOMPARE(OptSignalOnPinItems().size(), 6);
        QCOMPARE(OptSignalOnPinItems().at(5), QStringLiteral("外部入力"));
        QCOMPARE(OptStartCheckTypeItems().size(), 1);
        // Each digit is written in its full-width form, so 12 gives two full-width characters.
        QCOMPARE(FullWidthNumber(6), QStringLiteral("６"));
        QCOMPARE(FullWidthNumber(12), QStringLiteral("１２"));
    }
};

QTEST_GUILESS_MAIN(TestMachineConfigEditorRules)
#include "test_machine_config_editor_rules.moc"
