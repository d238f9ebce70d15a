/*
 * Converts between UTF-8 bytes and code points. ToUpper builds on both directions: it decodes,
 * moves letters by fixed distances and encodes again. Nothing is kept between calls.
 */
#include "engine/canvas/utf8.h"

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text)
{
    std::u32string letters;
    letters.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xD0 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x90 fits no case and gets 0.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t letter = length == 1   ? lead
                          : length == 2 ? lead & 0x1F
                          : length == 3 ? lead & 0x0F
                                        : lead & 0x07;
        // A sequence cut off by the end of the text is broken too, and this keeps the loop below
        // inside the text.
        bool isWhole = length > 0 && i + length <= text.size();
        for (int k = 1; isWhole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            isWhole = (next >> 6) == 2;
            // Each further byte adds six bits: 0xD0 0x90 gives 0x10 << 6 | 0x10, which is 0x410.
            letter = letter << 6 | (next & 0x3F);
        }
        if (!isWhole) {
            letters += U'\uFFFD';
            // Only one byte is skipped, so a whole letter right after a broken lead is still read.
            ++i;
            continue;
        }
        letters += letter;
        i += length;
    }
    return letters;
}

std::string Encode(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t letter : text) {
        if (letter < 0x80) {
            bytes += static_cast<char>(letter);
        } else if (letter < 0x800) {
            bytes += static_cast<char>(0xC0 | letter >> 6);
            bytes += static_cast<char>(0x80 | (letter & 0x3F));
        } else if (letter < 0x10000) {
            bytes += static_cast<char>(0xE0 | letter >> 12);
            bytes += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (letter & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | letter >> 18);
            bytes += static_cast<char>(0x80 | (letter >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (letter & 0x3F));
        }
    }
    return bytes;
}

std::string ToUpper(std::string_view text)
{
    std::u32string letters = Decode(text);
    for (char32_t& letter : letters) {
        // Capitals lie 0x20 lower here, and 0x50 lower in the range below: 0x430 becomes 0x410,
        // 0x451 becomes 0x401. 0xF7 is the division sign, and 0x3C2, the final sigma, has no
        // capital at 0x3A2.
        if ((letter >= U'a' && letter <= U'z') || (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7) ||
            (letter >= 0x3B1 && letter <= 0x3C9 && letter != 0x3C2) || (letter >= 0x430 && letter <= 0x44F))
            letter -= 0x20;
        else if (letter >= 0x450 && letter <= 0x45F)
            letter -= 0x50;
    }
    return Encode(letters);
}

} // namespace Engine::Utf8
