#pragma once

#include <string>
#include <string_view>

/// Standard Base64, padded and on one line.
namespace Orlix::Base64 {

std::string Encode(std::string_view a_bytes);
/// Skips white space. Throws std::invalid_argument for any other text that `Encode` could not have made.
std::string Decode(std::string_view a_text);

}  // namespace Orlix::Base64
