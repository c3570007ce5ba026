/*
 * Places windows on the primary screen with the pure rules of FormPlacementRules, giving them the
 * screen size and offsetting their relative results by the screen's top-left corner. Positions go
 * through the frame for the rules but are applied to the client area. A list of weak window
 * pointers serves CenterAllForms, and a test override can stand in for the live Shift state.
 */
#include "core/ui/FormPlacement.h"

#include "core/FormPlacementRules.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
// When set, IsShiftKeyDown returns this instead of asking the keyboard.
std::optional<bool> g_shiftOverride;

// QPointer becomes null when its window is destroyed, so CenterAllForms skips windows that are
// gone.
QList<QPointer<QWidget>>& centerAllList() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}

QRect primaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 screen at the origin is assumed.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QSize frameSize(const QWidget* form) { return form->frameGeometry().size(); }
} // namespace

void CenterFormOnScreen(QWidget* form) {
    if (!form)
        return;
    const QSize size = frameSize(form);
    form->move(CalcCenteredFormPos(size.width(), size.height()));
}

QPoint CalcCenteredFormPos(int width, int height, double scale) {
    const QRect screen = primaryScreenRect();
    // The rules give a position relative to the screen, so a primary screen that does not sit at
    // the origin still centres correctly.
    return screen.topLeft() + CalcCenteredFormPos(screen.size(), width, height, scale);
}

void KeepFormOnDesktop(QWidget* form) {
    if (!form)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = primaryScreenRect();
    // The desktop is the virtual geometry spanning all screens, not just the primary one.
    const QRect desktop = screen ? screen->virtualGeometry() : screenRect;
    const bool shift = IsShiftKeyDown();
    const QRect frame = form->frameGeometry();
    QPoint pos = KeepFormPosOnDesktop(frame, desktop, screenRect.size(), shift);
    // With Shift the returned position is taken relative to the primary screen and moved by its
    // top-left corner.
    if (shift)
        pos += screenRect.topLeft();
    // The client area follows the frame, so a window placed by its client area stays placed so.
    if (pos != frame.topLeft())
        MoveFormClientTo(form, form->geometry().topLeft() + (pos - frame.topLeft()));
}

void MoveFormClientTo(QWidget* form, const QPoint& clientTopLeft) {
    if (form)
        form->setGeometry(QRect(clientTopLeft, form->size()));
}

TFormNormalBounds GetFormNormalBounds(const QWidget* form) {
    TFormNormalBounds b;
    if (!form)
        return b;
    // normalGeometry is the client rectangle of the restored window.
    QRect client = form->normalGeometry();
    // Falls back to the current geometry when normalGeometry is not a valid rectangle.
    if (!client.isValid())
        client = form->geometry();
    b.Left = client.left();
    b.Top = client.top();
    b.Width = client.width();
    b.Height = client.height();
    // Right and Bottom are one past the last pixel: Left 100 and Width 300 give Right 400, where
    // QRect::right() would be 399.
    b.Right = b.Left + b.Width;
    b.Bottom = b.Top + b.Height;
    // Minimised is tested before maximised, so a minimised window that was maximised reads as
    // minimised.
    if (form->isMinimized())
        b.ShowCmd = 2;
    else if (form->isMaximized())
        b.ShowCmd = 3;
    else
        b.ShowCmd = 1;
    return b;
}

void SetFormSizeConstraints(QWidget* form, int minWidth, int minHeight, int maxWidth, int maxHeight) {
    if (!form)
        return;
    // A maximum of zero or less leaves that dimension unbounded, and a negative minimum is raised
    // to 0.
    auto bound = [](int v) { return v > 0 ? v : QWIDGETSIZE_MAX; };
    form->setMinimumSize(std::max(0, minWidth), std::max(0, minHeight));
    form->setMaximumSize(bound(maxWidth), bound(maxHeight));
}

void SetCenterAllFormsList(const QList<QWidget*>& forms) {
    auto& list = centerAllList();
    // Each call replaces the list rather than adding to it.
    list.clear();
    for (QWidget* w : forms)
        list.append(w);
}

void CenterAllForms() {
    for (const QPointer<QWidget>& w : centerAllList()) {
        if (w)
            CenterFormOnScreen(w);
    }
}

QPoint GetControlScreenPos(const QWidget* control, bool belowControl) {
    if (!control)
        return {};
    // With belowControl the point lies on the control's bottom edge, its height below the top-left
    // corner.
    return control->mapToGlobal(QPoint(0, belowControl ? control->height() : 0));
}

void PlacePickerAtControl(QWidget* picker, const QWidget* control) {
    if (!picker || !control)
        return;
    const QPoint below = GetControlScreenPos(control, true);
    const QScreen* screen = QGuiApplication::screenAt(below);
    if (!screen)
        screen = control->screen();
    // The screen is found at the point below the control, else the control's own. With neither,
    // the bottom is taken as that point plus the picker's height.
    const int screenBottom =
        screen ? screen->geometry().y() + screen->geometry().height() : below.y() + picker->height();
    picker->move(PickerPosAtControl(below, picker->frameGeometry().height(), screenBottom));
}

bool IsShiftKeyDown() {
    if (g_shiftOverride)
        return *g_shiftOverride;
    // Queries the keyboard's current state rather than the modifiers of the last event.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void SetShiftKeyDownOverride(std::optional<bool> down) { g_shiftOverride = down; }
