/*
 * Builds the entities of the developer tools: a full-screen panel of level, colour, switch, slider
 * and command keys, and a log console above it. Small helpers make one kind of part each and hand
 * back the component or entity to wire up, while BuildDebugObjects stacks those parts downward
 * with a running offset. The collected references end in one DebugPanelView and one
 * DebugConsoleView, so no press is handled here. Level and colour keys are not created at this
 * point: their builder functions go to the view as templates, next to the empty grids meant for
 * them.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/components/buttons/toggle_button.h"
#include "game/components/debug_panel_switcher.h"
#include "game/components/range_slider.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/debug/debug_console_view.h"
#include "ui/debug/debug_panel_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Components::Buttons;
using namespace Game::Views::Debug;

namespace GameScenes {

namespace {

// A calm tool over the game: dark neutral panels, light text, one accent for what is on.
constexpr Color Backdrop = Color::Rgb(0x1E2428);
constexpr Color Row = Color::Rgb(0x2C343A);
constexpr Color Key = Color::Rgb(0x46525A);
constexpr Color Lit = Color::Rgb(0x2E9CCA);
constexpr Color Caption = Color::Rgb(0xB0BEC5);
// Rows are 40 narrower than the panel, so 1000 wide with 20 free on either side. Much of the
// horizontal arithmetic below derives from this value and LabelWidth, but the switches, sliders
// and commands use fixed sizes and must be rechecked by hand if it changes.
constexpr float PanelWidth = 1040;
constexpr float LabelWidth = 250;

/// Plain text in the body face, left-aligned unless told otherwise.
Text& AddPlainText(Entity& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                   float fontSize, Color color = Palette::White,
                   TextAnchor alignment = TextAnchor::MiddleLeft)
{
    Entity& panel = AddPanel(parent, name, at, size);
    Text& label = panel.Add<Text>(text, Font::Body());
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Labels lie over keys and bars, so they stay out of pointer hits and leave the press to the
    // graphic beneath.
    label.SetRaycastTarget(false);
    return label;
}

/// A flat key of the panel: a rounded rectangle that lights when on.
ToggleButtonParts AddKey(Entity& key, Vec2 size)
{
    RectOf(key).SetSizeDelta(size);
    Image& image = key.Add<Image>();
    // The starting colour equals the one passed as _unactiveColor, so a fresh key looks off before
    // anything sets its state.
    image.SetColor(Key);
    return {._image = image, ._button = key.Add<Button>(), ._unactiveColor = Key, ._activeColor = Lit};
}

constexpr Vec2 LevelKey{66, 54};
constexpr Vec2 ColorKey{88, 58};

// Used as a template builder: it receives an entity and fills it, so it must not rely on the
// entity's place or on any sibling.
ToggleTextButton& BuildLevelKey(Entity& key)
{
    const ToggleButtonParts parts = AddKey(key, LevelKey);
    Text& text = AddPlainText(key, "Number", "0", {}, LevelKey, 28, Palette::White, TextAnchor::MiddleCenter);
    return key.Add<ToggleTextButton>(ToggleTextButtonParts{._text = text}, parts);
}

ToggleColorButton& BuildColorKey(Entity& key)
{
    const ToggleButtonParts parts = AddKey(key, {88, 58});
    // The 60 by 34 swatch leaves 14 at the sides and 12 above and below within the 88 by 58 key.
    // The key's own colour shows on that border, which is how on and off stay visible around any
    // swatch colour.
    Entity& swatch = AddPanel(key, "Color", {}, {60, 34});
    swatch.Add<Image>();
    swatch.Get<Image>()->SetRaycastTarget(false);
    return key.Add<ToggleColorButton>(ToggleColorButtonParts{._colorImage = *swatch.Get<Image>()}, parts);
}

ToggleTwoColorsButton& BuildTwoColorsKey(Entity& key)
{
    const ToggleButtonParts parts = AddKey(key, {88, 58});
    // The halves meet at the middle, covering -30 to 0 and 0 to 30, so together they fill the same
    // 60 by 34 area as the single swatch of BuildColorKey.
    Entity& first = AddPanel(key, "First", {-15, 0}, {30, 34});
    Entity& second = AddPanel(key, "Second", {15, 0}, {30, 34});
    first.Add<Image>();
    second.Add<Image>();
    for (Entity* part : {&first, &second})
        part->Get<Image>()->SetRaycastTarget(false);
    return key.Add<ToggleTwoColorsButton>(
        ToggleTwoColorsButtonParts{._firstColorImage = *first.Get<Image>(),
                                   ._secondColorImage = *second.Get<Image>()},
        parts);
}

/// A key with a word on it, as the switches' On and Off.
ToggleTextButton& AddWordKey(Entity& parent, const std::string& name, const std::string& word, Vec2 at)
{
    Entity& key = parent.AddChild(name);
    // AddKey sets the size but not the position, so the position has to be given here.
    RectOf(key).SetAnchoredPosition(at);
    const ToggleButtonParts parts = AddKey(key, {110, 58});
    Text& text = AddPlainText(key, "Text", word, {}, {110, 58}, 30, Palette::White, TextAnchor::MiddleCenter);
    return key.Add<ToggleTextButton>(ToggleTextButtonParts{._text = text}, parts);
}

/// A row of the panel, `height` tall, its top `top` below the panel's top, titled on the left.
Entity& AddRow(Entity& panel, const std::string& name, const std::string& title, float top, float height)
{
    // Rows are placed by their centre, hence the half height: top 110 and height 340 give y = -110
    // - 170 = -280, and the row covers 110 to 450 below the panel's top.
    Entity& row = AddPanel(panel, name, {0, -top - height * 0.5f}, {PanelWidth - 40, height});
    row.Add<Image>().SetColor(Row);
    // Both anchors sit on the middle of the panel's top edge, so the negative y counts down from
    // that edge instead of from the centre.
    RectOf(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    // The title starts 20 inside the row's left edge: -500 + 20 + 125 puts its centre at -355, and
    // it covers -480 to -230.
    AddPlainText(row, "Title", title, {-(PanelWidth - 40) * 0.5f + 20 + LabelWidth * 0.5f, 0},
                 {LabelWidth, height}, 30, Caption);
    return row;
}

/// The place for a row's keys, right of its title, filled by a grid of keys of the size.
Entity& AddKeyGrid(Entity& row, float height, int columns, Vec2 key = ColorKey)
{
    // This gives 1040 - 40 - 250 - 40 = 710. Centred at (250 + 20) / 2 = 135, the grid covers -220
    // to 490, which leaves 10 after the title and 10 before the row's right edge.
    const float width = PanelWidth - 40 - LabelWidth - 40;
    Entity& grid = AddPanel(row, "Keys", {(LabelWidth + 20) * 0.5f, 0}, {width, height - 12});
    auto& layout = grid.Add<GridLayoutGroup>();
    // The cell size and the 6 of spacing decide how many lines a row can hold. The 340 tall row
    // has a grid of 328, room for five lines of 54 tall keys (5 * 54 + 4 * 6 = 294), while a sixth
    // would need 354.
    layout.cellSize = key;
    layout.spacing = {6, 6};
    layout.columns = columns;
    layout.childAlignment = TextAnchor::MiddleLeft;
    return grid;
}

Button& AddCommand(Entity& parent, const std::string& name, const std::string& label, Vec2 at, Color color)
{
    return AddButton(parent, name, label, at, {230, 96}, color, 40);
}

// Builds a titled On and Off pair in a 500 wide box. The keys cover 5 to 115 and 125 to 235, right
// of a title that ends at -10. The two keys are separate toggles, and DebugPanelSwitcher receives
// both.
DebugPanelSwitcher& AddSwitcher(Entity& panel, const std::string& name, const std::string& title, Vec2 at)
{
    Entity& box = AddPanel(panel, name, at, {500, 70});
    RectOf(box).SetAnchors({0.5f, 1}, {0.5f, 1});
    AddPlainText(box, "Title", title, {-130, 0}, {240, 70}, 30, Caption);
    ToggleTextButton& onKey = AddWordKey(box, "On", "On", {60, 0});
    ToggleTextButton& offKey = AddWordKey(box, "Off", "Off", {180, 0});
    return box.Add<DebugPanelSwitcher>({._enabledButton = onKey, ._disabledButton = offKey});
}

// One line of the slider table. The strings are plain pointers, so they should point at literals
// or other text that outlives the row.
struct SliderRow {
    const char* name;
    const char* title;
    float min, max, step;
    const char* format;
};

RangeSlider& AddRangeSlider(Entity& panel, const SliderRow& row, Vec2 at)
{
    Entity& box = AddPanel(panel, row.name, at, {500, 70});
    RectOf(box).SetAnchors({0.5f, 1}, {0.5f, 1});
    AddPlainText(box, "Title", row.title, {-150, 0}, {200, 70}, 28, Caption);
    Slider& slider = AddBar(box, "Bar", {55, 0}, {190, 36}, Lit);
    // AddBar also makes the fight's bars, which only display a value, so dragging is turned on
    // here for this slider alone.
    slider.isDraggable = true;
    Text& value =
        AddPlainText(box, "Value", "", {200, 0}, {100, 70}, 28, Palette::White, TextAnchor::MiddleRight);
    // The range's maximum goes in twice, as the upper bound and as _autoValue: the CameraX row
    // passes {-5, 5} and 5. The step goes in as _round, 0.1 for that row.
    return box.Add<RangeSlider>({._slider = slider,
                                 ._valueText = value,
                                 ._range = {row.min, row.max},
                                 ._autoValue = row.max,
                                 ._round = row.step,
                                 ._format = row.format});
}

} // namespace

// Creates both tools under the given entity. The parts must exist before the view that refers to
// them is added, so each view is attached at the end of its section.
void BuildDebugObjects(Entity& debug)
{
    // The panel: its Open key in the top left corner, and the content over the whole screen.
    Entity& panel = debug.AddChild("DebugPanel");
    RectOf(panel).Stretch();
    Button& open = AddButton(panel, "Open", "DEV", {90, -330}, {140, 80}, Key, 34);
    // Anchored to the top left corner, the key covers 20 to 160 from the left and 290 to 370 from
    // the top.
    RectOf(open.GetEntity()).SetAnchors({0, 1}, {0, 1});
    Entity& content = AddPicture(panel, "Content", "ui_panel", {0, 0}, {PanelWidth, 1860}, Backdrop, 24);
    // The title keeps its default anchors and is measured from the centre. With a half height of
    // 930, y = 875 puts it 20 to 90 below the top edge, clear of the first row at 110.
    AddPlainText(content, "Title", "Developer panel", {-250, 875}, {460, 70}, 40);

    // Distance from the content's top to the next free line. Each step adds the row's height plus
    // a gap, such as 340 + 10, so a row that changes height needs its step changed too.
    float top = 110;
    Entity& regular = AddRow(content, "Levels", "Levels", top, 340);
    Entity& regularKeys = AddKeyGrid(regular, 340, 10, LevelKey);
    top += 350;
    Entity& creative = AddRow(content, "CreativeLevels", "Creative", top, 140);
    Entity& creativeKeys = AddKeyGrid(creative, 140, 10, LevelKey);
    top += 150;
    Entity& water = AddRow(content, "Water", "Water", top, 76);
    Entity& waterKeys = AddKeyGrid(water, 76, 8);
    top += 86;
    Entity& sky = AddRow(content, "Sky", "Sky", top, 76);
    Entity& skyKeys = AddKeyGrid(sky, 76, 8);
    top += 86;
    Entity& road = AddRow(content, "Road", "Road", top, 76);
    Entity& roadKeys = AddKeyGrid(road, 76, 8);
    top += 96;

    const float left = -PanelWidth * 0.25f;
    const float right = PanelWidth * 0.25f;
    const auto at = [&top](float x, int line) { return Vec2(x, -top - 35 - line * 76.0f); };
    DebugPanelSwitcher& ads = AddSwitcher(content, "Ads", "Adverts", at(left, 0));
    DebugPanelSwitcher& interface = AddSwitcher(content, "Interface", "Interface", at(right, 0));
    DebugPanelSwitcher& rage = AddSwitcher(content, "Rage", "Rage", at(left, 1));
    DebugPanelSwitcher& blueScreen = AddSwitcher(content, "BlueScreen", "Blue screen", at(right, 1));
    top += 2 * 76 + 20;

    // The order matters twice: it sets the place on screen, and the view below picks sliders by
    // index. Insert a row in the middle and the indices after it must move along.
    const SliderRow sliders[] = {
        {"CameraX", "Camera X", -5, 5, 0.1f, "0.0"},
        {"CameraY", "Camera Y", 0, 12, 0.1f, "0.0"},
        {"CameraZ", "Camera Z", 0, 15, 0.1f, "0.0"},
        {"HeroSpeed", "Hero speed", 0, 3, 0.05f, "0.00"},
        {"WallEffect", "Wall effect", 0, 1, 0.05f, "0.00"},
        {"BossSize", "Boss size", 0, 100, 1, "0"},
        {"BossAttackDelay", "Boss delay", 0, 1, 0.05f, "0.00"},
        {"BossDamage", "Boss damage", 0, 1, 0.05f, "0.00"},
        {"HeroHat", "Hero hat", 0, 1, 1, "0"},
        {"BossHat", "Boss hat", 0, 1, 1, "0"},
    };
    std::vector<RangeSlider*> made;
    for (size_t i = 0; i < std::size(sliders); ++i)
        made.push_back(
            &AddRangeSlider(content, sliders[i], at(i % 2 == 0 ? left : right, static_cast<int>(i / 2))));
    top += 5 * 76 + 30;

    Button& cleanup = AddCommand(content, "Cleanup", "Cleanup", {-380, -top - 50}, Palette::BossRed);
    Button& consoleButton = AddCommand(content, "Console", "Console", {-127, -top - 50}, Key);
    Button& money = AddCommand(content, "Money", "+20000", {127, -top - 50}, Palette::Action);
    Button& close = AddCommand(content, "Close", "Close", {380, -top - 50}, Key);
    for (Button* button : {&cleanup, &consoleButton, &money, &close})
        RectOf(button->GetEntity()).SetAnchors({0.5f, 1}, {0.5f, 1});

    // Designated initializers must follow the order in which the members are declared, which is
    // why index 9 comes before index 8 for the two hats.
    panel.Add<DebugPanelView>({._content = content,
                               ._levelButtonTemplate = {"LevelButton", BuildLevelKey},
                               ._oneColorButtonTemplate = {"ColorButton", BuildColorKey},
                               ._twoColorsButtonTemplate = {"TwoColorsButton", BuildTwoColorsKey},
                               ._regularLevelsLayout = regularKeys,
                               ._creativeLevelsLayout = creativeKeys,
                               ._creativeLevelsRow = creative,
                               ._waterLayout = waterKeys,
                               ._skyLayout = skyKeys,
                               ._pathLayout = roadKeys,
                               ._adsSwitcher = ads,
                               ._blueScreenSwitcher = blueScreen,
                               ._interfaceSwitcher = interface,
                               ._rageSwitcher = rage,
                               ._cameraXSlider = *made[0],
                               ._cameraYSlider = *made[1],
                               ._cameraZSlider = *made[2],
                               ._heroSpeedSlider = *made[3],
                               ._wallEffectSlider = *made[4],
                               ._bossSizeSlider = *made[5],
                               ._bossAttackDelaySlider = *made[6],
                               ._bossDamageSlider = *made[7],
                               ._bossHatSlider = *made[9],
                               ._heroHatSlider = *made[8],
                               ._openButton = open,
                               ._cleanupButton = cleanup,
                               ._consoleButton = consoleButton,
                               ._closeButton = close,
                               ._moneyButton = money});
    // The DEV key is a child of this entity, so it is switched off together with the content.
    panel.SetActive(false);

    // The console, over the panel: the log in the top half, with its two keys.
    Entity& console = debug.AddChild("DebugConsole");
    RectOf(console).Stretch();
    Entity& consoleContent =
        AddPicture(console, "Content", "ui_panel", {0, -30}, {PanelWidth, 900}, Backdrop, 24);
    RectOf(consoleContent).SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge as well, y = -30 puts the console's top 30 below the screen's
    // top, whatever its height.
    RectOf(consoleContent).SetPivot({0.5f, 1});
    AddPlainText(consoleContent, "Title", "Console", {-300, 380}, {400, 70}, 36, Caption);
    // Lower-left alignment holds the end of the log at the bottom of its box, so the latest lines
    // stay in place as the text grows.
    Text& log = AddPlainText(consoleContent, "Log", "", {0, -40}, {PanelWidth - 60, 780}, 24, Palette::White,
                             TextAnchor::LowerLeft);
    log.SetWrap(true);
    Button& clear = AddCommand(consoleContent, "Clear", "Clear", {200, 375}, Key);
    Button& closeConsole = AddCommand(consoleContent, "Close", "Close", {430, 375}, Key);
    console.Add<DebugConsoleView>(
        {._content = consoleContent, ._text = log, ._closeButton = closeConsole, ._clearButton = clear});
}

} // namespace GameScenes
