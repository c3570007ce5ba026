/*
 * Writes and reads the coin chart window's settings document through an ICoinChartSettingTarget.
 * Both directions walk the same tables in the same order: the placement section, then the colour
 * table with the gradient opacity and switch placed after its seventh entry, then one width per
 * chart line, then the reload switch and interval. The reader checks the whole document before it
 * touches the target, and each missing key falls back to a fixed default.
 */
#include "windowsettings/FormSetting_CoinChart.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/ICoinChartSettingTarget.h"

namespace {
// Both the placement writer and the placement reader get this value, so the two sides apply the
// same rules.
const TFormPlacementRules kCoinChartRules{true, 350, 200, true};

// The colour keys in document order: section, key and default.
struct ColorKey {
    const char* section;
    const char* key;
    TCoinChartSettingColor which;
    TAlphaColor def;
};
// The writer and the reader both walk this table. An entry added here is therefore written and
// read back with its default, and the entry order is the key order in the document.
constexpr ColorKey kColorKeys[] = {
    {"BasicColorSetting", "BasicColor_Label", ccscLabel, 0xFF000000u},
    {"BasicColorSetting", "BasicColor_Axis", ccscAxis, 0xFF000000u},
    {"BasicColorSetting", "BasicColor_GridLine", ccscGridLine, 0xFFD3D3D3u},
    {"BackGroundColorSetting", "BGdColor", ccscBG, 0xFFFFFFFFu},
    {"HighLowColorBGSetting", "HighLowColorBG_ColorHigh", ccscHighLowHigh, 0xFFFF0000u},
    {"HighLowColorBGSetting", "HighLowColorBG_ColorZero", ccscHighLowZero, 0xFF4B004Bu},
    {"HighLowColorBGSetting", "HighLowColorBG_ColorLow", ccscHighLowLow, 0xFF0000FFu},
    {"CoinsLineColorSetting", "LineColor_Normal", ccscLineNormal, 0xFFD3D3D3u},
    {"CoinsLineColorSetting", "LineColor_BIG", ccscLineBIG, 0xFFFF0000u},
    {"CoinsLineColorSetting", "LineColor_REG", ccscLineREG, 0xFF00FF00u},
    {"CoinsLineColorSetting", "LineColor_ART", ccscLineART, 0xFFADD8E6u},
    {"CoinsLineColorSetting", "LineColor_OPT", ccscLineOPT, 0xFFFFFF00u},
    {"CoinsLineColorSetting", "LineColor_Expectation", ccscLineExpectation, 0xFF0000FFu},
};
// The opacity and the gradient switch follow the three gradient colours in their section.
constexpr int kColorsBeforeGradientKeys = 7;

const QString kHighLow = QStringLiteral("HighLowColorBGSetting");
const QString kOpacity = QStringLiteral("HighLowColorBG_Opacity");
const QString kUseColorBG = QStringLiteral("HighLowColorBG_UseColorBG");
const QString kLineWidth = QStringLiteral("ChartLineWidthSetting");
const char* const kLineNames[] = {"Normal", "BIG", "REG", "ART", "OPT", "Expectation"};
const QString kReload = QStringLiteral("AutoDataReload");
const QString kTimerEnabled = QStringLiteral("TimerEnabled");
const QString kTimerInterval = QStringLiteral("TimerInterval");

QString LineWidthKey(int line) { return QStringLiteral("LineWidth_") + QLatin1String(kLineNames[line]); }
} // namespace

void FormSetting_CoinChart_DetailToStream(QByteArray& Stream, const ICoinChartSettingTarget& target) {
    TSettingsDocument doc(QStringLiteral("FormSetting_CoinChart"));
    FormSettingWriteFormSection(doc, target.CoinChartPlacement(), kCoinChartRules);
    for (int i = 0; i < int(std::size(kColorKeys)); ++i) {
        const ColorKey& k = kColorKeys[i];
        doc.writeColor(QLatin1String(k.section), QLatin1String(k.key), target.SettingColor(k.which));
        // With i at 6, the seventh entry, HighLowColorBG_ColorLow, has just been written, so the
        // opacity and the switch follow the three gradient colours. Reordering the table moves
        // where they land.
        if (i + 1 == kColorsBeforeGradientKeys) {
            doc.writeInteger(kHighLow, kOpacity, target.HighLowColorBGOpacity());
            doc.writeBool(kHighLow, kUseColorBG, target.UseHighLowColorBG());
        }
    }
    for (int line = 0; line < kCoinChartSettingLineCount; ++line)
        doc.writeInteger(kLineWidth, LineWidthKey(line), target.LineWidthIndex(line));
    doc.writeBool(kReload, kTimerEnabled, target.AutoDataReload());
    doc.writeInteger(kReload, kTimerInterval, target.AutoReloadIntervalIndex());
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_CoinChart_StreamToDetail(const QByteArray& Stream, ICoinChartSettingTarget& target,
                                          bool RestorePosition) {
    TSettingsDocument doc;
    // This returns before anything reaches the target, so a bad buffer leaves the chart as it was.
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    // RestorePosition goes only to the placement reader. The rest of the document is applied
    // either way.
    FormSettingReadFormSection(doc, target.CoinChartPlacement(), RestorePosition, kCoinChartRules);
    for (int i = 0; i < int(std::size(kColorKeys)); ++i) {
        const ColorKey& k = kColorKeys[i];
        target.SetSettingColor(k.which, doc.readColor(QLatin1String(k.section), QLatin1String(k.key), k.def));
        if (i + 1 == kColorsBeforeGradientKeys) {
            // A missing key gives full opacity. The read value is passed on as it is, with no
            // range check here.
            target.SetHighLowColorBGOpacity(doc.readInteger(kHighLow, kOpacity, 100));
            // A document without the switch turns the gradient off, though the form starts with it on.
            target.SetUseHighLowColorBG(doc.readBool(kHighLow, kUseColorBG, false));
        }
    }
    for (int line = 0; line < kCoinChartSettingLineCount; ++line)
        target.SetLineWidthIndex(line, doc.readInteger(kLineWidth, LineWidthKey(line), 0));
    target.SetAutoDataReload(doc.readBool(kReload, kTimerEnabled, true));
    // When the reload keys are missing, automatic reload is on with interval index 2.
    target.SetAutoReloadIntervalIndex(doc.readInteger(kReload, kTimerInterval, 2));
    return true;
}
