#pragma once

#include <string>

namespace Corvix::Basics::Extensions {

/// The first match of the regular expression in the text; empty when nothing matches or the pattern is
/// not a valid expression.
std::string GetRegexMatch(const std::string& text, const std::string& pattern);

} // namespace Corvix::Basics::Extensions
