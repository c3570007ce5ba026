#pragma once

// The rules of the model-definition editor that need no widgets: its pages and the tree that
// chooses them, the item lists of its choices (a stored value is an index into one of these),
// and the pin check made before a model is saved.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The setting pages of the editor, in the order of their tabs.
enum TMachineConfigEditorPage {
    mcepMachineInfo = 0,
    mcepSignalDetection,
    mcepGamesCountAdd,
    mcepSignalBIG,
    mcepSignalREG,
    mcepSignalART,
    mcepSignalOPT,
    mcepBonusChain,
    mcepAdditionalLoading,
    mcepQuickSetup,
};
inline constexpr int kMachineConfigEditorPageCount = 10;

// One page's tab: its object name, Tag and text.
struct TMachineConfigEditorTab {
    TMachineConfigEditorPage page;
    const char* name;
    int tag;
    QString text;
};
// The ten tabs in page order.
const QList<TMachineConfigEditorTab>& MachineConfigEditorTabs();

// One item of the tree menu; parentTag 0 for a root item.
struct TMachineConfigEditorTreeItem {
    const char* name;
    int tag;
    QString text;
    int parentTag;
};
// The tree menu in display order (a parent comes before its children).
const QList<TMachineConfigEditorTreeItem>& MachineConfigEditorTreeItems();
// The Tag of the tree item selected when the editor is created.
inline constexpr int kMachineConfigEditorStartTag = 11;

// The page a tree item's Tag chooses: the tens give the group, the units the item. nullopt for
// a Tag that chooses nothing (the page shown stays).
std::optional<TMachineConfigEditorPage> PageForTreeTag(int tag);

// Bonus content types (a bonus counter's kind), index = stored value.
const QStringList& BonusContentTypeItems();
// Odds bases of the bonus counters and the combined ratios, index = stored value.
const QStringList& RatioCalcBaseItems();

// Signal lines of a real signal type, index = stored UsePinIndex.
const QStringList& SignalPinItems();
inline constexpr int kSignalPinNotUsed = 5;
inline constexpr int kSignalPinExternalInput = 6;
// Lines of the OPT signal-ON start: the same lines without "not used", so 5 is the external input.
const QStringList& OptSignalOnPinItems();
// How the end of a real signal is detected.
const QStringList& SignalOffDetectTimingItems();
// How the start of the OPT signal is judged.
const QStringList& OptStartCheckTypeItems();

// The three real signal types of the signal-detection page, in record order (BIG, REG, ART).
inline constexpr int kRealSignalTypeCount = 3;
// "BIG", "REG", "ART": the part of the control names that tells the types apart.
QString RealSignalTypeKey(int signalType);

// The two fields of a real signal's end detection by payouts that no page sets: a model the
// editor writes holds this value in both.
inline constexpr int kSignalOffPayoutCountUnused = 9999;

// True when the three lines chosen for BIG, REG and ART do not collide: two types on one line
// collide, the external input included; any number of types may be "not used".
bool PinSettingDoubleCheck(int bigPin, int regPin, int artPin);

// ---- Per-signal processing pages ------------------------------------------------------------

// Which signal type a per-signal processing page edits.
enum TSettingType { stNone = 0, stBIG = 1, stREG = 2, stART = 3 };

// What makes a per-signal page the page of one real signal type.
struct TPinSignalProcessType {
    QString signalName;          // "信号種別１(主にBIGボーナス)", shown in the page's title
    int signalOnAddCounterIndex; // the bonus counter (from 0) its reset counts into at signal ON
    QString suffix;              // "(BIG)", closing the prompts of its caption edits
    bool sinRuleShown;           // whether the page offers the SIN rule at bonus end
};
// nullopt for stNone.
std::optional<TPinSignalProcessType> PinSignalProcessTypeInfo(TSettingType type);
// The OPT page's counter and the prompt of both its caption edits.
inline constexpr int kOptSignalOnAddCounterIndex = 3;
QString OptCaptionPrompt();

// When a bonus counter is incremented (TBonusCountAddTimingType).
const QStringList& CounterAddTimingItems();
// "ボーナスカウンタ１" to "ボーナスカウンタ６".
const QStringList& BonusCounterItems();
// How an incremented counter lights or blinks.
const QStringList& CounterBlinkTypeItems();
// "１回点滅" to "９回点滅": index i blinks i + 1 times.
const QStringList& CounterBlinkCountItems();
// The coin figure judged at signal OFF (TBonusCountAddAfterCheckType).
const QStringList& AfterCheckTypeItems();
// The correction of a bonus's coins at its start (TBonusStartGetCoinsFix).
const QStringList& GetCoinsFixTypeItems();
// The figure the coin-difference counter shows during a bonus.
const QStringList& ShowCoinCountTypeItems();
// What a bonus end does when the counter to be incremented is of the content type SIN.
const QStringList& BonusSinProcessingMethodItems();

// The rows of the games-count-add matrix: BIG, REG, ART and the virtual OPT signal.
inline constexpr int kMatrixSignalCount = 4;
// "BIG", "REG", "ART", "OPT".
QString MatrixSignalKey(int signal);
// "信号種別１(BIG)", ..., "仮想信号(OPT処理)".
QString MatrixSignalCaption(int signal);

// A number written in full-width digits, as the captions of counters and settings number
// them ("ボーナスカウンタ１", "設定６").
QString FullWidthNumber(int n);
