#pragma once

#include "game/data/localization_settings.h"

#include <string>
#include <string_view>

namespace HongbaoStarter {

/// The id's text in the player's language; the id itself when there are no texts or no such id.
std::string Localized(const Game::Configs::LocalizationSettings* texts, const std::string& id);

/// The id's text with "{0}" replaced by the value.
std::string LocalizedWith(const Game::Configs::LocalizationSettings* texts, const std::string& id,
                          std::string_view value);

/// A number of yuan with this many decimals ("8.88", "0.0"); with trimmed set, trailing zeros and
/// a trailing point are dropped ("30", "2.5").
std::string Number(float value, int decimals, bool trimmed = false);

/// The cash-out help page's address for an application id, which it percent-encodes.
std::string HelpPageAddress(std::string_view host, std::string_view appid);

/// Every byte but the unreserved letters, digits and "-._~" as %XX.
std::string PercentEncoded(std::string_view text);

} // namespace HongbaoStarter
