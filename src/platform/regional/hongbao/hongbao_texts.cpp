/*
 * Builds the strings that the red-packet windows show, from localized texts, numbers and the help
 * page's address; the functions keep no state.
 */
#include "platform/regional/hongbao/hongbao_texts.h"

#include <fmt/format.h>

namespace HongbaoStarter {

std::string Localized(const Game::Configs::LocalizationSettings* texts, const std::string& id)
{
    return texts ? texts->GetLocalizedText(id).value_or(id) : id;
}

std::string LocalizedWith(const Game::Configs::LocalizationSettings* texts, const std::string& id,
                          std::string_view value)
{
    std::string text = Localized(texts, id);
    // The first "{0}" is replaced; a text without one comes back unchanged and the value is not
    // shown.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

std::string Number(float value, int decimals, bool trimmed)
{
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without the check for a point, "30" at 0 decimals would lose its zero and read "3". With 2
    // decimals, "30.00" becomes "30." and then "30".
    if (trimmed && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string PercentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // Read as unsigned, a byte above 0x7F keeps its two hex digits: "é" in UTF-8 becomes
        // "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string HelpPageAddress(std::string_view host, std::string_view appid)
{
    // The host is joined as it stands, so it must end in a slash.
    return fmt::format("{}tx/txsm.html?appid={}", host, PercentEncoded(appid));
}

} // namespace HongbaoStarter
