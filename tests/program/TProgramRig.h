#pragma once

#include "program/TProgram.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TTempAppPath.h"

#include <memory>

// A program over a temporary program folder and a fake FTDI driver.
struct TProgramRig {
    TTempAppPath app;
    TFakeFtdiDriver driver;
    TProgram::TOptions options;
    std::unique_ptr<TProgram> program;
    TProgramRig() {
        options.ftdiDriver = &driver;
        // Nothing here talks to the network (the update check has tests of its own).
        options.versionCheck = [] {};
    }
    TProgram& create() {
        program = std::make_unique<TProgram>(options);
        program->Create();
        return *program;
    }
};
