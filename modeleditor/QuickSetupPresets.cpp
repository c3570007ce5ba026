/*
 * Holds the six quick-setup presets in a table built once on first use. A chosen preset becomes a
 * model record by overwriting a few fields of the editor's reset record. Each preset's description
 * lines spell out the same pin choices that its BigPin, RegPin and ArtPin fields store.
 * QuickSetupPresetDetail and QuickSetupPresetSetting check the index before looking it up;
 * QuickSetupPreset itself does not.
 */
#include "modeleditor/QuickSetupPresets.h"

#include "modeleditor/MachineConfigEditorDefaults.h"

#include <array>

namespace {

// Builds the description's pin block: a blank separator line, a heading, then one line per signal
// type with the given line name appended.
QStringList pinLines(const char16_t* big, const char16_t* reg, const char16_t* art) {
    return {QString(), QStringLiteral("=PIN設定="), QStringLiteral("信号種別１(BIG):") + QString::fromUtf16(big),
            QStringLiteral("信号種別２(REG):") + QString::fromUtf16(reg),
            QStringLiteral("信号種別３(ART):") + QString::fromUtf16(art)};
}

// The blanks inside names and items are ideographic spaces; the plain types' list items have
// full-width digits, the ART types' half-width ones, every machine name ends in a half-width one.
const std::array<TQuickSetupPreset, QuickSetupPresetCount>& presets() {
    static const std::array<TQuickSetupPreset, QuickSetupPresetCount> list = [] {
        const QString reg = QStringLiteral("REG"), art = QStringLiteral("ART");
        std::array<TQuickSetupPreset, QuickSetupPresetCount> p = {{
            {QStringLiteral("４号機　タイプ１"), QStringLiteral("機種タイプ：４号機　タイプ1"), reg, -1, 1, 0, 5, false,
             false,
             QStringList{QStringLiteral("機種タイプ：４号機　タイプ1"),
                         QStringLiteral("(リプレイでもゲーム数カウントするタイプ)")} +
                 pinLines(u"PIN4", u"PIN3", u"使用しない")},
            {QStringLiteral("５号機　タイプ１"), QStringLiteral("機種タイプ：５号機　タイプ1"), reg, -1, 1, 0, 5, false,
             false,
             QStringList{QStringLiteral("機種タイプ：５号機　タイプ1")} + pinLines(u"PIN4", u"PIN3", u"使用しない")},
            {QStringLiteral("５号機　タイプ２"), QStringLiteral("機種タイプ：５号機　タイプ2"), reg, -1, 1, 3, 5, false,
             false,
             QStringList{QStringLiteral("機種タイプ：５号機　タイプ2")} + pinLines(u"PIN4", u"PIN7", u"使用しない")},
            {QStringLiteral("５号機　タイプ３"), QStringLiteral("機種タイプ：５号機　タイプ3"), reg, -1, 3, 2, 5, false,
             false,
             QStringList{QStringLiteral("機種タイプ：５号機　タイプ3")} + pinLines(u"PIN7", u"PIN5", u"使用しない")},
            {QStringLiteral("５号機　ARTタイプ1"), QStringLiteral("機種タイプ：５号機　ARTタイプ1"), art, 6, 1, 5, 0,
             true, false,
             QStringList{QStringLiteral("機種タイプ：５号機　ARTタイプ1"),
                         QStringLiteral("ART中継続して信号を出力するタイプ")} +
                 pinLines(u"PIN4", u"使用しない", u"PIN3") +
                 QStringList{QString(), QStringLiteral("=ART信号処理="),
                             QStringLiteral("ART信号出力中はゲーム数を加算しない"),
                             QStringLiteral("ART終了時ボーナス間ゲーム数はリセットする")}},
            {QStringLiteral("５号機　ARTタイプ2"), QStringLiteral("機種タイプ：５号機　ARTタイプ2"), art, 6, 1, 5, 0,
             true, true,
             QStringList{QStringLiteral("機種タイプ：５号機　ARTタイプ2"),
                         QStringLiteral("ART突入時のみ一時的に信号を出力するタイプ")} +
                 pinLines(u"PIN4", u"使用しない", u"PIN3") +
                 QStringList{QString(), QStringLiteral("=ART信号処理="),
                             QStringLiteral("一時的なART信号出力中はゲーム数を加算する"),
                             QStringLiteral("一時的なART信号出力終了時ボーナス間ゲーム数はリセットしない")}},
        }};
        return p;
    }();
    return list;
}

} // namespace

// std::array::at throws std::out_of_range for an index outside 0..5, including a negative index
// cast to a large size_t.
const TQuickSetupPreset& QuickSetupPreset(int index) { return presets().at(static_cast<size_t>(index)); }

QString QuickSetupPresetDetail(int index) {
    if (index < 0 || index >= QuickSetupPresetCount)
        return {};
    return QuickSetupPreset(index).Detail.join(QLatin1Char('\n'));
}

TXMLMachineConfigSetting QuickSetupPresetSetting(int index) {
    TXMLMachineConfigSetting r = MachineConfigEditorResetSetting();
    if (index < 0 || index >= QuickSetupPresetCount)
        return r;
    const TQuickSetupPreset& p = QuickSetupPreset(index);
    r.MachineName = p.MachineName;
    r.MachineConfigMemo = QStringLiteral("QuickSetup");
    r.BonusCounter.CounterSetting[0].CounterCaption = QStringLiteral("BIG");
    r.BonusCounter.CounterSetting[1].CounterCaption = p.Counter2Caption;
    // -1, used by every plain type, leaves counter 2's reset content type in place.
    if (p.Counter2ContentType >= 0)
        r.BonusCounter.CounterSetting[1].CounterContentTypeIndex = p.Counter2ContentType;
    r.BonusPinUseExpertMode = false;
    r.BonusPinSetting[bsiBIG].UsePinIndex = p.BigPin;
    r.BonusPinSetting[bsiREG].UsePinIndex = p.RegPin;
    r.BonusPinSetting[bsiART].UsePinIndex = p.ArtPin;
    TBonusPinSetting& artPage = r.BonusPinSetting[bsiART];
    // Counter index 1 is the second bonus counter, the one whose caption and content type the
    // preset set above.
    if (p.ArtCountedAtSignalOn) {
        artPage.CounterUpTimingType = bcatt_SignalOn;
        artPage.CounterUp_SignalOn_UpCounterIndex = 1;
    }
    // Set only by ART type 2: games are counted during ART, and games count 1 survives ART end, as
    // its description lines state.
    if (p.ArtCountsGames) {
        artPage.Job_InBonus_CountUpTotalGames = true;
        artPage.Job_InBonus_CountUpNowGames1st = true;
        artPage.Job_BonusEnd_ResetNowGames1st = false;
    }
    return r;
}
