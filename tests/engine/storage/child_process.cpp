/*
 * Runs a function in a forked copy of the program and carries its lines back to the parent through
 * a pipe. The parent should hear long output before it waits for the end, because a child that
 * fills the pipe stops until someone reads.
 */
#include "engine/storage/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace Testing {
namespace {

constexpr int PatienceMs = 10000;

} // namespace

void ChildProcess::Channel::Tell(std::string_view line) const
{
    const std::string text = std::string(line) + "\n";
    // One write may take just a part of the text, so the loop goes on from there.
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = write(_file, text.data() + written, text.size() - written);
        if (count <= 0)
            return;
        written += static_cast<size_t>(count);
    }
}

ChildProcess::ChildProcess(const std::function<int(const Channel&)>& body)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("Can't make a pipe.");
    // The child would inherit unwritten output and could print it again.
    std::fflush(nullptr);
    _pid = fork();
    if (_pid < 0)
        throw std::runtime_error("Can't fork.");
    if (_pid == 0) {
        close(ends[0]);
        int code = 99;
        try {
            code = body(Channel(ends[1]));
        } catch (const std::exception& error) {
            Channel(ends[1]).Tell(std::string("threw: ") + error.what());
        }
        // No destructor or exit handler of the copied test program may run.
        _exit(code);
    }
    // While the parent held this end open, reading would never report the end of the child's
    // output.
    close(ends[1]);
    _file = ends[0];
}

ChildProcess::~ChildProcess()
{
    // Wait leaves −1 here, so a child already collected is not signalled. The second waitpid
    // clears away the killed one.
    if (_pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    close(_file);
}

std::optional<std::string> ChildProcess::Hear()
{
    for (;;) {
        // One read may bring several lines; the rest stay for later calls.
        if (const size_t end = _heard.find('\n'); end != std::string::npos) {
            std::string line = _heard.substr(0, end);
            _heard.erase(0, end + 1);
            return line;
        }
        pollfd waiting{_file, POLLIN, 0};
        char block[4096];
        // A closed pipe also wakes poll, and read then returns 0.
        const ssize_t count = poll(&waiting, 1, PatienceMs) == 1 ? read(_file, block, sizeof block) : 0;
        if (count <= 0)
            return std::nullopt;
        _heard.append(block, static_cast<size_t>(count));
    }
}

void ChildProcess::Send(int signal) const
{
    kill(_pid, signal);
}

int ChildProcess::Wait()
{
    int status = 0;
    for (int waited = 0; waitpid(_pid, &status, WNOHANG) == 0; waited += 10) {
        if (waited >= PatienceMs)
            return -1;
        usleep(10000);
    }
    _pid = -1;
    // A child killed by signal 9 gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace Testing
