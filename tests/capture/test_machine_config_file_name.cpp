// Names of model files: the extension in any case, and the name a model is saved under.
#include "capture/MachineConfigFileName.h"

#include <QTest>

class TestMachineConfigFileName : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a path, whether it already counts as a model file, and the name it is saved
    // under. Only a final extension that matches in any letter case is kept. Any other name gets
    // the lower-case extension added.
    void extensionInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasExtension");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("lower case") << "/m/a.rwktmc" << true << "/m/a.rwktmc";
        QTest::newRow("upper case") << "/m/a.RWKTMC" << true << "/m/a.RWKTMC";
        QTest::newRow("mixed case") << "/m/a.RwKtMc" << true << "/m/a.RwKtMc";
        QTest::newRow("none") << "/m/機種" << false << "/m/機種.rwktmc";
        QTest::newRow("a dot in the name") << "/m/v1.2" << false << "/m/v1.2.rwktmc";
        QTest::newRow("another extension") << "/m/a.txt" << false << "/m/a.txt.rwktmc";
        // A name that is only the extension does not count as having it, so the extension is added
        // a second time.
        QTest::newRow("the extension alone") << "/m/.rwktmc" << false << "/m/.rwktmc.rwktmc";
        QTest::newRow("extension inside the name") << "/m/a.rwktmc.bak" << false << "/m/a.rwktmc.bak.rwktmc";
        // An empty name, where no file was chosen, stays empty instead of becoming a bare
        // extension.
        QTest::newRow("nothing chosen") << "" << false << "";
    }
    void extensionInAnyCase() {
        QFETCH(QString, name);
        QFETCH(bool, hasExtension);
        QFETCH(QString, savedAs);
        QCOMPARE(HasMachineConfigExtension(name), hasExtension);
        QCOMPARE(MachineConfigSaveFileName(name), savedAs);
    }

    void theFilterOffersBothSpellings() {
        const QString filter = MachineConfigFileFilter();
        QVERIFY(filter.startsWith(QStringLiteral("機種定義ファイル")));
        // The filter must list both the lower- and upper-case pattern, in line with the
        // case-insensitive check above.
        QVERIFY(filter.contains(QStringLiteral("*.rwktmc")));
        QVERIFY(filter.contains(QStringLiteral("*.RWKTMC")));
    }
};

QTEST_MAIN(TestMachineConfigFileName)
#include "test_machine_config_file_name.moc"
