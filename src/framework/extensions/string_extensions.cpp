/*
 * Runs a regular expression search that reports a regex error as an empty string instead of
 * throwing.
 */
#include "framework/extensions/string_extensions.h"

#include <regex>

namespace Corvix::Basics::Extensions {

std::string GetRegexMatch(const std::string& text, const std::string& pattern)
{
    // The try spans the search too, as regex_search can itself throw regex_error.
    try {
        std::smatch match;
        return std::regex_search(text, match, std::regex(pattern)) ? match.str() : std::string();
    } catch (const std::regex_error&) {
        return {};
    }
}

} // namespace Corvix::Basics::Extensions
