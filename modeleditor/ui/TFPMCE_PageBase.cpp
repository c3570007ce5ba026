/*
 * Builds the fixed frame that every editor page shares: a bold title and an info line at the top,
 * then a frameless vertical scroll area that takes all the remaining height. Sub-frames go into a
 * column layout inside the scroll area's content widget. Each one is placed just ahead of a
 * trailing stretch, so frames pack to the top in the order AddSubFrame is called. An event filter
 * on the scroll area's viewport drops wheel events there, so the page moves only by its scroll
 * bar.
 */
#include "modeleditor/ui/TFPMCE_PageBase.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TFPMCE_PageBase::TFPMCE_PageBase(const QString& title, const QString& info, QWidget* parent) : QWidget(parent) {
    m_pageLayout = new QVBoxLayout(this);
    m_pageLayout->setContentsMargins(8, 6, 4, 6);
    m_pageLayout->setSpacing(2);

    Label_FrameTitle_Caption = new QLabel(title, this);
    Label_FrameTitle_Caption->setObjectName(QStringLiteral("Label_FrameTitle_Caption"));
    QFont titleFont = Label_FrameTitle_Caption->font();
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    Label_FrameTitle_Caption->setFont(titleFont);
    Label_FrameTitle_Caption->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    m_pageLayout->addWidget(Label_FrameTitle_Caption);

    Label_FrameTitle_Info = new QLabel(info, this);
    Label_FrameTitle_Info->setObjectName(QStringLiteral("Label_FrameTitle_Info"));
    Label_FrameTitle_Info->setStyleSheet(QStringLiteral("color: #4A5566;"));
    m_pageLayout->addWidget(Label_FrameTitle_Info);
    m_pageLayout->addSpacing(4);

    FramedVertScrollBox_Base = new QScrollArea(this);
    FramedVertScrollBox_Base->setObjectName(QStringLiteral("FramedVertScrollBox_Base"));
    // The content widget is resized to follow the viewport. With the horizontal bar turned off,
    // frames are fitted to the page width instead of scrolling sideways.
    FramedVertScrollBox_Base->setWidgetResizable(true);
    FramedVertScrollBox_Base->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FramedVertScrollBox_Base->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("FramedVertScrollBox_Content"));
    m_stack = new QVBoxLayout(content);
    m_stack->setContentsMargins(0, 0, 4, 0);
    m_stack->setSpacing(0);
    // The stretch is the layout's only item at first. AddSubFrame relies on it staying the last
    // item.
    m_stack->addStretch(1);
    FramedVertScrollBox_Base->setWidget(content);
    // A wheel turned over the page (and not taken by a control) does not scroll it; over the
    // scroll bar itself it does.
    FramedVertScrollBox_Base->viewport()->installEventFilter(this);
    m_pageLayout->addWidget(FramedVertScrollBox_Base, 1);
}

void TFPMCE_PageBase::AddSubFrame(QWidget* frame) {
    // The frame is reparented to the scroll area's content widget, not to the page, so it lives
    // inside the scrolled area.
    frame->setParent(FramedVertScrollBox_Base->widget());
    // Before the closing stretch: the frames stay at the top.
    m_stack->insertWidget(m_stack->count() - 1, frame);
}

bool TFPMCE_PageBase::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the wheel event before the scroll area sees it. Any other event, or
    // an event on another watched object, falls through to the base filter.
    if (event->type() == QEvent::Wheel && watched == FramedVertScrollBox_Base->viewport())
        return true;
    return QWidget::eventFilter(watched, event);
}
