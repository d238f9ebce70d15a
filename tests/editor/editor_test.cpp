/*
 * Stands the real editor scene up for a test and plays the user's part in it. OpenEditor loads the
 * scene, waits for its context and then adds a controller that notes the editor's events in a
 * record shared with the fixture. It has to succeed before the model, object lookup or clicks are
 * used, since these go through the context it finds. Input helpers feed the engine's input and run
 * frames, so their effects have had time to show when they return.
 */
#include "editor/editor_test.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/scene/scenes.h"
#include "framework/essence/controller.h"
#include "scenes/editor/editor_context.h"
#include "scenes/editor/editor_scene.h"

using namespace Engine;
using namespace LevelEditor::Data;

namespace Testing {

namespace {

/// Writes down what the editor's controllers raise.
class Listener : public Corvix::Essence::Controller {
public:
    // The record is shared, so it stays valid whichever of the fixture and the controller goes
    // first.
    explicit Listener(std::shared_ptr<EditorTest::Heard> heard) : _heard(std::move(heard))
    {
        const auto note = [this](const char* name) {
            // Keeps the bare pointer to the name, which is fine for string literals as they last
            // the whole run.
            return [this, name] { _heard->names.push_back(name); };
        };
        AddListener(EditorEvents::StartSimulation, note("StartSimulation"));
        AddListener(EditorEvents::StopSimulation, note("StopSimulation"));
        AddListener(EditorEvents::NewLevelDialog, note("NewLevelDialog"));
        AddListener(EditorEvents::OpenLevelDialog, note("OpenLevelDialog"));
        // The name tells whether a follow-up action came with the request, so a test can check
        // that from the list of names alone.
        AddListener(EditorEvents::SaveLevelDialog, [this](const std::function<void()>& action) {
            _heard->names.push_back(action ? "SaveLevelDialog(action)" : "SaveLevelDialog");
        });
        AddListener(EditorEvents::NewLevel, note("NewLevel"));
        AddListener(EditorEvents::SaveLevel, note("SaveLevel"));
        // Each new event overwrites the stored level, so only the latest is kept.
        AddListener(EditorEvents::LoadLevel, [this](const EditorLevelData& level) {
            _heard->names.push_back("LoadLevel");
            _heard->loadedLevel = level;
        });
        AddListener(EditorEvents::CreateSegment, [this](const EditorCreateSegmentData& segment) {
            _heard->names.push_back("CreateSegment");
            _heard->createdSegment = segment;
        });
        AddListener(EditorEvents::ToolChanged, [this](EditorTool tool) {
            _heard->names.push_back("ToolChanged");
            _heard->tool = tool;
        });
        AddListener(EditorEvents::SnapSettingsChanged, note("SnapSettingsChanged"));
    }

private:
    std::shared_ptr<EditorTest::Heard> _heard;
};

} // namespace

EditorTest::EditorTest()
{
    // Set before the scene is loaded, so its layout starts from this size.
    Device::Get().screenSize = {1600, 900};
}

EditorTest::~EditorTest()
{
    // Runs before the base fixture's destructor, so the scenes go while the engine fixture still
    // stands.
    Scenes::UnloadAll();
}

bool EditorTest::OpenEditor()
{
    Scenes::Register(GameScenes::EditorSceneName, GameScenes::BuildEditorScene);
    Scenes::Load(GameScenes::EditorSceneName, LoadMode::Single);
    // Looks the context up afresh on each try, as it may not exist yet or not be initialised.
    const bool isUp = RunUntil([this] {
        const auto contexts = Scenes::FindAll<LevelEditor::EditorContext>(Search::IncludeInactive);
        _context = contexts.empty() ? nullptr : contexts.front();
        return _context && _context->IsInitialized();
    });
    // Joins only once the context is up, so events raised earlier are not in the list.
    if (isUp)
        _context->RootController()->AddController(std::make_shared<Listener>(_heard));
    RunFrames(2);
    return isUp;
}

EditorModel& EditorTest::Model() const
{
    return *_context->Container().GetInstance<EditorModel>();
}

Entity& EditorTest::Find(const std::string& path) const
{
    Entity* found = _context->GetEntity().Find(path);
    // The result is a reference and cannot be null, so a wrong path fails with its name.
    if (!found)
        throw std::runtime_error("no object " + path);
    return *found;
}

std::string EditorTest::TextOf(const std::string& path) const
{
    Entity& entity = Find(path);
    const auto* text = entity.Get<Ui::Text>();
    // The object's own text comes first, then one found among its children. No text at all reads
    // as an empty string.
    if (!text)
        text = entity.FindInChildren<Ui::Text>();
    return text ? text->GetText() : std::string();
}

void EditorTest::PressKey(Key key)
{
    // Takes two frames, one with the key down and one after its release.
    HoldKey(key);
    ReleaseKey(key);
}

void EditorTest::HoldKey(Key key)
{
    InputFeed::KeyDown(key);
    RunFrames(1);
}

void EditorTest::ReleaseKey(Key key)
{
    InputFeed::KeyUp(key);
    RunFrames(1);
}

void EditorTest::Click(const std::string& path)
{
    // Worked out once, so press and release share a point even if the object moves in between.
    const Vec2 point = Ui::RectOf(Find(path)).ScreenRect().Center();
    InputFeed::MouseMove(point);
    InputFeed::TouchDown(point);
    RunFrames(1);
    InputFeed::TouchUp(point);
    RunFrames(2);
}

} // namespace Testing
