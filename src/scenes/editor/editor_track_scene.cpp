/*
 * Builds the parts of the editor scene that show and edit the track: the level root, the overlays
 * above the top and front views, and templates for the segments and the items on them.
 * BuildEditorTrack runs once per scene and needs the cameras and view areas to exist already.
 * SetEditorTrackTemplates builds nothing itself but stores functions in the editor settings, which
 * create a road, circle, overlay or item whenever a template is used. Each such function adds
 * plain shapes and controls below the entity it is given and finishes by adding the view that
 * holds references to them. Roads and circles share one set of paints, while simple shapes get a
 * material each.
 */
#include "scenes/editor/editor_track_scene.h"

#include "editor/components/editor_buttons.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_front_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_markers.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "engine/canvas/font.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_shapes.h"
#include "game/data/environment_settings.h"
#include "game/data/settings_record.h"
#include "scenes/editor/editor_widgets.h"
#include "scenes/templates/level_templates.h"
#include "scenes/templates/track_meshes.h"
#include "scenes/widgets.h"
#include "sdk/game_manager.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace LevelEditor::Components;
using namespace LevelEditor::Views;

namespace GameScenes {

namespace {

// The index of a name is the index of its toggle in the road overlay's view. The count of seven is
// repeated in that overlay's loop and panel height, so a new profile must be added in all three
// places.
constexpr const char* ProfileNames[] = {"Flat",       "Slide",      "Double",     "Left half",
                                        "Left third", "Right half", "Right third"};

Text& AddCaption(Entity& parent, const std::string& text, float fontSize)
{
    Text& label = AddDeskText(parent, "Label", text, fontSize, Desk::Text);
    // Fills the parent, so a caption follows the size of its button or panel.
    RectOf(label.GetEntity()).Stretch();
    return label;
}

/// A flat labelled button of the overlays.
Ui::Button& AddFlatButton(Entity& parent, const std::string& name, const std::string& label, Vec2 at,
                          Vec2 size, Image** imageOut = nullptr, float fontSize = 20)
{
    // Returns the plain button because the overlay views take that type. A caller that must
    // recolour the background asks for its image through the pointer; the others leave it null.
    Entity& entity = AddPanel(parent, name, at, size);
    const EditorButtonParts parts = AddFlatButtonParts(entity, Desk::Button);
    AddCaption(entity, label, fontSize);
    if (imageOut)
        *imageOut = &parts._image;
    return parts._button;
}

EditorButton& AddEditorButton(Entity& parent, const std::string& name, const std::string& label, Vec2 at,
                              Vec2 size)
{
    Image* image = nullptr;
    Ui::Button& button = AddFlatButton(parent, name, label, at, size, &image);
    // The editor button joins the plain button on the same entity. The image is always set by now,
    // since its address was passed to AddFlatButton.
    return button.GetEntity().Add<EditorButton>(EditorButtonParts{button, *image});
}

std::shared_ptr<Material> Paint(Color color)
{
    // A new material on each call, so recolouring one shape leaves the others as they are.
    auto paint = std::make_shared<Material>("lit");
    paint->SetColor("_Color", color);
    return paint;
}

MeshRenderer& AddShape(Entity& parent, const std::string& name, Mesh mesh, Color color, Vec3 at = {})
{
    Entity& entity = parent.AddChild(name, at);
    auto& renderer = entity.Add<MeshRenderer>();
    // The renderer shares ownership of the mesh, so the caller's mesh is moved in and need not
    // outlive the call. The renderer is returned for callers that hand it on to a view, as the mob
    // template does.
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.materials = {Paint(color)};
    return renderer;
}

/// The road overlay: the cell grid, with the road's buttons on its right.
EditorRoadCanvasView& BuildRoadOverlay(Entity& overlay)
{
    RectTransform& rect = RectOf(overlay);
    // The root adds no size of its own; the grid and the column of buttons are laid out about it.
    rect.SetSizeDelta({0, 0});
    Entity& gridEntity = overlay.AddChild("Grid");
    auto& grid = gridEntity.Add<GridLayoutGroup>();
    grid.spacing = {2, 2};
    auto& fitter = gridEntity.Add<ContentSizeFitter>();
    // The grid takes its width and height from its cells, so it grows and shrinks as cells are
    // added or removed. No cells are created here, and their size is not set here either.
    fitter.fitsWidth = fitter.fitsHeight = true;

    // The road places its buttons beside the grid and keeps them in view (EditorRoadController).
    Entity& side = AddPanel(overlay, "Buttons", {0, 0}, {110, 300});
    // The column steps down by 42, the height of 38 plus a gap of 4, from 125 to the icon at −127.
    // It reaches from 144 to −142, just inside the side panel's 150 either way, so another button
    // needs a taller panel.
    const Vec2 size{104, 38};
    Ui::Button& plus = AddFlatButton(side, "Plus", "+ step", {0, 125}, size);
    Ui::Button& minus = AddFlatButton(side, "Minus", "− step", {0, 83}, size);
    Ui::Button& clear = AddFlatButton(side, "Clear", "Clear", {0, 41}, size);
    Ui::Button& profiles = AddFlatButton(side, "Profiles", "Profile", {0, -1}, size);
    Ui::Button& settings = AddFlatButton(side, "Settings", "Settings", {0, -43}, size);
    Ui::Button& remove = AddFlatButton(side, "Remove", "Remove", {0, -85}, size);
    Entity& iconEntity = AddPanel(side, "ProfileIcon", {0, -127}, {104, 30});
    Image& icon = iconEntity.Add<Image>();
    icon.SetColor(Desk::Selected.WithAlpha(0.35f));
    Text& iconText = AddCaption(iconEntity, "", 16);

    // Opens over the grid, on the buttons' left, so that it never leaves the top view.
    Entity& panel = AddPanel(side, "ProfilesPanel", {-128, 0}, {130, 7 * 36 + 8});
    // The panel is 7 × 36 + 8 = 260 high and its toggles are centred from 108 down to −108, which
    // leaves 6 units above and below. It spans −193 to −63 across, 8 units clear of the side
    // buttons, whose panel starts at −55. It is left active here and handed to the view.
    panel.Add<Image>().SetColor(Desk::OverlayPanel);
    std::vector<Game::Components::Buttons::ToggleButton*> toggles;
    for (int i = 0; i < 7; ++i) {
        Image* image = nullptr;
        Ui::Button& button =
            AddFlatButton(panel, ProfileNames[i], ProfileNames[i], {0, 108 - 36.0f * i}, {120, 32}, &image);
        // The toggle sits on the same entity as the button and recolours its background, which is
        // why the image was asked for above.
        auto& toggle =
            button.GetEntity().Add<Game::Components::Buttons::ToggleButton>({._image = *image,
                                                                             ._button = button,
                                                                             ._unactiveColor = Desk::Button,
                                                                             ._activeColor = Desk::Selected});
        toggles.push_back(&toggle);
        // The index is captured by value because the loop variable is gone by the time a button is
        // pressed. The text is captured by reference, which is sound because it names a component
        // owned by the overlay's entity and not a local object.
        toggle.Pressed.AddListener(&iconText, [&iconText, i] { iconText.SetText(ProfileNames[i]); });
    }
    // Shows the first profile, "Flat", until a toggle is pressed.
    iconText.SetText(ProfileNames[0]);
    // The toggles go in the order of ProfileNames, and the view can tell them apart only by that
    // position.
    return overlay.Add<EditorRoadCanvasView>({._rect = rect,
                                              ._grid = grid,
                                              ._sideButtons = RectOf(side),
                                              ._plusButton = plus,
                                              ._minusButton = minus,
                                              ._clearButton = clear,
                                              ._settingsButton = settings,
                                              ._removeButton = remove,
                                              ._profilesButton = profiles,
                                              ._profileIcon = icon,
                                              ._profilesPanel = panel,
                                              ._profileButtons = toggles});
}

/// The circle overlay: switch the kind left and right, the obstacle's variant, remove.
EditorCircleCanvasView& BuildCircleOverlay(Entity& overlay)
{
    RectTransform& rect = RectOf(overlay);
    rect.SetSizeDelta({0, 0});
    const Vec2 size{56, 48};
    // The arrows sit 150 units to either side of the overlay's centre and use a larger font than
    // the text buttons, because the label is a single sign.
    Ui::Button& left = AddFlatButton(overlay, "SwitchLeft", "◀", {-150, 0}, size, nullptr, 32);
    Ui::Button& right = AddFlatButton(overlay, "SwitchRight", "▶", {150, 0}, size, nullptr, 32);
    // In the column of the roads' buttons, clear of the circle's rim.
    Entity& side = AddPanel(overlay, "Buttons", {280, 0}, {110, 90});
    // Steps of 42 again, as in the road's column, and the same button size, so the two overlays
    // look alike.
    Ui::Button& settings = AddFlatButton(side, "Settings", "Settings", {0, 22}, {104, 38});
    Ui::Button& remove = AddFlatButton(side, "Remove", "Remove", {0, -20}, {104, 38});

    Entity& stepperEntity = AddPanel(overlay, "Variant", {0, -60}, {150, 40});
    // Across the 150 units the minus button covers −72 to −32, the value −30 to 30 and the plus
    // button 32 to 72, so the gaps are 2 and the margins 3.
    stepperEntity.Add<Image>().SetColor(Desk::OverlayPanel);
    EditorButton& decrease = AddEditorButton(stepperEntity, "Decrease", "−", {-52, 0}, {40, 36});
    EditorButton& increase = AddEditorButton(stepperEntity, "Increase", "+", {52, 0}, {40, 36});
    Entity& valueEntity = AddPanel(stepperEntity, "Value", {0, 0}, {60, 36});
    Text& value = AddCaption(valueEntity, "0", 22);
    // The stepper takes editor buttons rather than plain ones, hence the separate helper for its
    // two signs. Its text reads "0" until the stepper changes it.
    auto& stepper = stepperEntity.Add<EditorIntStepper>(
        EditorIntStepperParts{._text = value, ._increaseButton = increase, ._decreaseButton = decrease});
    return overlay.Add<EditorCircleCanvasView>({._rect = rect,
                                                ._settingsButton = settings,
                                                ._removeButton = remove,
                                                ._switchLeftButton = left,
                                                ._switchRightButton = right,
                                                ._stepper = stepper});
}

/// A circle segment: a platform as long as the circle, and one piece for each kind.
/// The road's borders and floor as the editor paints them: copies of the game's, which a play-test
/// recolours with its path presets and which the editor's rim setting must not reach.
struct RoadPaints {
    // Borders first, then floor. The road and the circle's platform both take this list as it is,
    // so their meshes must expect the same order.
    std::vector<std::shared_ptr<Material>> materials;

    RoadPaints()
    {
        const auto environment = Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>();
        // A material that fails to load is replaced by plain white paint, so the list has two
        // entries in every case and neither place shifts. Instance gives the editor its own copy,
        // while the copies themselves are shared by every road and circle made from these paints.
        for (const auto& material : {environment->BordersMaterial.Load(), environment->FloorMaterial.Load()})
            materials.push_back(material ? material->Instance() : Paint(Colors::White));
    }
};

EditorCircleView& BuildCircle(Entity& circle, float size, const RoadPaints& paints)
{
    // The segment begins at the entity's origin and runs along z, so its middle is at half its
    // length. With a size of 10 the radius is 5 and the pieces below stand at z = 5.
    auto& transform = circle.Add<EditorSegmentTransform>();
    transform.Size = size;
    const float radius = size * 0.5f;
    auto& platform = circle.AddChild("Platform").Add<MeshRenderer>();
    platform.mesh = TrackMeshes::Platform(radius, radius, true, true);
    // Copies the list but not the materials, so a change of colour in the shared paints reaches
    // this platform too.
    platform.materials = paints.materials;

    const Vec3 centre{0, 0, radius};
    Entity& painter = circle.AddChild("Painter", centre);
    // The arch is 1.4 radii wide and the posts stand at ±0.7 radii, right under its ends. The
    // posts are 3 high and centred at 1.5, so their feet are on the ground and the arch rests at
    // their tops.
    AddShape(painter, "Arch", MeshShapes::Box({radius * 1.4f, 0.3f, 0.8f}), Color::Rgb(0xAB47BC), {0, 3, 0});
    AddShape(painter, "LeftPost", MeshShapes::Box({0.3f, 3, 0.3f}), Color::Rgb(0xAB47BC),
             {-radius * 0.7f, 1.5f, 0});
    AddShape(painter, "RightPost", MeshShapes::Box({0.3f, 3, 0.3f}), Color::Rgb(0xAB47BC),
             {radius * 0.7f, 1.5f, 0});
    Entity& wall = circle.AddChild("Wall", centre);
    // Boxes are centred on their position, so a wall 2.4 high is raised by 1.2 to stand on the
    // ground.
    AddShape(wall, "Bricks", MeshShapes::Box({radius * 1.5f, 2.4f, 0.8f}), Color::Rgb(0xD84315),
             {0, 1.2f, 0});
    Entity& rotating = circle.AddChild("RotatingCircle", centre);
    // The bar and the hub are centred on their parent, which stands in the middle of the circle,
    // so turning the parent spins them on the spot.
    AddShape(rotating, "Bar", MeshShapes::Box({radius * 1.8f, 0.5f, 0.5f}), Color::Rgb(0xFFB300),
             {0, 0.6f, 0});
    AddShape(rotating, "Hub", MeshShapes::Box({0.9f, 1.2f, 0.9f}), Color::Rgb(0x6D4C41), {0, 0.6f, 0});
    Entity& gems = circle.AddChild("GemsCircle", centre);
    for (int i = 0; i < 8; ++i) {
        // Eight gems 45° apart on a ring of 0.6 radii. For i = 2 the angle is 90°, which puts the
        // gem at x = 0 and z = 0.6 radii.
        const float angle = 6.2831853f * static_cast<float>(i) / 8;
        Entity& gem =
            gems.AddChild("Gem", {std::cos(angle) * radius * 0.6f, 0.5f, std::sin(angle) * radius * 0.6f});
        auto& renderer = gem.Add<MeshRenderer>();
        renderer.mesh = GemStoneMesh();
        renderer.materials = {GemStoneMaterial()};
    }
    std::vector<Entity*> obstacles;
    for (int kind = 0; kind < 8; ++kind) {
        // Every variant is built at once and kept in the list by its number, so the list index is
        // the variant.
        Entity& obstacle = circle.AddChild("Obstacle" + std::to_string(kind), centre);
        // Each variant a different count and spread of blocks, so they tell apart from above.
        const int blocks = 1 + kind % 4;
        // The blocks share 1.6 radii evenly and each fills 0.7 of its share. Variant 5 has two
        // blocks with shares of 0.8 radii, each 0.56 wide and centred at −0.4 and 0.4 radii. The
        // whole-number division kind / 4 is 0 or 1, which makes variants 4 to 7 taller, at 1.4
        // instead of 1.
        const float width = radius * 1.6f / static_cast<float>(blocks);
        for (int b = 0; b < blocks; ++b)
            AddShape(obstacle, "Block",
                     MeshShapes::Box({width * 0.7f, 1 + 0.4f * static_cast<float>(kind / 4), 0.7f}),
                     Color::Rgb(kind < 4 ? 0x546E7A : 0x00897B),
                     {-radius * 0.8f + width * (static_cast<float>(b) + 0.5f), 0.6f, 0});
        obstacles.push_back(&obstacle);
    }
    // Only the platform is listed as the circle's own surface. The pieces go to the view
    // separately, and all of them are still active at this point, so choosing which one shows is
    // left to the view.
    std::vector<MeshRenderer*> renderers = {&platform};
    return circle.Add<EditorCircleView>({._segmentTransform = transform,
                                         ._meshRenderers = renderers,
                                         ._painter = painter,
                                         ._wall = wall,
                                         ._rotatingCircle = rotating,
                                         ._gemsCircle = gems,
                                         ._obstacles = obstacles});
}

EditorRoadView& BuildRoad(Entity& road, const RoadPaints& paints)
{
    // Unlike the circle, the road leaves its length unset and starts with the flat mesh, drawn on
    // the road entity itself. The empty "Content" child keeps whatever is placed under it apart
    // from that mesh.
    auto& transform = road.Add<EditorSegmentTransform>();
    auto& renderer = road.Add<MeshRenderer>();
    renderer.mesh = TrackMeshes::FlatRoad();
    renderer.materials = paints.materials;
    return road.Add<EditorRoadView>(
        {._segmentTransform = transform, ._meshRenderer = renderer, ._content = road.AddChild("Content")});
}

} // namespace

void BuildEditorTrack(Entity& world, Entity& interface, Entity& views)
{
    // The play-test loads the game scene from the persistent helper, which outlives both scenes.
    if (!GameManager::Instance()) {
        // Reached only when no manager exists yet. On a later return to the editor the persistent
        // one is found, so no second manager is made.
        Entity& manager = Entity::Create("GameManager");
        manager.MakePersistent();
        manager.Add<GameManager>();
    }
    Entity& level = world.AddChild("Level");
    Entity& end = level.AddChild("End");
    // The line is 0.1 thick and raised by half of that, so it lies on the ground instead of
    // sinking into it.
    AddShape(end, "Line", MeshShapes::Box({4, 0.1f, 0.3f}), Desk::Selected, {0, 0.05f, 0});
    level.Add<EditorLevelView>({._content = level.AddChild("Content"), ._endSegment = end});

    // Both areas must have been built under these names, since their anchors are read below
    // without a check.
    Entity* top = views.Find("Top");
    Entity* front = views.Find("Front");
    // The overlays go over the views' pictures but under their titles and frames.
    Entity& overlays = interface.AddChild("TrackOverlays");
    // Spans the whole interface, as the parent of the view areas does. Only because both parents
    // have the same rectangle can the overlays copy the areas' anchors unchanged.
    RectOf(overlays).Stretch();
    Entity& topOverlay = overlays.AddChild("Top");
    Entity& frontOverlay = overlays.AddChild("Front");
    // Each clipped to its camera's picture, below the view's title, so that a long road's grid or a
    // button beside it never covers the titles, the toolbar or the next view.
    for (auto [overlay, area] : {std::pair{&topOverlay, top}, std::pair{&frontOverlay, front}}) {
        RectOf(*overlay).SetAnchors(RectOf(*area).AnchorMin(), RectOf(*area).AnchorMax());
        // With the pivot on the lower edge the negative height below is taken off the top alone,
        // so the overlay ends at the title bar and its foot stays level with the view's.
        RectOf(*overlay).SetPivot({0.5f, 0});
        RectOf(*overlay).SetSizeDelta({0, -EditorViewTitleHeight});
        overlay->Add<RectMask>();
    }
    // The front grid stands on the road: its foot at the front camera's picture of the ground, so that
    // each row of buttons covers its level of the road whichever rows the tool shows.
    Entity& frontGrid = frontOverlay.AddChild("Grid");
    if (const Entity* lens = world.Find("FrontCamera"))
        if (const auto* camera = lens->Get<Camera>(); camera && camera->orthographicSize > 0) {
            // The height of the ground as a fraction of the picture. With the camera at height 2
            // and a half height of 3 this is 0.5 − 2 / 6, about 0.167, or one sixth of the way up.
            // It holds for a camera that looks level, and it can serve as an anchor because the
            // overlay covers the same area as the picture. Without the camera, or with a size of
            // zero, the grid keeps its default anchors.
            const float ground = 0.5f - lens->Position().y / (2 * camera->orthographicSize);
            RectOf(frontGrid).SetAnchors({0.5f, ground}, {0.5f, ground});
            // The grid grows upwards from the ground line as rows are added, so its foot stays
            // put.
            RectOf(frontGrid).SetPivot({0.5f, 0});
        }
    auto& grid = frontGrid.Add<GridLayoutGroup>();
    grid.spacing = {2, 2};
    auto& fitter = frontGrid.Add<ContentSizeFitter>();
    // Sized from its cells, like the road's grid, so the anchor and pivot above are all that fix
    // its place.
    fitter.fitsWidth = fitter.fitsHeight = true;
    frontOverlay.Add<EditorFrontView>({._grid = grid});
    // The whole interface gives way to the game during a play-test; Space still ends it.
    interface.Add<EditorCanvasView>(
        {._rect = RectOf(interface), ._topView = RectOf(topOverlay), ._frontView = RectOf(frontOverlay)});
}

// Call this before the settings are used to create anything. It replaces the templates and builds
// no entities, so what the functions need later must be captured now.
void SetEditorTrackTemplates(LevelEditor::Data::EditorSettings& settings,
                             const Game::Configs::BuildLevelSettings& buildSettings)
{
    // Copied so that the circle function does not depend on the build settings staying alive.
    const float circleSize = buildSettings.CircleSize;
    // Loaded once and held jointly by the road and circle functions, so the paints live as long as
    // either template does and are not loaded again for each segment.
    const auto paints = std::make_shared<RoadPaints>();
    settings.SegmentTemplate = {
        "Road", [paints](Entity& road) -> EditorRoadView& { return BuildRoad(road, *paints); }};
    settings.SegmentCanvasTemplate = {"RoadOverlay", BuildRoadOverlay};
    settings.CircleTemplate = {"Circle", [circleSize, paints](Entity& circle) -> EditorCircleView& {
                                   return BuildCircle(circle, circleSize, *paints);
                               }};
    settings.CircleCanvasTemplate = {"CircleOverlay", BuildCircleOverlay};
    settings.AddButtonTemplate = {"AddSegment", [](Entity& entity) -> Ui::Button& {
                                      RectOf(entity).SetSizeDelta({44, 44});
                                      Image& image = entity.Add<Image>();
                                      image.SetColor(Desk::Selected);
                                      auto& button = entity.Add<Ui::Button>(&image);
                                      // Keeps the button from shifting while it is held down.
                                      button.pressedOffset = 0;
                                      AddCaption(entity, "+", 30);
                                      return button;
                                  }};
    settings.MobTemplate = {"Mob", [](Entity& mob) -> EditorMobView& {
                                // A capsule 1 high, centred at 0.5 so that it stands on the mob's
                                // origin. It starts in the same green as the toolbar's first
                                // swatch, and since AddShape gives each body its own material, the
                                // view can recolour one mob without touching the rest.
                                MeshRenderer& body = AddShape(mob, "Body", MeshShapes::Capsule(0.25f, 1.0f),
                                                              Color::Rgb(0x00BE1A), {0, 0.5f, 0});
                                return mob.Add<EditorMobView>({._renderer = body});
                            }};
    settings.GemTemplate = {"Gem", [](Entity& gem) -> EditorGemView& {
                                // The stone is lifted on a child, so the gem's own origin stays on
                                // the ground where it is placed.
                                Entity& stone = gem.AddChild("Stone", {0, 0.4f, 0});
                                auto& renderer = stone.Add<MeshRenderer>();
                                renderer.mesh = GemStoneMesh();
                                renderer.materials = {GemStoneMaterial()};
                                return gem.Add<EditorGemView>();
                            }};
    settings.KeyTemplate = {"Key", [](Entity& key) -> EditorKeyView& {
                                // Leaning forward, so that the top and perspective views see its face and not
                                // only its edge.
                                Entity& leaning = key.AddChild("Leaning", {0, 0.1f, 0});
                                // The tilt is on the child, which leaves the key's own rotation
                                // free for whoever places it.
                                leaning.SetLocalRotation(FromEuler({50, 0, 0}));
                                AddShape(leaning, "Bow", MeshShapes::Box({0.5f, 0.5f, 0.12f}),
                                         Color::Rgb(0xFFC107), {0, 0.75f, 0});
                                // The blade runs from 0 to 0.6 along the leaning axis and the bow
                                // from 0.5 to 1, so they overlap by 0.1 and leave no gap. The bit
                                // starts inside the blade in the same way.
                                AddShape(leaning, "Blade", MeshShapes::Box({0.14f, 0.6f, 0.12f}),
                                         Color::Rgb(0xFFC107), {0, 0.3f, 0});
                                AddShape(leaning, "Bit", MeshShapes::Box({0.22f, 0.12f, 0.12f}),
                                         Color::Rgb(0xFFC107), {0.15f, 0.1f, 0});
                                return key.Add<EditorKeyView>();
                            }};
    // Lava is the one item whose template is taken ready-made instead of being put together here.
    settings.LavaTemplate = LavaTemplate();
}

} // namespace GameScenes
