#include "script.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace Engine;

namespace Autoplay {

namespace {

/// Frames to let a screen settle after a touch, so that the next step sees what it brought.
constexpr int SettleFrames = 40;

bool IsBelow(const Entity& entity, std::string_view ancestor)
{
    for (const Entity* at = &entity; at; at = at->Parent())
        if (at->Name() == ancestor)
            return true;
    return false;
}

/// An exact name first, then one that contains the word.
Ui::Button* FindButton(const Sight& sight, const std::string& word, const std::string& ancestor)
{
    for (const bool exact : {true, false})
        for (Ui::Button* button : sight.buttons) {
            const std::string& name = button->GetEntity().Name();
            if ((exact ? name == word : name.find(word) != std::string::npos) &&
                (ancestor.empty() || IsBelow(button->GetEntity(), ancestor)))
                return button;
        }
    return nullptr;
}

/// The first active entity of the name, below the active ancestor when one is named.
const Entity* FindEntity(const std::string& name, const std::string& ancestor)
{
    if (ancestor.empty())
        return Scenes::FindEntity(name);
    const Entity* top = Scenes::FindEntity(ancestor);
    if (!top)
        return nullptr;
    std::vector<const Entity*> open{top};
    while (!open.empty()) {
        const Entity* at = open.back();
        open.pop_back();
        if (!at->IsActiveInHierarchy())
            continue;
        if (at != top && at->Name() == name)
            return at;
        for (const auto& child : at->Children())
            open.push_back(child.get());
    }
    return nullptr;
}

std::string TextsBelow(const Entity& entity)
{
    std::string joined;
    for (const Ui::Text* text : entity.FindAllInChildren<Ui::Text>(Search::ActiveOnly))
        joined += text->GetText();
    return joined;
}

/// The words after the first `count`, joined by blanks.
std::string Rest(const std::vector<std::string>& words, size_t count)
{
    std::string rest;
    for (size_t i = count; i < words.size(); ++i)
        rest += (i > count ? " " : "") + words[i];
    return rest;
}

/// "NAME" or "NAME under ANCESTOR", from the word at `at`.
std::pair<std::string, std::string> Target(const std::vector<std::string>& words, size_t at)
{
    if (words.size() == at + 3 && words[at + 1] == "under")
        return {words[at], words[at + 2]};
    return {words[at], ""};
}

} // namespace

Script Script::Read(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read the script {}", path));
    // The words each command takes: at least, at most.
    static const std::map<std::string, std::pair<size_t, size_t>> commands{
        {"tap", {1, 3}},           {"play", {1, 1}},
        {"wait", {1, 1}},          {"back", {0, 0}},
        {"read", {2, 2}},          {"tap-each", {1, 3}},
        {"expect-entity", {1, 3}}, {"expect-no-entity", {1, 3}},
        {"expect-quit", {0, 0}},   {"expect-text", {2, 99}},
        {"expect-stored", {2, 99}}};
    Script script;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        Step step{.line = number};
        for (std::string word; words >> word;)
            step.words.push_back(word);
        if (step.words.empty())
            continue;
        const auto command = commands.find(step.words[0]);
        const size_t count = step.words.size() - 1;
        if (command == commands.end() || count < command->second.first || count > command->second.second)
            throw std::runtime_error(fmt::format("{}:{}: cannot read \"{}\"", path, number, line));
        script._steps.push_back(std::move(step));
    }
    return script;
}

void Script::Fail(const Step& step, const std::string& problem)
{
    _failure = fmt::format("script line {} ({}): {}", step.line, Rest(step.words, 0), problem);
}

void Script::Act(const Sight& sight, Hands& hands, Player& player, bool& focus, int attempts)
{
    if (!_failure.empty() || _next >= _steps.size() || hands.IsBusy())
        return;
    if (_settle > 0) {
        --_settle;
        return;
    }
    const Step& step = _steps[_next];
    if (_stepStart < 0) {
        _stepStart = Time::UnscaledNow();
        _stepAttempts = attempts;
    }
    if (Run(step, sight, hands, player, focus, attempts)) {
        ++_next;
        _stepStart = -1;
        return;
    }
    const bool playing = step.words[0] == "play";
    if (_failure.empty() && !playing && Time::UnscaledNow() - _stepStart > StepSeconds)
        Fail(step, "not seen in time");
}

bool Script::Run(const Step& step, const Sight& sight, Hands& hands, Player& player, bool& focus,
                 int attempts)
{
    const std::vector<std::string>& words = step.words;
    const std::string& command = words[0];
    if (command == "wait")
        return Time::UnscaledNow() - _stepStart >= std::stod(words[1]);
    if (command == "play") {
        player.Act(sight, hands, focus);
        return attempts - _stepAttempts >= std::stoi(words[1]);
    }
    if (sight.isLoading || !sight.model)
        return false;
    if (command == "back") {
        hands.Back();
        _settle = SettleFrames;
        return true;
    }
    if (command == "tap") {
        const auto [name, ancestor] = Target(words, 1);
        Ui::Button* button = FindButton(sight, name, ancestor);
        if (!button)
            return false;
        hands.TapButton(*button);
        _settle = SettleFrames;
        return true;
    }
    if (command == "tap-each") {
        // One character a frame that the hands are free, in order; the variable shrinks as it is typed.
        const auto [variable, ancestor] = Target(words, 1);
        const auto value = _variables.find(variable);
        if (value == _variables.end()) {
            Fail(step, "nothing was read into " + variable);
            return false;
        }
        if (value->second.empty())
            return true;
        Ui::Button* button = FindButton(sight, value->second.substr(0, 1), ancestor);
        if (!button)
            return false;
        hands.TapButton(*button);
        value->second.erase(0, 1);
        _settle = SettleFrames / 4;
        return value->second.empty();
    }
    if (command == "read") {
        const Entity* entity = Scenes::FindEntity(words[2]);
        if (!entity)
            return false;
        _variables[words[1]] = TextsBelow(*entity);
        return true;
    }
    if (command == "expect-entity" || command == "expect-no-entity") {
        const auto [name, ancestor] = Target(words, 1);
        return (FindEntity(name, ancestor) != nullptr) == (command == "expect-entity");
    }
    if (command == "expect-text") {
        const Entity* entity = Scenes::FindEntity(words[1]);
        return entity && TextsBelow(*entity).find(Rest(words, 2)) != std::string::npos;
    }
    if (command == "expect-stored") {
        // A text, or an integer written out.
        const std::string text = Preferences::GetString(words[1], "\n");
        const std::string stored = text != "\n" ? text
                                   : Preferences::HasKey(words[1])
                                       ? std::to_string(Preferences::GetInt(words[1]))
                                       : "";
        return stored.find(Rest(words, 2)) != std::string::npos;
    }
    return false;
}

} // namespace Autoplay
