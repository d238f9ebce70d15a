#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these turn it into code points and back. A broken sequence reads as
/// U+FFFD, one for each byte that does not fit.
namespace Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Latin, Greek and Cyrillic letters in capitals; other letters as they are.
std::string ToUpper(std::string_view text);

} // namespace Engine::Utf8
