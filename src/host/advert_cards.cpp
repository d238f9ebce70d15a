/*
 * Keeps one card on screen for each entry of the host's Shown() map, by comparing that map with
 * _cards in every Update. Data flows one way: the host decides what is showing, Show builds the
 * matching card, and the card goes once its entry has gone. The buttons and the countdown do not
 * remove cards themselves. They call Finish or ClosePage on the host, and the next comparison
 * clears the card away.
 */
#include "host/advert_cards.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <fmt/format.h>

#include <cmath>

namespace Host {
namespace {

using namespace Engine;
using namespace Engine::Ui;

Text& Label(Entity& parent, const std::string& text, float size)
{
    // Update finds the countdown text by this child name, so the two must stay the same.
    Entity& entity = parent.AddChild("Label");
    RectOf(entity).Stretch({20, 20}, {-20, -20});
    auto& label = entity.Add<Text>(text);
    label.SetFontSize(size);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetWrap(true);
    label.SetColor(Color::Rgb(0xFFFFFF));
    return label;
}

Entity& Box(Entity& parent, const std::string& name, Color color)
{
    Entity& entity = parent.AddChild(name);
    entity.Add<RectTransform>();
    entity.Add<Image>().SetColor(color);
    return entity;
}

constexpr int AdvertSortingOrder = 100000;

} // namespace

AdvertCards::AdvertCards(Entity& entity, std::shared_ptr<StandInHost> host)
    : Component(entity), _host(std::move(host))
{
    // A phone's advert covers the whole game, whatever the game raises above its own canvases (the red
    // packets go over every other one, up to 10000).
    entity.GetOrAdd<Canvas>().SetSortingOrder(AdvertSortingOrder);
}

// Builds the card for one placement and returns it with the full RewardSeconds left. Only a
// rewarded card has that time counted down; for the other kinds it stays unused.
AdvertCards::Card AdvertCards::Show(const std::string& placement, const StandInHost::Showing& showing)
{
    using Kind = StandInHost::Kind;
    Entity& card = Box(GetEntity(), placement, Color::Rgb(0x202830));
    RectTransform& rect = RectOf(card);
    switch (showing.kind) {
    case Kind::Rewarded:
    case Kind::Interstitial: {
        rect.Stretch();
        const bool isRewarded = showing.kind == Kind::Rewarded;
        Label(card, fmt::format("{}\n{}", isRewarded ? "REWARDED ADVERT" : "ADVERT", placement), 90);
        Entity& close = Box(card, "Close", Color::Rgb(0x8A2A2A));
        RectOf(close).SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
        RectOf(close).SetSizeDelta({400, 140});
        Label(close, "Close", 60);
        // The lambda copies the placement, because the reference passed in is a key of the host's
        // map and dies when Finish erases the entry. An interstitial has no early end, so closing
        // it passes true, while a rewarded advert passes false.
        close.Add<Button>().Clicked.AddListener(this, [this, placement, isRewarded] {
            // Closing a rewarded advert before its end fails it.
            _host->Finish(placement, !isRewarded);
        });
        break;
    }
    case Kind::Banner:
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, 160});
        Label(card, "BANNER ADVERT", 50);
        break;
    case Kind::Native:
    case Kind::MiniVideo: {
        // Opened in screen pixels from the top left.
        const float scale = GetEntity().Get<Canvas>()->ScaleFactor();
        // Size() is in canvas units, so multiplying by the scale gives the screen in pixels, the
        // unit of the showing's rectangle.
        const Vec2 screen = RectOf(GetEntity()).Size() * scale;
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(Vec2(showing.width, showing.height) / scale);
        // The rectangle counts y down from the top, while the card is anchored at the bottom left,
        // so y is flipped before dividing into canvas units. On a screen 1920 pixels high, y 100
        // and height 300 give 1920 - 100 - 300 = 1520 pixels from the bottom, or 760 units at
        // scale 2.
        rect.SetAnchoredPosition(Vec2(showing.x, screen.y - showing.y - showing.height) / scale);
        Label(card, showing.kind == Kind::Native ? "NATIVE ADVERT" : "MINI VIDEO", 40);
        break;
    }
    case Kind::Page: {
        // The publisher's page, over the whole screen like the browser it would open in.
        rect.Stretch();
        card.Get<Image>()->SetColor(Color::Rgb(0x2F3A46));
        // The comparison is by text, and a page with any other name gets the user agreement title.
        const bool isPrivacy = placement == StandInHost::PrivacyPage;
        Label(card, fmt::format("PUBLISHER'S PAGE\n{}", isPrivacy ? "PRIVACY POLICY" : "USER AGREEMENT"), 80);
        Entity& close = Box(card, "Close", Color::Rgb(0x8A2A2A));
        RectOf(close).SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
        RectOf(close).SetSizeDelta({400, 140});
        Label(close, "Close", 60);
        close.Add<Button>().Clicked.AddListener(this, [this, placement] { _host->ClosePage(placement); });
        break;
    }
    }
    return {&card};
}

// Stale cards are dropped first, then missing ones are built and the rewarded countdowns advance.
void AdvertCards::Update()
{
    const auto& shown = _host->Shown();
    for (auto card = _cards.begin(); card != _cards.end();) {
        if (shown.contains(card->first)) {
            ++card;
            continue;
        }
        card->second.entity->Destroy();
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        card = _cards.erase(card);
    }
    for (const auto& [placement, showing] : shown) {
        // A new entry holds a null entity until Show fills it in just below; an existing card is
        // left as it stands.
        auto [card, isNew] = _cards.try_emplace(placement);
        if (isNew)
            card->second = Show(placement, showing);
        if (showing.kind != StandInHost::Kind::Rewarded)
            continue;
        // Unscaled time keeps the countdown running while the game is paused or slowed.
        card->second.left -= Time::UnscaledDeltaTime();
        // The seconds are rounded up, so 1.98 left reads "2 s" and 0.4 reads "1 s"; max keeps a
        // negative remainder at 0.
        if (Entity* label = card->second.entity->Find("Label"))
            label->Get<Text>()->SetText(fmt::format("REWARDED ADVERT\n{}\n{} s", placement,
                                                    std::max(0, int(std::ceil(card->second.left)))));
        if (card->second.left <= 0) {
            _host->Finish(placement, true);
            // Leaving the loop also puts off the remaining adverts to the next frame, when the
            // finished card is destroyed too.
            break; // the map of shown adverts has changed
        }
    }
}

} // namespace Host
