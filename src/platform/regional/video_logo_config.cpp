/*
 * Sets the video mark's visibility from a publisher switch on activation and, if asked, applies
 * the same decision again one frame later.
 */
#include "platform/regional/video_logo_config.h"

#include "engine/scene/entity.h"
#include "sdk/core_manager.h"

void VideoLogoConfig::Activated()
{
    if (!logo)
        return;
    logo->SetActive(true);
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    // Without a core the mark counts as not hidden.
    const bool hidden = core && core->GetCustomSwitch(SwitchKey) == "0";
    if (hidden)
        logo->SetActive(false);
    if (delay)
        StartRoutine(ShowAgain(hidden));
}

Engine::Routine VideoLogoConfig::ShowAgain(bool hidden)
{
    co_await Engine::NextFrame();
    if (!logo)
        co_return;
    // Switching off first makes an already active mark go through activation again.
    logo->SetActive(false);
    if (!hidden)
        logo->SetActive(true);
}
