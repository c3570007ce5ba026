/*
 * Exercises the layout reader and writer against small XML documents built as bytes in the test
 * itself. The builders (Layout, Counter, Information, WithWindowClient) assemble a LayoutSetting
 * document, Parse turns it into a TSettingsDocument, and LayoutDocumentIO::Read or ReadSection
 * drives a TRecordingPages that logs every section header, value, step and font as one text line.
 * Tests then cut those lines per section with section() and compare positions or values with
 * ValueOf, IndexStartingWith and IconEntries. Writer tests run the other way: TRecordingPages
 * answers GetValue from its values map, LayoutDocumentIO::Write builds a document, and its keys or
 * bytes are checked. Table tests call LayoutSections, LayoutKeyCount and LayoutRows directly.
 */
#include "core/TSettingsDocument.h"
#include "layoutfile/ILayoutPages.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "tests/support/LayoutSectionBlocks.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <utility>

namespace {
// Records what a load hands the pages, one line per call.
class TRecordingPages : public ILayoutPageSink, public ILayoutPageSource {
public:
    // Each callback appends one line: "[name]" for BeginSection, "control=value" for SetValue,
    // "step N" for RunStep and "font family size" for SetItemFont. section(), ValueOf and
    // IconEntries all parse this exact format, so changing it changes every comparison below.
    QStringList calls;
    // What the source answers, by control name.
    QHash<QString, TLayoutValue> values;
    // The sections the pages hold; all when empty.
    QSet<QString> only;

    // The header is logged even for a section the pages decline, so a declined section still shows
    // up in calls, with no lines after it. The result is true for every section when only is
    // empty, otherwise just for the listed names.
    bool BeginSection(const TLayoutSection& s) override {
        // section() finds a section by this bracketed form, and its loop treats any line starting
        // with '[' as the next header.
        calls << QStringLiteral("[%1]").arg(QString::fromLatin1(s.name));
        return only.isEmpty() || only.contains(QString::fromLatin1(s.name));
    }
    // Renders the value by the row's kind, not by which fields of v are set. A Bool row logs on or
    // off, a Text or FileName row logs the text in quotes, and every other kind logs number. An
    // empty text therefore logs as "" in quotes, which ValueOf keeps apart from a control that was
    // never set.
    void SetValue(const TLayoutSection&, const TLayoutRow& row, const TLayoutValue& v) override {
        QString text;
        switch (row.kind) {
        case TLayoutValueKind::Bool: text = v.on ? QStringLiteral("on") : QStringLiteral("off"); break;
        case TLayoutValueKind::Text:
        case TLayoutValueKind::FileName: text = QStringLiteral("\"%1\"").arg(v.text); break;
        // Covers colours, integers, popups and table entries alike, so a colour such as -2039584
        // is logged exactly as the reader passed it.
        default: text = QString::number(v.number);
        }
        // A TableEntry row also carries its entry index, giving lines like
        // PayoutLogIconTypeTable[64]=8 that IconEntries parses back into index and type.
        const QString control = row.kind == TLayoutValueKind::TableEntry
                                    ? QStringLiteral("%1[%2]").arg(QString::fromLatin1(row.control)).arg(row.entry)
                                    : QString::fromLatin1(row.control);
        calls << QStringLiteral("%1=%2").arg(control, text);
    }
    // The enum is logged as its integer, so tests build the expected line through Step() or the
    // same format string rather than a name.
    void RunStep(const TLayoutSection&, TLayoutPageStep step) override {
        calls << QStringLiteral("step %1").arg(int(step));
    }
    // An empty family with size 0 logs as "font  0" with two spaces, which coinChartLoadOrder
    // expects verbatim.
    void SetItemFont(const TLayoutSection&, const TLayoutFont& f) override {
        calls << QStringLiteral("font %1 %2").arg(f.family).arg(f.pixelSize);
    }
    // Nothing is logged here; a section's lines run until the next header, so the end of one
    // section is only visible through the start of the next.
    void EndSection(const TLayoutSection&) override {}

    // A control absent from values yields a default-constructed TLayoutValue from QHash::value, so
    // the writer still gets an answer for every row.
    TLayoutValue GetValue(const TLayoutSection&, const TLayoutRow& row) override {
        return values.value(QString::fromLatin1(row.control));
    }
    // Every section gets a default font, which makes the writer emit its font keys with default
    // content.
    TLayoutFont GetItemFont(const TLayoutSection&) override { return {}; }

    // The lines of one section, in order.
    QStringList section(const QString& name) const {
        // indexOf finds only the first header of that name, so if a section were visited twice
        // only its first run would be returned. A section never visited gives an empty list.
        const int at = int(calls.indexOf(QStringLiteral("[%1]").arg(name)));
        if (at < 0)
            return {};
        QStringList lines;
        // Starts just after the header and stops at the next line beginning with '['; a value line
        // that began with '[' would end the run early.
        for (int i = at + 1; i < calls.size() && !calls[i].startsWith(QLatin1Char('[')); ++i)
            lines << calls[i];
        return lines;
    }
    // The value lines of the window client, in order.
    QStringList windowClient() const { return section(QStringLiteral("WindowClient")); }
};

// qFatal aborts the whole run when a builder produces unparsable XML, so a broken fixture shows as
// a crash instead of a misleading comparison.
TSettingsDocument Parse(const QByteArray& xml) {
    TSettingsDocument doc;
    if (!doc.loadFromBytes(xml))
        qFatal("fixture does not parse");
    return doc;
}

// The root and general parameters let documentRules rename the root element and add a
// SettingVersion key; by default the General element is empty.
QByteArray WithWindowClient(const QByteArray& keys, const QByteArray& root = "LayoutSetting",
                            const QByteArray& general = {}) {
    // The General element is always written, even when empty, before the single WindowClient
    // section.
    return "<?xml version=\"1.0\"?><" + root + "><General>" + general + "</General><WindowClient>" + keys +
           "</WindowClient></" + root + ">";
}

// Key elements repeat their section's name and carry the key in a Name attribute:
// Key("ClientAreaWidth", "900") gives <WindowClient Name="ClientAreaWidth">900</WindowClient>.
QByteArray Key(const char* name, const char* value) {
    return QByteArray("<WindowClient Name=\"") + name + "\">" + value + "</WindowClient>";
}

// A layout of the given sections, each given as its inner keys.
QByteArray Layout(const QList<std::pair<QByteArray, QByteArray>>& sections, int version = 0) {
    // Unlike Counter, a version of 0 or less writes no SettingVersion key at all; readRules uses
    // that for its "no version" rows.
    QByteArray xml = "<?xml version=\"1.0\"?><LayoutSetting><General>";
    if (version > 0)
        xml += "<General Name=\"SettingVersion\">" + QByteArray::number(version) + "</General>";
    xml += "</General>";
    // Sections are written in the order given, and an empty list gives a document with no sections
    // beyond General.
    for (const auto& [name, keys] : sections)
        xml += "<" + name + ">" + keys + "</" + name + ">";
    return xml + "</LayoutSetting>";
}

// The same shape as Key for any section: KeyOf("P", "FontSize", "17") gives <P
// Name="FontSize">17</P>.
QByteArray KeyOf(const QByteArray& section, const char* name, const char* value) {
    return "<" + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
}

// A document of one section whose element name is "S" in `keys`, renamed to `section`; a version
// of -1 leaves the version key out.
QByteArray Counter(const QByteArray& section, QByteArray keys, int version = 120) {
    // Only "<S " with its trailing space and "</S>" are rewritten, so the tests spell every key as
    // <S Name=...> and rename it here. With section "X", <S Name="A">1</S> becomes <X
    // Name="A">1</X>.
    keys.replace("<S ", "<" + section + " ").replace("</S>", "</" + section + ">");
    // A negative version omits the key; any other value, zero included, is written. legacyKeys
    // passes -1 to test a document without a version.
    const QByteArray general =
        version < 0 ? QByteArray() : "<General Name=\"SettingVersion\">" + QByteArray::number(version) + "</General>";
    return "<?xml version=\"1.0\"?><LayoutSetting><General>" + general + "</General><" + section + ">" + keys + "</" +
           section + "></LayoutSetting>";
}

// Produces the same text RunStep logs, so results can be compared with indexOf and equality.
QString Step(TLayoutPageStep step) { return QStringLiteral("step %1").arg(int(step)); }

// Returns the index of the first line with the prefix, or -1 when none matches.
int IndexStartingWith(const QStringList& lines, const char* prefix) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QString::fromLatin1(prefix)))
            return i;
    return -1;
}

// Matching control plus '=' keeps a control from matching a longer one that merely starts with it,
// such as Edit_Caption_ChangeText against Edit_Caption_ChangeText_REG. The first match wins, and
// an empty string means no line set the control.
QString ValueOf(const QStringList& lines, const QString& control) {
    for (const QString& l : lines)
        if (l.startsWith(control + QLatin1Char('=')))
            return l.mid(control.size() + 1);
    return {};
}

// A document of one section of the information layer at a version.
QByteArray Information(const char* section, int version, const QByteArray& keys) {
    QByteArray xml = "<?xml version=\"1.0\"?><LayoutSetting><General>";
    if (version > 0)
        xml += "<General Name=\"SettingVersion\">" + QByteArray::number(version) + "</General>";
    return xml + "</General><" + section + ">" + keys + "</" + section + "></LayoutSetting>";
}

// Takes the value as a QByteArray so callers can pass a test row's stored bytes unchanged.
QByteArray SectionKey(const char* section, const char* name, const QByteArray& value) {
    return QByteArray("<") + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
}

constexpr char kSlump[] = "LayerInfomation_SlumpGraph";
constexpr char kPayout[] = "LayerInfomation_CoinPayoutLog";

// The entries the payout log section put into the icon table, by index (later writes win).
QMap<int, int> IconEntries(const QStringList& lines) {
    // QMap keeps the indices sorted, so firstKey and lastKey give the lowest and highest entry
    // written, and assigning to out[index] lets a later line overwrite an earlier one.
    QMap<int, int> out;
    // The pattern is anchored at both ends and allows a leading minus on the type. It is static so
    // it is compiled once for all calls.
    static const QRegularExpression entry(QStringLiteral("^PayoutLogIconTypeTable\\[(\\d+)\\]=(-?\\d+)$"));
    for (const QString& l : lines) {
        const QRegularExpressionMatch m = entry.match(l);
        if (m.hasMatch())
            out[m.captured(1).toInt()] = m.captured(2).toInt();
    }
    return out;
}
} // namespace

// QtTest runs each private slot as a test; a slot ending in _data adds rows through addColumn and
// newRow, and the slot of the same name runs once per row, reading the row with QFETCH.
class TestLayoutDocument : public QObject {
    Q_OBJECT
private slots:
    // The section list is the file's: 113 sections, General first, the user images last, every
    // name once, and every section but General names its page and frame.
    void sectionList() {
        // Checks the section table itself without reading any document.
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
                // The section name is the failure message, so a section with an empty page or
                // frame names itself.
                QVERIFY2(std::strlen(s.page) > 0 && std::strlen(s.frame) > 0, s.name);
            }
        }
        // QSet drops repeats, so 113 distinct names out of 113 entries means no name occurs twice.
        QCOMPARE(names.size(), 113);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::General), 2);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::WindowClient), 7);
        // 45 keys and the four font keys; 39 and four; eight names and eight switches.
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::CounterValue), 49);
        // 43 is 39 keys plus four font keys; the user counter image's 16 is eight file names and
        // eight switches.
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::CounterRatio), 43);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::UserCounterImage), 16);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::LayerBasePanel), 11);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::Caption), 22);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::BonusGetCoinsCaptions), 4);
        // The three counter layers: 60 sections, the coins layer's last one the bonus-get-coins texts.
        int layers = 0;
        // The comparison yields a bool, which adds 1 for each section in one of the three counter
        // groups.
        for (const TLayoutSection& s : sections)
            layers +=
                s.group == TLayoutGroup::Games || s.group == TLayoutGroup::Bonus || s.group == TLayoutGroup::Coins;
        QCOMPARE(layers, 60);
        QCOMPARE(QString::fromLatin1(sections[67].name), QStringLiteral("LayerCoins_BonusGetCoins_Additional"));
        // The slump graph's 63 keys; the payout log's 118 and its four font keys (the older
        // layouts' icon keys are read, never written).
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::SlumpGraph), 63);
        // 122 is the payout log's 118 keys plus its four font keys.
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::CoinPayoutLog), 122);
    }

    // A caption: auto-resize off first, the font into the caption before its keys, the user text
    // after the other keys and the auto-resize switch last, then the caption drawn once more. A
    // base panel takes its corner type after the radius.
    void readOrder() {
        const QByteArray caption = "LayerGames_AllStartGamesCaption";
        const QByteArray panel = "LayerGames_BaseFrame";
        TRecordingPages pages;
        // Only the two sections take values; every other section is still logged as a bare header.
        pages.only = {QString::fromLatin1(caption), QString::fromLatin1(panel)};
        LayoutDocumentIO::Read(
            Parse(Layout({{caption, KeyOf(caption, "FontName", "Noto Sans CJK JP") + KeyOf(caption, "FontSize", "17") +
                                        KeyOf(caption, "AreaAutoReSize", "False")},
                          {panel, KeyOf(panel, "FrameBoxLineCornerType", "4")}})),
            pages);
        const QStringList c = pages.section(QString::fromLatin1(caption));
        // 21 lines are one step, the font, 18 values (the caption's 22 keys minus its four font
        // keys) and the closing step.
        QCOMPARE(c.size(), 21);
        QCOMPARE(c.first(), QStringLiteral("step %1").arg(int(TLayoutPageStep::AutoResizeOff)));
        QCOMPARE(c[1], QStringLiteral("font Noto Sans CJK JP 17"));
        // ShowCounterCaption is not in the fixture, so the switch logs off, as readRules also
        // shows.
        QCOMPARE(c[2], QStringLiteral("Switch_ShowCounterCaption=off"));
        QCOMPARE(c[6], QStringLiteral("NumberBox_Caption_AreaHeight=21"));
        QCOMPARE(c[7], QStringLiteral("ColorButton_Caption_BGColor=-2039584"));
        // A missing user text is still set, to an empty quoted string, rather than skipped.
        QCOMPARE(c[18], QStringLiteral("Edit_Caption_ChangeText=\"\""));
        // The file's AreaAutoReSize of False arrives here, second to last, after the other value
        // keys.
        QCOMPARE(c[19], QStringLiteral("Switch_Caption_AutoResize=off"));
        QCOMPARE(c.last(), QStringLiteral("step %1").arg(int(TLayoutPageStep::RedrawItem)));
        const QStringList p = pages.section(QString::fromLatin1(panel));
        // The panel gets 11 lines, its 11 keys and no steps.
        QCOMPARE(p.size(), 11);
        QCOMPARE(p[6], QStringLiteral("Switch_LayerBasePanel_UseShadowEffect=off"));
        QCOMPARE(p[7], QStringLiteral("PopupBox_FrameBoxLine_Thickness=0"));
        QCOMPARE(p[9], QStringLiteral("NumberBox_FrameBoxLine_CornerRadius=5"));
        // The stored 4 is passed through at index 10, after the corner radius at index 9.
        QCOMPARE(p[10], QStringLiteral("PopupBox_FrameBoxLine_CornerType=4"));
    }

    // The rules of older layouts and of missing keys, as the pages receive them.
    void readRules_data() {
        // Each row names a document, the one section the pages take, a control in it and the value
        // that control should log.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected"); // empty: the control is not set
        const QByteArray panel = "LayerBonus_BaseFrame";
        const QString thickness = QStringLiteral("PopupBox_FrameBoxLine_Thickness");
        const QByteArray three = KeyOf(panel, "FrameBoxLineThickness", "3");
        // With UseFrameBoxLine present, the stored thickness of 3 is replaced: True logs 1 and
        // False logs 0. Only when the switch key is absent does the thickness 3 come through.
        QTest::newRow("UseFrameBoxLine True")
            << Layout({{panel, three + KeyOf(panel, "UseFrameBoxLine", "True")}}) << panel << thickness << "1";
        QTest::newRow("UseFrameBoxLine False")
            << Layout({{panel, three + KeyOf(panel, "UseFrameBoxLine", "False")}}) << panel << thickness << "0";
        QTest::newRow("no UseFrameBoxLine") << Layout({{panel, three}}) << panel << thickness << "3";

        const QByteArray bonus = "LayerBonus_Bonus3Caption";
        const QString show = QStringLiteral("Switch_ShowCounterCaption");
        // A missing show key hides the caption, whether the section has other keys or is absent,
        // while an empty show key takes the default, which is on.
        QTest::newRow("caption without its show key")
            << Layout({{bonus, KeyOf(bonus, "PositionX", "4")}}) << bonus << show << "off";
        QTest::newRow("caption section missing") << Layout({}) << bonus << show << "off";
        QTest::newRow("show key True") << Layout({{bonus, KeyOf(bonus, "ShowCounterCaption", "True")}}) << bonus << show
                                       << "on";
        QTest::newRow("show key empty: the default")
            << Layout({{bonus, KeyOf(bonus, "ShowCounterCaption", "")}}) << bonus << show << "on";

        const QString text = QStringLiteral("Edit_Caption_ChangeText");
        // A bonus caption passes its user text through. The sub-counter row expects an empty
        // string, which from ValueOf means the control was never set, not that it was set to "".
        QTest::newRow("a bonus caption takes its text")
            << Layout({{bonus, KeyOf(bonus, "ChangeCaptionText", "BB回数")}}) << bonus << text << "\"BB回数\"";
        const QByteArray sub = "LayerSubCunter_SubCouner2Caption";
        QTest::newRow("a sub-counter caption does not")
            << Layout({{sub, KeyOf(sub, "ChangeCaptionText", "BB回数")}}) << sub << text << "";

        const QByteArray coinIn = "LayerCoins_TotalCoinInCaption";
        const QByteArray coinOut = "LayerCoins_TotalCoinOutCaption";
        const QByteArray shown = KeyOf(coinIn, "ShowCounterCaption", "True");
        const QByteArray shownOut = KeyOf(coinOut, "ShowCounterCaption", "True");
        // For the coin-in and coin-out captions a stored True logs off below version 110 and on
        // from 110; a document with no version acts like one below 110.
        QTest::newRow("coin in, no version") << Layout({{coinIn, shown}}) << coinIn << show << "off";
        QTest::newRow("coin in, 100") << Layout({{coinIn, shown}}, 100) << coinIn << show << "off";
        QTest::newRow("coin out, 109") << Layout({{coinOut, shownOut}}, 109) << coinOut << show << "off";
        QTest::newRow("coin in, 110") << Layout({{coinIn, shown}}, 110) << coinIn << show << "on";
        QTest::newRow("coin out, 120") << Layout({{coinOut, shownOut}}, 120) << coinOut << show << "on";
        const QByteArray total = "LayerCoins_TotalCoinsCaption";
        // The version rule is limited to those two captions: the total coins caption at version
        // 100 keeps its True.
        QTest::newRow("other coin captions at 100")
            << Layout({{total, KeyOf(total, "ShowCounterCaption", "True")}}, 100) << total << show << "on";

        const QByteArray extra = "LayerCoins_BonusGetCoins_Additional";
        // The stored text keeps its leading and trailing spaces.
        QTest::newRow("get-coins texts as stored")
            << Layout({{extra, KeyOf(extra, "BonusModeCapton_SignalREG", " REG ")}}) << extra
            << "Edit_Caption_ChangeText_REG"
            << "\" REG \"";
        // Even with no section in the document the texts are set, to empty strings.
        QTest::newRow("no get-coins section: empty texts") << Layout({}) << extra << "Edit_Caption_ChangeText_OPT"
                                                           << "\"\"";
    }
    void readRules() {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, section);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        TRecordingPages pages;
        // Restricting the pages to the row's section keeps other sections' values out of the
        // calls, though ValueOf only scans this section's lines anyway.
        pages.only = {QString::fromLatin1(section)};
        LayoutDocumentIO::Read(Parse(xml), pages);
        QCOMPARE(ValueOf(pages.section(QString::fromLatin1(section)), control), expected);
    }

    // The slump graph's games chips: up to version 110 the older coding, from 111 the index.
    void showGamesMaxCount_data() {
        // At version 110 or without a version, stored 11 gives index 0, 15 gives 4, 10 gives 15, 0
        // gives 5 and 30 gives 19; from 111 the stored number is the index itself, so 11 gives 11.
        // A missing key gives 5 under both codings.
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("110: 11 is five chips") << 110 << QByteArray("11") << 0;
        QTest::newRow("110: 15 is nine chips") << 110 << QByteArray("15") << 4;
        QTest::newRow("110: 10 is twenty chips") << 110 << QByteArray("10") << 15;
        QTest::newRow("110: 0 is ten chips") << 110 << QByteArray("0") << 5;
        QTest::newRow("110: missing is ten chips") << 110 << QByteArray() << 5;
        QTest::newRow("110: 30 beyond the list") << 110 << QByteArray("30") << 19;
        QTest::newRow("no version: the older coding") << 0 << QByteArray("11") << 0;
        QTest::newRow("111: the index") << 111 << QByteArray("11") << 11;
        QTest::newRow("120: the index") << 120 << QByteArray("11") << 11;
        QTest::newRow("120: missing") << 120 << QByteArray() << 5;
    }
    void showGamesMaxCount() {
        QFETCH(int, version);
        QFETCH(QByteArray, stored);
        QFETCH(int, index);
        // A null stored array means leave the key out; QByteArray("0") is not null and is written
        // as a key.
        const QByteArray key = stored.isNull() ? QByteArray() : SectionKey(kSlump, "ShowGamesMaxCount", stored);
        TRecordingPages pages;
        // No only set, so every section is read; section(kSlump) then picks out the slump graph's
        // lines.
        LayoutDocumentIO::Read(Parse(Information(kSlump, version, key)), pages);
        QCOMPARE(ValueOf(pages.section(kSlump), QStringLiteral("PopupBox_SlumpGraph_ShowGamesMaxCount")),
                 QString::number(index));
    }

    // The slump graph holds its drawing around its keys: the first and the last thing its
    // section asks of the page.
    void slumpGraphDrawsOnceAfterItsKeys() {
        TRecordingPages pages;
        LayoutDocumentIO::Read(Parse(Information(kSlump, 120, {})), pages);
        const QStringList lines = pages.section(kSlump);
        // 65 lines are the 63 keys plus the hold step before them and the draw step after them.
        QCOMPARE(lines.size(), 65);
        QCOMPARE(lines.first(), QStringLiteral("step %1").arg(int(TLayoutPageStep::HoldItemDrawing)));
        QCOMPARE(lines.last(), QStringLiteral("step %1").arg(int(TLayoutPageStep::DrawHeldItem)));
        // The hold step occurs once, so nothing between the keys re-holds the drawing.
        QCOMPARE(lines.count(QStringLiteral("step %1").arg(int(TLayoutPageStep::HoldItemDrawing))), 1);
    }

    // Icon entries as stored: one byte, a type beyond the 30 the program knows is the number.
    void payoutIconTypes_data() {
        // Stored 0 to 29 pass as they are; 30, 200, -1 and letters give 1; 262 gives 6, which is
        // 262 minus 256.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("type");
        QTest::newRow("0 stays") << QByteArray("0") << 0;
        QTest::newRow("the bell") << QByteArray("8") << 8;
        QTest::newRow("reserved 14 stays") << QByteArray("14") << 14;
        QTest::newRow("user icon 10") << QByteArray("29") << 29;
        QTest::newRow("30: the number") << QByteArray("30") << 1;
        QTest::newRow("200: the number") << QByteArray("200") << 1;
        QTest::newRow("262: its low byte, the replay") << QByteArray("262") << 6;
        QTest::newRow("-1: the number") << QByteArray("-1") << 1;
        QTest::newRow("letters: the default") << QByteArray("x") << 1;
    }
    void payoutIconTypes() {
        QFETCH(QByteArray, stored);
        QFETCH(int, type);
        TRecordingPages pages;
        LayoutDocumentIO::Read(
            Parse(Information(kPayout, 120, SectionKey(kPayout, "SignalTypeART_PayoutCount7_IconType", stored))),
            pages);
        // Entries are indexed as row times 19 plus slot: the key's PayoutCount7 in the row at
        // index 3 gives 3 * 19 + 7 = 64.
        QCOMPARE(IconEntries(pages.section(kPayout)).value(3 * 19 + 7), type);
    }

    // Older layouts: the "_IconIndex" keys, then the fruit keys, which put their fruit at their
    // count in every row; a count that names no slot of the row sets nothing.
    void payoutFruits_data() {
        // At version 110 without keys, slot 3 holds 6 and the other slots 1. Setting
        // IconValue_Replay to 0 moves the replay off slot 3, so the index key's 12 shows there.
        // Cherry and Bell01 both name slot 2 and the expected 8 is the bell's. Counts of 19 and -1
        // name no slot, so slots 0 and 18 keep 1.
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("type");
        QTest::newRow("no keys: the replay at 3") << QByteArray() << 3 << 6;
        QTest::newRow("no keys: numbers elsewhere") << QByteArray() << 0 << 1;
        QTest::newRow("Replay 0: the index key's type")
            << SectionKey(kPayout, "IconValue_Replay", "0") + SectionKey(kPayout, "SignalTypeOPT_IconIndex3", "12") << 3
            << 12;
        QTest::newRow("Cherry and Bell01 at 2: the bell")
            << SectionKey(kPayout, "IconValue_Cherry", "2") + SectionKey(kPayout, "IconValue_Bell01", "2") << 2 << 8;
        QTest::newRow("BonusBar at 18") << SectionKey(kPayout, "IconValue_BonusBar", "18") << 18 << 13;
        QTest::newRow("a fruit at 19: not the next row's 0") << SectionKey(kPayout, "IconValue_Plum", "19") << 0 << 1;
        QTest::newRow("a fruit at -1: not the last row's 18") << SectionKey(kPayout, "IconValue_Plum", "-1") << 18 << 1;
    }
    void payoutFruits() {
        QFETCH(QByteArray, keys);
        QFETCH(int, slot);
        QFETCH(int, type);
        TRecordingPages pages;
        // Version 110 selects the older layout's keys.
        LayoutDocumentIO::Read(Parse(Information(kPayout, 110, keys)), pages);
        const QStringList lines = pages.section(kPayout);
        // The OPT row, the last: a stray count would land beyond its end or in the row before.
        const QMap<int, int> entries = IconEntries(lines);
        // Row 4 of 19 slots, so slot 3 is entry 79.
        QCOMPARE(entries.value(4 * 19 + slot), type);
        QCOMPARE(entries.firstKey(), 0);
        // The last key 94 is 4 * 19 + 18, and the first is 0, so no count outside 0 to 18 wrote
        // past the end or into an earlier row's range.
        QCOMPARE(entries.lastKey(), 94);
        // Every row of the older layout takes its fixed colour, OPT at a red of 0xFF.
        QCOMPARE(ValueOf(lines, QStringLiteral("ColorButton_CoinPayoutLog_ItemBGColor_OPT")),
                 QStringLiteral("-1056987904"));
    }

    // A counter's section: its drawing held off before its font and keys and drawn once after
    // them; the five digit-image choices handed to the counter after their keys, the colours
    // after theirs; the effect type before its direction.
    void counterValueReadOrder() {
        TRecordingPages pages;
        // Counter with no keys writes only the version key, 120 by default, so every value below
        // is the reader's default.
        LayoutDocumentIO::Read(Parse(Counter("LayerGames_TotalGamesCounterValue", {})), pages);
        const QStringList lines = pages.section(QStringLiteral("LayerGames_TotalGamesCounterValue"));
        // The hold step, the font, the 45 value keys, the two push steps and the closing draw
        // step.
        QCOMPARE(lines.size(), 1 + 1 + 45 + 3);
        QCOMPARE(lines.front(), Step(TLayoutPageStep::HoldItemDrawing));
        QVERIFY(lines[1].startsWith(QStringLiteral("font ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("Switch_ShowCounterValue=")));
        // The image step comes right after the last image key, at that key's index plus one.
        QCOMPARE(lines.indexOf(Step(TLayoutPageStep::PushCounterImageIndexes)),
                 IndexStartingWith(lines, "Image_CounterImage_Bonus_PayoutCheck=") + 1);
        // Likewise the colour step follows the last colour key directly.
        QCOMPARE(lines.indexOf(Step(TLayoutPageStep::PushCounterTextColors)),
                 IndexStartingWith(lines, "ColorButton_CounterValue_Color_Bonus_PayoutCheck_BackColor=") + 1);
        QVERIFY(IndexStartingWith(lines, "PopupBox_CounterEffect_EffectType=") <
                IndexStartingWith(lines, "PopupBox_CounterEffect_EffectDirection="));
        QCOMPARE(lines.back(), Step(TLayoutPageStep::DrawHeldItem));
        // The defaults of the reader, where the file says nothing.
        QCOMPARE(ValueOf(lines, QStringLiteral("NumberBox_CounterValue_AreaWidth")), QStringLiteral("80"));
        QCOMPARE(ValueOf(lines, QStringLiteral("Image_CounterImage_Bonus_PayoutCheck")), QStringLiteral("3"));
        QCOMPARE(ValueOf(lines, QStringLiteral("ColorButton_CounterValue_Color_Bonus_PayoutCheck_BackColor")),
                 QStringLiteral("-5383962"));
    }

    // Layouts of version 100 and lower keep the effect keys under "TypeImage_" and the ratio's
    // format under "TypeImage_Ratio_ValueFormatType"; later ones read only the current names.
    void legacyKeys_data() {
        // bothPrefixes stores both names for the effect type (3 under TypeImage_, 1 under
        // EffectSetting_) and for the duration (6 and 2), but only the legacy name for the blink
        // switch. Each row shows which name wins at its version: 100 reads 3 and 6, 110 and 120
        // read 1 and 2.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const QByteArray bothPrefixes =
            QByteArray("<S Name=\"TypeImage_EffectType\">3</S>") + "<S Name=\"EffectSetting_EffectType\">1</S>" +
            "<S Name=\"TypeImage_EffectDuration\">6</S>" + "<S Name=\"EffectSetting_EffectDuration\">2</S>" +
            "<S Name=\"TypeImage_EffectOnlyBlinkOn\">True</S>";
        const QString value = QStringLiteral("LayerGames_TotalGamesCounterValue");
        const QString ratio = QStringLiteral("LayerCoins_PayoutRatioValue");
        const QString type = QStringLiteral("PopupBox_CounterEffect_EffectType");
        const QString duration = QStringLiteral("PopupBox_CounterEffect_EffectDuration");
        const QString blink = QStringLiteral("Switch_CounterEffect_EffectOnlyBlinkOn");
        const QString format = QStringLiteral("PopupBox_Ratio_ValueFormatType");
        // Counter takes the section as bytes, hence toLatin1 on the shared QString name.
        QTest::newRow("100: TypeImage_ type") << Counter(value.toLatin1(), bothPrefixes, 100) << value << type << "3";
        QTest::newRow("110: EffectSetting_ type")
            << Counter(value.toLatin1(), bothPrefixes, 110) << value << type << "1";
        QTest::newRow("no version counts as 100")
            << Counter(value.toLatin1(), bothPrefixes, -1) << value << type << "3";
        QTest::newRow("100: TypeImage_ duration")
            << Counter(value.toLatin1(), bothPrefixes, 100) << value << duration << "6";
        QTest::newRow("120: EffectSetting_ duration")
            << Counter(value.toLatin1(), bothPrefixes, 120) << value << duration << "2";
        QTest::newRow("100: TypeImage_ switch")
            << Counter(value.toLatin1(), bothPrefixes, 100) << value << blink << "on";
        // At 120 the legacy blink key is ignored, and with no current key the switch falls to its
        // default, off.
        QTest::newRow("120: legacy switch ignored")
            << Counter(value.toLatin1(), bothPrefixes, 120) << value << blink << "off";
        const QByteArray legacyFormat = "<S Name=\"TypeImage_Ratio_ValueFormatType\">0</S>";
        QTest::newRow("100: legacy format") << Counter(ratio.toLatin1(), legacyFormat, 100) << ratio << format << "0";
        // At 120 the legacy format's 0 is ignored and the reader's default 3 applies.
        QTest::newRow("120: legacy format ignored, default 3")
            << Counter(ratio.toLatin1(), legacyFormat, 120) << ratio << format << "3";
        QTest::newRow("120: current format")
            << Counter(ratio.toLatin1(), "<S Name=\"Ratio_ValueFormatType\">1</S>", 120) << ratio << format << "1";
    }
    void legacyKeys() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, section);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        TRecordingPages pages;
        LayoutDocumentIO::Read(Parse(xml), pages);
        QCOMPARE(ValueOf(pages.section(section), control), expected);
    }

    // A counter value section without ShowCounterValue hides its counter; a ratio section
    // without it shows its ratio; a key that is there but empty takes the default.
    void missingShowKey_data() {
        // The ratio rows store their switch under ShowCounterValue, yet the control it sets is
        // Switch_ShowCounterRatio, so the ratio's visibility is read from that key name.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const QByteArray value = "LayerBonus_Bonus3CounterValue";
        const QByteArray ratio = "LayerBonus_Bonus3CounterRatio";
        QTest::newRow("value without the key") << value << QByteArray() << "Switch_ShowCounterValue"
                                               << "off";
        QTest::newRow("value True") << value << QByteArray("<S Name=\"ShowCounterValue\">True</S>")
                                    << "Switch_ShowCounterValue"
                                    << "on";
        QTest::newRow("value empty: default")
            << value << QByteArray("<S Name=\"ShowCounterValue\"></S>") << "Switch_ShowCounterValue"
            << "on";
        QTest::newRow("ratio without the key") << ratio << QByteArray() << "Switch_ShowCounterRatio"
                                               << "on";
        QTest::newRow("ratio False") << ratio << QByteArray("<S Name=\"ShowCounterValue\">False</S>")
                                     << "Switch_ShowCounterRatio"
                                     << "off";
    }
    void missingShowKey() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, keys);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        TRecordingPages pages;
        // Counter's default version 120 applies to every row.
        LayoutDocumentIO::Read(Parse(Counter(section, keys)), pages);
        QCOMPARE(ValueOf(pages.section(QString::fromLatin1(section)), control), expected);
    }

    // The user strips: emptied before their keys, loaded after them, first of all the groups
    // but the payout icons.
    void userCounterImageOrder() {
        TRecordingPages pages;
        // The C++ literal holds one backslash, and the file name arrives with that backslash
        // unchanged.
        LayoutDocumentIO::Read(Parse(Counter("UserCounterImage_", "<S Name=\"UserImage3_FileName\">a\\b.png</S>")),
                               pages);
        const QStringList lines = pages.section(QStringLiteral("UserCounterImage_"));
        // 18 lines are the reset step, the 16 keys and the check step.
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines.front(), Step(TLayoutPageStep::ResetUserCounterImages));
        QCOMPARE(lines[1], QStringLiteral("Edit_UserImage1_FileName=\"\""));
        QCOMPARE(lines[2], QStringLiteral("Switch_UserImage1_UseTransparent=off"));
        QCOMPARE(lines[5], QStringLiteral("Edit_UserImage3_FileName=\"a\\b.png\""));
        QCOMPARE(lines.back(), Step(TLayoutPageStep::CheckUserCounterImageFiles));
        // Positions are taken in the whole call log, since the order checked here is between
        // sections.
        const int userImages = int(pages.calls.indexOf(QStringLiteral("[UserCounterImage_]")));
        for (const QString& counter : {QStringLiteral("[LayerGames_AllStartGamesCounterValue]"),
                                       QStringLiteral("[LayerSubCunter_SubCouner1Ratio]")})
            QVERIFY(userImages < pages.calls.indexOf(counter));
    }

    // The writer always writes the current names: a layout read from version 100 is saved
    // without a legacy key.
    void writerWritesCurrentNames() {
        // Only the two counter sections take values; the others are written with whatever GetValue
        // answers for unknown controls.
        TRecordingPages pages;
        pages.only = {QStringLiteral("LayerGames_TotalGamesCounterValue"),
                      QStringLiteral("LayerCoins_PayoutRatioValue")};
        // TLayoutValue is filled as on, number, text, so these rows set only the number.
        pages.values.insert(QStringLiteral("PopupBox_CounterEffect_EffectType"), {false, 3, {}});
        pages.values.insert(QStringLiteral("PopupBox_Ratio_ValueFormatType"), {false, 0, {}});
        const TSettingsDocument doc = LayoutDocumentIO::Write(pages);
        const QString value = QStringLiteral("LayerGames_TotalGamesCounterValue");
        const QString ratio = QStringLiteral("LayerCoins_PayoutRatioValue");
        // A default of -1 makes a missing key fail, since neither expected value is -1.
        QCOMPARE(doc.readInteger(value, QStringLiteral("EffectSetting_EffectType"), -1), 3);
        QCOMPARE(doc.readInteger(ratio, QStringLiteral("Ratio_ValueFormatType"), -1), 0);
        for (const char* legacy : {"TypeImage_EffectType", "TypeImage_EffectDirection", "TypeImage_EffectDuration",
                                   "TypeImage_EffectOnlyBlinkOn", "TypeImage_EffectResetStartPos"})
            QVERIFY(!doc.hasKey(value, QString::fromLatin1(legacy)));
        QVERIFY(!doc.hasKey(ratio, QStringLiteral("TypeImage_Ratio_ValueFormatType")));
        // Every key of the two tables, the font keys last.
        QCOMPARE(doc.keys(value).size(), 49);
        QCOMPARE(doc.keys(ratio).size(), 43);
        QCOMPARE(doc.keys(value).back(), QStringLiteral("FontStyle"));
    }

    // A load walks the groups in load order: the window client, the last group, after everything
    // else; the picture is cleared before its keys and looked for after them.
    void windowClientOrder() {
        TRecordingPages pages;
        int steps = 0;
        // The third argument is a callback Read invokes during the load; this load calls it ten
        // times.
        LayoutDocumentIO::Read(Parse(WithWindowClient(Key("ClientAreaWidth", "900"))), pages, [&] { ++steps; });
        QCOMPARE(steps, 10);
        // Only the width comes from the file; the other six values are the reader's defaults.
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
        // Boolean keys match true in any letter case, while any other non-empty text such as 1 or
        // yes logs off; only an empty or missing key takes the default on. An integer that does
        // not parse whole (12.5, abc) gives the default 780, and 5000 passes through unclamped.
        // Colours 0 and -16777216 are kept as stored.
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
        // Each row puts its keys into the WindowClient section and reads the whole document.
        LayoutDocumentIO::Read(Parse(WithWindowClient(keys)), pages);
        QCOMPARE(ValueOf(pages.windowClient(), control), expected);
    }

    // How the document as a whole is read.
    void documentRules_data() {
        // The first three rows carry no SettingVersion key, and SettingVersion reports 100 for
        // them.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("version");
        // With ClientAreaWidth given twice, 901 is logged and 902 ignored.
        QTest::newRow("a key given twice: the first counts")
            << WithWindowClient(Key("ClientAreaWidth", "901") + Key("ClientAreaWidth", "902")) << "901" << 100;
        // A lowercase windowclient element is not matched, so the width falls back to the default
        // 780.
        QTest::newRow("section name in another case: not found")
            << QByteArray("<?xml version=\"1.0\"?><LayoutSetting><windowclient>") + Key("ClientAreaWidth", "901") +
                   "</windowclient></LayoutSetting>"
            << "780" << 100;
        // The root element's name is not checked; a root called Whatever loads its window client
        // the same way.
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
        // The same parsed document feeds both Read and SettingVersion.
        const TSettingsDocument doc = Parse(xml);
        TRecordingPages pages;
        LayoutDocumentIO::Read(doc, pages);
        QCOMPARE(ValueOf(pages.windowClient(), QStringLiteral("NumberBox_ClientArea_Width")), width);
        QCOMPARE(LayoutDocumentIO::SettingVersion(doc), version);
    }

    // Font keys: the size kept within what the font dialog offers, the style's four bits only.
    void itemFont_data() {
        // Sizes are clamped to 8 through 128: 0 and 7 give 8, 129 and 100000 give 128. The style
        // keeps its low four bits: 16 gives 0, 15 and 5 stay. With no keys the font is all zero
        // and empty, leaving the page's own defaults to apply.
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
        // ReadItemFont reads the font keys of one named section without going through any pages.
        const TLayoutFont f = LayoutDocumentIO::ReadItemFont(doc, "S");
        QCOMPARE(f.pixelSize, size);
        QCOMPARE(f.style, style);
        QCOMPARE(f.family, family);
    }

    // The picture sections: how many keys each kind stores, and a load reads the user icons
    // before anything else, the masks before the counters, the scene picture and the backgrounds
    // last but the window client.
    void pictureSectionsInLoadOrder() {
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::ObjectMask), 11);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::BackGround), 11);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::ScenePictureBase), 9);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::ScenePictureMode), 2);
        QCOMPARE(LayoutKeyCount(TLayoutItemKind::UserPayoutLogIcon), 10);
        // The user payout icons belong to the group with value 1, compared as an int.
        QCOMPARE(int(FindLayoutSection("UserPayoutLogIconImage_")->group), 1);
        TRecordingPages pages;
        // A document with no sections still makes the reader visit every section, so the header
        // order shows the full load order.
        LayoutDocumentIO::Read(Parse("<?xml version=\"1.0\"?><LayoutSetting/>"), pages);
        QStringList read;
        // Headers are the only lines starting with '['; the brackets are stripped to leave the
        // section names.
        for (const QString& call : pages.calls)
            if (call.startsWith(QLatin1Char('[')))
                read << call.mid(1, call.size() - 2);
        const QStringList pictures = {QStringLiteral("UserPayoutLogIconImage_"),
                                      QStringLiteral("LayerObjectMask_ObjectMask1"),
                                      QStringLiteral("LayerObjectMask_ObjectMask6"),
                                      QStringLiteral("LayerScenePicture_BaseFrame"),
                                      QStringLiteral("LayerScenePicture_ScenePicture_OPT"),
                                      QStringLiteral("BackGround1"),
                                      QStringLiteral("BackGround6"),
                                      QStringLiteral("WindowClient")};
        // Starting at -1 and requiring a strictly larger index each time also fails a name that
        // was never read, since indexOf gives -1 for it.
        int last = -1;
        for (const QString& name : pictures) {
            const int at = int(read.indexOf(name));
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        QCOMPARE(read.first(), QStringLiteral("UserPayoutLogIconImage_"));
        // BackGround1 is read exactly once in the whole load.
        QCOMPARE(int(read.count(QStringLiteral("BackGround1"))), 1);
    }

    // Each kind's rows as a page receives them: the steps around the keys, the keys in file order
    // with the readers' defaults.
    void pictureSectionRows_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("calls");
        // Masks and backgrounds share this exact list, defaults included.
        const QStringList background = {
            "step 0",
            "Switch_ShowBackGround=off",
            "NumberBox_BackGround_PosX=0",
            "NumberBox_BackGround_PosY=0",
            "NumberBox_BackGround_AreaWidth=50",
            "NumberBox_BackGround_AreaHeight=50",
            "ColorButton_BackGround_BGColor=-2039584",
            "Switch_BackGround_UseFrameBoxLine=on",
            "Switch_BackGround_UseShadowEffect=off",
            "Switch_BackGround_UseImage=off",
            "Edit_BackGround_ImageFile_FileName=\"\"",
            "PopupBox_BackGround_ImageFile_ViewType=0",
            "step 1",
        };
        QTest::newRow("mask") << "LayerObjectMask_ObjectMask3" << background;
        QTest::newRow("background") << "BackGround4" << background;
        QTest::newRow("scene base") << "LayerScenePicture_BaseFrame"
                                    << QStringList{"Switch_ShowScenePicture=off",
                                                   "NumberBox_ScenePicture_PosX=0",
                                                   "NumberBox_ScenePicture_PosY=0",
                                                   "NumberBox_ScenePicture_AreaWidth=100",
                                                   "NumberBox_ScenePicture_AreaHeight=100",
                                                   "ColorButton_ScenePicture_BGColor=-2039584",
                                                   "Switch_ScenePicture_UseFrameBoxLine=on",
                                                   "Switch_ScenePicture_UseShadowEffect=off",
                                                   "PopupBox_ScenePicture_ImageWrapType=0"};
        // A scene mode section has no opening step, only its two keys and step 2 at the end.
        QTest::newRow("scene mode") << "LayerScenePicture_ScenePicture_ART"
                                    << QStringList{"Switch_ScenePicture_ShowPicture=off",
                                                   "Edit_ScenePicture_ImageFile_FileName=\"\"", "step 2"};
        // The ten icon controls carry a numbered prefix, UserPayoutLogIcon_ImageSetting1. through
        // 10., matching the kind's 10 keys.
        QStringList icons = {"step 0"};
        for (int n = 1; n <= 10; ++n)
            icons << QStringLiteral("UserPayoutLogIcon_ImageSetting%1.Edit_PayoutLogIcon_FileName=\"\"").arg(n);
        icons << "step 1";
        QTest::newRow("user icons") << "UserPayoutLogIconImage_" << icons;
    }
    void pictureSectionRows() {
        QFETCH(QString, section);
        QFETCH(QStringList, calls);
        TRecordingPages pages;
        const QByteArray name = section.toLatin1();
        // ReadSection reads one section at a given version; mid(1) below drops the header line
        // that BeginSection logs first.
        LayoutDocumentIO::ReadSection(Parse("<?xml version=\"1.0\"?><LayoutSetting/>"),
                                      *FindLayoutSection(name.constData()), 120, pages);
        QCOMPARE(pages.calls.mid(1), calls);
    }

    // Background sections have no layer prefix: one stored under "LayerBackGround_BackGround1" is
    // never read, and BackGround1 without its show key stays hidden.
    void backgroundSectionsCarryNoPrefix() {
        TRecordingPages pages;
        // The document holds the same background twice, once under a prefixed element name with
        // ShowBackGround True and PositionX 77, once under BackGround1 with PositionY 34.
        LayoutDocumentIO::ReadSection(
            Parse("<?xml version=\"1.0\"?><LayoutSetting><LayerBackGround_BackGround1>"
                  "<S Name=\"ShowBackGround\">True</S><S Name=\"PositionX\">77</S></LayerBackGround_BackGround1>"
                  "<BackGround1><S Name=\"PositionY\">34</S></BackGround1></LayoutSetting>"),
            *FindLayoutSection("BackGround1"), 120, pages);
        // Only BackGround1's own keys count: the show key stays off and PosX at 0, while PosY
        // takes 34.
        QCOMPARE(ValueOf(pages.calls, QStringLiteral("Switch_ShowBackGround")), QStringLiteral("off"));
        QCOMPARE(ValueOf(pages.calls, QStringLiteral("NumberBox_BackGround_PosX")), QStringLiteral("0"));
        QCOMPARE(ValueOf(pages.calls, QStringLiteral("NumberBox_BackGround_PosY")), QStringLiteral("34"));
        // FindLayoutSection returns null for a name outside the table.
        QVERIFY(!FindLayoutSection("LayerBackGround_BackGround1"));
    }

    // The writer: General first with the current version, then the sections in file order with
    // every key of their tables, the values taken from the pages.
    void writerGolden() {
        TRecordingPages pages;
        pages.only = {QStringLiteral("WindowClient")};
        // These answers replace the reader's defaults, so the written keys hold exactly these
        // numbers and the text.
        pages.values.insert(QStringLiteral("NumberBox_ClientArea_Width"), {false, 900, {}});
        pages.values.insert(QStringLiteral("NumberBox_ClientArea_Height"), {false, 555, {}});
        pages.values.insert(QStringLiteral("ColorButton_ClientArea_BG_Color"), {false, -16744320, {}});
        pages.values.insert(QStringLiteral("Switch_ClientArea_ShowStatusBar"), {false, 0, {}});
        pages.values.insert(QStringLiteral("Switch_ClientArea_BG_UseImage"), {false, 0, {}});
        pages.values.insert(QStringLiteral("Edit_ClientArea_BG_ImageFile_FileName"),
                            {false, 0, QStringLiteral("sub\\missing.png")});
        pages.values.insert(QStringLiteral("PopupBox_ClientArea_BG_ImageFile_ViewType"), {false, 3, {}});
        // PC_TEST_DATA_DIR comes from the build as a string literal and is joined with the
        // relative path at compile time.
        QFile golden(QStringLiteral(PC_TEST_DATA_DIR "/layoutfile/window_client.RWKT_Layout"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // The golden file's sections byte for byte and first; the sections of the other items
        // follow them.
        const TLayoutSectionBlocks want = TLayoutSectionBlocks::Cut(golden.readAll());
        const TLayoutSectionBlocks got = TLayoutSectionBlocks::Cut(LayoutDocumentIO::Write(pages).toBytes());
        // head is compared byte for byte, and the first two written section names must equal the
        // golden file's names.
        QCOMPARE(got.head, want.head);
        QCOMPARE(got.Names().mid(0, 2), want.Names());
        // Each golden section's block must appear unchanged in the output, wherever it is.
        for (const auto& [name, block] : want.sections)
            QCOMPARE(got.Block(name), block);
    }

    // The information layer's tables: the key counts the files have (font keys counted four).
    void informationLayerKeyCounts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("keys");
        QTest::newRow("text information: 6 and the font") << int(TLayoutItemKind::TextInfomation) << 10;
        QTest::newRow("detail: 76, no font") << int(TLayoutItemKind::TextInfomationDetail) << 76;
        QTest::newRow("coin chart: 31 and the font") << int(TLayoutItemKind::CoinChart) << 35;
        QTest::newRow("bonus-hit zones: 20 and the font") << int(TLayoutItemKind::BonusHitZone) << 24;
    }
    void informationLayerKeyCounts() {
        QFETCH(int, kind);
        QFETCH(int, keys);
        // The kind travels through the data table as an int and is cast back here.
        QCOMPARE(LayoutKeyCount(TLayoutItemKind(kind)), keys);
    }

    // The chart is read in another order than it is written: the font first, the gradient switch
    // after the opacity, the size through 10 x 10 and again after the line widths, the view
    // popups last. Each key once, except the size.
    void coinChartLoadOrder() {
        TRecordingPages pages;
        const TSettingsDocument doc = Parse("<?xml version=\"1.0\"?><LayoutSetting><LayerInfomation_CoinChart>"
                                            "</LayerInfomation_CoinChart></LayoutSetting>");
        // kLayoutSettingVersion selects the current coding, the same version the writer records.
        LayoutDocumentIO::ReadSection(doc, *FindLayoutSection("LayerInfomation_CoinChart"), kLayoutSettingVersion,
                                      pages);
        QStringList controls;
        // Keeping only the text before '=' drops the values; step and font lines have no '=' and
        // stay whole.
        for (const QString& call : pages.calls.mid(1))
            controls << call.section(QLatin1Char('='), 0, 0);
        const QStringList expected = {
            "font  0",
            "Switch_ShowCoinChart",
            "NumberBox_CoinChart_PosX",
            "NumberBox_CoinChart_PosY",
            "NumberBox_CoinChart_AreaWidth",
            "NumberBox_CoinChart_AreaHeight",
            "ColorButton_CoinChart_Chart_BGColor",
            "Switch_CoinChart_UseFrameBoxLine",
            "Switch_CoinChart_UseShadowEffect",
            "ColorButton_CoinChart_Chart_LabelColor",
            "ColorButton_CoinChart_Chart_AxisColor",
            "ColorButton_CoinChart_Chart_GridLineColor",
            "ColorButton_CoinChart_HighLowColorBG_ColorHigh",
            "ColorButton_CoinChart_HighLowColorBG_ColorZero",
            "ColorButton_CoinChart_HighLowColorBG_ColorLow",
            "NumberBox_CoinChart_HighLowColorBG_Opacity",
            "Switch_CoinChart_UseHighLowColorBG",
            "ColorButton_CoinChart_CoinsLineColor_Normal",
            "ColorButton_CoinChart_CoinsLineColor_BIG",
            "ColorButton_CoinChart_CoinsLineColor_REG",
            "ColorButton_CoinChart_CoinsLineColor_ART",
            "ColorButton_CoinChart_CoinsLineColor_OPT",
            "ColorButton_CoinChart_CoinsLineColor_Expectation",
            "PopupBox_CoinChart_CoinsLineWidth_Normal",
            "PopupBox_CoinChart_CoinsLineWidth_BIG",
            "PopupBox_CoinChart_CoinsLineWidth_REG",
            "PopupBox_CoinChart_CoinsLineWidth_ART",
            "PopupBox_CoinChart_CoinsLineWidth_OPT",
            "PopupBox_CoinChart_CoinsLineWidth_Expectation",
            QStringLiteral("step %1").arg(int(TLayoutPageStep::CoinChartSizeThroughMinimum)),
            "NumberBox_CoinChart_AreaWidth",
            "NumberBox_CoinChart_AreaHeight",
            "PopupBox_CoinChart_DataView_ViewGamesRange",
            "PopupBox_CoinChart_DataView_ViewCoinsRange",
            "PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine",
        };
        QCOMPARE(controls, expected);
    }

    // The writer keeps the file order: the gradient switch before the gradient colours, each
    // key once, the font keys last.
    void coinChartSaveOrder() {
        TRecordingPages pages;
        const TSettingsDocument doc = LayoutDocumentIO::Write(pages);
        const QStringList keys = doc.keys(QStringLiteral("LayerInfomation_CoinChart"));
        // 35 keys, the same count LayoutKeyCount gives for the coin chart.
        QCOMPARE(keys.size(), 35);
        QStringList once = keys;
        // removeDuplicates returns how many it removed, so 0 means every key is written once.
        QCOMPARE(int(once.removeDuplicates()), 0);
        QVERIFY(keys.indexOf(QStringLiteral("ChartHighLowColorBG_UseHighLowColorBG")) <
                keys.indexOf(QStringLiteral("ChartHighLowColorBG_ColorHigh")));
        QCOMPARE(keys.indexOf(QStringLiteral("AreaWidth")), 3);
        // Keys 31 to 34 are the four font keys, the last four of 35.
        QCOMPARE(keys.mid(31), (QStringList{"FontName", "FontSize", "FontColor", "FontStyle"}));
    }

    // The detail section: six runs from the games' first visibility key to the coins' last
    // caption; the switches go in quietly and one step puts them into the box at the end.
    void textInfomationDetailRows() {
        // Rows include step rows, so this span is one longer than the 76 keys counted for this
        // kind.
        const std::span<const TLayoutRow> rows = LayoutRows(TLayoutItemKind::TextInfomationDetail);
        QCOMPARE(QString::fromLatin1(rows.front().key), QStringLiteral("ShowGames_AllStartGames"));
        QCOMPARE(QString::fromLatin1(rows[rows.size() - 2].key),
                 QStringLiteral("UserCaption_Coins_ContinuousClearRemainGames"));
        QCOMPARE(rows.back().type, TLayoutRowType::Step);
        QCOMPARE(rows.back().step, TLayoutPageStep::TextInfomationItemVisible);
        // The six runs add up to 76, the kind's key count, which leaves exactly the final step row
        // after them.
        const int runs[6] = {11, 11, 16, 16, 11, 11};
        const char* prefixes[6] = {"ShowGames_",         "UserCaption_Games_", "ShowBonus_",
                                   "UserCaption_Bonus_", "ShowCoins_",         "UserCaption_Coins_"};
        size_t at = 0;
        for (int run = 0; run < 6; ++run) {
            for (int i = 0; i < runs[run]; ++i, ++at) {
                const TLayoutRow& row = rows[at];
                QVERIFY2(QString::fromLatin1(row.key).startsWith(QLatin1String(prefixes[run])), row.key);
                // Even runs are the visibility switches, Bool rows with notify off; odd runs are
                // the user captions, Text rows with notify on.
                const bool show = run % 2 == 0;
                QCOMPARE(row.kind, show ? TLayoutValueKind::Bool : TLayoutValueKind::Text);
                QCOMPARE(row.notify, !show);
            }
        }
        QCOMPARE(at, rows.size() - 1);
    }

    // The payout log's section as written: today's keys only, the icon entries from the table,
    // no key of the older layouts.
    void payoutLogWritesTodaysKeys() {
        TRecordingPages pages;
        pages.only = {QString::fromLatin1(kPayout)};
        // The pages answer no values, so the test checks which keys are written, not their
        // contents.
        const QByteArray out = LayoutDocumentIO::Write(pages).toBytes();
        QVERIFY(out.contains("Name=\"SignalTypeOPT_PayoutCount18_IconType\""));
        QVERIFY(out.contains("Name=\"SignalTypeNormal_IconBGColor\""));
        QVERIFY(!out.contains("_IconIndex"));
        QVERIFY(!out.contains("IconValue_"));
        QVERIFY(!out.contains("SampleBGColor"));
        // 122 key elements, the same count as the payout log's table.
        QCOMPARE(out.count("<LayerInfomation_CoinPayoutLog Name="), 122);
        // The font keys close the section.
        QVERIFY(out.indexOf("Name=\"TextValueZeroShowType\"") < out.indexOf("Name=\"FontName\""));
    }
};

// Runs the test class with a non-GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TestLayoutDocument)
#include "test_layout_document.moc"
