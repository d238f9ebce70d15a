#pragma once

#include "engine/storage/record.h"

#include <string>
#include <vector>

/// Shows a whole number in the style that the settings choose, such as "12.5 K" for 12500. Each rule
/// applies from its MinValue up, so the rules are listed from the largest MinValue down.
namespace Plugins::Corvix::Formatters {

class IntFormatter {
public:
    struct Rule {
        int MinValue = 0;
        float Divider = 1;
        /// A pattern with one placeholder, as Engine::FormatPattern takes it: "{0:0.0} K".
        std::string Format;

        RECORD_FIELDS(MinValue, Divider, Format)
    };

    IntFormatter() = default;
    explicit IntFormatter(std::vector<Rule> rules) : _rules(std::move(rules)) {}

    /// With the first rule that applies, the value divided by its Divider; with none, the plain digits.
    std::string Format(int value) const;

    RECORD_FIELDS(_rules)

private:
    std::vector<Rule> _rules;
};

} // namespace Plugins::Corvix::Formatters
