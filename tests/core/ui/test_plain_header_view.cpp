#include "core/ui/TPlainHeaderView.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// A plain column header sizes its sections for the captions as it draws them, in its own font,
// not in the bold Qt's header reserves room for, and never highlights a section.
class TestPlainHeaderView : public QObject {
    Q_OBJECT
private slots:
    void sectionsFitTheCaptionInTheHeadersFont_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("boldIsWider");
        QTest::newRow("latin") << QStringLiteral("Payout count WWW") << true;
        QTest::newRow("japanese") << QStringLiteral("払出し枚数") << false;
    }
    void sectionsFitTheCaptionInTheHeadersFont() {
        QFETCH(QString, caption);
        QFETCH(bool, boldIsWider);
        QStandardItemModel model(3, 1);
        model.setHorizontalHeaderLabels({caption});
        QTableView plainGrid;
        UsePlainColumnHeader(&plainGrid);
        plainGrid.setModel(&model);
        QTableView stockGrid;
        stockGrid.setModel(&model);
        QHeaderView* plain = plainGrid.horizontalHeader();
        QHeaderView* stock = stockGrid.horizontalHeader();
        QVERIFY(qobject_cast<TPlainHeaderView*>(plain));
        QVERIFY(!plain->highlightSections());
        QVERIFY(plain->sectionsClickable());

        plain->setSectionResizeMode(QHeaderView::ResizeToContents);
        stock->setSectionResizeMode(QHeaderView::ResizeToContents);
        QVERIFY(plain->sectionSize(0) >= plain->fontMetrics().horizontalAdvance(caption));
        if (boldIsWider)
            QVERIFY2(plain->sectionSize(0) < stock->sectionSize(0),
                     qPrintable(QStringLiteral("%1 / %2").arg(plain->sectionSize(0)).arg(stock->sectionSize(0))));
        else
            QVERIFY(plain->sectionSize(0) <= stock->sectionSize(0));
        QCOMPARE(plain->sizeHint().height(), stock->sizeHint().height());

        // A caption's own font from the model is taken as it is.
        QFont large = plain->font();
        large.setPixelSize(40);
        model.setHeaderData(0, Qt::Horizontal, large, Qt::FontRole);
        plain->resizeSections(QHeaderView::ResizeToContents);
        QVERIFY(plain->sectionSize(0) >= QFontMetrics(large).horizontalAdvance(caption));
    }
};

QTEST_MAIN(TestPlainHeaderView)
#include "test_plain_header_view.moc"
