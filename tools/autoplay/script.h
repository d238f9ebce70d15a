#pragma once

#include "autoplay.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A scenario that a person could follow on the phone: each line is one thing to do or to check, done
/// through touches and the back key only, and the checks read what the screen shows and what the game
/// has stored. Blank lines and lines from '#' on are skipped. A NAME may be followed by "under
/// ANCESTOR": the entity or button must then lie below the named one. "$name" is what `read` took.
///
///     store KEY TEXT        before the game starts, the text stored under the key, as an older
///                           install left it (these lines come first)
///     tap NAME              a shown button named so, else one whose name contains it
///     tap-if-shown NAME     the same when it shows within a few seconds, else nothing
///     tap-text TEXT         a shown button whose texts contain it
///     tap-each VARIABLE     a button named by each character of the variable, in turn
///     play N                the player plays until N more attempts have ended
///     play-until NAME       the player plays until an active entity of that name shows
///     play-for SECONDS      the player plays for that much game time
///     wait SECONDS          of game time
///     back                  the back key
///     watch-advert          an advert shows and is sat out (closed, when it stays, once it has paid)
///     read VARIABLE NAME    the texts below the entity, joined
///     read-hero-scale VARIABLE      how large the hero stands now
///     expect-greater A B [BY]       the first number in A exceeds the one in B, by more than BY
///                                   when given (A and B are mostly variables)
///     expect-entity NAME    an active entity of that name; expect-no-entity, none
///     expect-text NAME TEXT the texts below the entity contain it
///     expect-stored KEY TEXT        the stored text (or integer) under the key contains it;
///     expect-stored-match KEY REGEX the same, as a regular expression
///     expect-quit           the game ends itself, which ends the script
///
/// A step that waits for something gives up after StepSeconds. A program with screens of its own adds
/// commands for them (Commands); the steps above then need no game scene to act on.
namespace Autoplay {

/// Commands that a program adds to a scenario's own.
struct Commands {
    /// The words each takes: at least, at most.
    std::map<std::string, std::pair<size_t, size_t>> words;
    /// One frame of such a step, its variables filled in: true when it is over. It may set the frames
    /// to let the screen settle before the next step, and a problem, which fails the scenario.
    std::function<bool(const std::vector<std::string>& words, const Sight& sight, Hands& hands,
                       Player& player, bool& focus, int& settle, std::string& problem)>
        run;
    /// Frames to let a screen settle after a tap: the game's popups fade in.
    int settleFrames = 40;
};

class Script {
public:
    static constexpr double StepSeconds = 30;

    /// Throws std::runtime_error naming the line that cannot be read.
    static Script Read(const std::string& path, Commands commands = {});

    /// Writes what the store lines give; before the game starts.
    void Store() const;

    /// Plays one frame of the script; `attempts` counts the attempts that have ended so far.
    void Act(const Sight& sight, Hands& hands, Player& player, bool& focus, int attempts);

    /// The script's next step waits for the game to quit.
    bool ExpectsQuit() const { return _next < _steps.size() && _steps[_next].words[0] == "expect-quit"; }
    bool IsDone() const { return _next >= _steps.size() && _failure.empty(); }
    /// The step at hand, as "line N (its words)"; "the end" after the last.
    std::string Position() const;
    /// Empty while nothing has failed.
    const std::string& Failure() const { return _failure; }

private:
    struct Step {
        int line = 0;
        std::vector<std::string> words;
    };

    /// True when the step is over.
    bool Run(const Step& step, const Sight& sight, Hands& hands, Player& player, bool& focus, int attempts);
    void Fail(const Step& step, const std::string& problem);

    Commands _commands;
    std::vector<Step> _steps;
    std::vector<std::pair<std::string, std::string>> _stored;
    size_t _next = 0;
    /// When the current step began, and the attempts that had ended then; the frames left to settle.
    double _stepStart = -1;
    int _stepAttempts = 0;
    int _settle = 0;
    /// When the advert being watched appeared; −1 while none is.
    double _advertSince = -1;
    std::map<std::string, std::string> _variables;
    /// The current step with its variables filled in.
    std::string _shownWords;
    std::string _failure;
};

} // namespace Autoplay
