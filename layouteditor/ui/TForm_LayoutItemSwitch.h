#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGraphicsItem;
class QGroupBox;
class QPushButton;
class TForm_LayoutEditor;
class TForm_Main;

// A page show switch the item show/hide window sets: the property frame (by the layout editor's
// page and frame field names) and the frame's show switch.
struct TItemSwitchTarget {
    QString page;
    QString frame;
    QString control;
};

// One item switch of the window.
struct TItemSwitchRow {
    QString group; // the group box field
    QString name;  // the switch's object name
    QString label; // the item's name next to the switch
    // The caption page switched along only while "名称も切替" is on (empty page: none).
    TItemSwitchTarget caption;
    // The pages switched always.
    QList<TItemSwitchTarget> targets;
    // The main-window item whose visibility the switch shows after a refresh.
    std::function<QGraphicsItem*(const TForm_Main&)> item;
};

// "レイアウトアイテムの表示切替": one switch per display item of the main window, to show or hide
// items without opening their property pages. It never touches an item: a switch sets the show
// switch of the item's page in the layout editor, whose handler shows or hides the item, so the
// item, its page and the saved layout always agree. A page frame that does not exist (yet) is
// skipped.
class TForm_LayoutItemSwitch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 742;
    static constexpr int kClientHeight = 463;

    TForm_LayoutItemSwitch(TForm_Main* form, TForm_LayoutEditor* editor, QWidget* parent = nullptr);

    // The 63 item switches in the order the refresh walks them (masks, games, bonus, coins,
    // information, sub counters, scene picture, backgrounds).
    static const QList<TItemSwitchRow>& ItemSwitchTable();

    QGroupBox* GroupBox1_ItemMask = nullptr;
    QGroupBox* GroupBox2_Games = nullptr;
    QGroupBox* GroupBox3_Bonus = nullptr;
    QGroupBox* GroupBox4_Coins = nullptr;
    QGroupBox* GroupBox5_Infomation = nullptr;
    QGroupBox* GroupBox6_SubCounter = nullptr;
    QGroupBox* GroupBox7_ScenePicture = nullptr;
    QGroupBox* GroupBox8_BackGround = nullptr;
    QCheckBox* Switch_withCaption = nullptr;
    QPushButton* Button_RefreshStatus = nullptr;

    // The item switch of that object name (nullptr for none).
    QCheckBox* ItemSwitch(const QString& name) const;
    QList<QCheckBox*> ItemSwitches() const { return m_switches; }

    // Every item switch takes its item's present visibility. Only the switches move: their
    // handlers do not run, so a refresh never shows or hides anything.
    void RefreshItemViewStatus();
    void ShowItemSwitch();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* GroupBox(const QString& field) const;
    void ItemSwitchChanged(int row, bool on);
    void SetPageSwitch(const TItemSwitchTarget& target, bool on) const;

    TForm_Main* m_form;
    TForm_LayoutEditor* m_editor;
    QList<QCheckBox*> m_switches; // parallel to ItemSwitchTable()
};
