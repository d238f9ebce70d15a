#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file that is missing, unreadable, unwritable or wrong inside. The message starts with its path.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& problem) : runtime_error(path + ": " + problem) {}
};

/// Whole files by path. Reading and writing throw FileError.
namespace Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);

/// Replaces the file in one step: whatever happens, it holds either the old or the new contents.
void Write(const std::string& path, std::string_view contents);

/// Makes the folders that lead to the file, as far as it can.
void MakeFolderOf(const std::string& path);

/// Takes the folder for this process until it ends, however it ends, through a lock on the named file
/// in it. False when another process holds it; true also when the folder can't be written, where
/// nothing is saved that a second process could overwrite.
bool HoldFolder(const std::string& folder, const std::string& lockName);

} // namespace Files
} // namespace Engine
