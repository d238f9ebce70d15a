#pragma once

#include "engine/core/tracked.h"
#include "engine/scene/component.h"

#include <functional>

namespace Engine::Ui {
class RectTransform;
}

/// The process-wide helper for objects that have no controller: it runs delayed calls and routines on a
/// component that survives scene loads, so they outlive the scene that started them. Whatever such a
/// call touches may have ended by then: wrap it with Engine::Guarded. It also opens and closes the
/// mini-video advert, and decides the advertising rule of the channels that want more interstitials.
///
///     GameManager::Instance()->DelayFunc(0.5f, Guarded(this, [this] { ShowCloseButton(); }));
class GameManager : public Engine::Component {
public:
    using Component::Component;

    /// The last one created; null before the first.
    static GameManager* Instance();

    /// Runs the routine here, then calls back (when given).
    void DelayFunc(Engine::Routine routine, std::function<void()> callBack);
    /// Waits seconds of scaled time, then calls back (when given).
    void DelayFunc(float time, std::function<void()> callBack);

    /// True on the channels "oppo", "xiaomi", "huawei", "oppo2", "vivo" and "oppomj", exactly so
    /// written: their popups open interstitials on their own schedule (see each popup).
    static bool SecondAdLogic();

    /// The mini-video advert, shown inside the rectangle that the interface gave, once it is ready.
    void ShowMiniVideo();
    /// Also cancels a mini video still waiting for readiness.
    void HideMiniVideo();
    /// Whether the mini video was last opened (true) or closed.
    static bool HasShowMiniVideo();
    static void SetHasShowMiniVideo(bool value);
    /// Where the mini video shows; it may end with its scene, and then none opens.
    void SetMiniVideoRect(Engine::Ui::RectTransform& rect);

protected:
    void Created() override;

private:
    Engine::Weak<Engine::Ui::RectTransform> _miniVideoRect;
};
