// Saves what a widget shows as <name>.png into $PC_SCREENSHOT_DIR, so that a test's windows can be
// looked at as the user sees them; without the variable it does nothing, as in CI.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWidget>

inline void SaveScreenshot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("PC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
