// The main() of a bundled test program: `<program> <test>` runs one test of the folder, named as
// ctest names it (`<prefix>_<source name>`, PC_TEST_PREFIX being the prefix), with the rest of the
// arguments going to QTest. Without a known name it lists the tests it holds.
#include "tests/support/bundle/BundledTest.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, pc::testbundle::Entry>& Tests() {
    static std::map<std::string, pc::testbundle::Entry> tests;
    return tests;
}

} // namespace

bool pc::testbundle::Register(const char* sourceFile, Entry entry) {
    std::string name = sourceFile;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    Tests().emplace(std::string(PC_TEST_PREFIX) + "_" + name, entry);
    return true;
}

int main(int argc, char* argv[]) {
    const auto found = argc > 1 ? Tests().find(argv[1]) : Tests().end();
    if (found == Tests().end()) {
        std::fprintf(stderr, "usage: %s <test> [QTest options]\ntests:\n", argv[0]);
        for (const auto& [name, entry] : Tests())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test runs as the program it would be on its own: argv[0] carries its name, so the
    // application name (and the settings and log paths that follow from it) is the test's, and
    // two tests of one bundle running side by side do not share them.
    std::string self = argv[0];
    const auto slash = self.find_last_of('/');
    self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + found->first;
    std::vector<char*> args{self.data()};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return found->second(static_cast<int>(args.size()) - 1, args.data());
}
