#include "platform/desktop/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/desktop/SqlitePages.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogSuffix = "-wal", kAsideSuffix = ".damaged", kSalvageSuffix = ".salvage",
                           kCopySuffix = ".copy";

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

/// Both are there and hold the same bytes: one file under two names, or a copy of it.
bool AreTheSame(const fs::path& a_first, const fs::path& a_second) {
    if (AreOneFile(a_first, a_second))
        return true;
    std::error_code error;
    const auto size = fs::file_size(a_first, error);
    if (error || fs::file_size(a_second, error) != size || error)
        return false;
    std::ifstream first(a_first, std::ios::binary), second(a_second, std::ios::binary);
    std::vector<char> one(1 << 16), other(one.size());
    while (first && second) {
        first.read(one.data(), static_cast<std::streamsize>(one.size()));
        second.read(other.data(), static_cast<std::streamsize>(other.size()));
        if (first.gcount() != second.gcount() || !std::equal(one.begin(), one.begin() + first.gcount(), other.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

/// How a file system that has no second names for a file (vfat, exFAT, some network and user-space ones) refuses one.
bool MeansNoLinks(const std::error_code& a_error) {
    for (const std::errc refusal :
         {std::errc::operation_not_permitted, std::errc::operation_not_supported, std::errc::cross_device_link,
          std::errc::function_not_supported, std::errc::too_many_links}) {
        if (a_error == refusal)
            return true;
    }
    return false;
}

/// A file descriptor, closed with it.
class Descriptor {
public:
    explicit Descriptor(int a_descriptor) : m_descriptor(a_descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    int Get() const { return m_descriptor; }
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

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
        // SQLite opens a file that it may not write read-only, before it reads anything of it.
        m_bOpenedReadOnly = sqlite3_db_readonly(m_handle.get(), "main") == 1;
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

    /// The full check, which also compares each index with its table, and that the file can take the game's writes:
    /// a file that passes the check and cannot would lose every save from then on.
    void Verify() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        const bool bAnswered = Step(check);
        if (!bAnswered || Text(check, 0) != "ok") {
            throw SqliteError(
                SQLITE_CORRUPT,
                fmt::format("its integrity check says: {}", bAnswered ? Text(check, 0) : "nothing").c_str());
        }
        // A write version in the header above 2, the one field of it that reads whole and refuses every write, makes
        // SQLite take the file as read-only once it has read the first page (of the log, where that has a newer one).
        if (!m_bOpenedReadOnly && sqlite3_db_readonly(m_handle.get(), "main") == 1)
            throw SqliteError(SQLITE_CORRUPT, "its header says that it may be read but not written");
        VerifyTable();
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
                    if (auto value = Value(scan, 2); value && IsText(scan, 1))
                        rows.try_emplace(sqlite3_column_int64(scan.get(), 0), Row{Text(scan, 1), std::move(*value)});
                }
            } catch (const std::exception&) {
                // The rest is beyond the damage, and the other direction may reach it.
            }
            try {
                const Statement scan = Prepare(
                    fmt::format("SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 ORDER BY "
                                "key {}",
                                order)
                        .c_str());
                while (Step(scan)) {
                    if (IsText(scan, 0))
                        a_index.push_back({Text(scan, 0), sqlite3_column_int64(scan.get(), 1)});
                }
            } catch (const std::exception&) {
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
                    if (auto value = Value(find, 1); value && IsText(find, 0))
                        rows.try_emplace(entry.rowid, Row{Text(find, 0), std::move(*value)});
                }
            } catch (const std::exception&) {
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

    /// The table is the game's, `preferences(key TEXT PRIMARY KEY, value)`, or not there yet. Any other key takes the
    /// game's texts otherwise or not at all (an integer key is the rowid, and refuses them), and a value of a type
    /// turns some texts into numbers.
    void VerifyTable() {
        using Column = std::tuple<std::string, std::string, int>;
        const Statement columns = Prepare("SELECT name, upper(type), pk FROM pragma_table_info('preferences')");
        std::vector<Column> shape;
        while (Step(columns))
            shape.emplace_back(Text(columns, 0), Text(columns, 1), sqlite3_column_int(columns.get(), 2));
        if (shape.empty())
            return;
        const bool bGamesShape = (shape == std::vector{Column{"key", "TEXT", 1}, Column{"value", "", 0}} ||
                                  shape == std::vector{Column{"key", "TEXT", 1}, Column{"value", "BLOB", 0}});
        if (!bGamesShape) {
            std::vector<std::string> described;
            for (const auto& [name, type, key] : shape)
                described.push_back(
                    fmt::format("{}{}{}", name, type.empty() ? "" : " " + type, key ? " PRIMARY KEY" : ""));
            throw SqliteError(
                SQLITE_CORRUPT,
                fmt::format("its table is not the game's: preferences({})", fmt::join(described, ", ")).c_str());
        }
    }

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

    /// The game's keys are texts, and a key of another type is no row of the game's: the key of a table whose key is
    /// the rowid, or one that damage changed.
    static bool IsText(const Statement& a_statement, int a_column) {
        return sqlite3_column_type(a_statement.get(), a_column) == SQLITE_TEXT;
    }

    static std::string Text(const Statement& a_statement, int a_column) {
        const unsigned char* text = sqlite3_column_text(a_statement.get(), a_column);
        return {text, text + sqlite3_column_bytes(a_statement.get(), a_column)};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
    bool m_bOpenedReadOnly = false;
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

// A file that may not be read would otherwise fail to open as a damaged one does, and be set aside for a new one.
void SqlitePreferenceStore::RefuseWhatMayNotBeRead() const {
    const fs::path folder = m_file.parent_path();
    for (const auto& [place, rights] : {std::pair{folder, R_OK | X_OK}, {m_file, R_OK}, {LogOf(m_file), R_OK}}) {
        if (faccessat(AT_FDCWD, place.c_str(), rights, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
            throw DataAccessError(place.string(), std::strerror(errno));
    }
}

PreferenceValues SqlitePreferenceStore::Load() {
    m_database.reset();
    RefuseWhatMayNotBeRead();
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
                } catch (const std::exception& unreadable) {
                    damage = unreadable.what();  // Then it is as good as damaged.
                }
            }
        } catch (const std::exception& error) {
            damage = error.what();  // Not SQLite's: the file or its log holds what no reading of it foresaw.
        }
        Log::Error("The preferences in {} could not be opened: {}", m_file.string(), damage);
    }

    // Whatever fails in the salvage, the start goes on, and the damaged file is set aside all the same.
    PreferenceValues salvaged;
    try {
        if (onSalvageReading)
            onSalvageReading();
        salvaged = Salvage(source);
    } catch (const std::exception& error) {
        Log::Error("The salvage of the damaged preferences in {} failed: {}", source.string(), error.what());
    }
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
    if (SqlitePages::FileIsCutBesideItsLog(m_file))
        throw SqliteError(SQLITE_CORRUPT, "it is gone or shorter than a page, beside a write-ahead log with saves");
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
    const fs::path log = LogOf(m_file);
    // Every empty file holds the same bytes: one emptied again after its salvage is no salvage cut short. So an empty
    // copy aside is the file only beside the same log, or while the new file waits to take its place.
    std::error_code unsized;
    const bool bEmpty = fs::file_size(m_file, unsized) == 0 && !unsized;
    const bool bByItsBytes = !bEmpty || Exists(log) || Exists(WithSuffix(m_file, kSalvageSuffix));
    std::error_code error;
    for (fs::directory_iterator entry(m_file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& aside = entry->path();
        const std::string name = aside.filename().string();
        // A copy aside is the file only with the same log, or once the log has gone from beside it.
        if (name.starts_with(prefix) && !name.ends_with(kLogSuffix) &&
            (bByItsBytes ? AreTheSame(aside, m_file) : AreOneFile(aside, m_file)) &&
            (!Exists(log) || AreTheSame(LogOf(aside), log)))
            return aside;
    }
    return {};
}

// A new file takes the damaged one's place in steps that each leave the folder so that the next start finds either
// the damaged file where it was, with its log, or the new file alone:
//
// 1. The damaged file and its log get their names aside as second names of the same files (hard links), the log
//    first. The next start sees that the file is one of its own names aside, and salvages again from that name, which
//    has its log beside it whatever comes after. Where the file system has no second names, each is copied under a
//    name of its own, synced, and only then renamed to its name aside, so that a name aside never holds less than the
//    whole file; the next start knows a copy by its bytes.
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
    if (!Exists(m_file) && Exists(LogOf(m_file))) {
        // A file gone from beside its log is kept aside as an emptied one, so that a start that ends before the new
        // file takes its place finds its name aside again, and the log with it.
        Step("make the file that is gone");
        MakeEmptyFile(m_file);
    }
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
    Step("set the damaged file aside");
    const fs::path log = LogOf(m_file);
    fs::path aside = AsideNameOfTheFile();
    // A name aside whose log is some other file than the one beside the damaged file would lose one of the two.
    if (aside.empty() || (Exists(log) && Exists(LogOf(aside)) && !AreTheSame(LogOf(aside), log))) {
        // A log aside that is already this one was left by a start that ended before the file's second name.
        const auto isFree = [&](const fs::path& a_name) {
            return !Exists(a_name) && (!Exists(LogOf(a_name)) || AreTheSame(LogOf(a_name), log));
        };
        aside = WithSuffix(m_file, kAsideSuffix);
        for (int number = 2; !isFree(aside); ++number)
            aside = WithSuffix(m_file, fmt::format("{}-{}", kAsideSuffix, number));
    }
    if (Exists(log) && !AreTheSame(LogOf(aside), log))
        KeepAside(log, LogOf(aside), "log");
    if (Exists(m_file) && !AreTheSame(aside, m_file))
        KeepAside(m_file, aside, "file");
    // Names aside that a salvage cut short left may not be on the disk yet.
    SyncFolder();
    return aside;
}

void SqlitePreferenceStore::KeepAside(const fs::path& a_file, const fs::path& a_aside, std::string_view a_what) {
    Step(fmt::format("keep the {} aside", a_what));
    std::error_code error;
    fs::create_hard_link(a_file, a_aside, error);
    if (error && !MeansNoLinks(error))
        throw fs::filesystem_error("link", a_file, a_aside, error);
    if (error) {
        const fs::path copy = WithSuffix(m_file, kCopySuffix);
        try {
            CopyFile(a_file, copy);
            SyncFile(copy);
            Step(fmt::format("name the copy of the {}", a_what));
            fs::rename(copy, a_aside);
        } catch (...) {
            std::error_code ignored;
            fs::remove(copy, ignored);
            throw;
        }
    }
    // Before the next name aside, or a change in place, as a power cut could keep one without the other.
    SyncFolder();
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
        SyncFile(a_file);
    } catch (...) {
        std::error_code ignored;  // The space that it takes, on a disk that may be full.
        fs::remove(a_file, ignored);
        throw;
    }
}

// The standard library's copy gives a failed write as an input or output error, whatever the system's reason was: a
// full disk would not say so.
void SqlitePreferenceStore::CopyFile(const fs::path& a_from, const fs::path& a_to) {
    const auto failed = [&](const char* a_what) {
        return fs::filesystem_error(a_what, a_from, a_to, std::error_code(errno, std::generic_category()));
    };
    const Descriptor from(open(a_from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (from.Get() < 0 || fstat(from.Get(), &status) != 0)
        throw failed("cannot read the file to copy");
    Descriptor to(open(a_to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 07777));
    if (to.Get() < 0)
        throw failed("cannot make the copy");
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t read = ::read(from.Get(), buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw failed("cannot read the file to copy");
        if (read == 0)
            break;
        for (ssize_t written = 0; written < read;) {
            const ssize_t wrote = write(to.Get(), buffer.data() + written, static_cast<size_t>(read - written));
            if (wrote < 0 && errno != EINTR)
                throw failed("cannot copy file");
            written += std::max<ssize_t>(wrote, 0);
        }
    }
    // Some file systems report a full disk only when the file is closed.
    if (close(to.Release()) != 0)
        throw failed("cannot copy file");
}

void SqlitePreferenceStore::MakeEmptyFile(const fs::path& a_file) {
    const Descriptor made(open(a_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (made.Get() < 0)
        throw fs::filesystem_error("cannot make the file", a_file, std::error_code(errno, std::generic_category()));
}

void SqlitePreferenceStore::SyncFile(const fs::path& a_file) {
    const int descriptor = open(a_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw fs::filesystem_error("open", a_file, std::error_code(errno, std::generic_category()));
    const int synced = fsync(descriptor);
    const int error = errno;
    close(descriptor);
    if (synced != 0)
        throw fs::filesystem_error("fsync", a_file, std::error_code(error, std::generic_category()));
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
