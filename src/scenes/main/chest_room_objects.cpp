/*
 * Builds the chest room in three parts: a 3D room with its own layer and camera, the popup laid
 * over it, and a key counter for the HUD. The room comes first, because the popup takes the list
 * of chests and the camera from its scene view and makes one item of tap area and prizes for each
 * chest. Room and popup are both left inactive. Small helpers make the meshes, materials, prizes
 * and button columns, and the finished parts are passed by reference or pointer into view
 * components.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "game/components/hidable_component.h"
#include "game/data/layers.h"
#include "game/world/chest/chest_layout.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/templates/level_templates.h"
#include "scenes/widgets.h"
#include "ui/chest_room/chest_room_keys_counter_view.h"
#include "ui/chest_room/chest_room_popup_view.h"
#include "ui/chest_room/chest_room_scene_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Components::Buttons;
using namespace Game::Features::ChestRoom::Views;
using namespace Game::Views::Canvas;
using namespace Game::Views::Popups;

namespace GameScenes {

namespace {

namespace Room {
/// Far below the world, where no other camera looks; only the room's camera draws its layer.
constexpr Vec3 Origin{0, -400, 0};
/// Three rows of three chests on steps that rise toward the back wall, the back row first.
constexpr int Rows = 3;
constexpr int Columns = 3;
constexpr float ColumnSpacing = 2.25f;
constexpr float RowDepth = 3.0f;
// The rise from one row to the next: the steps' tops lie at 0.7, 1.4 and 2.1 from front to back.
constexpr float StepHeight = 0.7f;
constexpr float StepWidth = 8.2f;
constexpr float ChestScale = 0.62f;
// The z of the back wall's centre. The wall is 0.4 thick, so its face is at 7.4, while the last
// step ends at 6 + 1.5 = 7.5: the step reaches slightly into the wall and leaves no gap. A change
// of RowDepth or Rows has to keep this.
constexpr float BackWall = 7.6f;
// Measured in the room's own space, since the camera is a child of the room.
constexpr Vec3 CameraAt{0, 8.6f, -11.8f};
constexpr float CameraPitch = 23;
constexpr float FieldOfView = 49;

constexpr Color Floor = Color::Rgb(0xD9904E);
constexpr Color FloorDark = Color::Rgb(0xB46E35);
constexpr Color Wall = Color::Rgb(0x8C7BD8);
constexpr Color WallDark = Color::Rgb(0x6A58B8);
constexpr Color Step = Color::Rgb(0xE85D75);
constexpr Color StepTop = Color::Rgb(0xF27D8F);
constexpr Color Trim = Color::Rgb(0xFFC93C);
constexpr Color Glow = Color::Rgb(0xFFF2B0);
constexpr Color Background = Color::Rgb(0x3E2F7A);
} // namespace Room

namespace Look {
constexpr Color Claim = Palette::Action;
constexpr Color ClaimOutline = Color::Rgb(0x145A1E);
constexpr Color Keys = Palette::Secondary;
constexpr Color KeysOutline = Color::Rgb(0x0D3C61);
constexpr Color Plain = Palette::Dimmed;
constexpr Color Disabled = Color::Rgb(0x9E9E9E);
constexpr Color Ink = Palette::WarmOutline;
constexpr Color KeyDimmed = Color::Rgb(0x5C5470);
// Both sizes must fit the bottom column of 700 by 270: the two buttons and the spacing take 150 +
// 16 + 96 = 262 of its height.
constexpr Vec2 CtaSize = {620, 150};
constexpr Vec2 PlainSize = {380, 96};
constexpr float Lip = 14;
/// A tap area over each chest, as large as a chest appears on a 9:16 screen.
constexpr Vec2 ChestButtonSize = {300, 260};
} // namespace Look

// A lit material with a faint white rim. Each call makes a new one, so a caller that wants several
// parts to share a material keeps the pointer and passes it on.
std::shared_ptr<Material> Paint(Color color, float glossiness = 0.2f)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    material->SetColor("_RimColor", Colors::White.WithAlpha(0.3f));
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

std::shared_ptr<Material> Shade(Color color)
{
    auto material = std::make_shared<Material>("unlit");
    material->SetColor("_Color", color);
    // Only a colour with alpha below 1 is blended, such as the halo at 0.18 or the chest's shadow
    // at 0.25; a full one stays opaque.
    material->blending = color.a < 1 ? Blending::Transparent : Blending::Opaque;
    return material;
}

// Hangs a mesh with a single material on a new child of the parent. The mesh is moved into a
// shared object of its own, while the material stays shared with its other holders. The renderer
// is returned so that a caller can still rescale the child's entity.
MeshRenderer& AddPart(Entity& parent, const std::string& name, Mesh mesh, Vec3 at,
                      const std::shared_ptr<Material>& material)
{
    auto& renderer = parent.AddChild(name, at).Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.materials = {material};
    return renderer;
}

/// A lantern on the wall: a bracket, a warm glowing globe and a soft halo about it.
void AddLantern(Entity& room, const std::string& name, Vec3 at)
{
    // The given point lies on the wall's face at z 7.4, and negative z leads into the room, so the
    // globe hangs at 7.0. Globe and halo have the same centre, which keeps the glow even on all
    // sides.
    Entity& lantern = room.AddChild(name, at);
    AddPart(lantern, "Bracket", MeshShapes::Box({0.18f, 0.5f, 0.5f}), {0, -0.35f, -0.15f},
            Paint(Room::Trim, 0.8f));
    AddPart(lantern, "Globe", MeshShapes::Sphere(0.32f, 16, 10), {0, 0.05f, -0.4f}, Shade(Room::Glow));
    AddPart(lantern, "Halo", MeshShapes::Sphere(0.55f, 16, 10), {0, 0.05f, -0.4f},
            Shade(Room::Glow.WithAlpha(0.18f)));
}

/// A heap of gold with a few gems on it, beside the steps.
void AddTreasurePile(Entity& room, const std::string& name, Vec3 at, float size)
{
    Entity& pile = room.AddChild(name, at);
    // The size scales the heap and its gems together, so the positions below hold for any pile.
    pile.SetLocalScale(Vec3(size));
    auto& gold = AddPart(pile, "Gold", MeshShapes::Sphere(1, 20, 10), {}, Paint(Room::Trim, 0.9f));
    // Only the gold's own entity is squashed. The gems are its siblings, not its children, so they
    // keep their shape and need no correction like the stones in AddChest.
    gold.GetEntity().SetLocalScale({1, 0.45f, 0.8f});
    const Vec3 gems[] = {{-0.4f, 0.45f, -0.2f}, {0.35f, 0.4f, -0.3f}, {0, 0.55f, 0.2f}};
    for (size_t i = 0; i < std::size(gems); ++i) {
        auto& gem = pile.AddChild("Gem" + std::to_string(i), gems[i]).Add<MeshRenderer>();
        gem.mesh = GemStoneMesh();
        gem.materials = {GemStoneMaterial()};
        // The index turns each gem differently, so the three do not look alike: the angles are (0,
        // 0, 10), (15, 40, 10) and (30, 80, 10).
        gem.GetEntity().SetLocalRotation(
            FromEuler({15.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 10}));
    }
}

/// A chest of the room: the gem-rush chest, smaller, its own glow and the gems heaped inside it.
ChestRoomChestView& AddChest(Entity& row, int index, Vec3 at)
{
    // The index runs on through the rows, from 0 to 8, so each chest has a name of its own, which
    // the popup reuses for the chest's item.
    Entity& chest = row.AddChild("Chest" + std::to_string(index), at);
    const Game::Views::Gameplay::ChestModelParts model =
        Game::Views::Gameplay::BuildChestModel(chest, Room::ChestScale);
    // The heap shows when the chest holds gems, with a few stones on it that catch the light.
    Entity& gems = model.treasure;
    // The heap is a squashed sphere: its children undo the squash to stand as round stones on top.
    const Vec3 heap = gems.LocalScale();
    // These positions are in the heap's own space, so the heap's squash flattens them along with
    // it.
    const Vec3 stones[] = {{-0.45f, 0.85f, -0.2f}, {0.4f, 0.8f, 0.1f}, {0, 0.95f, -0.45f}};
    for (size_t i = 0; i < std::size(stones); ++i) {
        auto& stone = gems.AddChild("Stone" + std::to_string(i), stones[i]).Add<MeshRenderer>();
        stone.mesh = GemStoneMesh();
        stone.materials = {GemStoneMaterial()};
        // The division works axis by axis: if the heap were scaled to 0.5 in height, the stone
        // would get 1.5 there, and 1.5 * 0.5 gives 0.75 again. It needs a heap scale that is not
        // zero on any axis.
        stone.GetEntity().SetLocalScale(Vec3(0.75f) / heap);
    }
    // A soft dark patch where the chest stands.
    auto& shadow = AddPart(chest, "Shadow", MeshShapes::Sphere(1, 20, 6), {0, 0.01f, 0},
                           Shade(Colors::Black.WithAlpha(0.25f)));
    shadow.GetEntity().SetLocalScale({1.0f, 0.01f, 0.65f});
    Entity& glow = chest.AddChild("Shine", {0, model.top * 0.8f, 0});
    auto& shine = glow.Add<ParticleSystem>();
    shine.Use("chest_shine");
    auto& animator = chest.Add<Animator>(Game::Views::Gameplay::ChestGraph("Open", "Reset"));
    return chest.Add<ChestRoomChestView>({._animator = animator, ._shineFX = shine, ._gems = gems});
}

} // namespace

// Builds the room under the world and returns the view that BuildChestRoomPopup needs. Positions
// are in the room's space: the floor's upper face is at y 0, x runs across, and z grows from the
// front step toward the back wall.
ChestRoomSceneView& BuildChestRoomScene(Entity& world)
{
    Entity& room = world.AddChild("ChestRoom", Room::Origin);
    room.SetLayer(Game::Layers::ChestRoom);

    // Walls, floor and the steps
    const auto floor = Paint(Room::Floor);
    // Kept in locals so that many parts share one material: all eleven boards use this one, and a
    // change to it would show on each of them.
    const auto floorDark = Paint(Room::FloorDark);
    const auto wall = Paint(Room::Wall);
    const auto wallDark = Paint(Room::WallDark);
    const auto trim = Paint(Room::Trim, 0.85f);
    AddPart(room, "Floor", MeshShapes::Box({24, 0.4f, 24}), {0, -0.2f, 2}, floor);
    // Eleven dark strips, 1.4 apart, from x -7 to 7. Each rests on the floor with its upper face
    // 0.02 above it, so the two surfaces do not flicker against each other.
    for (int i = -5; i <= 5; ++i)
        AddPart(room, "Board", MeshShapes::Box({0.06f, 0.02f, 24}), {static_cast<float>(i) * 1.4f, 0.01f, 2},
                floorDark);
    AddPart(room, "BackWall", MeshShapes::Box({24, 14, 0.4f}), {0, 7, Room::BackWall}, wall);
    AddPart(room, "Skirting", MeshShapes::Box({24, 0.5f, 0.5f}), {0, 0.25f, Room::BackWall - 0.2f}, wallDark);
    AddPart(room, "Cornice", MeshShapes::Box({24, 0.35f, 0.5f}), {0, 8.6f, Room::BackWall - 0.2f}, trim);
    // One pass for each side. The factor 0.62 brings the pillars in to x 4.65 on either side; with
    // a half width of 0.45 their inner faces stand at 4.2, just clear of the steps, which end at
    // 4.1.
    for (float x : {-7.5f, 7.5f}) {
        AddPart(room, "SideWall", MeshShapes::Box({0.4f, 14, 24}), {x, 7, 2}, wall);
        AddPart(room, "Pillar", MeshShapes::Box({0.9f, 9, 0.9f}), {x * 0.62f, 4.5f, Room::BackWall - 0.5f},
                wallDark);
        AddPart(room, "Capital", MeshShapes::Box({1.2f, 0.35f, 1.2f}),
                {x * 0.62f, 8.9f, Room::BackWall - 0.5f}, trim);
    }
    // An arch of gold over the steps, and a banner in it.
    AddPart(room, "Banner", MeshShapes::Box({3.2f, 2.2f, 0.1f}), {0, 5.6f, Room::BackWall - 0.25f},
            Paint(Room::Step));
    // The gem's centre is at z 7.25, just in front of the banner's face at 7.3, so a little over
    // half of the sphere stands out as a dome.
    AddPart(room, "BannerGem", MeshShapes::Sphere(0.45f, 16, 10), {0, 5.6f, Room::BackWall - 0.35f},
            Paint(Palette::GemBlue, 0.9f));
    AddLantern(room, "LanternLeft", {-3.2f, 5.4f, Room::BackWall - 0.2f});
    AddLantern(room, "LanternRight", {3.2f, 5.4f, Room::BackWall - 0.2f});

    const auto step = Paint(Room::Step);
    const auto stepTop = Paint(Room::StepTop);
    // Filled row by row from the back, and within a row by rising x; the scene view receives the
    // chests in this order.
    std::vector<ChestRoomChestView*> chests;
    Entity& steps = room.AddChild("Steps");
    for (int row = 0; row < Room::Rows; ++row) {
        // Row 0 is the back one, on the highest step.
        const int height = Room::Rows - row;
        // Row 0 gets height 3, z 6 and a top at 2.1; row 2 gets height 1, z 0 and a top at 0.7.
        // The rows are exactly one RowDepth apart, so the blocks meet without a gap.
        const float z = static_cast<float>(Room::Rows - 1 - row) * Room::RowDepth;
        const float top = static_cast<float>(height) * Room::StepHeight;
        // Each step is a solid block from the floor up: it is as tall as its top and centred at
        // half of that.
        AddPart(steps, "Step", MeshShapes::Box({Room::StepWidth, top, Room::RowDepth}), {0, top * 0.5f, z},
                step);
        AddPart(steps, "Carpet", MeshShapes::Box({Room::StepWidth - 0.4f, 0.04f, Room::RowDepth - 0.3f}),
                {0, top + 0.02f, z}, stepTop);
        // The trim is centred on the step's front edge with its upper face level with the top. It
        // is 0.04 wider than the step, so its ends stand out by 0.02 and do not share a plane with
        // the step's sides.
        AddPart(steps, "Edge", MeshShapes::Box({Room::StepWidth + 0.04f, 0.12f, 0.14f}),
                {0, top - 0.06f, z - Room::RowDepth * 0.5f}, trim);
        // The row's entity carries the height and depth, so its chests only need an x.
        Entity& chestsRow = steps.AddChild("Row" + std::to_string(row), {0, top, z});
        for (int column = 0; column < Room::Columns; ++column) {
            // Subtracting 1 centres three columns, at x -2.25, 0 and 2.25. Another number of
            // columns needs another offset.
            const float x = (static_cast<float>(column) - 1) * Room::ColumnSpacing;
            chests.push_back(&AddChest(chestsRow, row * Room::Columns + column, {x, 0, 0}));
        }
    }
    // The piles fill the floor between the steps and the side walls. At scale 1.1 the left one
    // spans x -6.4 to -4.2, and the right one spans 4.5 to 6.3, both outside the steps' end at
    // 4.1.
    AddTreasurePile(room, "PileLeft", {-5.3f, 0, -0.6f}, 1.1f);
    AddTreasurePile(room, "PileRight", {5.4f, 0, 0.4f}, 0.9f);

    Entity& lens = room.AddChild("Camera", Room::CameraAt);
    lens.SetLocalRotation(FromEuler({Room::CameraPitch, 0, 0}));
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = Room::FieldOfView;
    camera.depth = 5;
    camera.clear = CameraClear::Color;
    camera.background = Room::Background;
    // The mask must name the layer set on the room above; if only one of them changes, this camera
    // no longer looks for the room's layer.
    camera.cullingMask = Game::Layers::Mask(Game::Layers::ChestRoom);
    // Far enough for the whole room: the floor's far end at z 14 is 25.8 ahead of the camera along
    // z.
    camera.farPlane = 60;

    // The field of view is passed as a number beside the camera. Both come from one constant, so
    // the view and its camera start with the same value.
    auto& view = room.Add<ChestRoomSceneView>(
        {._camera = camera, ._chests = chests, ._fieldOfView = Room::FieldOfView});
    // The camera is a child of the room, so it goes off with it. Whoever shows the chest room must
    // activate this entity.
    room.SetActive(false);
    return view;
}

namespace {

/// A prize as a chest or the preview shows it: turning rays, the picture and, for gems, the amount.
ChestRoomPrizeView& AddPrize(Entity& parent, const std::string& name, const std::string& sprite, Vec2 at,
                             float size, Color rays, bool hasAmount)
{
    Entity& prize = AddPanel(parent, name, at, {size, size});
    Entity& shine = AddPicture(prize, "Rays", "hud_shine", {}, Vec2(size * 1.5f), rays);
    // In a chest's item the prizes lie over the tap area, so neither the rays nor the picture may
    // take the pointer.
    shine.Get<Image>()->SetRaycastTarget(false);
    // With an amount the picture moves up a tenth of the size to make way for the label. At size
    // 200 it is 144 large at y 20, and the label is 80 high at y -72 with font size 64.
    Entity& picture =
        AddPicture(prize, "Image", sprite, {0, hasAmount ? size * 0.1f : 0}, Vec2(size * 0.72f));
    picture.Get<Image>()->SetRaycastTarget(false);
    // Stays null for a prize without an amount, which is why the view takes a pointer here but a
    // reference for the picture.
    Text* amount = nullptr;
    if (hasAmount)
        amount = &AddLabel(prize, "Amount", "0", {0, -size * 0.36f}, {size * 1.3f, size * 0.4f}, size * 0.32f,
                           Palette::White, Look::Ink);
    auto& view = prize.Add<ChestRoomPrizeView>(
        {._raysTransform = &shine, ._image = *picture.Get<Image>(), ._amountText = amount});
    prize.SetActive(false);
    return view;
}

/// A column of buttons at the bottom of the screen, the ad button over the decline button.
Entity& AddBottomColumn(Entity& popup, const std::string& name)
{
    // Both columns of the popup are made here and land in the same place, so only one can show at
    // a time without covering the other.
    Entity& column = AddPanel(popup, name, {0, 270}, {700, 270});
    RectOf(column).SetAnchors({0.5f, 0}, {0.5f, 0});
    auto& layout = column.Add<VerticalLayoutGroup>();
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.spacing = 16;
    return column;
}

} // namespace

// Builds the popup for a room that already exists. The items keep pointers to the chests' entities
// and to the room's camera, so the room must live as long as the popup. The order of the panel's
// children matters too: the effects are added last to lie over everything else.
void BuildChestRoomPopup(Entity& popups, ChestRoomSceneView& room)
{
    Entity& popup = AddPanel(popups, "ChestRoomPopup");
    popup.SetActive(false);
    RectOf(popup).Stretch();
    // The room shows through: the backdrop only takes the touches meant for what lies behind.
    Image& backdrop = AddPanel(popup, "Backdrop").Add<Image>();
    Entity& panel = AddPanel(popup, "Panel");
    RectOf(panel).Stretch();

    // The title and the preview of the best prize, at the top.
    Entity& header = AddPanel(panel, "Header", {0, -300}, {1080, 560});
    // Tied to the middle of the top edge, so the header keeps its distance from the top on screens
    // of any height.
    RectOf(header).SetAnchors({0.5f, 1}, {0.5f, 1});
    Entity& ribbon = AddPicture(header, "Ribbon", "popup_ribbon", {0, 170}, {620, 170});
    AddLocalizedLabel(ribbon, "Title", "chest_room_title", {0, 14}, {470, 96}, 62, Palette::White,
                      Color::Rgb(0x8E1B1B));
    Entity& card =
        AddPicture(header, "Preview", "ui_panel", {0, -70}, {420, 300}, Palette::Panel.WithAlpha(0.92f), 60);
    AddLocalizedLabel(card, "Label", "chest_room_best_prize", {0, 112}, {360, 60}, 44, Palette::Gold,
                      Look::Ink);
    Entity& raysA =
        AddPicture(card, "RaysA", "hud_shine", {0, -20}, {300, 300}, Palette::Gold.WithAlpha(0.45f));
    Entity& raysB =
        AddPicture(card, "RaysB", "hud_shine", {0, -20}, {240, 240}, Palette::Shine.WithAlpha(0.5f));
    Entity& raysC =
        AddPicture(card, "RaysC", "hud_shine", {0, -20}, {190, 190}, Palette::White.WithAlpha(0.5f));
    for (Entity* rays : {&raysA, &raysB, &raysC})
        rays->Get<Image>()->SetRaycastTarget(false);
    // The card already has three layers of rays, so the rays of both preview prizes get zero
    // alpha. The skin and the gems share one place and both start hidden, as AddPrize leaves them.
    ChestRoomPrizeView& previewSkin =
        AddPrize(card, "SkinPrize", "icon_gem", {0, -20}, 200, Palette::Shine.WithAlpha(0.0f), false);
    ChestRoomPrizeView& previewGems =
        AddPrize(card, "BestPrize", "chest_room_gems", {0, -20}, 220, Palette::Shine.WithAlpha(0.0f), true);
    AddLocalizedLabel(header, "Hint", "chest_room_hint", {0, -260}, {900, 70}, 46, Palette::White,
                      Palette::Outline);

    // The chests' buttons and prizes, each over its chest.
    Entity& chests = AddPanel(panel, "Chests");
    RectOf(chests).Stretch();
    // One item for each chest, in the order in which the room lists them.
    std::vector<ChestRoomItemView*> items;
    for (ChestRoomChestView* chest : room.Chests()) {
        const std::string& name = chest->GetEntity().Name();
        // The item is placed at the centre for now. Its chest and the room's camera go into the
        // item's view below, the two things needed to find where the chest appears on the screen.
        Entity& item = AddPanel(chests, name, {}, Look::ChestButtonSize);
        Entity& tap = AddPanel(item, "ChestButton", {0, 40}, Look::ChestButtonSize);
        // The image is there to take taps; at zero alpha nothing of it can be seen.
        tap.Add<Image>().SetColor(Colors::White.WithAlpha(0));
        auto& button = tap.Add<Button>();
        // The three prizes overlap above the chest and all start hidden, so a chest shows none
        // until its view or another caller activates one.
        ChestRoomPrizeView& regular =
            AddPrize(item, "RegularPrize", "icon_gem", {0, 120}, 150, Palette::Shine.WithAlpha(0.6f), true);
        ChestRoomPrizeView& best = AddPrize(item, "BestPrize", "chest_room_gems", {0, 130}, 200,
                                            Palette::Gold.WithAlpha(0.8f), true);
        ChestRoomPrizeView& skin =
            AddPrize(item, "SkinPrize", "icon_gem", {0, 130}, 190, Palette::Gold.WithAlpha(0.8f), false);
        items.push_back(&item.Add<ChestRoomItemView>({._button = button,
                                                      ._regularPrize = regular,
                                                      ._bestPrize = best,
                                                      ._skinPrize = skin,
                                                      ._anchor = &chest->GetEntity(),
                                                      ._camera = &room.Camera()}));
    }

    // The key bar.
    Entity& keysBar =
        AddPicture(panel, "Keys", "ui_pill", {0, 190}, {520, 150}, Palette::Trough.WithAlpha(0.85f), 60);
    RectOf(keysBar).SetAnchors({0.5f, 0}, {0.5f, 0});
    auto& keysContainer = keysBar.Add<HidableComponent>();
    std::vector<ChestRoomKeyView*> keys;
    // The keys stand at x -150, 0 and 150. At 130 wide they leave gaps of 20 and take 430 of the
    // bar's 520.
    for (int i = 0; i < 3; ++i) {
        Entity& key =
            AddPanel(keysBar, "Key" + std::to_string(i), {(static_cast<float>(i) - 1) * 150, 0}, {130, 130});
        // The two pictures of a key lie on the same spot and neither is switched off here; the
        // key's view gets both.
        Entity& active = AddPicture(key, "Active", "icon_key", {}, {130, 130});
        Entity& dimmed =
            AddPicture(key, "Dimmed", "icon_key", {}, {110, 110}, Look::KeyDimmed.WithAlpha(0.8f));
        auto& burst = AddPanel(key, "Burst").Add<CanvasParticles>(Resources::Load<Sprite>("fx_sparkle"));
        burst.Use("upgrade_flash", Palette::Gold);
        keys.push_back(
            &key.Add<ChestRoomKeyView>({._activeView = active, ._dimmedView = dimmed, ._useKeyFX = burst}));
    }

    // More keys for a video, or on to the claim.
    Entity& moreKeysColumn = AddBottomColumn(panel, "MoreKeysButtons");
    LippedButton watch = AddLippedButton(moreKeysColumn, "MoreKeys", {}, Look::CtaSize, Look::Keys);
    // The height left for the button's face above its lip: 150 - 14 = 136. The label is sized from
    // it, with a box 108.8 high and font size 68.
    const float h = Look::CtaSize.y - Look::Lip;
    Entity& video = AddPicture(watch.face, "Video", "icon_video", {-215, 0}, {108, 80});
    // The spinner stands exactly where the video icon does, so it starts hidden.
    Entity& spinner = AddPicture(watch.face, "Spinner", "popup_spinner", {-215, 0}, {84, 84});
    spinner.SetActive(false);
    Text& watchText = AddLocalizedLabel(watch.face, "Label", "chest_room_more_keys", {10, 0}, {300, h * 0.8f},
                                        h * 0.5f, Palette::White, Look::KeysOutline);
    AddPicture(watch.face, "Key", "icon_key", {215, 0}, {104, 104});
    // The normal colour repeats the one the button was built with, so the two must be changed
    // together.
    auto& moreKeys = watch.entity.Add<CtaButton>(CtaButtonParts{._spinnerTransform = spinner,
                                                                ._videoIcon = *video.Get<Image>(),
                                                                ._image = watch.faceImage,
                                                                ._normalColor = Look::Keys,
                                                                ._disabledColor = Look::Disabled},
                                                 TextButtonParts{._button = watch.button,
                                                                 ._text = watchText,
                                                                 ._rectTransform = &RectOf(watch.entity)});
    CtaButton& cancel = AddDeclineButton(moreKeysColumn, "NoThanks", Look::PlainSize);
    // The pair sits on the column itself, so the component and the layout of its two buttons
    // belong to one entity.
    auto& moreKeysPair = moreKeysColumn.Add<CtaButtonsPairView>(
        {._adType = "chest_keys_mfzs",
         ._ctaButton = moreKeys,
         ._secondButton = cancel,
         ._rewardedVideoTrigger = Game::Constants::RewardedVideoTrigger::FreeKeys});

    // The claim, multiplied for a video or plain.
    Entity& claimColumn = AddBottomColumn(panel, "ClaimButtons");
    // The multiplied claim takes the large size and the plain one the small size, the same
    // proportions as in the column for more keys.
    RewardsButton& multiplied = AddRewardsButton(claimColumn, "ClaimMultiplied", {}, Look::CtaSize,
                                                 Look::Claim, Look::ClaimOutline, false);
    RewardsButton& plain =
        AddRewardsButton(claimColumn, "ClaimPlain", {}, Look::PlainSize, Look::Plain, Palette::Outline, true);
    auto& claimPair = claimColumn.Add<CtaButtonsPairView>(
        {._adType = "chest_double_mfzs",
         ._ctaButton = multiplied,
         ._secondButton = plain,
         ._rewardedVideoTrigger = Game::Constants::RewardedVideoTrigger::ChestRoomGemsDoubled});

    // The celebration of the best prize, over everything.
    Entity& effects = AddPanel(panel, "Effects");
    RectOf(effects).Stretch();
    std::vector<CanvasParticles*> explosions;
    std::vector<CanvasParticles*> fountains;
    // One burst and one fountain for each side: the bursts at x -300 and 300, the fountains
    // further out at -360 and 360 and 900 lower. Both use the same preset and differ only in place
    // and in the list they join.
    for (float x : {-300.0f, 300.0f}) {
        auto& burst = AddPanel(effects, "Explosion", {x, 200}, {10, 10}).Add<CanvasParticles>();
        burst.Use("confetti");
        explosions.push_back(&burst);
        auto& fountain = AddPanel(effects, "Fountain", {x * 1.2f, -700}, {10, 10}).Add<CanvasParticles>();
        fountain.Use("confetti");
        fountains.push_back(&fountain);
    }

    // The four buttons are passed twice, by role and again in `_buttons`, so a button added or
    // replaced here must be changed in both places.
    popup.Add<ChestRoomPopupView>({._raysTransforms = {&raysA, &raysB, &raysC},
                                   ._items = items,
                                   ._skinPrize = previewSkin,
                                   ._bestPrize = previewGems,
                                   ._keysContainer = keysContainer,
                                   ._keys = keys,
                                   ._moreKeysButtonsPair = moreKeysPair,
                                   ._claimButtonsPair = claimPair,
                                   ._claimMultipliedButton = multiplied,
                                   ._claimButton = plain,
                                   ._cancelButton = cancel,
                                   ._buttons = {&moreKeys, &cancel, &multiplied, &plain},
                                   ._explosionsEffects = explosions,
                                   ._fountainsEffects = fountains},
                                  BasePopupViewParts{._backdrop = backdrop, ._panel = panel});
    // Set after the view is added, so zero alpha is the last colour this function gives the
    // backdrop and the room stays visible through it.
    backdrop.SetColor(Colors::Black.WithAlpha(0));
}

// Adds the key counter to the HUD. Both anchors are the top right corner, so the negative offsets
// lead left and down from it on any screen size.
void BuildChestRoomKeysCounter(Entity& hud)
{
    Entity& counter = AddPicture(hud, "KeysCounter", "ui_pill", {-150, -280}, {220, 84},
                                 Palette::Trough.WithAlpha(0.85f), 36);
    RectOf(counter).SetAnchors({1, 1}, {1, 1});
    AddPicture(counter, "Icon", "icon_key", {-78, 0}, {92, 92});
    Text& amount = AddLabel(counter, "Amount", "0", {25, 0}, {140, 70}, 56);
    // The label is made at font size 56; best fit lets a longer number shrink to stay inside the
    // box, which is 140 wide.
    amount.SetBestFit(true, 30);
    counter.Add<ChestRoomKeysCounterView>({._amountText = amount});
}

} // namespace GameScenes
