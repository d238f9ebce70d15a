/*
 * Assembles the level editor's scene as one entity tree: a world with four cameras, an interface
 * canvas with the framed views and the toolbar, and a second canvas for the popups. Small helpers
 * make areas, buttons and cards, and each builder hands references to what it made to a view
 * component on the same branch. ViewAreas ties the two halves together, since the interface frames
 * and the camera viewports are both cut from its fractions. BuildEditorScene runs the builders in
 * an order that matters, because the track builder looks up entities that the world and views
 * builders have named. The editor context is added last and is given the levels and three settings
 * objects.
 */
#include "scenes/editor/editor_scene.h"

#include "editor/cameras/editor_camera_view.h"
#include "editor/cameras/editor_navigator.h"
#include "editor/components/editor_buttons.h"
#include "editor/data/editor_settings.h"
#include "editor/panel/editor_panel_view.h"
#include "editor/popups/editor_popup_views.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/font.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/light.h"
#include "engine/storage/resources.h"
#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/levels_data.h"
#include "scenes/editor/editor_context.h"
#include "scenes/editor/editor_track_scene.h"
#include "scenes/editor/editor_widgets.h"
#include "scenes/widgets.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace LevelEditor::Components;
using namespace LevelEditor::Views;

namespace GameScenes {

namespace {

constexpr float ToolbarShare = 0.1f;
constexpr float NavigatorShare = 0.12f;
constexpr float TopShare = 0.56f;
constexpr float TitleHeight = EditorViewTitleHeight;

/// A rectangle spanning the fractions of its parent.
Entity& AddArea(Entity& parent, const std::string& name, Vec2 min, Vec2 max)
{
    // With a zero size delta the area is exactly the rectangle between its anchors. Where min and
    // max agree on an axis the area has no extent there, and the caller must set one, as the frame
    // lines and the title bar do.
    Entity& area = parent.AddChild(name);
    RectTransform& rect = RectOf(area);
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0, 0});
    return area;
}

Image& AddFill(Entity& entity, Color color)
{
    // The image is returned so that callers can switch off its raycast target. Decorations do so,
    // to leave the pointer to whatever lies beneath them.
    Image& image = entity.Add<Image>();
    image.SetColor(color);
    return image;
}

/// Four thin lines along the edges of the area, and a title bar at its top.
void FrameAndTitle(Entity& area, const std::string& title)
{
    // Each edge stretches along one axis through its anchors, so its size is zero there and Line
    // on the other axis. The left edge, for example, spans the full height and is 2 units wide.
    constexpr float Line = 2;
    const struct {
        const char* name;
        Vec2 min, max, size;
    } edges[] = {{"Left", {0, 0}, {0, 1}, {Line, 0}},
                 {"Right", {1, 0}, {1, 1}, {Line, 0}},
                 {"Bottom", {0, 0}, {1, 0}, {0, Line}},
                 {"Top", {0, 1}, {1, 1}, {0, Line}}};
    Entity& bar = AddArea(area, "Title", {0, 1}, {1, 1});
    // The bar's anchors both lie on the area's top edge. Putting the pivot at its own top makes it
    // hang down inside the area instead of straddling the edge.
    RectOf(bar).SetPivot({0.5f, 1});
    RectOf(bar).SetSizeDelta({0, TitleHeight});
    AddFill(bar, Desk::TitleBar).SetRaycastTarget(false);
    Text& text = AddDeskText(bar, "Text", title, 22, Desk::Text, TextAnchor::MiddleLeft);
    RectOf(text.GetEntity()).Stretch({12, 0}, {12, 0});
    for (const auto& edge : edges) {
        Entity& line = AddArea(area, edge.name, edge.min, edge.max);
        RectOf(line).SetSizeDelta(edge.size);
        AddFill(line, Desk::Frame).SetRaycastTarget(false);
    }
}

/// A flat button with a label that may name its shortcut on a second line.
template <class T = EditorButton>
T& AddEditorButton(Entity& parent, const std::string& name, const std::string& label, Vec2 at, Vec2 size,
                   float fontSize = 22)
{
    // The type argument picks the constructor: a plain button takes only its parts, a selectable
    // one also its idle and selected colours, and a text button its label too. A type other than
    // the first two falls into the last branch, so it must accept those four arguments.
    Entity& entity = AddPanel(parent, name, at, size);
    const EditorButtonParts parts = AddFlatButtonParts(entity, Desk::Button);
    Text& text = AddDeskText(entity, "Label", label, fontSize, Desk::Text);
    RectOf(text.GetEntity()).Stretch({4, 2}, {4, 2});
    if constexpr (std::is_same_v<T, EditorButton>)
        return entity.Add<EditorButton>(parts);
    else if constexpr (std::is_same_v<T, EditorSelectableButton>)
        return entity.Add<EditorSelectableButton>(parts, Desk::Button, Desk::Selected);
    else
        return entity.Add<EditorTextButton>(parts, Desk::Button, Desk::Selected, text);
}

/// Three type buttons in a row: Regular, GemRush, Creative.
LevelTypeButtons AddLevelTypeButtons(Entity& card, float y)
{
    // A button's place in this array is its only link to a level type for the popup views, so the
    // order must stay in step with them. The centres −190, 0 and 190 with a width of 170 leave
    // gaps of 20.
    const char* names[] = {"Regular", "GemRush", "Creative"};
    LevelTypeButtons buttons{};
    for (int i = 0; i < 3; ++i)
        buttons[i] = &AddEditorButton<EditorTextButton>(card, names[i], names[i], {-190.0f + 190 * i, y},
                                                        {170, 56}, 24);
    return buttons;
}

/// A framed card in the middle of the screen, hidden until its controller shows it. Nothing shades
/// the rest: a popup leaves the editor working around it.
Entity& AddPopupCard(Entity& popups, const std::string& name, const std::string& title, Vec2 size,
                     Entity*& card)
{
    // The popup root spans the screen and is what gets shown or hidden, while the contents belong
    // on the card, handed back through the last parameter. The popup is still active on return, so
    // each builder hides it after adding its view.
    Entity& popup = AddArea(popups, name, {0, 0}, {1, 1});
    // A soft shadow lifts the card off whatever it covers, another popup included.
    AddFill(AddPanel(popup, "Shadow", {8, -10}, size + Vec2(12, 12)), Color::Rgb(0, 0.35f))
        .SetRaycastTarget(false);
    // Added after the shadow so that it lies over it. For a card of 560×260 the shadow is 572×272
    // and shifted by (8, −10), so it shows 14 units on the right and 16 below.
    card = &AddPanel(popup, "Card", {}, size);
    AddFill(*card, Desk::Panel);
    FrameAndTitle(*card, title);
    return popup;
}

struct OkCancel {
    EditorButton& ok;
    EditorButton& cancel;
};

OkCancel AddOkCancel(Entity& card, float y, const std::string& okLabel = "OK")
{
    // Braced initialisers run from left to right, so the OK button is always created before
    // Cancel. Centres 200 apart and widths of 170 leave 30 between them.
    return {AddEditorButton(card, "Ok", okLabel, {-100, y}, {170, 56}, 24),
            AddEditorButton(card, "Cancel", "Cancel", {100, y}, {170, 56}, 24)};
}

void BuildNewLevelPopup(Entity& popups)
{
    Entity* card = nullptr;
    Entity& popup = AddPopupCard(popups, "NewLevelPopup", "New level", {560, 260}, card);
    // The insets are left and bottom, then right and top. In a card 260 high, buttons centred at
    // −70 reach 88 units above its lower edge, so a bottom inset of 110 keeps the message 22 clear
    // of them.
    RectOf(AddDeskText(*card, "Message", "Start a new, empty level?", 26, Desk::Text).GetEntity())
        .Stretch({24, 110}, {24, TitleHeight + 20});
    const OkCancel buttons = AddOkCancel(*card, -70);
    popup.Add<EditorNewLevelPopupView>(EditorBasePopupViewParts{buttons.ok, buttons.cancel});
    popup.SetActive(false);
}

void BuildSaveLevelPopup(Entity& popups)
{
    Entity* card = nullptr;
    Entity& popup = AddPopupCard(popups, "SaveLevelPopup", "Save level as", {640, 300}, card);
    const LevelTypeButtons types = AddLevelTypeButtons(*card, 30);
    const OkCancel buttons = AddOkCancel(*card, -90, "Save");
    popup.Add<EditorSaveLevelPopupView>(EditorSaveLevelPopupViewParts{types},
                                        EditorBasePopupViewParts{buttons.ok, buttons.cancel});
    popup.SetActive(false);
}

EditorTextButton& BuildLevelButton(Entity& entity)
{
    // This must stay equal to the cell size of the grid in BuildOpenLevelPopup, which the buttons
    // from this template fill. The label starts empty because the template does not know its
    // level.
    RectOf(entity).SetSizeDelta({76, 56});
    const EditorButtonParts parts = AddFlatButtonParts(entity, Desk::Button);
    Text& text = AddDeskText(entity, "Label", "", 24, Desk::Text);
    RectOf(text.GetEntity()).Stretch();
    return entity.Add<EditorTextButton>(parts, Desk::Button, Desk::Selected, text);
}

void BuildOpenLevelPopup(Entity& popups)
{
    Entity* card = nullptr;
    Entity& popup = AddPopupCard(popups, "OpenLevelPopup", "Open level", {900, 720}, card);
    const LevelTypeButtons types = AddLevelTypeButtons(*card, 260);
    Entity& list = AddPanel(*card, "Levels", {0, 0}, {840, 420});
    AddFill(list, Desk::Background).SetRaycastTarget(false);
    Entity& grid = AddArea(list, "Grid", {0, 0}, {1, 1});
    RectOf(grid).Stretch({10, 10}, {10, 10});
    auto& layout = grid.Add<GridLayoutGroup>();
    // Ten columns take 10 × 76 + 9 × 6 = 814 units of the 820 left between the insets. Six rows
    // take 366 of the 400 available, so the list has room for 60 buttons; a larger cell or gap
    // needs a wider card.
    layout.cellSize = {76, 56};
    layout.spacing = {6, 6};
    layout.columns = 10;
    const OkCancel buttons = AddOkCancel(*card, -300, "Open");
    // The view receives a recipe for level buttons rather than the buttons themselves, as none
    // exist when the scene is built. It also gets the grid that holds them and the card's own
    // rectangle.
    popup.Add<EditorOpenLevelPopupView>(
        EditorOpenLevelPopupViewParts{
            types, grid, ObjectTemplate<EditorTextButton>("Level", BuildLevelButton), RectOf(*card)},
        EditorBasePopupViewParts{buttons.ok, buttons.cancel});
    popup.SetActive(false);
}

void BuildDialogPopup(Entity& popups)
{
    Entity* card = nullptr;
    Entity& popup = AddPopupCard(popups, "DialogPopup", "Please confirm", {620, 260}, card);
    Text& message = AddDeskText(*card, "Message", "", 26, Desk::Text);
    RectOf(message.GetEntity()).Stretch({24, 110}, {24, TitleHeight + 20});
    const OkCancel buttons = AddOkCancel(*card, -70);
    popup.Add<EditorDialogPopupView>(EditorDialogPopupViewParts{message, buttons.ok, buttons.cancel});
    popup.SetActive(false);
}

void BuildCreateSegmentPopup(Entity& popups)
{
    Entity* card = nullptr;
    Entity& popup = AddPopupCard(popups, "CreateSegmentPopup", "Add segment", {640, 300}, card);
    // The index of a name here is the index of its button in the array given to the view, so
    // reordering the names changes which segment a button stands for.
    const char* names[] = {"Road", "Circle", "Fork"};
    std::array<EditorTextButton*, 3> types{};
    for (int i = 0; i < 3; ++i)
        types[i] = &AddEditorButton<EditorTextButton>(*card, names[i], names[i], {-190.0f + 190 * i, 30},
                                                      {170, 56}, 24);
    const OkCancel buttons = AddOkCancel(*card, -90, "Create");
    popup.Add<EditorCreateSegmentPopupView>(
        EditorCreateSegmentPopupViewParts{types, buttons.ok, buttons.cancel});
    popup.SetActive(false);
}

void BuildToolbar(Entity& canvas)
{
    Entity& toolbar = AddArea(canvas, "Toolbar", {0, 1 - ToolbarShare}, {1, 1});
    AddFill(toolbar, Desk::Panel);
    Entity& bottomLine = AddArea(toolbar, "Line", {0, 0}, {1, 0});
    RectOf(bottomLine).SetSizeDelta({0, 2});
    AddFill(bottomLine, Desk::Frame).SetRaycastTarget(false);

    // Laid out from the left edge, in canvas units of the toolbar's rectangle about its centre.
    float x = -960 + 20;
    // Returns the centre of the next item and moves the cursor past it, so the order of the calls
    // is the order on screen. From −940, next(96) gives −892 and leaves x at −838, and the second
    // call gives −790. Call it once per item and keep the result if several parts share the
    // position.
    const auto next = [&x](float width, float gap = 6) {
        const float centre = x + width / 2;
        x += width + gap;
        return centre;
    };
    constexpr float Y = -2;
    constexpr Vec2 Button{96, 78};
    EditorButton& newButton = AddEditorButton(toolbar, "New", "New", {next(96), Y}, Button);
    EditorButton& openButton = AddEditorButton(toolbar, "Open", "Open", {next(96), Y}, Button);
    EditorButton& saveButton = AddEditorButton(toolbar, "Save", "Save\nCtrl+S", {next(112), Y}, {112, 78});
    EditorButton& playButton = AddEditorButton(toolbar, "Play", "Play\nSpace", {next(112, 32), Y}, {112, 78});

    const char* tools[][2] = {{"Cursor", "Cursor\nC"}, {"Erase", "Erase\nE"}, {"Gem", "Gem\nG"},
                              {"Mob", "Mob\nR"},       {"Key", "Key\nK"},     {"Lava", "Lava\nL"}};
    std::array<EditorSelectableButton*, 6> toolButtons{};
    // The array index is the tool's identity for the panel view. The last tool takes a gap of 32
    // instead of 6, which sets the tools apart from the snap fields.
    for (size_t i = 0; i < toolButtons.size(); ++i)
        toolButtons[i] = &AddEditorButton<EditorSelectableButton>(toolbar, tools[i][0], tools[i][1],
                                                                  {next(100, i == 5 ? 32 : 6), Y}, {100, 78});

    const auto addSnap = [&](const std::string& axis) -> EditorTextButton& {
        // Taken once, because the caption and the button below it share this centre. The caption
        // covers heights 16 to 40 and the button −41 to 9, so they do not touch.
        const float centre = next(104, 6);
        Entity& caption = AddDeskText(toolbar, "Snap" + axis + "Caption", "Snap " + axis + "  (" + axis + ")",
                                      18, Desk::Hint)
                              .GetEntity();
        RectOf(caption).SetAnchoredPosition({centre, 28});
        RectOf(caption).SetSizeDelta({104, 24});
        return AddEditorButton<EditorTextButton>(toolbar, "Snap" + axis, "1.0", {centre, Y - 14}, {104, 50},
                                                 24);
    };
    EditorTextButton& snapX = addSnap("X");
    EditorTextButton& snapZ = addSnap("Z");
    // Together with the gap of 6 already added by the last item this makes 32, the same distance
    // that separates the other groups.
    x += 26;

    // Colours, names and shortcut digits run in parallel with the button array: index 0 is green
    // with key 1, index 2 yellow with key 3. Change them together.
    const Color mobColors[] = {Color::Rgb(0x00BE1A), Color::Rgb(0xD8262E), Color::Rgb(0xFFD21F)};
    const char* colorNames[] = {"Green", "Red", "Yellow"};
    std::array<EditorSelectableButton*, 3> colorButtons{};
    for (size_t i = 0; i < colorButtons.size(); ++i) {
        const float centre = next(64);
        Entity& entity = AddPanel(toolbar, colorNames[i], {centre, Y}, {64, 78});
        const EditorButtonParts parts = AddFlatButtonParts(entity, Desk::Button);
        Entity& swatch = AddPanel(entity, "Swatch", {0, 8}, {40, 40});
        AddFill(swatch, mobColors[i]).SetRaycastTarget(false);
        // The digit uses the strip under the swatch: in a button 78 high it spans 2 to 22 from the
        // bottom, and the swatch begins at 27.
        RectOf(AddDeskText(entity, "Key", std::to_string(i + 1), 18, Desk::Text).GetEntity())
            .Stretch({0, 2}, {0, 56});
        colorButtons[i] = &entity.Add<EditorSelectableButton>(parts, Desk::Button, Desk::Selected);
    }
    x += 26;

    Text& levelCaption = AddDeskText(toolbar, "LevelCaption", "Level  ([ ])", 18, Desk::Hint);
    // The last item, so x is not moved on. Adding half the width of 120 puts its left edge at x,
    // which is 670 by now, well inside the right edge at 960.
    RectOf(levelCaption.GetEntity()).SetAnchoredPosition({x + 60, 26});
    RectOf(levelCaption.GetEntity()).SetSizeDelta({120, 24});
    Text& levelNumber = AddDeskText(toolbar, "LevelNumber", "-", 40, Desk::Text);
    RectOf(levelNumber.GetEntity()).SetAnchoredPosition({x + 60, -14});
    RectOf(levelNumber.GetEntity()).SetSizeDelta({120, 50});

    toolbar.Add<EditorPanelView>(EditorPanelViewParts{newButton, openButton, saveButton, playButton,
                                                      toolButtons, snapX, snapZ, colorButtons, levelNumber});
}

/// The four views' areas: navigator on the left, top in the middle, front over perspective on the right.
struct ViewAreas {
    // Fractions of the screen with y growing upwards. BuildViews uses them as anchors and
    // BuildWorld as camera viewports, so a change here moves the frame and its picture together.
    // The front view covers heights 0.45 to 0.9, the perspective view 0 to 0.45.
    Vec2 navigatorMin{0, 0}, navigatorMax{NavigatorShare, 1 - ToolbarShare};
    Vec2 topMin{NavigatorShare, 0}, topMax{TopShare, 1 - ToolbarShare};
    Vec2 frontMin{TopShare, (1 - ToolbarShare) / 2}, frontMax{1, 1 - ToolbarShare};
    Vec2 perspectiveMin{TopShare, 0}, perspectiveMax{1, (1 - ToolbarShare) / 2};
};

void BuildViews(Entity& canvas)
{
    const ViewAreas areas;
    Entity& views = AddArea(canvas, "Views", {0, 0}, {1, 1});

    Entity& navigator = AddArea(views, "Navigator", areas.navigatorMin, areas.navigatorMax);
    // Fully transparent, so the camera's picture shows through, but unlike the mark it is left as
    // a raycast target so that the view can take the pointer over its whole area.
    AddFill(navigator, Color::Rgb(0, 0));
    Entity& mark = AddArea(navigator, "Frame", {0, 0.5f}, {1, 0.5f});
    // The anchors span the navigator's width at half height, so −12 leaves 6 units free on either
    // side. The height of 120 is only a starting value, as the view is handed this rectangle.
    RectOf(mark).SetSizeDelta({-12, 120});
    AddFill(mark, Desk::Selected.WithAlpha(0.25f)).SetRaycastTarget(false);
    navigator.Add<EditorNavigatorView>(EditorNavigatorViewParts{RectOf(mark)});
    FrameAndTitle(navigator, "Navigator");

    Entity& top = AddArea(views, "Top", areas.topMin, areas.topMax);
    AddFill(top, Color::Rgb(0, 0));
    top.Add<EditorTopView>();
    FrameAndTitle(top, "Top  (wheel or drag to move)");

    // These two get a frame but no view component here. BuildEditorTrack finds "Front", like
    // "Top", by name to place its overlay, so renaming either area breaks that lookup.
    FrameAndTitle(AddArea(views, "Front", areas.frontMin, areas.frontMax), "Front");
    FrameAndTitle(AddArea(views, "Perspective", areas.perspectiveMin, areas.perspectiveMax), "Perspective");
}

Camera& AddCamera(Entity& world, const std::string& name, Vec2 min, Vec2 max, Vec3 position, Vec3 euler,
                  Projection projection, float size)
{
    // The viewport is stored as a corner and a size, hence max minus min. The orthographic size is
    // half the visible height and has no effect on a perspective camera, just as the field of view
    // has none on an orthographic one.
    Entity& lens = world.AddChild(name, position);
    lens.SetRotation(FromEuler(euler));
    Camera& camera = lens.Add<Camera>();
    camera.projection = projection;
    camera.orthographicSize = size;
    camera.fieldOfView = 50;
    camera.farPlane = 600;
    camera.viewport = {min, max - min};
    camera.clear = CameraClear::Color;
    camera.background = Desk::ViewBackground;
    return camera;
}

void BuildWorld(Entity& editor)
{
    const ViewAreas areas;
    Entity& world = editor.AddChild("World");
    Entity& sun = world.AddChild("Sun");
    sun.SetRotation(FromEuler({50, -35, 0}));
    sun.Add<Light>().color = Color::Rgb(0xFFF3E0);

    // The screen share below each view's title bar.
    const float title = TitleHeight / 1080.0f;
    // Subtracted from the upper corner only, so each picture ends where its title bar starts. The
    // divisor must equal the reference height that BuildEditorScene gives the canvas.
    const Vec2 belowTitle{0, title};
    // Looks straight down from z = 60 with a half height of 60, so at first it shows the track
    // from z = 0 to 120.
    Camera& navigator =
        AddCamera(world, "NavigatorCamera", areas.navigatorMin, areas.navigatorMax - belowTitle, {0, 100, 60},
                  {90, 0, 0}, Projection::Orthographic, 60);
    navigator.depth = 1;
    // Twelve units either way: the road's whole width with its buttons beside it, and six steps
    // of its length. The navigator's size follows the track's length (EditorNavigatorController).
    Camera& top = AddCamera(world, "TopCamera", areas.topMin, areas.topMax - belowTitle, {0, 50, 0},
                            {90, 0, 0}, Projection::Orthographic, 12);
    top.depth = 2;
    // At height 2 with a half height of 3 it shows heights −1 to 5. BuildEditorTrack finds it by
    // this name and works out from these two values where the ground appears, so the front grid
    // follows a change here.
    Camera& front = AddCamera(world, "FrontCamera", areas.frontMin, areas.frontMax - belowTitle, {0, 2, -6},
                              {0, 0, 0}, Projection::Orthographic, 3);
    front.depth = 3;
    Camera& perspective =
        AddCamera(world, "PerspectiveCamera", areas.perspectiveMin, areas.perspectiveMax - belowTitle,
                  {0, 9, -10}, {35, 0, 0}, Projection::Perspective, 5);
    // Replaces the flat background that AddCamera gives every camera; the sky appears in this view
    // alone.
    perspective.clear = CameraClear::Sky;
    perspective.depth = 4;
    perspective.GetEntity().SetTag("MainCamera");
    world.Add<EditorCameraView>(EditorCameraViewParts{navigator, top, front, perspective});
}

std::shared_ptr<LevelEditor::Data::EditorSettings> LoadEditorSettings()
{
    auto settings = Game::Configs::LoadSettings<LevelEditor::Data::EditorSettings>();
    // The templates are builder functions, so they are attached after loading. The circle size is
    // read at this moment and kept by value, so a later change to the build settings does not
    // reach circles made from the template.
    SetEditorTrackTemplates(*settings, *Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>());
    settings->CellButton =
        ObjectTemplate<EditorCellButton>("SegmentButton", [](Entity& cell) -> EditorCellButton& {
            RectOf(cell).SetSizeDelta({40, 40});
            const EditorButtonParts parts = AddFlatButtonParts(cell, Desk::Text);
            // Cells start at their idle transparency, so the track stays visible through a grid of
            // them.
            parts._image.SetAlpha(EditorCellButton::IdleAlpha);
            return cell.Add<EditorCellButton>(parts);
        });
    return settings;
}

} // namespace

void BuildEditorScene(Entity& root)
{
    // The world and the views must stand before BuildEditorTrack, which looks up "FrontCamera",
    // "Top" and "Front" in them. The toolbar follows the track overlays among the canvas's
    // children.
    Entity& editor = root.AddChild("Editor");
    BuildWorld(editor);

    Entity& interface = editor.AddChild("Interface");
    interface.Add<Canvas>().SetReferenceSize({1920, 1080});
    BuildViews(interface);
    BuildEditorTrack(*editor.Find("World"), interface, *interface.Find("Views"));
    BuildToolbar(interface);

    Entity& popups = editor.AddChild("Popups");
    auto& popupCanvas = popups.Add<Canvas>();
    popupCanvas.SetReferenceSize({1920, 1080});
    // The popups have a canvas of their own, sorted above the interface, so that they cover the
    // views and the toolbar whatever the order of the entities.
    popupCanvas.SetSortingOrder(10);
    BuildNewLevelPopup(popups);
    BuildOpenLevelPopup(popups);
    BuildSaveLevelPopup(popups);
    BuildDialogPopup(popups);
    BuildCreateSegmentPopup(popups);

    // Added once the views, the toolbar and the popups are all in place below this entity. The
    // order of the calls above must keep that true.
    auto& context = editor.Add<LevelEditor::EditorContext>();
    context.AddSettings(Engine::Resources::Load<Game::DataTypes::LevelsData>("levels"));
    context.AddSettings(LoadEditorSettings());
    context.AddSettings(Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>());
    context.AddSettings(Game::Configs::LoadSettings<Game::Configs::HeroSettings>());
}

} // namespace GameScenes
