#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// A part of a test run in a forked copy of the test program, so that it can be killed or can give up
/// its privileges. The child tells the parent what it saw, a line at a time; what its body returns is
/// its exit code. Fork only while no Application runs: the copy would share its open files.
class ChildProcess {
public:
    class Channel {
    public:
        explicit Channel(int file) : _file(file) {}
        void Tell(std::string_view line) const;

    private:
        int _file;
    };

    explicit ChildProcess(const std::function<int(const Channel&)>& body);
    /// Kills the child if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line that the child told; none once it has ended, or after ten seconds of silence.
    std::optional<std::string> Hear();

    void Send(int signal) const;

    /// The exit code, 128 + the signal that ended the child, or −1 if it ran on for ten seconds.
    int Wait();

private:
    pid_t _pid = -1;
    int _file = -1;
    std::string _heard;
};

} // namespace Testing
