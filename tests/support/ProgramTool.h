#pragma once

// For the programs under tests/ that run the whole program as main.cpp builds it, to look at it or
// time it (they are not tests): what they set up around the application and the program.

#include "core/ui/QtJapaneseTranslation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"

#include <QTest>
#include <QtGlobal>

#include <memory>

namespace ProgramTool {

// Before the application is made: the effect sounds play nowhere, so that a machine without sound
// (or a run under ctest) neither waits for nor prints about an audio device.
inline void MuteSounds() {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

// After it: Qt's own texts and the locale in Japanese, as main.cpp sets them.
inline void SpeakJapanese() {
    InstallQtJapaneseTranslation();
    SetJapaneseDefaultLocale();
}

// The program over the program folder set before (SetAppPath), without its update check, its main
// window shown at the screen's corner and drawn.
inline std::unique_ptr<TProgram> StartShown() {
    TProgram::TOptions options;
    options.versionCheck = [] {};
    auto program = std::make_unique<TProgram>(options);
    program->Create();
    program->Form_Main->move(0, 0);
    program->Form_Main->show();
    (void)QTest::qWaitForWindowExposed(program->Form_Main);
    return program;
}

} // namespace ProgramTool
