/*
 * Holds the editor's fixed tables as function-local statics, each built once on first call and
 * returned by reference, so every caller shares one list. The tab list and the tree list use the
 * same Tags for their pages, and PageForTreeTag turns a tree Tag into the page whose tab shows it.
 * The combo-box lists are read by index, so an entry's position is its stored value: reordering or
 * inserting an entry changes what saved models mean. The pin check, the signal keys and captions,
 * and the full-width number helper are plain functions with no shared state.
 */
#include "modeleditor/MachineConfigEditorRules.h"

// The entries follow the TMachineConfigEditorPage values from 0. Each Tag equals the Tag of the
// tree item that chooses its page, so this list's 21 and the tree's 21 both lead to
// mcepSignalDetection through PageForTreeTag.
const QList<TMachineConfigEditorTab>& MachineConfigEditorTabs() {
    static const QList<TMachineConfigEditorTab> tabs = {
        {mcepMachineInfo, "TabItem_1_Sub1_MachineBasicSetting", 11, QStringLiteral("機種基本情報")},
        {mcepSignalDetection, "TabItem_2_Sub1_SignalProcess_DetectPIN", 21, QStringLiteral("信号検知")},
        {mcepGamesCountAdd, "TabItem_2_Sub2_GamesCountAdd", 22, QStringLiteral("ゲーム数加算処理")},
        {mcepSignalBIG, "TabItem_2_Sub3_SignalProcess_BIG", 23, QStringLiteral("信号種別１(BIG)")},
        {mcepSignalREG, "TabItem_2_Sub4_SignalProcess_REG", 24, QStringLiteral("信号種別２(REG)")},
        {mcepSignalART, "TabItem_2_Sub5_SignalProcess_ART", 25, QStringLiteral("信号種別３(AT/ART)")},
        {mcepSignalOPT, "TabItem_2_Sub6_SignalProcess_OPT", 26, QStringLiteral("仮想信号(コイン払出回数)")},
        {mcepBonusChain, "TabItem_2_Sub7_BonusChainCountUP", 27, QStringLiteral("ボーナス連荘判断")},
        {mcepAdditionalLoading, "TabItem_8_Sub1_AdditionalLoading", 81, QStringLiteral("追加読み込み")},
        {mcepQuickSetup, "TabItem_9_Sub1_QuickSetup", 91, QStringLiteral("クイックセットアップ")},
    };
    return tabs;
}

// Root Tags end in 0 and have parentTag 0. Each child names its root's Tag: 11 under 10, 21 to 27
// under 20, 81 under 80, 91 under 90. Because parents come first, a child's parentTag always
// refers to an entry earlier in the list.
const QList<TMachineConfigEditorTreeItem>& MachineConfigEditorTreeItems() {
    static const QList<TMachineConfigEditorTreeItem> items = {
        {"TreeViewItem_1_Sub0_MachineBasicSetting", 10, QStringLiteral("機種基本情報"), 0},
        {"TreeViewItem_1_Sub1_MachineBasicSetting", 11, QStringLiteral("機種基本情報設定"), 10},
        {"TreeViewItem_2_Sub0_SignalProcess", 20, QStringLiteral("信号検知/信号処理"), 0},
        {"TreeViewItem_2_Sub1_DetectPIN", 21, QStringLiteral("信号検知PIN設定"), 20},
        {"TreeViewItem_2_Sub2_GamesCouintAdd", 22, QStringLiteral("ゲーム数加算処理"), 20},
        {"TreeViewItem_2_Sub3_SignalProcess_BIG", 23, QStringLiteral("信号種別１(BIG)"), 20},
        {"TreeViewItem_2_Sub4_SignalProcess_REG", 24, QStringLiteral("信号種別２(REG)"), 20},
        {"TreeViewItem_2_Sub5_SignalProcess_ART", 25, QStringLiteral("信号種別３(AT/ART)"), 20},
        {"TreeViewItem_2_Sub6_SignalProcess_OPT", 26, QStringLiteral("仮想信号(コイン払出回数)"), 20},
        {"TreeViewItem_2_Sub7_BonusChainCountUP", 27, QStringLiteral("ボーナス連荘枚数引継ぎ判断"), 20},
        {"TreeViewItem_8_Sub0_AdditionalLoadingSetting", 80, QStringLiteral("追加読み込み設定"), 0},
        {"TreeViewItem_8_Sub1_AdditionalLoading", 81, QStringLiteral("追加読み込みファイル設定"), 80},
        {"TreeViewItem_9_Sub0_QuickSetup", 90, QStringLiteral("設定補助"), 0},
        {"TreeViewItem_9_Sub1_QuickSetup", 91, QStringLiteral("クイックセットアップ"), 90},
    };
    return items;
}

// Picks the page from the tens and the units together. 10, 11 and 12 give the machine page, and 20
// and 21 give signal detection. Each of 22 to 27 has a page of its own, any Tag from 80 to 89
// gives additional loading, and 90 or 91 gives quick setup. A root Tag therefore opens its first
// child's page. Tags 13, 28, 92, anything under 10 and anything of 100 or more give nullopt.
std::optional<TMachineConfigEditorPage> PageForTreeTag(int tag) {
    if (tag < 0)
        return std::nullopt;
    const int group = tag / 10;
    const int item = tag % 10;
    switch (group) {
    case 1:
        if (item <= 2)
            return mcepMachineInfo;
        break;
    case 2:
        switch (item) {
        case 0:
        case 1: return mcepSignalDetection;
        case 2: return mcepGamesCountAdd;
        case 3: return mcepSignalBIG;
        case 4: return mcepSignalREG;
        case 5: return mcepSignalART;
        case 6: return mcepSignalOPT;
        case 7: return mcepBonusChain;
        default: break;
        }
        break;
    case 8: return mcepAdditionalLoading;
    case 9:
        if (item <= 1)
            return mcepQuickSetup;
        break;
    default: break;
    }
    return std::nullopt;
}

// The index is the stored content type, so position 6 is ＡＲＴ, the value the ART quick-setup
// presets write into counter 2.
const QStringList& BonusContentTypeItems() {
    // Full-width letters, as the main window's bonus captions write them.
    static const QStringList items = {
        QStringLiteral("ＢＩＧ"), QStringLiteral("ＮＢＢ"), QStringLiteral("ＳＢＢ"), QStringLiteral("ＨＢＢ"),
        QStringLiteral("ＲＥＧ"), QStringLiteral("ＭＩＤ"), QStringLiteral("ＡＲＴ"), QStringLiteral("ＡＴ"),
        QStringLiteral("ＲＴ"),   QStringLiteral("ＣＴ"),   QStringLiteral("ＳＩＮ"), QStringLiteral("ＮＥＷ"),
        QStringLiteral("ＥＴＣ"), QStringLiteral("ＣＺ"),   QStringLiteral("ＣＢ"),
    };
    return items;
}

const QStringList& RatioCalcBaseItems() {
    static const QStringList items = {
        QStringLiteral("総ゲーム数"),
        QStringLiteral("ゲーム数（通常時累計）"),
        QStringLiteral("ゲーム数（ＢＩＧ中累計）"),
        QStringLiteral("ゲーム数（ＲＥＧ中累計）"),
        QStringLiteral("ゲーム数（ＡＲＴ中累計）"),
        QStringLiteral("累計スタート数"),
        QStringLiteral("計算しない"),
    };
    return items;
}

// Indexes 0 to 4 are the five lines, 5 is kSignalPinNotUsed and 6 is kSignalPinExternalInput.
// Those header constants depend on this exact order.
const QStringList& SignalPinItems() {
    static const QStringList items = {
        QStringLiteral("ＰＩＮ３"), QStringLiteral("ＰＩＮ４"), QStringLiteral("ＰＩＮ５"),
        QStringLiteral("ＰＩＮ７"), QStringLiteral("ＰＩＮ８"), QStringLiteral("使用しない"),
        QStringLiteral("外部入力"),
    };
    return items;
}

// Leaves out 使用しない, so the external input moves from index 6 to 5. A value stored from this list
// must not be read through SignalPinItems.
const QStringList& OptSignalOnPinItems() {
    static const QStringList items = {
        QStringLiteral("ＰＩＮ３"), QStringLiteral("ＰＩＮ４"), QStringLiteral("ＰＩＮ５"),
        QStringLiteral("ＰＩＮ7"),  QStringLiteral("ＰＩＮ８"), QStringLiteral("外部入力"),
    };
    return items;
}

const QStringList& SignalOffDetectTimingItems() {
    static const QStringList items = {
        QStringLiteral("実信号PINがOFFになった時"),
        QStringLiteral("スタート時、実信号PINが指定回数連続してOFFだった時"),
    };
    return items;
}

const QStringList& OptStartCheckTypeItems() {
    static const QStringList items = {QStringLiteral("コイン払出回数")};
    return items;
}

// Only 0, 1 and 2 have a key; any other type gives an empty string.
QString RealSignalTypeKey(int signalType) {
    switch (signalType) {
    case 0: return QStringLiteral("BIG");
    case 1: return QStringLiteral("REG");
    case 2: return QStringLiteral("ART");
    default: return QString();
    }
}

// Checks each of the three pairs once. A pair fails when both members pick the same line and that
// line is not kSignalPinNotUsed. So (0, 0, 5) fails and (5, 5, 5) passes. (6, 6, 5) fails because
// two types share the external input.
bool PinSettingDoubleCheck(int bigPin, int regPin, int artPin) {
    const int pins[] = {bigPin, regPin, artPin};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (pins[i] == pins[j] && pins[i] != kSignalPinNotUsed)
                return false;
    return true;
}

// BIG counts into counter index 0, REG into 1 and ART into 2, and only BIG and REG set
// sinRuleShown. stNone, and any value outside the enum, fall through to nullopt.
std::optional<TPinSignalProcessType> PinSignalProcessTypeInfo(TSettingType type) {
    switch (type) {
    case stBIG:
        return TPinSignalProcessType{QStringLiteral("信号種別１(主にBIGボーナス)"), 0, QStringLiteral("(BIG)"), true};
    case stREG:
        return TPinSignalProcessType{QStringLiteral("信号種別２(主にREGボーナス)"), 1, QStringLiteral("(REG)"), true};
    // An ART bonus is never judged against a SIN counter.
    case stART:
        return TPinSignalProcessType{QStringLiteral("信号種別３(主にAT/ART)"), 2, QStringLiteral("(ART)"), false};
    case stNone: break;
    }
    return std::nullopt;
}

QString OptCaptionPrompt() { return QStringLiteral("獲得枚数(OPT)"); }

const QStringList& CounterAddTimingItems() {
    static const QStringList items = {
        QStringLiteral("ボーナス信号がONになった時"),
        QStringLiteral("ボーナス信号がOFFになった時の獲得枚数又は払出枚数で判断する"),
        QStringLiteral("ボーナス信号がOFFになった時の継続累計ゲーム数で判断する"),
    };
    return items;
}

// The lambda runs once on first call with n from 1 to 6, so index 0 is ボーナスカウンタ１ and index 5 is
// ボーナスカウンタ６.
const QStringList& BonusCounterItems() {
    static const QStringList items = [] {
        QStringList list;
        for (int n = 1; n <= 6; ++n)
            list << QStringLiteral("ボーナスカウンタ") + FullWidthNumber(n);
        return list;
    }();
    return items;
}

const QStringList& CounterBlinkTypeItems() {
    static const QStringList items = {
        QStringLiteral("ボーナス信号がOFFするまで点滅継続"),
        QStringLiteral("指定回数点滅"),
        QStringLiteral("ボーナス信号がOFFするまで点灯継続"),
        QStringLiteral("点灯および点滅しない"),
    };
    return items;
}

const QStringList& CounterBlinkCountItems() {
    static const QStringList items = [] {
        QStringList list;
        for (int n = 1; n <= 9; ++n)
            list << FullWidthNumber(n) + QStringLiteral("回点滅");
        return list;
    }();
    return items;
}

const QStringList& AfterCheckTypeItems() {
    static const QStringList items = {
        QStringLiteral("ボーナス信号がOFFになった時の獲得枚数"),
        QStringLiteral("ボーナス信号がOFFになった時の払出枚数"),
    };
    return items;
}

const QStringList& GetCoinsFixTypeItems() {
    static const QStringList items = {
        QStringLiteral("補正しない"),
        QStringLiteral("ボーナス信号ON時点の払出枚数"),
        QStringLiteral("ボーナス信号ON時点の払出枚数(投入枚数分マイナス)"),
        QStringLiteral("指定枚数"),
    };
    return items;
}

const QStringList& ShowCoinCountTypeItems() {
    static const QStringList items = {QStringLiteral("獲得枚数"), QStringLiteral("払出枚数")};
    return items;
}

const QStringList& BonusSinProcessingMethodItems() {
    static const QStringList items = {
        QStringLiteral("ゲーム数リセット設定に従う"),
        QStringLiteral("ゲーム数リセットは行わない / ゲーム数の補正処理は行わない "),
        QStringLiteral("ゲーム数リセットは行わない / ゲーム数の補正処理を行う"),
    };
    return items;
}

// The last matrix row, index 3, is the virtual OPT signal. Rows 0 to 2 reuse RealSignalTypeKey, so
// any other index yields an empty string.
QString MatrixSignalKey(int signal) {
    return signal == kMatrixSignalCount - 1 ? QStringLiteral("OPT") : RealSignalTypeKey(signal);
}

// Holds one caption per matrix row. An index outside 0 to kMatrixSignalCount - 1 returns an empty
// string instead of reading past the array.
QString MatrixSignalCaption(int signal) {
    static const QString captions[kMatrixSignalCount] = {
        QStringLiteral("信号種別１(BIG)"), QStringLiteral("信号種別２(REG)"), QStringLiteral("信号種別３(AT/ART)"),
        QStringLiteral("仮想信号(OPT処理)")};
    return signal >= 0 && signal < kMatrixSignalCount ? captions[signal] : QString();
}

// QString::number gives ASCII digits, plus a leading '-' for a negative n. Each digit is shifted
// by its distance from '0' onto the block that starts at '０'. So 12 becomes １２, and -3 becomes -３
// with the sign left half-width.
QString FullWidthNumber(int n) {
    QString text = QString::number(n);
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + u'０');
    return text;
}
