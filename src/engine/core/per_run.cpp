#include "engine/core/per_run.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> releases;
std::vector<std::shared_ptr<void>> kept;

} // namespace

void Detail::AtEndOfRun(void (*release)())
{
    releases.push_back(release);
}

void KeepUntilFrameEnds(std::shared_ptr<void> object)
{
    kept.push_back(std::move(object));
}

void ReleaseKeptObjects()
{
    // A destructor may end further objects. The last kept goes first: it may point at what was kept
    // before it, as a stopped routine points at the controller that was disposed with it.
    while (!kept.empty())
        for (auto batch = std::exchange(kept, {}); !batch.empty();)
            batch.pop_back();
}

void ReleasePerRunState()
{
    for (ReleaseKeptObjects(); !releases.empty(); ReleaseKeptObjects()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

} // namespace Engine
