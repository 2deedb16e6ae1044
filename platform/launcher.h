#pragma once
// Opens documents and addresses with the desktop's handler and composes mails in the desktop's
// mail program. Programs are started with an argument vector, never through a shell, and any
// failure is handed back to the caller.
//
// The window never freezes on a launch: by default the call returns as soon as the program has
// started (pending), and the program's exit status arrives later as an event, the done handler,
// which the loop runs like any other handler. A wait limit set for tests makes the call wait up
// to that long for the status, keeping the window painted meanwhile. Headless mode records the
// launches instead of starting them, unless a test asks for real runs.
#include <functional>
#include <string>
#include <vector>

namespace kit {

struct LaunchResult {
    bool ok = false;
    // The program was started but had not finished when we stopped waiting; counted as ok.
    bool pending = false;
    // Why it failed; empty when ok.
    std::string error;
    explicit operator bool() const { return ok; }
};

// Runs once from the loop with the started program's final status (ok for exit status 0).
// Programs that could not start report through the call's own result only.
using LaunchHandler = std::function<void(const LaunchResult& result)>;

class Launcher {
public:
    // Runs "xdg-open pathOrUrl". A path beginning with '-' is passed as "./-..." so that it is
    // never read as an option; an empty argument is refused.
    static LaunchResult OpenDocument(const std::string& pathOrUrl, LaunchHandler done = {});
    // Runs "xdg-email [--subject S] [--body B] [--attach F]... [TO]". Empty subject or body are
    // left out; an empty recipient is left out too, and the mail program asks for one. Every
    // attachment must be an existing file. The recipient, subject and body are game text
    // (Windows-1252) and reach the mail program as UTF-8; the file names are passed as they are.
    static LaunchResult ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                                    const std::vector<std::string>& attachments, LaunchHandler done = {});

    // The programs run, looked up on PATH unless they contain '/'; empty restores the default.
    static void SetOpenProgram(const std::string& program);
    static void SetMailProgram(const std::string& program);
    // How long the call waits for the program to exit (default 0: not at all); past it the
    // result is pending and the child is reaped in the background when it ends.
    static void SetWaitLimitMs(int ms);
    // Headless mode: a non-empty text makes every valid launch fail with that error.
    static void SetHeadlessFailure(const std::string& error);
    // Headless mode: a non-empty text makes every valid launch start (ok and pending) and then
    // end with that error at the next loop pass, as an opener that finds no program to hand the
    // document to does.
    static void SetHeadlessEndFailure(const std::string& error);
    // Headless mode: true starts the programs for real, as outside it, instead of recording them,
    // so a test can run a stand-in program it put first on PATH; false (the default) records.
    static void SetHeadlessRealRuns(bool real);
};

}  // namespace kit
