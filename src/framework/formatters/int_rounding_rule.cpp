#include "framework/formatters/int_rounding_rule.h"

#include "engine/math/numbers.h"

namespace Plugins::Corvix::Formatters {

int IntRoundingRule::Round(int value) const
{
    for (const Rule& rule : _rules) {
        if (rule.MinValue > value)
            continue;
        if (rule.Divider == 0)
            return 0;
        // In double precision every quotient of two 32-bit numbers keeps its side of the half.
        const double multiples = Engine::Round(static_cast<double>(value) / rule.Divider);
        return Engine::Saturate(static_cast<int64_t>(multiples) * rule.Divider);
    }
    return value;
}

} // namespace Plugins::Corvix::Formatters
