// The reference for the module's start-up: a plain Qt window, exec to its first paint, in a process of its own.
// main_window_bench starts it beside the module's start-up child and counts both the same way (wall time from the
// parent's spawn, or callgrind over the whole process).
// Usage: bare_window_bench <parent's steady-clock reading in ns>
//   prints the milliseconds from that reading to the first paint.
#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long long startNs = argc > 1 ? std::atoll(argv[1]) : 0;
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("QSW2126P");
    window.resize(803, 137);  // about the main window's size with the standalone view
    window.show();
    window.grab();
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::printf("%.3f\n", (now - startNs) / 1e6);
    std::fflush(stdout);
    return 0;
}
