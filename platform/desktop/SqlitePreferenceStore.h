#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Preferences.h"

/// Preferences in one SQLite file, which a crash or a power cut leaves as the last finished write made it.
///
/// The game always starts: a file that fails SQLite's integrity check is set aside under another name, never deleted
/// or written over, and a new file with every row that any reading of it still gives takes its place, all or nothing.
/// A folder that cannot be written is read and then tried again by every write.
class SqlitePreferenceStore : public PreferenceStore {
public:
    /// Claims the file's folder for as long as this lives. Throws DataInUseError when another store has it.
    explicit SqlitePreferenceStore(std::filesystem::path a_file);
    ~SqlitePreferenceStore() override;

    /// Throws DataInUseError when some other program holds the file, and DataAccessError, touching nothing, when this
    /// one may not read the file, its log or its folder.
    PreferenceValues Load() override;
    void Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) override;

    /// For tests: called with the name of each step of putting a salvaged file in place, just before it is taken, so
    /// that a test can end the process or fail the step there.
    std::function<void(std::string_view a_step)> onSalvageStep;
    /// For tests: called as the salvage begins to read the damaged file, so that a test can fail the reading as memory
    /// running out would.
    std::function<void()> onSalvageReading;

private:
    class Database;

    void ClaimFolder();
    void RefuseWhatMayNotBeRead() const;
    PreferenceValues Open();
    PreferenceValues ReadWithoutWriting() const;
    /// Every row that some reading of the file and its log still gives, however damaged they are.
    static PreferenceValues Salvage(const std::filesystem::path& a_file);
    static Database ReadOnly(const std::filesystem::path& a_file);
    /// The name under which the file is already kept aside, when a salvage ended before the new file took its place.
    std::filesystem::path AsideNameOfTheFile() const;
    /// Keeps the damaged file and its log aside, and puts a new file holding exactly these values in their place.
    void ReplaceWith(const PreferenceValues& a_values);
    std::filesystem::path SetAside();
    /// Gives the file a name aside: a second name, or a whole copy where the file system has no second names.
    void KeepAside(const std::filesystem::path& a_file, const std::filesystem::path& a_aside, std::string_view a_what);
    void WriteNewFile(const std::filesystem::path& a_file, const PreferenceValues& a_values);
    /// Throws the system's own reason where a step fails, among them a full disk.
    static void CopyFile(const std::filesystem::path& a_from, const std::filesystem::path& a_to);
    static void MakeEmptyFile(const std::filesystem::path& a_file);
    static void SyncFile(const std::filesystem::path& a_file);
    void Step(std::string_view a_step);
    void SyncFolder() const;

    std::filesystem::path m_file;
    int m_folderLock = -1;
    std::unique_ptr<Database> m_database;
    bool m_fileIsUnreadable = false;
};
