/*
 * Collects named pieces of land, either decoded from a TopoJSON file or made from an invented
 * map's shapes. For fills the multimap in one of these two ways, and Find then searches it by name
 * or by a point. A land of several islands has an entry for each of them under the same name.
 */
#include "tools/map_import/Atlas.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "tools/map_import/Json.h"

namespace MapImport {
namespace {

namespace json = boost::json;
using Arc = std::vector<Point>;

constexpr double kRoughCoastStep = 0.01;
// Stretches the pattern of the wiggle: a larger value makes broader bays.
constexpr double kRoughCoastBays = 0.3;

/// Lets longitudes run on past the date line, where they would otherwise jump round the globe.
void Unwrap(Ring& a_ring) {
    constexpr double kTurn = 360;
    // Each point is compared with the one before it, which is already corrected, so a shift
    // carries on along the ring. After 179, a longitude of -179 differs by -358, which rounds to
    // -1 turn, and becomes 181.
    for (size_t i = 1; i < a_ring.size(); ++i)
        a_ring[i].x -= kTurn * std::round((a_ring[i].x - a_ring[i - 1].x) / kTurn);
}

std::vector<Arc> DecodeArcs(const json::value& a_topology) {
    const Point scale = ToPoint(a_topology.at("transform").at("scale"));
    const Point translate = ToPoint(a_topology.at("transform").at("translate"));
    std::vector<Arc> arcs;
    for (const json::value& deltas : a_topology.at("arcs").as_array()) {
        Arc& arc = arcs.emplace_back();
        // Points are stored as steps from the one before, and each arc starts anew from zero. The
        // steps (5, 5) and (1, -2) give (5, 5) and (6, 3), which only then are scaled and moved.
        Point at(0);
        for (const json::value& delta : deltas.as_array()) {
            at += ToPoint(delta);
            arc.push_back(at * scale + translate);
        }
    }
    return arcs;
}

Piece JoinArcs(const json::value& a_polygon, const std::vector<Arc>& a_arcs) {
    Piece piece;
    for (const json::value& indices : a_polygon.as_array()) {
        Ring& ring = piece.emplace_back();
        for (const json::value& entry : indices.as_array()) {
            // An arc starts where the one before it ended. A complemented index runs it backwards.
            const int index = entry.to_number<int>();
            // The complement lets arc 0 run backwards too, which a minus sign could not express:
            // -1 stands for arc 0 and -3 for arc 2. Each arc's first point is left out, as it
            // repeats the end of the one before. The ring's own start comes back as the end of its
            // last arc.
            const Arc& arc = a_arcs.at(index < 0 ? ~index : index);
            if (index < 0)
                ring.insert(ring.end(), arc.rbegin() + 1, arc.rend());
            else
                ring.insert(ring.end(), arc.begin() + 1, arc.end());
        }
        // Done after joining, as the date line may also be crossed where two arcs meet.
        Unwrap(ring);
    }
    return piece;
}

}  // namespace

Atlas Atlas::For(const Description& a_map, const std::filesystem::path& a_folder) {
    Atlas atlas;
    // An invented map reads no file, so the folder does not matter for it.
    if (a_map.IsInvented())
        atlas.Invent(a_map);
    else
        atlas.ReadTopology(a_folder / a_map.atlas);
    return atlas;
}

std::vector<Piece> Atlas::Find(const LandName& a_name) const {
    if (const Point* place = std::get_if<Point>(&a_name)) {
        // A point finds just the one piece around it, not all pieces of that name. Names are
        // visited in order, so on land that belongs to both "USA" and "USA/TX" the country's piece
        // is found first. Only the coast is tested, so a point in a hole counts as inside.
        for (const auto& [name, piece] : m_pieces)
            if (Contains(piece.front(), *place))
                return {piece};
        throw std::runtime_error(fmt::format("there is no land at [{}, {}]", place->x, place->y));
    }

    const auto& name = std::get<std::string>(a_name);
    std::vector<Piece> pieces;
    for (auto [entry, end] = m_pieces.equal_range(name); entry != end; ++entry)
        pieces.push_back(entry->second);
    if (pieces.empty())
        throw std::runtime_error("there is no land called " + name);
    return pieces;
}

void Atlas::ReadTopology(const std::filesystem::path& a_file) {
    const json::value topology = ReadJson(a_file);
    const std::vector<Arc> arcs = DecodeArcs(topology);
    for (const std::string_view layer : {"countries", "subunits"}) {
        for (const json::value& land : topology.at("objects").at(layer).at("geometries").as_array()) {
            // Land without an id is kept, since a point can still find it.
            const json::value* id = land.as_object().if_contains("id");
            std::string name = id ? std::string(id->as_string()) : "";
            if (layer == "subunits")
                name = std::string(land.at("properties").at("gu").as_string()) + "/" + name;

            // Other types of geometry are passed over.
            if (land.at("type") == "Polygon")
                m_pieces.emplace(name, JoinArcs(land.at("arcs"), arcs));
            else if (land.at("type") == "MultiPolygon")
                for (const json::value& polygon : land.at("arcs").as_array())
                    m_pieces.emplace(name, JoinArcs(polygon, arcs));
        }
    }
    // Islets smaller than the file's precision have lost their coast.
    std::erase_if(m_pieces, [](const auto& a_entry) { return a_entry.second.empty(); });
}

void Atlas::Invent(const Description& a_map) {
    for (const auto& [name, shape] : a_map.shapes) {
        // The wiggle moves only the points of a ring, so long straight edges need points in
        // between before they can become rough.
        Ring coast = Subdivided(shape, kRoughCoastStep);
        for (Point& point : coast)
            point += a_map.roughness * Wiggle(point / kRoughCoastBays);
        m_pieces.emplace(name, Piece{coast});
    }
}

}  // namespace MapImport
