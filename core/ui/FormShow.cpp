#include "core/ui/FormShow.h"

#include <QWidget>

void ShowFormInFront(QWidget* form) {
    if (!form)
        return;
    // Only the minimised bit goes: a maximised or full-screen window stays so. Cleared before the
    // show, so that a hidden window that went away minimised does not come back as an icon.
    const Qt::WindowStates state = form->windowState();
    if (state & Qt::WindowMinimized)
        form->setWindowState(state & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    form->activateWindow();
}
