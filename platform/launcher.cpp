#include "platform/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"

extern char** environ;

namespace kit {
namespace {

constexpr const char* kDefaultOpen = "xdg-open";
constexpr const char* kDefaultMail = "xdg-email";

struct LauncherState {
    std::string openProgram = kDefaultOpen;
    std::string mailProgram = kDefaultMail;
    int waitLimitMs = 0;
    std::string headlessFailure;
    std::string headlessEndFailure;
    bool headlessRealRuns = false;
};

// Finished programs waiting for the loop to hand their status to their handlers. Reaper threads
// add to it at any time, also during exit, so it is never destroyed.
struct Reports {
    std::mutex mutex;
    std::deque<std::pair<LaunchHandler, LaunchResult>> queue;
    std::atomic<int> count{0};
};

Reports& TheReports() {
    static Reports* r = new Reports;
    return *r;
}

void Report(LaunchHandler done, LaunchResult result) {
    if (!done) return;
    Reports& r = TheReports();
    {
        std::lock_guard lock(r.mutex);
        r.queue.emplace_back(std::move(done), std::move(result));
        ++r.count;
    }
    detail::WakeLoop();
}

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

LaunchResult Outcome(const std::string& program, int waitErrno, int status) {
    if (waitErrno != 0) return Failure("cannot wait for " + program + ": " + std::strerror(waitErrno));
    if (WIFEXITED(status)) {
        int code = WEXITSTATUS(status);
        if (code == 0) return Success(false);
        return Failure(program + " exited with status " + std::to_string(code));
    }
    if (WIFSIGNALED(status)) return Failure(program + " was stopped by signal " + std::to_string(WTERMSIG(status)));
    return Failure(program + " ended abnormally");
}

LaunchResult Run(const std::vector<std::string>& argv, int waitLimitMs, LaunchHandler doneHandler) {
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
    auto reap = [pid, wait, program, doneHandler = std::move(doneHandler)]() mutable {
        int status = 0;
        pid_t got;
        do {
            got = waitpid(pid, &status, 0);
        } while (got < 0 && errno == EINTR);
        const int waitErrno = got < 0 ? errno : 0;
        {
            std::lock_guard lock(wait->mutex);
            wait->finished = true;
            wait->status = status;
            wait->waitErrno = waitErrno;
            wait->done.notify_all();
        }
        Report(std::move(doneHandler), Outcome(program, waitErrno, status));
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        // No thread to spare: wait in place, which is only as long as the program takes.
        reap();
    }

    // A wait that a test asked for keeps the window painted, in slices.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, waitLimitMs));
    std::unique_lock lock(wait->mutex);
    while (!wait->finished) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return Success(true);
        wait->done.wait_for(lock,
                            std::min<std::chrono::steady_clock::duration>(until - now, std::chrono::milliseconds(10)),
                            [&] { return wait->finished; });
        if (!wait->finished) {
            lock.unlock();
            Clock::Idle();
            lock.lock();
        }
    }
    return Outcome(program, wait->waitErrno, wait->status);
}

LaunchResult Dispatch(const std::vector<std::string>& argv, const std::string& kind, const std::string& detail,
                      LaunchHandler done) {
    LauncherState& s = State();
    if (Headless::Active() && !s.headlessRealRuns) {
        Headless::Record(kind, detail);
        if (s.headlessFailure.empty() && !s.headlessEndFailure.empty()) {
            Report(std::move(done), Failure(s.headlessEndFailure));
            return Success(true);
        }
        LaunchResult r = s.headlessFailure.empty() ? Success(false) : Failure(s.headlessFailure);
        Report(std::move(done), r);  // at the next loop pass, as a real program's end would come
        return r;
    }
    return Run(argv, s.waitLimitMs, std::move(done));
}

}  // namespace

LaunchResult Launcher::OpenDocument(const std::string& pathOrUrl, LaunchHandler done) {
    if (pathOrUrl.empty()) return Failure("nothing to open");
    if (HasNul(pathOrUrl)) return Failure("invalid document name");
    // Addresses never begin with '-', so such an argument is a relative path.
    std::string arg = pathOrUrl.front() == '-' ? "./" + pathOrUrl : pathOrUrl;
    return Dispatch({State().openProgram, arg}, "launch", arg, std::move(done));
}

LaunchResult Launcher::ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                                   const std::vector<std::string>& attachments, LaunchHandler done) {
    if (HasNul(to) || HasNul(subject) || HasNul(body)) return Failure("invalid mail text");
    std::vector<std::string> argv{State().mailProgram};
    if (!subject.empty()) argv.insert(argv.end(), {"--subject", Cp1252ToUtf8(subject)});
    if (!body.empty()) argv.insert(argv.end(), {"--body", Cp1252ToUtf8(body)});
    std::string listed;
    for (const std::string& file : attachments) {
        std::error_code ec;
        if (file.empty() || HasNul(file)) return Failure("invalid attachment name");
        if (!std::filesystem::is_regular_file(file, ec)) return Failure(file + ": attachment not found");
        argv.insert(argv.end(), {"--attach", file});
        listed += listed.empty() ? file : ", " + file;
    }
    // A recipient beginning with '-' goes in as an address, never as an option.
    const std::string address = Cp1252ToUtf8(to);
    std::string recipient = !address.empty() && address.front() == '-' ? "mailto:" + address : address;
    if (!recipient.empty()) argv.push_back(recipient);
    return Dispatch(argv, "mail", recipient + " | " + subject + " | " + listed, std::move(done));
}

void Launcher::SetOpenProgram(const std::string& program) {
    State().openProgram = program.empty() ? kDefaultOpen : program;
}

void Launcher::SetMailProgram(const std::string& program) {
    State().mailProgram = program.empty() ? kDefaultMail : program;
}

void Launcher::SetWaitLimitMs(int ms) { State().waitLimitMs = ms > 0 ? ms : 0; }

void Launcher::SetHeadlessFailure(const std::string& error) { State().headlessFailure = error; }

void Launcher::SetHeadlessEndFailure(const std::string& error) { State().headlessEndFailure = error; }

void Launcher::SetHeadlessRealRuns(bool real) { State().headlessRealRuns = real; }

namespace detail {

bool LaunchReportsPending() { return TheReports().count.load() > 0; }

void DeliverLaunchReports() {
    Reports& r = TheReports();
    if (r.count.load() == 0) return;
    std::deque<std::pair<LaunchHandler, LaunchResult>> ready;
    {
        std::lock_guard lock(r.mutex);
        ready.swap(r.queue);
        r.count = 0;
    }
    for (auto& [done, result] : ready) Guard([&] { done(result); });
}

}  // namespace detail

}  // namespace kit
