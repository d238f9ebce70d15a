#pragma once

#include "engine/scene/component.h"
#include "host/stand_in_host.h"

#include <map>

namespace Host {

/// Shows the stand-in host's adverts on a canvas of their own, above the game's. A rewarded advert is
/// a card that counts two seconds of real time down and then counts as watched; closing it sooner fails
/// it. An interstitial is a card with a close button. The banner is a strip at the bottom, and the
/// native advert and the mini video are labelled boxes in the rectangles they were opened in. The
/// publisher's pages are cards with a close button.
class AdvertCards : public Engine::Component {
public:
    static constexpr float RewardSeconds = 2;

    AdvertCards(Engine::Entity& entity, std::shared_ptr<StandInHost> host);

private:
    struct Card {
        Engine::Entity* entity = nullptr;
        float left = RewardSeconds;
    };

    void Update() override;
    Card Show(const std::string& placement, const StandInHost::Showing& showing);

    std::shared_ptr<StandInHost> _host;
    std::map<std::string, Card> _cards;
};

} // namespace Host
