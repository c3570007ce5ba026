#include "core/ui/TComboTrackBar.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/CaptionLabelText.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TFrameBoxItem.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/LayoutSectionBlocks.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <utility>

namespace {
// A layout of the given sections (name, inner keys).
QByteArray Layout(const QList<std::pair<QByteArray, QByteArray>>& sections, int version = 120) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><General>";
    if (version > 0)
        xml += "<General Name=\"SettingVersion\">" + QByteArray::number(version) + "</General>";
    xml += "</General>";
    for (const auto& [name, keys] : sections)
        xml += "<" + name + ">" + keys + "</" + name + ">";
    return xml + "</LayoutSetting>";
}

QByteArray Key(const QByteArray& section, const char* name, const QByteArray& value) {
    return "<" + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
}

// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TRig : TAppFolder, TLayoutEditorRig {
    TFPLE_Setting_LayerGames* games() const { return editor->Setting_Layer2_Games; }
    TFPLE_Sub_CounterCaptionSetting* captionPage(const char* section) const {
        const TLayoutSection* s = FindLayoutSection(section);
        return s ? qobject_cast<TFPLE_Sub_CounterCaptionSetting*>(
                       editor->LayoutFrame(QString::fromLatin1(s->page), QString::fromLatin1(s->frame)))
                 : nullptr;
    }
    // Saves the pages and gives the file's bytes.
    QByteArray save(const QString& name = QStringLiteral("saved.RWKT_Layout")) {
        const QString path = app.path() + QStringLiteral("Layout/") + name;
        if (!manager->SaveLayout(path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // One section of a saved layout, as its text.
    static QByteArray section(const QByteArray& saved, const QByteArray& name) {
        return TLayoutSectionBlocks::Cut(saved).Block(name);
    }
};
} // namespace

class TestCounterLayerSections : public QObject {
    Q_OBJECT
private slots:
    // Every key of the base panel, caption and bonus-get-coins tables has its control on the
    // frame of its section, so no key is lost between the file and the page.
    void everyKeyHasItsControl() {
        TRig rig;
        int frames = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            if (s.group != TLayoutGroup::Games && s.group != TLayoutGroup::Bonus && s.group != TLayoutGroup::Coins)
                continue;
            if (s.kind != TLayoutItemKind::LayerBasePanel && s.kind != TLayoutItemKind::Caption &&
                s.kind != TLayoutItemKind::BonusGetCoinsCaptions)
                continue;
            TFPLE_SubFrameBase* frame =
                rig.editor->LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
            QVERIFY2(frame, s.frame);
            ++frames;
            for (const TLayoutRow& row : LayoutRows(s.kind))
                if (row.type == TLayoutRowType::Key)
                    QVERIFY2(frame->LayoutControl(QString::fromLatin1(row.control)), row.control);
        }
        QCOMPARE(frames, 29);
    }

    // A base panel and a caption with every key off its reader default reach their items.
    void keyTablesReachTheItems() {
        TRig rig;
        const QByteArray fixture = Fixture(QStringLiteral("counter_layers.RWKT_Layout"));
        const QString source = rig.app.writeFile(QStringLiteral("Layout/a.RWKT_Layout"), fixture);
        QVERIFY(rig.manager->LoadLayoutFromFile(source));

        TForm_Main& f = rig.form;
        const TFPLayerBasePanel* panel = f.LayerBasePanel_Layer2_Games;
        QCOMPARE(f.Layout_Layer2_Games->pos(), QPointF(35, 40));
        QCOMPARE(panel->pos(), QPointF(0, 0));
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->Size(), QSizeF(321, 123));
        QCOMPARE(panel->Rectangle_LayerBasePanel->FillColor(), 0xFF008000u);
        QVERIFY(panel->ShadowEnabled());
        QCOMPARE(int(panel->FrameBoxLineCornerType()), 4);
        QCOMPARE(panel->FrameBoxLineCornerRadius(), 12);
        QCOMPARE(panel->FrameBoxLineThickness(), 3);
        QCOMPARE(panel->FrameBoxLineColor(), 0xFFFF0000u);

        const TFPCaptionLabel* c = f.CaptionLabel_Games_AllStartGames;
        QVERIFY(!c->isVisible());
        QCOMPARE(c->pos(), QPointF(-12, 7));
        QCOMPARE(c->parentItem(), f.Layout_Layer2_Games);
        QCOMPARE(c->Size(), QSizeF(150, 30));
        QVERIFY(!c->AutoResize());
        QCOMPARE(c->BaseBGColor(), 0xFF0000FFu);
        QCOMPARE(int(c->FrameRotateReferencePoint()), int(frrpUpperRight));
        QCOMPARE(c->FrameRotateAngle(), -45);
        QCOMPARE(c->FrameBoxLineThickness(), 2);
        QCOMPARE(c->FrameBoxLineColor(), 0xFF00FF00u);
        QVERIFY(c->UseShadowEffect());
        QCOMPARE(int(c->TextAlignHriz()), int(TTextAlign::Trailing));
        QCOMPARE(int(c->TextAlignVert()), int(TTextAlign::Trailing));
        QCOMPARE(c->TextDrawMargin(), 3);
        QCOMPARE(c->TextBorderThickness(), 4);
        QCOMPARE(c->TextBorderColor(), 0xFF000000u);
        QCOMPARE(c->CaptionText(), QStringLiteral("ゲーム総数"));
        QCOMPARE(c->TextFont().family(), QStringLiteral("Noto Sans CJK JP"));
        QCOMPARE(c->TextFont().pixelSize(), 17);
        QVERIFY(!c->TextFont().bold() && c->TextFont().italic() && c->TextFont().underline());
        QCOMPARE(c->TextFontColor(), 0xFFFF0000u);
        // A family installed nowhere stays as the file names it.
        QCOMPARE(f.CaptionLabel_Bonus_BonusCalcRatio2_Caption->TextFont().family(),
                 QStringLiteral("No Such Family 一二三"));
        // The bonus-get-coins texts: without their blanks on the caption, as stored in the edits.
        QCOMPARE(f.CaptionLabel_Coins_BonusGetCoins->Texts().Overwrite[cltbmBIG], QStringLiteral("BIG獲得"));
        QCOMPARE(f.CaptionLabel_Coins_BonusGetCoins->Texts().Overwrite[cltbmOPT], QStringLiteral("OPT"));
        QCOMPARE(rig.editor->Setting_Layer4_Coins->LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting
                     ->Edit_Caption_ChangeText_BIG->text(),
                 QStringLiteral("  BIG獲得 "));
    }

    // The same file saved gives back every one of its sections byte for byte, in their order (the
    // save also holds the sections of the other items); saving twice gives the same bytes.
    void sectionsSaveByteIdentical() {
        TRig rig;
        const QByteArray fixture = Fixture(QStringLiteral("counter_layers.RWKT_Layout"));
        QVERIFY(rig.manager->LoadLayoutFromFile(rig.app.writeFile(QStringLiteral("Layout/a.RWKT_Layout"), fixture)));
        const QByteArray saved = rig.save(QStringLiteral("b.RWKT_Layout"));
        QCOMPARE(rig.save(QStringLiteral("c.RWKT_Layout")), saved);
        const TLayoutSectionBlocks want = TLayoutSectionBlocks::Cut(fixture);
        const TLayoutSectionBlocks got = TLayoutSectionBlocks::Cut(saved);
        QCOMPARE(got.head, want.head);
        QList<QByteArray> order;
        for (const QByteArray& name : got.Names())
            if (want.Names().contains(name))
                order.append(name);
        QCOMPARE(order, want.Names());
        QCOMPARE(want.sections.size(), 29 + 1);
        for (const auto& [name, block] : want.sections)
            QCOMPARE(got.Block(name), block);
    }

    // Older base panels kept an on/off frame line; where a section still has it, it decides the
    // thickness, and it is never written back.
    void basePanelFrameLine_data() {
        QTest::addColumn<QByteArray>("useFrameBoxLine"); // empty: the key is absent
        QTest::addColumn<int>("thickness");
        QTest::newRow("True") << QByteArray("True") << 1;
        QTest::newRow("False") << QByteArray("False") << 0;
        QTest::newRow("absent") << QByteArray() << 3;
    }
    void basePanelFrameLine() {
        QFETCH(QByteArray, useFrameBoxLine);
        QFETCH(int, thickness);
        const QByteArray s = "LayerCoins_BaseFrame";
        QByteArray keys = Key(s, "FrameBoxLineThickness", "3");
        if (!useFrameBoxLine.isEmpty())
            keys += Key(s, "UseFrameBoxLine", useFrameBoxLine);
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Layout({{s, keys}}, 100)));
        QCOMPARE(rig.form.LayerBasePanel_Layer4_Coins->FrameBoxLineThickness(), thickness);
        const QByteArray saved = TRig::section(rig.save(), s);
        QVERIFY(saved.contains("Name=\"FrameBoxLineThickness\">" + QByteArray::number(thickness) + "<"));
        QVERIFY(!saved.contains("UseFrameBoxLine"));
    }

    // A caption section without its show key hides the caption, whatever else it holds.
    void captionShowKey_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("visible");
        const QByteArray s = "LayerBonus_Bonus3Caption";
        const QByteArray rest = Key(s, "PositionX", "4") + Key(s, "AreaAutoReSize", "False");
        QTest::newRow("no show key") << rest << false;
        QTest::newRow("True") << Key(s, "ShowCounterCaption", "True") + rest << true;
        QTest::newRow("False") << Key(s, "ShowCounterCaption", "False") + rest << false;
    }
    void captionShowKey() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, visible);
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Layout({{"LayerBonus_Bonus3Caption", keys}})));
        QCOMPARE(rig.form.CaptionLabel_Bonus_Bonus3_Caption->isVisible(), visible);
        QCOMPARE(rig.captionPage("LayerBonus_Bonus3Caption")->Switch_ShowCounterCaption->isChecked(), visible);
        // A caption whose whole section is missing is hidden too.
        QVERIFY(!rig.form.CaptionLabel_Bonus_Bonus2_Caption->isVisible());
    }

    // Auto-resize off keeps the stored area; on, the caption takes its text's size, and the
    // area boxes show that size.
    void captionAutoResize_data() {
        QTest::addColumn<bool>("autoResize");
        QTest::newRow("False") << false;
        QTest::newRow("True") << true;
    }
    void captionAutoResize() {
        QFETCH(bool, autoResize);
        const QByteArray s = "LayerGames_TotalGamesCaption";
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(
            Layout({{s, Key(s, "AreaWidth", "300") + Key(s, "AreaHeight", "50") + Key(s, "TextDrawMargin", "2") +
                            Key(s, "FontSize", "20") + Key(s, "AreaAutoReSize", autoResize ? "True" : "False")}})));
        const TFPCaptionLabel* c = rig.form.CaptionLabel_Games_TotalGames;
        const QFontMetricsF metrics(c->TextFont());
        const QSizeF text =
            CaptionAutoSize(QSizeF(metrics.horizontalAdvance(c->CaptionText()), metrics.height()), 2, 0);
        QCOMPARE(c->Size(), autoResize ? text : QSizeF(300, 50));
        const TFPLE_Sub_CounterCaptionSetting* page = rig.captionPage(s.constData());
        QCOMPARE(page->NumberBox_Caption_AreaWidth->value(), int(c->Width()));
        QCOMPARE(page->NumberBox_Caption_AreaHeight->value(), int(c->Height()));
        QCOMPARE(page->NumberBox_Caption_AreaWidth->isEnabled(), !autoResize);
    }

    // A user text with blanks is shown without them and saved with them.
    void captionTextKeepsItsBlanks() {
        const QByteArray s = "LayerCoins_PayoutRatioCaption";
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Layout({{s, Key(s, "ChangeCaptionText", "  機械割 ")}})));
        QCOMPARE(rig.form.CaptionLabel_Coins_PayoutRatio->CaptionText(), QStringLiteral("機械割"));
        QVERIFY(TRig::section(rig.save(), s).contains("Name=\"ChangeCaptionText\">  機械割 <"));
    }

    // Layouts older than 110 did not show the coin-in and coin-out captions; from 110 on their
    // show keys decide.
    void coinInOutByVersion_data() {
        QTest::addColumn<int>("version"); // 0: no version key
        QTest::addColumn<bool>("visible");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("100") << 100 << false;
        QTest::newRow("109") << 109 << false;
        QTest::newRow("110") << 110 << true;
        QTest::newRow("120") << 120 << true;
    }
    void coinInOutByVersion() {
        QFETCH(int, version);
        QFETCH(bool, visible);
        const QByteArray in = "LayerCoins_TotalCoinInCaption";
        const QByteArray out = "LayerCoins_TotalCoinOutCaption";
        const QByteArray total = "LayerCoins_TotalCoinsCaption";
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Layout({{total, Key(total, "ShowCounterCaption", "True")},
                                                          {in, Key(in, "ShowCounterCaption", "True")},
                                                          {out, Key(out, "ShowCounterCaption", "True")}},
                                                         version)));
        QCOMPARE(rig.form.CaptionLabel_Coins_TotalCoinIn->isVisible(), visible);
        QCOMPARE(rig.form.CaptionLabel_Coins_TotalCoinOut->isVisible(), visible);
        QVERIFY(rig.form.CaptionLabel_Coins_TotalCoin->isVisible());
    }

    // A layout without the bonus-get-coins section empties the four texts: the caption shows its
    // built-in text in every bonus mode.
    void missingGetCoinsSectionEmptiesTheTexts() {
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture(QStringLiteral("counter_layers.RWKT_Layout"))));
        TFPCaptionLabel* c = rig.form.CaptionLabel_Coins_BonusGetCoins;
        c->SetDefaultText(cltbmBIG, QStringLiteral("BIG中獲得"));
        QVERIFY(rig.manager->LoadLayoutFromStream(Layout({})));
        for (int mode = cltbmBIG; mode <= cltbmOPT; ++mode)
            QVERIFY(c->Texts().Overwrite[size_t(mode)].isEmpty());
        c->SetTextBonusMode(cltbmBIG);
        QCOMPARE(c->CaptionText(), QStringLiteral("BIG中獲得"));
    }

    // The four font keys go straight into the caption: sizes within the font dialog's 8..128
    // pixels, the style's four bits, a missing family or size the main window's own.
    void itemFonts_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("family"); // empty: the main window's
        QTest::addColumn<int>("pixels");     // 0: the main window's
        QTest::addColumn<int>("style");      // 1 bold, 2 italic, 4 underline, 8 strike-out
        QTest::addColumn<quint32>("colour");
        const QByteArray s = "LayerBonus_Bonus1Caption";
        const QByteArray named = Key(s, "FontName", "Noto Sans CJK JP");
        QTest::newRow("style 5") << named + Key(s, "FontSize", "14") + Key(s, "FontStyle", "5") << "Noto Sans CJK JP"
                                 << 14 << 5 << 0xFF000000u;
        QTest::newRow("style 16 is plain") << named + Key(s, "FontSize", "14") + Key(s, "FontStyle", "16")
                                           << "Noto Sans CJK JP" << 14 << 0 << 0xFF000000u;
        QTest::newRow("size 0") << named + Key(s, "FontSize", "0") << "Noto Sans CJK JP" << 8 << 0 << 0xFF000000u;
        QTest::newRow("size 7") << named + Key(s, "FontSize", "7") << "Noto Sans CJK JP" << 8 << 0 << 0xFF000000u;
        QTest::newRow("size 129") << named + Key(s, "FontSize", "129") << "Noto Sans CJK JP" << 128 << 0 << 0xFF000000u;
        QTest::newRow("size 100000") << named + Key(s, "FontSize", "100000") << "Noto Sans CJK JP" << 128 << 0
                                     << 0xFF000000u;
        QTest::newRow("no FontName") << Key(s, "FontSize", "15") << "" << 15 << 0 << 0xFF000000u;
        QTest::newRow("no FontSize") << named << "Noto Sans CJK JP" << 0 << 0 << 0xFF000000u;
        QTest::newRow("red") << named + Key(s, "FontSize", "30") + Key(s, "FontColor", "-65536") << "Noto Sans CJK JP"
                             << 30 << 0 << 0xFFFF0000u;
    }
    void itemFonts() {
        QFETCH(QByteArray, keys);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, style);
        QFETCH(quint32, colour);
        const QByteArray s = "LayerBonus_Bonus1Caption";
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(
            Layout({{s, Key(s, "ShowCounterCaption", "True") + Key(s, "AreaAutoReSize", "False") + keys}})));
        const TFPCaptionLabel* c = rig.form.CaptionLabel_Bonus_Bonus1_Caption;
        const QFont font = c->TextFont();
        QCOMPARE(font.family(), family.isEmpty() ? rig.form.font().family() : family);
        QCOMPARE(font.pixelSize(), pixels > 0 ? pixels : QFontInfo(rig.form.font()).pixelSize());
        QCOMPARE(font.bold(), (style & 1) != 0);
        QCOMPARE(font.italic(), (style & 2) != 0);
        QCOMPARE(font.underline(), (style & 4) != 0);
        QCOMPARE(font.strikeOut(), (style & 8) != 0);
        QCOMPARE(c->TextFontColor(), colour);
        if (colour == 0xFFFF0000u) {
            // The text is drawn in it.
            const QImage& bitmap = c->CaptionBitmap();
            bool red = false;
            for (int y = 0; y < bitmap.height() && !red; ++y)
                for (int x = 0; x < bitmap.width() && !red; ++x)
                    red = bitmap.pixel(x, y) == 0xFFFF0000u;
            QVERIFY(red);
        }
        // The page's font labels show the family and the size.
        const TFPLE_Sub_CounterCaptionSetting* page = rig.captionPage(s.constData());
        QCOMPARE(page->Label_Caption_FontName_Value->text(), font.family());
        QCOMPARE(page->Label_Caption_FontSize_Value->text(), QString::number(font.pixelSize()));
    }

    // A caption text of 100,000 characters is kept whole, but the caption that sizes itself to it
    // stays within the largest area its page allows.
    void hugeCaptionText() {
        const QByteArray s = "LayerGames_NowGames1stCaption";
        const QByteArray text(100000, 'W');
        TRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(
            Layout({{s, Key(s, "ShowCounterCaption", "True") + Key(s, "FontSize", "128") +
                            Key(s, "ChangeCaptionText", text) + Key(s, "AreaAutoReSize", "True")}})));
        const TFPCaptionLabel* c = rig.form.CaptionLabel_Games_NowGames1st;
        QCOMPARE(c->CaptionText().size(), 100000);
        QCOMPARE(rig.captionPage(s.constData())->Edit_Caption_ChangeText->text().size(), 100000);
        QVERIFY(c->Width() <= kCaptionMaxWidth && c->Height() <= kCaptionMaxHeight);
        QVERIFY(c->CaptionBitmap().width() <= kCaptionMaxWidth && c->CaptionBitmap().height() <= kCaptionMaxHeight);
        QVERIFY(TRig::section(rig.save(), s).contains(text));
    }

    // The built-in default layout, saved and loaded again, looks the same and saves the same.
    void defaultLayoutRoundTrip() {
        TRig rig;
        rig.form.show();
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        const QImage before = rig.form.DisplayView()->grab().toImage();
        const QByteArray first = rig.save(QStringLiteral("first.RWKT_Layout"));
        QVERIFY(!first.isEmpty());
        QVERIFY(rig.manager->LoadLayoutFromFile(rig.app.path() + QStringLiteral("Layout/first.RWKT_Layout")));
        QCOMPARE(rig.form.DisplayView()->grab().toImage(), before);
        QCOMPARE(rig.save(QStringLiteral("second.RWKT_Layout")), first);
        // The games panel marks its layer's corner; the captions lie on it.
        QCOMPARE(rig.form.Layout_Layer2_Games->pos(), QPointF(8, 8));
        QCOMPARE(rig.form.CaptionLabel_Games_AllStartGames->scenePos(), QPointF(14, 14));
    }
};

QTEST_MAIN(TestCounterLayerSections)
#include "test_counter_layer_sections.moc"
