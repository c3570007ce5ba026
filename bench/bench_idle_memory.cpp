// The program as main.cpp builds it, started as a user starts it: every window created, the main
// window shown (offscreen), in a fresh program folder of its own. Each run starts the real
// executable, times it from the process start to the main window shown (the program writes
// "ready" down the pipe it is handed in PC_READY_FD once its event loop runs), lets it idle, reads
// its resident memory and ends it.
//
// Counters (medians of the runs): program_startup_ms (wall clock, process start to the main window
// shown; bound 600, aim 400), program_startup_cpu_ms (the processor time the program spent until
// then: steadier on a busy machine), program_idle_rss_mb (VmRSS in MiB after start-up and a short
// idle; bound 100, aim 80). The argument is the number of starts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <poll.h>

extern char** environ;

namespace {

constexpr int kReadyTimeoutMs = 60000;
// Long enough for the first show's deferred steps and the timers that start with the program.
constexpr int kIdleMs = 1500;

struct TStartedProgram {
    double startupMs = 0;
    double startupCpuMs = 0;
    double idleRssMiB = 0;
};

long StatusKiB(pid_t pid, const char* key) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0)
            return std::stol(line.substr(n));
    return -1;
}

// User and system time of a process so far.
double ProcessCpuMs(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold blanks: fields count from its end.
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < all.size()) {
        const std::size_t blank = all.find(' ', at);
        fields.push_back(all.substr(at, blank - at));
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
    // Fields 14 and 15 of the whole line (utime, stime) are 12 and 13 after the name.
    if (fields.size() < 13)
        return -1;
    const double ticks = double(std::stoll(fields[11]) + std::stoll(fields[12]));
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The program, in a program folder of its own (it keeps every file below its executable's folder).
std::optional<QString> PlaceProgram(const QTemporaryDir& dir) {
    const QString target = dir.filePath(QStringLiteral("slotcounter"));
    const QByteArray from = QByteArrayLiteral(PC_PROGRAM_PATH);
    if (::link(from.constData(), QFile::encodeName(target).constData()) != 0 &&
        !QFile::copy(QString::fromLocal8Bit(from), target))
        return std::nullopt;
    return target;
}

std::optional<TStartedProgram> StartProgramOnce(std::string* why) {
    QTemporaryDir dir;
    const std::optional<QString> program = dir.isValid() ? PlaceProgram(dir) : std::nullopt;
    if (!program) {
        *why = "the program could not be placed in a folder of its own";
        return std::nullopt;
    }
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return std::nullopt;
    }
    // The child's end must survive exec.
    const int childEnd = fcntl(ready[1], F_DUPFD, 10);
    close(ready[1]);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("PC_READY_FD=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("PC_READY_FD=" + std::to_string(childEnd));
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const QByteArray path = QFile::encodeName(*program);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, envp.data());
    close(childEnd);
    if (spawned != 0) {
        close(ready[0]);
        *why = std::string("the program did not start: ") + std::strerror(spawned);
        return std::nullopt;
    }

    TStartedProgram run;
    bool gotReady = false;
    pollfd p{ready[0], POLLIN, 0};
    char buffer[16];
    while (!gotReady) {
        const int left =
            kReadyTimeoutMs -
            int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        const ssize_t n = read(ready[0], buffer, sizeof buffer);
        if (n <= 0 && errno != EINTR)
            break;
        gotReady = n > 0;
    }
    run.startupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.startupCpuMs = ProcessCpuMs(pid);
    close(ready[0]);
    if (gotReady) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
        run.idleRssMiB = double(StatusKiB(pid, "VmRSS:")) / 1024.0;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!gotReady) {
        *why = "the program did not report its main window shown";
        return std::nullopt;
    }
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ProgramStartupAndIdleMemory(benchmark::State& state) {
    std::vector<double> startup, cpu, rss;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            std::string why;
            const std::optional<TStartedProgram> run = StartProgramOnce(&why);
            if (!run) {
                state.SkipWithError(why.c_str());
                return;
            }
            startup.push_back(run->startupMs);
            cpu.push_back(run->startupCpuMs);
            rss.push_back(run->idleRssMiB);
        }
    }
    state.counters["program_startup_ms"] = Median(startup);
    state.counters["program_startup_ms_min"] = *std::min_element(startup.begin(), startup.end());
    state.counters["program_startup_ms_max"] = *std::max_element(startup.begin(), startup.end());
    state.counters["program_startup_cpu_ms"] = Median(cpu);
    state.counters["program_idle_rss_mb"] = Median(rss);
    state.counters["program_idle_rss_mb_max"] = *std::max_element(rss.begin(), rss.end());
    state.counters["starts"] = double(startup.size());
}
BENCHMARK(BM_ProgramStartupAndIdleMemory)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
