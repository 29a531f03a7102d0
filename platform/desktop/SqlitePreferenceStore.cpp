#include "platform/desktop/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <utility>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogSuffix = "-wal";

struct SqliteError : std::runtime_error {
    SqliteError(int a_code, const char* a_message) : std::runtime_error(a_message), code(a_code) {}

    bool MeansInUse() const { return code == SQLITE_BUSY; }
    /// The last two are how a database with some other table in place of ours shows itself.
    bool MeansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT;
    }

    int code;
};

fs::path WithSuffix(fs::path a_file, std::string_view a_suffix) {
    return a_file += a_suffix;
}

bool Exists(const fs::path& a_file) {
    std::error_code error;
    return fs::exists(a_file, error);
}

std::string FileUri(const fs::path& a_file, std::string_view a_options) {
    std::string uri = "file:";
    for (const unsigned char character : a_file.string())
        uri += std::isalnum(character) ? std::string(1, character) : fmt::format("%{:02X}", character);
    return fmt::format("{}?{}", uri, a_options);
}

}  // namespace

/// One connection. Every failure is a SqliteError; closing abandons an unfinished transaction.
class SqlitePreferenceStore::Database {
public:
    Database(const fs::path& a_file, std::string_view a_options) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(FileUri(a_file, a_options).c_str(), &handle,
                                           SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        m_handle.reset(handle);
        Check(result);
        Execute("PRAGMA locking_mode=EXCLUSIVE");
    }

    void Execute(const char* a_sql) { Check(sqlite3_exec(m_handle.get(), a_sql, nullptr, nullptr, nullptr)); }

    void KeepLogOnClose(bool a_keep) {
        Check(sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, a_keep ? 1 : 0, nullptr));
    }

    void Verify() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || Text(check, 0) != "ok")
            throw SqliteError(SQLITE_CORRUPT, "the file fails its consistency check");
    }

    PreferenceValues ReadAll() {
        PreferenceValues values;
        ReadInto(values, "SELECT key, value FROM preferences");
        return values;
    }

    /// The rows that still read in a damaged file: those before the first damaged page and those after the last.
    PreferenceValues ReadWhatReads() {
        PreferenceValues values;
        for (const char* order : {"ASC", "DESC"}) {
            try {
                ReadInto(values, fmt::format("SELECT key, value FROM preferences ORDER BY rowid {}", order).c_str());
            } catch (const SqliteError&) {
                // The rest is beyond the damage, and the other direction may reach it.
            }
        }
        return values;
    }

    void Put(const std::string& a_key, const PreferenceValue& a_value) {
        const Statement put = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
        BindText(put, 1, a_key);
        if (const auto* integer = std::get_if<int64_t>(&a_value))
            Check(sqlite3_bind_int64(put.get(), 2, *integer));
        else if (const auto* real = std::get_if<double>(&a_value))
            Check(sqlite3_bind_double(put.get(), 2, *real));
        else
            BindText(put, 2, std::get<std::string>(a_value));
        Step(put);
    }

    void Delete(const std::string& a_key) {
        const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
        BindText(erase, 1, a_key);
        Step(erase);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void ReadInto(PreferenceValues& a_values, const char* a_sql) {
        const Statement rows = Prepare(a_sql);
        while (Step(rows)) {
            const int type = sqlite3_column_type(rows.get(), 1);
            if (type == SQLITE_INTEGER)
                a_values[Text(rows, 0)] = int64_t{sqlite3_column_int64(rows.get(), 1)};
            else if (type == SQLITE_FLOAT)
                a_values[Text(rows, 0)] = sqlite3_column_double(rows.get(), 1);
            else if (type != SQLITE_NULL)
                a_values[Text(rows, 0)] = Text(rows, 1);
        }
    }

    int Check(int a_result) {
        if (a_result != SQLITE_OK && a_result != SQLITE_ROW && a_result != SQLITE_DONE)
            throw SqliteError(a_result, sqlite3_errmsg(m_handle.get()));
        return a_result;
    }

    Statement Prepare(const char* a_sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_handle.get(), a_sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool Step(const Statement& a_statement) { return Check(sqlite3_step(a_statement.get())) == SQLITE_ROW; }

    void BindText(const Statement& a_statement, int a_index, const std::string& a_text) {
        Check(sqlite3_bind_text64(a_statement.get(), a_index, a_text.data(), a_text.size(), nullptr, SQLITE_UTF8));
    }

    static std::string Text(const Statement& a_statement, int a_column) {
        const unsigned char* text = sqlite3_column_text(a_statement.get(), a_column);
        return {text, text + sqlite3_column_bytes(a_statement.get(), a_column)};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
};

SqlitePreferenceStore::SqlitePreferenceStore(fs::path a_file) : m_file(fs::absolute(a_file)) {
    ClaimFolder();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    m_database.reset();
    if (m_folderLock >= 0)
        close(m_folderLock);
}

// The lock is on the folder because that writes nothing, and holds while a damaged file is swapped for a new one.
void SqlitePreferenceStore::ClaimFolder() {
    if (m_folderLock >= 0)
        return;
    std::error_code ignored;  // A folder that cannot be made is reported when the file fails to open.
    fs::create_directories(m_file.parent_path(), ignored);
    m_folderLock = open(m_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderLock >= 0 && flock(m_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(m_folderLock, -1));
        throw DataInUseError(DataInUseError::EHolder::ANOTHER_COPY, m_file.parent_path().string());
    }
}

PreferenceValues SqlitePreferenceStore::Load() {
    m_database.reset();
    try {
        return Open();
    } catch (const SqliteError& error) {
        if (error.MeansInUse())
            throw DataInUseError(DataInUseError::EHolder::ANOTHER_PROGRAM, m_file.string());
        Log::Error("The preferences in {} could not be opened: {}", m_file.string(), error.what());
        if (!error.MeansDamage()) {
            try {
                return ReadWithoutWriting();
            } catch (const SqliteError&) {
                // Then it is as good as damaged.
            }
        }
    }

    const PreferenceValues salvaged = Salvage();
    m_fileIsUnreadable = true;
    try {
        MoveAside();
    } catch (const fs::filesystem_error& error) {
        Log::Error("The unreadable preferences could not be moved aside: {}", error.what());
        return salvaged;  // The first write moves it and stores them.
    }
    if (salvaged.empty())
        return salvaged;
    try {
        // Now, so that a run that ends before its first save starts the next one from them too.
        Write(salvaged, {});
        Log::Info("The {} rows that still read in the damaged preferences were copied into {}", salvaged.size(),
                  m_file.string());
    } catch (const SqliteError& error) {
        Log::Error("The rows that still read in the damaged preferences could not yet be stored: {}", error.what());
    }
    return salvaged;
}

PreferenceValues SqlitePreferenceStore::Salvage() const {
    try {
        return ReadOnly().ReadWhatReads();
    } catch (const SqliteError&) {
        return {};
    }
}

PreferenceValues SqlitePreferenceStore::Open() {
    auto database = std::make_unique<Database>(m_file, "mode=rwc");
    // Closing would otherwise fold the write-ahead log into a file that turns out to be damaged.
    database->KeepLogOnClose(true);
    database->Verify();
    database->Execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    PreferenceValues values = database->ReadAll();
    database->KeepLogOnClose(false);
    m_database = std::move(database);
    return values;
}

PreferenceValues SqlitePreferenceStore::ReadWithoutWriting() const {
    return ReadOnly().ReadAll();
}

SqlitePreferenceStore::Database SqlitePreferenceStore::ReadOnly() const {
    // Without these options SQLite wants to make a log or take a write lock even to read.
    const bool hasLog = Exists(WithSuffix(m_file, kLogSuffix));
    return Database(m_file, hasLog ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
}

void SqlitePreferenceStore::MoveAside() {
    if (Exists(m_file)) {
        fs::path aside = WithSuffix(m_file, ".damaged");
        for (int number = 2; Exists(aside); ++number)
            aside = WithSuffix(m_file, fmt::format(".damaged-{}", number));
        if (Exists(WithSuffix(m_file, kLogSuffix)))
            fs::rename(WithSuffix(m_file, kLogSuffix), WithSuffix(aside, kLogSuffix));
        fs::rename(m_file, aside);
        Log::Error("The damaged preferences were kept as {}", aside.string());
    }
    m_fileIsUnreadable = false;
}

void SqlitePreferenceStore::Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) {
    try {
        PreferenceKeys keys = a_changed;
        if (!m_database) {
            ClaimFolder();
            if (m_fileIsUnreadable)
                MoveAside();
            const PreferenceValues stored = Open();
            for (const auto& [key, value] : a_values) {
                if (!stored.contains(key))
                    keys.insert(key);
            }
        }

        m_database->Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (const auto found = a_values.find(key); found != a_values.end())
                m_database->Put(key, found->second);
            else
                m_database->Delete(key);
        }
        m_database->Execute("COMMIT");
    } catch (const SqliteError& error) {
        m_database.reset();
        m_fileIsUnreadable = error.MeansDamage();
        throw;
    }
}
