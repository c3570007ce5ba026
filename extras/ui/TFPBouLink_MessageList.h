#pragma once

#include "extras/BouLinkMessageRows.h"

#include <QWidget>

class QPushButton;
class QSpinBox;
class QTableWidget;

// A threshold list of the speech link's settings window: a grid of values (read-only, ascending,
// unique) with an added message each (editable), the add box and the buttons "項目追加",
// "項目削除", "オールクリア" and "初期化". At most fifty rows. The window stores the rows only
// when its page's "適用" is pressed.
class TFPBouLink_MessageList : public QWidget {
    Q_OBJECT
public:
    struct TNames {
        QString grid;        // "StringGrid_GamesMessage"
        QString buttons;     // "Button_GamesMessage" + "_ItemAdd" …
        QString addBox;      // "NumberBox_GamesMessage_AddGamesValue"
        QString valueHeader; // "ゲーム数"
        QString addCaption;  // "ゲーム数"
    };
    TFPBouLink_MessageList(const TNames& names, int addMin, int addMax, TBouLinkMessageRows defaultRows,
                           QWidget* parent = nullptr);

    // Row count 0, then the rows as given.
    void SetRows(const TBouLinkMessageRows& rows);
    TBouLinkMessageRows Rows() const;
    // The selected row, or -1.
    int SelectedRow() const;

    void ItemAddClick();
    void ItemDeleteClick();
    void ItemAllClearClick();
    void ItemDefaultClick();

    static constexpr int kValueColumnWidth = 65;
    static constexpr int kMessageColumnWidth = 430;
    static constexpr int kRowHeight = 22;

    QTableWidget* StringGrid = nullptr;
    QSpinBox* NumberBox_AddValue = nullptr;
    QPushButton* Button_ItemAdd = nullptr;
    QPushButton* Button_ItemDelete = nullptr;
    QPushButton* Button_ItemAllClear = nullptr;
    QPushButton* Button_ItemDefault = nullptr;

private:
    void ShowRows(const TBouLinkMessageRows& rows);
    TBouLinkMessageRows m_defaultRows;
};
