#include "game/world/hats/hat_icons.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/sprite.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "game/data/layers.h"
#include "game/world/hats/toy_hats.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

/// Far below the sea, where no camera of the level looks.
constexpr Vec3 StagePlace{0, -600, 0};
constexpr float FieldOfView = 26;
/// Degrees down onto the hat: enough to see into a brim and onto a halo.
constexpr float ViewPitch = 30;
/// Frames that a picture may take to be drawn; without a window none is, and the stage is cleared.
constexpr int FramesToDraw = 30;
/// How much of the square the hat's box may fill.
constexpr float Margin = 1.1f;

/// Where every vertex that the hat draws is, in the world.
std::vector<Vec3> DrawnPoints(Entity& root)
{
    std::vector<Vec3> points;
    std::function<void(Entity&)> walk = [&](Entity& entity) {
        if (const auto* renderer = entity.Get<MeshRenderer>(); renderer && renderer->mesh)
            for (const Vec3& vertex : renderer->mesh->Vertices())
                points.push_back(entity.LocalToWorld(vertex));
        for (const auto& child : entity.Children())
            walk(*child);
    };
    walk(root);
    return points;
}

/// One icon being drawn: the hat, the camera in front of it, and the texture it draws into.
struct Shot {
    Entity* place = nullptr;
    int frames = 0;
    bool isDone = false;
};

/// Holds the hats whose icons are being drawn, and clears each away once its picture is taken.
class IconStage : public Component {
public:
    using Component::Component;

    void Take(const std::string& hatPath, std::shared_ptr<Ui::Sprite> sprite)
    {
        // Apart, so that no camera sees another's hat.
        const int slot = _next++ % 64;
        Entity& place = GetEntity().AddChild(
            "Icon", {static_cast<float>(slot % 8) * 10, 0, static_cast<float>(slot / 8) * 10});
        Entity& hat = Resources::Load<ObjectTemplate<Entity>>(hatPath)->Instantiate(&place);
        // The sun's way, seen from above: the camera looks the same way, turned a little, so that the
        // light falls on the hat's front from over the camera's shoulder.
        const Light* sun = Light::Sun();
        const Vec3 light = sun ? sun->Direction() : Normalized(Vec3(0.4f, -0.7f, 0.6f));
        const float sunYaw = Degrees(std::atan2(light.x, light.z));
        const Quat view = FromEuler({ViewPitch, sunYaw - 25, 0});
        // The hat's front to the camera, with a little of its right side.
        hat.SetLocalRotation(FromEuler({0, sunYaw - 25 + 180 + 20, 0}));
        place.SetLayer(Layers::Stage);

        // Near enough that every point of the hat just fits the view, with a small margin.
        const std::vector<Vec3> points = DrawnPoints(hat);
        Bounds box;
        for (const Vec3& point : points)
            box.Encapsulate(point);
        const Vec3 centre = box.Center();
        const float slope = std::tan(Radians(FieldOfView) * 0.5f) / Margin;
        const Quat toView = glm::inverse(view);
        float distance = 0.1f;
        for (const Vec3& point : points) {
            const Vec3 inView = toView * (point - centre);
            distance =
                std::max(distance, std::max(std::abs(inView.x), std::abs(inView.y)) / slope - inView.z);
        }
        Entity& eye = place.AddChild("Camera");
        eye.SetPosition(centre - view * Axis::Z * distance);
        eye.SetRotation(view);
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = FieldOfView;
        // Only as deep as the hat, so that no other hat on the stage is seen.
        const float reach = glm::length(box.Size()) * 0.5f + 0.01f;
        camera.nearPlane = std::max(0.02f, distance - reach);
        camera.farPlane = distance + reach;
        camera.clear = CameraClear::Color;
        camera.background = Color::Rgb(0xFFFFFF, 0);
        camera.cullingMask = Layers::Mask(Layers::Stage);
        camera.targetTexture = std::make_shared<RenderTexture>(HatIconSize, HatIconSize, 4);

        auto shot = std::make_shared<Shot>(Shot{&place});
        _shots.push_back(shot);
        camera.targetTexture->ReadPixels([shot, sprite](const Texture& picture) {
            // The atlas keeps its rows from the top.
            const auto rowBytes = static_cast<size_t>(picture.Width()) * 4;
            std::vector<uint8_t> rows(picture.Pixels().size());
            for (int row = 0; row < picture.Height(); ++row)
                std::memcpy(rows.data() + static_cast<size_t>(picture.Height() - 1 - row) * rowBytes,
                            picture.Pixels().data() + static_cast<size_t>(row) * rowBytes, rowBytes);
            Ui::Atlas::Replace(sprite->region, picture.Width(), picture.Height(), rows.data(),
                               static_cast<int>(rowBytes));
            shot->isDone = true;
        });
    }

private:
    void Update() override
    {
        for (const auto& shot : _shots)
            if (shot->isDone || ++shot->frames > FramesToDraw)
                shot->place->Destroy();
        std::erase_if(_shots, [](const auto& shot) { return shot->isDone || shot->frames > FramesToDraw; });
    }

    std::vector<std::shared_ptr<Shot>> _shots;
    int _next = 0;
};

struct Icons {
    std::set<std::string> folders;
    std::map<std::string, std::shared_ptr<Ui::Sprite>> drawn;
    IconStage* stage = nullptr;
};

IconStage& Stage()
{
    Icons& icons = PerRun<Icons>();
    if (!icons.stage) {
        Entity& stage = Entity::Create("HatIcons");
        stage.MakePersistent();
        stage.SetPosition(StagePlace);
        icons.stage = &stage.Add<IconStage>();
    }
    return *icons.stage;
}

} // namespace

void RegisterHatIcons(const std::string& folder, const std::string& detailedFolder)
{
    if (!PerRun<Icons>().folders.insert(folder).second)
        return;
    const std::string prefix = folder + "/";
    Resources::AddSource<Ui::Sprite>(
        [prefix, detailedFolder](const std::string& path) -> std::shared_ptr<Ui::Sprite> {
            if (path.rfind(prefix, 0) != 0)
                return nullptr;
            const std::string name = path.substr(prefix.size());
            if (std::ranges::find(HatNames(), name) == HatNames().end())
                return nullptr;
            auto& drawn = PerRun<Icons>().drawn;
            if (const auto found = drawn.find(path); found != drawn.end())
                return found->second;
            const std::vector<uint8_t> clear(static_cast<size_t>(HatIconSize) * HatIconSize * 4, 0);
            auto sprite = Ui::Sprite::FromPixels(HatIconSize, HatIconSize, clear.data());
            drawn.emplace(path, sprite);
            Stage().Take(detailedFolder + "/" + name, sprite);
            return sprite;
        });
}

} // namespace Game::Views::Gameplay
