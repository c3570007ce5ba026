/*
 * Stacks frames vertically inside a resizable scroll area, with a trailing stretch keeping them at
 * the top; wheel turns scroll the box only while m_wheelScrolls is set.
 */
#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QVBoxLayout>
#include <QWheelEvent>

TFramedVertScrollBox::TFramedVertScrollBox(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_content = new QWidget(this);
    m_stack = new QVBoxLayout(m_content);
    m_stack->setContentsMargins(4, 4, 4, 4);
    m_stack->setSpacing(0);
    m_stack->addStretch(1);
    setWidget(m_content);
}

void TFramedVertScrollBox::AddFrame(QWidget* frame) {
    frame->setParent(m_content);
    // Above the stretch that keeps the frames at the top.
    m_stack->insertWidget(m_stack->count() - 1, frame);
}

void TFramedVertScrollBox::wheelEvent(QWheelEvent* event) {
    // When ignored, the wheel event goes on to the parent widget instead of scrolling this box.
    if (m_wheelScrolls)
        QScrollArea::wheelEvent(event);
    else
        event->ignore();
}
