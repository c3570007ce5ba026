#pragma once

// A property a fuzz target checks: when it does not hold, the input is a finding (libFuzzer
// saves it on the abort).

#include <cstdio>
#include <cstdlib>

inline void FuzzRequire(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}
