#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/map_import/Description.h"

namespace MapImport {

/// One connected piece of land: its coast, then its holes.
using Piece = std::vector<Ring>;

/// The land that a description can name: countries ("PRT") and states ("USA/TX") from a TopoJSON file, or the shapes
/// of an invented map.
class Atlas {
public:
    static Atlas For(const Description& a_map, const std::filesystem::path& a_folder);

    /// Throws when there is no such land.
    std::vector<Piece> Find(const LandName& a_name) const;

private:
    void ReadTopology(const std::filesystem::path& a_file);
    void Invent(const Description& a_map);

    std::multimap<std::string, Piece> m_pieces;
};

}  // namespace MapImport
