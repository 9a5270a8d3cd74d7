// The main window against the switch simulator: the whole process's start-up (exec to the first painted front
// panel, standalone switch; under the X server of DISPLAY when there is one, else offscreen), the start-up inside
// the process, the idle figures, then, with a three-unit stack (every unit present) polling its LEDs, resident
// memory, the CPU the polling costs and the event loop's wake-ups, before and after a "v2c at least" dialog was
// opened and closed.
// Idle: the main window left alone after its start-up, standalone and with the 12-unit stack, once with the
// scenario's LEDs as they are (ports blinking, links changing) and once steady (no blink marks, each LED's first
// frame only); for each, the event loop's wake-ups per second (its passes, QAbstractEventDispatcher::awake; the
// targets count these), how many of them followed a sleep (the GUI thread's voluntary context switches: a pass that
// found posted events waiting did not sleep), CPU, and under callgrind the instructions per second of the idle part,
// a function of its own:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredIdle*' main_window_bench --idle 20
// (run from a writable directory, without --callgrind-out-file: the program reads callgrind's dumps there).
// Targets: steady, standalone <= 0.3 M instructions/s and 1 wake-up/s, 12 units <= 0.8 M/s and 2/s; blinking
// <= 17 wake-ups/s.
// Start-up against a plain Qt window (bare_window_bench, a process of its own that shows a QWidget and stops at its
// first paint): the two are started in turn, wall time from spawn to the first paint; with --startup and valgrind on
// the PATH, each is also counted once under callgrind over its whole process (no --toggle-collect), and the ratio of
// the instructions is printed. Target: the module at most 2.0x the plain window's instructions.
// Usage: main_window_bench [seconds of each stack polling phase, default 300] [start-up runs, default 5]
//        main_window_bench --idle [seconds of each idle case, default 20]   (the idle figures only)
//        main_window_bench --startup [start-up runs, default 5]             (the start-up figures only)
#include "Application.h"
#include "BenchModule.h"
#include "BenchSupport.h"
#include "Callgrind.h"
#include "CommandEngine.h"
#include "GUIConfigForm.h"
#include "MainUnit.h"
#include "MenuCommandTable.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPSession.h"
#include "PanelForm.h"
#include "Program.h"
#include "SimProcess.h"
#include "TestHooks.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::Module;
using bench::PointAt;
using bench::Pump;
using bench::ResidentKb;

// Polls for the given seconds, printing resident memory each minute, then the CPU the polling took.
void MeasurePolling(int seconds) {
    long wakes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
    const long firstKb = ResidentKb();
    const double cpuStart = bench::CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    long lastKb = firstKb;
    for (int elapsed = 0; elapsed < seconds; elapsed += 60) {
        Pump(std::min(60, seconds - elapsed) * 1000);
        lastKb = ResidentKb();
        std::printf("  after %3d s: resident %ld kB\n", std::min(elapsed + 60, seconds), lastKb);
        std::fflush(stdout);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = bench::CpuSeconds() - cpuStart;
    QObject::disconnect(counting);
    std::printf("resident memory: %ld kB at start of polling, %ld kB at end (growth %ld kB)\n", firstKb, lastKb,
                lastKb - firstKb);
    std::printf("poll CPU: %.3f s over %.0f s = %.2f%% of one core; event loop woken %.1f times/s\n", cpu, wall,
                100.0 * cpu / wall, wakes / wall);
    std::fflush(stdout);
}

// A dialog of a "v2c at least" command (the device itself speaks SNMPv1), opened, read and closed: its requests
// leave an SNMPv2c session in the pool beside the panel's SNMPv1 ones.
void OpenAndCloseV2cDialog(Module& module) {
    const MenuCommand* command = FindMenuCommand("IFXTable1Click");
    CommandContext context;
    context.MainWindow = module.form;
    context.DeviceAddress = "127.0.0.1";
    const size_t before = GlobalSnmpSession ? GlobalSnmpSession->Sockets().size() : 0u;
    bool read = false;
    ui::TestHooks::RunInNextModal([&read](ui::Form& form) {
        auto* dialog = dynamic_cast<TConfigForm*>(&form);
        QElapsedTimer timer;
        timer.start();
        while (dialog && !dialog->Requests.empty() && dialog->Requests[0]->Busy && timer.elapsed() < 10000) Pump(20);
        read = dialog && !dialog->Requests.empty() && !dialog->Requests[0]->Busy;
        form.Close();
    });
    RunMenuCommand(*command, context);
    std::printf("v2c dialog \"%s\" opened and closed (%s); session sockets in the pool: %zu before, %zu after\n",
                command->Title, read ? "read" : "still reading", before,
                GlobalSnmpSession ? GlobalSnmpSession->Sockets().size() : 0u);
}

// The three-unit stack with its third unit present too (a QSW-2126P), so that every unit polls its LEDs.
std::string WriteStackScenario(const std::string& path) {
    std::ifstream in(std::string(QSWSIM_SCENARIOS) + "/stack-3-units.scn");
    std::ofstream out(path);
    out << in.rdbuf();
    const std::string unit = "1.3.6.1.4.1.32473.12.11.1.9.4.1.";
    out << "\n# Unit 3 present: a QSW-2126P slave, its port 5 blinking.\n"
        << "set " << unit << "2.3 hex 00:50:43:21:26:03\n"
        << "set " << unit << "4.3 int 26\n"
        << "set " << unit << "7.3 int 5\n"
        << "set " << unit << "8.3 str 1.00.012\n"
        << "set " << unit << "9.3 str QSW-2126P\n"
        << "set " << unit << "15.3 int 1\n"
        << "led " << unit << "5.3 4000 2 2 0 3 2 / 3 0 0 0 3b 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    for (int port = 149; port <= 152; ++port) out << "set 1.3.6.1.4.1.32473.11.70.7.2.3.1.1.5." << port << ".2 int 3\n";
    return path;
}

// The scenario with its LEDs steady: the blink marks dropped and each LED object's first frame kept.
std::string WriteSteadyScenario(const std::string& source, const std::string& path) {
    std::ifstream in(source);
    std::ofstream out(path);
    std::vector<std::string> ledObjects;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("led ", 0) != 0) {
            out << line << "\n";
            continue;
        }
        std::istringstream words(line);
        std::string word, object;
        words >> word >> object;
        if (std::find(ledObjects.begin(), ledObjects.end(), object) != ledObjects.end()) continue;
        ledObjects.push_back(object);
        out << "led " << object;
        while (words >> word) {
            if (word.size() > 1 && word.back() == 'b') word.pop_back();
            out << " " << word;
        }
        out << "\n";
    }
    return path;
}

// The idle part, a function of its own for callgrind's --toggle-collect.
[[gnu::noinline]] void MeasuredIdle(int ms) { Pump(ms); }

// How often the GUI thread went to sleep and was woken: its voluntary context switches (a wait in poll that
// blocked). An event-loop pass that found work waiting (posted events) runs without one.
long ThreadSleeps() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The main window of a fresh module on the given scenario, left alone for the given seconds after its start-up.
void MeasureIdleCase(const char* title, const std::string& scenario, const std::string& dir, int seconds) {
    simtest::SimAgent sim({"--scenario", scenario});
    PointAt(sim, dir, 1);
    Module module;
    Pump(8000);  // the start-up's reads and the first polls done
    long wakes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
    const double cpuStart = bench::CpuSeconds();
    const long sleepsStart = ThreadSleeps();
    const auto wallStart = std::chrono::steady_clock::now();
    bench::Callgrind::Start();
    MeasuredIdle(seconds * 1000);
    const std::optional<long long> instructions = bench::Callgrind::Dump(title);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = bench::CpuSeconds() - cpuStart;
    const long sleeps = ThreadSleeps() - sleepsStart;
    QObject::disconnect(counting);
    std::printf("  %-34s %2zu view(s) %7.1f wake-ups/s (%4.1f slept) %7.2f%% CPU", title,
                module.form->PanelFormList.size(), wakes / wall, sleeps / wall, 100.0 * cpu / wall);
    if (instructions) std::printf(" %8.3f M instructions/s", *instructions / wall / 1e6);
    std::printf("\n");
    std::fflush(stdout);
    module.form->Close();
}

// Idle, steady and blinking, standalone and 12 units.
void MeasureIdle(const testsupport::TempDir& work, int seconds) {
    const std::string scenarios = QSWSIM_SCENARIOS;
    const std::string standalone = scenarios + "/standalone-qsw2126p.scn";
    const std::string stack = scenarios + "/stack-12-units.scn";
    std::printf("idle main window, %d s each, load %s%s:\n", seconds, bench::LoadAverage().c_str(),
                bench::Callgrind::Running() ? ", under callgrind" : "");
    MeasureIdleCase("standalone, steady", WriteSteadyScenario(standalone, work.File("standalone-steady.scn")),
                    work.File("idle-standalone-steady"), seconds);
    MeasureIdleCase("standalone, blinking", standalone, work.File("idle-standalone"), seconds);
    MeasureIdleCase("12 units, steady", WriteSteadyScenario(stack, work.File("stack-12-steady.scn")),
                    work.File("idle-stack-steady"), seconds);
    MeasureIdleCase("12 units, blinking", stack, work.File("idle-stack"), seconds);
    std::printf(
        "  targets: steady standalone <= 0.3 M/s and 1 wake-up/s, 12 units <= 0.8 M/s and 2/s; blinking <= "
        "17 wake-ups/s\n");
}

// Child mode: the module's start-up in a fresh process; prints the milliseconds since the parent's steady clock
// reading startNs (the steady clock is the system's monotonic clock, shared by both processes).
int StartupChild(long long startNs, const std::string& workDir) {
    int argc = 1;
    char name[] = "main_window_bench";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    fs::current_path(workDir);
    Module module;
    module.form->Widget()->grab();
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::printf("%.3f %zu\n", (now - startNs) / 1e6, module.form->PanelFormList.size());
    std::fflush(stdout);
    module.form->Close();
    return 0;
}

long long SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A start-up child: the module (this program again) or the plain window, pointed at the directory of its settings.
struct StartupChildCommand {
    std::vector<std::string> Program;  // what goes before the spawn time
    std::vector<std::string> After;    // what goes after it
};

StartupChildCommand ModuleStartupCommand(const std::string& self, const std::string& workDir) {
    return {{self, "--startup-child"}, {workDir}};
}

StartupChildCommand BareStartupCommand() { return {{QSW_BARE_WINDOW_BENCH}, {}}; }

std::vector<std::string> CommandLine(const StartupChildCommand& child, std::vector<std::string> prefix,
                                     long long startNs) {
    prefix.insert(prefix.end(), child.Program.begin(), child.Program.end());
    prefix.push_back(std::to_string(startNs));
    prefix.insert(prefix.end(), child.After.begin(), child.After.end());
    return prefix;
}

// Runs a start-up child; its milliseconds from spawn to the first painted window, or -1.
double WholeProcessStartup(const StartupChildCommand& child) {
    const long long startNs = SteadyNowNs();
    const bench::ChildRun run = bench::RunChild(CommandLine(child, {}, startNs));
    if (!run.ok) return -1;
    return std::atof(run.output.c_str());
}

// The instructions of a start-up child's whole process under callgrind, or nothing.
std::optional<long long> WholeProcessInstructions(const StartupChildCommand& child, const std::string& outFile) {
    const bench::ChildRun run = bench::RunChild(
        CommandLine(child, {"valgrind", "-q", "--tool=callgrind", "--callgrind-out-file=" + outFile}, SteadyNowNs()));
    if (!run.ok) return std::nullopt;
    return bench::Callgrind::TotalOf(outFile);
}

// The fonts fontconfig lists, as fc-list counts them; "unknown" without it.
std::string InstalledFontCount() {
    std::string count;
    if (FILE* pipe = popen("fc-list 2>/dev/null | wc -l", "r")) {
        char line[32] = {};
        if (std::fgets(line, sizeof line, pipe)) count = line;
        pclose(pipe);
    }
    while (!count.empty() && std::isspace(static_cast<unsigned char>(count.back()))) count.pop_back();
    return count.empty() || count == "0" ? "unknown" : count;
}

bool ValgrindOnPath() { return std::system("valgrind --version > /dev/null 2>&1") == 0; }

// The module's start-up against the plain window's, both in processes of their own, started in turn.
void MeasureStartup(const std::string& self, const testsupport::TempDir& work, int runs, bool callgrind) {
    simtest::SimAgent sim({"--scenario", std::string(QSWSIM_SCENARIOS) + "/standalone-qsw2126p.scn"});
    const std::string dir = work.File("standalone");
    PointAt(sim, dir, 1);
    const StartupChildCommand module = ModuleStartupCommand(self, dir);
    const StartupChildCommand bare = BareStartupCommand();
    bench::Series moduleMs, bareMs, ratios;
    for (int r = 0; r < runs; ++r) {
        const double moduleRun = WholeProcessStartup(module);
        const double bareRun = WholeProcessStartup(bare);
        moduleMs.Add(moduleRun);
        bareMs.Add(bareRun);
        if (moduleRun > 0 && bareRun > 0) ratios.Add(moduleRun / bareRun);
    }
    std::printf("whole-process start-up, exec to first painted window (standalone), %d pairs, load %s:\n", runs,
                bench::LoadAverage().c_str());
    bench::PrintSeriesHeader();
    bench::PrintSeries("module, to the first painted front panel", moduleMs, 1, "ms");
    bench::PrintSeries("plain Qt window, to its first paint", bareMs, 1, "ms");
    bench::PrintSeries("module / plain window, each pair", ratios, 1, "");
    if (!callgrind) return;
    // QSW_BENCH_PROFILES=<directory> keeps the two profiles there, for callgrind_annotate.
    const char* keep = std::getenv("QSW_BENCH_PROFILES");
    const auto profile = [&](const char* name) { return keep ? std::string(keep) + "/" + name : work.File(name); };
    const std::optional<long long> moduleIns = WholeProcessInstructions(module, profile("startup-module.cg"));
    const std::optional<long long> bareIns = WholeProcessInstructions(bare, profile("startup-bare.cg"));
    if (!moduleIns || !bareIns) {
        std::printf("  callgrind: a run failed\n");
        return;
    }
    std::printf(
        "  callgrind, whole process: module %.1f M instructions, plain window %.1f M, ratio %.2fx "
        "(target: at most 2.0x); fonts installed: %s (both pay fontconfig's start; the module alone, drawing "
        "text, fills Qt's font database from every font)\n",
        *moduleIns / 1e6, *bareIns / 1e6, static_cast<double>(*moduleIns) / *bareIns, InstalledFontCount().c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Callgrind::NoteStartDirectory();
    if (argc == 4 && std::string(argv[1]) == "--startup-child") return StartupChild(std::atoll(argv[2]), argv[3]);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool idleOnly = argc > 1 && std::string(argv[1]) == "--idle";
    const bool startupOnly = argc > 1 && std::string(argv[1]) == "--startup";
    const int idleSeconds = idleOnly && argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int startupOnlyRuns = startupOnly && argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int seconds = argc > 1 && !idleOnly && !startupOnly ? std::atoi(argv[1]) : 300;
    const int startupRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string self = fs::canonical("/proc/self/exe").string();
    QApplication qt(argc, argv);
    testsupport::TempDir work;
    fs::current_path(work.Path());
    std::printf("load at start: %s; platform %s\n", bench::LoadAverage().c_str(),
                QApplication::platformName().toStdString().c_str());
    if (idleOnly) {
        MeasureIdle(work, idleSeconds);
        return 0;
    }

    if (startupOnly) {
        MeasureStartup(self, work, startupOnlyRuns, ValgrindOnPath());
        return 0;
    }

    MeasureStartup(self, work, startupRuns, false);
    {
        simtest::SimAgent sim({"--scenario", std::string(QSWSIM_SCENARIOS) + "/standalone-qsw2126p.scn"});
        PointAt(sim, work.File("standalone"), 1);
        QElapsedTimer timer;
        timer.start();
        Module module;
        module.form->Widget()->grab();  // the first paint of the window with its view
        std::printf("start-up inside the process to first painted front panel (standalone): %lld ms, %zu view(s)\n",
                    static_cast<long long>(timer.elapsed()), module.form->PanelFormList.size());
        module.form->Close();
    }
    MeasureIdle(work, idleSeconds);

    simtest::SimAgent sim({"--scenario", WriteStackScenario(work.File("stack-3-present.scn"))});
    PointAt(sim, work.File("stack"), 0);  // SNMPv1: a "v2c at least" dialog adds a session
    Module module;
    std::printf("three-unit stack, every unit present: %zu views polling every 3 s\n",
                module.form->PanelFormList.size());
    Pump(5000);
    MeasurePolling(seconds);
    OpenAndCloseV2cDialog(module);
    Pump(5000);
    MeasurePolling(seconds);
    module.form->Close();
    return 0;
}
