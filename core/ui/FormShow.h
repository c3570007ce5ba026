#pragma once

class QWidget;

// Shows a window that a menu entry or a button opens, in front of the others and active. A
// window the user minimised comes back as it was before (maximised if it was): the entry would
// otherwise look dead while the window stays on the task bar.
void ShowFormInFront(QWidget* form);
