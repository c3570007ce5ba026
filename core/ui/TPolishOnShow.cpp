/*
 * Installs one event filter per application, found again as its direct child, which swallows
 * polish requests for widgets whose window is hidden and passes every other event on.
 */
#include "core/ui/TPolishOnShow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void TPolishOnShow::Install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<TPolishOnShow*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new TPolishOnShow(app));
}

bool TPolishOnShow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::PolishRequest || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    return !widget->window()->isVisible();
}
