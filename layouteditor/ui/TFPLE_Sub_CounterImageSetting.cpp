#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"

#include "core/AppPaths.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/ui/ICounterImageLink.h"
#include "layouteditor/ui/LayoutPictureChoice.h"
#include "mainwindow/DisplayImages.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureQueue.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {
const QString kFilter =
    QStringLiteral("全ての画像ファイル (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG);;Bitmap (*.bmp *.BMP);;"
                   "Jpeg (*.jpg *.jpeg *.JPG *.JPEG);;PNG (*.png *.PNG);;全てのファイル (*)");

CounterImageEntry& SlotEntry(int n) { return CounterImageTable[size_t(FirstUserCounterImage + n - 1)]; }

// A strip holds 15 glyphs of equal width.
bool UsableStripWidth(int width) { return width >= 1 && width % CounterGlyphCount == 0; }
QString UnusableStripWidthReason() { return QStringLiteral("画像ファイルの幅が15の倍数ではありません"); }

// A strip no counter shows yet keeps glyphs of this size (the page's preview shows less), and is
// read again larger when a counter shows it larger.
constexpr QSize kLeastGlyph(16, 24);

// Stores a copy: the table's setter makes the colour key transparent in the picture it is given.
void StoreStrip(CounterImageEntry& entry, const QImage& picture, bool transparent) {
    QImage copy = picture.copy();
    SetCounterImageFromBitmap(entry, copy, transparent);
}

// The strip, as given and transparent, is the slot's own copy of a picture read from a file, kept
// in its stead: it counts against the pictures' ceiling as that picture did. The glyphs cut from
// it to draw are not counted, as no copy made to show a picture is; a cleared slot keeps its old
// glyphs unused, so counting them would hold room nothing shows.
void CountStrip(CounterImageEntry& entry) {
    const TPictureQueue& queue = TPictureQueue::Instance();
    for (QImage* picture : {&entry.StripImage, &entry.StripImageTransparent})
        *picture = queue.Counted(*picture);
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
    // A counter that shows a strip larger than it was read for has it read again from its file.
    SetCounterImageNeedsLargerHook([this](int index) {
        const int n = index - FirstUserCounterImage + 1;
        if (n < 1 || n > kSlotCount)
            return;
        const QString& file = m_reducedFiles[size_t(n - 1)];
        if (!file.isEmpty() && !TPictureQueue::Instance().Pending(this, n))
            AskStrip(n, file);
    });
}

TFPLE_Sub_CounterImageSetting::~TFPLE_Sub_CounterImageSetting() { SetCounterImageNeedsLargerHook({}); }

TPictureShowLimit TFPLE_Sub_CounterImageSetting::StripLimit(int n) const {
    const QSize glyph =
        (m_link ? m_link->LargestGlyphShown(FirstUserCounterImage + n - 1) : QSize()).expandedTo(kLeastGlyph);
    // Each glyph of the strip kept no larger than that, in four copies (the strip and its
    // glyphs, each as given and transparent).
    return {TPictureShowLimit::TKeep::EachSide, QSize(glyph.width() * CounterGlyphCount, glyph.height()),
            CounterGlyphCount, 4};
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
    // Read in the background, so that the window answers while a large picture decodes; it
    // replaces whatever the slot still waits for. A file it cannot use is said in the message
    // dialog, as every picture page says it, and the slot keeps what it had.
    TLayoutPictureChoice choice;
    choice.pick = [this] {
        return TFileDialogs::getOpenFileName(
            this, QStringLiteral("ユーザー画像ファイルの選択"),
            QDir(AppPath()).absoluteFilePath(QStringLiteral("Layout")) + QLatin1Char('/'), kFilter);
    };
    choice.held = [this, n] { return m_slots[size_t(n - 1)].fileName->text(); };
    choice.caption = QStringLiteral("画像ファイル不適切");
    choice.keptCaption = Label_SettingTitle->text();
    choice.limit = [this, n] { return StripLimit(n); };
    choice.receiver = this;
    choice.slot = n;
    choice.rank = TPictureQueue::kRankDigitStrip;
    choice.refusal = [](const TChosenLayoutPicture& chosen) {
        return UsableStripWidth(chosen.Picture.FullSize.width()) ? QString() : UnusableStripWidthReason();
    };
    choice.take = [this, n](const TChosenLayoutPicture& chosen) {
        m_slots[size_t(n - 1)].fileName->setText(chosen.StoredName);
        TakeStrip(n, chosen.Path, chosen.Picture);
        if (m_link)
            m_link->CounterImageRefresh();
    };
    ChooseLayoutPicture(choice);
}

void TFPLE_Sub_CounterImageSetting::Button_UserImage_ClearClick(int n) {
    TPictureQueue::Instance().Forget(this, n);
    m_reducedFiles[size_t(n - 1)].clear();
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
    for (int n = 1; n <= kSlotCount; ++n) {
        TSlot& slot = m_slots[size_t(n - 1)];
        TPictureQueue::Instance().Forget(this, n);
        m_reducedFiles[size_t(n - 1)].clear();
        slot.preview->SetImage(QImage());
        slot.preview->SetBackVisible(false);
        slot.preview->SetImageVisible(false);
        const QString path = ResolveLayoutPictureName(slot.fileName->text());
        if (!LayoutPictureFileExists(path))
            continue;
        // Until the picture comes, and should it not, the counters that use the slot keep their
        // choice of it and draw the first built-in strip.
        StoreStrip(SlotEntry(n), CounterImageTable[0].StripImage, slot.transparent->isChecked());
        AskStrip(n, path);
    }
}

void TFPLE_Sub_CounterImageSetting::AskStrip(int n, const QString& path) {
    TPictureQueue::TAsk ask;
    ask.path = path;
    ask.limit = [this, n] { return StripLimit(n); };
    ask.rank = TPictureQueue::kRankDigitStrip;
    ask.receiver = this;
    ask.slot = n;
    ask.done = [this, n, path](const TPictureFileResult& picture) { StripArrived(n, path, picture); };
    TPictureQueue::Instance().Ask(std::move(ask));
}

void TFPLE_Sub_CounterImageSetting::StripArrived(int n, const QString& path, const TPictureFileResult& picture) {
    if (picture.Status != TPictureFileStatus::Loaded)
        return;
    // A picture of unusable width keeps the built-in strip; a layout's load names it as the
    // picker would refuse it.
    if (!UsableStripWidth(picture.FullSize.width())) {
        TPictureQueue::Instance().AddLoadProblem(UnusableStripWidthReason());
        return;
    }
    TakeStrip(n, path, picture);
    // Once for all the strips that come together.
    if (m_refreshOwed || !m_link)
        return;
    m_refreshOwed = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshOwed = false;
        if (m_link)
            m_link->CounterImageRefresh();
    });
}

void TFPLE_Sub_CounterImageSetting::TakeStrip(int n, const QString& path, const TPictureFileResult& picture) {
    TSlot& slot = m_slots[size_t(n - 1)];
    CounterImageEntry& entry = SlotEntry(n);
    StoreStrip(entry, picture.Image, slot.transparent->isChecked());
    CountStrip(entry);
    if (picture.Reduced)
        entry.FullGlyph = QSize(picture.FullSize.width() / CounterGlyphCount, picture.FullSize.height());
    m_reducedFiles[size_t(n - 1)] = picture.Reduced ? path : QString();
    slot.preview->SetBackVisible(true);
    slot.preview->SetImageVisible(true);
    ShowSlotPreview(n);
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
