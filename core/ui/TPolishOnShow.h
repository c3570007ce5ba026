#pragma once

#include <QObject>

// Qt asks every new widget to be polished at the next turn of the event loop (style, palette,
// fonts, style-sheet rules), whether its window is on screen or not. The program creates all its
// windows at start-up and most stay hidden for the session, so those requests would style tens of
// thousands of controls nobody sees. Installed on the application, this drops the request for a
// widget whose window is hidden: showing a window polishes it and everything in it, and every
// measurement Qt makes on a hidden widget (size hints, grabs) polishes what it needs itself.
class TPolishOnShow : public QObject {
    Q_OBJECT
public:
    explicit TPolishOnShow(QObject* parent = nullptr) : QObject(parent) {}

    // Installs one on the running application for the rest of its life (once).
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
