#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/context/inputs/touch_controller.h"
#include "game/data/common_settings.h"
#include "game/data/events.h"
#include "game/data/game_model.h"
#include "game/data/rate_us_settings.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/gdpr_popup_controller.h"
#include "ui/popups/rate_us_popup_controller.h"
#include "ui/popups/reward_popup_controller.h"
#include "ui/popups/share_popup_controller.h"

#include <fmt/format.h>

namespace Testing {

/// Notes what the short-video host's popups tell the game, a line an event.
class PlatformPopupsLog : public Corvix::Essence::Controller {
public:
    explicit PlatformPopupsLog(Journal& journal)
    {
        using Game::Constants::Events;
        // These events carry no payload, so one loop can subscribe to them all. Each name is a
        // string literal, so the pointer the lambda copies stays valid; the journal is held by
        // reference and must outlive the listeners.
        for (const auto& [key, name] :
             std::initializer_list<std::pair<const Corvix::Essence::CorvixEvent<>*, const char*>>{
                 {&Events::LaunchFromDesktop, "launch from desktop"},
                 {&Events::SuccShare, "shared"},
                 {&Events::AfterShare, "after share"}})
            AddListener(*key, [&journal, name] { journal.Note(name); });
        AddListener(Events::ClaimRewards, [&journal](const Game::DataTypes::ClaimRewardsData& data) {
            journal.Note(fmt::format("claim {}", data.Amount));
        });
    }
};

/// The reward, share, consent and rate-us popups as the game scene builds them, on a 1080x1920
/// screen, with their controllers and the shipped settings.
class PlatformPopups : public CanvasTest {
protected:
    void Start()
    {
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
        ::GameScenes::BuildPlatformPopups(root);
        using namespace Game;
        // The views are looked up in the hierarchy, so the popup objects have to be under root
        // before the context is added.
        context = &root.Add<TestContext>([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(model);
            c.BindInstance(*common);
            c.BindInstance(*rateUs);
            c.BindFromHierarchy<Views::Canvas::RewardPopupView>();
            c.BindFromHierarchy<Views::Canvas::SharePopupView>();
            c.BindFromHierarchy<Views::Canvas::GdprPopupView>();
            c.BindFromHierarchy<Views::Canvas::RateUsPopupView>();
            c.BindController<Controllers::Inputs::TouchController>();
            c.BindController<PlatformPopupsLog>();
            c.BindController<Controllers::Canvas::GdprPopupController>();
            c.BindController<Controllers::Canvas::RewardPopupController>();
            c.BindController<Controllers::Canvas::SharePopupController>();
            c.BindController<Controllers::Canvas::RateUsPopupController>();
        });
        // Start-up messages are taken here, so a test that reads the infos later finds just its
        // own.
        RunFrames(2);
        TakeInfos();
    }

    // The payload types are deduced from the key alone, since type_identity_t keeps the values out
    // of deduction. An int can thus be passed for an event that carries a float.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    // Searches inactive entities too, because a popup that isn't shown is still a valid target.
    // The result is dereferenced unchecked, so the view type must exist under root.
    template <class T>
    T& View()
    {
        return *root.FindInChildren<T>(Engine::Search::IncludeInactive);
    }
    Engine::Entity& Part(const char* path) { return *root.Find(path); }
    static bool IsShown(Engine::Entity& entity) { return entity.IsActiveInHierarchy(); }
    void TapOn(const char* path) { Tap(Engine::Ui::RectOf(Part(path)).ScreenRect().Center()); }
    std::string TextOf(const char* path) { return Part(path).Get<Engine::Ui::Text>()->GetText(); }

    Journal journal;
    Game::Models::GameModel model;
    std::shared_ptr<Game::Configs::CommonSettings> common =
        Game::Configs::LoadSettings<Game::Configs::CommonSettings>();
    std::shared_ptr<Game::Configs::RateUsSettings> rateUs =
        Game::Configs::LoadSettings<Game::Configs::RateUsSettings>();
    TestContext* context = nullptr;
};

} // namespace Testing
