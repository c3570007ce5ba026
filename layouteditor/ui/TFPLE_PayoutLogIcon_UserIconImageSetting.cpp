#include "layouteditor/ui/TFPLE_PayoutLogIcon_UserIconImageSetting.h"

#include "core/AppPaths.h"
#include "core/ui/TFileDialogs.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/ui/LayoutPictureChoice.h"
#include "pictures/TPictureQueue.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kIconBox = 32;
// The payout log stretches or fits an icon into its cells, at most 128 x 128 pixels: an icon
// keeps no more of a picture than those show.
const TPictureShowLimit kUserIconLimit{TPictureShowLimit::TKeep::Whole, QSize(128, 128)};

const QString kIconFilter =
    QStringLiteral("全ての画像ファイル (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG);;Bitmap (*.bmp *.BMP);;"
                   "Jpeg (*.jpg *.jpeg *.JPG *.JPEG);;PNG (*.png *.PNG);;全てのファイル (*)");

// Transparent parts of an icon show over this: 4-pixel squares, light grey at the top left and
// bottom right of each 8-pixel tile, white elsewhere.
QPixmap Checkerboard(int width, int height) {
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::white);
    QPainter t(&tile);
    t.fillRect(0, 0, 4, 4, QColor::fromRgba(0xFFD3D3D3));
    t.fillRect(4, 4, 4, 4, QColor::fromRgba(0xFFD3D3D3));
    t.end();
    QPixmap board(width, height);
    QPainter p(&board);
    p.fillRect(board.rect(), QBrush(tile));
    return board;
}

// The white box the icon shows in, with its grey line. Painted here rather than through a style
// sheet, which would put the icon labels under the style-sheet style for nothing.
class TIconBase : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xA0, 0xA0, 0xA0));
        p.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    }
};

QImage EmptyIcon() {
    QImage image(kIconBox, kIconBox, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

TFPLE_PayoutLogIcon_UserIconImageSetting::TFPLE_PayoutLogIcon_UserIconImageSetting(QWidget* parent) : QFrame(parent) {
    setMinimumHeight(76);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 2);
    GroupBox_PayoutLogIcon_IconImage = new QGroupBox(QStringLiteral("ユーザー定義"), this);
    GroupBox_PayoutLogIcon_IconImage->setObjectName(QStringLiteral("GroupBox_PayoutLogIcon_IconImage"));
    outer->addWidget(GroupBox_PayoutLogIcon_IconImage);
    auto* row = new QHBoxLayout(GroupBox_PayoutLogIcon_IconImage);

    Rectangle_PayoutLogIcon_Base = new TIconBase(GroupBox_PayoutLogIcon_IconImage);
    Rectangle_PayoutLogIcon_Base->setObjectName(QStringLiteral("Rectangle_PayoutLogIcon_Base"));
    Rectangle_PayoutLogIcon_Base->setFixedSize(kIconBox + 2, kIconBox + 2);
    Image_PayoutLogIcon_BackImage = new QLabel(Rectangle_PayoutLogIcon_Base);
    Image_PayoutLogIcon_BackImage->setObjectName(QStringLiteral("Image_PayoutLogIcon_BackImage"));
    Image_PayoutLogIcon_BackImage->setGeometry(1, 1, kIconBox, kIconBox);
    Image_PayoutLogIcon_BackImage->setPixmap(Checkerboard(kIconBox, kIconBox));
    Image_PayoutLogIcon_BackImage->hide();
    Image_UserPayoutLogIcon_Image = new QLabel(Rectangle_PayoutLogIcon_Base);
    Image_UserPayoutLogIcon_Image->setObjectName(QStringLiteral("Image_UserPayoutLogIcon_Image"));
    Image_UserPayoutLogIcon_Image->setGeometry(1, 1, kIconBox, kIconBox);
    Image_UserPayoutLogIcon_Image->setAlignment(Qt::AlignCenter);
    Image_UserPayoutLogIcon_Image->hide();
    row->addWidget(Rectangle_PayoutLogIcon_Base);

    row->addWidget(new QLabel(QStringLiteral("ファイル名"), GroupBox_PayoutLogIcon_IconImage));
    Edit_PayoutLogIcon_FileName = new QLineEdit(GroupBox_PayoutLogIcon_IconImage);
    Edit_PayoutLogIcon_FileName->setObjectName(QStringLiteral("Edit_PayoutLogIcon_FileName"));
    Edit_PayoutLogIcon_FileName->setReadOnly(true);
    Edit_PayoutLogIcon_FileName->setPlaceholderText(QStringLiteral("参照ボタンから画像ファイルを指定して下さい。"));
    row->addWidget(Edit_PayoutLogIcon_FileName, 1);
    Button_PayoutLogIcon_Clear = new QPushButton(QStringLiteral("クリア"), GroupBox_PayoutLogIcon_IconImage);
    Button_PayoutLogIcon_Clear->setObjectName(QStringLiteral("Button_PayoutLogIcon_Clear"));
    row->addWidget(Button_PayoutLogIcon_Clear);
    Button_PayoutLogIcon_Refarence = new QPushButton(QStringLiteral("参照"), GroupBox_PayoutLogIcon_IconImage);
    Button_PayoutLogIcon_Refarence->setObjectName(QStringLiteral("Button_PayoutLogIcon_Refarence"));
    row->addWidget(Button_PayoutLogIcon_Refarence);

    connect(Button_PayoutLogIcon_Refarence, &QPushButton::clicked, this,
            &TFPLE_PayoutLogIcon_UserIconImageSetting::Button_PayoutLogIcon_RefarenceClick);
    connect(Button_PayoutLogIcon_Clear, &QPushButton::clicked, this,
            &TFPLE_PayoutLogIcon_UserIconImageSetting::Button_PayoutLogIcon_ClearClick);
}

void TFPLE_PayoutLogIcon_UserIconImageSetting::SetUserIconIndex(TPayoutLogIconType IconIndex) {
    UserIconIndex = IconIndex;
}

void TFPLE_PayoutLogIcon_UserIconImageSetting::ShowIcon(const QImage& image, bool available) {
    Image_PayoutLogIcon_BackImage->setVisible(available);
    Image_UserPayoutLogIcon_Image->setPixmap(
        available ? QPixmap::fromImage(image.scaled(kIconBox, kIconBox, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                  : QPixmap());
    Image_UserPayoutLogIcon_Image->setVisible(available);
    // Only the user icons' own entries: a slot not yet given its type touches nothing.
    if (UserIconIndex < pliiUserIcon1 || UserIconIndex > pliiUserIcon10)
        return;
    TPayoutLogIconImage& entry = PayoutLogIconImageTable[size_t(UserIconIndex)];
    entry.Bitmap = image;
    entry.Available = available;
}

void TFPLE_PayoutLogIcon_UserIconImageSetting::UserIconImageFileExistCheck() {
    TPictureQueue::Instance().Forget(this, 0);
    ShowIcon(EmptyIcon(), false);
    // An icon whose file exists is there for the icon choices at once, so that the layout keeps
    // the payout log's choices of it; its picture comes in the background (should the file be
    // refused, said on the status line, the icon stays empty). A picture keeps its own size in the
    // table, up to what the largest cells show; the payout log fits it into its cells.
    const QString path = ResolveLayoutPictureName(Edit_PayoutLogIcon_FileName->text());
    if (LayoutPictureFileExists(path)) {
        ShowIcon(EmptyIcon(), true);
        TPictureQueue::TAsk ask;
        ask.path = path;
        ask.limit = [] { return kUserIconLimit; };
        ask.rank = TPictureQueue::kRankIcon;
        ask.receiver = this;
        ask.done = [this](const TPictureFileResult& picture) {
            if (picture.Status != TPictureFileStatus::Loaded)
                return;
            ShowIcon(picture.Image, true);
            if (CoinPayoutLogFrame)
                CoinPayoutLogFrame->RefreshPayoutCoinLog();
        };
        TPictureQueue::Instance().Ask(std::move(ask));
    }
    if (CoinPayoutLogFrame)
        CoinPayoutLogFrame->RefreshPayoutCoinLog();
}

void TFPLE_PayoutLogIcon_UserIconImageSetting::Button_PayoutLogIcon_RefarenceClick() {
    const QString folder = QDir(AppPath()).absoluteFilePath(QStringLiteral("Layout"));
    TLayoutPictureChoice choice;
    choice.pick = [this, folder] {
        return TFileDialogs::getOpenFileName(this, QStringLiteral("ユーザー画像ファイルの選択"), folder, kIconFilter);
    };
    choice.held = [this] { return Edit_PayoutLogIcon_FileName->text(); };
    choice.caption = GroupBox_PayoutLogIcon_IconImage->title();
    choice.limit = [] { return kUserIconLimit; };
    choice.receiver = this;
    choice.rank = TPictureQueue::kRankIcon;
    choice.take = [this](const TChosenLayoutPicture& chosen) {
        Edit_PayoutLogIcon_FileName->setText(chosen.StoredName);
        ShowIcon(chosen.Picture.Image, true);
        if (CoinPayoutLogFrame)
            CoinPayoutLogFrame->RefreshPayoutCoinLog();
        ValidatePayoutLogIconTable();
    };
    ChooseLayoutPicture(choice);
}

void TFPLE_PayoutLogIcon_UserIconImageSetting::Button_PayoutLogIcon_ClearClick() {
    TPictureQueue::Instance().Forget(this, 0);
    Edit_PayoutLogIcon_FileName->clear();
    Image_PayoutLogIcon_BackImage->hide();
    Image_UserPayoutLogIcon_Image->hide();
    QPixmap silver(kIconBox, kIconBox);
    silver.fill(QColor::fromRgba(0xFFC0C0C0));
    Image_UserPayoutLogIcon_Image->setPixmap(silver);
    if (UserIconIndex >= pliiUserIcon1 && UserIconIndex <= pliiUserIcon10) {
        TPayoutLogIconImage& entry = PayoutLogIconImageTable[size_t(UserIconIndex)];
        entry.Bitmap = PayoutLogIconImageTable[pliiIconNoUse].Bitmap.copy();
        entry.Available = false;
    }
    ValidatePayoutLogIconTable();
}
