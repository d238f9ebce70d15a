/*
 * Checks which text a label shows once a localization controller has started over a scene. The
 * fixture fills a small table of texts, puts labels on a canvas, starts a context on the root and
 * reads the labels back after one frame. The edition flag, the device language and the installed
 * host are global, so they have to be set before the start.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "framework/framework_test.h"
#include "game/data/game_flags.h"
#include "host/stand_in_host.h"
#include "platform/regional/localization_controller.h"

#include <gmock/gmock.h>

using namespace Engine;
using Engine::Ui::Text;
using namespace Testing;
using Game::Components::LocalizedTextView;
using Game::Configs::LocalizationSettings;
using Game::DataTypes::GameFlags;
using Game::Features::Infra::Controllers::LocalizationController;

namespace {

class Localization : public FrameworkTest {
protected:
    Localization()
    {
        // A row holds the id, then the English, Russian and two Chinese texts. The empty cells
        // exercise the fallbacks, and the last row repeats an id to raise the duplicate error.
        texts._strings = {{"Play", "Play", "Играть", "开始", "开始2"},
                          {"Next", "Next", "Дальше", "下一关", ""},
                          {"Level", "Level", "", "", ""},
                          {"Play", "Twice", "Дважды", "两次", ""}};
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
    }
    ~Localization() override
    {
        // Both values outlive the fixture, and a test that sets no edition of its own relies on
        // finding this one.
        GameFlags::IsChineseVersion = true;
        Device::Get().language = SystemLanguage::English;
    }

    /// A label under its own panel on a canvas, with the text that the scene gave it.
    Text& AddLabel(Entity& canvas, const std::string& id)
    {
        // A label without a text takes its parent out of the canvas, so a panel shared between
        // labels would carry the others away too.
        Entity& panel = canvas.AddChild(id + "Panel");
        Entity& label = panel.AddChild(id);
        Text& text = label.Add<Text>("scene " + id);
        label.Add<LocalizedTextView>(id);
        return text;
    }

    /// The context on the scene's root, which finds the labels below it.
    void Start(Entity& root)
    {
        MakeContext(
            [this](TestContext& context) {
                context.BindInstance(texts);
                context.BindListFromHierarchy<LocalizedTextView>();
                context.BindController<LocalizationController>();
            },
            true, &root);
        RunFrames(1);
    }

    /// The labels' texts once the applier has run on a channel.
    std::vector<std::string> Apply(const std::string& channel, bool isChineseEdition, SystemLanguage system)
    {
        ::Host::StandInAnswers answers;
        answers.channel = channel;
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(std::move(answers)));
        // The flag is static, so a value left by an earlier case would otherwise reach this one.
        LocalizationSettings::UseChinese2() = false;
        GameFlags::IsChineseVersion = isChineseEdition;
        Device::Get().language = system;
        Entity& root = Entity::Create("Game");
        Entity& canvas = root.AddChild("Hud");
        canvas.Add<Ui::Canvas>();
        std::vector<Text*> labels;
        for (const char* id : {"Play", "Next", "Level"})
            labels.push_back(&AddLabel(canvas, id));
        Start(root);
        std::vector<std::string> shown;
        // The texts are copied out before the root is destroyed, because the pointers lead into
        // its components.
        for (Text* label : labels)
            shown.push_back(label->GetText());
        root.Destroy();
        RunFrames(1);
        return shown;
    }

    LocalizationSettings texts;
};

TEST_F(Localization, TheEditionAndTheChannelChooseTheColumn)
{
    struct Case {
        std::string channel;
        bool isChineseEdition;
        SystemLanguage system;
        std::vector<std::string> shown;
    };
    // The Chinese edition overrides a Russian system, and Ukrainian reads the Russian column. On
    // store_4399_b, Play takes its second Chinese text, while Next has none and falls back to the
    // first. Level has only English, so it shows that everywhere.
    for (const auto& [channel, isChinese, system, shown] :
         {Case{"official", true, SystemLanguage::Russian, {"开始", "下一关", "Level"}},
          {"store_4399_b", true, SystemLanguage::English, {"开始2", "下一关", "Level"}},
          {"official", false, SystemLanguage::Russian, {"Играть", "Дальше", "Level"}},
          {"official", false, SystemLanguage::Ukrainian, {"Играть", "Дальше", "Level"}},
          {"official", false, SystemLanguage::Other, {"Play", "Next", "Level"}}}) {
        EXPECT_EQ(Apply(channel, isChinese, system), shown) << channel << " " << isChinese;
        EXPECT_EQ(TakeErrors(), Texts{"Localization id \"Play\" is already registered."})
            << "once for each initialization, and the first row stays";
    }
}

TEST_F(Localization, ALabelWithoutATextKeepsItsOwnAndLeavesItsCanvas)
{
    // Without the repeated row, the missing id is the one error left to expect.
    texts._strings.pop_back();
    Entity& root = Entity::Create("Game");
    Entity& canvas = root.AddChild("Hud");
    canvas.Add<Ui::Canvas>();
    Text& known = AddLabel(canvas, "Next");
    Text& missing = AddLabel(canvas, "Missing");
    Entity& panel = *missing.GetEntity().Parent();
    Start(root);
    // The Chinese text comes from the edition flag's resting value. Next has an empty second
    // Chinese cell, so either Chinese column gives this result.
    EXPECT_EQ(known.GetText(), "下一关");
    EXPECT_EQ(missing.GetText(), "scene Missing");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "There is no localized text for id \"Missing\". Default text is \"scene Missing\"")));
    EXPECT_EQ(panel.Parent(), nullptr) << "moved to the top of the scene";
    EXPECT_EQ(known.GetEntity().Parent()->Parent(), &canvas);
}

} // namespace
