#pragma once

#include "editor/data/editor_events.h"
#include "editor/data/editor_model.h"
#include "editor/popups/editor_popup_views.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "framework/essence/context_base.h"
#include "support/engine_test.h"

#include <string>
#include <vector>

namespace Testing {

/// The editor scene standing on a 1600×900 screen, with a listener below its context's root that
/// writes down the editor's events, and the player's hands: keys and clicks on named objects.
class EditorTest : public EngineTest {
public:
    EditorTest();
    ~EditorTest() override;

    /// Loads the scene and waits for its context; false if it did not come up.
    [[nodiscard]] bool OpenEditor();

    Corvix::Essence::ContextBase& Context() const { return *_context; }
    LevelEditor::Data::EditorModel& Model() const;
    /// The object at that path below the scene's "Editor", such as "Interface/Toolbar/Mob".
    Engine::Entity& Find(const std::string& path) const;
    /// The text of the Text on that object or on its child "Label".
    std::string TextOf(const std::string& path) const;

    void PressKey(Engine::Key key);
    void HoldKey(Engine::Key key);
    void ReleaseKey(Engine::Key key);
    /// A press and a release on the middle of the object's rectangle.
    void Click(const std::string& path);

    /// Names of the editor's events heard since the last take, in order.
    Texts TakeEvents() { return std::exchange(_heard->names, {}); }

    struct Heard {
        Texts names;
        std::function<void()> saveAction;
        LevelEditor::Data::EditorLevelData loadedLevel;
        LevelEditor::Data::EditorCreateSegmentData createdSegment;
        LevelEditor::Data::EditorTool tool{};
    };
    std::shared_ptr<Heard> _heard = std::make_shared<Heard>();

private:
    Corvix::Essence::ContextBase* _context = nullptr;
};

} // namespace Testing
