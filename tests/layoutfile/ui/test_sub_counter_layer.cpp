/*
 * Checks the sub counter layer of the layout system end to end. Page 6 of the layout editor must
 * bind each of the layer's 25 sections to its display item. A loaded layout's caption text must
 * leave sub counter names alone. The built-in layout and a layout without the layer must place and
 * show the items as expected, and reading the layer must draw each counter once. Each slot builds
 * its own TSubCounterLayerRig, so no state passes between slots, and layouts come either from
 * fixture files or from XML that Layout and CaptionSection assemble.
 */
#include "core/ui/TFrameDrawQueue.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Setting_LayerSubCounter.h"
#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/ILayoutSettingPage.h"
#include "mainwindow/ui/TDisplayItem.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QProgressBar>
#include <QTest>

namespace {
// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TSubCounterLayerRig : TAppFolder, TLayoutEditorRig {
    // Page 6 of the editor, the page whose frames every section of the layer must resolve to.
    TFPLE_Setting_LayerSubCounter* page() const { return editor->Setting_Layer6_SubCounter; }
    // Writes the bytes under the rig's app folder as Layout/a.RWKT_Layout and loads that path
    // through the manager, reducing whatever LoadLayoutFromFile returns to true or false.
    bool load(const QByteArray& bytes) {
        return bool(manager->LoadLayoutFromFile(app.writeFile(QStringLiteral("Layout/a.RWKT_Layout"), bytes)));
    }
    // Visibility is judged only up to the parent item, so an item counts as shown even when
    // something above its parent, or the view, keeps it off screen.
    static bool shown(const QGraphicsItem* i) { return i->isVisibleTo(i->parentItem()); }
};

// Builds one section that switches the caption on and sets its text: for name X and text T it
// yields an opening X line, a ShowCounterCaption entry of True, a ChangeCaptionText entry of T and
// a closing X line, each ended by CRLF.
QByteArray CaptionSection(const QByteArray& name, const QByteArray& text) {
    return "  <" + name + ">\r\n    <" + name + " Name=\"ShowCounterCaption\">True</" + name + ">\r\n    <" + name +
           " Name=\"ChangeCaptionText\">" + text + "</" + name + ">\r\n  </" + name + ">\r\n";
}

// Wraps the given sections in a whole layout document with a General section holding
// SettingVersion 120, so a slot supplies only the sections it cares about.
QByteArray Layout(const QByteArray& sections) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting>\r\n  <General>\r\n"
           "    <General Name=\"SettingVersion\">120</General>\r\n  </General>\r\n" +
           sections + "</LayoutSetting>\r\n";
}

// One character at code point 0xFF10 + n, the full-width digit block; for n = 1 that is U+FF11,
// the digit form used in the expected hints and default names.
QString WideDigit(int n) { return QString(QChar(0xFF10 + n)); }
} // namespace

class TestSubCounterLayer : public QObject {
    Q_OBJECT
private slots:
    // Every section of the layer has its frame on page 6, bound to its item with its hint, and
    // the frame's class is the one its item kind needs.
    void pageBindsTheLayer() {
        TSubCounterLayerRig rig;
        TForm_Main& f = rig.form;
        TFPLE_Setting_LayerSubCounter* p = rig.page();
        // Expected binding of one section: the editor frame, the display item and that item's
        // hint; section stays null here because the list names carries the section names.
        struct TRow {
            const char* section;
            QObject* frame;
            TDisplayItem* item;
            QString hint;
        };
        // Row 0 is the base panel, and the loop adds caption, value and ratio rows for each of the
        // 8 sub counters: 1 + 8 × 3 = 25 rows, in the order the section table must list them.
        QList<TRow> rows{{"LayerSubCunter_BaseFrame", p->LayerSubCounter_LayerBasePanelSetting_SubCounter,
                          f.LayerBasePanel_Layer6_SubCounter, QStringLiteral("サブカウンタパネル")}};
        QList<QByteArray> names{"LayerSubCunter_BaseFrame"};
        for (int i = 0; i < 8; ++i) {
            const QByteArray n = "LayerSubCunter_SubCouner" + QByteArray::number(i + 1);
            const QString name = QStringLiteral("サブカウンタ") + WideDigit(i + 1);
            names << n + "Caption" << n + "Value" << n + "Ratio";
            rows.append({nullptr, p->LayerSubCounter_CounterCaptionSetting_SubCounter[i], f.CaptionLabel_SubCounter[i],
                         QStringLiteral("名称：") + name});
            rows.append({nullptr, p->LayerSubCounter_CounterValueSetting_SubCounter[i], f.Counter_SubCounterValue[i],
                         QStringLiteral("数値：") + name});
            rows.append({nullptr, p->LayerSubCounter_CounterRatioSetting_SubCounter[i], f.Counter_SubCounterRatio[i],
                         QStringLiteral("確率：") + name});
        }
        // The table's SubCounter sections in table order, so sections[r] lines up with rows[r] and
        // names[r].
        QList<const TLayoutSection*> sections;
        for (const TLayoutSection& s : LayoutSections())
            if (s.group == TLayoutGroup::SubCounter)
                sections.append(&s);
        // Checked before the loop indexes 25 entries, so a short table fails here instead of
        // reading past the list.
        QCOMPARE(sections.size(), 25);
        for (int r = 0; r < 25; ++r) {
            const TLayoutSection& s = *sections[r];
            QCOMPARE(QByteArray(s.name), names[r]);
            QCOMPARE(QString::fromLatin1(s.page), QStringLiteral("Setting_Layer6_SubCounter"));
            // The frame is found through the page and frame strings the table stores, so this
            // proves those strings resolve, not only that the page has the members.
            TFPLE_SubFrameBase* frame =
                rig.editor->LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
            QVERIFY2(frame, s.frame);
            QCOMPARE(static_cast<QObject*>(frame), rows[r].frame);
            QCOMPARE(rows[r].item->objectName(), QString::fromLatin1(s.item));
            // The item must report its changes to this very frame; the comparison goes through
            // ILayoutSettingPage because that is the type the item holds.
            QVERIFY2(rows[r].item->SynchronizeLayoutSettingFrame == dynamic_cast<ILayoutSettingPage*>(frame), s.name);
            QCOMPARE(rows[r].item->Hint(), rows[r].hint);
            // Every key row of the section's kind must name a control that exists on the frame, or
            // that key would have no control to load into or edit.
            for (const TLayoutRow& row : LayoutRows(s.kind))
                if (row.type == TLayoutRowType::Key)
                    QVERIFY2(frame->LayoutControl(QString::fromLatin1(row.control)), row.control);
        }
        // A sub counter's name comes from its settings: its caption page offers no text of its own.
        for (TFPLE_Sub_CounterCaptionSetting* c : p->LayerSubCounter_CounterCaptionSetting_SubCounter)
            QVERIFY(c->GroupBox_Caption_ChangeText->isHidden());
    }

    // A layout's caption text renames a counter of the other layers but never a sub counter.
    void captionTextLeavesTheSubCounterName_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("sub counter 1") << QByteArray("LayerSubCunter_SubCouner1Caption")
                                       << QStringLiteral("CaptionLabel_SubCounter1") << false;
        QTest::newRow("sub counter 8") << QByteArray("LayerSubCunter_SubCouner8Caption")
                                       << QStringLiteral("CaptionLabel_SubCounter8") << false;
        QTest::newRow("games") << QByteArray("LayerGames_TotalGamesCaption")
                               << QStringLiteral("CaptionLabel_Games_TotalGames") << true;
    }
    void captionTextLeavesTheSubCounterName() {
        QFETCH(QByteArray, section);
        QFETCH(QString, item);
        QFETCH(bool, renamed);
        TSubCounterLayerRig rig;
        TFPCaptionLabel* caption = nullptr;
        // Finds the item by object name among all display items; with no match caption stays null
        // and the QVERIFY below ends the row.
        for (QGraphicsObject* i : rig.form.DisplayItems())
            if (i->objectName() == item)
                caption = qobject_cast<TFPCaptionLabel*>(i);
        QVERIFY(caption);
        // A known default name is set first so that before holds a real name to compare with after
        // the load.
        caption->SetDefaultText(cltbmNormal, QStringLiteral("チェリー"));
        caption->CaptionLabelRefresh();
        const QString before = caption->CaptionText();
        QVERIFY(rig.load(Layout(CaptionSection(section, "レイアウトの名前"))));
        // Only the games caption takes the layout's text; both sub counter rows must keep exactly
        // the name they had before.
        QCOMPARE(caption->CaptionText(), renamed ? QStringLiteral("レイアウトの名前") : before);
        // The loaded section also sets ShowCounterCaption to True, so the caption has to be shown
        // in every row.
        QVERIFY(rig.shown(caption));
    }

    // The built-in layout lays the layer out as a panel of names and values, the odds hidden, and
    // keeps the names the sub counters have.
    void defaultLayoutShowsNamesAndValuesHidesOdds() {
        TSubCounterLayerRig rig;
        TForm_Main& f = rig.form;
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        QCOMPARE(f.Layout_Layer6_SubCounter->pos(), QPointF(440, 280));
        QVERIFY(rig.shown(f.LayerBasePanel_Layer6_SubCounter));
        QCOMPARE(f.LayerBasePanel_Layer6_SubCounter->Size(), QSizeF(200, 96));
        for (int i = 0; i < 8; ++i) {
            QVERIFY(rig.shown(f.CaptionLabel_SubCounter[i]));
            QCOMPARE(f.CaptionLabel_SubCounter[i]->CaptionText(), QStringLiteral("項目") + WideDigit(i + 1));
            QVERIFY(rig.shown(f.Counter_SubCounterValue[i]));
            QVERIFY(!rig.shown(f.Counter_SubCounterRatio[i]));
            // Two columns of four, each value to the right of its name.
            const qreal column = 4 + 98 * (i / 4), row = 6 + 22 * (i % 4);
            QCOMPARE(f.CaptionLabel_SubCounter[i]->pos(), QPointF(column, row));
            QCOMPARE(f.Counter_SubCounterValue[i]->pos(), QPointF(column + 50, row - 1));
        }
    }

    // A layout from before the sub counters: their names and values go off, their odds show.
    void layoutWithoutTheLayerHidesNamesAndValuesShowsOdds() {
        TSubCounterLayerRig rig;
        TForm_Main& f = rig.form;
        // Each item starts in the opposite state to the one the load must leave, so the checks
        // below prove the load changed it.
        for (int i = 0; i < 8; ++i) {
            f.CaptionLabel_SubCounter[i]->setVisible(true);
            f.Counter_SubCounterValue[i]->setVisible(true);
            f.Counter_SubCounterRatio[i]->setVisible(false);
        }
        QVERIFY(rig.load(Fixture(QStringLiteral("general_only.RWKT_Layout"))));
        for (int i = 0; i < 8; ++i) {
            QVERIFY(!rig.shown(f.CaptionLabel_SubCounter[i]));
            QVERIFY(!rig.shown(f.Counter_SubCounterValue[i]));
            QVERIFY(rig.shown(f.Counter_SubCounterRatio[i]));
        }
    }

    // Each of the 16 counters is drawn once while its layer is read, after its last key: not for
    // every key that changes its look. The splash bar marks the end of each group.
    void eachCounterDrawsOnceWhileItsLayerIsRead() {
        TSubCounterLayerRig rig;
        TForm_Main& f = rig.form;
        TFrameDrawQueue::DrawAll();
        QList<TFPCounter*> counters;
        for (int i = 0; i < 8; ++i)
            counters << f.Counter_SubCounterValue[i] << f.Counter_SubCounterRatio[i];
        // Draw counts of all 16 counters, taken whenever the splash bar's value changes and keyed
        // by the new value.
        QHash<int, QList<int>> countsAtStep;
        QObject::connect(f.ProgressBar_LoadLayoutSplash, &QProgressBar::valueChanged, [&](int step) {
            QList<int> counts;
            for (TFPCounter* c : counters)
                counts << c->ValueDrawCount();
            countsAtStep.insert(step, counts);
        });
        QVERIFY(rig.load(Fixture(QStringLiteral("sub_counter_layer.RWKT_Layout"))));
        // The test takes the splash step for a group to be the group's enum value, so counts at
        // step layer minus counts at step layer - 1 are the draws made while this layer was read.
        const int layer = int(TLayoutGroup::SubCounter);
        QVERIFY(countsAtStep.contains(layer - 1) && countsAtStep.contains(layer));
        for (int k = 0; k < counters.size(); ++k) {
            QVERIFY(counters[k]->CounterDrawEnabled);
            // Exactly one draw per counter: 0 would mean it was never redrawn, more would mean it
            // redrew for keys before its last.
            QCOMPARE(countsAtStep[layer][k] - countsAtStep[layer - 1][k], 1);
        }
        // The fixture's keys arrived: sizes and shows as stored.
        QCOMPARE(f.LayerBasePanel_Layer6_SubCounter->Size(), QSizeF(228, 218));
        QCOMPARE(f.CaptionLabel_SubCounter[7]->Size().width(), 128.0);
        QVERIFY(!rig.shown(f.Counter_SubCounterValue[3]));
        QCOMPARE(f.Counter_SubCounterRatio[2]->pos(), QPointF(102, 54));
    }
};

QTEST_MAIN(TestSubCounterLayer)
#include "test_sub_counter_layer.moc"
