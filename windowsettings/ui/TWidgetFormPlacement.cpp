/*
 * Adapts a QWidget to IFormPlacement: getters read the client geometry, and setters change one
 * coordinate while keeping the rest.
 */
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include "core/ui/FormPlacement.h"

#include <QWidget>

int TWidgetFormPlacement::Top() const { return m_form->geometry().top(); }
int TWidgetFormPlacement::Left() const { return m_form->geometry().left(); }
int TWidgetFormPlacement::Width() const { return m_form->width(); }
int TWidgetFormPlacement::Height() const { return m_form->height(); }
// Each position setter reads the other coordinate back first, so setting top and then left moves
// the window twice.
void TWidgetFormPlacement::SetTop(int top) { MoveFormClientTo(m_form, QPoint(Left(), top)); }
void TWidgetFormPlacement::SetLeft(int left) { MoveFormClientTo(m_form, QPoint(left, Top())); }
void TWidgetFormPlacement::SetWidth(int width) { m_form->resize(width, m_form->height()); }
void TWidgetFormPlacement::SetHeight(int height) { m_form->resize(m_form->width(), height); }
QPoint TWidgetFormPlacement::CenteredPos() const {
    const QRect frame = m_form->frameGeometry();
    // The helper centres the frame, and the client-to-frame offset turns that into a client
    // position: a frame at (100,100) with its client at (108,131) adds (8,31).
    return CalcCenteredFormPos(frame.width(), frame.height()) + (m_form->geometry().topLeft() - frame.topLeft());
}
void TWidgetFormPlacement::KeepOnDesktop() { KeepFormOnDesktop(m_form); }
TFormNormalBounds TWidgetFormPlacement::NormalBounds() const { return GetFormNormalBounds(m_form); }
