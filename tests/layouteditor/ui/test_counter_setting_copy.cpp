/*
 * A Qt test for the layout editor's counter-setting-copy pages, one page on each of the games,
 * bonus, coins and sub-counter layers. Each page is driven through its copy groups, one per style:
 * a source popup, a destination switch per item, a select-all button and a copy button. A test
 * restyles the source item, gives the other items their own position and texts, and clicks the
 * buttons. It then compares the look text built by Look and Kept, or the layout sections written
 * by a save. The data-driven tests build a fresh rig per row, while the last three share one rig,
 * created on first use and freed after all tests.
 */
#include "core/TSettingsDocument.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_Setting_LayerSubCounter.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"
#include "layoutfile/LayoutTables.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using TLayer = TCounterSettingCopyLayer;
// The metatype declarations let QTest::addColumn and QFETCH carry the layer and style enums as
// test data.
Q_DECLARE_METATYPE(TLayer)
Q_DECLARE_METATYPE(TCounterSettingCopyStyle)

namespace {

// The rig finds a layer's copy page on its setting panel and saves the layout through the manager,
// so a test can read the written sections back.
struct TCounterSettingCopyRig : TAppFolder, TLayoutEditorRig {
    TFPLE_Sub_CounterSettingCopy* page(TLayer layer) const {
        switch (layer) {
        case TLayer::Games: return editor->Setting_Layer2_Games->LayerGames_CounterSettingCopy_LayerGames;
        case TLayer::Bonus: return editor->Setting_Layer3_Bonus->LayerBonus_CounterSettingCopy_LayerBonus;
        case TLayer::Coins: return editor->Setting_Layer4_Coins->LayerCoins_CounterSettingCopy_LayerCoins;
        case TLayer::SubCounter:
            return editor->Setting_Layer6_SubCounter->LayerSubCounter_CounterSettingCopy_LayerSubCounter;
        }
        // Reached only for a value outside the four layers listed above.
        return nullptr;
    }
    TSettingsDocument save() {
        // The file goes into the Layout folder under the rig's app folder; no separator is added
        // between the two parts.
        const QString path = app.path() + QStringLiteral("Layout/copy.RWKT_Layout");
        TSettingsDocument doc;
        // If SaveLayout fails, the document stays empty, so SavedLook returns empty lists for
        // every section.
        if (manager->SaveLayout(path))
            doc.loadFromFile(path);
        return doc;
    }
};

// Gives unpadded lowercase hex, so 0xFF112233 prints as "ff112233".
QString Rgb(QRgb c) { return QString::number(c, 16); }

// Restyle's font prints as "Noto Sans CJK JP/17/b"; a font that is not bold has no third part.
QString FontText(const QFont& f) {
    return f.family() + QLatin1Char('/') + QString::number(f.pixelSize()) +
           (f.bold() ? QStringLiteral("/b") : QString());
}

// What a style gives its destinations, as text that a comparison prints.
QStringList Look(TCounterSettingCopyStyle style, const TDisplayItem* item) {
    // Size and rotation angle come first for every style; the caption style then reads the label's
    // getters, and the value and ratio styles read the counter's settings.
    QStringList l;
    l << QStringLiteral("size %1x%2").arg(item->Width()).arg(item->Height())
      << QStringLiteral("angle %1").arg(item->FrameRotateAngle());
    if (style == cscCaption) {
        const auto* c = qobject_cast<const TFPCaptionLabel*>(item);
        l << QStringLiteral("auto %1").arg(c->AutoResize()) << QStringLiteral("bg ") + Rgb(c->BaseBGColor())
          << QStringLiteral("point %1").arg(int(c->FrameRotateReferencePoint()))
          << QStringLiteral("line %1 ").arg(c->FrameBoxLineThickness()) + Rgb(c->FrameBoxLineColor())
          << QStringLiteral("shadow %1").arg(c->UseShadowEffect()) << QStringLiteral("font ") + FontText(c->TextFont())
          << QStringLiteral("colour ") + Rgb(c->TextFontColor())
          << QStringLiteral("align %1 %2").arg(int(c->TextAlignHriz())).arg(int(c->TextAlignVert()))
          << QStringLiteral("margin %1").arg(c->TextDrawMargin())
          << QStringLiteral("border %1 ").arg(c->TextBorderThickness()) + Rgb(c->TextBorderColor());
        return l;
    }
    const auto* c = qobject_cast<const TFPCounter*>(item);
    const TCounterSettings& s = c->Settings();
    l << QStringLiteral("bg ") + Rgb(s.workCounterBackGroundColor)
      << QStringLiteral("point %1").arg(int(s.workFrameRotateReferencePoint))
      << QStringLiteral("line %1 ").arg(s.workFrameBoxLineThickness) + Rgb(c->FrameBoxLineColor())
      << QStringLiteral("shadow %1").arg(s.workUseShadowEffect)
      << QStringLiteral("type %1 state %2").arg(int(s.workCounterValueType)).arg(int(s.workCounterImageType))
      << QStringLiteral("digits %1").arg(s.workCounterBaseDigits)
      << QStringLiteral("font ") + FontText(c->CounterTextFont())
      << QStringLiteral("colour ") + Rgb(s.workTextDrawFontColor)
      << QStringLiteral("align %1 %2").arg(int(s.workTextDrawAlignHriz)).arg(int(s.workTextDrawAlignVert))
      << QStringLiteral("margin %1 border %2").arg(s.workTextDrawMargin).arg(s.workTextBorderThickness);
    // Each look slot adds its image index and three colours, so one slot left behind makes the
    // lists differ.
    for (int i = 0; i < CounterLookSlotCount; ++i) {
        const auto slot = TCounterLookSlot(i);
        l << QStringLiteral("state %1: image %2 ").arg(i).arg(s.ImageIndex(slot)) + Rgb(s.TextFontColor(slot)) +
                 QLatin1Char(' ') + Rgb(s.TextBorderColor(slot)) + QLatin1Char(' ') + Rgb(s.TextBackColor(slot));
    }
    // Value copies are compared on the effect fields and any other style on the ratio fields, so
    // each style is checked only on the fields it owns.
    if (style == cscValue)
        l << QStringLiteral("effect %1 %2 %3 %4")
                 .arg(int(s.workCounterEffectType))
                 .arg(s.workCounterEffectDuration)
                 .arg(s.workCounterEffectOnlyBlinkOn)
                 .arg(s.workCounterEffectNoResetStartPos);
    else
        l << QStringLiteral("ratio %1 %2 %3")
                 .arg(int(s.workRatioCounterFormatType))
                 .arg(s.workRatioIntegerDigits)
                 .arg(s.workRatioDecimalDigits);
    return l;
}

// What no copy touches.
QStringList Kept(const TDisplayItem* item) {
    // Every item gets position and visibility; labels add their texts and counters add their
    // suffix and group types, which are the parts a copy must leave alone.
    QStringList l{QStringLiteral("at %1,%2 shown %3").arg(item->x()).arg(item->y()).arg(item->isVisible())};
    if (const auto* c = qobject_cast<const TFPCaptionLabel*>(item)) {
        // Default and overwrite texts are joined with '|' for each bonus mode.
        for (int m = 0; m < CaptionLabelTextBonusModeCount; ++m)
            l << c->Texts().Default[size_t(m)] + QLatin1Char('|') + c->Texts().Overwrite[size_t(m)];
    } else if (const auto* c = qobject_cast<const TFPCounter*>(item)) {
        const TCounterSettings& s = c->Settings();
        l << s.workCounterTextAdditionalText
          << QStringLiteral("group %1 in-bonus %2").arg(int(s.workCounterGroupType)).arg(int(s.workCounterInBonusType));
    }
    return l;
}

// Gives the item a look of its own, off every default, and lets its page read it.
void Restyle(TDisplayItem* item) {
    // Every property that Look reads is set off its default, so the source's look differs from an
    // untouched item's.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(17);
    font.setBold(true);
    if (auto* c = qobject_cast<TFPCaptionLabel*>(item)) {
        c->SetAutoResize(false);
        c->SetSize({123, 45});
        c->SetBaseBGColor(0xFF112233);
        c->SetFrameRotateReferencePoint(frrpUpperRight);
        c->SetFrameRotateAngle(7);
        c->SetFrameBoxLineThickness(3);
        c->SetFrameBoxLineColor(0xFF445566);
        c->SetUseShadowEffect(true);
        c->SetTextFont(font);
        c->SetTextFontColor(0xFF778899);
        c->SetTextAlignHriz(TTextAlign::Trailing);
        c->SetTextAlignVert(TTextAlign::Trailing);
        c->SetTextDrawMargin(4);
        c->SetTextBorderThickness(2);
        c->SetTextBorderColor(0xFFAABBCC);
        // Without this sync the page would still hold the label's old values, and a copy would
        // spread those.
        c->CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel();
        return;
    }
    auto* c = qobject_cast<TFPCounter*>(item);
    c->SetSize({140, 33});
    c->SetCounterBackGroundColor(0xFF102030);
    c->SetFrameRotateReferencePoint(frrpLowerRight);
    c->SetFrameRotateAngle(-5);
    c->SetFrameBoxLineThickness(2);
    c->SetFrameBoxLineColor(0xFF203040);
    c->SetUseShadowEffect(true);
    // The value type is flipped from whatever it was, so it differs from the start value either
    // way; the ratio format at 170 is flipped the same way.
    c->SetCounterValueType(c->CounterValueType() == cvtImage ? cvtText : cvtImage);
    c->SetCounterImageType(citBlinkOFF);
    c->SetCounterBaseDigits(6);
    c->SetCounterTextFont(font);
    c->SetCounterTextFontColor(0xFF304050);
    c->SetCounterTextAlignHriz(TTextAlign::Trailing);
    c->SetCounterTextAlignVert(TTextAlign::Leading);
    c->SetCounterTextDrawMargin(3);
    c->SetTextBorderThickness(1);
    // Each slot gets its own values. Slot 0 gets image 9 and font colour 0xFF010101. Slot 1 gets
    // image 8, and 0xFF010101 times 2 wraps in 32 bits to 0xFE020202.
    for (int i = 0; i < CounterLookSlotCount; ++i) {
        const auto slot = TCounterLookSlot(i);
        c->SetImageIndex(slot, 9 - i);
        c->SetTextFontColor(slot, 0xFF010101u * QRgb(i + 1));
        c->SetTextBorderColor(slot, 0xFF020202u * QRgb(i + 1));
        c->SetTextBackColor(slot, 0xFF030303u * QRgb(i + 1));
    }
    c->SetCounterEffectType(cetRotate_Forward_LowerLeft);
    c->SetCounterEffectDuration(0.7f);
    c->SetCounterEffectOnlyBlonkOn(true);
    c->SetCounterEffectNoResetStartPos(true);
    c->SetRatioCounterFormatType(c->Settings().workRatioCounterFormatType == rcftRatioPercent ? rcftRatioFraction
                                                                                              : rcftRatioPercent);
    c->SetRatioIntegerDigits(4);
    c->SetRatioDicimalDigits(2);
    // The page reads the counter's settings only through this call, so it must come after every
    // setter.
    c->CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
}

// A position, a visibility, a caption text and a suffix of the member's own, shown on its page
// as a drag or a typed text would leave them.
void MakeOwn(TDisplayItem* item, int n) {
    // For n = 2 the item moves to (24, 290) and stays shown; n = 1 and n = 4 hide it, since n % 3
    // is 1.
    item->setPos(10 + 7 * n, 300 - 5 * n);
    item->setVisible(n % 3 != 1);
    if (auto* c = qobject_cast<TFPCaptionLabel*>(item)) {
        c->SetOverwriteText(cltbmNormal, QStringLiteral("名前%1").arg(n));
        c->CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel();
    } else if (auto* c = qobject_cast<TFPCounter*>(item)) {
        c->SetCounterTextAdditionalText(QStringLiteral("枚%1").arg(n));
        c->CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
    }
}

// The section of the layout file that the item's page writes.
QString SectionOf(const TDisplayItem* item) {
    // The item's object name is matched against each section's item field; if nothing matches, the
    // empty result fails the check in copiedLookIsSaved.
    for (const TLayoutSection& s : LayoutSections())
        if (item->objectName() == QLatin1String(s.item))
            return QString::fromLatin1(s.name);
    return {};
}

// A section's keys with their values, leaving out the keys a copy keeps.
QStringList SavedLook(const TSettingsDocument& doc, const QString& section) {
    // These are the saved forms of what Kept checks: visibility, position, caption text and
    // suffix.
    static const QStringList kept = {QStringLiteral("ShowCounterCaption"), QStringLiteral("ShowCounterValue"),
                                     QStringLiteral("PositionX"),          QStringLiteral("PositionY"),
                                     QStringLiteral("ChangeCaptionText"),  QStringLiteral("TypeFont_AdditionalText")};
    QStringList l;
    for (const QString& key : doc.keys(section))
        if (!kept.contains(key))
            l << key + QLatin1Char('=') + doc.readString(section, key);
    return l;
}

} // namespace

// m_rig is shared by pagesStartUnset, bonusSourceEntrySpelling and spaceTogglesSwitch, so what one
// of them toggles is still there in the next.
class TestCounterSettingCopy : public QObject {
    Q_OBJECT
    std::unique_ptr<TCounterSettingCopyRig> m_rig;

private slots:
    // Releases the shared rig once every test function has run.
    void cleanupTestCase() { m_rig.reset(); }

    // "全て選択" and "変更": every member but the source takes the source's look; the source keeps
    // its own; positions, visibility, caption texts and suffixes stay. The other groups' popups
    // point elsewhere, so a group reading another group's popup would copy a default look.
    void copyGivesEveryDestinationTheSourceLook_data() {
        // The source column indexes both the group's items and its source popup entries.
        QTest::addColumn<TLayer>("layer");
        QTest::addColumn<TCounterSettingCopyStyle>("style");
        QTest::addColumn<int>("source");
        QTest::newRow("games captions from ゲーム数１") << TLayer::Games << cscCaption << 2;
        QTest::newRow("games values from 累計スタート数") << TLayer::Games << cscValue << 0;
        QTest::newRow("bonus captions from ボーナス合算2") << TLayer::Bonus << cscCaption << 7;
        QTest::newRow("bonus values from 現在継続回数") << TLayer::Bonus << cscValue << 7;
        QTest::newRow("bonus ratios from ボーナス合算１") << TLayer::Bonus << cscRatio << 6;
        QTest::newRow("coins captions from 出玉率") << TLayer::Coins << cscCaption << 1;
        QTest::newRow("coins captions from 最高差枚数") << TLayer::Coins << cscCaption << 2;
        QTest::newRow("coins values from ボーナス獲得枚数") << TLayer::Coins << cscValue << 9;
        QTest::newRow("sub-counter captions from ５") << TLayer::SubCounter << cscCaption << 4;
        QTest::newRow("sub-counter values from ８") << TLayer::SubCounter << cscValue << 7;
        QTest::newRow("sub-counter ratios from ６") << TLayer::SubCounter << cscRatio << 5;
    }
    // Builds its own rig, so switches and popups start fresh for each row.
    void copyGivesEveryDestinationTheSourceLook() {
        QFETCH(TLayer, layer);
        QFETCH(TCounterSettingCopyStyle, style);
        QFETCH(int, source);
        TCounterSettingCopyRig rig;
        TFPLE_Sub_CounterSettingCopy* page = rig.page(layer);
        const TFPLE_Sub_CounterSettingCopy::TCopyGroup* group = page->Group(style);
        QVERIFY(group);
        const QList<TDisplayItem*> items = group->items;
        QVERIFY(!items.contains(nullptr));
        for (const TFPLE_Sub_CounterSettingCopy::TCopyGroup& other : page->Groups())
            other.source->setCurrentIndex((source + 1) % other.source->count());
        group->source->setCurrentIndex(source);
        // Only the source is restyled; every other item keeps its start look, which the check at
        // 260 relies on.
        Restyle(items[source]);
        QList<QStringList> kept;
        // Kept is recorded for the source too, so the test also shows that copying onto the source
        // leaves its own position and texts alone.
        for (int i = 0; i < items.size(); ++i) {
            if (i != source)
                MakeOwn(items[i], i);
            kept << Kept(items[i]);
        }
        const QStringList look = Look(style, items[source]);
        // This guard makes sure the comparisons after the copy cannot pass on a look every item
        // already had.
        QVERIFY(Look(style, items[(source + 1) % items.size()]) != look);

        // Select-all must switch on every destination before the copy, including the source's own
        // switch, as the check at 268 shows.
        QTest::mouseClick(group->selectAll, Qt::LeftButton);
        QTest::mouseClick(group->copy, Qt::LeftButton);

        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(Look(style, items[i]), look);
            QCOMPARE(Kept(items[i]), kept[i]);
            QVERIFY(group->destinations[i]->isChecked());
        }
        // The copy must not move the source popup.
        QCOMPARE(group->source->currentIndex(), source);
    }

    // Only the destinations switched on change; with none on, nothing does.
    void copyTouchesOnlySwitchedDestinations() {
        // The source popup starts on entry 0, as pagesStartUnset checks, so item 0 is the source
        // without setting the popup.
        TCounterSettingCopyRig rig;
        TFPLE_Sub_CounterSettingCopy* page = rig.page(TLayer::Bonus);
        const TFPLE_Sub_CounterSettingCopy::TCopyGroup* group = page->Group(cscValue);
        Restyle(group->items[0]);
        const QStringList before = Look(cscValue, group->items[3]);
        // No switch is on yet, so this click must leave item 3 as it was.
        QTest::mouseClick(group->copy, Qt::LeftButton);
        QCOMPARE(Look(cscValue, group->items[3]), before);
        group->destinations[5]->setChecked(true);
        QTest::mouseClick(group->copy, Qt::LeftButton);
        QCOMPARE(Look(cscValue, group->items[5]), Look(cscValue, group->items[0]));
        QCOMPARE(Look(cscValue, group->items[3]), before);
    }

    // After a copy the destination's page holds the copied look (effect, digit images and all),
    // so a saved layout writes for the destination what it writes for the source.
    void copiedLookIsSaved_data() {
        QTest::addColumn<TLayer>("layer");
        QTest::addColumn<TCounterSettingCopyStyle>("style");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("destination");
        QTest::newRow("games value") << TLayer::Games << cscValue << 0 << 1;
        QTest::newRow("coins value") << TLayer::Coins << cscValue << 4 << 0;
        QTest::newRow("sub-counter value") << TLayer::SubCounter << cscValue << 2 << 6;
        QTest::newRow("bonus ratio") << TLayer::Bonus << cscRatio << 1 << 7;
        QTest::newRow("bonus caption") << TLayer::Bonus << cscCaption << 9 << 0;
    }
    // Loads the app's default layout first, so both saves write full sections for the source and
    // the destination.
    void copiedLookIsSaved() {
        QFETCH(TLayer, layer);
        QFETCH(TCounterSettingCopyStyle, style);
        QFETCH(int, source);
        QFETCH(int, destination);
        TCounterSettingCopyRig rig;
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        const TFPLE_Sub_CounterSettingCopy::TCopyGroup* group = rig.page(layer)->Group(style);
        TDisplayItem* from = group->items[source];
        TDisplayItem* to = group->items[destination];
        Restyle(from);
        const QString fromSection = SectionOf(from);
        const QString toSection = SectionOf(to);
        QVERIFY(!fromSection.isEmpty() && !toSection.isEmpty());
        const TSettingsDocument before = rig.save();
        const QStringList sourceLook = SavedLook(before, fromSection);
        // The destination's saved section must differ from the source's before the copy, or the
        // comparison at 324 would prove nothing.
        QVERIFY(SavedLook(before, toSection) != sourceLook);

        group->source->setCurrentIndex(source);
        group->destinations[destination]->setChecked(true);
        QTest::mouseClick(group->copy, Qt::LeftButton);

        const TSettingsDocument after = rig.save();
        // The destination now saves the source's keys and values, the source section stays the
        // same, and the destination's PositionX is what it was before.
        QCOMPARE(SavedLook(after, toSection), sourceLook);
        QCOMPARE(SavedLook(after, fromSection), sourceLook);
        QCOMPARE(after.readString(toSection, QStringLiteral("PositionX")),
                 before.readString(toSection, QStringLiteral("PositionX")));
    }

    // The switches and their labels as the pages show them; all start off, every source popup on
    // its first entry, and the page cannot be folded.
    void pagesStartUnset_data() {
        QTest::addColumn<TLayer>("layer");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("games value") << TLayer::Games
                                     << QStringLiteral("Switch_SettingCopy_CounterValue_Dest_NowGames2nd")
                                     << QStringLiteral("ゲーム数２");
        QTest::newRow("bonus odds 2") << TLayer::Bonus
                                      << QStringLiteral("Switch_SettingCopy_CounterRatio_Dest_BonusCalcRatio2")
                                      << QStringLiteral("ボーナス合算２");
        QTest::newRow("coins continuous")
            << TLayer::Coins << QStringLiteral("Switch_SettingCopy_CounterCaption_Dest_BestCoinsContinuousTotad")
            << QStringLiteral("最高継続枚数");
        QTest::newRow("sub-counter ratio")
            << TLayer::SubCounter << QStringLiteral("Switch_SettingCopy_CounterRatio_Dest_SubCounterRatio8")
            << QStringLiteral("サブカウンタ８");
        QTest::newRow("sub-counter ratio source")
            << TLayer::SubCounter << QStringLiteral("PopupBox_CopySource_CounterRatio")
            << QStringLiteral("サブカウンタ１");
        QTest::newRow("bonus ratio source")
            << TLayer::Bonus << QStringLiteral("PopupBox_CopySource_CounterRatio_Source")
            << QStringLiteral("ボーナス１");
    }
    // The first row creates the shared rig; later rows reuse it, so the start state is checked on
    // the same pages each time.
    void pagesStartUnset() {
        QFETCH(TLayer, layer);
        QFETCH(QString, control);
        QFETCH(QString, text);
        if (!m_rig)
            m_rig = std::make_unique<TCounterSettingCopyRig>();
        TFPLE_Sub_CounterSettingCopy* page = m_rig->page(layer);
        // The control is found by object name; a switch is checked on its label and a popup on its
        // current entry.
        QWidget* w = page->LayoutControl(control);
        QVERIFY(w);
        if (auto* sw = qobject_cast<QCheckBox*>(w))
            QCOMPARE(sw->text(), text);
        else
            QCOMPARE(qobject_cast<QComboBox*>(w)->currentText(), text);
        for (const TFPLE_Sub_CounterSettingCopy::TCopyGroup& g : page->Groups()) {
            QCOMPARE(g.source->currentIndex(), 0);
            // Each popup has as many entries as its group has destination switches, so one index
            // picks both an item and its switch.
            QCOMPARE(g.source->count(), g.destinations.size());
            for (QCheckBox* sw : g.destinations)
                QVERIFY(!sw->isChecked());
        }
        // The check passes if the page has no open/close button or has one that is hidden.
        QVERIFY(!page->SpeedButton_OpenClose || page->SpeedButton_OpenClose->isHidden());
    }

    // The bonus page's source entries spell the second combined odds with a narrow "2".
    void bonusSourceEntrySpelling() {
        if (!m_rig)
            m_rig = std::make_unique<TCounterSettingCopyRig>();
        // Only the caption and ratio popups are checked at entry 7; the value popup is skipped.
        for (const TFPLE_Sub_CounterSettingCopy::TCopyGroup& g : m_rig->page(TLayer::Bonus)->Groups())
            if (g.style != cscValue)
                QCOMPARE(g.source->itemText(7), QStringLiteral("ボーナス合算2"));
    }

    // The space bar toggles a focused destination switch, once per press.
    void spaceTogglesSwitch() {
        if (!m_rig)
            m_rig = std::make_unique<TCounterSettingCopyRig>();
        // The switch may have been left on or off by an earlier test on the shared rig, so the
        // checks compare against its state before the first press.
        QCheckBox* sw = m_rig->page(TLayer::Coins)->Group(cscValue)->destinations[3];
        const bool before = sw->isChecked();
        QTest::keyClick(sw, Qt::Key_Space);
        QCOMPARE(sw->isChecked(), !before);
        QTest::keyClick(sw, Qt::Key_Space);
        QCOMPARE(sw->isChecked(), before);
    }
};

// QTEST_MAIN provides main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestCounterSettingCopy)
#include "test_counter_setting_copy.moc"
