// What the host sends the running game, as a broken host may: each input is an entity's name, a method
// and a text, a line each (the text is the rest). The game takes each at the next frame, as it takes
// the host's messages, and plays on without a fault.

#include "engine/app/application.h"
#include "engine/core/device.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "scenes/startup.h"
#include "support/folders.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr float Frame = 1.0f / 60;

/// The game from its loader into the first level, once for every input.
Engine::Application& RunningGame()
{
    static const Testing::TemporaryFolder data;
    static Engine::Application application(
        {.assetsFolder = Testing::AssetsFolder(), .dataFolder = data.Path()});
    static const bool isStarted = [] {
        const std::string first = GameScenes::RegisterScenes(
            {.hostFile = Testing::AssetsFolder() + "/hosts/default.json", .isChineseEdition = true});
        Engine::Scenes::Load(first, Engine::LoadMode::Single);
        for (int frame = 0; frame < 600; ++frame)
            application.Frame(Frame);
        return true;
    }();
    (void)isStarted;
    return application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Application& game = RunningGame();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\n');
    const size_t second = first == std::string_view::npos ? first : input.find('\n', first + 1);
    if (second == std::string_view::npos)
        return 0;
    Engine::Host::SendMessage(std::string(input.substr(0, first)),
                              std::string(input.substr(first + 1, second - first - 1)),
                              std::string(input.substr(second + 1)));
    for (int frame = 0; frame < 3; ++frame)
        game.Frame(Frame);
    return 0;
}
