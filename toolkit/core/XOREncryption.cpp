#include "toolkit/core/XOREncryption.h"

#include <stdexcept>

#include "platform/Format.h"
#include "platform/PerApp.h"
#include "platform/Random.h"
#include "toolkit/core/Base64.h"

namespace {

const PerApp<std::string> s_sessionKey;

/// The length of the UTF-8 sequence that the bytes start with; 0 when they start with none.
size_t SequenceLength(std::string_view a_bytes) {
    const unsigned char lead = a_bytes.front();
    if (lead < 0x80)
        return 1;
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || a_bytes.size() < length)
        return 0;

    char32_t code = lead & 0x7F >> length;
    for (const unsigned char next : a_bytes.substr(1, length - 1)) {
        if (next >> 6 != 0b10)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool bSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLowestOfLength[length] && code <= 0x10FFFF && !bSurrogate ? length : 0;
}

std::string AsUtf8(std::string_view a_bytes) {
    std::string text;
    while (!a_bytes.empty()) {
        const size_t length = SequenceLength(a_bytes);
        text += length > 0 ? a_bytes.substr(0, length) : "\uFFFD";
        a_bytes.remove_prefix(length > 0 ? length : 1);
    }
    return text;
}

}  // namespace

std::string XOREncryption::Encrypt(std::string_view a_value, std::string_view a_key) {
    std::string bytes(a_value);
    return Orlix::Base64::Encode(Encode(bytes, a_key));
}

std::string XOREncryption::Decrypt(std::string_view a_value, std::string_view a_key) {
    std::string bytes = Orlix::Base64::Decode(a_value);
    return AsUtf8(Encode(bytes, a_key));
}

std::string& XOREncryption::Encode(std::string& a_bytes, std::string_view a_key) {
    if (a_key.empty())
        throw std::invalid_argument("The cipher key is empty");
    for (size_t i = 0; i < a_bytes.size(); ++i)
        a_bytes[i] ^= a_key[i % a_key.size()];
    return a_bytes;
}

const std::string& XOREncryption::SessionKey() {
    if (s_sessionKey->empty())
        *s_sessionKey = NewGuid();
    return *s_sessionKey;
}

std::string NewGuid() {
    const uint64_t high = Random::Bits();
    const uint64_t low = Random::Bits();
    // The fixed bits say that it is a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}
