/*
 * Holds the texts of one language by id, and answers with the id itself where there is no text.
 * Init picks and stores the starting language and falls back to English when its data cannot be
 * loaded, while ChangeLanguage keeps the present language if loading fails. Both load through
 * LoadLanguage, take the data over in Adopt and only then set the timer postfixes, which are read
 * from the new table.
 */
#include "toolkit/data/Locale.h"

#include "platform/Device.h"
#include "platform/Text.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/SaveLoadData.h"
#include "toolkit/core/TimerFormat.h"

namespace Orlix {

std::string Locale::GetText(std::string_view a_sid) {
    return Get() ? Get()->Get(a_sid) : std::string(a_sid);
}

std::string Locale::Get(std::string_view a_sid) const {
    const std::string sid(Trim(a_sid));
    if (const auto found = m_currentLocaleTable.find(sid); found != m_currentLocaleTable.end())
        return found->second;
    // The insert succeeds once per id until a new table is built, so repeated lookups do not
    // repeat the warning.
    if (sid.starts_with(kIdPrefix) && m_missingIds.insert(sid).second)
        Log::Warning("Locale_{} has no text {}; the id is shown instead", EnumName(CurrentLanguage), sid);
    return sid;
}

Routine Locale::Init(Callback<bool> a_onDone, ELang a_lang) {
    SetLanguage(a_lang == ELang::NONE ? SystemLanguageToStr(Service<Device>().Language()) : a_lang);
    // Read back from storage because SetLanguage refuses NONE, which an unsupported system
    // language gives. The language stored earlier then stays in force.
    CurrentLanguage = Persistence::ELang();

    std::optional<LocaleData> data = co_await LoadLanguage(CurrentLanguage);
    if (!data && CurrentLanguage != ELang::EN) {
        Log::Error("Can't load locale {}. Try to load English", EnumName(CurrentLanguage));
        data = co_await LoadLanguage(ELang::EN);
    }
    if (data)
        Adopt(*data);

    *m_instance = this;
    SetTimePostfixes();
    a_onDone(data.has_value());
}

Routine Locale::ChangeLanguage(ELang a_lang) {
    const std::optional<LocaleData> data = co_await LoadLanguage(a_lang);
    if (!data)
        co_return;
    Adopt(*data);
    // Stores the language that the loaded data names, which Adopt has just set, and not a_lang.
    Persistence::SetELang(CurrentLanguage);
    SetTimePostfixes();
    // Raised last, so that subscribers already read the new texts and postfixes.
    e_onLanguageChangedEvent.Raise();
}

TaskOf<std::optional<LocaleData>> Locale::LoadLanguage(ELang a_lang) {
    co_await NextFrame();
    const std::string resource = fmt::format("Locale_{}", EnumName(a_lang));
    auto data = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(resource);
    // Rejected here, so that Adopt never sets CurrentLanguage to NONE.
    if (data && StrToLang(data->langCode) == ELang::NONE) {
        Log::Error("{} has the unknown langCode \"{}\"", resource, data->langCode);
        data.reset();
    }
    if (!data)
        Log::Error("[ERROR] Can't load Language Data with Lang = {}", EnumName(a_lang));
    co_return data;
}

void Locale::Adopt(const LocaleData& a_data) {
    InitLocaleDictionary(a_data);
    CurrentLanguage = StrToLang(a_data.langCode);
    // Chinese and Japanese draw the characters that they share differently.
    Service<Typesetter>().SetLanguage(a_data.langCode);
}

void Locale::InitLocaleDictionary(const LocaleData& a_data) {
    if (a_data.data.empty())
        return;
    m_currentLocaleTable.clear();
    m_missingIds.clear();
    for (const LocaleEntry& row : a_data.data) {
        // Of two rows with one sid the first wins.
        if (!row.sid.empty())
            m_currentLocaleTable.try_emplace(row.sid, row.localeString);
    }
}

// Changes the stored choice and CurrentLanguage, but loads nothing: the table keeps its texts
// until Init or ChangeLanguage replaces them.
void Locale::SetLanguage(ELang a_lang) {
    if (a_lang == ELang::NONE) {
        Log::Error("Unable to set language: {}", EnumName(a_lang));
        return;
    }
    Persistence::SetELang(a_lang);
    if (Get())
        Get()->CurrentLanguage = a_lang;
}

Locale::ELang Locale::SystemLanguageToStr(ESystemLanguage a_language) {
    return StrToLang(LocaleCode(a_language));
}

Locale::ELang Locale::StrToLang(std::string_view a_code) {
    return ParseEnum<ELang>(a_code).value_or(ELang::NONE);
}

void Locale::SetTimePostfixes() const {
    // One text carries all the postfixes: "d,h,m" is split into three, in that order.
    TimerFormat::SetTimePostfixes(Split(Get("SID_TIME_FORMAT"), ','));
}

}  // namespace Orlix
