// Layouts at the edges of what a layout holds, through the real editor over a real main window:
// every value at the top of its control's range, every text at its longest, every integer key at
// 2147483647. Each item makes its look once for a section of its own, not once a key.
#include "core/TSettingsDocument.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "layoutfile/ui/TLayoutEditorPages.h"
#include "mainwindow/ui/TFPCounter.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QTest>

namespace {
struct TExtremeLayoutsRig : TAppFolder, TLayoutEditorRig {
    TFPLE_SubFrameBase* frame(const TLayoutSection& s) const {
        return editor->LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
    }
};

QByteArray DefaultLayout() {
    QFile f(QStringLiteral(":/layout/AppDefaultLayout.RWKT_Layout"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How often the item has made its look: a counter its value picture, the others their own.
int Drawn(TDisplayItem* item) {
    if (const auto* counter = qobject_cast<TFPCounter*>(item))
        return counter->ValueDrawCount();
    return item->DrawCount();
}
} // namespace

class TestExtremeLayouts : public QObject {
    Q_OBJECT
private slots:
    // Every section of a layout, read into the pages alone: its item makes its look at most once,
    // a caption or a counter exactly once, however many of its keys change the look.
    void eachItemDrawsOncePerSection_data() {
        using namespace ExtremeLayouts;
        QTest::addColumn<unsigned>("extremes");
        QTest::newRow("the default layout") << 0u;
        QTest::newRow("top of range") << unsigned(TopOfRange);
        QTest::newRow("longest texts") << unsigned(LongestTexts);
        QTest::newRow("integers at 2147483647") << unsigned(IntegerMax);
    }
    void eachItemDrawsOncePerSection() {
        QFETCH(unsigned, extremes);
        TExtremeLayoutsRig rig;
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(
            ExtremeLayouts::ExtremeLayout(DefaultLayout(), extremes, ExtremeLayouts::EditorControls(*rig.editor))));
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        int items = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            const TFPLE_SubFrameBase* frame = rig.frame(s);
            auto* item = frame ? qobject_cast<TDisplayItem*>(frame->DrawnItem()) : nullptr;
            if (!item)
                continue;
            ++items;
            const int before = Drawn(item);
            LayoutDocumentIO::ReadSection(doc, s, kLayoutSettingVersion, pages);
            const int drawn = Drawn(item) - before;
            const QByteArray what = QByteArray(s.name) + " drawn " + QByteArray::number(drawn) + " times";
            QVERIFY2(drawn <= 1, what.constData());
            const bool drawsItsLook = s.kind == TLayoutItemKind::Caption || s.kind == TLayoutItemKind::CounterValue ||
                                      s.kind == TLayoutItemKind::CounterRatio;
            QVERIFY2(!drawsItsLook || drawn == 1, what.constData());
            QVERIFY(!item->DrawingHeld());
        }
        // Every section but the window client's, the user pictures' and the coin chart's.
        QCOMPARE(items, 108);
    }
};

QTEST_MAIN(TestExtremeLayouts)
#include "test_extreme_layouts.moc"
