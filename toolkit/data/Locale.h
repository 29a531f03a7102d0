#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PerApp.h"
#include "platform/Task.h"
#include "toolkit/core/Constants.h"
#include "toolkit/core/Strings.h"

enum class ESystemLanguage;

namespace Orlix {

struct LocaleEntry {
    std::string sid;
    std::string localeString;

    JSON_RECORD(LocaleEntry, sid, localeString)
};

/// The contents of one locale file.
struct LocaleData {
    std::string langCode;
    std::vector<LocaleEntry> data;

    std::string GetFileName(bool a_json) const { return "Locale_" + langCode + (a_json ? ".json" : ".bytes"); }

    JSON_RECORD(LocaleData, langCode, data)
};

/// Every text that the player reads, by id, in the device's language.
class Locale : public Component {
public:
    using ELang = Constants::ELang;

    ELang CurrentLanguage = ELang::NONE;
    /// Raised after `ChangeLanguage` has succeeded.
    Event<> e_onLanguageChangedEvent;

    /// The one that has finished its start-up load, or null.
    static Locale* Get() { return m_instance->Get(); }

    /// Every id begins with it.
    static constexpr std::string_view kIdPrefix = "SID_";

    /// The text of an id. An id that has none stands for itself, as every id does until the start-up load is over;
    /// once it is over, each such id is logged the first time it is asked for.
    static std::string GetText(std::string_view a_sid);
    /// The same with its placeholders filled, which never throws.
    template <class... Args>
    static std::string Format(std::string_view a_sid, const Args&... a_args) {
        return FormatText(GetText(a_sid), a_args...);
    }
    std::string Get(std::string_view a_sid) const;

    /// Loads the language (NONE: the device's), or else English. On a later frame the callback always hears whether
    /// either could be loaded.
    Routine Init(Callback<bool> a_onDone, ELang a_lang = ELang::NONE);
    /// Loads another language. When that fails, nothing changes.
    Routine ChangeLanguage(ELang a_lang);
    /// Stores the choice without loading anything. NONE is refused.
    static void SetLanguage(ELang a_lang);

    static ELang SystemLanguageToStr(ESystemLanguage a_language);
    /// NONE for a code that names no language.
    static ELang StrToLang(std::string_view a_code);

    /// Hands this language's unit letters to TimerFormat.
    void SetTimePostfixes() const;

private:
    TaskOf<std::optional<LocaleData>> LoadLanguage(ELang a_lang);
    void Adopt(const LocaleData& a_data);
    void InitLocaleDictionary(const LocaleData& a_data);

    static inline PerApp<Ref<Locale>> m_instance;
    std::unordered_map<std::string, std::string> m_currentLocaleTable;
    /// The ids asked for that the table lacks, each logged once.
    mutable std::unordered_set<std::string> m_missingIds;
};

}  // namespace Orlix
