#include "engine/render/screen_capture.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <utility>

namespace Engine::ScreenCapture {
namespace {

struct Requests {
    std::vector<std::string> paths;
};

bool hasScreen = false;

} // namespace

bool Save(const std::string& path)
{
    if (!hasScreen) {
        Log::Warning("There is no screen to capture to {}", path);
        return false;
    }
    PerRun<Requests>().paths.push_back(path);
    return true;
}

void SetScreenExists(bool exists)
{
    hasScreen = exists;
}

std::vector<std::string> TakeRequests()
{
    return std::exchange(PerRun<Requests>().paths, {});
}

} // namespace Engine::ScreenCapture
