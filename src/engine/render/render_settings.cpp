/*
 * Hands out the running application's settings and builds the two-colour sky material that a fresh
 * set of settings starts out with.
 */
#include "engine/render/render_settings.h"

#include "engine/core/per_run.h"

namespace Engine {

RenderSettings& RenderSettings::Get()
{
    return PerRun<RenderSettings>();
}

std::shared_ptr<Material> RenderSettings::DefaultSky()
{
    auto sky = std::make_shared<Material>("sky");
    sky->SetColor("_TopColor", Color::Rgb(0x3C9CF0));
    sky->SetColor("_HorizonColor", Color::Rgb(0xBFE6FF));
    sky->SetFloat("_Hue", 0);
    return sky;
}

} // namespace Engine
