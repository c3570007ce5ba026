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

// True when the three lines chosen for BIG, REG and ART do not collide: two types on one line
// collide, the external input included; any number of types may be "not used".
bool PinSettingDoubleCheck(int bigPin, int regPin, int artPin);

// A number written in full-width digits, as the captions of counters and settings number
// them ("ボーナスカウンタ１", "設定６").
QString FullWidthNumber(int n);
