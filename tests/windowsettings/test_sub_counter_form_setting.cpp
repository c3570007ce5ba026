// The sub-counter window's placement document: its position only, whatever the document holds.
#include "tests/support/TPlainFormPlacement.h"
#include "windowsettings/FormSetting_SubCounter.h"

#include <QTest>

namespace {
// The sub-counter window's size, placed elsewhere when minimised.
struct TPlacement : TPlainFormPlacement {
    // The normal bounds differ from the current position, so the writer test can show that the
    // current top and left are stored, not the bounds.
    TPlacement() {
        width = 440;
        height = 315;
        normal = {1, 2, 3, 4, 5, 6, 2};
    }
};
} // namespace

class TestSubCounterFormSetting : public QObject {
    Q_OBJECT
private slots:
    // The current position (a minimised window stores where it is), and FirstTime False.
    void writer() {
        TPlacement form;
        // A negative top and a large left are written as they stand.
        form.top = -7;
        form.left = 1500;
        // The writer must replace this old content.
        QByteArray stream("old");
        FormSetting_SubCounter_DetailToStream(stream, form);
        QCOMPARE(stream, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<FormSetting_SubCounter>\r\n"
                                    "  <Form>\r\n"
                                    "    <Form Name=\"Top\">-7</Form>\r\n"
                                    "    <Form Name=\"Left\">1500</Form>\r\n"
                                    "    <Form Name=\"FirstTime\">False</Form>\r\n"
                                    "  </Form>\r\n"
                                    "</FormSetting_SubCounter>\r\n"));
    }

    void reader_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QPoint>("leftTop");
        // Keys are run together with no whitespace, which the reader must still accept.
        const QByteArray pos = "<Form Name=\"Top\">40</Form><Form Name=\"Left\">50</Form>";
        const QByteArray notFirst = "<Form Name=\"FirstTime\">False</Form>";
        QTest::newRow("restored") << pos + notFirst << true << QPoint(50, 40);
        // Without restore, the window stays at its starting left 200 and top 100.
        QTest::newRow("not restored") << pos + notFirst << false << QPoint(200, 100);
        // Without FirstTime, the window is centred at 11 and 22 even though a stored position is
        // present.
        QTest::newRow("first time centres") << pos << true << QPoint(11, 22);
        // The stored width is not applied; only top and left are read.
        QTest::newRow("size keys are ignored")
            << pos + "<Form Name=\"Width\">900</Form>" + notFirst << true << QPoint(50, 40);
    }
    void reader() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, restore);
        QFETCH(QPoint, leftTop);
        TPlacement form;
        const QByteArray doc = "<?xml version=\"1.0\"?><FormSetting_PayoutCount><Form>" + keys +
                               "</Form></FormSetting_PayoutCount>"; // another window's root reads alike
        QVERIFY(FormSetting_SubCounter_StreamToDetail(doc, form, restore));
        QCOMPARE(QPoint(form.left, form.top), leftTop);
        // The size stays 440 by 315 in every row.
        QCOMPARE(QSize(form.width, form.height), QSize(440, 315));
    }

    void notADocumentChangesNothing() {
        TPlacement form;
        // An unclosed document fails to parse: the reader returns false and the position stays at
        // 200 and 100.
        QVERIFY(!FormSetting_SubCounter_StreamToDetail("<FormSetting_SubCounter><Form>", form, true));
        QCOMPARE(QPoint(form.left, form.top), QPoint(200, 100));
    }
};

QTEST_GUILESS_MAIN(TestSubCounterFormSetting)
#include "test_sub_counter_form_setting.moc"
