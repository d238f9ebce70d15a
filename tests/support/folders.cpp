/*
 * Gives tests the assets path and a scratch folder that lives as long as its object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

std::string AssetsFolder()
{
    return TOLVANE_ASSETS;
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tolvane-XXXXXX")
{
    // Replaces the six X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Can't make " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
