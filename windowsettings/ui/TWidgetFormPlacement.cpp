#include "windowsettings/ui/TWidgetFormPlacement.h"

#include "core/ui/FormPlacement.h"

#include <QWidget>

int TWidgetFormPlacement::Top() const { return m_form->frameGeometry().top(); }
int TWidgetFormPlacement::Left() const { return m_form->frameGeometry().left(); }
int TWidgetFormPlacement::Width() const { return m_form->width(); }
int TWidgetFormPlacement::Height() const { return m_form->height(); }
void TWidgetFormPlacement::SetTop(int top) { m_form->move(Left(), top); }
void TWidgetFormPlacement::SetLeft(int left) { m_form->move(left, Top()); }
void TWidgetFormPlacement::SetWidth(int width) { m_form->resize(width, m_form->height()); }
void TWidgetFormPlacement::SetHeight(int height) { m_form->resize(m_form->width(), height); }
QPoint TWidgetFormPlacement::CenteredPos() const {
    const QSize frame = m_form->frameGeometry().size();
    return CalcCenteredFormPos(frame.width(), frame.height());
}
void TWidgetFormPlacement::KeepOnDesktop() { KeepFormOnDesktop(m_form); }
TFormNormalBounds TWidgetFormPlacement::NormalBounds() const { return GetFormNormalBounds(m_form); }
