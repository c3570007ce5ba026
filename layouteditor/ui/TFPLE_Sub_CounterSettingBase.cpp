/*
 * Provides the property page shared by the counter kinds. It builds the controls: the show switch,
 * position and size, the frame look, the rendering choice, and a stack with an image page and a
 * text page that each have five state rows. Each control is wired to a setter on the bound
 * counter, and methods here read the counter back into the controls. A counter is bound in two
 * steps, StoreCounter and then AttachCounter, after which the counter's
 * SynchronizeLayoutSettingFrame points at the page; the destructor clears that pointer. Changes to
 * the look go through WithoutEffect so that they show at once, without the counter's change
 * effect. Subclasses supply the index mapping, the picker, the cell count and a hook that runs
 * before the previews.
 */
#include "layouteditor/ui/TFPLE_Sub_CounterSettingBase.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect_FontOnly.h"
#include "core/ui/TTaggedImage.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/LayoutItemFont.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/TFPCounter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The font labels show this text until a counter's font is read into them.
const QString kNoCounter = QStringLiteral("---------------");
// Rows of the colour group and their name parts, by state.
constexpr const char* kColorRowNames[] = {"Normal", "Bonus_AlwaysON", "Bonus_Blink_On", "Bonus_Blink_Off",
                                          "Bonus_PayoutCheck"};
// The colour rows' object names are names.colorRowPrefix followed by these parts, by state.
constexpr const char* kColorRowLayoutNames[] = {"Normal", "AlwaysON", "BlinkON", "BlinkOFF", "PayoutCheck"};
// Colour parts in storage order: font colour, outline, background.
constexpr const char* kColorPartNames[] = {"FontColor", "TextBorder", "BackColor"};
// The columns of the colour group, left to right, as parts.
constexpr int kColorColumns[] = {2, 0, 1};
// These name parts are used for the image rows' buttons and previews.
constexpr const char* kImageRowNames[] = {"Normal", "Bonus_AlwaysOn", "Bonus_Blink_On", "Bonus_Blink_Off",
                                          "Bonus_PayoutCheck"};
// The image row layouts keep their own spelling ("AlwasyOn").
constexpr const char* kImageRowLayoutNames[] = {"Normal", "Bonus_AlwasyOn", "Bonus_Blink_On", "Bonus_Blink_Off",
                                                "Bonus_PayoutCheck"};
// Shared by the caption labels and the colour header's leading space, so the header labels line up
// over the colour buttons.
constexpr int kCaptionWidth = 118;

// Maps combo items 0, 1 and 2 to leading, centre and trailing. Any other index, including -1 from
// an empty list, gives leading.
TTextAlign AlignOfIndex(int index) {
    switch (index) {
    case 1: return TTextAlign::Center;
    case 2: return TTextAlign::Trailing;
    default: return TTextAlign::Leading;
    }
}
// The inverse of AlignOfIndex. Leading, and any value not listed, gives item 0.
int IndexOfAlign(TTextAlign align) {
    switch (align) {
    case TTextAlign::Center: return 1;
    case TTextAlign::Trailing: return 2;
    case TTextAlign::Leading: break;
    }
    return 0;
}

// Each item's index equals its value, so the handlers pass a thickness, margin or border index
// straight to the counter as the value.
QStringList ZeroToFive() {
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

// Object names are ASCII and read as Latin-1; the captions in the names table are read with
// fromUtf8 instead.
QString Latin(const char* text) { return QString::fromLatin1(text); }
} // namespace

TFPLE_Sub_CounterSettingBase::TFPLE_Sub_CounterSettingBase(const QString& title, const TCounterPageNames& names,
                                                           QWidget* parent)
    : TFPLE_SubFrameBase(title, parent) {
    // The controls are built and given their defaults before Connect, so the defaults set in Build
    // call no handler.
    Build(names);
    Connect();
    // Created folded; the binding opens it.
    SetOpen(false);
}

// The pointer is cleared only if it still refers to this page, since another page may have bound
// the counter since.
TFPLE_Sub_CounterSettingBase::~TFPLE_Sub_CounterSettingBase() {
    // A counter outlives the editor's pages at the end of the run: it must not call a page that
    // is gone.
    if (m_counter && m_counter->SynchronizeLayoutSettingFrame == static_cast<ILayoutSettingPage*>(this))
        m_counter->SynchronizeLayoutSettingFrame = nullptr;
}

void TFPLE_Sub_CounterSettingBase::Build(const TCounterPageNames& names) {
    QWidget* area = Rectangle_SettingBase;
    m_show = NewSwitch(area, Latin(names.show), QString::fromUtf8(names.showText));
    // The page starts with the switch on; binding a counter and reading its placement sets it to
    // the counter's visibility.
    m_show->setChecked(true);
    settingLayout()->addWidget(m_show);

    QGridLayout* grid = nullptr;
    QGroupBox* place = NewGroup(area, QStringLiteral("表示位置とサイズ"), &grid);
    m_posX = NewNumberBox(place, Latin(names.posX), -1920, 1920, 750);
    m_posY = NewNumberBox(place, Latin(names.posY), -1200, 1200, 550);
    m_width = NewNumberBox(place, Latin(names.width), 8, 1920, 750);
    m_height = NewNumberBox(place, Latin(names.height), 8, 1200, 550);
    grid->addWidget(NewLabel(place, QStringLiteral("左から")), 0, 0);
    grid->addWidget(m_posX, 0, 1);
    grid->addWidget(NewLabel(place, QStringLiteral("上から")), 0, 2);
    grid->addWidget(m_posY, 0, 3);
    grid->addWidget(NewLabel(place, QStringLiteral("幅")), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(NewLabel(place, QStringLiteral("高さ")), 1, 2);
    grid->addWidget(m_height, 1, 3);
    grid->setColumnStretch(4, 1);
    settingLayout()->addWidget(place);

    QGroupBox* look = NewGroup(area, QStringLiteral("表示枠"), &grid);
    m_backGroundColor = NewColorButton(look, Latin(names.backGroundColor));
    // Background and line colour both start at 0xFF000000.
    m_backGroundColor->setColor(0xFF000000u);
    m_shadow = NewSwitch(look, Latin(names.shadow), QStringLiteral("影を付ける"));
    // The tilt range is -180 to 180, which is the degrees value the handler passes to
    // SetFrameRotateAngle.
    m_rotateAngle = new TComboTrackBar(QString(), -180, 180, look);
    Register(m_rotateAngle, Latin(names.rotateAngle));
    // The items' order matches TCounterFrameRotateReferencePoint up to frrpLowerLeft: the handler
    // casts the index directly.
    m_rotateBasePoint = NewPopupBox(look, Latin(names.rotateBasePoint),
                                    {QStringLiteral("中央基準"), QStringLiteral("左上基準"), QStringLiteral("右上基準"),
                                     QStringLiteral("右下基準"), QStringLiteral("左下基準")});
    m_lineThickness = NewPopupBox(look, Latin(names.lineThickness), ZeroToFive());
    m_lineColor = NewColorButton(look, Latin(names.lineColor));
    m_lineColor->setColor(0xFF000000u);
    grid->addWidget(NewLabel(look, QStringLiteral("背景色")), 0, 0);
    grid->addWidget(m_backGroundColor, 0, 1);
    grid->addWidget(m_shadow, 0, 2, 1, 2);
    grid->addWidget(NewLabel(look, QStringLiteral("傾き")), 1, 0);
    grid->addWidget(m_rotateAngle, 1, 1, 1, 3);
    grid->addWidget(m_rotateBasePoint, 1, 4);
    grid->addWidget(NewLabel(look, QString::fromUtf8(names.lineThicknessText)), 2, 0);
    grid->addWidget(m_lineThickness, 2, 1);
    grid->addWidget(NewLabel(look, QString::fromUtf8(names.lineColorText)), 2, 2);
    grid->addWidget(m_lineColor, 2, 3);
    grid->setColumnStretch(5, 1);
    settingLayout()->addWidget(look);

    QGroupBox* kind = NewGroup(area, QStringLiteral("表示方法"), &grid);
    // Item 0 is image and item 1 is text, the same mapping the handler and
    // ReadValueTypeFromCounter use.
    m_valueType =
        NewPopupBox(kind, Latin(names.valueType), {QStringLiteral("画像での表示"), QStringLiteral("テキストでの表示")});
    grid->addWidget(m_valueType, 0, 0);
    grid->setColumnStretch(1, 1);
    settingLayout()->addWidget(kind);

    // The image settings and the text settings on two pages without tabs: the rendering choice
    // shows one of them. A stack shows the first page it is given at once, and showing a page
    // polishes and lays out every control on it, hidden window or not: the pages join the stack
    // while they are empty.
    m_valueTypeTabs = new QStackedWidget(area);
    m_valueTypeTabs->setObjectName(Latin(names.valueTypeTabs));
    auto* imageTab = new QWidget(m_valueTypeTabs);
    m_textTab = new QWidget(m_valueTypeTabs);
    m_valueTypeTabs->addWidget(imageTab);
    m_valueTypeTabs->addWidget(m_textTab);
    BuildImageTab(imageTab);
    BuildTextTab(m_textTab, names);
    // The count is taken before the stack is added, so it is the stack's own position in the
    // layout, which subclasses use to insert controls ahead of it.
    m_valueTypeTabsIndex = settingLayout()->count();
    settingLayout()->addWidget(m_valueTypeTabs);
    // Before the page is polished this only records page 0. event() brings it forward at Polish.
    ShowValueTypeTab(0);
}

void TFPLE_Sub_CounterSettingBase::BuildImageTab(QWidget* tab) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    QGridLayout* grid = nullptr;
    QGroupBox* images = NewGroup(tab, QStringLiteral("各状態画像"), &grid);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    grid->addLayout(rows, 0, 0);
    // These are the default captions; subclasses replace them, or keep the current text, through
    // ShowStateRow.
    const std::array<QString, 5> captions = CounterStateRowDefaultCaptions();
    for (int state = 0; state < kStateCount; ++state) {
        auto* row = new QWidget(images);
        row->setObjectName(QStringLiteral("Layout_CounterImage_") + Latin(kImageRowLayoutNames[state]));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QLabel* caption = NewLabel(row, captions[size_t(state)]);
        caption->setFixedWidth(kCaptionWidth);
        QPushButton* button =
            NewButton(row, QStringLiteral("Button_CounterImage_ImageReference_") + Latin(kImageRowNames[state]),
                      QStringLiteral("一覧"));
        button->setFixedWidth(56);
        auto* preview = new TTaggedImage(row);
        preview->SetSizeHint(QSize(210, 24));
        Register(preview, QStringLiteral("Image_CounterImage_") + Latin(kImageRowNames[state]));
        // The tag starts at the state's fallback index. ShowCounterImagePreviews replaces it with
        // the counter's mapped index, and SetCounterImageIndexToCounter pushes the tag back.
        preview->SetTag(CounterValueStateFallbacks[size_t(state)]);
        line->addWidget(caption);
        line->addWidget(button);
        line->addWidget(preview);
        line->addStretch(1);
        rows->addWidget(row);
        // Four parallel arrays indexed by state hold each row, its caption, its picker button and
        // its preview.
        m_imageRows[size_t(state)] = row;
        m_imageCaptions[size_t(state)] = caption;
        m_previewButtons[size_t(state)] = button;
        m_previews[size_t(state)] = preview;
    }
    column->addWidget(images);

    QGroupBox* calc = NewGroup(tab, QStringLiteral("表示エリア計算"), &m_calcGrid);
    m_digitWidth = NewNumberBox(calc, QStringLiteral("NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth"), 4, 200, 16);
    m_digitHeight =
        NewNumberBox(calc, QStringLiteral("NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight"), 8, 300, 24);
    m_calcBySize = NewButton(calc, QStringLiteral("Button_ImageTypeProperty_CalcAreaSize"),
                             QStringLiteral("サイズを指定して計算"));
    m_calcByStrip = NewButton(calc, QStringLiteral("Button_ImageTypeProperty_CalcAreaSize_BaseOriginal"),
                              QStringLiteral("画像(通常)の元サイズから計算"));
    m_calcGrid->addWidget(NewLabel(calc, QStringLiteral("一桁幅")), 1, 0);
    m_calcGrid->addWidget(m_digitWidth, 1, 1);
    m_calcGrid->addWidget(NewLabel(calc, QStringLiteral("一桁高さ")), 1, 2);
    m_calcGrid->addWidget(m_digitHeight, 1, 3);
    m_calcGrid->addWidget(m_calcBySize, 2, 0, 1, 2);
    m_calcGrid->addWidget(m_calcByStrip, 2, 2, 1, 3);
    m_calcGrid->setColumnStretch(5, 1);
    column->addWidget(calc);
}

void TFPLE_Sub_CounterSettingBase::BuildTextTab(QWidget* tab, const TCounterPageNames& names) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    QGridLayout* grid = nullptr;
    QGroupBox* font = NewGroup(tab, QStringLiteral("フォント"), &grid);
    m_fontName = NewLabel(font, kNoCounter, Latin(names.fontName));
    m_fontSize = NewLabel(font, kNoCounter, Latin(names.fontSize));
    // Font names come from the system and the layout file: never markup.
    m_fontName->setTextFormat(Qt::PlainText);
    m_fontSize->setTextFormat(Qt::PlainText);
    m_fontSelect = NewButton(font, Latin(names.fontSelect), QStringLiteral("フォント選択"));
    m_fontHorz = NewPopupBox(font, Latin(names.fontHorz),
                             {QStringLiteral("左揃え"), QStringLiteral("中央"), QStringLiteral("右揃え")});
    m_fontVert = NewPopupBox(font, Latin(names.fontVert),
                             {QStringLiteral("上揃え"), QStringLiteral("中央"), QStringLiteral("下揃え")});
    m_margin = NewPopupBox(font, Latin(names.margin), ZeroToFive());
    m_border = NewPopupBox(font, Latin(names.border), ZeroToFive());
    grid->addWidget(NewLabel(font, QStringLiteral("フォント名")), 0, 0);
    grid->addWidget(m_fontName, 0, 1, 1, 3);
    grid->addWidget(NewLabel(font, QStringLiteral("サイズ")), 1, 0);
    grid->addWidget(m_fontSize, 1, 1);
    grid->addWidget(m_fontSelect, 1, 2, 1, 2);
    grid->addWidget(NewLabel(font, QStringLiteral("水平位置")), 2, 0);
    grid->addWidget(m_fontHorz, 2, 1);
    grid->addWidget(NewLabel(font, QStringLiteral("垂直位置")), 2, 2);
    grid->addWidget(m_fontVert, 2, 3);
    grid->addWidget(NewLabel(font, QStringLiteral("余白量")), 3, 0);
    grid->addWidget(m_margin, 3, 1);
    grid->addWidget(NewLabel(font, QStringLiteral("縁取り幅")), 3, 2);
    grid->addWidget(m_border, 3, 3);
    grid->setColumnStretch(4, 1);
    column->addWidget(font);

    QGroupBox* colors = NewGroup(tab, QStringLiteral("表示色"), &grid);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    grid->addLayout(rows, 0, 0);
    {
        auto* header = new QHBoxLayout;
        // The leading space equals a caption's width plus the layout's spacing, so each 64-wide
        // header label sits over a 64-wide button column.
        header->addSpacing(kCaptionWidth + header->spacing());
        for (const QString& text : {QStringLiteral("背景色"), QStringLiteral("文字色"), QStringLiteral("縁取り色")}) {
            QLabel* l = NewLabel(colors, text);
            l->setFixedWidth(64);
            l->setAlignment(Qt::AlignCenter);
            header->addWidget(l);
        }
        header->addStretch(1);
        rows->addLayout(header);
    }
    const std::array<QString, 5> captions = CounterStateRowDefaultCaptions();
    for (int state = 0; state < kStateCount; ++state) {
        auto* row = new QWidget(colors);
        row->setObjectName(Latin(names.colorRowPrefix) + Latin(kColorRowLayoutNames[state]));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QLabel* caption = NewLabel(row, captions[size_t(state)]);
        caption->setFixedWidth(kCaptionWidth);
        line->addWidget(caption);
        // Here `column` is a colour part, taken in display order. Each button is stored under its
        // part, so m_colors[state] stays in the order font, outline, background while the row
        // shows background first.
        for (int column : kColorColumns) {
            TColorButton* b = NewColorButton(row, Latin(names.colorPrefix) + Latin(kColorRowNames[state]) +
                                                      QLatin1Char('_') + Latin(kColorPartNames[column]));
            // Part 2, the background, starts at 0x00000000, while the font and outline colours
            // start at 0xFF000000.
            b->setColor(column == 2 ? 0x00000000u : 0xFF000000u);
            b->setFixedWidth(64);
            m_colors[size_t(state)][size_t(column)] = b;
            line->addWidget(b);
        }
        line->addStretch(1);
        rows->addWidget(row);
        m_colorRows[size_t(state)] = row;
        m_colorCaptions[size_t(state)] = caption;
    }
    column->addWidget(colors);
}

void TFPLE_Sub_CounterSettingBase::Connect() {
    // Every handler checks for a bound counter, so changing a control while no counter is bound
    // changes only the control.
    connect(m_show, &QCheckBox::toggled, this, [this](bool on) {
        if (m_counter)
            m_counter->setVisible(on);
    });
    // Both position boxes call one slot, which reads both values, so a change to either sets the
    // full position.
    for (QSpinBox* box : {m_posX, m_posY})
        connect(box, &QSpinBox::valueChanged, this, &TFPLE_Sub_CounterSettingBase::PositionChanged);
    for (QSpinBox* box : {m_width, m_height})
        connect(box, &QSpinBox::valueChanged, this, &TFPLE_Sub_CounterSettingBase::SizeChanged);
    connect(m_backGroundColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (m_counter)
            WithoutEffect([&] { m_counter->SetCounterBackGroundColor(c); });
    });
    connect(m_rotateAngle, &TComboTrackBar::valueChanged, this, [this](int degrees) {
        if (m_counter)
            m_counter->SetFrameRotateAngle(degrees);
    });
    connect(m_rotateBasePoint, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Indexes past frrpLowerLeft and the -1 of an empty list are dropped instead of being cast
        // to the enum.
        if (m_counter && index >= 0 && index <= int(frrpLowerLeft))
            m_counter->SetFrameRotateReferencePoint(TCounterFrameRotateReferencePoint(index));
    });
    connect(m_lineThickness, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter && index >= 0)
            m_counter->SetFrameBoxLineThickness(index);
    });
    connect(m_lineColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (m_counter)
            m_counter->SetFrameBoxLineColor(c);
    });
    connect(m_shadow, &QCheckBox::toggled, this, [this](bool on) {
        if (m_counter)
            m_counter->SetUseShadowEffect(on);
    });
    connect(m_valueType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_counter || index < 0)
            return;
        // The stack page is switched before the counter's type is set. An unbound page neither
        // switches pages nor sets a type.
        ShowValueTypeTab(index);
        m_counter->SetCounterValueType(index == 1 ? cvtText : cvtImage);
    });
    connect(m_fontHorz, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter)
            WithoutEffect([&] { m_counter->SetCounterTextAlignHriz(AlignOfIndex(index)); });
    });
    connect(m_fontVert, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter)
            WithoutEffect([&] { m_counter->SetCounterTextAlignVert(AlignOfIndex(index)); });
    });
    connect(m_margin, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter && index >= 0)
            WithoutEffect([&] { m_counter->SetCounterTextDrawMargin(index); });
    });
    connect(m_border, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter && index >= 0)
            WithoutEffect([&] { m_counter->SetTextBorderThickness(index); });
    });
    for (int state = 0; state < kStateCount; ++state)
        for (int part = 0; part < 3; ++part)
            connect(m_colors[size_t(state)][size_t(part)], &TColorButton::colorChanged, this,
                    [this, state, part](TAlphaColor c) { StateColorChanged(state, part, c); });
    // Each picker button passes its state, and the subclass decides which states open a picker.
    for (int state = 0; state < kStateCount; ++state)
        connect(m_previewButtons[size_t(state)], &QPushButton::clicked, this, [this, state] {
            if (m_counter)
                OpenImagePicker(state);
        });
    connect(m_fontSelect, &QPushButton::clicked, this, [this] {
        // The dialog gets the font target, which StoreCounter points at the bound counter, so the
        // chosen font goes to that counter.
        if (m_counter)
            Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&m_fontTarget);
    });
    connect(m_calcBySize, &QPushButton::clicked, this, &TFPLE_Sub_CounterSettingBase::CalcAreaBySize);
    connect(m_calcByStrip, &QPushButton::clicked, this, &TFPLE_Sub_CounterSettingBase::CalcAreaByStrip);
}

void TFPLE_Sub_CounterSettingBase::RedrawLookWithoutEffect(TFPCounter* counter) {
    // A plain refresh of a frame-in counter draws only into its second image, which slides in
    // with the next value: the look would show only then. Setting the rendering choice again
    // draws the value image itself, without an effect.
    counter->SetCounterEffectStop_NowLayotEditing(true);
    counter->SetCounterValueType(counter->CounterValueType());
    counter->SetCounterEffectStop_NowLayotEditing(false);
}

TFPLE_Sub_CounterSettingBase::TBindDrawHold::TBindDrawHold(TFPCounter* counter)
    : m_counter(counter), m_drawing(counter && counter->CounterDrawEnabled) {
    if (m_counter)
        m_counter->CounterDrawEnabled = false;
}

TFPLE_Sub_CounterSettingBase::TBindDrawHold::~TBindDrawHold() {
    // A counter that was already held, for example by a layout step, is left held and is not
    // redrawn here.
    if (!m_counter || !m_drawing)
        return;
    m_counter->CounterDrawEnabled = true;
    RedrawLookWithoutEffect(m_counter);
}

// m_counter must be bound: every caller checks it first. The change effect is stopped while apply
// runs, and the look is then redrawn, so the change shows at once rather than with the next value.
template <typename F> void TFPLE_Sub_CounterSettingBase::WithoutEffect(F&& apply) {
    m_counter->SetCounterEffectStop_NowLayotEditing(true);
    apply();
    m_counter->SetCounterEffectStop_NowLayotEditing(false);
    RedrawLookWithoutEffect(m_counter);
}

// Storing does not attach. The caller can fill the controls from the counter before AttachCounter
// makes the counter point back at the page.
void TFPLE_Sub_CounterSettingBase::StoreCounter(TFPCounter* counter) {
    m_counter = counter;
    m_fontTarget.SetCounter(counter);
}

void TFPLE_Sub_CounterSettingBase::AttachCounter(TFPCounter* counter, const QString& hint) {
    // The counter must not be null. Its SynchronizeLayoutSettingFrame is the pointer the
    // destructor clears.
    counter->SynchronizeLayoutSettingFrame = static_cast<ILayoutSettingPage*>(this);
    counter->SetHint(hint);
    counter->SetShowHint(true);
}

QGraphicsObject* TFPLE_Sub_CounterSettingBase::LayoutItem() const { return m_counter.data(); }

TFPCounter* TFPLE_Sub_CounterSettingBase::BoundCounter() const { return m_counter.data(); }

int TFPLE_Sub_CounterSettingBase::ValueTypeTabIndex() const { return m_valueTypeTab; }

void TFPLE_Sub_CounterSettingBase::ShowValueTypeTab(int index) {
    // The index is always recorded, so a page chosen before polish is still the one brought
    // forward at Polish.
    m_valueTypeTab = index;
    // Bringing a page forward shows it, which polishes and lays out its controls: a frame whose
    // editor page has never been on screen does that when it is polished, as that page first
    // shows.
    if (testAttribute(Qt::WA_WState_Polished))
        BringValueTypeTabForward();
}

void TFPLE_Sub_CounterSettingBase::BringValueTypeTabForward() {
    // Only the page shown counts in the frame's height.
    for (int i = 0; i < m_valueTypeTabs->count(); ++i)
        m_valueTypeTabs->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                                  i == m_valueTypeTab ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_valueTypeTabs->setCurrentIndex(m_valueTypeTab);
    // Before the frame shows, its layout gives the stack its size.
    if (isVisible())
        m_valueTypeTabs->adjustSize();
}

bool TFPLE_Sub_CounterSettingBase::event(QEvent* event) {
    // The base class handles the event first; after a Polish the recorded page is brought forward.
    const bool handled = TFPLE_SubFrameBase::event(event);
    if (event->type() == QEvent::Polish)
        BringValueTypeTabForward();
    return handled;
}

void TFPLE_Sub_CounterSettingBase::PositionChanged() {
    if (!m_counter)
        return;
    WithoutEffect([&] {
        // The position is stored in the counter's basic position after it moves, and
        // ReselectLayoutItem runs only after the redraw.
        m_counter->setPos(m_posX->value(), m_posY->value());
        m_counter->StoreBasicObjectPositionWidth();
    });
    ReselectLayoutItem();
}

void TFPLE_Sub_CounterSettingBase::SizeChanged() {
    if (!m_counter)
        return;
    WithoutEffect([&] {
        m_counter->SetSize(QSizeF(m_width->value(), m_height->value()));
        m_counter->StoreBasicObjectPositionWidth();
        // The counter is refreshed inside the same hold as the resize, so it is drawn at the new
        // size without a change effect.
        m_counter->CounterRefresh();
    });
    ReselectLayoutItem();
}

void TFPLE_Sub_CounterSettingBase::StateColorChanged(int state, int part, TAlphaColor color) {
    if (!m_counter)
        return;
    // The state index is cast to the look slot, so states 0 to 4 must match TCounterLookSlot's
    // order.
    const auto slot = TCounterLookSlot(state);
    WithoutEffect([&] {
        switch (part) {
        case 0: m_counter->SetTextFontColor(slot, color); break;
        case 1: m_counter->SetTextBorderColor(slot, color); break;
        // Part 2, and any other value, sets the background colour.
        default: m_counter->SetTextBackColor(slot, color); break;
        }
    });
}

void TFPLE_Sub_CounterSettingBase::ShowStateRow(int state, bool visible, const QString& imageCaption,
                                                const QString& colorCaption) {
    // Hiding a row keeps its controls and their values. The colours and tags of hidden rows are
    // still pushed to the counter and read back from it.
    SetControlShown(m_imageRows[size_t(state)], visible);
    SetControlShown(m_colorRows[size_t(state)], visible);
    m_imageCaptions[size_t(state)]->setText(imageCaption);
    m_colorCaptions[size_t(state)]->setText(colorCaption);
}

void TFPLE_Sub_CounterSettingBase::ShowCounterImagePreviews() {
    if (!m_counter)
        return;
    // The subclass hook runs first, so the ratio page has its format set before the cell count or
    // previews are used.
    BeforeCounterImagePreviews();
    for (int state = 0; state < kStateCount; ++state) {
        const int index = PreviewIndex(state, m_counter->ImageIndex(TCounterLookSlot(state)));
        TTaggedImage* preview = m_previews[size_t(state)];
        preview->SetImage(CounterImagePreviewPicture(index));
        // The tag keeps the mapped index, so SetCounterImageIndexToCounter can map it back through
        // PushIndex.
        preview->SetTag(index);
    }
}

void TFPLE_Sub_CounterSettingBase::SetCounterImageIndexToCounter() {
    if (!m_counter)
        return;
    for (int state = 0; state < kStateCount; ++state)
        m_counter->SetImageIndex(TCounterLookSlot(state), PushIndex(state, m_previews[size_t(state)]->Tag()));
    ShowCounterImagePreviews();
}

void TFPLE_Sub_CounterSettingBase::SetCounterTextColorToCounter() {
    if (!m_counter)
        return;
    // All fifteen colours are set inside one hold, so the counter is redrawn once; the font
    // settings are then read back into the controls.
    WithoutEffect([&] {
        for (int state = 0; state < kStateCount; ++state) {
            const auto slot = TCounterLookSlot(state);
            m_counter->SetTextFontColor(slot, m_colors[size_t(state)][0]->color());
            m_counter->SetTextBorderColor(slot, m_colors[size_t(state)][1]->color());
            m_counter->SetTextBackColor(slot, m_colors[size_t(state)][2]->color());
        }
    });
    GetCounterFontSettingFromCounter();
}

void TFPLE_Sub_CounterSettingBase::ShowCounterFont(const QFont& font) {
    m_fontName->setText(ShownFontName(font.family()));
    // The label keeps its own size; only the family, bold and italic come from the counter's font.
    QFont shown = m_fontName->font();
    shown.setFamily(DrawingFont(font).family());
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    m_fontName->setFont(shown);
    // A font given by point size has a pixelSize() of -1, so QFontInfo is used to resolve the size
    // in pixels.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    m_fontSize->setText(QString::number(size));
}

void TFPLE_Sub_CounterSettingBase::GetCounterFontSettingFromCounter() {
    if (!m_counter)
        return;
    ShowCounterFont(m_counter->CounterTextFont());
    const TCounterSettings& s = m_counter->Settings();
    SetControlValue_Int(m_fontHorz, IndexOfAlign(s.workTextDrawAlignHriz));
    SetControlValue_Int(m_fontVert, IndexOfAlign(s.workTextDrawAlignVert));
    // The margin and border values are used as item indexes: a margin of 3 selects the item "3".
    SetControlValue_Int(m_margin, s.workTextDrawMargin);
    SetControlValue_Int(m_border, s.workTextBorderThickness);
    for (int state = 0; state < kStateCount; ++state) {
        const auto slot = TCounterLookSlot(state);
        SetControlValue_Color(m_colors[size_t(state)][0], s.TextFontColor(slot));
        SetControlValue_Color(m_colors[size_t(state)][1], s.TextBorderColor(slot));
        SetControlValue_Color(m_colors[size_t(state)][2], s.TextBackColor(slot));
    }
}

void TFPLE_Sub_CounterSettingBase::ReadPlacementFromCounter() {
    // There is no null check here; the only caller shown checks m_counter first.
    TFPCounter* c = m_counter;
    SetControlValue_Bool(m_show, c->isVisible());
    // Floor, not truncation: an x of -3.2 shows as -4 and an x of 10.7 shows as 10.
    SetControlValue_Int(m_posX, int(std::floor(c->x())));
    SetControlValue_Int(m_posY, int(std::floor(c->y())));
    SetControlValue_Int(m_width, int(std::floor(c->Width())));
    SetControlValue_Int(m_height, int(std::floor(c->Height())));
    SetControlValue_Color(m_backGroundColor, c->CounterBackGroundColor());
    SetControlValue_Int(m_rotateBasePoint, int(c->FrameRotateReferencePoint()));
    SetControlValue_Int(m_rotateAngle, c->FrameRotateAngle());
    SetControlValue_Int(m_lineThickness, c->Settings().workFrameBoxLineThickness);
    SetControlValue_Color(m_lineColor, c->FrameBoxLineColor());
    SetControlValue_Bool(m_shadow, c->Settings().workUseShadowEffect);
}

void TFPLE_Sub_CounterSettingBase::ReadValueTypeFromCounter() {
    // This also needs a bound counter. Text gives item 1, and every other type gives item 0.
    SetControlValue_Int(m_valueType, m_counter->CounterValueType() == cvtText ? 1 : 0);
}

void TFPLE_Sub_CounterSettingBase::SetValueTypeControl(int itemIndex) { SetControlValue_Int(m_valueType, itemIndex); }

void TFPLE_Sub_CounterSettingBase::CalcAreaBySize() {
    if (!m_counter)
        return;
    // The area comes from the digit size in the boxes and the subclass's cell count, and is
    // written into the height and width boxes.
    const QSize area = CounterAreaOfCells(m_digitWidth->value(), m_digitHeight->value(), CalcAreaCells());
    SetControlValue_Int(m_height, area.height());
    SetControlValue_Int(m_width, area.width());
}

void TFPLE_Sub_CounterSettingBase::CalcAreaByStrip() {
    if (!m_counter)
        return;
    const QSize cell = CounterImageCellSize(m_counter->ImageIndex(clsNormal));
    // An empty cell, as when the normal image has no strip, leaves all four boxes unchanged.
    if (cell.isEmpty())
        return;
    // The digit boxes take the strip's cell size first, so that size is the one the area is
    // computed from.
    SetControlValue_Int(m_digitHeight, cell.height());
    SetControlValue_Int(m_digitWidth, cell.width());
    const QSize area = CounterAreaOfCells(cell.width(), cell.height(), CalcAreaCells());
    SetControlValue_Int(m_height, area.height());
    SetControlValue_Int(m_width, area.width());
}

void TFPLE_Sub_CounterSettingBase::RunLayoutStep(TLayoutPageStep step) {
    // A page with no counter bound ignores every step.
    if (!m_counter)
        return;
    switch (step) {
    // While drawing is held, the index and colour pushes from the following steps do not draw the
    // counter.
    case TLayoutPageStep::HoldItemDrawing: m_counter->CounterDrawEnabled = false; break;
    case TLayoutPageStep::PushCounterImageIndexes: SetCounterImageIndexToCounter(); break;
    case TLayoutPageStep::PushCounterTextColors: SetCounterTextColorToCounter(); break;
    case TLayoutPageStep::DrawHeldItem:
        // Unlike TBindDrawHold, this step turns drawing on whatever its state was before the hold.
        m_counter->CounterDrawEnabled = true;
        // Drawn with everything in place, without a change effect for the look itself.
        RedrawLookWithoutEffect(m_counter);
        break;
    default: break;
    }
}

TLayoutFont TFPLE_Sub_CounterSettingBase::ItemLayoutFont() const {
    TLayoutFont f;
    // With no counter bound, the result is a default-built TLayoutFont.
    if (!m_counter)
        return f;
    return LayoutFontOfItemFont(m_counter->CounterTextFont(), TAlphaColor(m_counter->CounterTextFontColor()));
}

void TFPLE_Sub_CounterSettingBase::SetItemLayoutFont(const TLayoutFont& f) {
    if (!m_counter)
        return;
    // A counter takes family, size and style; its text colours come from its state colours.
    QFont font = m_counter->CounterTextFont();
    // The counter's current font is the base, so anything the layout font leaves unset keeps the
    // counter's value.
    ApplyLayoutFont(font, f);
    WithoutEffect([&] { m_counter->SetCounterTextFont(font); });
}
