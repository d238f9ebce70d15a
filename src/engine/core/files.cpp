/*
 * Reads and replaces whole files, makes the folders that they need, and holds a folder for one
 * process at a time. Write fills a draft beside the target and renames it over the old file at the
 * end. HoldFolder takes a lock without waiting for it, and remembers the locks it has won.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

namespace Engine::Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

} // namespace

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path)
{
    const File file = Open(path, "rb");
    std::string contents;
    char block[16384];
    // A file that did not open skips the loop and throws below.
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        contents.append(block, std::fread(block, 1, sizeof block, file.get()));
    if (!file || std::ferror(file.get()))
        throw FileError(path, std::strerror(errno));
    return contents;
}

void Write(const std::string& path, std::string_view contents)
{
    MakeFolderOf(path);
    // The process number keeps two processes off the same draft.
    const std::string draft = path + "." + std::to_string(getpid()) + ".tmp";
    const File file = Open(draft, "wb");
    // The order matters: the bytes must reach the disk before the rename makes the draft the real
    // file. The first failure ends the chain.
    const bool isWritten = file &&
                           std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                           std::rename(draft.c_str(), path.c_str()) == 0;
    if (!isWritten) {
        // Taken before the draft is removed, which may change errno.
        const std::string problem = std::strerror(errno);
        std::remove(draft.c_str());
        throw FileError(path, problem);
    }
}

bool HoldFolder(const std::string& folder, const std::string& lockName)
{
    const std::string path = folder + "/" + lockName;
    static std::set<std::string> held;
    // Opening the file again would make a second lock that conflicts with the first, even within
    // this process.
    if (held.contains(path))
        return true;
    MakeFolderOf(path);
    // Left open until the process ends, which lets the lock go even after a kill.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        held.insert(path);
        return true;
    }
    // Other errors, as from a file system without locks, do not count as held. errno is read
    // before close can change it.
    const bool isHeld = errno == EWOULDBLOCK;
    ::close(descriptor);
    return !isHeld;
}

void MakeFolderOf(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

} // namespace Engine::Files
