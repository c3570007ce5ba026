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
    // A program started by the whole-program benchmarks shows its dialogs on every platform: the
    // benchmark's driver answers them as a user would.
    if (qEnvironmentVariableIsSet("PC_SHOW_DIALOGS"))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void TModalAnswerHookBase::failUnanswered(const QString& what) {
    qFatal("A modal dialog was shown with no answer queued: %s", qPrintable(what));
}
