#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/seeded_random.h"
#include "engine/core/signal.h"
#include "game/components/hidable_component.h"

#include <memory>
#include <vector>

namespace Game::Views::Canvas {

struct BalanceViewParts {
    Engine::Ui::Text& _textField;
    /// The gem icon beside the number, where flying gems land.
    Engine::Ui::RectTransform& _iconTransform;
    /// Holds the flying gems; it is moved to where a reward was claimed.
    Engine::Ui::RectTransform& _gemsContainer;
    /// The flying gems, a fixed set: every claim flies all of them, whatever its amount.
    std::vector<Engine::Ui::RectTransform*> _gems;
    /// Canvas units from the container.
    float _minSpreadDistance = 150;
    float _maxSpreadDistance = 400;
    float _spreadTime = 1;
    /// Degrees added to the ring's turn each frame.
    float _spreadRotationSpeed = 0.2f;
    /// A gem's flight to the icon; also the wait before the number starts counting.
    float _flyingTime = 0.5f;
    /// Between two departures; the number counts for this long for each gem.
    float _flyingStep = 0.1f;
    float _purchaseTweenTime = 1;
};

/// The gem balance in the corner of the HUD, with the flight of a reward's gems: they burst from where
/// the reward was claimed into a turning ring, then leave it one by one for the icon while the number
/// counts up. Times are seconds of unscaled time except the wait before counting, which is scaled.
class BalanceView : public Engine::WithParts<BalanceViewParts, Components::HidableComponent> {
public:
    /// One flying gem: its direction on the ring, in degrees from up, and its distance.
    struct GemParticleData {
        Engine::Ui::RectTransform* Transform = nullptr;
        float angle = 0;
        float distance = 0;
    };
    using Particles = std::shared_ptr<std::vector<GemParticleData>>;

    using WithParts::WithParts;

    /// One gem reached the icon.
    Engine::Signal<> GemClaimed;

    /// Shows the amount as money ("12.5 K") and remembers it as the number shown.
    void SetBalance(int value);
    int CurrentBalance() const { return _currentBalance; }
    const std::string& Text() const { return _textField.GetText(); }

    /// Puts every flying gem away.
    void ResetState();

    /// From a world point (screen pixels for the interface): burst, ring, flights and count-up. It ends
    /// when the last gem has left the ring, a little before the number has finished counting.
    Engine::Routine AnimateGemsRoutine(Engine::Vec3 position, int gemsClaimed);
    /// Counts down from the balance by the price.
    Engine::Routine AnimatePurchaseRoutine(int balance, int price);

protected:
    void Created() override;

private:
    Engine::Routine ClaimTweenBalance(int animatedGemsAmount, int gemsClaimed);
    Engine::Routine FlyGemsToCounterRoutine(Particles particles);
    Engine::Routine FlyToCounter(GemParticleData particle);
    /// The number shown goes from start to target, rounded to the nearest (halves to even).
    Engine::Routine TweenBalance(int startBalance, int targetBalance, float totalTime);
    static void Place(const GemParticleData& particle, float distance, float turn);

    int _currentBalance = 0;
    Engine::SeededRandom _random;
};

} // namespace Game::Views::Canvas
