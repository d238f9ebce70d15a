/*
 * Reads a text script into numbered steps and plays them against a running game, one step at a
 * time. Reading checks the command name and word count up front, so a misspelt line throws before
 * anything is played. Store writes the script's preferences, and Act then tries the current step
 * through Run, at most once a call. Run answers true when the step is done; false leaves it to be
 * tried again on a later call until a time limit turns it into a failure. Steps share the
 * variables that reading commands fill, a settling countdown after touches, and the failure text,
 * which once set stops the script for good.
 */
#include "script.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <utility>

using namespace Engine;

namespace Autoplay {

namespace {

/// How long a step waits for what may not come.
constexpr double MaybeSeconds = 5;
/// Longer than a rewarded advert runs.
constexpr double AdvertSeconds = 2.8;

// The walk starts at the entity itself, so an entity that bears the ancestor's name counts as
// below it.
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
    // The exact pass goes through all the buttons before the partial one begins: for "Play", a
    // button "Play" wins over "PlayAgain" even when "PlayAgain" comes earlier in sight.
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
Entity* FindEntity(const std::string& name, const std::string& ancestor)
{
    if (ancestor.empty())
        return Scenes::FindEntity(name);
    Entity* top = Scenes::FindEntity(ancestor);
    if (!top)
        return nullptr;
    // A stack in place of recursion. The last child is popped first, so of two matches in sibling
    // branches the one in the later branch is returned.
    std::vector<Entity*> open{top};
    while (!open.empty()) {
        Entity* at = open.back();
        open.pop_back();
        // Skipping before the children are pushed drops the whole branch below an inactive entity.
        if (!at->IsActiveInHierarchy())
            continue;
        // The ancestor itself is no match, so "Shop under Shop" looks for a second "Shop" further
        // down.
        if (at != top && at->Name() == name)
            return at;
        for (const auto& child : at->Children())
            open.push_back(child.get());
    }
    return nullptr;
}

// Texts are joined with nothing between them: "12" and "/30" read as "12/30". Hidden texts are
// left out.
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
    // The blank goes before each word but the first one taken. A count of 0 gives the whole line
    // back, and a count past the end gives an empty text.
    for (size_t i = count; i < words.size(); ++i)
        rest += (i > count ? " " : "") + words[i];
    return rest;
}

/// "NAME" or "NAME under ANCESTOR", from the word at `at`.
std::pair<std::string, std::string> Target(const std::vector<std::string>& words, size_t at)
{
    // "under" counts only with exactly one word on each side of it: "tap Close under Shop" is four
    // words, read from 1. In other shapes the word at `at` alone is the name and the ancestor
    // stays empty, which means anywhere.
    if (words.size() == at + 3 && words[at + 1] == "under")
        return {words[at], words[at + 2]};
    return {words[at], ""};
}

/// The first number written in the text, with its sign and fraction: 1.5 in "x1.5", 320 in "320".
std::optional<double> FirstNumber(const std::string& text)
{
    // Static, so the pattern is built once. Only a point carries a number on: "1,250" gives 1.
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    std::smatch found;
    if (!std::regex_search(text, found, number))
        return std::nullopt;
    return std::stod(found.str());
}

} // namespace

Script Script::Read(const std::string& path, Commands extra)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read the script {}", path));
    // The words each command takes: at least, at most.
    static const std::map<std::string, std::pair<size_t, size_t>> commands{{"tap", {1, 3}},
                                                                           {"tap-if-shown", {1, 3}},
                                                                           {"play", {1, 1}},
                                                                           {"play-until", {1, 3}},
                                                                           {"play-for", {1, 1}},
                                                                           {"wait", {1, 1}},
                                                                           {"back", {0, 0}},
                                                                           {"read", {2, 4}},
                                                                           {"read-hero-scale", {1, 1}},
                                                                           {"expect-greater", {2, 3}},
                                                                           {"store", {2, 99}},
                                                                           {"tap-text", {1, 3}},
                                                                           {"tap-each", {1, 3}},
                                                                           {"expect-entity", {1, 3}},
                                                                           {"expect-no-entity", {1, 3}},
                                                                           {"expect-quit", {0, 0}},
                                                                           {"watch-advert", {0, 0}},
                                                                           {"expect-text", {2, 99}},
                                                                           {"expect-stored", {2, 99}},
                                                                           {"expect-stored-match", {2, 99}}};
    Script script;
    // Moved in before the loop, because the lines are checked against the added words too.
    script._commands = std::move(extra);
    std::string line;
    // The number also advances over blank and comment lines, so messages name the line as it
    // stands in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // Cuts at the first "#" wherever it stands, so no argument can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        Step step{.line = number};
        for (std::string word; words >> word;)
            step.words.push_back(word);
        if (step.words.empty())
            continue;
        // When a name is in both tables, the word limits of the built-in one hold.
        const auto own = commands.find(step.words[0]);
        const auto added = script._commands.words.find(step.words[0]);
        const std::optional<std::pair<size_t, size_t>> takes =
            own != commands.end()                   ? std::optional(own->second)
            : added != script._commands.words.end() ? std::optional(added->second)
                                                    : std::nullopt;
        // The command itself is not counted: "tap Close under Shop" has 3, the most that tap
        // takes.
        const size_t count = step.words.size() - 1;
        if (!takes || count < takes->first || count > takes->second)
            throw std::runtime_error(fmt::format("{}:{}: cannot read \"{}\"", path, number, line));
        // A store line never becomes a step; it is kept for Store(). Its text is put together
        // again with single blanks, whatever spacing the line had.
        if (step.words[0] == "store") {
            if (!script._steps.empty())
                throw std::runtime_error(fmt::format("{}:{}: a store comes before every step", path, number));
            script._stored.emplace_back(step.words[1], Rest(step.words, 2));
            continue;
        }
        script._steps.push_back(std::move(step));
    }
    return script;
}

void Script::Store() const
{
    // Written in the order of the script, so the later of two lines for one key is written last;
    // one flush follows them all.
    for (const auto& [key, text] : _stored)
        Preferences::SetString(key, text);
    Preferences::Flush();
}

std::string Script::Position() const
{
    if (_next >= _steps.size())
        return "the end";
    return fmt::format("line {} ({})", _steps[_next].line, Rest(_steps[_next].words, 0));
}

void Script::Fail(const Step& step, const std::string& problem)
{
    // Quotes the step as written, with "$name" not yet replaced.
    _failure = fmt::format("script line {} ({}): {}", step.line, Rest(step.words, 0), problem);
}

void Script::Act(const Sight& sight, Hands& hands, Player& player, bool& focus, int attempts)
{
    // While the hands are busy nothing moves on: no settling is counted and no time limit is
    // checked.
    if (!_failure.empty() || _next >= _steps.size() || hands.IsBusy())
        return;
    // Counts calls, not seconds: with 3, three calls pass and the fourth acts.
    if (_settle > 0) {
        --_settle;
        return;
    }
    const Step& step = _steps[_next];
    // A negative start marks a step not yet begun. It is set only after settling, so the pause
    // does not use up the step's time. The attempts are a running total, noted here so that play
    // can count from its own start.
    if (_stepStart < 0) {
        _stepStart = Time::UnscaledNow();
        _stepAttempts = attempts;
    }
    if (Run(step, sight, hands, player, focus, attempts)) {
        // What comes up after a run or an advert takes a moment to answer touches, as a person sees.
        if (step.words[0] == "play-until" || step.words[0] == "watch-advert")
            _settle = _commands.settleFrames;
        // Both belong together: without the reset the next step would inherit this one's start and
        // attempts.
        ++_next;
        _stepStart = -1;
        return;
    }
    // Steps whose command begins with "play" have no time limit, added ones included. A wait does
    // have it, so its seconds must stay below StepSeconds.
    const bool playing = step.words[0].starts_with("play");
    // A failure that Run has already noted is kept, not covered by the timeout text. The words
    // with their values are shown only when a variable changed them.
    if (_failure.empty() && !playing && Time::UnscaledNow() - _stepStart > StepSeconds)
        Fail(step, _shownWords == Rest(step.words, 0) ? "not seen in time"
                                                      : "not seen in time as \"" + _shownWords + "\"");
}

bool Script::Run(const Step& step, const Sight& sight, Hands& hands, Player& player, bool& focus,
                 int attempts)
{
    // "$name" stands for what was read into the variable.
    std::vector<std::string> words = step.words;
    // Works on a copy, so the next try looks the variables up afresh. Only a whole word is
    // replaced, and a value with blanks in it stays one word, which keeps the positions of the
    // others.
    for (std::string& word : words)
        if (word.size() > 1 && word[0] == '$') {
            const auto value = _variables.find(word.substr(1));
            if (value == _variables.end()) {
                Fail(step, "nothing was read into " + word.substr(1));
                return false;
            }
            word = value->second;
        }
    _shownWords = Rest(words, 0);
    const std::string& command = words[0];
    if (command == "wait")
        return Time::UnscaledNow() - _stepStart >= std::stod(words[1]);
    // If the step began at 4 attempts, "play 3" is over once the total reaches 7.
    if (command == "play") {
        player.Act(sight, hands, focus);
        return attempts - _stepAttempts >= std::stoi(words[1]);
    }
    if (command == "play-for") {
        player.Act(sight, hands, focus);
        return Time::UnscaledNow() - _stepStart >= std::stod(words[1]);
    }
    if (command == "play-until") {
        // Looked for before the player acts, so a target already on show ends the step without
        // another move.
        const auto [name, ancestor] = Target(words, 1);
        if (!sight.isLoading && FindEntity(name, ancestor))
            return true;
        player.Act(sight, hands, focus);
        return false;
    }
    // Asked before the loading check and the commands below, so an added command also runs while a
    // scene loads, and one named like a command below takes its place. A problem fails the step
    // even if the command reports itself over.
    if (_commands.words.contains(command)) {
        std::string problem;
        const bool isOver = _commands.run(words, sight, hands, player, focus, _settle, problem);
        if (!problem.empty())
            Fail(step, problem);
        return isOver && problem.empty();
    }
    // The game's scenarios act on a game scene; a program's own screens stand without one.
    if (sight.isLoading || (!sight.model && !_commands.run))
        return false;
    // _advertSince carries the state: negative until an advert is seen, then the time it was first
    // seen. When the advert is gone, the exchange reports whether there was one and resets the
    // field for the next watch-advert.
    if (command == "watch-advert") {
        // Sits the advert out, as a player must for its reward; closes it when it does not end itself.
        if (!sight.isAdvertShown)
            return std::exchange(_advertSince, -1) >= 0;
        if (_advertSince < 0)
            _advertSince = Time::UnscaledNow();
        if (Time::UnscaledNow() - _advertSince < AdvertSeconds)
            return false;
        // The tap does not end the step; the advert's disappearance does. Settling spaces out the
        // taps if it stays.
        if (Ui::Button* close = FindButton(sight, "Close", "")) {
            hands.TapButton(*close);
            _settle = _commands.settleFrames;
        }
        return false;
    }
    if (command == "back") {
        hands.Back();
        _settle = _commands.settleFrames;
        return true;
    }
    // Giving up counts as done. MaybeSeconds must stay below StepSeconds, or the step would fail
    // before it gets here.
    if (command == "tap-if-shown" && Time::UnscaledNow() - _stepStart > MaybeSeconds)
        return true;
    if (command == "tap" || command == "tap-if-shown") {
        const auto [name, ancestor] = Target(words, 1);
        if (Ui::Button* button = FindButton(sight, name, ancestor))
            hands.TapButton(*button);
        else if (Entity* other = FindEntity(name, ancestor);
                 other && other->Get<Ui::Toggle>() && other->Get<Ui::Toggle>()->IsInteractable())
            // A tab, which answers a touch as a button does.
            hands.Tap(Ui::RectOf(*other).ScreenRect().Center());
        else
            return false;
        _settle = _commands.settleFrames;
        return true;
    }
    // With "407" in the variable, "4" is tapped and "07" left, then "0", then "7", and the step is
    // done. The variable is named without "$", since its name is needed to shorten it, and it ends
    // empty, so typing it again takes another read.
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
        // A quarter of the usual pause, also after the last character.
        _settle = _commands.settleFrames / 4;
        return value->second.empty();
    }
    if (command == "read") {
        const auto [name, ancestor] = Target(words, 2);
        // An entity that is absent, hidden or still without text keeps the step waiting, so a
        // variable is never filled with nothing here.
        const Entity* entity = FindEntity(name, ancestor);
        // Once something is written there.
        const std::string texts = entity ? TextsBelow(*entity) : "";
        if (texts.empty())
            return false;
        _variables[words[1]] = texts;
        return true;
    }
    // Kept as text like other variables, so expect-greater can take it as "$name".
    if (command == "read-hero-scale") {
        _variables[words[1]] = fmt::format("{}", sight.heroScale);
        return true;
    }
    if (command == "expect-greater") {
        // With "320", "305" and 10 it asks whether 320 > 315; equal is not enough. The words do
        // not change while the step waits, so an unmet comparison or a side without a number ends
        // at the time limit.
        const auto a = FirstNumber(words[1]), b = FirstNumber(words[2]);
        const double by = words.size() > 3 ? FirstNumber(words[3]).value_or(0) : 0;
        return a && b && *a > *b + by;
    }
    // Goes by what is written on the button, not its name; part of the text is enough, and the
    // first such button in sight is tapped.
    if (command == "tap-text") {
        const auto [text, ancestor] = Target(words, 1);
        for (Ui::Button* button : sight.buttons)
            if ((ancestor.empty() || IsBelow(button->GetEntity(), ancestor)) &&
                TextsBelow(button->GetEntity()).find(text) != std::string::npos) {
                hands.TapButton(*button);
                _settle = _commands.settleFrames;
                return true;
            }
        return false;
    }
    // expect-no-entity is met the moment the entity is absent, even if it has yet to appear; a
    // step before it should make sure the moment is right.
    if (command == "expect-entity" || command == "expect-no-entity") {
        const auto [name, ancestor] = Target(words, 1);
        return (FindEntity(name, ancestor) != nullptr) == (command == "expect-entity");
    }
    if (command == "expect-text") {
        // Needs a fifth word: "expect-text Label under Shop 20" looks for "20" below Shop, while
        // "expect-text Label under 20" looks for the text "under 20".
        const bool isUnder = words.size() > 4 && words[2] == "under";
        const Entity* entity = FindEntity(words[1], isUnder ? words[3] : "");
        return entity && TextsBelow(*entity).find(Rest(words, isUnder ? 4 : 2)) != std::string::npos;
    }
    if (command == "expect-stored" || command == "expect-stored-match") {
        // A text, or an integer written out.
        const std::string text = Preferences::GetString(words[1], "\n");
        // The line break serves as the mark for no text under the key; only then is an integer
        // tried, and a missing key gives an empty text.
        const std::string stored = text != "\n" ? text
                                   : Preferences::HasKey(words[1])
                                       ? std::to_string(Preferences::GetInt(words[1]))
                                       : "";
        // Searches anywhere in the value: "3" also matches 13, and "^3$" only 3.
        if (command == "expect-stored-match")
            return std::regex_search(stored, std::regex(Rest(words, 2)));
        return stored.find(Rest(words, 2)) != std::string::npos;
    }
    return false;
}

} // namespace Autoplay
