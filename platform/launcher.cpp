#include "platform/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/headless.h"

extern char** environ;

namespace kit {
namespace {

constexpr const char* kDefaultOpen = "xdg-open";
constexpr const char* kDefaultMail = "xdg-email";

struct LauncherState {
    std::string openProgram = kDefaultOpen;
    std::string mailProgram = kDefaultMail;
    int waitLimitMs = 5000;
    std::string headlessFailure;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

LaunchResult Failure(std::string why) {
    LaunchResult r;
    r.error = std::move(why);
    return r;
}

LaunchResult Success(bool pending) {
    LaunchResult r;
    r.ok = true;
    r.pending = pending;
    return r;
}

// An embedded NUL would silently cut the argument short in the child.
bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// Shared between the caller and the thread that reaps the child, which may outlive the call.
struct ChildWait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int status = 0;
    int waitErrno = 0;
};

LaunchResult Run(const std::vector<std::string>& argv, int waitLimitMs) {
    const std::string& program = argv.front();
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child gets no terminal input and its chatter goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // Whatever signals the program blocks or ignores are not handed to the child.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return Failure("cannot start " + program + ": " + std::strerror(rc));

    // The reaper blocks in waitpid and so collects the child whenever it ends, even after we
    // stopped waiting: no zombie is left behind.
    auto wait = std::make_shared<ChildWait>();
    auto reap = [pid, wait] {
        int status = 0;
        pid_t got;
        do {
            got = waitpid(pid, &status, 0);
        } while (got < 0 && errno == EINTR);
        std::lock_guard lock(wait->mutex);
        wait->finished = true;
        wait->status = status;
        wait->waitErrno = got < 0 ? errno : 0;
        wait->done.notify_all();
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        // No thread to spare: wait in place, which is only as long as the program takes.
        reap();
    }

    std::unique_lock lock(wait->mutex);
    if (!wait->done.wait_for(lock, std::chrono::milliseconds(waitLimitMs > 0 ? waitLimitMs : 0),
                             [&] { return wait->finished; })) {
        return Success(true);
    }
    if (wait->waitErrno != 0)
        return Failure("cannot wait for " + program + ": " + std::strerror(wait->waitErrno));
    if (WIFEXITED(wait->status)) {
        int code = WEXITSTATUS(wait->status);
        if (code == 0) return Success(false);
        return Failure(program + " exited with status " + std::to_string(code));
    }
    if (WIFSIGNALED(wait->status))
        return Failure(program + " was stopped by signal " + std::to_string(WTERMSIG(wait->status)));
    return Failure(program + " ended abnormally");
}

LaunchResult Dispatch(const std::vector<std::string>& argv, const std::string& kind,
                      const std::string& detail) {
    LauncherState& s = State();
    if (Headless::Active()) {
        Headless::Record(kind, detail);
        if (!s.headlessFailure.empty()) return Failure(s.headlessFailure);
        return Success(false);
    }
    return Run(argv, s.waitLimitMs);
}

}  // namespace

LaunchResult Launcher::OpenDocument(const std::string& pathOrUrl) {
    if (pathOrUrl.empty()) return Failure("nothing to open");
    if (HasNul(pathOrUrl)) return Failure("invalid document name");
    // Addresses never begin with '-', so such an argument is a relative path.
    std::string arg = pathOrUrl.front() == '-' ? "./" + pathOrUrl : pathOrUrl;
    return Dispatch({State().openProgram, arg}, "launch", arg);
}

LaunchResult Launcher::ComposeMail(const std::string& to, const std::string& subject,
                                   const std::string& body,
                                   const std::vector<std::string>& attachments) {
    if (to.empty()) return Failure("no recipient");
    if (HasNul(to) || HasNul(subject) || HasNul(body)) return Failure("invalid mail text");
    std::vector<std::string> argv{State().mailProgram};
    if (!subject.empty()) argv.insert(argv.end(), {"--subject", subject});
    if (!body.empty()) argv.insert(argv.end(), {"--body", body});
    std::string listed;
    for (const std::string& file : attachments) {
        std::error_code ec;
        if (file.empty() || HasNul(file)) return Failure("invalid attachment name");
        if (!std::filesystem::is_regular_file(file, ec))
            return Failure(file + ": attachment not found");
        argv.insert(argv.end(), {"--attach", file});
        listed += listed.empty() ? file : ", " + file;
    }
    // A recipient beginning with '-' goes in as an address, never as an option.
    std::string recipient = to.front() == '-' ? "mailto:" + to : to;
    argv.push_back(recipient);
    return Dispatch(argv, "mail", recipient + " | " + subject + " | " + listed);
}

void Launcher::SetOpenProgram(const std::string& program) {
    State().openProgram = program.empty() ? kDefaultOpen : program;
}

void Launcher::SetMailProgram(const std::string& program) {
    State().mailProgram = program.empty() ? kDefaultMail : program;
}

void Launcher::SetWaitLimitMs(int ms) { State().waitLimitMs = ms > 0 ? ms : 0; }

void Launcher::SetHeadlessFailure(const std::string& error) { State().headlessFailure = error; }

}  // namespace kit
