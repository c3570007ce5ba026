// The default layout the program ships: written by the program's own writer from a short seed,
// complete, and applied at every start before the start-up layout file.
#include "capture/TForm_DataCapture.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TTaggedImage.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting_Detail.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/BonusHitZones.h"
#include "mainwindow/ui/TDisplayItem.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
// This is the shipped default layout, which goldenRoundTrip compares byte for byte with what the
// writer saves.
const QString kShipped = QStringLiteral(PC_SOURCE_DIR "/resources/layout/AppDefaultLayout.RWKT_Layout");
const QString kSeed = QStringLiteral(PC_SOURCE_DIR "/resources/layout/seed/DefaultLayoutSeed.RWKT_Layout");
// Every font of the default layout is expected to use this family.
const QString kFont = QStringLiteral("Noto Sans CJK JP");

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives empty bytes, so the checks that follow fail on size or
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sections of a layout document in file order, each with its number of keys.
QList<QPair<QString, int>> SectionsAndKeys(const QByteArray& document) {
    // In this walk, depth 1 is the LayoutSetting root, depth 2 is a section and depth 3 is a key.
    // A key is always inside a section, so `last()` always has an entry. Repeated section names
    // give separate entries.
    QList<QPair<QString, int>> sections;
    QXmlStreamReader xml(document);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2)
                sections.append({xml.name().toString(), 0});
            else if (depth == 3)
                ++sections.last().second;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A parse error gives an empty list, which then fails the count of 113.
    return xml.hasError() ? QList<QPair<QString, int>>() : sections;
}

// The main window's item of that field name.
QGraphicsObject* ItemNamed(const TForm_Main& form, const char* field) {
    // Scans every scene item and returns the first graphics object with that object name. Plain
    // graphics items have no object name and are passed over.
    for (QGraphicsItem* i : form.DisplayView()->scene()->items())
        if (QGraphicsObject* o = i->toGraphicsObject(); o && o->objectName() == QLatin1String(field))
            return o;
    // No item in the scene has that name.
    return nullptr;
}

TFPLE_SubFrameBase* FrameOf(const TProgram& program, const TLayoutSection& s) {
    // Looks up the layout editor frame that edits the section, by its page and frame names from
    // the section table.
    return program.Form_LayoutEditor->LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
}

// The whole program over a temporary program folder, its main window not yet shown.
struct TDefaultLayoutRig : TProgramRig {
    // Builds the program at once, before any test reads it; the main window stays hidden.
    TDefaultLayoutRig() { create(); }
    TForm_LayoutFileManager* manager() const { return program->Form_LayoutFileManager; }
    QByteArray save(const QString& name) const {
        // Saves at the top of the temporary folder, not in its Layout subfolder.
        const QString file = app.path() + name;
        return manager()->SaveLayout(file) ? ReadAll(file) : QByteArray();
    }
};

// The whole program with its main window shown, as the user starts it: in the default layout.
struct TShownMainWindowRig : TProgramRig {
    // Members are initialized in declaration order, so `program` exists before `form` binds to it.
    // `exposed` then shows the window and waits for it to be exposed, through a comma expression.
    TProgram& program = create();
    TForm_Main& form = *program.Form_Main;
    bool exposed = (form.show(), QTest::qWaitForWindowExposed(&form));
};

// Whether a page control is of the kind its key's values need.
bool ControlFits(TLayoutValueKind kind, const QWidget* control) {
    // For a given kind, the control must be one of the listed classes. A kind not handled by the
    // switch falls through to false.
    switch (kind) {
    case TLayoutValueKind::Bool: return qobject_cast<const QCheckBox*>(control);
    // Numbers: a number box, the rotation's combo track bar, or a digit-image preview's tag.
    case TLayoutValueKind::Int:
        return qobject_cast<const QSpinBox*>(control) || qobject_cast<const TComboTrackBar*>(control) ||
               qobject_cast<const TTaggedImage*>(control);
    case TLayoutValueKind::Choice: return qobject_cast<const QComboBox*>(control);
    case TLayoutValueKind::Color: return qobject_cast<const TColorButton*>(control);
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: return qobject_cast<const QLineEdit*>(control);
    // A table entry has no single control of its own, so any control fits.
    case TLayoutValueKind::TableEntry: return true;
    }
    return false;
}

QByteArray Section(const char* name, const QByteArray& keys) {
    // Wraps keys in a section element. Together with Key, this builds the start-up file in
    // firstShow.
    return QByteArray("<") + name + ">" + keys + "</" + name + ">";
}
QByteArray Key(const char* section, const char* name, const char* value) {
    // For example, Key("General", "SettingVersion", "120") gives `<General
    // Name="SettingVersion">120</General>`.
    return QByteArray("<") + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
}

// Every value of a layout document: section → key → value text.
using TLayoutValues = QHash<QString, QHash<QString, QString>>;
TLayoutValues ValuesOf(const QByteArray& document) {
    TLayoutValues values;
    QXmlStreamReader xml(document);
    QString section;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 2) {
            section = xml.name().toString();
        } else if (depth == 3) {
            const QString key = xml.attributes().value(QStringLiteral("Name")).toString();
            // readElementText reads up to the key's end tag and consumes it, so the loop never
            // sees that EndElement and lowers the depth itself. A repeated key keeps its last
            // value.
            values[section][key] = xml.readElementText();
            --depth;
        }
    }
    // A parse error gives an empty table.
    return xml.hasError() ? TLayoutValues() : values;
}

// The names of the sections of these kinds in these groups.
QStringList SectionsOf(std::initializer_list<TLayoutItemKind> kinds, std::initializer_list<TLayoutGroup> groups) {
    QStringList names;
    // Names come out in LayoutSections order, and a section must match both a listed kind and a
    // listed group.
    for (const TLayoutSection& s : LayoutSections())
        if (std::find(kinds.begin(), kinds.end(), s.kind) != kinds.end() &&
            std::find(groups.begin(), groups.end(), s.group) != groups.end())
            names.append(QString::fromLatin1(s.name));
    return names;
}

// A model whose names are as long as the default layout makes room for. Neither the model file
// nor the model editor limits them, so the layout is made for captions of ten full-width
// characters (the longest name seen in use, "ボーナス間ゲーム数", and one more) and zone names of
// eight, in its 12-pixel font; the zones all span four-digit games.
TXMLMachineConfigSetting LongNamesModel() {
    TXMLMachineConfigSetting c = MakeTestMachineConfig();
    c.GamesCounter = {QStringLiteral("累計スタートゲーム数"), QStringLiteral("総ゲーム数（当日分）"),
                      QStringLiteral("ボーナス間ゲーム数１"), QStringLiteral("ＡＲＴ間ゲーム数合計")};
    const QString bonuses[6] = {QStringLiteral("ビッグボーナス赤７揃"), QStringLiteral("レギュラーボーナス１"),
                                QStringLiteral("チャンスゾーン突入数"), QStringLiteral("アシストタイム初当り"),
                                QStringLiteral("ボーナス（青７揃い）"), QStringLiteral("シングルボーナス成立")};
    for (int i = 0; i < 6; ++i)
        c.BonusCounter.CounterSetting[i].CounterCaption = bonuses[i];
    const QString signal[4] = {QStringLiteral("ＢＩＧ"), QStringLiteral("ＲＥＧ"), QStringLiteral("ＡＲＴ"),
                               QStringLiteral("ＯＰＴ")};
    for (int s = 0; s < 4; ++s) {
        // Each signal kind's two coin-caption defaults are its full-width prefix followed by a
        // fixed suffix.
        c.BonusPinSetting[s].Job_BonusStart_TotalCoinsChangeCaption_Default =
            signal[s] + QStringLiteral("中の獲得枚数計");
        c.BonusPinSetting[s].Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default =
            signal[s] + QStringLiteral("の純増枚数合計");
    }
    const QString zones[3] = {QStringLiteral("引き戻しゾーン１"), QStringLiteral("天国モード期待帯"),
                              QStringLiteral("天井手前の狙い目")};
    for (int i = 0; i < 25; ++i) {
        // Zone starts are 1 for the first zone, then 1000 + 100·i (1100 up to 3300), and 10000 for
        // the last of the 25.
        c.BonusHitZoneItem[i].ZoneStartGame = i == 0 ? 1 : i < 24 ? 1000 + 100 * i : 10000;
        // The three names repeat in turn by i % 3.
        c.BonusHitZoneItem[i].ZoneName = zones[i % 3];
    }
    return c;
}

// The model editor's reset model, as a new model file holds it; it leaves the coin captions of
// the bonuses to the program ("獲得枚数(BIG)", ...).
TXMLMachineConfigSetting ResetModel() {
    TXMLMachineConfigSetting c = MachineConfigEditorResetSetting();
    // Keeps the editor's reset values but sets UsableMachineConfigFile.
    c.UsableMachineConfigFile = true;
    return c;
}
} // namespace

class TestDefaultLayout : public QObject {
    Q_OBJECT
private slots:
    // The shipped file is what our writer makes of it and of its seed, byte for byte, and a
    // second save changes nothing.
    void goldenRoundTrip_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("the shipped default layout") << QString();
        QTest::newRow("the seed") << kSeed;
    }
    void goldenRoundTrip() {
        QFETCH(QString, source);
        const QByteArray shipped = ReadAll(kShipped);
        // The file must open with this declaration, CRLF line ends and a two-space indent, so a
        // file whose line ends were converted fails here first.
        QVERIFY(shipped.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting>\r\n  <General>\r\n"));
        TDefaultLayoutRig rig;
        // The empty row loads the built-in default and the other row loads the seed, and both must
        // save to exactly the shipped bytes.
        QVERIFY(source.isEmpty() ? rig.manager()->LoadAppDefaultLayout() : rig.manager()->LoadLayoutFromFile(source));
        const QByteArray first = rig.save(QStringLiteral("first.RWKT_Layout"));
        QCOMPARE(first, shipped);
        // Saving again without any change gives the same bytes.
        QCOMPARE(rig.save(QStringLiteral("second.RWKT_Layout")), first);
    }

    // Every section in file order, each with every key of its kind: 3,491 keys in all.
    void sectionsAndKeys_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("sections");
        const auto row = [](const char* name, TLayoutItemKind kind, int keys, int sections) {
            QTest::newRow(name) << int(kind) << keys << sections;
        };
        // The rows cover all 113 sections, and keys × sections summed over them gives the 3,491
        // keys checked below.
        row("General", TLayoutItemKind::General, 2, 1);
        row("window client", TLayoutItemKind::WindowClient, 7, 1);
        row("object mask", TLayoutItemKind::ObjectMask, 11, 6);
        row("background", TLayoutItemKind::BackGround, 11, 6);
        row("base panel", TLayoutItemKind::LayerBasePanel, 11, 4);
        row("caption", TLayoutItemKind::Caption, 22, 33);
        row("counter value", TLayoutItemKind::CounterValue, 49, 30);
        row("ratio", TLayoutItemKind::CounterRatio, 43, 17);
        row("bonus-get-coins captions", TLayoutItemKind::BonusGetCoinsCaptions, 4, 1);
        row("text box", TLayoutItemKind::TextInfomation, 10, 1);
        row("text box rows", TLayoutItemKind::TextInfomationDetail, 76, 1);
        row("coin chart", TLayoutItemKind::CoinChart, 35, 1);
        row("payout log", TLayoutItemKind::CoinPayoutLog, 122, 1);
        row("slump graph", TLayoutItemKind::SlumpGraph, 63, 1);
        row("zones", TLayoutItemKind::BonusHitZone, 24, 1);
        row("scene base frame", TLayoutItemKind::ScenePictureBase, 9, 1);
        row("scene mode", TLayoutItemKind::ScenePictureMode, 2, 5);
        row("digit strips", TLayoutItemKind::UserCounterImage, 16, 1);
        row("payout icons", TLayoutItemKind::UserPayoutLogIcon, 10, 1);
    }
    void sectionsAndKeys() {
        QFETCH(int, kind);
        QFETCH(int, keys);
        QFETCH(int, sections);
        // Each row reads the shipped file again and walks every section, but checks only the
        // sections of its own kind.
        const QList<QPair<QString, int>> file = SectionsAndKeys(ReadAll(kShipped));
        const auto list = LayoutSections();
        QCOMPARE(file.size(), 113);
        QCOMPARE(int(list.size()), 113);
        int found = 0, total = 0;
        for (int i = 0; i < 113; ++i) {
            // The file's section order must match the section table entry by entry.
            QCOMPARE(file[i].first, QString::fromLatin1(list[i].name));
            total += file[i].second;
            if (int(list[i].kind) != kind)
                continue;
            ++found;
            QVERIFY2(file[i].second == keys, list[i].name);
        }
        QCOMPARE(found, sections);
        // The total counts keys of every kind, so it is the same for every row.
        QCOMPARE(total, 3491);
    }

    // The default layout's telling values, as the program holds them once it has loaded it (and
    // writes them back): where the items lie, what shows, and the fonts, every one the set-up
    // script's Japanese font.
    void builtInValues_data() {
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row carries a list of sections, and every one of them must hold the key with
        // exactly that text. Rows may share a name, since addRow builds it from `what` and the key
        // alone.
        const auto row = [](const char* what, const QStringList& sections, const char* key, const QString& value) {
            QTest::addRow("%s %s", what, key) << sections << QString::fromLatin1(key) << value;
        };
        const auto place = [&](const char* what, const char* section, int x, int y) {
            row(what, {QString::fromLatin1(section)}, "PositionX", QString::number(x));
            row(what, {QString::fromLatin1(section)}, "PositionY", QString::number(y));
        };
        const auto size = [&](const char* what, const char* section, int width, int height) {
            row(what, {QString::fromLatin1(section)}, "AreaWidth", QString::number(width));
            row(what, {QString::fromLatin1(section)}, "AreaHeight", QString::number(height));
        };
        using K = TLayoutItemKind;
        using G = TLayoutGroup;
        const QString yes = QStringLiteral("True"), no = QStringLiteral("False");

        // The counter panels are as wide as the captions a model brings need (LongNamesModel),
        // the zones as wide as their four columns need; what lies to their right lies further
        // right by as much, and the window is wider by as much.
        const int bonusX = 152, coinsX = 296, middleX = 440, rightX = 680, panelWidth = 136;
        row("window", {"WindowClient"}, "ClientAreaWidth", "968");
        row("window", {"WindowClient"}, "ClientAreaHeight", "500");
        // The colour is compared as the signed decimal text the writer produces. It is the same
        // 32-bit pattern as the 0xFFF0F0F0 background that firstShow checks.
        row("window", {"WindowClient"}, "BGColor", "-986896");
        row("window", {"WindowClient"}, "ShowStatusBar", yes);
        row("window", {"WindowClient"}, "UseImage", no);
        row("window", {"WindowClient"}, "ImageFileName", QString());

        place("games panel", "LayerGames_BaseFrame", 8, 8);
        size("games panel", "LayerGames_BaseFrame", panelWidth, 176);
        place("bonus panel", "LayerBonus_BaseFrame", bonusX, 8);
        size("bonus panel", "LayerBonus_BaseFrame", panelWidth, 416);
        place("coins panel", "LayerCoins_BaseFrame", coinsX, 8);
        size("coins panel", "LayerCoins_BaseFrame", panelWidth, 456);
        const auto counterLayers = {G::Games, G::Bonus, G::Coins};
        // Every caption, value and ratio of the three main counter layers is shown.
        row("counter layers' captions", SectionsOf({K::Caption}, counterLayers), "ShowCounterCaption", yes);
        row("counter layers' counters", SectionsOf({K::CounterValue, K::CounterRatio}, counterLayers),
            "ShowCounterValue", yes);

        place("coin chart", "LayerInfomation_CoinChart", middleX, 8);
        size("coin chart", "LayerInfomation_CoinChart", 232, 112);
        place("slump graph", "LayerInfomation_SlumpGraph", middleX, 128);
        place("payout log", "LayerInfomation_CoinPayoutLog", middleX, 232);
        // Index 5: the last six games.
        row("payout log", {"LayerInfomation_CoinPayoutLog"}, "ShowLogCount", "5");
        // The OPT cells' background of layouts older than version 120 (red 255, not the 221 a
        // version-120 layout without the key gets).
        row("payout log", {"LayerInfomation_CoinPayoutLog"}, "SignalTypeOPT_IconBGColor", "-1056987904");
        place("sub-counter panel", "LayerSubCunter_BaseFrame", middleX, 280);
        size("sub-counter panel", "LayerSubCunter_BaseFrame", 200, 96);
        row("sub-counter captions", SectionsOf({K::Caption}, {G::SubCounter}), "ShowCounterCaption", yes);
        row("sub-counter values", SectionsOf({K::CounterValue}, {G::SubCounter}), "ShowCounterValue", yes);
        // Sub-counter ratios are hidden while their captions and values show.
        row("sub-counter odds", SectionsOf({K::CounterRatio}, {G::SubCounter}), "ShowCounterValue", no);
        place("text box", "LayerInfomation_TextInfomation", rightX, 8);
        row("zones", {"LayerInfomation_BonusHitZone"}, "ShowBonusHitZone", yes);
        place("zones", "LayerInfomation_BonusHitZone", rightX, 296);
        size("zones", "LayerInfomation_BonusHitZone", 280, 164);

        row("object masks", SectionsOf({K::ObjectMask}, {G::ObjectMask}), "ShowBackGround", no);
        row("backgrounds", SectionsOf({K::BackGround}, {G::BackGround}), "ShowBackGround", no);
        row("scene picture", {"LayerScenePicture_BaseFrame"}, "ShowScenePicture", no);
        for (int n = 1; n <= 8; ++n)
            row("user digit strips", {"UserCounterImage_"}, qPrintable(QStringLiteral("UserImage%1_FileName").arg(n)),
                QString());
        for (int n = 1; n <= 10; ++n)
            row("user payout icons", {"UserPayoutLogIconImage_"},
                qPrintable(QStringLiteral("UserPayoutLogIconImage%1_FileName").arg(n)), QString());

        const auto counters = {K::Caption, K::CounterValue, K::CounterRatio};
        const auto everyCounterLayer = {G::Games, G::Bonus, G::Coins, G::SubCounter};
        // These are every caption, value and ratio of all four counter layers plus three
        // information items, all expected at font size 12.
        const QStringList twelve =
            SectionsOf(counters, everyCounterLayer) +
            QStringList{"LayerInfomation_TextInfomation", "LayerInfomation_CoinChart", "LayerInfomation_BonusHitZone"};
        row("captions, counters, text box, chart and zones", twelve, "FontName", kFont);
        row("captions, counters, text box, chart and zones", twelve, "FontSize", "12");
        row("payout log", {"LayerInfomation_CoinPayoutLog"}, "FontName", kFont);
        row("payout log", {"LayerInfomation_CoinPayoutLog"}, "FontSize", "26");
    }
    void builtInValues() {
        QFETCH(QStringList, sections);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The first row loads and saves the default once and keeps the parsed values for the later
        // rows. An empty result makes the next row try again.
        if (m_defaults.isEmpty()) {
            TDefaultLayoutRig rig;
            QVERIFY(rig.manager()->LoadAppDefaultLayout());
            m_defaults = ValuesOf(rig.save(QStringLiteral("defaults.RWKT_Layout")));
        }
        // An empty list from SectionsOf would otherwise let the row pass without checking
        // anything.
        QVERIFY(!sections.isEmpty());
        for (const QString& section : sections) {
            // Checking that the key exists first reports the section, rather than comparing an
            // empty value.
            QVERIFY2(m_defaults.value(section).contains(key), qPrintable(section));
            QVERIFY2(m_defaults[section][key] == value,
                     qPrintable(QStringLiteral("%1: %2").arg(section, m_defaults[section][key])));
        }
    }

    // With a model loaded, every caption of the counter layers shows each of its texts whole (the
    // coin captions one per bonus kind), and the zones show every column whole: the range, the
    // counts up to four digits and the name.
    void modelTextsFit_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("shot");
        QTest::newRow("the model editor's reset names") << 0 << "default_layout_reset_model";
        QTest::newRow("names as long as the layout makes room for") << 1 << "default_layout_long_names";
    }
    void modelTextsFit() {
        QFETCH(int, model);
        QFETCH(QString, shot);
        // The model column selects the builder: 0 is the reset model and 1 is the long names.
        TXMLMachineConfigSetting (*const models[])() = {ResetModel, LongNamesModel};
        TShownMainWindowRig rig;
        QVERIFY(rig.exposed);
        TForm_Main& f = rig.form;
        QVERIFY(rig.program.Form_DataCapture->ApplyMachineConfig(models[model](), QByteArrayLiteral("model")));
        int captions = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            if (s.kind != TLayoutItemKind::Caption || s.group == TLayoutGroup::SubCounter)
                continue;
            const auto* caption = dynamic_cast<const TFPCaptionLabel*>(ItemNamed(f, s.item));
            QVERIFY2(caption, s.item);
            ++captions;
            // The room is the width less margin and border on each side. For example, width 120
            // with margin 2 and border 1 leaves 114 pixels.
            const qreal room =
                caption->Size().width() - 2 * (caption->TextDrawMargin() + caption->TextBorderThickness());
            const QFontMetricsF metrics(caption->TextFont());
            // Every bonus mode's text must fit, not only the one currently shown.
            for (int mode = 0; mode < CaptionLabelTextBonusModeCount; ++mode) {
                const QString text = caption->Texts().TextOf(mode);
                QVERIFY2(metrics.horizontalAdvance(text) <= room,
                         qPrintable(QStringLiteral("%1: %2 in %3 pixels").arg(s.item, text).arg(room)));
            }
        }
        // There are 25 captions outside the sub-counter layer.
        QCOMPARE(captions, 25);

        const TFPBonusHitGameZone& zones = *f.Info_BonusHitGameZone;
        const QFontMetricsF metrics(zones.ItemFont());
        // The widest count text, four digits on each side, must fit the count column of every
        // shown row.
        const qreal counts = metrics.horizontalAdvance(BonusHitZoneCountText(9999, 9999));
        int rows = 0;
        for (int i = 0; i < BonusHitZoneRowCount; ++i) {
            const TFPBonusHitZoneInfoDetail* row = zones.ZoneInfoDetail(i);
            // Hidden zone rows are not measured.
            if (!row->isVisible())
                continue;
            ++rows;
            const QString at = QStringLiteral("row %1").arg(i);
            QVERIFY2(metrics.horizontalAdvance(row->ZoneGamesText()) <= row->ZoneGamesRect().width(),
                     qPrintable(at + QStringLiteral(": ") + row->ZoneGamesText()));
            QVERIFY2(!row->ZoneHitGraphRect().isEmpty(), qPrintable(at));
            QVERIFY2(counts <= row->HitStayCountRect().width(), qPrintable(at));
            QVERIFY2(metrics.horizontalAdvance(row->ZoneNameText()) <= row->ZoneNameRect().width(),
                     qPrintable(at + QStringLiteral(": ") + row->ZoneNameText()));
            QVERIFY2(row->ZoneNameRect().right() <= row->boundingRect().right(), qPrintable(at));
        }
        // 24 zone rows show with the model applied.
        QCOMPARE(rows, 24);
        // Screenshots are taken only after the checks, once as loaded and once with the coin
        // captions in BIG mode.
        SaveScreenshot(&f, shot);
        // The coin captions as a BIG shows them.
        f.CaptionLabel_Coins_TotalCoin->SetTextBonusMode(cltbmBIG);
        f.CaptionLabel_Coins_BonusGetCoins->SetTextBonusMode(cltbmBIG);
        SaveScreenshot(&f, shot + QStringLiteral("_big"));
    }

    // The default layout's items lie inside the window's client area and apart from one another;
    // each counter layer's captions and counters lie inside its panel, apart from one another.
    void itemsLieApartInsideTheWindow() {
        TShownMainWindowRig rig;
        QVERIFY(rig.exposed);
        TForm_Main& f = rig.form;
        // The client area starts at the scene origin.
        const QRectF client(QPointF(0, 0), QSizeF(f.clientAreaSize()));
        const QList<const QGraphicsObject*> items = {f.LayerBasePanel_Layer2_Games,
                                                     f.LayerBasePanel_Layer3_Bonus,
                                                     f.LayerBasePanel_Layer4_Coins,
                                                     f.LayerBasePanel_Layer6_SubCounter,
                                                     f.Info_CoinChart,
                                                     f.Info_SlumpGraph,
                                                     f.Info_CoinPayoutLog,
                                                     f.Info_TextInfomation,
                                                     f.Info_BonusHitGameZone};
        for (int i = 0; i < items.size(); ++i) {
            const QRectF rect = items[i]->sceneBoundingRect();
            QVERIFY2(client.contains(rect), qPrintable(items[i]->objectName()));
            // Each pair is checked once, since only later items are compared.
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY2(!rect.intersects(items[j]->sceneBoundingRect()),
                         qPrintable(items[i]->objectName() + QStringLiteral(", ") + items[j]->objectName()));
        }
        const std::pair<TLayoutGroup, const QGraphicsItem*> panels[] = {
            {TLayoutGroup::Games, f.LayerBasePanel_Layer2_Games},
            {TLayoutGroup::Bonus, f.LayerBasePanel_Layer3_Bonus},
            {TLayoutGroup::Coins, f.LayerBasePanel_Layer4_Coins},
            {TLayoutGroup::SubCounter, f.LayerBasePanel_Layer6_SubCounter}};
        // Within each counter panel, the visible captions and counters must lie inside the panel
        // and must not overlap one another. Hidden items are left out of both checks.
        for (const auto& [group, panel] : panels) {
            QList<const QGraphicsObject*> shown;
            for (const TLayoutSection& s : LayoutSections()) {
                const bool counter = s.kind == TLayoutItemKind::Caption || s.kind == TLayoutItemKind::CounterValue ||
                                     s.kind == TLayoutItemKind::CounterRatio;
                if (s.group != group || !counter)
                    continue;
                const QGraphicsObject* item = ItemNamed(f, s.item);
                QVERIFY2(item, s.item);
                if (!item->isVisible())
                    continue;
                QVERIFY2(panel->sceneBoundingRect().contains(item->sceneBoundingRect()), s.item);
                for (const QGraphicsObject* other : shown)
                    QVERIFY2(!item->sceneBoundingRect().intersects(other->sceneBoundingRect()),
                             qPrintable(QStringLiteral("%1, %2").arg(s.item, other->objectName())));
                shown.append(item);
            }
        }
    }

    // The file order of the sections, group by group.
    void sectionOrder_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("General") << 1 << 1 << "General";
        QTest::newRow("window client") << 2 << 2 << "WindowClient";
        QTest::newRow("object masks") << 3 << 8 << "LayerObjectMask_ObjectMask";
        QTest::newRow("games layer") << 9 << 17 << "LayerGames_";
        QTest::newRow("bonus layer") << 18 << 44 << "LayerBonus_";
        QTest::newRow("coins layer") << 45 << 68 << "LayerCoins_";
        QTest::newRow("information layer") << 69 << 74 << "LayerInfomation_";
        QTest::newRow("sub-counter layer") << 75 << 99 << "LayerSubCunter_";
        QTest::newRow("scene picture") << 100 << 105 << "LayerScenePicture_";
        QTest::newRow("backgrounds") << 106 << 111 << "BackGround";
        QTest::newRow("user digit strips") << 112 << 112 << "UserCounterImage_";
        QTest::newRow("user payout icons") << 113 << 113 << "UserPayoutLogIconImage_";
    }
    void sectionOrder() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, prefix);
        const QList<QPair<QString, int>> file = SectionsAndKeys(ReadAll(kShipped));
        QCOMPARE(file.size(), 113);
        // Positions are 1-based. Each section inside the range must start with the prefix and none
        // outside may, so a group is contiguous and unique to its prefix.
        for (int position = 1; position <= 113; ++position)
            QCOMPARE(file[position - 1].first.startsWith(prefix), position >= first && position <= last);
        // Position 68, the end of the coins layer, is the bonus-get-coins section.
        QCOMPARE(file[67].first, QStringLiteral("LayerCoins_BonusGetCoins_Additional"));
    }

    // Every key reaches a control of the kind it needs on its section's frame, and every frame of
    // an item is bound to that item, which carries its hint (the information items have none).
    void everyKeyHasItsControlAndEveryFrameItsItem() {
        TDefaultLayoutRig rig;
        int bindings = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            // The General section has no editor frame.
            if (s.kind == TLayoutItemKind::General)
                continue;
            TFPLE_SubFrameBase* frame = FrameOf(*rig.program, s);
            QVERIFY2(frame, s.frame);
            for (const TLayoutRow& row : LayoutRows(s.kind)) {
                // Only key rows with their own control are checked; table entries have none.
                if (row.type != TLayoutRowType::Key || row.kind == TLayoutValueKind::TableEntry)
                    continue;
                const QWidget* control = frame->LayoutControl(QString::fromLatin1(row.control));
                QVERIFY2(control, qPrintable(QStringLiteral("%1: %2").arg(s.name, row.control)));
                QVERIFY2(ControlFits(row.kind, control), qPrintable(QStringLiteral("%1: %2").arg(s.name, row.control)));
            }
            // The scene picture's five mode frames work on it through its base frame.
            if (!*s.item || s.kind == TLayoutItemKind::ScenePictureMode)
                continue;
            ++bindings;
            QGraphicsObject* item = ItemNamed(*rig.program->Form_Main, s.item);
            QVERIFY2(item, s.item);
            // The get-coins caption's texts and the text box's rows lie on frames of their own beside
            // their item's frame, which the mouse selection takes.
            const auto* texts = dynamic_cast<const TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting*>(frame);
            const auto* rows = dynamic_cast<const TFPLE_Sub_TextInfomationSetting_Detail*>(frame);
            // The get-coins texts frame and the text box rows frame report their target through
            // their own getters, and every other frame reports it through LayoutItem.
            const QGraphicsObject* bound = texts  ? texts->NowTargetCaptionLabel()
                                           : rows ? rows->NowTargetTextInfomation()
                                                  : frame->LayoutItem();
            QVERIFY2(bound == item, s.name);
            const auto* displayItem = dynamic_cast<const TDisplayItem*>(item);
            const auto* chart = dynamic_cast<const TFPCoinChart*>(item);
            // Only display items and the coin chart carry a hint, and any other item counts as
            // having none.
            const QString hint = displayItem ? displayItem->Hint() : chart ? chart->Hint() : QString();
            // The information layer's binders give no hint.
            QVERIFY2(hint.isEmpty() == (s.group == TLayoutGroup::Infomation), s.item);
        }
        // 104 bindings equals 113 sections less General, less the five scene modes, less three
        // sections with no item.
        QCOMPARE(bindings, 104);
    }

    // The main window's first show applies the default layout, then the start-up layout file over
    // it: what that file lacks takes the readers' defaults, not the default layout's values.
    void firstShow_data() {
        QTest::addColumn<QByteArray>("startup");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPointF>("games");
        QTest::addColumn<QSizeF>("gamesPanel");
        QTest::addColumn<QPointF>("chart");
        QTest::addColumn<int>("logCount");
        QTest::newRow("the default layout")
            << QByteArray() << QSize(968, 500) << QPointF(8, 8) << QSizeF(136, 176) << QPointF(440, 8) << 6;
        // The start-up file sets only the version, the client width, the games panel's x and the
        // chart's y. Every other key takes the reader's default.
        const QByteArray startup =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting>" +
            Section("General", Key("General", "SettingVersion", "120")) +
            Section("WindowClient", Key("WindowClient", "ClientAreaWidth", "900")) +
            Section("LayerGames_BaseFrame", Key("LayerGames_BaseFrame", "PositionX", "40")) +
            Section("LayerInfomation_CoinChart", Key("LayerInfomation_CoinChart", "PositionY", "50")) +
            "</LayoutSetting>\r\n";
        QTest::newRow("a start-up file over it")
            << startup << QSize(900, 482) << QPointF(40, 0) << QSizeF(100, 100) << QPointF(0, 50) << 7;
    }
    void firstShow() {
        QFETCH(QByteArray, startup);
        QFETCH(QSize, client);
        QFETCH(QPointF, games);
        QFETCH(QSizeF, gamesPanel);
        QFETCH(QPointF, chart);
        QFETCH(int, logCount);
        // The rig is created only after the files are written, so the program reads the start-up
        // setting when it is built.
        TProgramRig rig;
        if (!startup.isEmpty()) {
            rig.app.writeFile(QStringLiteral("Layout/start.RWKT_Layout"), startup);
            rig.app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                              StartupSettings(QStringLiteral("start.RWKT_Layout")));
        }
        TProgram& program = rig.create();
        TForm_Main& f = *program.Form_Main;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Exactly one status line reports reading the start-up file when there is one, and none
        // otherwise.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("起動時レイアウトファイル読み込み : start.RWKT_Layout")),
                 startup.isEmpty() ? 0 : 1);
        QCOMPARE(f.clientAreaSize(), client);
        QCOMPARE(quint32(f.MainFormBackGround->BackGroundColor()), 0xFFF0F0F0u);
        QVERIFY(!f.Layout_AppStatus->isHidden());
        QVERIFY(!f.MainFormBackGround->UseBackGroundImage_Front());
        QCOMPARE(f.Layout_Layer2_Games->pos(), games);
        QCOMPARE(f.LayerBasePanel_Layer2_Games->Size(), gamesPanel);
        QCOMPARE(f.Info_CoinChart->pos(), chart);
        QCOMPARE(f.Info_CoinPayoutLog->ShowLogCount(), logCount);
        // The rest of the checks describe the default layout alone.
        if (!startup.isEmpty())
            return;
        // The rest of the default layout's look.
        QCOMPARE(f.Layout_Layer3_Bonus->pos(), QPointF(152, 8));
        QCOMPARE(f.LayerBasePanel_Layer3_Bonus->Size(), QSizeF(136, 416));
        QCOMPARE(f.Layout_Layer4_Coins->pos(), QPointF(296, 8));
        QCOMPARE(f.LayerBasePanel_Layer4_Coins->Size(), QSizeF(136, 456));
        QCOMPARE(f.Info_CoinChart->Size(), QSizeF(232, 112));
        QCOMPARE(f.Info_SlumpGraph->pos(), QPointF(440, 128));
        QCOMPARE(f.Info_CoinPayoutLog->pos(), QPointF(440, 232));
        QCOMPARE(f.Layout_Layer6_SubCounter->pos(), QPointF(440, 280));
        QCOMPARE(f.LayerBasePanel_Layer6_SubCounter->Size(), QSizeF(200, 96));
        QCOMPARE(f.Info_TextInfomation->pos(), QPointF(680, 8));
        QCOMPARE(f.Info_BonusHitGameZone->pos(), QPointF(680, 296));
        QCOMPARE(f.Info_BonusHitGameZone->Size(), QSizeF(280, 164));
        QVERIFY(f.Info_BonusHitGameZone->isVisible());
        QVERIFY(!f.ScenePicture->isVisible());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!f.ObjectMask_Mask[i]->isVisible());
            QVERIFY(!f.BackGround_BG[i]->isVisible());
        }
        // Every caption and counter of the three counter layers shows; of the sub counters the
        // names and values, not the odds. Every item's font is the set-up script's Japanese font.
        for (const TLayoutSection& s : LayoutSections()) {
            const bool counterLayer = s.group == TLayoutGroup::Games || s.group == TLayoutGroup::Bonus ||
                                      s.group == TLayoutGroup::Coins || s.group == TLayoutGroup::SubCounter;
            // The bonus-get-coins captions section is left out of the visibility check.
            if (counterLayer && *s.item && s.kind != TLayoutItemKind::BonusGetCoinsCaptions) {
                QGraphicsObject* item = ItemNamed(f, s.item);
                QVERIFY2(item, s.item);
                const bool odds = s.group == TLayoutGroup::SubCounter && s.kind == TLayoutItemKind::CounterRatio;
                // An item is visible exactly when it is not a sub-counter ratio.
                QVERIFY2(item->isVisible() != odds, s.name);
            }
            if (s.kind == TLayoutItemKind::General)
                continue;
            TFPLE_SubFrameBase* frame = FrameOf(program, s);
            // Frames that have no item font are skipped.
            if (s.kind == TLayoutItemKind::General || !frame->HasItemFont())
                continue;
            const TLayoutFont font = frame->ItemLayoutFont();
            QVERIFY2(font.family == kFont, s.name);
            // The payout log's font is 26 pixels and every other font is 12.
            QVERIFY2(font.pixelSize == (s.kind == TLayoutItemKind::CoinPayoutLog ? 26 : 12), s.name);
        }
    }

private:
    // The default layout as loaded and saved again, read once for the table of its values.
    TLayoutValues m_defaults;
};

// Creates the application object and runs the test slots; the moc include supplies the Q_OBJECT
// code for a class defined in a source file.
QTEST_MAIN(TestDefaultLayout)
#include "test_default_layout.moc"
