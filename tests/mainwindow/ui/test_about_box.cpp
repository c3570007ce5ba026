// The about box: its texts, its pages and the addresses its buttons open.
#include "core/AppStatusLine.h"
#include "mainwindow/AboutBoxTexts.h"
#include "mainwindow/ui/TForm_Help.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {
// The site handed to every box below; each address the box shows or opens is built under it, so
// the expected addresses in these tests share its start.
const QUrl kSite(QStringLiteral("https://www.maker.example"));
}

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // Two rows: a known library version follows both captions, while an empty version leaves only
    // the captions, each ending in a colon and a space.
    void textsOnShow_data() {
        QTest::addColumn<QString>("ftdiVersion");
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("productVersion");
        QTest::newRow("libftdi1 known") << "1.5"
                                        << "ファイルバージョン : 1.5"
                                        << "製品バージョン : libftdi1 1.5";
        QTest::newRow("version unknown") << ""
                                         << "ファイルバージョン : "
                                         << "製品バージョン : ";
    }
    void textsOnShow() {
        QFETCH(QString, ftdiVersion);
        QFETCH(QString, fileVersion);
        QFETCH(QString, productVersion);
        // The version source captures the fetched row value by reference; the labels are checked
        // only after show(), where the box is expected to have filled them.
        TForm_Help help(kSite, [&] { return ftdiVersion; });
        help.show();
        QCOMPARE(help.windowTitle(), QStringLiteral("このプログラムについて"));
        QCOMPARE(help.size(), QSize(640, 421));
        QCOMPARE(help.Label_About_Program_Version->text(),
                 QStringLiteral(" (build20250720.0)  64bit/TQ-PulseLink対応版"));
        QCOMPARE(help.Label_HomePageAddress->text(), QStringLiteral("https://www.maker.example/program/win_rwk_next/"));
        QVERIFY(!help.Label_MakerName->text().isEmpty());
        // Only the group title's mention of the library is pinned, not its whole wording.
        QVERIFY(help.GroupBox_FTD2XXDLL->title().contains(QStringLiteral("libftdi1")));
        QCOMPARE(help.Label_FTD2XXDLL_FileVersion->text(), fileVersion);
        QCOMPARE(help.Label_FTD2XXDLL_ProductVersion->text(), productVersion);
    }

    // The credits name what the program is built with, with the FTDI library's own version.
    void creditsNameTheLibrariesInUse() {
        TForm_Help help(kSite, [] { return QStringLiteral("1.5"); });
        help.show();
        const QString credits = help.Memo_Licence->toPlainText();
        QVERIFY(
            credits.contains(QStringLiteral("・Qt ") + QString::fromLatin1(qVersion()) + QStringLiteral(" (LGPL v3)")));
        QVERIFY(credits.contains(QStringLiteral("・pugixml 1.")));
        QVERIFY(credits.contains(QStringLiteral("・libftdi1 1.5 (LGPL v2.1)")));
        QVERIFY(credits.contains(QStringLiteral("・libusb-1.0 (LGPL v2.1)")));
        QVERIFY(credits.contains(QStringLiteral("効果音")));
        // Each library on the list comes with its licence.
        for (const TUsedLibrary& lib : UsedLibraries(QStringLiteral("1.5")))
            QVERIFY2(!lib.licence.isEmpty() && credits.contains(lib.name), qPrintable(lib.name));
    }

    void eachShowStartsOnTheMainPage() {
        // {} gives the box no version source; this test looks only at which page is current.
        TForm_Help help(kSite, {});
        help.show();
        QCOMPARE(help.TabControl_Help->currentWidget(), help.TabItem_Main);
        help.Button_TabChange_Thanks->click();
        QCOMPARE(help.TabControl_Help->currentWidget(), help.TabItem_Thanks);
        help.close();
        // A second show must start on the main page again even though the thanks page was current
        // at close; Button_Return also goes back to it, and Button_Confirm hides the box.
        help.show();
        QCOMPARE(help.TabControl_Help->currentWidget(), help.TabItem_Main);
        help.Button_TabChange_Thanks->click();
        help.Button_Return->click();
        QCOMPARE(help.TabControl_Help->currentWidget(), help.TabItem_Main);
        help.Button_Confirm->click();
        QVERIFY(!help.isVisible());
    }

    void buttonsOpenOnlyTheConfiguredSite() {
        TForm_Help help(kSite, {});
        QList<QUrl> opened;
        // OpenUrl is replaced by a recorder that reports success, so no browser starts and each
        // click's address is kept in order.
        help.OpenUrl = [&](const QUrl& url) {
            opened << url;
            return true;
        };
        int checks = 0;
        help.OnCheckNewVersion = [&] { ++checks; };
        help.show();
        help.Button_Link_HomePage->click();
        help.Button_Link_OnlineManual->click();
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://www.maker.example/program/win_rwk_next/"),
                                      QUrl("https://www.maker.example/program/win_rwk_next/manual/")}));

        // Bound to the main window's manual action, the button triggers it.
        QAction manual(QStringLiteral("オンラインマニュアルを開く"));
        int triggered = 0;
        connect(&manual, &QAction::triggered, this, [&] { ++triggered; });
        // Once an action is bound, a click on the manual button triggers that action once and the
        // button takes the action's text.
        help.SetOnlineManualAction(&manual);
        help.Button_Link_OnlineManual->click();
        QCOMPARE(triggered, 1);
        QCOMPARE(help.Button_Link_OnlineManual->text(), manual.text());

        help.Button_About_CheckNewVersion->click();
        QCOMPARE(checks, 1);
        // While an update check runs the check button is disabled; ending the check enables it
        // again.
        help.SetUpdateCheckRunning(true);
        QVERIFY(!help.Button_About_CheckNewVersion->isEnabled());
        help.SetUpdateCheckRunning(false);
        QVERIFY(help.Button_About_CheckNewVersion->isEnabled());
    }

    // Without a browser, a page asked for from the box is said in the box, with its address; asked
    // for from elsewhere (the update window's "はい"), on the main window's status line. Each
    // once.
    void aPageWithoutABrowserIsSaid_data() {
        // Rows give the button's object name (found with findChild), whether the ask comes from
        // the shown box, and the message expected.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fromTheBox");
        QTest::addColumn<QString>("said");
        const QString wording = QStringLiteral(
            "ブラウザを起動できないため、%1を開けませんでした：https://www.maker.example/program/win_rwk_next/%2");
        const QString home = wording.arg(QStringLiteral("ホームページ"), QString());
        const QString manual = wording.arg(QStringLiteral("オンラインマニュアル"), QStringLiteral("manual/"));
        QTest::newRow("home page, in the box") << "Button_Link_HomePage" << true << home;
        QTest::newRow("manual, in the box") << "Button_Link_OnlineManual" << true << manual;
        // Only the home page has a row from elsewhere, since that case calls
        // Button_Link_HomePageClick directly on a box never shown.
        QTest::newRow("home page, from elsewhere") << "Button_Link_HomePage" << false << home;
    }
    void aPageWithoutABrowserIsSaid() {
        QFETCH(QString, button);
        QFETCH(bool, fromTheBox);
        QFETCH(QString, said);
        // Earlier status messages are cleared so the count at the end sees only this test's
        // message.
        ClearAppStatusMessages();
        TForm_Help help(kSite, {});
        int tries = 0;
        bool opens = false;
        // Each try is counted and answered with `opens`, which the test turns on later to let one
        // open succeed.
        help.OpenUrl = [&](const QUrl&) {
            ++tries;
            return opens;
        };
        auto* clicked = help.findChild<QPushButton*>(button);
        QVERIFY(clicked);
        if (fromTheBox) {
            help.show();
            help.activateWindow();
            // The box is shown and made active before the click; the other case runs the slot on a
            // hidden box.
            QVERIFY(QTest::qWaitForWindowActive(&help));
            clicked->click();
        } else {
            help.Button_Link_HomePageClick();
        }
        // One try per ask: a box ask puts the message in the visible label and none on the status
        // line; any other ask leaves the label empty and puts exactly one line on the status line.
        QCOMPARE(tries, 1);
        QCOMPARE(help.Label_OpenFailure->isVisible(), fromTheBox);
        QCOMPARE(help.Label_OpenFailure->text(), fromTheBox ? said : QString());
        QCOMPARE(AppStatusLinesContaining(said), fromTheBox ? 0 : 1);
        if (!fromTheBox)
            return;
        SaveScreenshot(&help, QStringLiteral("about_box_without_a_browser"));
        // A page that opens, or the next show, leaves no old message behind.
        opens = true;
        // A page that opens hides the earlier message; a failed open right after, followed by
        // close and show, must also leave the label hidden.
        clicked->click();
        QVERIFY(!help.Label_OpenFailure->isVisible());
        opens = false;
        clicked->click();
        help.close();
        help.show();
        QVERIFY(!help.Label_OpenFailure->isVisible());
    }
};

QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
