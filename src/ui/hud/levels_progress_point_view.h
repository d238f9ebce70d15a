#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/math/color.h"
#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

struct LevelsProgressBasePointViewParts {
    /// The ring around the current point.
    Engine::Ui::Image& _outerCircle;
    Engine::Ui::Image& _innerCircle;
    Engine::Color _activeColor;
    Engine::Color _dimmedColor;
};

/// One point of the level strip: its disc in the active colour once the level is reached, dimmed
/// before, and a ring around it while it is the current one.
class LevelsProgressBasePointView : public Engine::WithParts<LevelsProgressBasePointViewParts> {
public:
    using WithParts::WithParts;

    void SetStatus(bool isPassed, bool isCurrent);

    bool IsCurrent() const { return _outerCircle.GetEntity().IsActiveSelf(); }
    bool IsPassed() const { return _innerCircle.GetColor() == _activeColor; }
};

/// A point of a regular level, with its number counting from 1.
class LevelsProgressRegularPointView : public LevelsProgressBasePointView {
public:
    LevelsProgressRegularPointView(Engine::Entity& entity, LevelsProgressBasePointViewParts parts,
                                   Engine::Ui::Text& numberText)
        : LevelsProgressBasePointView(entity, parts), _numberText(numberText)
    {}

    void SetNumber(int number);
    const std::string& Number() const { return _numberText.GetText(); }

private:
    Engine::Ui::Text& _numberText;
};

/// A gem-rush level's point, with a gem.
class LevelsProgressBonusPointView : public LevelsProgressBasePointView {
public:
    using LevelsProgressBasePointView::LevelsProgressBasePointView;
};

/// A big-boss level's point, with a crown.
class LevelsProgressBossPointView : public LevelsProgressBasePointView {
public:
    using LevelsProgressBasePointView::LevelsProgressBasePointView;
};

} // namespace Game::Views::Canvas
