#pragma once

#include "autoplay.h"

#include <map>
#include <string>
#include <vector>

/// A scenario that a person could follow on the phone: each line is one thing to do or to check, done
/// through touches and the back key only, and the checks read what the screen shows and what the game
/// has stored. Blank lines and lines from '#' on are skipped.
///
///     tap ShopButton                  # a shown button named so, else one whose name contains it
///     tap Buy under SkinShopPopup     # the same, below the named entity
///     play 2                          # the player plays until two more attempts have ended
///     wait 1.5                        # seconds of game time
///     back
///     read code RedeemDigits          # the texts below the entity, joined, into a variable
///     tap-each code under Keypad      # a button named by each character of the variable
///     expect-entity TopHat            # an active entity of that name
///     expect-no-entity TopHat under Hero   # none, below the named entity
///     expect-text LevelCaption 3      # the texts below the entity contain it
///     expect-quit                     # the game ends itself (the only step that may end the script early)
///     expect-stored SkinShopModel "ActiveSkin":2   # the stored text (or integer) under the key contains the
///     rest
///
/// A step that waits for something gives up after StepSeconds.
namespace Autoplay {

class Script {
public:
    static constexpr double StepSeconds = 30;

    /// Throws std::runtime_error naming the line that cannot be read.
    static Script Read(const std::string& path);

    /// Plays one frame of the script; `attempts` counts the attempts that have ended so far.
    void Act(const Sight& sight, Hands& hands, Player& player, bool& focus, int attempts);

    /// The script's next step waits for the game to quit.
    bool ExpectsQuit() const { return _next < _steps.size() && _steps[_next].words[0] == "expect-quit"; }
    bool IsDone() const { return _next >= _steps.size() && _failure.empty(); }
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

    std::vector<Step> _steps;
    size_t _next = 0;
    /// When the current step began, and the attempts that had ended then; the frames left to settle.
    double _stepStart = -1;
    int _stepAttempts = 0;
    int _settle = 0;
    std::map<std::string, std::string> _variables;
    std::string _failure;
};

} // namespace Autoplay
