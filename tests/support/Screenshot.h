// Saves what a test shows as <name>.png into $PC_SCREENSHOT_DIR, so that a test's windows and
// pictures can be looked at as the user sees them; without the variable it does nothing, as in
// CI. No test saves a picture anywhere else.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#ifdef QT_WIDGETS_LIB
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#endif

// The file the screenshot NAME goes to; empty while screenshots are off.
inline QString ScreenshotFile(const QString& name) {
    const QString dir = qEnvironmentVariable("PC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return {};
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// A picture the test drew itself (tests of logic have no widgets to show).
inline void SaveScreenshot(const QImage& image, const QString& name) {
    const QString file = ScreenshotFile(name);
    if (!file.isEmpty())
        image.save(file);
}

#ifdef QT_WIDGETS_LIB
inline void SaveScreenshot(QWidget* w, const QString& name) {
    const QString file = ScreenshotFile(name);
    if (file.isEmpty())
        return;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    w->grab().save(file);
}
#endif
