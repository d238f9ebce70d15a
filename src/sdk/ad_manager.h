#pragma once

#include "engine/math/rect.h"
#include "sdk/ad_param.h"
#include "sdk/back_ends.h"
#include "sdk/persistent_singleton.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine::Ui {
class RectTransform;
}

namespace Mivo {

/// Opens and closes the publisher's advert placements by name. A placement opened with a callback keeps
/// the game silent until the host's result message ("VideoCallBack", a JSON ADParam) comes for it; one
/// that is not ready answers NotReady before OpenAd returns.
class ADManager : public Extend::PersistentSingleton<ADManager, ADBase> {
public:
    static constexpr const char* TypeName = "ADManager";
    using ADCallback = std::function<void(ADResult, const ADParam*)>;
    using AdStartCallback = std::function<void()>;

    using PersistentSingleton::PersistentSingleton;
    static std::unique_ptr<ADBase> CreateBackEnd() { return std::make_unique<ADAndroid>(); }

    void OpenAd(const std::string& adName, ADCallback callBackFun = nullptr,
                AdStartCallback adStartFun = nullptr);
    /// A positioned advert, in screen pixels from the top left.
    void OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    bool IsAdReady(const std::string& adName);
    void CloseAd(const std::string& adName);
    /// Waits, a second of scaled time at a time, until the placement is ready, then shows it in the rect.
    void OpenYsAdWhenReady(Engine::Ui::RectTransform& rect, const std::string& positionName);
    void OpenYsAd(Engine::Ui::RectTransform& rect, const std::string& positionName);

    /// The host's result of an advert opened with a callback.
    void VideoCallBack(const std::string& param);

private:
    void MessageReceived(const std::string& method, const std::string& text) override;

    std::map<std::string, std::vector<ADCallback>> callFunDt;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    std::map<std::string, Engine::RoutineHandle> ysEnumDics;
};

} // namespace Mivo
