#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "game/data/events.h"
#include "game/data/game_model.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "game/data/rage_settings.h"
#include "game/data/upgrade_settings.h"
#include "game/services/upgrade_util.h"
#include "host/stand_in_host.h"
#include "platform/ads/rewarded_video_service.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/hud/balance_controller.h"
#include "ui/hud/canvas_controller.h"
#include "ui/hud/hud_test.h"
#include "ui/hud/rage_bar_controller.h"
#include "ui/hud/upgrade_buttons_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/rage_popup_controller.h"

#include <fmt/format.h>

namespace Testing {

/// Notes the events that the pre-run screen raises, in order, by name.
class EventLog : public Corvix::Essence::Controller {
public:
    EventLog(Journal& journal, Game::Models::GameModel& model) : _journal(journal), _model(model)
    {
        using namespace Game::Constants;
        Note(LevelEvents::BeforeStarted, "BeforeStarted");
        Note(Events::ScreenClicked, "ScreenClicked");
        Note(Events::HideMiniVideo, "HideMiniVideo");
        Note(Events::ButtonClicked, "ButtonClicked");
        Note(Events::BalanceUpdated, "BalanceUpdated");
        Note(Events::BalanceCounting, "BalanceCounting");
        Note(Events::UpgradeKick, "UpgradeKick");
        Note(Events::UpgradeMultiplier, "UpgradeMultiplier");
        Note(Events::RageModeExit, "RageModeExit");
        // The rage flag as each of these is heard.
        AddListener(Events::Flash,
                    [this] { _journal.Note(fmt::format("Flash rage={}", _model.IsRageMode)); });
        AddListener(Events::RageModeEnter,
                    [this] { _journal.Note(fmt::format("RageModeEnter rage={}", _model.IsRageMode)); });
        AddListener(Events::GemsSpent,
                    [this](int price) { _journal.Note(fmt::format("GemsSpent {}", price)); });
    }

private:
    void Note(const Corvix::Essence::CorvixEvent<>& key, std::string name)
    {
        AddListener(key, [this, name] { _journal.Note(name); });
    }

    Journal& _journal;
    Game::Models::GameModel& _model;
};

/// The pre-run HUD and the rage offer as the game scene builds them, on their two canvases, with the
/// context binding what they need and a stand-in host answering for the adverts.
/// The popup manager without the game's popups, which these screens do not show.
class NoPopups : public Game::Controllers::Popups::PopupsController {
protected:
    void OnInitialized() override {}
};

class PreRun : public CanvasTest {
protected:
    static Game::Configs::LocalizationSettings& ChineseTexts()
    {
        auto& texts = *Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
        texts.Initialize("");
        texts.SetLanguage(Engine::SystemLanguage::Chinese);
        return texts;
    }

    PreRun()
    {
        upgrades.KickPriceBase = 100;
        upgrades.MultiplierPriceBase = 200;
        upgrades.PriceIncrementStartFactor = 1.1f;
        upgrades.PriceIncrementEndFactor = 1.5f;
        upgrades.PriceIncrementSteps = 10;
        upgrades.MultiplierStartLevel = 2;
        upgrades.MultiplierBase = 1;
        upgrades.MinMultiplier = 1;
        upgrades.MultiplierIncrementValue = 0.1f;
        upgrades.MultiplierIncrementSteps = 3;
        rage.IsAvailable = true;
        rage.AvailableFromLevel = 0;
        rage.BarGradient.keys = {{0, Engine::Colors::Black}, {1, Engine::Colors::White}};
        rage.ProgressDecreaseStepMultiplier = 2;
        rage.ProgressLerpSpeed = 1;
        rage.MinMobsForRageCollect = 2;
        rage.RageDuration = 1;
    }

    /// Builds the screens and starts the context; the placements listed are ready.
    void Start(std::vector<std::string> ready = {"dj_mfzs", "upgrade_dj_mfzs"})
    {
        Ready(std::move(ready));

        // The context finds the views below its entity: the HUD's canvas, with the popups' above it.
        Engine::Entity& popups = root.AddChild("Popups");
        auto& popupsCanvas = popups.Add<Engine::Ui::Canvas>();
        popupsCanvas.SetOverrideSorting(true);
        popupsCanvas.SetSortingOrder(10);
        GameScenes::BuildRagePopup(popups);
        GameScenes::BuildHudObjects(root);
        GameScenes::BuildCanvasView(root, popups);

        using namespace Game;
        context = &root.Add<TestContext>([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(model);
            c.BindInstance(upgrades);
            c.BindInstance(rage);
            c.BindInstance(texts);
            c.Bind<Services::UpgradeUtil>();
            c.BindFromHierarchy<Views::Canvas::BalanceView>();
            c.BindFromHierarchy<Views::Canvas::CanvasView>();
            c.BindFromHierarchy<Views::Canvas::RageBarView>();
            c.BindFromHierarchy<Views::Canvas::UpgradeButtonsView>();
            c.BindFromHierarchy<Views::Canvas::RagePopupView>();
            c.BindController<EventLog>();
            c.BindController<Controllers::Canvas::BalanceController>();
            c.BindController<Controllers::Canvas::CanvasController>();
            c.BindController<Controllers::Canvas::RageBarController>();
            c.BindController<Controllers::Canvas::UpgradeButtonsController>();
            c.BindController<Controllers::Canvas::RagePopupController>();
            c.Bind<Services::IPopupsManager, NoPopups>();
            c.Bind<Features::Infra::Services::RewardedVideoService>();
        });
        RunFrames(2);
    }

    /// From now on only these placements are ready.
    void Ready(std::vector<std::string> ready)
    {
        ::Host::StandInAnswers answers = hostAnswers;
        answers.ready = std::move(ready);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);
    }

    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        Testing::Send(*context, key, value...);
    }

    /// The player state has loaded and the level is built.
    void LoadLevel()
    {
        Send(Game::Constants::Events::PlayerStateLoaded);
        Send(Game::Constants::LevelEvents::Loaded);
    }

    template <class T>
    T& View()
    {
        return *Engine::Scenes::FindAll<T>(Engine::Search::IncludeInactive).front();
    }

    /// The centre of an entity's rectangle on the screen.
    static Engine::Vec2 CentreOf(Engine::Entity& entity)
    {
        return Engine::Ui::RectOf(entity).ScreenRect().Center();
    }

    /// What the host answers besides the ready placements.
    ::Host::StandInAnswers hostAnswers;
    Journal journal;
    Game::Models::GameModel model;
    Game::Configs::UpgradeSettings upgrades;
    Game::Configs::RageSettings rage;
    /// The game's own table, in Chinese.
    Game::Configs::LocalizationSettings& texts = ChineseTexts();
    std::shared_ptr<::Host::StandInHost> host;
    TestContext* context = nullptr;
};

} // namespace Testing
