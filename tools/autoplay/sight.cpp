/*
 * Builds a fresh picture of the running game for the automatic player, from what the scene and the
 * level's container hold at that moment. Look goes through the initialized gameplay contexts
 * first, because the lists of lava, keys, mobs, gems and eggs can only be placed once the model
 * gives the hero's position. It then gathers the buttons that can be touched and sorts them with
 * the topmost layer in front. FindButton and FindButtonUnder return the first match in that list,
 * so their answers depend on the order Look leaves behind.
 */
#include "autoplay.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/services/upgrade_util.h"
#include "game/world/big_boss/big_boss_view.h"
#include "game/world/camera/camera_view.h"
#include "game/world/eggs/egg_view.h"
#include "game/world/finish/breakable_wall_view.h"
#include "game/world/gems/gem_view.h"
#include "game/world/hero/hero_view.h"
#include "game/world/keys/key_view.h"
#include "game/world/lava/lava_view.h"
#include "game/world/mobs/mob_view.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "scenes/loader/loader_scene.h"
#include "scenes/main/gameplay_context.h"
#include "ui/chest_room/chest_room_popup_view.h"
#include "ui/popups/character_popup_view.h"
#include "ui/popups/guide_popup_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Engine;

namespace Autoplay {

namespace {

// The entity name that layer() in Look compares with, to put these windows' buttons just behind an
// advert's.
constexpr std::string_view RedPackets = HongbaoStarter::HongbaoUIs::ResourceName;

// The walk starts at the entity itself, so an entity counts as being under its own name. The name
// must match in full, unlike the partial match on button names below.
bool IsUnder(const Entity& entity, std::string_view ancestor)
{
    for (const Entity* at = &entity; at; at = at->Parent())
        if (at->Name() == ancestor)
            return true;
    return false;
}

// A button counts only when its centre lies strictly inside the screen: on a width of 540, a
// centre at 539 passes and one at 540 does not. A button that is partly cut off still counts while
// its centre is visible.
bool IsShown(const Ui::Button& button, Vec2 screenSize)
{
    if (!button.GetEntity().IsActiveInHierarchy() || !button.IsInteractable())
        return false;
    const Vec2 centre = Ui::RectOf(button.GetEntity()).ScreenRect().Center();
    return centre.x > 0 && centre.y > 0 && centre.x < screenSize.x && centre.y < screenSize.y;
}

} // namespace

// The order of the words outranks that of the buttons: the second word is tried only after the
// first has failed on the whole list. Within one word the button of the topmost layer wins. Null
// when nothing matches.
Ui::Button* Sight::FindButton(std::initializer_list<std::string_view> words) const
{
    for (const std::string_view word : words)
        for (Ui::Button* button : buttons)
            if (button->GetEntity().Name().find(word) != std::string::npos)
                return button;
    return nullptr;
}

// A button with a fitting name outside the ancestor is passed over and the search goes on, so a
// namesake in a higher layer does not hide the wanted one.
Ui::Button* Sight::FindButtonUnder(std::string_view ancestor,
                                   std::initializer_list<std::string_view> words) const
{
    for (const std::string_view word : words)
        for (Ui::Button* button : buttons)
            if (button->GetEntity().Name().find(word) != std::string::npos &&
                IsUnder(button->GetEntity(), ancestor))
                return button;
    return nullptr;
}

// The result holds plain pointers to the model and the buttons and keeps neither alive, so it is
// meant for the frame it was taken in.
Sight Look(Vec2 screenSize)
{
    Sight sight;
    sight.screenSize = screenSize;
    sight.isLoading = Scenes::Find(GameScenes::LoaderSceneName) != nullptr;
    // The level's live mobs, as the context lists them: walking the whole scene for them every frame
    // would cost more than the game's own frame.
    std::shared_ptr<std::vector<Game::Views::Gameplay::MobView*>> mobs;
    // These lists stay null while no context is initialized, which is why each loop further down
    // tests its list as well as the model.
    std::shared_ptr<std::vector<Game::Views::Gameplay::LavaColliderView*>> lava;
    std::shared_ptr<std::vector<Game::Views::Gameplay::KeyView*>> keys;
    std::shared_ptr<std::vector<Game::Views::Gameplay::GemView*>> gems;
    std::shared_ptr<std::vector<EggView*>> eggs;
    for (Game::GameplayContext* context : Scenes::FindAll<Game::GameplayContext>())
        if (context->IsInitialized()) {
            sight.model = context->Container().GetInstance<Game::Models::GameModel>().get();
            mobs = context->Container().GetInstance<std::vector<Game::Views::Gameplay::MobView*>>();
            lava = context->Container().GetInstance<std::vector<Game::Views::Gameplay::LavaColliderView*>>();
            keys = context->Container().GetInstance<std::vector<Game::Views::Gameplay::KeyView*>>();
            gems = context->Container().GetInstance<std::vector<Game::Views::Gameplay::GemView*>>();
            eggs = context->Container().GetInstance<std::vector<EggView*>>();
            if (const auto camera = context->Container().GetInstance<Game::Views::Gameplay::CameraView>())
                sight.camera = camera->CurrentType();
            if (const auto room =
                    context->Container().GetInstance<Game::Features::ChestRoom::Views::ChestRoomPopupView>())
                sight.isChestRoomOpen = room->GetEntity().IsActiveInHierarchy();
            // The yaw is set only while the boss is active; otherwise the field keeps its initial
            // value.
            if (const auto boss = context->Container().GetInstance<Game::Views::Gameplay::BigBossView>();
                boss && boss->GetEntity().IsActiveInHierarchy())
                sight.bigBossYaw = ToEuler(boss->GetEntity().Rotation()).y;
            using Game::Views::Gameplay::Obstacles::ObstacleView;
            if (auto obstacles = context->Container().GetInstance<std::vector<ObstacleView*>>())
                sight.obstacles = *obstacles;
            sight.obstaclesSettings =
                context->Container().GetInstance<Game::Configs::ObstaclesSettings>().get();
            if (auto hero = context->Container().GetInstance<Game::Views::Gameplay::HeroView>())
                sight.heroScale = hero->GetEntity().WorldScale().x;
            const auto hero = context->Container().GetInstance<Game::Views::Gameplay::HeroView>();
            // Two screen points 100 pixels apart are projected at the hero's depth and their
            // distance is divided by 100: world x of 0 and 1.2 gives 0.012 metres a pixel.
            if (const auto camera = context->Container().GetInstance<Engine::Camera>(); camera && hero) {
                // As the hero turns a finger's travel into its own, at its own depth.
                const float depth = hero->GetEntity().Position().z - camera->GetEntity().Position().z;
                const float y = screenSize.y * 0.3f;
                const float left = camera->ScreenToWorldPoint({screenSize.x * 0.5f, y, depth}).x;
                const float right = camera->ScreenToWorldPoint({screenSize.x * 0.5f + 100, y, depth}).x;
                // A projection that gives no finite number leaves the field as it was, so that no
                // NaN reaches the steering.
                if (std::isfinite(left) && std::isfinite(right))
                    sight.metresPerPixel = (right - left) / 100;
            }
            if (const auto wall =
                    context->Container().GetInstance<Game::Views::Gameplay::BreakableWallView>())
                sight.isRecordWallShown = wall->IsVisible();
            if (const auto upgrades = context->Container().GetInstance<Game::Services::UpgradeUtil>()) {
                sight.kickPrice = upgrades->GetKickPrice(sight.model->KickLevel);
                sight.multiplierPrice = upgrades->GetMultiplierPrice(sight.model->MultiplierLevel);
            }
        }
    if (sight.model && lava) {
        const Vec3 hero = sight.model->HeroPosition;
        for (const Game::Views::Gameplay::LavaColliderView* box : *lava) {
            const Vec3 at = box->GetEntity().Position();
            const Vec3 half = box->Collider().Size() * 0.5f;
            // The box's edges are tested, not its centre, so a long pool stays listed while the
            // hero is halfway along it.
            if (at.z + half.z < hero.z - 1 || at.z - half.z > hero.z + 30)
                continue;
            // Across the road the extent is in world coordinates, along it relative to the hero:
            // with the hero at z 100, a box centred at 110 and 4 long spans 8 to 12.
            sight.lava.push_back(
                {{at.x - half.x, at.x + half.x}, {at.z - half.z - hero.z, at.z + half.z - hero.z}});
        }
    }
    if (sight.model && keys)
        for (const Game::Views::Gameplay::KeyView* key : *keys) {
            const Vec3 at = key->GetEntity().Position() - sight.model->HeroPosition;
            // Keeps the nearest key still to be collected; y of the stored pair is the distance
            // ahead, which the next key is compared with.
            if (!key->IsCollected && at.z > -1 && at.z < 30 && (!sight.key || at.z < sight.key->y))
                sight.key = Vec2(at.x + sight.model->HeroPosition.x, at.z);
        }
    if (sight.model && mobs) {
        const Vec3 hero = sight.model->HeroPosition;
        for (Game::Views::Gameplay::MobView* mob : *mobs) {
            if (!mob->GetEntity().IsActiveInHierarchy())
                continue;
            if (mob->IsCollapseMode())
                continue;
            // Only z stays relative to the hero; x is turned back into a world position when
            // stored. The colours are compared anew each time, so a mob changes sides as soon as
            // the hero's colour changes.
            const Vec3 at = mob->GetEntity().Position() - hero;
            if (at.z < -1 || at.z > 30)
                continue;
            (mob->Color() == sight.model->HeroColor ? sight.friends : sight.foes)
                .push_back({at.x + hero.x, at.z});
        }
    }
    if (sight.model && gems)
        for (Game::Views::Gameplay::GemView* gem : *gems) {
            const Vec3 at = gem->GetEntity().Position() - sight.model->HeroPosition;
            if (!gem->IsCollected && at.z >= -1 && at.z <= 30)
                sight.gems.push_back({gem->GetEntity().Position().x, at.z});
        }
    if (sight.model && eggs)
        for (const EggView* egg : *eggs) {
            const Vec3 at = egg->GetEntity().Position() - sight.model->HeroPosition;
            // Eggs are filtered by whether their entity is active, gems and keys by their
            // collected flag.
            if (egg->GetEntity().IsActiveInHierarchy() && at.z >= -1 && at.z <= 30)
                sight.eggs.push_back({egg->GetEntity().Position().x, at.z});
        }
    for (Ui::Button* button : Scenes::FindAll<Ui::Button>())
        if (IsShown(*button, screenSize)) {
            sight.buttons.push_back(button);
            sight.isAdvertShown |= IsUnder(button->GetEntity(), "AdvertCards");
            // An advert also counts as an open popup, so a caller that only wants a clear road
            // needs to test just this flag.
            sight.isPopupOpen |= IsUnder(button->GetEntity(), "Popups") || sight.isAdvertShown;
        }
    // A guide or an offer that is still fading in answers no touch yet, but covers the road already.
    sight.isPopupOpen |= !Scenes::FindAll<Game::Views::Canvas::GuidePopupView>().empty() ||
                         !Scenes::FindAll<Game::Views::Canvas::CharacterPopupView>().empty();
    // An advert covers everything, the red-packet windows the game, and the popups the interface: their
    // buttons come first, in that order.
    const auto layer = [](Ui::Button* button) {
        // The tests run from the top layer down, so a button under several of these names takes
        // the topmost one.
        const Entity& entity = button->GetEntity();
        if (IsUnder(entity, "AdvertCards"))
            return 0;
        if (IsUnder(entity, RedPackets))
            return 1;
        return IsUnder(entity, "Popups") ? 2 : 3;
    };
    // One pass per layer keeps the scene's order within each: an interface button, a popup's and
    // an advert's come out as advert, popup, interface.
    std::vector<Ui::Button*> ordered;
    for (const int at : {0, 1, 2, 3})
        std::ranges::copy_if(sight.buttons, std::back_inserter(ordered),
                             [&](Ui::Button* button) { return layer(button) == at; });
    sight.buttons = std::move(ordered);
    return sight;
}

} // namespace Autoplay
