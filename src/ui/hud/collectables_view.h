/*
 * Writes the run's counts into their texts and switches the mob and egg counters on and off; it
 * keeps no totals of its own, so the controller must pass whole counts, not increases.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

// Each part is a reference, so a scene has to supply them all.
struct CollectablesViewParts {
    /// A stickman in the hero's colour.
    Engine::Ui::Image& _mobIcon;
    Engine::Ui::Text& _mobsText;
    Engine::Ui::Text& _gemsText;
    Engine::Ui::Text& _eggsText;
    Engine::Entity& _mobsCounter;
    Engine::Entity& _eggsCounter;
};

/// What the run has collected so far: mobs, gems and eggs.
class CollectablesView : public Engine::WithParts<CollectablesViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    void SetMobIconColor(Engine::Color color) { _mobIcon.SetColor(color); }
    // Counts are written as plain digits, unlike the balance: 12500 reads "12500".
    void SetMobs(int count) { _mobsText.SetText(std::to_string(count)); }
    void SetGems(int count) { _gemsText.SetText(std::to_string(count)); }
    void SetEggs(int count) { _eggsText.SetText(std::to_string(count)); }
    // Switches one counter inside the view; showing or hiding the view as a whole is a separate
    // matter.
    void SetMobsCounterActive(bool active) { _mobsCounter.SetActive(active); }
    void SetEggsCounterActive(bool active) { _eggsCounter.SetActive(active); }

    // The getters read the widgets themselves, so they return what was last set there, counts as
    // text.
    Engine::Color MobIconColor() const { return _mobIcon.GetColor(); }
    const std::string& MobsText() const { return _mobsText.GetText(); }
    const std::string& GemsText() const { return _gemsText.GetText(); }
    const std::string& EggsText() const { return _eggsText.GetText(); }
    bool IsMobsCounterActive() const { return _mobsCounter.IsActiveSelf(); }
    bool IsEggsCounterActive() const { return _eggsCounter.IsActiveSelf(); }
};

} // namespace Game::Views::Canvas
