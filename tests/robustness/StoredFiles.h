#pragma once

// What the tests of damaged saves share: a connection of their own, the rows that SQLite reads of a file with its log,
// and a start of the store on a file as the game makes it.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Preferences.h"

/// A connection of the test's own, which never writes unless it is opened with "mode=rw".
class Sqlite {
public:
    explicit Sqlite(const std::filesystem::path& a_file, std::string_view a_options = "mode=ro&immutable=1");
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    /// The first column of each row, as text; none after an error.
    std::vector<std::string> Texts(const std::string& a_sql) const;
    /// What the statement gives as (key, value), until it ends or fails.
    void Rows(const std::string& a_sql, PreferenceValues& a_rows) const;
    int Execute(const char* a_sql) const;

private:
    sqlite3* m_handle = nullptr;
};

/// The rows that SQLite reads of the file and the log beside it, as the game's connection would: on a copy, so that
/// the log is played into the copy alone.
PreferenceValues ReadWithItsLog(const std::filesystem::path& a_file);

inline const std::string kSavedAfterwards = "saved after the start";

/// Starts the store on the file as the game does, and then saves a row through it, as the game's first save would.
/// A start or a save that throws fails the test.
void StartAndSave(const std::filesystem::path& a_file);

/// Makes the file with these rows through a new store, each save replacing every one of them, and closes the store,
/// which folds its log into the file.
void WriteEveryRow(const std::filesystem::path& a_file, const PreferenceValues& a_rows, int a_saves = 1);

/// The value as that save changes it: a text grows, a number moves.
PreferenceValue Changed(const PreferenceValue& a_value, int a_save);

std::uint32_t Big32(std::string_view a_bytes, size_t a_at);
