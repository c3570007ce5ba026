#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"

#include <QList>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class TDisplayItem;
class TForm_Main;

// The layer whose items a setting-copy page unifies.
enum class TCounterSettingCopyLayer { Games, Bonus, Coins, SubCounter };

// The look a copy group gives its destinations: that of caption labels, of number counters or of
// ratio counters.
enum TCounterSettingCopyStyle { cscCaption, cscValue, cscRatio };

// "フォント設定および画像設定の統一": gives several items of one layer the look of another item of
// the same layer in one step. The page holds two or three groups (captions, values, ratios);
// each names its source item in a popup and its destinations with switches, and "変更" copies
// the group's look from the source onto every destination switched on, after which each changed
// item's own property page reads it again (so the layout file saves the copied look). Position,
// visibility, caption texts and the counter's suffix text are never copied.
//
// The four layers' pages are this one class with different member tables. Nothing on the page
// is stored: the switches start off and the sources on their first entry at every run.
class TFPLE_Sub_CounterSettingCopy : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer layer, QWidget* parent = nullptr);
    ~TFPLE_Sub_CounterSettingCopy() override;

    // One copy group as built: its source popup, one destination switch per member (in the
    // table's order), its two buttons and, once bound, the members' items.
    struct TCopyGroup {
        TCounterSettingCopyStyle style = cscCaption;
        QComboBox* source = nullptr;
        QList<QCheckBox*> destinations;
        QPushButton* selectAll = nullptr;
        QPushButton* copy = nullptr;
        QList<TDisplayItem*> items;
    };

    const std::vector<TCopyGroup>& Groups() const { return m_groups; }
    // The group of that style, or nullptr where the page has none.
    const TCopyGroup* Group(TCounterSettingCopyStyle style) const;

    // Finds the members' items among the main window's, for the run.
    void SetTargetMainForm(TForm_Main* form);

    // "全て選択": every destination switch of the group on.
    void SelectAll(TCounterSettingCopyStyle style);
    // "変更": copies the group's look from its source onto the destinations switched on, then
    // beeps (also when nothing was switched on).
    void CopySetting(TCounterSettingCopyStyle style);

private:
    void BuildGroups();

    TCounterSettingCopyLayer m_layer;
    std::vector<TCopyGroup> m_groups;
};
