/*
 * Writes the descriptions of bodies, hats, items, trophies and faces into the catalog, from tables
 * rather than by hand. For each sector code AddLooks asks LookOf for a Look, which RowOf assembles
 * from defaults and named choices, and the small builder functions turn that Look into layers. The
 * only painting done here is a tiny sample of a flag, to find its colours. Both Add methods have
 * to run before the catalog is baked, and once each, because the catalog refuses an address it
 * already has.
 */
#include "tools/art_baker/Characters.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/art_baker/Catalog.h"
#include "tools/art_baker/Painter.h"

namespace Art {
namespace {

constexpr int kBall = 224;
// Leaves (256 - 224) / 2 = 16 pixels round the ball on every side.
constexpr int kBodySize = 256;
/// Faces, hats and items are drawn in a frame of two balls square, with more room above the body than below.
constexpr int kFrameSize = 2 * kBall;
// Counted from the bottom: 179.2 of the 448 pixels lie below the pivot and 268.8 above it.
constexpr double kFramePivotY = 0.4;
constexpr int kTrophySize = 272;
constexpr const char* kRimLight = "#eef3ff";

constexpr int kFlagSampleSize = 24;
constexpr double kLeastMainChroma = 0.25;
constexpr double kLeastSecondDistance = 0.45;

json::object Svg(const std::string& a_name) {
    return {{"svg", "characters/" + a_name + ".svg"}};
}

json::object Svg(const std::string& a_name, const Look& a_look) {
    json::object layer = Svg(a_name);
    // These fill ${main} and ${second} in the drawing, along with their .light and .dark shades.
    layer["with"] = {{"main", a_look.main.ToText()}, {"second", a_look.second.ToText()}};
    return layer;
}

// Members of a_members replace those of the same name, which is how RowOf lets later tables win.
json::object With(json::object a_layer, const json::object& a_members) {
    for (const auto& member : a_members)
        a_layer[member.key()] = member.value();
    return a_layer;
}

/// An item or a trophy is an emoji, or the name of one of our own drawings.
json::object Thing(const std::string& a_name) {
    // The first byte decides. An emoji outside ASCII starts with a byte above 127, which is no
    // letter in the C locale and, without the cast, could reach isalpha as a negative number.
    return std::isalpha(static_cast<unsigned char>(a_name[0])) ? Svg("things/" + a_name)
                                                               : json::object{{"emoji", a_name}};
}

// One size, scale and pivot for everything worn or held makes the parts line up when they are
// drawn at the same point. Trimming does not disturb this, because PaintAndSave recomputes the
// pivot for the part it keeps.
json::object InFrame(json::array a_layers) {
    return {{"size", kFrameSize},
            {"pixelsPerUnit", kBall},
            {"pivot", {0.5, kFramePivotY}},
            {"trim", true},
            {"layers", std::move(a_layers)}};
}

json::object Body(const Look& a_look) {
    constexpr int margin = (kBodySize - kBall) / 2;
    return {
        {"size", kBodySize},
        {"pixelsPerUnit", kBall},
        {"layers", {With(a_look.skin, {{"ball", true}, {"box", {margin, margin, kBall, kBall}}}), Svg("body_light")}}};
}

// The outline belongs to the whole frame here, so it runs round the finished hat; Item outlines
// the thing alone and not the hand.
json::object Hat(const Look& a_look) {
    return With(InFrame({Svg("hats/" + a_look.hat, a_look), With(Svg("hat_light"), {{"inside", true}})}),
                {{"outline", 3}, {"outlineColor", kRimLight}});
}

json::object Item(const Look& a_look) {
    // The box is centred on (352, 300), which is 128 pixels right of the pivot and about 31 below
    // it, just beyond the ball's radius of 112.
    return InFrame({With(Thing(a_look.item),
                         {{"box", {282, 230, 140, 140}}, {"turn", 10}, {"outline", 4}, {"outlineColor", kRimLight}}),
                    Svg("hand")});
}

json::object Trophy(const Look& a_look) {
    return {{"size", kTrophySize},
            {"layers",
             {Svg("globe_back", a_look), With(Thing(a_look.trophy), {{"box", {64, 44, 144, 144}}}),
              Svg("globe_front", a_look), With(a_look.skin, {{"ball", true}, {"box", {114, 212, 44, 44}}})}}};
}

/// The flag's commonest strong colour, and the commonest that stands out from that one.
std::pair<Color, Color> ColorsOf(const Bitmap& a_flag) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < a_flag.Height(); ++y) {
        for (int x = 0; x < a_flag.Width(); ++x)
            ++counts[a_flag.Pixel(x, y)];
    }
    const auto commonest = [&](auto a_suits) {
        // White is the answer when no colour suits.
        Color best{1, 1, 1};
        int most = 0;
        for (const auto& [pixel, count] : counts) {
            // The map is sorted by pixel value and only a higher count replaces the best, so a tie
            // goes to the lower value on every run.
            if (count > most && a_suits(Color::FromRgb(pixel))) {
                best = Color::FromRgb(pixel);
                most = count;
            }
        }
        return best;
    };
    // The threshold bars white, greys and black from being the main colour, however much of the
    // flag they cover. The second colour may be one of them: red and white are about 1.41 apart.
    const Color main = commonest([](Color a_color) { return a_color.Chroma() > kLeastMainChroma; });
    return {main, commonest([&](Color a_color) { return a_color.DistanceTo(main) > kLeastSecondDistance; })};
}

/// FNV-1a, which unlike std::hash is the same on every machine.
std::uint32_t Hash(const std::string& a_text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : a_text)
        hash = (hash ^ letter) * 16777619u;
    return hash;
}

std::string CountryOf(const std::string& a_code) {
    // "US-CA" gives "US". Without a '-' find returns npos and substr keeps the whole code.
    return a_code.substr(0, a_code.find('-'));
}

}  // namespace

Characters::Characters(Catalog& a_catalog)
    : m_catalog(a_catalog),
      m_looks(ReadJson(a_catalog.ArtFolder() / "characters/looks.json").as_object()),
      m_defaults(ReadJson(a_catalog.ArtFolder() / "characters/defaults.json").as_object()) {}

// Builds the row in layers, each overriding the one before: hashed defaults, then what the table
// names for the country, then for the code itself.
json::object Characters::RowOf(const std::string& a_code, const std::string& a_country) const {
    json::object row;
    for (const auto& member : m_defaults) {
        const json::array& choices = member.value().as_array();
        // Hashing the member's name along with the country keeps the choices apart, so that
        // countries with the same hat need not share the item. Every list needs at least one
        // choice, and a change in its length can reassign countries that name none.
        row[member.key()] = choices.at(Hash(a_country + std::string(member.key())) % choices.size());
    }
    // A flag takes the place of the default pattern and colours. This has to precede the loop
    // below, so that a pattern or colours named in the table still count.
    if (m_catalog.HasFlag(a_country)) {
        row.erase("pattern");
        row.erase("colors");
    }
    for (const std::string& code : {a_country, a_code}) {
        if (const json::value* named = m_looks.if_contains(code))
            row = With(std::move(row), named->as_object());
    }
    return row;
}

Look Characters::LookOf(const std::string& a_code) const {
    const std::string country = CountryOf(a_code);
    const json::object row = RowOf(a_code, country);
    Look look{
        .skin = {{"flag", country}}, .hat = Text(row, "hat"), .item = Text(row, "item"), .trophy = Text(row, "trophy")};

    if (const json::value* colors = row.if_contains("colors")) {
        look.main = Color::Parse(colors->at(0).as_string());
        look.second = Color::Parse(colors->at(1).as_string());
    } else {
        // Reached when the row has no colours, as for a country with a flag and none named. The
        // flag is painted at 24 by 24 pixels, enough to count its colours cheaply.
        std::tie(look.main, look.second) =
            ColorsOf(Paint(m_catalog.Recipe(With(look.skin, {{"size", kFlagSampleSize}}))));
    }
    if (row.contains("pattern")) {
        // Comes after the colours are settled, since Svg copies main and second into the layer.
        look.skin = Svg("patterns/" + Text(row, "pattern"), look);
        // A pattern needs three colours listed in the row; those sampled from a flag do not serve,
        // and at() throws without the list.
        look.skin["with"].as_object()["third"] = row.at("colors").at(2);
    }
    return look;
}

void Characters::AddLooks(const json::object& a_countries) {
    // Both sets outlive the loop over maps, because a code may appear on several maps while its
    // body, hat and item are described once. Trophies carry the map's name and need no such check.
    std::set<std::string> bodies;
    std::set<std::string> dressed;
    for (const auto& map : a_countries) {
        for (const json::value& sector : map.value().as_array()) {
            const std::string code = Text(sector.as_object(), "code");
            const Look look = LookOf(code);
            m_catalog.AddSprite("Tropheys_" + std::string(map.key()) + "[" + code + "]", Trophy(look));
            // For a code without '-' both names are equal and the second insert fails. Otherwise
            // the country's body takes the look of the first of its codes to come up.
            for (const std::string& name : {CountryOf(code), code}) {
                if (bodies.insert(name).second)
                    m_catalog.AddSprite("Bodies[" + name + "]", Body(look));
            }
            if (dressed.insert(code).second) {
                m_catalog.AddSprite("Hats[" + code + "_LVL1]", Hat(look));
                m_catalog.AddSprite("HandheldObjects[" + code + "_LVL2]", Item(look));
            }
        }
    }
}

void Characters::AddFaces() {
    const json::value faces = ReadJson(m_catalog.ArtFolder() / "characters/faces.json");
    for (const auto& face : faces.as_object()) {
        const std::string name = face.key();
        const json::array& frames = face.value().at("frames").as_array();
        const auto address = [&](std::size_t a_frame) { return "Faces[" + name + "_" + std::to_string(a_frame) + "]"; };

        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            json::array layers;
            for (const auto& feature : json::value_to<std::vector<std::string>>(frames[frame]))
                layers.push_back(Svg("faces/" + feature));
            m_catalog.AddSprite(address(frame), InFrame(std::move(layers)));
        }

        const auto clip = [&](const char* a_name) {
            json::array steps;
            // A step is a pair of frame number and seconds: [2, 0.5] shows the sprite of frame 2
            // for half a second. The number is not compared with the frames here; CheckAnimations
            // finds a step whose sprite does not exist.
            for (const json::value& step : face.value().at(a_name).as_array())
                steps.push_back({{"sprite", address(step.at(0).to_number<std::size_t>())}, {"seconds", step.at(1)}});
            return steps;
        };
        m_catalog.AddAnimation("Faces/" + name, json::object{{"idle", clip("idle")},
                                                             {"triggers", json::object{{"CONNECT", clip("cheer")}}}});
    }
}

}  // namespace Art
