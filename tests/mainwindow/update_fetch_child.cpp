// The fetching process of the update-check tests: a test program is not the program, so the
// checker under test starts this one, which does what the program does when it is started for a
// fetch.

#include "mainwindow/TUpdateFetchProcess.h"

int main(int argc, char* argv[]) {
    if (!TUpdateFetchProcess::IsFetchCall(argc, argv))
        return 2;
    return TUpdateFetchProcess::RunFetch(argc, argv);
}
