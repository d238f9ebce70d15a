/*
 * Divides an integer by the first matching rule's divider and formats it with that rule's pattern.
 */
#include "framework/formatters/int_formatter.h"

#include "engine/math/numbers.h"

namespace Plugins::Corvix::Formatters {

std::string IntFormatter::Format(int value) const
{
    // Order matters: a low MinValue placed first hides the higher ones after it.
    for (const Rule& rule : _rules)
        if (rule.MinValue <= value)
            return Engine::FormatPattern(rule.Format, static_cast<float>(value) / rule.Divider);
    return std::to_string(value);
}

} // namespace Plugins::Corvix::Formatters
