#pragma once

#include "mainwindow/PayoutLogIcons.h"

#include <QFrame>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One user payout icon: the picture file of one of the ten icon types the user fills
// (pliiUserIcon1..10), a preview over a checkerboard, and its "参照" and "クリア". A loaded
// picture becomes the type's entry of the program-wide icon table and the icon pickers offer it.
class TFPLE_PayoutLogIcon_UserIconImageSetting : public QFrame {
    Q_OBJECT
public:
    explicit TFPLE_PayoutLogIcon_UserIconImageSetting(QWidget* parent = nullptr);

    // The icon type the slot fills: pliiIconNoUse until its frame gives it one.
    TPayoutLogIconType UserIconIndex = pliiIconNoUse;
    void SetUserIconIndex(TPayoutLogIconType IconIndex);

    QGroupBox* GroupBox_PayoutLogIcon_IconImage = nullptr;
    QFrame* Rectangle_PayoutLogIcon_Base = nullptr;
    QLabel* Image_PayoutLogIcon_BackImage = nullptr;
    QLabel* Image_UserPayoutLogIcon_Image = nullptr;
    QLineEdit* Edit_PayoutLogIcon_FileName = nullptr;
    QPushButton* Button_PayoutLogIcon_Refarence = nullptr;
    QPushButton* Button_PayoutLogIcon_Clear = nullptr;

    // The picture the file-name box names into the slot's table entry: available when the file is
    // a usable picture; empty and unavailable when it is missing (said nowhere) or refused (said
    // on the status line). The payout log is redrawn.
    void UserIconImageFileExistCheck();
    // "参照": a picture of the user's choice (its name kept relative to the Layout folder); a file
    // that is no usable picture is refused with a message and changes nothing. The icon table
    // then drops what cannot be shown.
    void Button_PayoutLogIcon_RefarenceClick();
    // "クリア": no name, no picture, the entry unavailable; every use of the icon in the icon table
    // turns back into the number.
    void Button_PayoutLogIcon_ClearClick();

private:
    // The slot's table entry takes the picture, or an empty one; the preview follows.
    void ShowIcon(const QImage& image, bool available);
};
