/*
 * Loads and saves the preferences in a SQLite database, and falls back step by step when the file
 * gives trouble. Load opens it for writing; a damaged file is renamed and a new one begun, and if
 * that fails too, or the trouble is of another kind, the values are read without writing. The
 * connection stays open only after a full success, so a null _database tells Commit that nothing
 * can be saved. Each commit is a single transaction.
 */
#include "engine/storage/preferences_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/math/numbers.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// Another game on the same folder holds the lock for one commit at a time.
constexpr int OpenPatienceMs = 2000;
constexpr int CommitPatienceMs = 100;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int Prepare(sqlite3* database, const char* sql, Statement& statement)
{
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    // Also finalizes the statement that was held before, which lets ReadAll use one variable for
    // two queries.
    statement.reset(prepared);
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is fetched first, so that the byte count is that of its UTF-8 form. Using the count
    // keeps zero bytes inside a text.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    // SQLITE_STATIC means that the text is not copied, so it has to stay unchanged until the
    // statement has been stepped.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// A plain error from our own fixed statements means that the table is not ours.
bool IsDamage(int result)
{
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

} // namespace

PreferenceValues PreferencesFile::Load()
{
    Files::MakeFolderOf(_path);
    PreferenceValues values;
    int result = OpenAndRead(values);
    // Only damage moves the file away. A lock or a full disk says nothing against its content, so
    // the file then stays where it is. OpenAndRead has closed the database by the time it is
    // renamed.
    if (IsDamage(result) && SetAside())
        result = OpenAndRead(values);
    if (result != SQLITE_OK) {
        WarnOnce(result);
        ReadWithoutWriting(values);
    }
    return values;
}

int PreferencesFile::OpenAndRead(PreferenceValues& values)
{
    int result = sqlite3_open(_path.c_str(), &_database);
    sqlite3_busy_timeout(_database, OpenPatienceMs);
    // Closing after a failure must not fold the journal into a database that may be set aside.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Switching a new database to WAL does not wait for a lock by itself.
    for (int waited = 0; result == SQLITE_OK || (result == SQLITE_BUSY && waited < OpenPatienceMs);
         waited += sqlite3_sleep(20)) {
        result = Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        if (result != SQLITE_BUSY)
            break;
    }
    if (result == SQLITE_OK)
        result = ReadAll(values);
    if (result != SQLITE_OK) {
        Close();
        return result;
    }
    sqlite3_busy_timeout(_database, CommitPatienceMs);
    // The database has proved sound, so the last connection to close may fold the journal into it
    // again.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
}

int PreferencesFile::ReadWithoutWriting(PreferenceValues& values)
{
    // With no locks and the journal's index in memory, reading needs no new file and no free space.
    int result = sqlite3_open_v2(_path.c_str(), &_database, SQLITE_OPEN_READONLY, "unix-none");
    // The locking mode must be set before the first read, or SQLite would set up the journal's
    // index in a shared file.
    if (result == SQLITE_OK && Execute("PRAGMA locking_mode = EXCLUSIVE") == SQLITE_OK)
        result = ReadAll(values);
    Close();
    if (result == SQLITE_OK)
        return result;

    // A folder where not even an empty journal can be made.
    std::string address = "file:";
    // Escapes each byte but the slash, so that a "?" or "#" in the path is not taken for a part of
    // the address: "?" becomes "%3F". The unsigned type keeps bytes above 127 from turning
    // negative.
    for (const unsigned char letter : _path)
        address += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
    result = sqlite3_open_v2((address + "?immutable=1").c_str(), &_database,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK)
        result = ReadAll(values);
    Close();
    return result;
}

int PreferencesFile::ReadAll(PreferenceValues& values)
{
    // An earlier attempt may have failed halfway and left some values behind.
    values.clear();
    Statement statement(nullptr, sqlite3_finalize);
    int result = Prepare(_database, "PRAGMA quick_check(1)", statement);
    // The check answers with one row, which reads "ok" for a sound database and otherwise
    // describes the first problem.
    if (result == SQLITE_OK && (result = sqlite3_step(statement.get())) == SQLITE_ROW)
        result = ColumnText(statement.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    if (result == SQLITE_OK)
        result = Prepare(_database, "SELECT key, value FROM preferences", statement);
    if (result != SQLITE_OK)
        return result;

    sqlite3_stmt* row = statement.get();
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        // Values that are not integers are read as text, so a stored 1.5 would come back as "1.5".
        if (sqlite3_column_type(row, 1) == SQLITE_INTEGER)
            values[ColumnText(row, 0)] = Saturate(sqlite3_column_int64(row, 1));
        else
            values[ColumnText(row, 0)] = ColumnText(row, 1);
    }
    // SQLITE_DONE marks the end of the rows; another result means that reading broke off.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool PreferencesFile::Commit(const PreferenceValues& values, const std::set<std::string>& keys,
                             bool deleteOthers)
{
    if (!_database)
        return false;
    // IMMEDIATE takes the write lock at the start, so a busy database is noticed before anything
    // is changed. The deletion belongs to the same transaction, and a failure later on brings the
    // old rows back.
    int result = Execute(deleteOthers ? "BEGIN IMMEDIATE; DELETE FROM preferences" : "BEGIN IMMEDIATE");
    if (result == SQLITE_OK)
        result = Write(values, keys);
    if (result == SQLITE_OK)
        result = Execute("COMMIT");
    if (result != SQLITE_OK) {
        // If BEGIN itself failed, there is nothing to undo and this call's own error is ignored.
        // The warning still reports the first failure.
        Execute("ROLLBACK");
        WarnOnce(result);
    }
    return result == SQLITE_OK;
}

// Expects each key to be in the values, since at() throws for one that is not. The statement is
// finalized on return, before Commit ends the transaction.
int PreferencesFile::Write(const PreferenceValues& values, const std::set<std::string>& keys)
{
    Statement statement(nullptr, sqlite3_finalize);
    if (const int result = Prepare(_database, "REPLACE INTO preferences(key, value) VALUES(?, ?)", statement))
        return result;
    for (const std::string& key : keys) {
        const auto& value = values.at(key);
        BindText(statement.get(), 1, key);
        if (const int* number = std::get_if<int>(&value))
            sqlite3_bind_int(statement.get(), 2, *number);
        else
            BindText(statement.get(), 2, std::get<std::string>(value));
        if (const int result = sqlite3_step(statement.get()); result != SQLITE_DONE)
            return result;
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(statement.get());
    }
    return SQLITE_OK;
}

int PreferencesFile::Execute(const char* sql)
{
    return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr);
}

bool PreferencesFile::SetAside()
{
    std::string aside;
    // Looks for the first free number: if "preferences.db.damaged-1" exists, the file becomes
    // "preferences.db.damaged-2", and older copies are not overwritten.
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _path, number);
    if (std::rename(_path.c_str(), aside.c_str()) != 0)
        return false;
    // The journal may hold commits that belong to the old database, and must not lie beside the
    // new one. A companion that does not exist just fails to be renamed.
    for (const char* companion : {"-wal", "-shm"})
        std::rename((_path + companion).c_str(), (aside + companion).c_str());
    Log::Warning("{} is damaged. It is kept as {}, and a new save is started.", _path, aside);
    return true;
}

void PreferencesFile::WarnOnce(int result)
{
    if (!std::exchange(_hasWarned, true))
        Log::Warning("Progress can't be saved to {}: {}. The earlier save is kept.", _path,
                     sqlite3_errstr(result));
}

void PreferencesFile::Close()
{
    // Clearing the pointer makes a second Close harmless, as SQLite ignores a null connection.
    sqlite3_close(std::exchange(_database, nullptr));
}

} // namespace Engine
