#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/TextInfomationRows.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <array>

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TFPTextInfomation;

// One row of the "表示項目" page, by the text information box's row index.
struct TTextInfomationDetailRow {
    const char* group; // "Games", "Coins" or "Bonus"
    // The word of its controls: Switch_<group>_<word>, Edit_<group>_UserCaption_<word>.
    const char* word;
    const char16_t* label; // the switch's text
};
// The 38 rows in the box's row order.
extern const std::array<TTextInfomationDetailRow, TextInfomationRowCount> kTextInfomationDetailRows;

// "表示項目": which of the text information box's 38 rows show, and a caption of the user's for
// each (an empty one gives the row its built-in caption back, shown greyed as the edit's prompt).
// The box's own menu also shows and hides rows; it then has this page read them back.
class TFPLE_Sub_TextInfomationSetting_Detail : public TFPLE_SubFrameBase, public ITextInfomationDetailPage {
    Q_OBJECT
public:
    explicit TFPLE_Sub_TextInfomationSetting_Detail(QWidget* parent = nullptr);
    // The bound item forgets its page.
    ~TFPLE_Sub_TextInfomationSetting_Detail() override;

    // Stores the box, makes itself the box's detail page and reads the rows' visibility; opens.
    void SetTargetTextInfomationDetail(TFPTextInfomation* TargetTextInfomation);
    TFPTextInfomation* NowTargetTextInfomation() const;
    QGraphicsObject* DrawnItem() const override;

    // The box's rows into the switches (without writing back), then the box lays itself out.
    void GetTextInfomationItemVisible() override;
    // The switches into the box's rows, then the box lays itself out once.
    void SetTextInfomationItemVisible();

    void RunLayoutStep(TLayoutPageStep step) override;

    // By box row.
    std::array<QCheckBox*, TextInfomationRowCount> RowSwitch{};
    std::array<QLineEdit*, TextInfomationRowCount> RowEdit{};

    QGroupBox* GroupBox_Games = nullptr;
    QGroupBox* GroupBox_Coins = nullptr;
    QGroupBox* GroupBox_Bonus = nullptr;
    QPushButton* Button_Games_AllON = nullptr;
    QPushButton* Button_Games_AllOFF = nullptr;
    QPushButton* Button_Games_CaptionClear = nullptr;
    QPushButton* Button_Coins_AllON = nullptr;
    QPushButton* Button_Coins_AllOFF = nullptr;
    QPushButton* Button_Coins_CaptionClear = nullptr;
    QPushButton* Button_Bonus_AllON = nullptr;
    QPushButton* Button_Bonus_AllOFF = nullptr;
    QPushButton* Button_Bonus_CaptionClear = nullptr;

    // True while the page copies the box's rows into its switches.
    bool NowAllItemRefreshing() const { return workNowAllItemRefreshing; }

private:
    QGroupBox* BuildGroup(const QString& title, const QString& group, int firstRow, int lastRow, int columns);
    void RowSwitchChange(int row, bool on);
    void RowEditChange(int row, const QString& text);
    // "全て表示" / "全て非表示" and "名称初期化" of a group: each control through its handler.
    void GroupAllSwitch(int firstRow, int lastRow, bool on);
    void GroupCaptionClear(int firstRow, int lastRow);

    QPointer<TFPTextInfomation> workTextInfomation;
    bool workNowAllItemRefreshing = false;
};
