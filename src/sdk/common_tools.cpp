#include "sdk/common_tools.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/math/numbers.h"
#include "sdk/ad_manager.h"

namespace {

struct NativeRect {
    Engine::Vec2 nativeSize{0, 0};
    Engine::Vec2 nativePos{0, 0};
};

} // namespace

std::array<int, 4> CommonTools::GetNativeAdPosAndSize()
{
    NativeRect& rect = Engine::PerRun<NativeRect>();
    if (rect.nativeSize == Engine::Vec2(0, 0)) {
        const int screenWidth = Engine::ToInt(Engine::Device::Get().screenSize.x);
        const int screenHeight = Engine::ToInt(Engine::Device::Get().screenSize.y);
        const int width = screenWidth / 10 * 9;
        const int height = Engine::ToInt(static_cast<float>(width) * 0.56f);
        const int x = Engine::ToInt(static_cast<float>(screenWidth - width) * 0.5f);
        const int y =
            Engine::ToInt(static_cast<float>(screenHeight) - static_cast<float>(screenHeight / 10) * 1.7f -
                          static_cast<float>(height));
        rect.nativeSize = {width, height};
        rect.nativePos = {x, y};
    }
    return {Engine::ToInt(rect.nativeSize.x), Engine::ToInt(rect.nativeSize.y),
            Engine::ToInt(rect.nativePos.x), Engine::ToInt(rect.nativePos.y)};
}

void CommonTools::OpenNative()
{
    const auto [width, height, x, y] = GetNativeAdPosAndSize();
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->OpenAd("load_msg", width, height, x, y);
}

bool CommonTools::RandomProbability(float percent)
{
    return Engine::Random::Range(1.0f, 100.0f) < percent;
}
