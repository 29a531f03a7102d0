#include "toolkit/core/Unescape.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Orlix {
namespace {

using Code = std::optional<char32_t>;

constexpr std::string_view kControlLetters = "abefnrtv", kControls = "\a\b\x1b\f\n\r\t\v";
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kAfterSurrogates = 0xE000;

// Each Take function moves a_rest past what it has read.

Code TakeNumber(std::string_view& a_rest, int a_base, size_t a_leastDigits, size_t a_mostDigits) {
    unsigned value = 0;
    const char* end = a_rest.data() + std::min(a_mostDigits, a_rest.size());
    const auto digits = static_cast<size_t>(std::from_chars(a_rest.data(), end, value, a_base).ptr - a_rest.data());
    a_rest.remove_prefix(digits);
    return digits >= a_leastDigits ? Code(value) : std::nullopt;
}

Code TakeUtf16(std::string_view& a_rest) {
    const Code high = TakeNumber(a_rest, 16, 4, 4);
    if (!high || *high < kHighSurrogates || *high >= kAfterSurrogates)
        return high;
    if (*high >= kLowSurrogates || !a_rest.starts_with("\\u"))
        return std::nullopt;

    a_rest.remove_prefix(2);
    const Code low = TakeNumber(a_rest, 16, 4, 4);
    if (!low || *low < kLowSurrogates || *low >= kAfterSurrogates)
        return std::nullopt;
    return 0x10000 + ((*high - kHighSurrogates) << 10) + (*low - kLowSurrogates);
}

/// a_rest starts with the letter or digit after the backslash.
Code TakeEscape(std::string_view& a_rest) {
    const char kind = a_rest.front();
    if (const Code octal = TakeNumber(a_rest, 8, 1, 3))
        return *octal & 0xFF;

    a_rest.remove_prefix(1);
    if (const size_t control = kControlLetters.find(kind); control != std::string_view::npos)
        return kControls[control];
    if (kind == 'x')
        return TakeNumber(a_rest, 16, 2, 2);
    if (kind == 'u')
        return TakeUtf16(a_rest);
    if (kind == 'c' && !a_rest.empty() && std::isalpha(static_cast<unsigned char>(a_rest.front()))) {
        const char32_t control = a_rest.front() & 0x1F;
        a_rest.remove_prefix(1);
        return control;
    }
    return std::nullopt;
}

void AppendUtf8(std::string& a_text, char32_t a_code) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int followers = (a_code >= 0x80) + (a_code >= 0x800) + (a_code >= 0x10000);
    a_text += static_cast<char>(kLeads[followers] | a_code >> 6 * followers);
    while (followers-- > 0)
        a_text += static_cast<char>(0x80 | (a_code >> 6 * followers & 0x3F));
}

}  // namespace

std::optional<std::string> Unescape(std::string_view a_text) {
    std::string result;
    for (size_t slash = a_text.find('\\'); slash != std::string_view::npos; slash = a_text.find('\\')) {
        result += a_text.substr(0, slash);
        a_text.remove_prefix(slash + 1);
        if (a_text.empty())
            return std::nullopt;

        if (!std::isalnum(static_cast<unsigned char>(a_text.front())) && a_text.front() != '_') {
            result += a_text.front();
            a_text.remove_prefix(1);
        } else if (const Code code = TakeEscape(a_text)) {
            AppendUtf8(result, *code);
        } else {
            return std::nullopt;
        }
    }
    return result += a_text;
}

}  // namespace Orlix
