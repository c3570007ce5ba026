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
constexpr QRgb kLineColor = 0xFFA9B6C8;
constexpr QRgb kTitleColor = 0xFFDDE6F1;
constexpr QRgb kBaseColor = 0xFFFFFFFF;

// The inner base and the title bar draw their own look. (A style sheet would give the same
// picture, but it makes every control of the frame pass through the style-sheet style when it is
// created and polished: with the hundreds of controls of the layout editor's pages that is most
// of the editor's creation time.)
class TInBasePanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor::fromRgba(kLineColor));
        p.setBrush(QColor::fromRgba(kBaseColor));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};

class TTitleBar : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kTitleColor));
        // Rounded at the top only, like the base around it.
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 3, 3);
        path.addRect(QRectF(0, height() / 2.0, width(), height() / 2.0));
        p.drawPath(path.simplified());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor::fromRgba(kLineColor));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};
} // namespace

TFPFoldableFrame::TFPFoldableFrame(const QString& title, QWidget* parent, bool foldable, bool startOpen)
    : QFrame(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kInBaseMarginTop, 0, kInBaseMarginBottom);
    outer->setSpacing(0);

    Rectangle_InBase = new TInBasePanel(this);
    Rectangle_InBase->setObjectName(QStringLiteral("Rectangle_InBase"));
    outer->addWidget(Rectangle_InBase);
    auto* inBase = new QVBoxLayout(Rectangle_InBase);
    inBase->setContentsMargins(1, 1, 1, 1);
    inBase->setSpacing(0);

    Rectangle_Title = new TTitleBar(Rectangle_InBase);
    Rectangle_Title->setObjectName(QStringLiteral("Rectangle_Title"));
    Rectangle_Title->setFixedHeight(kTitleBarHeight);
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
