/*
 * Copies log messages to a file and to stderr. The listener hands each one to Write, which sends
 * it unchanged to the file, if one is open, and without colour tags to the terminal when the level
 * or the verbose flag calls for it.
 */
#include "engine/core/log_output.h"

#include "engine/core/files.h"

#include <utility>

namespace Engine {
namespace {

std::FILE* Open(const std::string& path)
{
    if (path.empty())
        return nullptr;
    Files::MakeFolderOf(path);
    return std::fopen(path.c_str(), "w");
}

void Print(std::FILE* file, Log::Level level, std::string_view message)
{
    const char* prefix = level == Log::Level::Error     ? "error: "
                         : level == Log::Level::Warning ? "warning: "
                                                        : "";
    // A view need not end in a zero, so its length is passed too.
    std::fprintf(file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    // Flushed each time, so that a crash does not lose lines still in the buffer.
    std::fflush(file);
}

} // namespace

// The listener is the last member, so the file and the flag are set before a message can arrive.
LogOutput::LogOutput(const std::string& path, bool isVerbose)
    : _file(Open(path)), _isVerbose(isVerbose),
      _listener([this](Log::Level level, std::string_view message) { Write(level, message); })
{}

LogOutput::~LogOutput()
{
    if (_file)
        std::fclose(std::exchange(_file, nullptr));
}

void LogOutput::Write(Log::Level level, std::string_view message)
{
    if (_file)
        Print(_file, level, message);
    if (_isVerbose || level != Log::Level::Info)
        Print(stderr, level, WithoutColorTags(message));
}

std::string WithoutColorTags(std::string_view message)
{
    std::string plain;
    while (!message.empty()) {
        const bool isTag = message.starts_with("<color=") || message.starts_with("</color>");
        // A tag without its ">" is kept as text. In "</color>b" the ">" is at 7, so 8 characters
        // go and "b" stays.
        const size_t tagEnd = isTag ? message.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos)
            plain += message.front();
        message.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    }
    return plain;
}

} // namespace Engine
