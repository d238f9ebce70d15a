// What the tracking server answers, as a broken or hostile server may: the reply is taken into the
// funnel without a fault, once however often it comes, and the funnel's file reads back as written.

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "fuzz_input.h"
#include "sdk/vandry_analytics.h"
#include "sdk/vandry_tracking.h"
#include "support/folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Testing::TemporaryFolder folder;
    const Engine::Application run({.dataFolder = folder.Path()});
    const std::string reply(reinterpret_cast<const char*>(data), size);
    for (int time = 0; time < 2; ++time)
        Vandry::VandryAnalytics::HandleReply(reply);

    const auto& variables = Vandry::VandryAnalytics::CurrentFunnel().funnelVars;
    Fuzz::Require(variables.size() <= 1);
    const std::string path = folder / Vandry::VandryAnalytics::FunnelFile;
    if (variables.empty())
        return 0;
    const auto stored = Engine::Json::Read<Vandry::Funnel>(Engine::Files::Read(path));
    // Text that is not UTF-8 is stored mended; what is stored reads back as it was written.
    Fuzz::Require(stored.funnelVars.size() == 1 &&
                  Engine::Json::Write(stored.funnelVars[0]) == Engine::Json::Write(variables[0]));
    std::filesystem::remove(path);
    return 0;
}
