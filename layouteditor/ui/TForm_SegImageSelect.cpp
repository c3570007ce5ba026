/*
 * Provides a popup that lists the counter image table as clickable preview rows, so the user can
 * pick the image for one look slot of a counter. ImageSelectShow fills the rows from the table,
 * places the popup next to the preview image and highlights the preview's current tag. Clicking a
 * row emits clicked(index) into SetSelectImageIndex. The OK button writes the chosen index into
 * the target counter, syncs the counter's page and tells the link to refresh. Form_SegImageSelect
 * hands out one shared picker, recorded in g_picker by the first constructor to run.
 */
#include "layouteditor/ui/TForm_SegImageSelect.h"

#include "core/ui/StartupProgress.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/ICounterImageLink.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/ui/TFPCounter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The QPointer clears itself when the picker is deleted, which lets Form_SegImageSelect build a
// new one afterwards.
QPointer<TForm_SegImageSelect> g_picker;
std::function<TForm_SegImageSelect*()> g_maker;

// For example, index 3 gives n = 4 and the caption 既定４, while index 19 gives n = 10 and the
// caption ユーザー10.
QString ItemCaption(int index) {
    // "既定１" .. "既定９", "既定10"; "ユーザー１" .. "ユーザー９", "ユーザー10".
    const int n = index % 10 + 1;
    const QString number = n == 10 ? QStringLiteral("10") : QString(QChar(u'０' + n));
    return (index < 10 ? QStringLiteral("既定") : QStringLiteral("ユーザー")) + number;
}
} // namespace

TFPSegImageItem::TFPSegImageItem(int tableIndex, const QString& caption, QWidget* parent)
    : QFrame(parent), m_index(tableIndex) {
    // The object name numbers from 1 within each half, so table index 12 becomes
    // FPSegImageItem_User3.
    setObjectName(tableIndex < 10 ? QStringLiteral("FPSegImageItem_Default%1").arg(tableIndex + 1)
                                  : QStringLiteral("FPSegImageItem_User%1").arg(tableIndex - 9));
    setFixedHeight(TForm_SegImageSelect::kItemHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    Label_Caption = new QLabel(caption, this);
    Label_Caption->setObjectName(QStringLiteral("Label_Caption"));
    Label_Caption->setFixedWidth(60);
    // The caption and image ignore the mouse, so every click in the row reaches mousePressEvent
    // and emits the row's index.
    Label_Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image_SegItem = new TTaggedImage(this);
    Image_SegItem->setObjectName(QStringLiteral("Image_SegItem"));
    Image_SegItem->SetSizeHint(QSize(176, 24));
    Image_SegItem->SetTag(tableIndex);
    Image_SegItem->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(Label_Caption);
    row->addWidget(Image_SegItem);
    row->addStretch(1);
    SetHighlighted(false);
}

void TFPSegImageItem::SetHighlighted(bool on) {
    m_highlighted = on;
    setStyleSheet(on ? QStringLiteral("TFPSegImageItem { border: 2px solid #FF0000; background: transparent; }")
                     : QStringLiteral("TFPSegImageItem { border: 1px solid #D3D3D3; background: transparent; }"));
}

void TFPSegImageItem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit clicked(m_index);
}

TForm_SegImageSelect::TForm_SegImageSelect(ICounterImageLink* link, QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_link(link) {
    // This pairs with StepProgramCloseProgress in the destructor.
    StepStartupProgress();
    // Only the first picker built is recorded; any later one is not returned by
    // Form_SegImageSelect.
    if (!g_picker)
        g_picker = this;
    setObjectName(QStringLiteral("Form_SegImageSelect"));
    setWindowTitle(QStringLiteral("使用画像の選択"));
    setFixedWidth(270);
    setStyleSheet(QStringLiteral("#Form_SegImageSelect { background: #FFF8DC; border: 2px solid #8B7D6B; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);

    VertScrollBox_Items = new QScrollArea(this);
    VertScrollBox_Items->setObjectName(QStringLiteral("VertScrollBox_Items"));
    VertScrollBox_Items->setWidgetResizable(true);
    VertScrollBox_Items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollBox_Items->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    // m_items[i] holds table index i, and SetSelectImageIndex and FillItems depend on that.
    for (int i = 0; i < CounterImageTableSize; ++i) {
        auto* item = new TFPSegImageItem(i, ItemCaption(i), content);
        connect(item, &TFPSegImageItem::clicked, this, &TForm_SegImageSelect::SetSelectImageIndex);
        m_list->addWidget(item);
        m_items[size_t(i)] = item;
    }
    m_list->addStretch(1);
    VertScrollBox_Items->setWidget(content);
    column->addWidget(VertScrollBox_Items, 1);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(8, 4, 8, 4);
    Button_OK = new QPushButton(QStringLiteral("決定"), bar);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), bar);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(Button_OK);
    buttons->addWidget(Button_Cancel);
    column->addWidget(bar);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_SegImageSelect::Button_OKClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TForm_SegImageSelect::Button_CancelClick);
    SetClientHeight();
}

TForm_SegImageSelect::~TForm_SegImageSelect() { StepProgramCloseProgress(); }

void TForm_SegImageSelect::SettargetCounter(TFPCounter* counter) { workTargetCounter = counter; }

TFPCounter* TForm_SegImageSelect::targetCounter() const { return workTargetCounter.data(); }

void TForm_SegImageSelect::SetClientHeight() {
    // Six entries show; the others scroll.
    setFixedHeight(6 * kItemHeight + kButtonBarHeight + 4);
}

void TForm_SegImageSelect::FillItems() {
    for (int i = 0; i < CounterImageTableSize; ++i) {
        TFPSegImageItem* item = m_items[size_t(i)];
        item->SetHighlighted(false);
        // A table entry with a zero strip width is treated as empty, so its row is hidden and
        // shows no image.
        const bool filled = CounterImageTable[size_t(i)].StripWidth > 0;
        item->Image_SegItem->SetImage(filled ? CounterImagePreviewPicture(i) : QImage());
        item->setVisible(filled);
    }
}

void TForm_SegImageSelect::ImageSelectShow(TTaggedImage* image) {
    workTargetImage = image;
    FillItems();
    SetClientHeight();
    if (image) {
        // Below the preview, or above it where the screen ends.
        QPoint at = image->mapToGlobal(QPoint(0, image->height()));
        const QScreen* screen = image->screen() ? image->screen() : QApplication::primaryScreen();
        if (screen && at.y() + height() > screen->geometry().bottom())
            at.ry() -= height();
        move(at);
        SetSelectImageIndex(image->Tag());
    }
    show();
    raise();
    // The range check guards the vector access. If the tag was out of range, the index kept from
    // the previous selection is the one scrolled into view.
    if (workSelectImageIndex >= 0 && workSelectImageIndex < CounterImageTableSize)
        VertScrollBox_Items->ensureWidgetVisible(m_items[size_t(workSelectImageIndex)]);
}

void TForm_SegImageSelect::SetSelectImageIndex(int index) {
    for (TFPSegImageItem* item : m_items)
        item->SetHighlighted(false);
    // An out-of-range index clears every highlight but leaves workSelectImageIndex unchanged.
    if (index < 0 || index >= CounterImageTableSize)
        return;
    m_items[size_t(index)]->SetHighlighted(true);
    workSelectImageIndex = index;
}

void TForm_SegImageSelect::Button_OKClick() {
    if (TFPCounter* counter = workTargetCounter.data()) {
        counter->SetImageIndex(TCounterLookSlot(workTargetCounterImageType), workSelectImageIndex);
        // The counter's page shows the choice (and keeps it for the next save).
        counter->CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
    }
    // The link is refreshed even when the target counter has gone away.
    if (m_link)
        m_link->CounterImageRefresh();
    close();
}

void TForm_SegImageSelect::Button_CancelClick() { close(); }

void SetSegImageSelectMaker(std::function<TForm_SegImageSelect*()> maker) { g_maker = std::move(maker); }

TForm_SegImageSelect* Form_SegImageSelect() {
    // The maker's return value is ignored: a maker counts only by constructing a picker, which
    // then records itself in g_picker.
    if (!g_picker && g_maker)
        g_maker();
    if (!g_picker) {
        auto* picker = new TForm_SegImageSelect;
        // A fallback picker has no parent, so it is deleted through deleteLater when the
        // application is about to quit.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, picker, &QObject::deleteLater);
    }
    return g_picker;
}
