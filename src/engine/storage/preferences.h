#pragma once

#include <string>

/// The player's store of integers and texts by key, kept in "preferences.db" in the data folder.
/// A write is seen at once and reaches the disk with the next flush, which the Application also makes
/// when it pauses or quits. When the disk refuses, there is one warning and play goes on in memory.
namespace Engine::Preferences {

bool HasKey(const std::string& key);

/// The fallback also answers for a key that holds the other kind of value.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, std::string value);
void DeleteAll();

/// Stores every change in one step. From then on they survive even a killed process.
void Flush();

} // namespace Engine::Preferences
