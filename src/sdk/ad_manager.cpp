/*
 * Passes advert requests to the platform's back end and brings the results back to whoever asked.
 * Callbacks wait in lists keyed by placement name until a host message with that name arrives, and
 * the game's sound comes back at that point. Placements shown in a rectangle can instead be polled
 * by a routine, one for each name, which CloseAd stops.
 */
#include "sdk/ad_manager.h"

#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/storage/json.h"
#include "sdk/sound.h"

#include <algorithm>
#include <cctype>

namespace Mivo {
namespace {

// Empty text counts as blank too. The unsigned char matters: isspace is undefined for negative
// values, which bytes beyond ASCII can give.
bool IsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// The name is taken by value because the routine outlives the call that starts it, and the rect is
// held weakly because it may be destroyed during the wait. In that case nothing opens, but `done`
// still runs and frees the name.
Engine::Routine OpenWhenReady(ADManager& manager, Engine::Weak<Engine::Ui::RectTransform> rect,
                              std::string positionName, std::function<void()> done)
{
    while (!manager.IsAdReady(positionName))
        co_await Engine::WaitSeconds(1);
    Engine::Log::Info("ExecuteWhenAdReady callback");
    if (rect)
        manager.OpenYsAd(*rect, positionName);
    done();
}

} // namespace

bool ADManager::IsAdReady(const std::string& adName)
{
    return mInterface->IsAdReady(adName);
}

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun)
{
    Engine::Log::Info("ADManger OpenAd : {}", adName);
    // A banner is asked for even when it is not ready; other placements stop here. The callback
    // then gets a null ADParam, so callbacks must check the pointer before reading it.
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun)
            callBackFun(ADResult::NotReady, nullptr);
        return;
    }
    if (callBackFun) {
        if (!Engine::Audio::IsPaused())
            Extend::Sound::SoundMute();
        // Stored before the back end is called, so that a result arriving during that call finds
        // it. Repeated opens of one name queue up, and a single result answers them all.
        callFunDt[adName].push_back(std::move(callBackFun));
    }
    if (adStartFun)
        callOnShowFunDt[adName].push_back(std::move(adStartFun));
    mInterface->OpenAd(adName);
}

// Goes straight to the back end: no readiness check, no callback and no muting.
void ADManager::OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY)
{
    mInterface->OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::CloseAd(const std::string& adName)
{
    Engine::Log::Info("ADManger CloseAd : {}", adName);
    // A placement still being waited for must not open after it was closed. The stopped routine no
    // longer runs its own clean-up, so the entry is erased here.
    if (auto waiting = ysEnumDics.find(adName); waiting != ysEnumDics.end()) {
        waiting->second.Stop();
        ysEnumDics.erase(waiting);
    }
    mInterface->CloseAd(adName);
}

void ADManager::OpenYsAdWhenReady(Engine::Ui::RectTransform& rect, const std::string& positionName)
{
    if (ysEnumDics.contains(positionName)) {
        Engine::Log::Warning("Don't open same positionName repeated!");
        return;
    }
    // Listed before the routine's first check, which may open the placement and end at once.
    ysEnumDics[positionName] = {};
    Engine::RoutineHandle started = StartRoutine(
        OpenWhenReady(*this, &rect, positionName, [this, positionName] { ysEnumDics.erase(positionName); }));
    // The entry is looked up, not written with [], because the routine may already have finished
    // and erased it. Writing it back would leave a dead entry that blocks this name from then on.
    if (auto still = ysEnumDics.find(positionName); still != ysEnumDics.end())
        still->second = started;
}

void ADManager::OpenYsAd(Engine::Ui::RectTransform& rect, const std::string& positionName)
{
    // Climbs to the topmost rectangle, whose size serves as the window for the conversion.
    Engine::Ui::RectTransform* root = &rect;
    while (Engine::Ui::RectTransform* parent = root->ParentRect())
        root = parent;
    // The screen is the root canvas; pixels are counted from its top left.
    const Engine::Rect window = root->ScreenRect();
    const Engine::Rect bounds = rect.ScreenRect();
    const Engine::Rect placed = Engine::Ui::FromTopLeft(bounds, window.size);
    const float width = placed.size.x;
    const float height = placed.size.y;
    const float x = placed.min.x;
    const float y = placed.min.y;
    Engine::Log::Info("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", width,
                      height, x, y, window.size.x, window.size.y);
    Engine::Log::Info("winSizeW:{} winSizeH:{}", window.size.x, window.size.y);
    // The casts drop the fraction: 299.7 becomes 299.
    const int pixelWidth = static_cast<int>(width);
    const int pixelHeight = static_cast<int>(height);
    const int pixelX = static_cast<int>(x);
    const int pixelY = static_cast<int>(y);
    Engine::Log::Info("openYsAd: w: {}  h:{}  x:{}  y:{}, {},{}", pixelWidth, pixelHeight, pixelX, pixelY,
                      static_cast<int>(window.size.x), static_cast<int>(window.size.y));
    mInterface->OpenYsAd(positionName, pixelWidth, pixelHeight, pixelX, pixelY);
}

void ADManager::VideoCallBack(const std::string& param)
{
    Engine::Log::Info("ADManager param = {}", param);
    const bool isEmpty = IsBlank(param);
    // Text with more than five parts separated by '#' is dropped: four signs pass, five do not.
    // Blank text skips this and the parsing, and goes on with a default record.
    if (!isEmpty && std::ranges::count(param, '#') + 1 > 5)
        return;
    ADParam record;
    if (!isEmpty) {
        try {
            record = Engine::Json::Read<ADParam>(param);
        } catch (const Engine::JsonError& error) {
            Engine::Log::Warning("An advert result that is not JSON is ignored: {}", error.what());
            return;
        }
    }
    // 0 is success, 1 is failure, and any other number, such as 2, counts as not ready.
    const ADResult result = record.adResult == 0   ? ADResult::Success
                            : record.adResult == 1 ? ADResult::Failed
                                                   : ADResult::NotReady;
    auto waiting = callFunDt.find(record.adName);
    // With nobody waiting under this name, the sound is left as it is.
    if (waiting == callFunDt.end())
        return;
    // Taken out first: a callback may open the same placement again.
    std::vector<ADCallback> callbacks = std::move(waiting->second);
    callFunDt.erase(waiting);
    Extend::Sound::SoundOpen();
    // The sound is back on before the callbacks run. They get a pointer to a local record, so they
    // must copy what they want to keep.
    for (ADCallback& callback : callbacks)
        callback(result, &record);
}

void ADManager::MessageReceived(const std::string& method, const std::string& text)
{
    if (method == "VideoCallBack")
        VideoCallBack(text);
}

} // namespace Mivo
