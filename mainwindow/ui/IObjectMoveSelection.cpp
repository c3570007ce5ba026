/*
 * Keeps one process-wide selection-frame pointer, which the main window sets and the items read,
 * and which stays null until it is set.
 */
#include "mainwindow/ui/IObjectMoveSelection.h"

namespace {
IObjectMoveSelection* g_objectMoveSelection = nullptr;
}

IObjectMoveSelection* ObjectMoveSelection() { return g_objectMoveSelection; }

void SetObjectMoveSelection(IObjectMoveSelection* selection) { g_objectMoveSelection = selection; }
