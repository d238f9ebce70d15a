/*
 * Builds the loader's canvas: a sky fill, the title, the progress bar and a tips window that
 * starts inactive. The bar and the window go to a Preloader on the same canvas, and the window's
 * buttons call that preloader's ReDownload and Quit. So the window is built before the preloader,
 * and the listeners are added last, once the preloader has an address.
 */
#include "scenes/loader/loader_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "platform/boot/preloader.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"

using namespace Engine;
using namespace Engine::Ui;

namespace GameScenes {

namespace {

constexpr Color Sky = Color::Rgb(0x6EC6F5);

/// Hidden until a download fails; its buttons are wired by the caller.
Entity& BuildTipsWindow(Entity& canvas, Button*& retry, Button*& quit)
{
    Entity& window = AddPanel(canvas, "TipsWindow");
    // Stretched over the canvas, the translucent fill dims the whole loader behind the card.
    RectOf(window).Stretch();
    window.Add<Image>().SetColor(Palette::Outline.WithAlpha(0.6f));
    Entity& card = AddPicture(window, "Card", "button_base", {0, 0}, {860, 620}, Palette::Panel, 40);
    AddLabel(card, "Title", PlayerText("download_failed"), {0, 200}, {760, 110}, 80, Palette::White,
             Palette::Outline);
    AddLabel(card, "Message", PlayerText("download_check"), {0, 70}, {760, 90}, 44, Palette::Outline,
             Palette::Panel);
    // The buttons go back through the reference parameters, since the preloader they call does not
    // exist yet.
    retry = &AddButton(card, "Retry", PlayerText("download_retry"), {0, -90}, {520, 150}, Palette::Action);
    quit =
        &AddButton(card, "Quit", PlayerText("download_quit"), {0, -240}, {360, 110}, Palette::Secondary, 56);
    window.SetActive(false);
    return window;
}

} // namespace

/// The loader has no localization of its own: its texts are placed in the player's language.
void BuildLoaderScene(Entity& root)
{
    Entity& canvas = root.AddChild("Loader");
    canvas.Add<Canvas>();
    Entity& background = AddPanel(canvas, "Background");
    RectOf(background).Stretch();
    background.Add<Image>().SetColor(Sky);

    AddLabel(canvas, "Title", "TOLVANE", {0, 380}, {1000, 260}, 200, Palette::Gold, Palette::WarmOutline);
    AddLabel(canvas, "Tagline", PlayerText("loader_tagline"), {0, 200}, {900, 100}, 64);
    Slider& progress = AddBar(canvas, "Progress", {0, -560}, {760, 64}, Palette::Action);
    AddLabel(canvas, "Loading", PlayerText("loader_loading"), {0, -470}, {600, 80}, 48);

    // BuildTipsWindow sets both pointers, so they are no longer null when the listeners are added.
    Button* retry = nullptr;
    Button* quit = nullptr;
    Entity& tips = BuildTipsWindow(canvas, retry, quit);
    auto& preloader = canvas.Add<Preloader>(PreloaderParts{._progressBar = progress, ._tipsWindow = tips});
    retry->Clicked.AddListener(&preloader, &Preloader::ReDownload);
    quit->Clicked.AddListener(&preloader, &Preloader::Quit);
}

} // namespace GameScenes
