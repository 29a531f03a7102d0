#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Event.h"
#include "platform/Service.h"

/// The languages that the platform tells apart.
enum class ESystemLanguage {
    UNKNOWN,
    CHINESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    ENGLISH,
    FRENCH,
    GERMAN,
    HINDI,
    INDONESIAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    PORTUGUESE,
    RUSSIAN,
    SPANISH,
    TURKISH,
};

/// The code that the texts of a language go by, as in the names of the locale files ("JA"): "EN" for a language that
/// the game has no texts in.
constexpr std::string_view LocaleCode(ESystemLanguage a_language) {
    using enum ESystemLanguage;
    constexpr std::pair<ESystemLanguage, std::string_view> kCodes[] = {
        {CHINESE, "ZH"},
        {CHINESE_SIMPLIFIED, "ZH"},
        {CHINESE_TRADITIONAL, "ZH"},
        {FRENCH, "FR"},
        {GERMAN, "DE"},
        {HINDI, "HI"},
        {INDONESIAN, "ID"},
        {ITALIAN, "IT"},
        {JAPANESE, "JA"},
        {KOREAN, "KO"},
        {PORTUGUESE, "PT"},
        {RUSSIAN, "RU"},
        {SPANISH, "ES"},
        {TURKISH, "TR"},
    };
    for (const auto& [language, code] : kCodes) {
        if (language == a_language)
            return code;
    }
    return "EN";
}

struct MemoryFigures {
    std::int64_t availableBytes = 0;
    std::int64_t totalBytes = 0;
};

/// The machine that the game runs on.
class Device : public PlatformService {
public:
    virtual ESystemLanguage Language() const = 0;
    /// Empty when the figures cannot be had.
    virtual std::optional<MemoryFigures> Memory() const = 0;
    /// Whether there is a network at all. It may still not lead to the internet.
    virtual bool IsNetworkReachable() const = 0;
    /// Where the game may keep files of its own, without a closing slash.
    virtual std::string DataFolder() const = 0;

    /// Hands the address to the browser, or to whatever else opens its kind. Does not wait for it: on a later frame,
    /// a_onOpened hears whether the page was opened, and false when the address was refused or nothing could open it.
    virtual void OpenUrl(const std::string& a_url, Callback<bool> a_onOpened) = 0;
    /// The light haptic impact. Nothing on a device that cannot vibrate.
    virtual void PlayLightImpact() = 0;
};
