#pragma once

#include <filesystem>
#include <string>

#include "tools/art_baker/Color.h"
#include "tools/art_baker/Json.h"

namespace Art {

class Catalog;

/// What the stars of one sector look like.
struct Look {
    json::object skin;  ///< The layer that is printed on the body.
    Color main;
    Color second;
    std::string hat;
    std::string item;
    std::string trophy;
};

/// The star characters, from the tables in content/art/characters.
class Characters {
public:
    explicit Characters(Catalog& a_catalog);

    /// What the tables say of the code. For the rest, what they say of its part before the '-', and failing that a
    /// choice that depends on the code alone.
    Look LookOf(const std::string& a_code) const;

    /// Describes the body, hat, item and trophy of every code in `a_countries`, the sectors listed by map.
    void AddLooks(const json::object& a_countries);
    /// Describes each face's frames and its animation.
    void AddFaces();

private:
    json::object RowOf(const std::string& a_code, const std::string& a_country) const;

    Catalog& m_catalog;
    json::object m_looks;
    json::object m_defaults;
};

}  // namespace Art
