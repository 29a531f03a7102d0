#include "platform/desktop/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/desktop/SqlitePages.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogSuffix = "-wal", kAsideSuffix = ".damaged", kSalvageSuffix = ".salvage";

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

bool AreOneFile(const fs::path& a_first, const fs::path& a_second) {
    std::error_code error;
    return fs::equivalent(a_first, a_second, error);
}

fs::path LogOf(const fs::path& a_file) {
    return WithSuffix(a_file, kLogSuffix);
}

/// A row as the table holds it. They are kept by rowid, which tells two versions of a key apart.
struct Row {
    std::string key;
    PreferenceValue value;
};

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

    /// Reads a database from memory, which must outlive this, and which is never written.
    explicit Database(std::string& a_bytes) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr);
        m_handle.reset(handle);
        Check(result);
        Check(sqlite3_deserialize(m_handle.get(), "main", reinterpret_cast<unsigned char*>(a_bytes.data()),
                                  static_cast<sqlite3_int64>(a_bytes.size()),
                                  static_cast<sqlite3_int64>(a_bytes.size()), SQLITE_DESERIALIZE_READONLY));
    }

    void Execute(const char* a_sql) { Check(sqlite3_exec(m_handle.get(), a_sql, nullptr, nullptr, nullptr)); }

    void KeepLogOnClose(bool a_keep) {
        Check(sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, a_keep ? 1 : 0, nullptr));
    }

    /// The full check, which also compares each index with its table.
    void Verify() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        const bool bAnswered = Step(check);
        if (!bAnswered || Text(check, 0) != "ok") {
            throw SqliteError(
                SQLITE_CORRUPT,
                fmt::format("its integrity check says: {}", bAnswered ? Text(check, 0) : "nothing").c_str());
        }
    }

    PreferenceValues ReadAll() {
        PreferenceValues values;
        ReadInto(values, "SELECT key, value FROM preferences");
        return values;
    }

    /// The rows that the table's tree still gives, by rowid: scanned from either end, it gives those before the first
    /// damaged page and those after the last; then the rowids that the key index names reach those in between.
    /// The index's own entries go to a_index. The schema is taken as it stands, as a tree that it names but that is cut
    /// short would otherwise refuse the whole file.
    std::map<int64_t, Row> ReadTree(std::vector<SqlitePages::IndexEntry>& a_index) {
        std::map<int64_t, Row> rows;
        Execute("PRAGMA writable_schema=ON");
        for (const char* order : {"ASC", "DESC"}) {
            try {
                const Statement scan = Prepare(
                    fmt::format("SELECT rowid, key, value FROM preferences NOT INDEXED ORDER BY rowid {}", order)
                        .c_str());
                while (Step(scan)) {
                    if (auto value = Value(scan, 2))
                        rows.try_emplace(sqlite3_column_int64(scan.get(), 0), Row{Text(scan, 1), std::move(*value)});
                }
            } catch (const SqliteError&) {
                // The rest is beyond the damage, and the other direction may reach it.
            }
            try {
                const Statement scan = Prepare(
                    fmt::format("SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 ORDER BY "
                                "key {}",
                                order)
                        .c_str());
                while (Step(scan))
                    a_index.push_back({Text(scan, 0), sqlite3_column_int64(scan.get(), 1)});
            } catch (const SqliteError&) {
                // The same holds for the index.
            }
        }
        for (const SqlitePages::IndexEntry& entry : a_index) {
            if (rows.contains(entry.rowid))
                continue;
            try {
                const Statement find = Prepare("SELECT key, value FROM preferences NOT INDEXED WHERE rowid = ?");
                Check(sqlite3_bind_int64(find.get(), 1, entry.rowid));
                if (Step(find)) {
                    if (auto value = Value(find, 1))
                        rows.try_emplace(entry.rowid, Row{Text(find, 0), std::move(*value)});
                }
            } catch (const SqliteError&) {
                // That row is on a damaged page.
            }
        }
        return rows;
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
            if (auto value = Value(rows, 1))
                a_values[Text(rows, 0)] = std::move(*value);
        }
    }

    /// None for NULL, which the store never writes.
    static std::optional<PreferenceValue> Value(const Statement& a_statement, int a_column) {
        switch (sqlite3_column_type(a_statement.get(), a_column)) {
            case SQLITE_INTEGER:
                return int64_t{sqlite3_column_int64(a_statement.get(), a_column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(a_statement.get(), a_column);
            case SQLITE_NULL:
                return std::nullopt;
            default:
                return Text(a_statement, a_column);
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
    fs::path source = AsideNameOfTheFile();
    if (!source.empty()) {
        Log::Error("The salvage of the damaged preferences in {} was cut short, and starts again from {}",
                   m_file.string(), source.string());
    } else {
        source = m_file;
        std::string damage;
        try {
            return Open();
        } catch (const SqliteError& error) {
            if (error.MeansInUse())
                throw DataInUseError(DataInUseError::EHolder::ANOTHER_PROGRAM, m_file.string());
            damage = error.what();
            if (!error.MeansDamage()) {
                try {
                    return ReadWithoutWriting();
                } catch (const SqliteError& unreadable) {
                    damage = unreadable.what();  // Then it is as good as damaged.
                }
            }
        }
        Log::Error("The preferences in {} could not be opened: {}", m_file.string(), damage);
    }

    const PreferenceValues salvaged = Salvage(source);
    m_fileIsUnreadable = true;
    try {
        // Now, so that a run that ends before its first save starts the next one from them too.
        ReplaceWith(salvaged);
        Log::Info("The {} rows that still read in the damaged preferences were copied into {}", salvaged.size(),
                  m_file.string());
    } catch (const std::exception& error) {
        Log::Error("The {} rows that still read in the damaged preferences could not yet be stored: {}",
                   salvaged.size(), error.what());
    }
    return salvaged;
}

// Each reading gets past damage that stops another: the table's tree from either end, the key index, which names rows
// that neither end reaches, and the pages on their own, which give the rows of pages that no tree leads to any more.
// What the tree gives is preferred, as it is what SQLite itself would read; the pages give the keys that it does not.
//
// Where table and index disagree on the key of a rowid, one of them is damaged, and which one cannot be told from the
// bytes: a changed letter still makes a key. So the record is kept under both keys. A stray row under a damaged key is
// harmless, as nothing reads it, whereas choosing wrongly would drop the record that the whole key names. But the
// index's key never goes over a key that the table gives a row of its own: that would put one row's record in place
// of another's. For the same reason, where two rows give one key, the one that the index names under it wins.
//
// SQLite reads the file from memory as the page reader reads it, with every committed transaction of the log whose
// frames are whole: from the file and the log themselves it would read the database as it was before the first damaged
// frame, and older values would win over newer whole ones.
PreferenceValues SqlitePreferenceStore::Salvage(const fs::path& a_file) {
    std::vector<SqlitePages::IndexEntry> index;
    std::map<int64_t, Row> tree;
    SqlitePages::Reading pages;
    try {
        std::string mended = SqlitePages::Mended(a_file);
        tree = Database(mended).ReadTree(index);
    } catch (...) {
        // The file does not open as a database at all, and only its pages can tell; or memory ran out.
        index.clear();
        tree.clear();
    }
    try {
        pages = SqlitePages::Read(a_file);
    } catch (...) {
        // It never throws; what it gives is all there is.
    }
    index.insert(index.end(), pages.index.begin(), pages.index.end());
    std::set<std::pair<std::string_view, int64_t>> named;
    for (const SqlitePages::IndexEntry& entry : index)
        named.emplace(entry.key, entry.rowid);

    // The rowid of each key, of the rows that one reading gives. Of two that give the same key, the higher rowid is
    // the newer, as a replaced row takes a new one.
    using Chosen = std::map<std::string_view, int64_t, std::less<>>;
    const auto choose = [&](Chosen& a_chosen, std::string_view a_key, int64_t a_rowid) {
        const auto [found, bNew] = a_chosen.try_emplace(a_key, a_rowid);
        const bool bNamed = named.contains({a_key, a_rowid}), bOtherNamed = named.contains({a_key, found->second});
        if (!bNew && (bNamed == bOtherNamed ? a_rowid > found->second : bNamed))
            found->second = a_rowid;
    };
    std::map<int64_t, Row> rows = tree;
    Chosen fromTheTree, fromThePages;
    for (const auto& [rowid, row] : tree)
        choose(fromTheTree, row.key, rowid);
    for (SqlitePages::TableRow& row : pages.rows) {
        const auto [kept, bNew] = rows.try_emplace(row.rowid, Row{std::move(row.key), std::move(row.value)});
        if (bNew && !fromTheTree.contains(kept->second.key))
            choose(fromThePages, kept->second.key, row.rowid);
    }
    PreferenceValues values;
    for (const Chosen& chosen : {fromTheTree, fromThePages}) {
        for (const auto& [key, rowid] : chosen)
            values.emplace(key, rows.at(rowid).value);
    }

    Chosen fromTheIndex;
    for (const SqlitePages::IndexEntry& entry : index) {
        const auto row = rows.find(entry.rowid);
        if (row != rows.end() && row->second.key != entry.key && !values.contains(entry.key))
            choose(fromTheIndex, entry.key, entry.rowid);
    }
    for (const auto& [key, rowid] : fromTheIndex)
        values.emplace(key, rows.at(rowid).value);
    return values;
}

PreferenceValues SqlitePreferenceStore::Open() {
    // SQLite would take the first damaged frame of the log for its end, and lose every save after it in silence.
    if (SqlitePages::LogIsDamaged(m_file))
        throw SqliteError(SQLITE_CORRUPT, "its write-ahead log is damaged, with whole saves after the damage");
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
    Database database = ReadOnly(m_file);
    database.Verify();
    return database.ReadAll();
}

SqlitePreferenceStore::Database SqlitePreferenceStore::ReadOnly(const fs::path& a_file) {
    // Without these options SQLite wants to make a log or take a write lock even to read.
    return Database(a_file, Exists(LogOf(a_file)) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
}

fs::path SqlitePreferenceStore::AsideNameOfTheFile() const {
    if (!Exists(m_file))
        return {};
    const std::string prefix = WithSuffix(m_file.filename(), kAsideSuffix).string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with(kLogSuffix) && AreOneFile(entry.path(), m_file))
            return entry.path();
    }
    return {};
}

// A new file takes the damaged one's place in steps that each leave the folder so that the next start finds either
// the damaged file where it was, with its log, or the new file alone:
//
// 1. The damaged file and its log get their names aside as second names of the same files (hard links), the log
//    first. The next start sees that the file is one of its own names aside, and salvages again from that name, which
//    has its log beside it whatever comes after.
// 2. The new file is written under a name of its own, committed and synced. Only the last step ever opens it, and a
//    salvage that starts again writes it anew, so a file that was left half written is never taken for a whole one.
// 3. The log goes from beside the damaged file, as SQLite would play it into the new file. Its name aside keeps it.
// 4. The new file is renamed over the damaged one, which is then only kept aside.
//
// The folder is synced after each step, so that a power cut cannot keep a later one and lose an earlier one.
void SqlitePreferenceStore::ReplaceWith(const PreferenceValues& a_values) {
    m_database.reset();
    ClaimFolder();
    const bool bDamagedFileIsThere = Exists(m_file) || Exists(LogOf(m_file));
    const fs::path aside = bDamagedFileIsThere ? SetAside() : fs::path();

    const fs::path salvage = WithSuffix(m_file, kSalvageSuffix);
    WriteNewFile(salvage, a_values);

    if (Exists(LogOf(m_file))) {
        Step("remove the log");
        fs::remove(LogOf(m_file));
        SyncFolder();
    }
    Step("put the new file in place");
    fs::rename(salvage, m_file);
    // From here the file in place is the new one, even if the sync fails, and must not be set aside in its turn.
    m_fileIsUnreadable = false;
    if (bDamagedFileIsThere)
        Log::Error("The damaged preferences were kept as {}", aside.string());
    SyncFolder();
    Step("open the new file");
    Open();
}

fs::path SqlitePreferenceStore::SetAside() {
    const fs::path log = LogOf(m_file);
    fs::path aside = AsideNameOfTheFile();
    // A name aside whose log is some other file than the one beside the damaged file would lose one of the two.
    if (aside.empty() || (Exists(log) && Exists(LogOf(aside)) && !AreOneFile(LogOf(aside), log))) {
        // A log aside that is already this one was left by a start that ended before the file's second name.
        const auto isFree = [&](const fs::path& a_name) {
            return !Exists(a_name) && (!Exists(LogOf(a_name)) || AreOneFile(LogOf(a_name), log));
        };
        aside = WithSuffix(m_file, kAsideSuffix);
        for (int number = 2; !isFree(aside); ++number)
            aside = WithSuffix(m_file, fmt::format("{}-{}", kAsideSuffix, number));
    }
    if (Exists(log) && !AreOneFile(LogOf(aside), log)) {
        Step("keep the log aside");
        fs::create_hard_link(log, LogOf(aside));
    }
    if (Exists(m_file) && !AreOneFile(aside, m_file)) {
        Step("keep the file aside");
        fs::create_hard_link(m_file, aside);
    }
    SyncFolder();
    return aside;
}

void SqlitePreferenceStore::WriteNewFile(const fs::path& a_file, const PreferenceValues& a_values) {
    for (const std::string_view leftover : {"", "-journal", "-wal"})
        fs::remove(WithSuffix(a_file, leftover));
    Step("write the new file");
    try {
        {
            // No journal: the file counts for nothing until it is whole and synced.
            Database database(a_file, "mode=rwc");
            database.Execute(
                "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
            for (const auto& [key, value] : a_values)
                database.Put(key, value);
            Step("commit the new file");
            database.Execute("COMMIT");
        }
        Step("sync the new file");
        const int descriptor = open(a_file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw fs::filesystem_error("open", a_file, std::error_code(errno, std::generic_category()));
        const int synced = fsync(descriptor);
        const int error = errno;
        close(descriptor);
        if (synced != 0)
            throw fs::filesystem_error("fsync", a_file, std::error_code(error, std::generic_category()));
    } catch (...) {
        std::error_code ignored;  // The space that it takes, on a disk that may be full.
        fs::remove(a_file, ignored);
        throw;
    }
}

void SqlitePreferenceStore::Step(std::string_view a_step) {
    if (onSalvageStep)
        onSalvageStep(a_step);
}

void SqlitePreferenceStore::SyncFolder() const {
    if (m_folderLock < 0 || fsync(m_folderLock) != 0) {
        throw fs::filesystem_error("fsync", m_file.parent_path(),
                                   std::error_code(m_folderLock < 0 ? EBADF : errno, std::generic_category()));
    }
}

void SqlitePreferenceStore::Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) {
    try {
        PreferenceKeys keys = a_changed;
        if (!m_database) {
            ClaimFolder();
            if (m_fileIsUnreadable) {
                ReplaceWith(a_values);
                return;
            }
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
        m_fileIsUnreadable = m_fileIsUnreadable || error.MeansDamage();
        throw;
    }
}
