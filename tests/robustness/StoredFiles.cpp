/*
 * Gives tests their own way into a preference file, through raw SQLite, next to the store that
 * normally reads and writes it. The store makes the file or starts on it, and a separate
 * connection can then read back what is there, so that the check does not rest on the store's own
 * reading. The last two helpers stand apart: one decodes numbers from raw bytes, the other derives
 * new values.
 */
#include "tests/robustness/StoredFiles.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/robustness/Rules.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

Sqlite::Sqlite(const fs::path& a_file, std::string_view a_options) {
    // The flags follow the start of the options, as SQLite refuses a URI mode that asks for more
    // than the flags allow: "mode=rw" has to come first in the string.
    sqlite3_open_v2(fmt::format("file:{}?{}", a_file.string(), a_options).c_str(), &m_handle,
                    (a_options.starts_with("mode=rw") ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI,
                    nullptr);
}

Sqlite::~Sqlite() {
    sqlite3_close(m_handle);
}

std::vector<std::string> Sqlite::Texts(const std::string& a_sql) const {
    std::vector<std::string> texts;
    const auto collect = [](void* a_texts, int, char** a_values, char**) {
        static_cast<std::vector<std::string>*>(a_texts)->emplace_back(a_values[0] ? a_values[0] : "");
        return 0;
    };
    sqlite3_exec(m_handle, a_sql.c_str(), collect, &texts, nullptr);
    return texts;
}

void Sqlite::Rows(const std::string& a_sql, PreferenceValues& a_rows) const {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(m_handle, a_sql.c_str(), -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto text = [&](int a_column) {
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows, a_column));
                // The length comes from SQLite, so a text with a zero byte inside is kept whole.
                return std::string(bytes ? bytes : "", sqlite3_column_bytes(rows, a_column));
            };
            const int type = sqlite3_column_type(rows, 1);
            if (type == SQLITE_INTEGER)
                a_rows.insert({text(0), int64_t{sqlite3_column_int64(rows, 1)}});
            else if (type == SQLITE_FLOAT)
                a_rows.insert({text(0), sqlite3_column_double(rows, 1)});
            else if (type != SQLITE_NULL)
                a_rows.insert({text(0), text(1)});
        }
    }
    sqlite3_finalize(rows);
}

int Sqlite::Execute(const char* a_sql) const {
    return sqlite3_exec(m_handle, a_sql, nullptr, nullptr, nullptr);
}

PreferenceValues ReadWithItsLog(const fs::path& a_file) {
    const TempFolder copy;
    for (const std::string suffix : {"", "-wal"}) {
        if (const std::optional<std::string> bytes = ReadFile(a_file.string() + suffix))
            Require(WriteFile(copy / ("preferences.db" + suffix), *bytes), "The copy cannot be written");
    }
    PreferenceValues rows;
    // Opened with the default options the copy would be read as immutable, which makes SQLite pass
    // over the log; "mode=rw" is what has it played in.
    Sqlite(copy / "preferences.db", "mode=rw").Rows("SELECT key, value FROM preferences", rows);
    return rows;
}

void StartAndSave(const fs::path& a_file) {
    try {
        SqlitePreferenceStore store(a_file);
        PreferenceValues values = store.Load();
        values.insert_or_assign(kSavedAfterwards, "kept");
        store.Write(values, {kSavedAfterwards});
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The start, or the save after it, failed: " << error.what();
    }
}

void WriteEveryRow(const fs::path& a_file, const PreferenceValues& a_rows, int a_saves) {
    PreferenceKeys keys;
    for (const auto& [key, value] : a_rows)
        keys.insert(key);
    SqlitePreferenceStore store(a_file);
    store.Load();
    for (int save = 0; save < a_saves; ++save)
        store.Write(a_rows, keys);
}

std::uint32_t Big32(std::string_view a_bytes, size_t a_at) {
    std::uint32_t value = 0;
    // The highest byte comes first: 00 00 10 00 gives 4096. The cast keeps a byte of 0x80 or more
    // from being widened as a negative number.
    for (size_t byte = a_at; byte < a_at + 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(a_bytes[byte]);
    return value;
}

PreferenceValue Changed(const PreferenceValue& a_value, int a_save) {
    if (const auto* text = std::get_if<std::string>(&a_value))
        return fmt::format("{}, then save {}", *text, a_save);
    // Counting from the same original, 5 becomes 1005 at save 0 and 2005 at save 1, so each save
    // leaves a value of its own.
    if (const auto* integer = std::get_if<int64_t>(&a_value))
        return *integer + 1000 * (a_save + 1);
    return std::get<double>(a_value) + 0.25 * (a_save + 1);
}
