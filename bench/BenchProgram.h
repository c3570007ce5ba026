#pragma once

// The program as main.cpp builds it, inside a benchmark: every window created in its order, the
// main window shown (offscreen) and its first show run, over a temporary program folder so that
// nothing of the build folder is touched. The benchmark's main() creates the QApplication.

#include "core/AppPaths.h"
#include "core/ui/StartupProgress.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct TBenchProgram {
    TTempAppPath app;
    std::unique_ptr<TProgram> program;

    TBenchProgram() {
        MakeAppFolders();
        program = std::make_unique<TProgram>();
        program->Create();
        program->Form_Main->show();
        (void)QTest::qWaitForWindowExposed(program->Form_Main);
        QCoreApplication::processEvents();
    }
    ~TBenchProgram() { program.reset(); }
    TProgram& operator*() { return *program; }
    TProgram* operator->() { return program.get(); }
};
