#pragma once

// The program as main.cpp builds it, started fresh as a user starts it: the real executable in a
// program folder of its own (it keeps every file below its executable's folder), with the files a
// run needs placed into that folder first. The bench driver (bench/driver/ProgramDriver.cpp) is
// preloaded into it and works it from a script, as a user would, reporting down a pipe.
//
// The program runs on a real display when there is one (DISPLAY set: xcb), offscreen otherwise;
// PC_BENCH_PLATFORM names another Qt platform, and PC_BENCH_PROGRAM another build of the program
// (an earlier one, to compare). The platform the program reports goes into every benchmark's
// label. The program's standard error goes to program-stderr.txt in its folder (a failure quotes
// its last lines); with PC_BENCH_TRACE set it stays on the terminal, and the driver adds what it
// sees there: every window shown and painted, every step it takes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace BenchProgramRun {

inline long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A file copied into the program folder before the start: from, and where below the folder.
struct TPlacedFile {
    QString from;
    QString to;
};

// One timed step the driver reported.
struct TStep {
    double wallMs = 0;
    double uiCpuMs = 0;
};

class TProgramRun {
public:
    TProgramRun() = default;
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;
    ~TProgramRun() { Stop(); }

    // Places the program and the files, and starts it with the script (lines of tab-separated
    // words, see the driver).
    bool Start(const QStringList& script, const std::vector<TPlacedFile>& files = {}) {
        if (!m_dir.isValid())
            return Fail("no program folder");
        const QString program = m_dir.filePath(QStringLiteral("slotcounter"));
        // PC_BENCH_PROGRAM names another build of the program (an earlier one, to compare).
        const QString built = qEnvironmentVariableIsSet("PC_BENCH_PROGRAM") ? qEnvironmentVariable("PC_BENCH_PROGRAM")
                                                                            : QStringLiteral(PC_PROGRAM_PATH);
        if (!Place(built, program))
            return Fail("the program could not be placed in a folder of its own");
        for (const TPlacedFile& f : files)
            if (!QDir().mkpath(QFileInfo(m_dir.filePath(f.to)).path()) || !Place(f.from, m_dir.filePath(f.to)))
                return Fail("could not place " + f.from.toStdString());

        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            return Fail("no pipe");
        // The program's end must survive the exec.
        const int childEnd = fcntl(report[1], F_DUPFD, 10);
        close(report[1]);
        m_report = report[0];

        std::vector<std::string> env;
        std::string preload = PC_PROGRAM_DRIVER_PATH;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            auto is = [&](const char* key) { return entry.rfind(key, 0) == 0; };
            if (is("LD_PRELOAD="))
                preload.append(":").append(entry, 11);
            else if (!is("QT_QPA_PLATFORM=") && !is("PC_READY_FD=") && !is("PC_BENCH_REPORT_FD=") &&
                     !is("PC_BENCH_SCRIPT=") && !is("PC_SHOW_DIALOGS="))
                env.push_back(entry);
        }
        env.push_back("QT_QPA_PLATFORM=" + Platform());
        env.push_back("LD_PRELOAD=" + preload);
        // Offscreen too, the program shows its dialogs for the driver to answer.
        env.push_back("PC_SHOW_DIALOGS=1");
        env.push_back("PC_BENCH_REPORT_FD=" + std::to_string(childEnd));
        env.push_back("PC_BENCH_SCRIPT=" + script.join(QLatin1Char('\n')).toStdString());
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const QByteArray path = QFile::encodeName(program);
        char* argv[] = {const_cast<char*>(path.constData()), nullptr};

        // What the program says on its standard error goes to a file beside it (a failure quotes
        // its end), unless the driver's trace is asked for.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const QByteArray log = QFile::encodeName(m_dir.filePath(QStringLiteral("program-stderr.txt")));
        if (!qEnvironmentVariableIsSet("PC_BENCH_TRACE"))
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
        m_startNs = NowNs();
        const int spawned = posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(childEnd);
        if (spawned != 0) {
            m_pid = -1;
            return Fail(std::string("the program did not start: ") + std::strerror(spawned));
        }
        return true;
    }

    // Reads the driver's reports until its script is done (or its main window is drawn, when
    // that is all that is asked), an error, or the timeout.
    bool WaitDone(int timeoutMs = 600000) { return Wait("done", timeoutMs); }
    bool WaitFirstPaint(int timeoutMs = 60000) { return Wait("first_paint", timeoutMs); }

    // From the process start to the end of the main window's first paint; the process's
    // processor time by then.
    double StartupMs() const { return double(m_firstPaintNs - m_startNs) / 1e6; }
    double StartupCpuMs() const { return m_firstPaintCpuMs; }
    double SinceStartMs() const { return double(NowNs() - m_startNs) / 1e6; }
    const std::string& PlatformName() const { return m_platform; }
    // The timed steps in script order, by the driver's names.
    const std::vector<std::pair<std::string, TStep>>& Steps() const { return m_steps; }
    const std::string& Error() const { return m_error; }
    QString ProgramFolder() const { return m_dir.path(); }

    double ResidentMiB() const { return StatusMiB("VmRSS:"); }
    // The most the program has held so far.
    double PeakResidentMiB() const { return StatusMiB("VmHWM:"); }

    void Stop() {
        if (m_report >= 0)
            close(m_report);
        m_report = -1;
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }

    static std::string Platform() {
        const QByteArray chosen = qgetenv("PC_BENCH_PLATFORM");
        if (!chosen.isEmpty())
            return chosen.toStdString();
        return qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb";
    }

private:
    // A figure of the program's /proc status, in MiB; -1 when it cannot be read.
    double StatusMiB(const std::string& key) const {
        std::ifstream f("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(f, line))
            if (line.rfind(key, 0) == 0)
                return double(std::stol(line.substr(key.size()))) / 1024.0;
        return -1;
    }

    bool Fail(const std::string& why) {
        if (m_error.empty())
            m_error = why + ProgramSaid();
        return false;
    }

    // The last lines the program wrote to its standard error, if any.
    std::string ProgramSaid() const {
        QFile log(m_dir.filePath(QStringLiteral("program-stderr.txt")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
        QStringList last;
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 3); i < lines.size(); ++i)
            last << QString::fromUtf8(lines[i]);
        return last.join(QLatin1Char(' ')).isEmpty()
                   ? std::string()
                   : " (the program said: " + last.join(QStringLiteral(" / ")).toStdString() + ")";
    }

    static bool Place(const QString& from, const QString& to) {
        return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
               QFile::copy(from, to);
    }

    bool Wait(const std::string& until, int timeoutMs) {
        const long long deadline = NowNs() + (long long)timeoutMs * 1000000LL;
        while (m_report >= 0) {
            std::size_t eol;
            while ((eol = m_pending.find('\n')) != std::string::npos) {
                const std::string line = m_pending.substr(0, eol);
                m_pending.erase(0, eol + 1);
                if (!Take(line))
                    return false;
                if (line.rfind(until, 0) == 0)
                    return true;
            }
            const long long left = (deadline - NowNs()) / 1000000LL;
            pollfd p{m_report, POLLIN, 0};
            const int ready = left > 0 ? poll(&p, 1, int(left)) : 0;
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return Fail("the program did not report in time (" + until + ")");
            char buffer[4096];
            const ssize_t n = read(m_report, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return Fail("the program ended before it reported " + until);
            m_pending.append(buffer, std::size_t(n));
        }
        return Fail("the program is not running");
    }

    // One report line; false on an error report.
    bool Take(const std::string& line) {
        const std::size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (key == "error")
            return Fail("the program's driver: " + rest);
        if (key == "platform")
            m_platform = rest;
        else if (key == "first_paint")
            std::sscanf(rest.c_str(), "%lld %lf", &m_firstPaintNs, &m_firstPaintCpuMs);
        else if (key == "step") {
            char name[64] = {};
            TStep step;
            if (std::sscanf(rest.c_str(), "%63s %lf %lf", name, &step.wallMs, &step.uiCpuMs) == 3)
                m_steps.emplace_back(name, step);
        }
        return true;
    }

    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    int m_report = -1;
    long long m_startNs = 0;
    long long m_firstPaintNs = 0;
    double m_firstPaintCpuMs = 0;
    std::string m_platform;
    std::string m_pending;
    std::string m_error;
    std::vector<std::pair<std::string, TStep>> m_steps;
};

// A script line: the driver's verb and its words.
inline QString Line(const QStringList& words) { return words.join(QLatin1Char('\t')); }

// A counter taken from the n-th timed step of the script (counting from 0), in milliseconds or,
// with a scale of 1000, seconds.
struct TStepCounter {
    std::size_t step;
    std::string name;
    double scale = 1;
};

// Each iteration starts a fresh program and runs the script in it; each counter is the median
// over the iterations, its processor time on the user-interface thread beside it (<name>_cpu),
// with the slowest run (<name>_max). With peakCounter named, the most memory the program held by
// the script's end, the largest of the runs, in MiB; with restCounter named, what it holds
// (resident) three seconds after the script's end, idle, the largest of the runs, in MiB.
inline void RunScript(benchmark::State& state, const QStringList& script, const std::vector<TPlacedFile>& files,
                      const std::vector<TStepCounter>& counters, const char* peakCounter = nullptr,
                      const char* restCounter = nullptr) {
    std::vector<std::vector<double>> wall(counters.size()), cpu(counters.size());
    double peak = 0, rest = 0;
    std::string platform;
    for (auto _ : state) {
        TProgramRun run;
        if (!run.Start(script, files) || !run.WaitDone()) {
            state.SkipWithError(run.Error().c_str());
            return;
        }
        platform = run.PlatformName();
        if (restCounter) {
            timespec idle{3, 0};
            while (nanosleep(&idle, &idle) != 0 && errno == EINTR) {
            }
            rest = std::max(rest, run.ResidentMiB());
        }
        peak = std::max(peak, run.PeakResidentMiB());
        for (std::size_t i = 0; i < counters.size(); ++i) {
            if (counters[i].step >= run.Steps().size()) {
                state.SkipWithError("the program reported fewer steps than the script has");
                return;
            }
            const TStep& step = run.Steps()[counters[i].step].second;
            wall[i].push_back(step.wallMs / counters[i].scale);
            cpu[i].push_back(step.uiCpuMs / counters[i].scale);
        }
    }
    for (std::size_t i = 0; i < counters.size(); ++i) {
        state.counters[counters[i].name] = Median(wall[i]);
        state.counters[counters[i].name + "_max"] = *std::max_element(wall[i].begin(), wall[i].end());
        state.counters[counters[i].name + "_cpu"] = Median(cpu[i]);
    }
    if (peakCounter)
        state.counters[peakCounter] = peak;
    if (restCounter)
        state.counters[restCounter] = rest;
    state.SetLabel("platform=" + platform);
}

} // namespace BenchProgramRun
