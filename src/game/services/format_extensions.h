#pragma once

#include <string>

/// Amounts of gems as the interface shows them.
namespace Game::Extensions::FormatExtensions {

/// "9999", "10.0 K", "1.3 M": one decimal, halves away from zero. Negative amounts print plain.
std::string ToMoneyFormat(int value);

} // namespace Game::Extensions::FormatExtensions
