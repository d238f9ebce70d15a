#pragma once

#include "engine/canvas/button.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/context/inputs/touch_controller.h"
#include "game/data/events.h"
#include "game/data/game_model.h"
#include "game/data/redeem_popup_settings.h"
#include "host/stand_in_host.h"
#include "platform/ads/rewarded_video_service.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/character_popup_controller.h"
#include "ui/popups/exit_popup_controller.h"
#include "ui/popups/guide_popup_controller.h"
#include "ui/popups/respawn_popup_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace Testing {

/// Notes what the special popups tell the game, a line an event.
class SpecialPopupsLog : public Corvix::Essence::Controller {
public:
    // The listeners keep a reference to the journal, so it has to outlive them.
    explicit SpecialPopupsLog(Journal& journal)
    {
        using namespace Game::Constants;
        // Events without a payload share one loop; ReplaceCharacter carries a number and gets its
        // own listener, which puts the number into the line.
        for (const auto& [key, name] : std::initializer_list<std::pair<const CorvixEvent<>*, const char*>>{
                 {&Events::ShowMiniVideo, "show mini video"},
                 {&Events::HideMiniVideo, "hide mini video"},
                 {&Events::ButtonClicked, "click"},
                 {&Events::ExitClose, "exit close"},
                 {&Events::HeroRespawn, "hero respawn"}})
            AddListener(*key, [&journal, name] { journal.Note(name); });
        AddListener(Events::ReplaceCharacter,
                    [&journal](int pendant) { journal.Note(fmt::format("replace character {}", pendant)); });
    }
};

/// The game's guide, character, respawn and exit popups on a 1080x1920 screen, with their controllers,
/// the shipped redeem settings and a stand-in host.
class SpecialPopups : public CanvasTest {
protected:
    void Start(std::vector<std::string> ready = {"level_up_mfzs", "revive_mfzs"},
               std::string channel = "desktop", bool supportsExit = false)
    {
        // Stored before Ready is called, because Ready builds the host's answers from both fields.
        _channel = std::move(channel);
        _supportsExit = supportsExit;
        Ready(std::move(ready));

        ::GameScenes::BuildSpecialPopups(root);
        using namespace Game;
        context = &root.Add<TestContext>([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(model);
            c.BindInstance(*redeem);
            // The views are taken from the hierarchy, so the popups have to be built before the
            // context.
            c.BindFromHierarchy<Views::Canvas::ExitPopupView>();
            c.BindFromHierarchy<Views::Canvas::RespawnPopupView>();
            c.BindFromHierarchy<Views::Canvas::GuidePopupView>();
            c.BindFromHierarchy<Views::Canvas::CharacterPopupView>();
            c.BindController<Controllers::Inputs::TouchController>();
            c.BindController<SpecialPopupsLog>();
            c.BindController<Controllers::Canvas::ExitPopupController>();
            c.BindController<Controllers::Canvas::RespawnPopupController>();
            c.BindController<Controllers::Canvas::GuidePopupController>();
            c.BindController<Controllers::Canvas::CharacterPopupController>();
            c.Bind<Features::Infra::Services::RewardedVideoService>();
        });
        // Drops what start-up asked of the host, so that HostCalls counts the test's own requests.
        RunFrames(2);
        TakeInfos();
    }

    /// From now on only these placements are ready.
    void Ready(std::vector<std::string> ready)
    {
        ::Host::StandInAnswers answers;
        // Only the ready list is new; the channel and the exit support stay as Start set them.
        answers.ready = std::move(ready);
        answers.channel = _channel;
        answers.switches["vlogo"] = "1";
        answers.supportExit = _supportsExit;
        // The host is replaced as a whole. Finish must be called on the one that was installed
        // when the video was asked for.
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);
    }

    // The payload types come from the key alone, so an argument is converted to them instead of
    // clashing in deduction.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    template <class T>
    T& View()
    {
        // Popups begin hidden, so inactive ones are searched too. The view must exist, as the
        // result is dereferenced.
        return *root.FindInChildren<T>(Engine::Search::IncludeInactive);
    }
    Engine::Entity& Popup(const char* name) { return *root.Find(name); }
    /// Active and answering touches.
    static bool IsShown(Engine::Entity& entity) { return entity.IsActiveInHierarchy(); }
    void TapOn(Engine::Entity& entity) { Tap(Engine::Ui::RectOf(entity).ScreenRect().Center()); }

    /// The back key, down and up.
    void Back()
    {
        // A frame runs after each half, so the press and the release are seen in different frames.
        Engine::InputFeed::KeyDown(Engine::Key::Escape);
        RunFrames(1);
        Engine::InputFeed::KeyUp(Engine::Key::Escape);
        RunFrames(1);
    }

    /// How many times the host was asked for this, since the infos were last taken.
    int HostCalls(const std::string& call)
    {
        // Lines are matched by their beginning. Taking the infos empties them, so two different
        // calls cannot be counted over the same stretch.
        const Texts infos = TakeInfos();
        return static_cast<int>(std::ranges::count_if(
            infos, [&call](const std::string& line) { return line.starts_with("host: " + call); }));
    }

    Journal journal;
    Game::Models::GameModel model;
    std::shared_ptr<Game::Configs::RedeemPopupSettings> redeem =
        Game::Configs::LoadSettings<Game::Configs::RedeemPopupSettings>();
    std::shared_ptr<::Host::StandInHost> host;
    // Set by Start and owned by the root; null before that.
    TestContext* context = nullptr;

private:
    std::string _channel;
    bool _supportsExit = false;
};

} // namespace Testing
