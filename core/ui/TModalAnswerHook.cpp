#include "core/ui/TModalAnswerHook.h"

#include <QGuiApplication>

bool TModalAnswerHookBase::isActive() const {
    switch (m_mode) {
    case Mode::On: return true;
    case Mode::Off: return false;
    case Mode::Auto: break;
    }
    if (hasQueued())
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void TModalAnswerHookBase::failUnanswered(const QString& what) {
    qFatal("A modal dialog was shown with no answer queued: %s", qPrintable(what));
}
