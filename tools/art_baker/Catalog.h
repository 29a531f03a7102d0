#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/art_baker/Json.h"

namespace Art {

/// The descriptions of all sprites and animations by address, in the form that content/art/README.md explains.
class Catalog {
public:
    /// Reads every JSON file directly in `a_artFolder`.
    Catalog(std::filesystem::path a_artFolder, std::filesystem::path a_flagFolder);

    /// Both throw when the address is taken.
    void AddSprite(const std::string& a_address, json::object a_description);
    void AddAnimation(const std::string& a_address, json::value a_animation);

    const std::map<std::string, json::object>& Sprites() const { return m_sprites; }
    const json::object& Animations() const { return m_animations; }
    const std::filesystem::path& ArtFolder() const { return m_artFolder; }
    bool HasFlag(const std::string& a_name) const;

    /// The description with every file, shape and other sprite that it names written into it as "markup" or
    /// "layers". Equal recipes paint equal pictures.
    json::object Recipe(const json::object& a_description) const;
    /// Throws when an animation shows a sprite that nobody described.
    void CheckAnimations() const;

private:
    json::object Expand(json::object a_layer, std::vector<double> a_parentSize, int a_depth) const;
    json::array Stack(const json::value& a_addresses, const std::vector<double>& a_size) const;
    std::filesystem::path FlagFile(std::string a_name) const;

    std::filesystem::path m_artFolder;
    std::filesystem::path m_flagFolder;
    std::map<std::string, json::object> m_sprites;
    json::object m_animations;
};

}  // namespace Art
