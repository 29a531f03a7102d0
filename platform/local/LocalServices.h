#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class Services;

/// Provides the ad, consent, analytics, attribution, notification and review services of a machine with no vendor
/// behind it. They need no account, key or network, and write only to that folder and to the preferences.
void ProvideLocalServices(Services& a_services, const std::filesystem::path& a_stateFolder);

/// Gives the text of an id in the player's language.
using TextLookup = std::function<std::string(std::string_view a_sid)>;

/// For the running application's ads and consent form, which show the bare ids without one.
void SetLocalTextLookup(TextLookup a_lookup);
