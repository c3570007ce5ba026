/*
 * Draws one sub-counter tile and relays between its counter core and the screen. The constructor
 * places four labels at fixed rects and six hidden icon buttons, registers the tile as the core's
 * view, and shows the button row for the current setting. The core's callbacks land in the Show
 * methods, which update the labels and mirror values into the linked main-window items when there
 * are any. Mouse clicks and button presses first move focus through the group by tag, then call
 * the core. The destructor unregisters the view.
 */
#include "extras/ui/TFPSubCounter.h"

#include "extras/ISubCounterMainItems.h"
#include "extras/SoundEffects.h"
#include "extras/TSubCounterGroup.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <array>
#include <memory>

namespace {
// The value font starts at this size, and FitValueFont shrinks it from here one pixel at a time.
constexpr int kValueFontMax = 42;
constexpr int kButtonSize = 24;
// Buttons sit below the ratio/mode row, which ends at 69 + 15 = 84, and they end at 88 + 24 = 112,
// inside the 117-pixel tile.
constexpr int kButtonTop = 88;
// Label rects in tile coordinates: caption on top, the value box under it, then ratio on the left
// and mode on the right of one 15-pixel row.
constexpr QRect kCaptionRect(2, 2, 96, 19);
constexpr QRect kValueRect(3, 22, 94, 46);
constexpr QRect kRatioRect(4, 69, 60, 15);
constexpr QRect kModeRect(60, 69, 36, 15);

// The enumerator order is the index into the six-entry icon array, from Plus = 0 to Stop = 5.
enum class TIcon { Plus, Minus, Clear, AutoUp, AutoDown, Stop };

// The buttons' pictures, drawn here: white symbols on a dark rounded square.
QIcon ButtonIcon(TIcon kind) {
    // The pixmap has twice the pixels at device pixel ratio 2, so 48 x 48 pixels show as 24 x 24
    // logical and stay sharp on high-density screens. All drawing below uses logical coordinates.
    QPixmap pm(2 * kButtonSize, 2 * kButtonSize);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, kButtonSize - 2, kButtonSize - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3F, 0x47));
    p.drawRoundedRect(box, 4, 4);
    const QPointF c = box.center();
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    switch (kind) {
    case TIcon::Plus:
        p.drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 6), QPointF(c.x(), c.y() + 6));
        break;
    case TIcon::Minus: p.drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y())); break;
    case TIcon::Clear:
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: starting at 45° and spanning 270° leaves a 90°
        // gap, giving an open circle.
        p.drawArc(QRectF(c.x() - 6, c.y() - 6, 12, 12), 45 * 16, 270 * 16);
        break;
    case TIcon::AutoUp:
    case TIcon::AutoDown: {
        // d flips the triangle. For AutoUp, d = -1 puts the tip at c.y() - 6 and the base at c.y()
        // + 4, so it points up. AutoDown mirrors this.
        const double d = kind == TIcon::AutoUp ? -1 : 1;
        QPainterPath tri;
        tri.moveTo(c.x(), c.y() + 6 * d);
        tri.lineTo(c.x() - 6, c.y() - 4 * d);
        tri.lineTo(c.x() + 6, c.y() - 4 * d);
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kind == TIcon::AutoUp ? QColor(0xFF, 0x9A, 0x3C) : QColor(0x5C, 0xC8, 0xFF));
        p.drawPath(tri);
        break;
    }
    case TIcon::Stop:
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 10));
        break;
    }
    return QIcon(pm);
}

} // namespace

struct TSubCounterButtonIcons {
    std::array<QIcon, 6> icon;
};

namespace {
// Eight tiles show the same six pictures: the tiles that exist share one set, made when the first
// of them is.
std::shared_ptr<const TSubCounterButtonIcons> SharedButtonIcons() {
    // The static weak pointer keeps no icons alive by itself. Once every tile holding the set is
    // destroyed, the next tile draws a fresh set.
    static std::weak_ptr<const TSubCounterButtonIcons> shared;
    if (std::shared_ptr<const TSubCounterButtonIcons> icons = shared.lock())
        return icons;
    auto icons = std::make_shared<TSubCounterButtonIcons>();
    // Each picture is stored at its enumerator's value, so Stop lands in icon[5].
    for (TIcon kind : {TIcon::Plus, TIcon::Minus, TIcon::Clear, TIcon::AutoUp, TIcon::AutoDown, TIcon::Stop})
        icons->icon[size_t(kind)] = ButtonIcon(kind);
    shared = icons;
    return icons;
}

QLabel* NewLabel(QWidget* parent, const QRect& rect, int pixelSize, Qt::Alignment align, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(rect);
    l->setAlignment(align);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    l->setFont(f);
    // Clicks on the labels are clicks on the tile.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

TFPSubCounter::TFPSubCounter(int tag, QWidget* parent)
    : QWidget(parent), m_tag(tag), m_icons(SharedButtonIcons()) {
    // Object names count from 1: tag 0 becomes "FPSubCounter1".
    setObjectName(QStringLiteral("FPSubCounter%1").arg(tag + 1));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);

    Label_Caption = NewLabel(this, kCaptionRect, 16, Qt::AlignCenter, QStringLiteral("項目"));
    Label_CounterValue =
        NewLabel(this, kValueRect, kValueFontMax, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    // Auto-fill is needed for the label to paint its Window colour, which acts as the value box.
    Label_CounterValue->setAutoFillBackground(true);
    QPalette pal = Label_CounterValue->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(m_valueBoxColor));
    pal.setColor(QPalette::WindowText, Qt::white);
    Label_CounterValue->setPalette(pal);
    Label_CounterValue->setContentsMargins(2, 0, 3, 0);
    Label_CountMode = NewLabel(this, kModeRect, 11, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("---"));
    Label_CountRatio = NewLabel(this, kRatioRect, 11, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-/---.-"));

    // Each button starts hidden; RefreshCountModeDisplay shows only the ones the trigger type
    // uses. The click handler is bound as a member-function pointer.
    auto button = [this](TIcon icon, const char* name, const QString& tip, void (TFPSubCounter::*click)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(kButtonSize, kButtonSize);
        b->setIcon(m_icons->icon[size_t(icon)]);
        b->setIconSize(QSize(kButtonSize, kButtonSize));
        b->setAutoRaise(true);
        b->setToolTip(tip);
        // The window keeps the keyboard: keys drive the counters, not the buttons.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QToolButton::clicked, this, click);
        return b;
    };
    Button_Plus = button(TIcon::Plus, "plus", QStringLiteral("加算"), &TFPSubCounter::ButtonPlusClick);
    Button_Minus = button(TIcon::Minus, "minus", QStringLiteral("減算"), &TFPSubCounter::ButtonMinusClick);
    Button_Clear = button(TIcon::Clear, "clear", QStringLiteral("クリア"), &TFPSubCounter::ButtonClearClick);
    Button_AutoUp =
        button(TIcon::AutoUp, "autoUp", QStringLiteral("カウントアップ開始"), &TFPSubCounter::ButtonAutoUpClick);
    Button_AutoDown =
        button(TIcon::AutoDown, "autoDown", QStringLiteral("カウントダウン開始"), &TFPSubCounter::ButtonAutoDownClick);
    Button_Stop = button(TIcon::Stop, "stop", QStringLiteral("停止"), &TFPSubCounter::ButtonStopClick);

    // The view is registered only after every label and button exists, and RefreshCountModeDisplay
    // then needs all six button pointers non-null.
    m_core.SetView(this);
    RefreshCountModeDisplay(m_core.CounterSetting());
}

// The core is a member destroyed after this body runs, so it is first told to drop its pointer to
// the tile.
TFPSubCounter::~TFPSubCounter() { m_core.SetView(nullptr); }

void TFPSubCounter::SubCounterInit() {
    m_core.SubCounterInit();
    SetCounterFocus(false);
    // 0xFF0000FF is read as ARGB, giving an opaque blue outline.
    workCounterOuterLineColor = 0xFF0000FF;
    workMouseButtonDown = false;
    update();
}

void TFPSubCounter::SetLinkItemsOnFormMain(ISubCounterMainItems* items) {
    // The reset comes first, so the items start from the reset state.
    SubCounterInit();
    m_items = items;
    if (!m_items)
        return;
    // The items show this counter from the start, not only from its first change.
    const TSubCounterSetting_NEW_v2& s = m_core.CounterSetting();
    // An empty stored caption falls back to whatever the caption label shows, for example the
    // initial "項目".
    m_items->SetCaptionDefaultText(s.CounterCaption.isEmpty() ? Label_Caption->text() : s.CounterCaption);
    m_items->SetCounterIntValue(m_core.CounterValue());
    m_items->SetCounterAutoCountLook(m_core.AutoCountEnabled());
    // This runs after m_items is set, so any view callback it triggers already sees the linked
    // items.
    m_core.ReCalcCountRatio();
}

// ---- What the rules show ----

void TFPSubCounter::ShowCounterValue(int value) {
    const QString text = QString::number(value);
    Label_CounterValue->setText(text);
    // The font is fitted to the new text only after it is set, because the fit measures that text.
    FitValueFont(text);
    if (m_items)
        m_items->SetCounterIntValue(value);
}

// The fit steps down from 42 until horizontalAdvance fits the label width minus its margins. For
// example, width 94 with margins 2 and 3 leaves 89 pixels.
void TFPSubCounter::FitValueFont(const QString& text) {
    QFont f = Label_CounterValue->font();
    const QMargins m = Label_CounterValue->contentsMargins();
    const int room = Label_CounterValue->width() - m.left() - m.right();
    for (int size = kValueFontMax; size >= 1; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room) {
            Label_CounterValue->setFont(f);
            return;
        }
    }
    // Not even the smallest size fits: the size stays as it was.
}

void TFPSubCounter::ShowCounterRatio(const QString& text, float itemValue) {
    Label_CountRatio->setText(text);
    if (m_items)
        m_items->SetRatioCounterValue(itemValue);
}

void TFPSubCounter::ShowAutoCountEnabled(bool running) {
    // The colour is stored as well as painted, so ValueBoxColor can report red (running) or black.
    m_valueBoxColor = running ? 0xFFFF0000 : 0xFF000000;
    QPalette pal = Label_CounterValue->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(m_valueBoxColor));
    Label_CounterValue->setPalette(pal);
    if (m_items)
        m_items->SetCounterAutoCountLook(running);
}

void TFPSubCounter::ShowCounterSetting(const TSubCounterSetting_NEW_v2& setting) {
    // Here the caption is shown as given, even when empty, unlike the fallback in
    // SetLinkItemsOnFormMain.
    Label_Caption->setText(setting.CounterCaption);
    if (m_items)
        m_items->SetCaptionDefaultText(setting.CounterCaption);
    RefreshCountModeDisplay(setting);
}

void TFPSubCounter::RefreshCountModeDisplay(const TSubCounterSetting_NEW_v2& setting) {
    // Hiding all six first means a type change never leaves a button from the previous row
    // visible.
    for (QToolButton* b : {Button_Plus, Button_Minus, Button_Clear, Button_AutoUp, Button_AutoDown, Button_Stop})
        b->hide();
    auto place = [](QToolButton* b, int x) {
        b->move(x, kButtonTop);
        b->show();
    };
    // Three buttons across the tile, or a start button beside the stop button, centred.
    const int three = (kWidth - 3 * kButtonSize - 2 * 6) / 2;
    const int two = (kWidth - 2 * kButtonSize - 10) / 2;
    switch (SubCounterButtonRowFor(setting.CounterTriggerType)) {
    case TSubCounterButtonRow::Normal:
        place(Button_Plus, three);
        place(Button_Minus, three + kButtonSize + 6);
        place(Button_Clear, three + 2 * (kButtonSize + 6));
        break;
    case TSubCounterButtonRow::AutoCountUp:
        place(Button_AutoUp, two);
        place(Button_Stop, two + kButtonSize + 10);
        break;
    case TSubCounterButtonRow::AutoCountDown:
        place(Button_AutoDown, two);
        place(Button_Stop, two + kButtonSize + 10);
        break;
    // With this row type, no button is shown.
    case TSubCounterButtonRow::None: break;
    }
    Label_CountRatio->setVisible(SubCounterRatioLabelVisible(setting.CounterTriggerType));
    Label_CountMode->setText(SubCounterModeText(setting));
}

// ---- Focus and outline ----

void TFPSubCounter::SetCounterFocus(bool NewValue) {
    workCounterNowFocused = NewValue;
    update();
}

void TFPSubCounter::SetCounterOuterLineColor(TAlphaColor NewColor) {
    workCounterOuterLineColor = NewColor;
    update();
}

void TFPSubCounter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A focused tile draws a 2-pixel outline in the outline colour; otherwise the outline is
    // 1-pixel black.
    const int w = workCounterNowFocused ? 2 : 1;
    const QColor colour = workCounterNowFocused ? QColor::fromRgba(workCounterOuterLineColor) : QColor(Qt::black);
    QPen pen(colour, w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The rect is inset by half the pen width so the whole stroke stays inside the widget. A
    // 1-pixel pen is drawn at 0.5, a 2-pixel pen at 1.
    const qreal half = w / 2.0;
    p.drawRect(QRectF(half, half, width() - w, height() - w));
}

// ---- Mouse and buttons ----

void TFPSubCounter::mousePressEvent(QMouseEvent* event) {
    // The press is accepted, so it does not travel on to the parent widget.
    event->accept();
    // This latch ignores further presses, such as a second mouse button, until the release clears
    // it.
    if (workMouseButtonDown)
        return;
    workMouseButtonDown = true;
    // Focus is captured before FocusThis, so the sound plays only when the click moves focus onto
    // this tile. It also needs a group and the shared click-sound switch.
    const bool wasFocused = workCounterNowFocused;
    FocusThis();
    if (!wasFocused && m_group && m_group->SECommonSetting().SE_Enabled_SubCounterClicked)
        if (ISoundEffectPlayer* sound = m_group->SoundPlayer())
            sound->PlaySEData(SEPlayCoursorMove);
}

void TFPSubCounter::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    workMouseButtonDown = false;
}

void TFPSubCounter::FocusThis() {
    // Without a group, a click changes no focus at all.
    if (m_group)
        m_group->FocusCounter(m_tag);
}

void TFPSubCounter::ButtonPlusClick() {
    FocusThis();
    m_core.CountUp(true);
}

void TFPSubCounter::ButtonMinusClick() {
    FocusThis();
    m_core.CountDown(true);
}

void TFPSubCounter::ButtonClearClick() {
    FocusThis();
    m_core.CountClear(true);
}

void TFPSubCounter::ButtonAutoUpClick() {
    // While an automatic count runs with no-rewrite set, another start is ignored and the tile
    // does not take focus. The auto-down handler below follows the same rule.
    if (m_core.AutoCountEnabled() && m_core.AutoCountUpNoRewrite())
        return;
    FocusThis();
    m_core.AutoCountUpStart_StartByButton();
}

void TFPSubCounter::ButtonAutoDownClick() {
    if (m_core.AutoCountEnabled() && m_core.AutoCountDownNoRewrite())
        return;
    FocusThis();
    m_core.AutoCountDownStart_StartByButton();
}

void TFPSubCounter::ButtonStopClick() {
    FocusThis();
    // The stop button takes focus before it stops and clears the automatic count.
    m_core.AutoCountStopClear();
}

// ---- For tests ----

QString TFPSubCounter::CaptionText() const { return Label_Caption->text(); }
QString TFPSubCounter::ValueText() const { return Label_CounterValue->text(); }
QString TFPSubCounter::ModeText() const { return Label_CountMode->text(); }
QString TFPSubCounter::RatioText() const { return Label_CountRatio->text(); }
bool TFPSubCounter::RatioLabelShown() const { return !Label_CountRatio->isHidden(); }
int TFPSubCounter::ValueFontPixelSize() const { return Label_CounterValue->font().pixelSize(); }
QRgb TFPSubCounter::ValueBoxColor() const { return m_valueBoxColor; }

// Buttons are found by the object names set in the button helper; an unknown name gives nullptr.
QToolButton* TFPSubCounter::Button(const QString& name) const { return findChild<QToolButton*>(name); }
