#pragma once

#include <filesystem>
#include <memory>

#include "platform/Preferences.h"

/// Preferences in one SQLite file, which a crash or a power cut leaves as the last finished write made it.
///
/// The game always starts: a file that cannot be read is moved aside under another name, never deleted or written
/// over, and a folder that cannot be written is read and then tried again by every write.
class SqlitePreferenceStore : public PreferenceStore {
public:
    /// Claims the file's folder for as long as this lives. Throws DataInUseError when another store has it.
    explicit SqlitePreferenceStore(std::filesystem::path a_file);
    ~SqlitePreferenceStore() override;

    /// Throws DataInUseError when some other program holds the file.
    PreferenceValues Load() override;
    void Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) override;

private:
    class Database;

    void ClaimFolder();
    PreferenceValues Open();
    PreferenceValues ReadWithoutWriting() const;
    /// Whatever rows of a damaged file can still be read; none when it cannot be opened.
    PreferenceValues Salvage() const;
    Database ReadOnly() const;
    void MoveAside();

    std::filesystem::path m_file;
    int m_folderLock = -1;
    std::unique_ptr<Database> m_database;
    bool m_fileIsUnreadable = false;
};
