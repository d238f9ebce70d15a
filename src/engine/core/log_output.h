#pragma once

#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace Engine {

/// Sends the log, while it lives, to a file and to the terminal. The file gets every message; the
/// terminal gets warnings and errors, or everything when verbose, without colour tags.
class LogOutput {
public:
    /// An empty path, or one that cannot be written, leaves only the terminal.
    LogOutput(const std::string& path, bool isVerbose);
    ~LogOutput();

private:
    void Write(Log::Level level, std::string_view message);

    std::FILE* _file;
    bool _isVerbose;
    Log::Listener _listener;
};

std::string WithoutColorTags(std::string_view message);

} // namespace Engine
