#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

/// What the fuzzers share: reading an input made of a first line and the rest, and stopping on a
/// broken rule so that the fuzzer keeps the input that broke it.
namespace Fuzz {

inline void Require(bool isTrue)
{
    if (!isTrue)
        std::abort();
}

/// The input's first line and what follows it; none when it has no line break.
inline std::optional<std::pair<std::string_view, std::string_view>> FirstLineAndRest(const uint8_t* data,
                                                                                     size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    return std::pair(input.substr(0, lineEnd), input.substr(lineEnd + 1));
}

} // namespace Fuzz
