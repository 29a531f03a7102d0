#pragma once

#include <memory>
#include <string_view>

#include "platform/Content.h"

namespace Orlix {

/// Reads one of the toolkit's configuration assets from a content file, and lets it build its tables.
/// Members that the author left out keep their defaults. Throws ContentError.
template <class Config>
std::shared_ptr<const Config> LoadConfig(std::string_view a_file) {
    auto config = std::make_shared<Config>(Service<Content>().Load<Config>(a_file, EJsonMode::LENIENT));
    if constexpr (requires { config->OnEnable(); })
        config->OnEnable();
    return config;
}

}  // namespace Orlix
