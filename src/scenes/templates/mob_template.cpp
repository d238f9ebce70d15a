/*
 * Builds the mob's template and the look that its mobs share. The first mob built loads the model,
 * poses the still meshes and bakes the clips; later ones reuse them through Look and add only
 * their own entities, renderers and players. Under the body sit two children: one holds the
 * animated renderer with its two clip players, the other the fine and coarse stills.
 */
#include "engine/animation/baked_clip.h"
#include "engine/model/model.h"
#include "engine/physics/capsule_collider.h"
#include "engine/storage/resources.h"
#include "game/data/layers.h"
#include "scenes/templates/level_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {
namespace {

/// Frames a second of the baked clips: enough for the idle cheer and the fall.
constexpr float ClipFrameRate = 30;
constexpr float MobScale = 0.85f;

/// What every mob shares: the stills, the baked clips and the one material.
struct MobLook {
    std::shared_ptr<Mesh> fine;
    std::shared_ptr<Mesh> coarse;
    std::shared_ptr<const BakedClip> idle;
    std::shared_ptr<const BakedClip> idleShadow;
    std::shared_ptr<const BakedClip> collapse;
    std::shared_ptr<const BakedClip> collapseShadow;
    std::shared_ptr<Material> paint;
};

// Fills the look on the first call and returns the same object afterwards. The model has to
// contain both clips and the meshes "Crowd" and "Far", since the lookups are dereferenced
// directly.
const MobLook& Look()
{
    MobLook& look = PerRun<MobLook>();
    // The material doubles as the sign that the look is ready. It is assigned after the meshes and
    // clips, so a look that has it has those too; keep that order when adding a field.
    if (look.paint)
        return look;
    const auto model = Resources::Load<Model>("stickman_hero");
    const auto idle = model->FindClip(MobView::IdleAnimation);
    const auto collapse = model->FindClip(MobView::CollapseAnimation);
    // A still is the mesh frozen in the idle clip's pose at time 0, so it matches the frame the
    // idle animation starts from.
    const auto still = [&](const char* mesh) {
        return std::make_shared<Mesh>(PosedMesh(*model->FindMesh(mesh), PoseJoints(*model, *idle, 0), true));
    };
    const auto bake = [&](const char* mesh, const AnimationClip& clip) {
        return std::make_shared<const BakedClip>(*model, *model->FindMesh(mesh), clip, ClipFrameRate, true);
    };
    look.fine = still("Crowd");
    look.coarse = still("Far");
    look.idle = bake("Crowd", *idle);
    look.idleShadow = bake("Far", *idle);
    look.collapse = bake("Crowd", *collapse);
    look.collapseShadow = bake("Far", *collapse);
    look.paint = std::make_shared<Material>("lit");
    look.paint->SetColor("_RimColor", Colors::White.WithAlpha(0.5f));
    return look;
}

// Whatever mesh is drawn, the shadow comes from the coarse still, which is why the clips are baked
// for "Far" as well.
MeshRenderer& AddStill(Entity& entity, const MobLook& look, std::shared_ptr<Mesh> mesh)
{
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.shadowMesh = look.coarse;
    renderer.receivesShadows = false;
    renderer.materials = {look.paint};
    return renderer;
}

} // namespace

ObjectTemplate<MobView> MobTemplate()
{
    return {"Mob", [](Entity& mob) -> MobView& {
                const MobLook& look = Look();
                mob.SetLayer(Game::Layers::Mobs);
                Entity& body = mob.AddChild("Body");
                body.SetLocalScale(Vec3(MobScale));
                Entity& animated = body.AddChild("Animated");
                auto& animatedRenderer = AddStill(animated, look, look.fine);
                // The animated renderer and the fine still both start switched off, so a newly
                // built mob shows only its coarse still.
                animatedRenderer.SetOn(false);
                auto& idle = animated.Add<BakedClipPlayer>(look.idle, look.idleShadow);
                auto& collapse = animated.Add<BakedClipPlayer>(look.collapse, look.collapseShadow);
                Entity& model = body.AddChild("Model");
                auto& high = AddStill(model, look, look.fine);
                high.SetOn(false);
                auto& low = AddStill(model, look, look.coarse);
                // The collider sits on the mob itself, outside the body's 0.85 scale, so its size
                // is not reduced. A height of 1.4 centred at 0.7 puts its foot at the mob's
                // origin.
                mob.Add<CapsuleCollider>(0.35f, 1.4f, 1, Vec3(0, 0.7f, 0)).SetTrigger(true);
                return mob.Add<MobView>({._staticModel = model,
                                         ._idleAnimation = idle,
                                         ._collapseAnimation = collapse,
                                         ._minAnimationSpeed = 0.8f,
                                         ._maxAnimationSpeed = 1.2f,
                                         ._animatedRenderer = animatedRenderer,
                                         ._highPolyRenderer = high,
                                         ._lowPolyRenderer = low});
            }};
}

} // namespace GameScenes
