#pragma once

#include "engine/storage/record.h"

#include <vector>

/// Rounds a whole number to a step that grows with it, as prices are shown: 1260 to 1300 where the
/// step is 100. Each rule applies from its MinValue up, so the rules are listed from the largest
/// MinValue down.
namespace Plugins::Corvix::Formatters {

class IntRoundingRule {
public:
    struct Rule {
        int MinValue = 0;
        int Divider = 1;

        RECORD_FIELDS(MinValue, Divider)
    };

    IntRoundingRule() = default;
    explicit IntRoundingRule(std::vector<Rule> rules) : _rules(std::move(rules)) {}

    /// To the nearest multiple of the first applying rule's Divider, halves to the even multiple, and
    /// saturated at the ends of the integer range. A Divider of 0 gives 0; with no rule, the value.
    int Round(int value) const;

    RECORD_FIELDS(_rules)

private:
    std::vector<Rule> _rules;
};

} // namespace Plugins::Corvix::Formatters
