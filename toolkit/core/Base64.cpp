/*
 * Both directions push bits into the low end of a 32-bit buffer and take them from the top, with
 * `held` counting those not yet taken. Used bits are never cleared: the mask with 63 or the cast
 * to char drops them.
 */
#include "toolkit/core/Base64.h"

#include <cstdint>
#include <stdexcept>

namespace Orlix::Base64 {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Encode(std::string_view a_bytes) {
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : a_bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6)
            text += kAlphabet[bits >> (held - 6) & 63];
    }
    // One byte left over leaves 2 bits and two leave 4; zeros fill them up to a last digit. "M"
    // becomes "TQ==".
    if (held > 0)
        text += kAlphabet[bits << (6 - held) & 63];
    // The outer remainder turns 4 into 0, so a text that is already a multiple of four gets no
    // padding.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string Decode(std::string_view a_text) {
    std::string digits(a_text);
    std::erase_if(digits, [](char a_character) {
        return std::string_view(" \t\r\n").find(a_character) != std::string_view::npos;
    });
    const size_t padded = digits.size();
    digits.erase(digits.find_last_not_of('=') + 1);
    // An '=' before the end is still in `digits` here and fails the alphabet test; "A===" fails
    // for its three padding signs.
    if (padded % 4 != 0 || padded - digits.size() > 2 || digits.find_first_not_of(kAlphabet) != std::string::npos)
        throw std::invalid_argument("The text is not valid Base64");

    std::string bytes;
    uint32_t bits = 0;
    int held = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<uint32_t>(kAlphabet.find(digit));
        for (held += 6; held >= 8; held -= 8)
            bytes += static_cast<char>(bits >> (held - 8));
    }
    return bytes;
}

}  // namespace Orlix::Base64
