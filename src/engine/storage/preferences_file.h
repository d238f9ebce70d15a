#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

using PreferenceValues = std::map<std::string, std::variant<int, std::string>>;

/// The SQLite database behind the preferences.
class PreferencesFile {
public:
    explicit PreferencesFile(std::string path) : _path(std::move(path)) {}
    ~PreferencesFile() { Close(); }
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Opens the database, or makes it. A damaged one is set aside and a new one is started.
    PreferenceValues Load();

    /// Writes the keys' values in one transaction, and says whether it could.
    bool Commit(const PreferenceValues& values, const std::set<std::string>& keys, bool deleteOthers);

private:
    int OpenAndRead(PreferenceValues& values);
    int ReadWithoutWriting(PreferenceValues& values);
    int ReadAll(PreferenceValues& values);
    int Write(const PreferenceValues& values, const std::set<std::string>& keys);
    int Execute(const char* sql);
    bool SetAside();
    void WarnOnce(int result);
    void Close();

    std::string _path;
    /// Null when the earlier save could not be opened for writing; it is then left as it is.
    sqlite3* _database = nullptr;
    bool _hasWarned = false;
};

} // namespace Engine
