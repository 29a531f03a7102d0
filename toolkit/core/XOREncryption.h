#pragma once

#include <string>
#include <string_view>

/// The string cipher of saved records. It keeps a save from being read or edited at a glance, and no more.
/// An empty key throws std::invalid_argument.
class XOREncryption {
public:
    /// Base64 of the text's bytes, each combined with the key's.
    static std::string Encrypt(std::string_view a_value, std::string_view a_key);
    /// Bytes that are not UTF-8 become replacement characters. Throws std::invalid_argument unless it is given Base64.
    static std::string Decrypt(std::string_view a_value, std::string_view a_key);
    /// Combines, in place, every byte with the key repeated from the start.
    static std::string& Encode(std::string& a_bytes, std::string_view a_key);

    /// A random GUID that stays the same for this run of the application.
    static const std::string& SessionKey();
};

/// A random GUID in its 36-character form.
std::string NewGuid();
