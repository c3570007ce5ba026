#include "core/TSettingsDocument.h"
#include "layoutfile/ILayoutPages.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/TLayoutDocumentIO.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <utility>

namespace {
// Records what a load hands the pages, one line per call.
class TRecordingPages : public ILayoutPageSink, public ILayoutPageSource {
public:
    QStringList calls;
    // What the source answers, by control name.
    QHash<QString, TLayoutValue> values;
    // The sections held here; none named: every section.
    QSet<QString> holds;

    bool BeginSection(const TLayoutSection& s) override {
        const QString name = QString::fromLatin1(s.name);
        if (!holds.isEmpty() && !holds.contains(name))
            return false;
        calls << QStringLiteral("[%1]").arg(name);
        return true;
    }
    void SetValue(const TLayoutSection&, const TLayoutRow& row, const TLayoutValue& v) override {
        QString text;
        switch (row.kind) {
        case TLayoutValueKind::Bool: text = v.on ? QStringLiteral("on") : QStringLiteral("off"); break;
        case TLayoutValueKind::Text:
        case TLayoutValueKind::FileName: text = QStringLiteral("\"%1\"").arg(v.text); break;
        default: text = QString::number(v.number);
        }
        calls << QStringLiteral("%1=%2").arg(QString::fromLatin1(row.control), text);
    }
    void RunStep(const TLayoutSection&, TLayoutPageStep step) override {
        calls << QStringLiteral("step %1").arg(int(step));
    }
    void SetItemFont(const TLayoutSection&, const TLayoutFont& f) override {
        calls << QStringLiteral("font %1 %2").arg(f.family).arg(f.pixelSize);
    }
    void EndSection(const TLayoutSection&) override {}

    TLayoutValue GetValue(const TLayoutSection&, const TLayoutRow& row) override {
        return values.value(QString::fromLatin1(row.control));
    }
    TLayoutFont GetItemFont(const TLayoutSection&) override { return {}; }

    // The lines of one section, in order.
    QStringList section(const QString& name) const {
        const int at = int(calls.indexOf(QStringLiteral("[%1]").arg(name)));
        if (at < 0)
            return {};
        QStringList lines;
        for (int i = at + 1; i < calls.size() && !calls[i].startsWith(QLatin1Char('[')); ++i)
            lines << calls[i];
        return lines;
    }
    // The value lines of the window client, in order.
    QStringList windowClient() const { return section(QStringLiteral("WindowClient")); }
};

TSettingsDocument Parse(const QByteArray& xml) {
    TSettingsDocument doc;
    if (!doc.loadFromBytes(xml))
        qFatal("fixture does not parse");
    return doc;
}

QByteArray WithWindowClient(const QByteArray& keys, const QByteArray& root = "LayoutSetting",
                            const QByteArray& general = {}) {
    return "<?xml version=\"1.0\"?><" + root + "><General>" + general + "</General><WindowClient>" + keys +
           "</WindowClient></" + root + ">";
}

QByteArray Key(const char* name, const char* value) {
    return QByteArray("<WindowClient Name=\"") + name + "\">" + value + "</WindowClient>";
}

// A layout of the given sections, each given as its inner keys.
QByteArray Layout(const QList<std::pair<QByteArray, QByteArray>>& sections, int version = 0) {
    QByteArray xml = "<?xml version=\"1.0\"?><LayoutSetting><General>";
    if (version > 0)
        xml += "<General Name=\"SettingVersion\">" + QByteArray::number(version) + "</General>";
    xml += "</General>";
    for (const auto& [name, keys] : sections)
        xml += "<" + name + ">" + keys + "</" + name + ">";
    return xml + "</LayoutSetting>";
}

QByteArray KeyOf(const QByteArray& section, const char* name, const char* value) {
    return "<" + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
}

QString ValueOf(const QStringList& lines, const QString& control) {
    for (const QString& l : lines)
        if (l.startsWith(control + QLatin1Char('=')))
            return l.mid(control.size() + 1);
    return {};
}
} // namespace

class TestLayoutDocument : public QObject {
    Q_OBJECT
private slots:
    // The section list is the file's: 113 sections, General first, the user images last, every
    // name once, and every section but General names its page and frame.
    void sectionList() {
        const auto sections = LayoutSections();
        QCOMPARE(int(sections.size()), 113);
        QCOMPARE(QString::fromLatin1(sections.front().name), QStringLiteral("General"));
        QCOMPARE(QString::fromLatin1(sections[1].name), QStringLiteral("WindowClient"));
        QCOMPARE(QString::fromLatin1(sections[68].name), QStringLiteral("LayerInfomation_TextInfomation"));
        QCOMPARE(QString::fromLatin1(sections[74].name), QStringLiteral("LayerSubCunter_BaseFrame"));
        QCOMPARE(QString::fromLatin1(sections[105].name), QStringLiteral("BackGround1"));
        QCOMPARE(QString::fromLatin1(sections.back().name), QStringLiteral("UserPayoutLogIconImage_"));
        QSet<QString> names;
        for (const TLayoutSection& s : sections) {
            names.insert(QString::fromLatin1(s.name));
            if (s.kind != TLayoutItemKind::General) {
                QVERIFY2(std::strlen(s.page) > 0 && std::strlen(s.frame) > 0, s.name);
            }
        }
        QCOMPARE(names.size(), 113);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::General), 2);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::WindowClient), 7);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::LayerBasePanel), 11);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::Caption), 22);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::BonusGetCoinsCaptions), 4);
        // The three counter layers: 60 sections, the coins layer's last one the bonus-get-coins texts.
        int layers = 0;
        for (const TLayoutSection& s : sections)
            layers +=
                s.group == TLayoutGroup::Games || s.group == TLayoutGroup::Bonus || s.group == TLayoutGroup::Coins;
        QCOMPARE(layers, 60);
        QCOMPARE(QString::fromLatin1(sections[67].name), QStringLiteral("LayerCoins_BonusGetCoins_Additional"));
    }

    // A caption: auto-resize off first, the font into the caption before its keys, the user text
    // after the other keys and the auto-resize switch last, then the caption drawn once more. A
    // base panel takes its corner type after the radius.
    void readOrder() {
        const QByteArray caption = "LayerGames_AllStartGamesCaption";
        const QByteArray panel = "LayerGames_BaseFrame";
        TRecordingPages pages;
        pages.holds = {QString::fromLatin1(caption), QString::fromLatin1(panel)};
        LayoutDocumentIO::Read(
            Parse(Layout({{caption, KeyOf(caption, "FontName", "Noto Sans CJK JP") + KeyOf(caption, "FontSize", "17") +
                                        KeyOf(caption, "AreaAutoReSize", "False")},
                          {panel, KeyOf(panel, "FrameBoxLineCornerType", "4")}})),
            pages);
        const QStringList c = pages.section(QString::fromLatin1(caption));
        QCOMPARE(c.size(), 21);
        QCOMPARE(c.first(), QStringLiteral("step %1").arg(int(TLayoutPageStep::AutoResizeOff)));
        QCOMPARE(c[1], QStringLiteral("font Noto Sans CJK JP 17"));
        QCOMPARE(c[2], QStringLiteral("Switch_ShowCounterCaption=off"));
        QCOMPARE(c[6], QStringLiteral("NumberBox_Caption_AreaHeight=21"));
        QCOMPARE(c[7], QStringLiteral("ColorButton_Caption_BGColor=-2039584"));
        QCOMPARE(c[18], QStringLiteral("Edit_Caption_ChangeText=\"\""));
        QCOMPARE(c[19], QStringLiteral("Switch_Caption_AutoResize=off"));
        QCOMPARE(c.last(), QStringLiteral("step %1").arg(int(TLayoutPageStep::RedrawItem)));
        const QStringList p = pages.section(QString::fromLatin1(panel));
        QCOMPARE(p.size(), 11);
        QCOMPARE(p[6], QStringLiteral("Switch_LayerBasePanel_UseShadowEffect=off"));
        QCOMPARE(p[7], QStringLiteral("PopupBox_FrameBoxLine_Thickness=0"));
        QCOMPARE(p[9], QStringLiteral("NumberBox_FrameBoxLine_CornerRadius=5"));
        QCOMPARE(p[10], QStringLiteral("PopupBox_FrameBoxLine_CornerType=4"));
    }

    // The rules of older layouts and of missing keys, as the pages receive them.
    void readRules_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected"); // empty: the control is not set
        const QByteArray panel = "LayerBonus_BaseFrame";
        const QString thickness = QStringLiteral("PopupBox_FrameBoxLine_Thickness");
        const QByteArray three = KeyOf(panel, "FrameBoxLineThickness", "3");
        QTest::newRow("UseFrameBoxLine True")
            << Layout({{panel, three + KeyOf(panel, "UseFrameBoxLine", "True")}}) << panel << thickness << "1";
        QTest::newRow("UseFrameBoxLine False")
            << Layout({{panel, three + KeyOf(panel, "UseFrameBoxLine", "False")}}) << panel << thickness << "0";
        QTest::newRow("no UseFrameBoxLine") << Layout({{panel, three}}) << panel << thickness << "3";

        const QByteArray bonus = "LayerBonus_Bonus3Caption";
        const QString show = QStringLiteral("Switch_ShowCounterCaption");
        QTest::newRow("caption without its show key")
            << Layout({{bonus, KeyOf(bonus, "PositionX", "4")}}) << bonus << show << "off";
        QTest::newRow("caption section missing") << Layout({}) << bonus << show << "off";
        QTest::newRow("show key True") << Layout({{bonus, KeyOf(bonus, "ShowCounterCaption", "True")}}) << bonus << show
                                       << "on";
        QTest::newRow("show key empty: the default")
            << Layout({{bonus, KeyOf(bonus, "ShowCounterCaption", "")}}) << bonus << show << "on";

        const QString text = QStringLiteral("Edit_Caption_ChangeText");
        QTest::newRow("a bonus caption takes its text")
            << Layout({{bonus, KeyOf(bonus, "ChangeCaptionText", "BB回数")}}) << bonus << text << "\"BB回数\"";
        const QByteArray sub = "LayerSubCunter_SubCouner2Caption";
        QTest::newRow("a sub-counter caption does not")
            << Layout({{sub, KeyOf(sub, "ChangeCaptionText", "BB回数")}}) << sub << text << "";

        const QByteArray coinIn = "LayerCoins_TotalCoinInCaption";
        const QByteArray coinOut = "LayerCoins_TotalCoinOutCaption";
        const QByteArray shown = KeyOf(coinIn, "ShowCounterCaption", "True");
        const QByteArray shownOut = KeyOf(coinOut, "ShowCounterCaption", "True");
        QTest::newRow("coin in, no version") << Layout({{coinIn, shown}}) << coinIn << show << "off";
        QTest::newRow("coin in, 100") << Layout({{coinIn, shown}}, 100) << coinIn << show << "off";
        QTest::newRow("coin out, 109") << Layout({{coinOut, shownOut}}, 109) << coinOut << show << "off";
        QTest::newRow("coin in, 110") << Layout({{coinIn, shown}}, 110) << coinIn << show << "on";
        QTest::newRow("coin out, 120") << Layout({{coinOut, shownOut}}, 120) << coinOut << show << "on";
        const QByteArray total = "LayerCoins_TotalCoinsCaption";
        QTest::newRow("other coin captions at 100")
            << Layout({{total, KeyOf(total, "ShowCounterCaption", "True")}}, 100) << total << show << "on";

        const QByteArray extra = "LayerCoins_BonusGetCoins_Additional";
        QTest::newRow("get-coins texts as stored")
            << Layout({{extra, KeyOf(extra, "BonusModeCapton_SignalREG", " REG ")}}) << extra
            << "Edit_Caption_ChangeText_REG"
            << "\" REG \"";
        QTest::newRow("no get-coins section: empty texts") << Layout({}) << extra << "Edit_Caption_ChangeText_OPT"
                                                           << "\"\"";
    }
    void readRules() {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, section);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        TRecordingPages pages;
        pages.holds = {QString::fromLatin1(section)};
        LayoutDocumentIO::Read(Parse(xml), pages);
        QCOMPARE(ValueOf(pages.section(QString::fromLatin1(section)), control), expected);
    }

    // A load walks the groups in load order: the window client, the last group, after everything
    // else; the picture is cleared before its keys and looked for after them.
    void windowClientOrder() {
        TRecordingPages pages;
        int steps = 0;
        LayoutDocumentIO::Read(Parse(WithWindowClient(Key("ClientAreaWidth", "900"))), pages, [&] { ++steps; });
        QCOMPARE(steps, 10);
        QCOMPARE(
            pages.windowClient(),
            (QStringList{QStringLiteral("step 0"), QStringLiteral("NumberBox_ClientArea_Width=900"),
                         QStringLiteral("NumberBox_ClientArea_Height=482"),
                         QStringLiteral("ColorButton_ClientArea_BG_Color=-986896"),
                         QStringLiteral("Switch_ClientArea_ShowStatusBar=on"),
                         QStringLiteral("Switch_ClientArea_BG_UseImage=off"),
                         QStringLiteral("Edit_ClientArea_BG_ImageFile_FileName=\"\""),
                         QStringLiteral("PopupBox_ClientArea_BG_ImageFile_ViewType=0"), QStringLiteral("step 1")}));
    }

    // Values as stored, as the pages receive them (the controls clamp afterwards).
    void valueEncodings_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const QString show = QStringLiteral("Switch_ClientArea_ShowStatusBar");
        const QString image = QStringLiteral("Switch_ClientArea_BG_UseImage");
        const QString width = QStringLiteral("NumberBox_ClientArea_Width");
        const QString colour = QStringLiteral("ColorButton_ClientArea_BG_Color");
        QTest::newRow("True") << Key("UseImage", "True") << image << "on";
        QTest::newRow("true") << Key("UseImage", "true") << image << "on";
        QTest::newRow("TRUE") << Key("UseImage", "TRUE") << image << "on";
        QTest::newRow("1 is not true") << Key("ShowStatusBar", "1") << show << "off";
        QTest::newRow("yes is not true") << Key("ShowStatusBar", "yes") << show << "off";
        QTest::newRow("empty: default") << Key("ShowStatusBar", "") << show << "on";
        QTest::newRow("missing: default") << QByteArray() << show << "on";
        QTest::newRow("fraction: default") << Key("ClientAreaWidth", "12.5") << width << "780";
        QTest::newRow("letters: default") << Key("ClientAreaWidth", "abc") << width << "780";
        QTest::newRow("beyond the box") << Key("ClientAreaWidth", "5000") << width << "5000";
        QTest::newRow("opaque black") << Key("BGColor", "-16777216") << colour << "-16777216";
        QTest::newRow("transparent") << Key("BGColor", "0") << colour << "0";
    }
    void valueEncodings() {
        QFETCH(QByteArray, keys);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        TRecordingPages pages;
        LayoutDocumentIO::Read(Parse(WithWindowClient(keys)), pages);
        QCOMPARE(ValueOf(pages.windowClient(), control), expected);
    }

    // How the document as a whole is read.
    void documentRules_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("version");
        QTest::newRow("a key given twice: the first counts")
            << WithWindowClient(Key("ClientAreaWidth", "901") + Key("ClientAreaWidth", "902")) << "901" << 100;
        QTest::newRow("section name in another case: not found")
            << QByteArray("<?xml version=\"1.0\"?><LayoutSetting><windowclient>") + Key("ClientAreaWidth", "901") +
                   "</windowclient></LayoutSetting>"
            << "780" << 100;
        QTest::newRow("another root loads")
            << WithWindowClient(Key("ClientAreaWidth", "903"), "Whatever") << "903" << 100;
        QTest::newRow("version 110") << WithWindowClient({}, "LayoutSetting",
                                                         "<General Name=\"SettingVersion\">110</General>")
                                     << "780" << 110;
        QTest::newRow("version 130") << WithWindowClient({}, "LayoutSetting",
                                                         "<General Name=\"SettingVersion\">130</General>")
                                     << "780" << 130;
    }
    void documentRules() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, width);
        QFETCH(int, version);
        const TSettingsDocument doc = Parse(xml);
        TRecordingPages pages;
        LayoutDocumentIO::Read(doc, pages);
        QCOMPARE(ValueOf(pages.windowClient(), QStringLiteral("NumberBox_ClientArea_Width")), width);
        QCOMPARE(LayoutDocumentIO::SettingVersion(doc), version);
    }

    // Font keys: the size kept within what the font dialog offers, the style's four bits only.
    void itemFont_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("family");
        auto keys = [](const char* size, const char* style) {
            return QByteArray("<S Name=\"FontName\">Noto Sans CJK JP</S><S Name=\"FontSize\">") + size +
                   "</S><S Name=\"FontStyle\">" + style + "</S>";
        };
        QTest::newRow("0") << keys("0", "5") << 8 << 5 << "Noto Sans CJK JP";
        QTest::newRow("7") << keys("7", "16") << 8 << 0 << "Noto Sans CJK JP";
        QTest::newRow("129") << keys("129", "15") << 128 << 15 << "Noto Sans CJK JP";
        QTest::newRow("100000") << keys("100000", "0") << 128 << 0 << "Noto Sans CJK JP";
        QTest::newRow("no keys: the page's defaults") << QByteArray() << 0 << 0 << "";
    }
    void itemFont() {
        QFETCH(QByteArray, keys);
        QFETCH(int, size);
        QFETCH(int, style);
        QFETCH(QString, family);
        const TSettingsDocument doc =
            Parse("<?xml version=\"1.0\"?><LayoutSetting><S>" + keys + "</S></LayoutSetting>");
        const TLayoutFont f = LayoutDocumentIO::ReadItemFont(doc, "S");
        QCOMPARE(f.pixelSize, size);
        QCOMPARE(f.style, style);
        QCOMPARE(f.family, family);
    }

    // The writer: General first with the current version, then the sections in file order with
    // every key of their tables, the values taken from the pages.
    void writerGolden() {
        TRecordingPages pages;
        pages.holds = {QStringLiteral("WindowClient")};
        pages.values.insert(QStringLiteral("NumberBox_ClientArea_Width"), {false, 900, {}});
        pages.values.insert(QStringLiteral("NumberBox_ClientArea_Height"), {false, 555, {}});
        pages.values.insert(QStringLiteral("ColorButton_ClientArea_BG_Color"), {false, -16744320, {}});
        pages.values.insert(QStringLiteral("Switch_ClientArea_ShowStatusBar"), {false, 0, {}});
        pages.values.insert(QStringLiteral("Switch_ClientArea_BG_UseImage"), {false, 0, {}});
        pages.values.insert(QStringLiteral("Edit_ClientArea_BG_ImageFile_FileName"),
                            {false, 0, QStringLiteral("sub\\missing.png")});
        pages.values.insert(QStringLiteral("PopupBox_ClientArea_BG_ImageFile_ViewType"), {false, 3, {}});
        QFile golden(QStringLiteral(PC_TEST_DATA_DIR "/layoutfile/window_client.RWKT_Layout"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(LayoutDocumentIO::Write(pages).toBytes(), golden.readAll());
    }
};

QTEST_GUILESS_MAIN(TestLayoutDocument)
#include "test_layout_document.moc"
