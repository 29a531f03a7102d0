#pragma once

#include <string_view>
#include <vector>

namespace Tarvex {

/// The pieces of a campaign's name between its underscores, the empty ones too.
inline std::vector<std::string_view> SplitCampaignName(std::string_view a_text) {
    std::vector<std::string_view> pieces;
    for (size_t end = a_text.find('_'); end != std::string_view::npos; end = a_text.find('_')) {
        pieces.push_back(a_text.substr(0, end));
        a_text.remove_prefix(end + 1);
    }
    pieces.push_back(a_text);
    return pieces;
}

}  // namespace Tarvex
