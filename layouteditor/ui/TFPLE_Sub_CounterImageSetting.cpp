#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"

#include "core/AppPaths.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/ui/ICounterImageLink.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PictureFile.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {
const QString kFilter =
    QStringLiteral("全ての画像ファイル (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG);;Bitmap (*.bmp *.BMP);;"
                   "Jpeg (*.jpg *.jpeg *.JPG *.JPEG);;PNG (*.png *.PNG);;全てのファイル (*)");

CounterImageEntry& SlotEntry(int n) { return CounterImageTable[size_t(FirstUserCounterImage + n - 1)]; }

// A strip holds 15 glyphs of equal width.
bool UsableStripWidth(int width) { return width >= 1 && width % CounterGlyphCount == 0; }

// A counter stretches its digits over its area, at most 1920 x 1200 pixels with a single digit: a
// strip keeps no glyph larger than that. Its table entry holds four copies of it (the strip and
// its glyphs, each as given and transparent).
const TPictureShowLimit kStripLimit{TPictureShowLimit::TKeep::EachSide, QSize(CounterGlyphCount * 1920, 1200),
                                    CounterGlyphCount, 4};

// Stores a copy: the table's setter makes the colour key transparent in the picture it is given.
void StoreStrip(CounterImageEntry& entry, const QImage& picture, bool transparent) {
    QImage copy = picture.copy();
    SetCounterImageFromBitmap(entry, copy, transparent);
}

QString FullWidthDigit(int n) { return QString(QChar(u'０' + n)); }
} // namespace

TFPLE_Sub_CounterImageSetting::TFPLE_Sub_CounterImageSetting(ICounterImageLink* link, QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("カウンタ画像設定"), parent), m_link(link) {
    QWidget* area = Rectangle_SettingBase;
    for (int n = 1; n <= kSlotCount; ++n) {
        TSlot& slot = m_slots[size_t(n - 1)];
        const QString number = QString::number(n);
        QGridLayout* grid = nullptr;
        slot.group = NewGroup(area, QStringLiteral("ユーザー定義") + FullWidthDigit(n), &grid,
                              QStringLiteral("GroupBox_UserImage") + number);
        slot.preview = new TTaggedImage(slot.group);
        slot.preview->SetSizeHint(QSize(150, 29));
        slot.preview->SetStretch(true);
        slot.preview->SetBackVisible(false);
        slot.preview->SetTag(FirstUserCounterImage + n - 1);
        Register(slot.preview, QStringLiteral("Image_UserImage%1_Image").arg(n));
        slot.reference =
            NewButton(slot.group, QStringLiteral("Button_UserImage%1_Refarence").arg(n), QStringLiteral("参照"));
        slot.fileName = NewEdit(slot.group, QStringLiteral("Edit_UserImage%1_FileName").arg(n),
                                QStringLiteral("参照ボタンから画像ファイルを指定して下さい。"));
        slot.fileName->setReadOnly(true);
        slot.clear = NewButton(slot.group, QStringLiteral("Button_UserImage%1_Clear").arg(n), QStringLiteral("クリア"));
        slot.transparent = NewSwitch(slot.group, QStringLiteral("Switch_UserImage%1_UseTransparent").arg(n),
                                     QStringLiteral("透過処理を行う"));
        grid->addWidget(slot.preview, 0, 0, 2, 1);
        grid->addWidget(slot.reference, 0, 1);
        grid->addWidget(slot.fileName, 0, 2);
        grid->addWidget(slot.clear, 0, 3);
        grid->addWidget(slot.transparent, 1, 1, 1, 3);
        grid->setColumnStretch(2, 1);
        settingLayout()->addWidget(slot.group);

        connect(slot.reference, &QPushButton::clicked, this, [this, n] { Button_UserImage_RefarenceClick(n); });
        connect(slot.clear, &QPushButton::clicked, this, [this, n] { Button_UserImage_ClearClick(n); });
        connect(slot.transparent, &QCheckBox::toggled, this, [this, n](bool on) { TransparentChanged(n, on); });
    }
}

void TFPLE_Sub_CounterImageSetting::ShowSlotPreview(int n) {
    TSlot& slot = m_slots[size_t(n - 1)];
    slot.preview->SetImage(CounterImagePreviewPicture(FirstUserCounterImage + n - 1));
}

void TFPLE_Sub_CounterImageSetting::CountersChanged() {
    if (m_loading || !m_link)
        return;
    m_link->UserCounterImageIndexUsableCheck();
    m_link->CounterImageRefresh();
}

void TFPLE_Sub_CounterImageSetting::Button_UserImage_RefarenceClick(int n) {
    TSlot& slot = m_slots[size_t(n - 1)];
    const QString file = TFileDialogs::getOpenFileName(
        this, QStringLiteral("ユーザー画像ファイルの選択"),
        QDir(AppPath()).absoluteFilePath(QStringLiteral("Layout")) + QLatin1Char('/'), kFilter);
    if (file.isEmpty())
        return;
    const TPictureFileResult picture = LoadPictureFile(file, kStripLimit);
    if (picture.Status != TPictureFileStatus::Loaded) {
        QString message = PictureFileStatusMessage(picture.Status, file);
        if (message.isEmpty())
            message = QStringLiteral("画像ファイル「%1」が見つかりません").arg(file);
        if (m_link)
            m_link->ShowActionHint(message);
        return;
    }
    if (!UsableStripWidth(picture.Image.width())) {
        ShowMsgDialog(2, QStringLiteral("画像ファイル不適切"),
                      QStringLiteral("画像ファイルの幅が15の倍数ではありません"));
        return;
    }
    CounterImageEntry& entry = SlotEntry(n);
    StoreStrip(entry, picture.Image, false);
    slot.preview->SetBackVisible(true);
    slot.fileName->setText(StoreLayoutPictureName(file));
    slot.preview->SetImageVisible(true);
    entry.UseTransparent = slot.transparent->isChecked();
    ShowSlotPreview(n);
    if (m_link)
        m_link->CounterImageRefresh();
}

void TFPLE_Sub_CounterImageSetting::Button_UserImage_ClearClick(int n) {
    TSlot& slot = m_slots[size_t(n - 1)];
    slot.preview->SetImage(QImage());
    StoreStrip(SlotEntry(n), QImage(), false);
    slot.preview->SetBackVisible(false);
    slot.fileName->clear();
    // Its handler runs when the switch was on.
    slot.transparent->setChecked(false);
    CountersChanged();
}

void TFPLE_Sub_CounterImageSetting::TransparentChanged(int n, bool on) {
    SlotEntry(n).UseTransparent = on;
    ShowSlotPreview(n);
    CountersChanged();
}

void TFPLE_Sub_CounterImageSetting::SettingReset() {
    for (int n = 1; n <= kSlotCount; ++n)
        Button_UserImage_ClearClick(n);
}

void TFPLE_Sub_CounterImageSetting::UserCounterImageFileCheck() {
    // The picture each slot took: slots that name one file share its strip.
    std::array<qint64, kSlotCount> taken{};
    for (int n = 1; n <= kSlotCount; ++n) {
        TSlot& slot = m_slots[size_t(n - 1)];
        slot.preview->SetImage(QImage());
        slot.preview->SetBackVisible(false);
        slot.preview->SetImageVisible(false);
        const QString path = ResolveLayoutPictureName(slot.fileName->text());
        if (path.isEmpty())
            continue;
        const bool transparent = slot.transparent->isChecked();
        // A picture of unusable width gives the first built-in strip: its pixels are not read.
        if (const QSize size = PictureFileSize(path); size.isValid() && !UsableStripWidth(size.width())) {
            StoreStrip(SlotEntry(n), CounterImageTable[0].StripImage, transparent);
            continue;
        }
        // A file that is not there, or that is refused or does not decode (said on the status
        // line), counts as missing: the slot keeps what it holds and the load goes on.
        const TPictureFileResult picture = LoadPictureFileReported(path, kStripLimit);
        if (picture.Status != TPictureFileStatus::Loaded)
            continue;
        if (!UsableStripWidth(picture.Image.width())) {
            StoreStrip(SlotEntry(n), CounterImageTable[0].StripImage, transparent);
            continue;
        }
        taken[size_t(n - 1)] = picture.Image.cacheKey();
        const auto same = std::find(taken.begin(), taken.begin() + (n - 1), picture.Image.cacheKey());
        if (same != taken.begin() + (n - 1)) {
            SlotEntry(n) = SlotEntry(int(same - taken.begin()) + 1);
            SlotEntry(n).UseTransparent = transparent;
        } else {
            StoreStrip(SlotEntry(n), picture.Image, transparent);
        }
        slot.preview->SetBackVisible(true);
        slot.preview->SetImageVisible(true);
        ShowSlotPreview(n);
    }
}

void TFPLE_Sub_CounterImageSetting::RunLayoutStep(TLayoutPageStep step) {
    switch (step) {
    case TLayoutPageStep::ResetUserCounterImages:
        // The slots' keys follow; the counters are checked once, after the files.
        m_loading = true;
        SettingReset();
        break;
    case TLayoutPageStep::CheckUserCounterImageFiles:
        UserCounterImageFileCheck();
        m_loading = false;
        CountersChanged();
        break;
    default: break;
    }
}
