/*
 * Starts child processes with stdout and stderr sent to files, reaps them, and builds a run-to-end
 * program call and a simulator agent on top. Child keeps the exit status once the process is
 * reaped, so Running, Wait and Terminate may be called again in any order, and its destructor
 * terminates a child still running. SimAgent starts the simulator with its files in its own
 * temporary directory, waits for the port file or the child's exit, then talks over the control
 * socket and reads the PDU log.
 */
#include "SimProcess.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace simtest {

// The argument pointers are built before fork, so the child only opens, duplicates, execs and
// exits.
Child::Child(const std::vector<std::string>& argv, const std::string& outFile, const std::string& errFile) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // The output files are created with mode 0600 and emptied; if execv fails the child exits
        // with 127, which Wait then returns.
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        execv(args[0], args.data());
        _exit(127);
    }
    // Only the parent reaches this line, so a failed fork throws here.
    if (pid_ < 0) throw std::runtime_error("fork failed");
}

Child::~Child() {
    if (!done_) Terminate();
}

bool Child::Running() {
    if (done_) return false;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs; once it has reaped the child it
    // cannot report the status again, so it is kept in status_, and an end by signal is stored as
    // -1.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

int Child::Wait() {
    if (!done_) {
        int status = 0;
        waitpid(pid_, &status, 0);
        done_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

void Child::Terminate() {
    if (!done_) kill(pid_, SIGTERM);
    // Wait runs after SIGTERM so that the process is reaped; a child that ignores SIGTERM keeps
    // this call waiting.
    Wait();
}

// A file that cannot be opened reads as the empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolResult RunProgram(const std::vector<std::string>& argv) {
    testsupport::TempDir dir;
    Child child(argv, dir.File("out"), dir.File("err"));
    ToolResult result;
    // The program is waited for before the files are read, so they hold all it wrote.
    result.status = child.Wait();
    result.out = ReadFile(dir.File("out"));
    result.err = ReadFile(dir.File("err"));
    return result;
}

std::string BuildDirectory() {
    // An empty variable counts as unset.
    if (const char* binary = std::getenv("QSW_BINARY_DIR"); binary && *binary) return binary;
    return QSW_DEFAULT_BINARY_DIR;
}

std::string SimulatorPath() {
    if (const char* path = std::getenv("QSWSIM_PATH"); path && *path) return path;
    return BuildDirectory() + "/sim/qswsim";
}

SimAgent::SimAgent(std::vector<std::string> extraArgs) {
    std::vector<std::string> argv = {SimulatorPath(),
                                     "--port",
                                     "0",
                                     "--port-file",
                                     dir_.File("port"),
                                     "--pdu-log",
                                     dir_.File("pdu.log"),
                                     "--control",
                                     dir_.File("control"),
                                     "--user",
                                     std::string(AdminUser) + ":SHA:" + AuthPass + ":DES:" + PrivPass,
                                     "--user",
                                     std::string(Md5User) + ":MD5:" + AuthPass + ":DES:" + PrivPass};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    child_ = new Child(argv, dir_.File("stdout"), dir_.File("stderr"));
    // Waiting ends when the port file has content, when the child exits, or after Eventually's 20
    // seconds.
    const bool started = Eventually([&] { return !ReadFile(dir_.File("port")).empty() || !child_->Running(); });
    // A port file holding "40123" gives 40123; an empty or missing file gives 0, which throws with
    // the simulator's stderr.
    port_ = std::atoi(ReadFile(dir_.File("port")).c_str());
    if (!started || port_ <= 0) throw std::runtime_error("qswsim did not start: " + StderrText());
}

SimAgent::~SimAgent() { delete child_; }

int SimAgent::Stop() {
    child_->Terminate();
    return child_->Wait();
}

std::string SimAgent::Control(const std::string& command) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and at most one byte less than sun_path is copied, so the path always
    // ends in a zero byte.
    std::strncpy(address.sun_path, dir_.File("control").c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return "error: cannot connect";
    }
    const std::string line = command + "\n";
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        close(fd);
        return "error: cannot send";
    }
    std::string answer;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') answer += c;
    close(fd);
    return answer;
}

std::vector<std::string> SimAgent::PduLog() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(dir_.File("pdu.log")));
    // Each line of the log becomes one element without its newline; a missing log gives an empty
    // list.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace simtest
