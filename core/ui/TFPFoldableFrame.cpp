#include "core/ui/TFPFoldableFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The frame's margins above and below its inner base: they count in its height.
constexpr int kInBaseMarginTop = 4;
constexpr int kInBaseMarginBottom = 6;
constexpr int kTitleBarHeight = 28;
constexpr int kCornerRadius = 3;
const QColor kLineColor(0xA9, 0xB6, 0xC8);
const QColor kTitleColor(0xDD, 0xE6, 0xF1);

// The frame's rounded box and its title bar paint themselves. A style sheet would give the same
// look, but it puts every control inside the frame under the style-sheet style: each of them
// then keeps rule caches, fonts and palettes of its own, which across the editor's thousands
// of controls costs many megabytes and much of start-up.
class TFoldableBox : public QFrame {
public:
    enum class Part { InBase, Title };
    TFoldableBox(Part part, QWidget* parent) : QFrame(parent), m_part(part) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_part == Part::InBase) {
            QPainterPath box;
            box.addRoundedRect(r, kCornerRadius, kCornerRadius);
            p.fillPath(box, Qt::white);
            p.setPen(QPen(kLineColor, 1));
            p.drawPath(box);
            return;
        }
        // Rounded at the top only, a line along the bottom.
        QPainterPath bar;
        bar.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, kCornerRadius), kCornerRadius, kCornerRadius);
        p.setClipRect(rect().adjusted(0, 0, 0, -1));
        p.fillPath(bar, kTitleColor);
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(0, height() - 1, width(), 1), kLineColor);
    }

private:
    Part m_part;
};
} // namespace

TFPFoldableFrame::TFPFoldableFrame(const QString& title, QWidget* parent, bool foldable, bool startOpen)
    : QFrame(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kInBaseMarginTop, 0, kInBaseMarginBottom);
    outer->setSpacing(0);

    Rectangle_InBase = new TFoldableBox(TFoldableBox::Part::InBase, this);
    Rectangle_InBase->setObjectName(QStringLiteral("Rectangle_InBase"));
    // Inside the 1-pixel line, as the box's contents always were.
    Rectangle_InBase->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(Rectangle_InBase);
    auto* inBase = new QVBoxLayout(Rectangle_InBase);
    inBase->setContentsMargins(1, 1, 1, 1);
    inBase->setSpacing(0);

    Rectangle_Title = new TFoldableBox(TFoldableBox::Part::Title, Rectangle_InBase);
    Rectangle_Title->setObjectName(QStringLiteral("Rectangle_Title"));
    Rectangle_Title->setFixedHeight(kTitleBarHeight);
    Rectangle_Title->setContentsMargins(0, 0, 0, 1);
    auto* titleRow = new QHBoxLayout(Rectangle_Title);
    titleRow->setContentsMargins(10, 0, 4, 0);
    Label_SettingTitle = new QLabel(title, Rectangle_Title);
    Label_SettingTitle->setObjectName(QStringLiteral("Label_SettingTitle"));
    QFont bold = Label_SettingTitle->font();
    bold.setBold(true);
    Label_SettingTitle->setFont(bold);
    titleRow->addWidget(Label_SettingTitle, 1);
    SpeedButton_OpenClose = new QToolButton(Rectangle_Title);
    SpeedButton_OpenClose->setObjectName(QStringLiteral("SpeedButton_OpenClose"));
    SpeedButton_OpenClose->setAutoRaise(true);
    SpeedButton_OpenClose->setToolTip(QStringLiteral("折りたたむ / 開く"));
    SpeedButton_OpenClose->setVisible(foldable);
    titleRow->addWidget(SpeedButton_OpenClose);
    inBase->addWidget(Rectangle_Title);

    Layout_Setting = new QWidget(Rectangle_InBase);
    Layout_Setting->setObjectName(QStringLiteral("Layout_Setting"));
    auto* settingArea = new QVBoxLayout(Layout_Setting);
    settingArea->setContentsMargins(0, 0, 0, 0);
    Rectangle_SettingBase = new QFrame(Layout_Setting);
    Rectangle_SettingBase->setObjectName(QStringLiteral("Rectangle_SettingBase"));
    settingArea->addWidget(Rectangle_SettingBase);
    m_settingLayout = new QVBoxLayout(Rectangle_SettingBase);
    m_settingLayout->setContentsMargins(10, 10, 10, 12);
    m_settingLayout->setSpacing(8);
    inBase->addWidget(Layout_Setting);

    connect(SpeedButton_OpenClose, &QToolButton::clicked, this, &TFPFoldableFrame::SpeedButton_OpenCloseClick);
    // Created folded and toggled once where the frame starts open.
    m_tag = 0;
    SpeedButton_OpenCloseClick();
    if (startOpen)
        SpeedButton_OpenCloseClick();
}

void TFPFoldableFrame::SetOpen(bool open) {
    if (open != IsOpen())
        SpeedButton_OpenCloseClick();
}

void TFPFoldableFrame::SpeedButton_OpenCloseClick() {
    m_tag = 1 - m_tag;
    const bool open = m_tag == 0;
    SpeedButton_OpenClose->setArrowType(open ? Qt::UpArrow : Qt::DownArrow);
    Layout_Setting->setVisible(open);
    // The layouts give the frame the title bar's height, plus the settings area's when open,
    // at once rather than at the next layout pass.
    Rectangle_InBase->layout()->invalidate();
    Rectangle_InBase->updateGeometry();
    layout()->invalidate();
    updateGeometry();
}
