/*
 * Keeps the descriptions of sprites and animations and expands them into recipes that can be
 * painted without reading further files. The constructor fills both tables from JSON, and
 * AddSprite and AddAnimation take further entries later. Recipe walks a description's layers
 * through Expand, which calls itself for nested layers and uses Stack to turn references to other
 * sprites into layers. References are looked up only at that point, so a description may name a
 * sprite that is added after it. Expansion works on copies and leaves the catalog unchanged.
 */
#include "tools/art_baker/Catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/art_baker/Color.h"
#include "tools/art_baker/Shapes.h"

namespace Art {
namespace {

// A sprite inside a sprite takes two levels, the layer that Stack wraps round it and the sprite
// itself, so six can nest in one another below the outermost.
constexpr int kDeepestNesting = 12;

/// Replaces each ${name}, ${name.light} and ${name.dark} with that member of the layer's "with".
std::string FillIn(std::string a_svg, const json::object& a_layer) {
    const json::object none;
    const json::object& values = a_layer.contains("with") ? a_layer.at("with").as_object() : none;
    for (auto start = a_svg.find("${"); start != std::string::npos; start = a_svg.find("${", start + 1)) {
        const auto end = a_svg.find('}', start);
        const std::string blank = a_svg.substr(start + 2, end - start - 2);
        // "${main.dark}" gives the name "main", and the suffix then decides the shade. Without a
        // suffix the value is pasted as it stands and need not be a colour.
        const std::string name = blank.substr(0, blank.find('.'));
        if (!values.contains(name))
            throw std::runtime_error(fmt::format("\"with\" lacks \"{}\" for {}", name, Text(a_layer, "svg")));
        std::string value = Text(values, name);
        if (blank.ends_with(".light"))
            value = Color::Parse(value).Lighter().ToText();
        else if (blank.ends_with(".dark"))
            value = Color::Parse(value).Darker().ToText();
        a_svg.replace(start, end + 1 - start, value);
    }
    return a_svg;
}

}  // namespace

Catalog::Catalog(std::filesystem::path a_artFolder, std::filesystem::path a_flagFolder)
    : m_artFolder(std::move(a_artFolder)), m_flagFolder(std::move(a_flagFolder)) {
    for (const auto& path : JsonFilesIn(m_artFolder)) {
        const json::value file = ReadJson(path);
        for (const auto& [address, description] : file.as_object()) {
            if (!description.is_object())
                throw std::runtime_error(fmt::format("{}: {} is no object", path.string(), std::string(address)));
            // Only the member "idle" tells an animation from a sprite.
            if (description.get_object().contains("idle"))
                AddAnimation(address, description);
            else
                AddSprite(address, description.get_object());
        }
    }
}

void Catalog::AddSprite(const std::string& a_address, json::object a_description) {
    if (!m_sprites.emplace(a_address, std::move(a_description)).second)
        throw std::runtime_error(a_address + " is described twice");
}

void Catalog::AddAnimation(const std::string& a_address, json::value a_animation) {
    // emplace leaves existing triggers alone and gives the others an empty object, which
    // CheckAnimations relies on.
    a_animation.as_object().emplace("triggers", json::object());
    if (!m_animations.emplace(a_address, std::move(a_animation)).second)
        throw std::runtime_error(a_address + " is described twice");
}

bool Catalog::HasFlag(const std::string& a_name) const {
    return std::filesystem::exists(FlagFile(a_name));
}

json::object Catalog::Recipe(const json::object& a_description) const {
    if (!a_description.contains("size"))
        throw std::runtime_error("has no \"size\"");
    return Expand(a_description, Numbers(a_description, "size", {0, 0}), 0);
}

void Catalog::CheckAnimations() const {
    for (const auto& animation : m_animations) {
        // Works on a copy, so that the idle clip can join the triggers in one loop without ending
        // up in the index.
        json::object clips = animation.value().at("triggers").as_object();
        clips["idle"] = animation.value().at("idle");
        for (const auto& clip : clips) {
            for (const json::value& frame : clip.value().as_array()) {
                const std::string sprite = Text(frame.as_object(), "sprite");
                if (!m_sprites.contains(sprite))
                    throw std::runtime_error(fmt::format("{}: no sprite {}", std::string(animation.key()), sprite));
            }
        }
    }
}

json::object Catalog::Expand(json::object a_layer, std::vector<double> a_parentSize, int a_depth) const {
    // Sprites that refer to each other in a circle would otherwise expand without end.
    if (a_depth > kDeepestNesting)
        throw std::runtime_error("contains itself");
    // "box" places the layer in its parent's coordinates, and "size" sets the coordinates for its
    // own children. Without a box the layer covers the parent, and without a size it keeps the
    // parent's scale.
    const auto box = Numbers(a_layer, "box", {0, 0, a_parentSize[0], a_parentSize[1]});
    const auto size = Numbers(a_layer, "size", {box[2], box[3]});

    // Must come before the test for "layers", so that the stacked sprites are expanded like layers
    // written out by hand.
    if (a_layer.contains("sprites"))
        a_layer.emplace("layers", Stack(a_layer.at("sprites"), size));

    // The first match wins: a layer that has "layers" gets no markup from its other members.
    if (json::value* layers = a_layer.if_contains("layers")) {
        for (json::value& layer : layers->as_array())
            layer = Expand(layer.as_object(), size, a_depth + 1);
    } else if (a_layer.contains("svg")) {
        a_layer.emplace("markup", FillIn(ReadFile(m_artFolder / Text(a_layer, "svg")), a_layer));
    } else if (a_layer.contains("flag")) {
        a_layer.emplace("markup", ReadFile(FlagFile(Text(a_layer, "flag"))));
    } else if (a_layer.contains("rounded")) {
        a_layer.emplace("markup", Shapes::Rounded(a_layer, box[2], box[3]));
    } else if (a_layer.contains("path")) {
        a_layer.emplace("markup", Shapes::Path(a_layer));
    } else if (a_layer.contains("stars")) {
        a_layer.emplace("markup", Shapes::Stars(a_layer, box[2], box[3]));
    } else if (!a_layer.contains("emoji") && !a_layer.contains("text") && !a_layer.contains("markup")) {
        throw std::runtime_error("a layer names nothing to draw");
    }
    return a_layer;
}

/// The sprites as layers, as the game would draw them at the middle of a box that is one unit across.
json::array Catalog::Stack(const json::value& a_addresses, const std::vector<double>& a_size) const {
    json::array layers;
    for (const auto& address : json::value_to<std::vector<std::string>>(a_addresses)) {
        const auto found = m_sprites.find(address);
        if (found == m_sprites.end())
            throw std::runtime_error("no sprite " + address);
        const json::object& sprite = found->second;
        const auto size = Numbers(sprite, "size", {0, 0});
        const auto pivot = Numbers(sprite, "pivot", {0.5, 0.5});
        // Without "pixelsPerUnit" the sprite counts as one unit wide and so fills the width of the
        // box.
        const double unit = Number(sprite, "pixelsPerUnit", size[0]);
        const double width = size[0] / unit * a_size[0];
        const double height = size[1] / unit * a_size[1];
        // The pivot lands on the middle of the box. It counts from the bottom while y counts from
        // the top, hence 1 - pivot[1]. A sprite of 256 pixels at 224 per unit in a box of 112
        // becomes 256 / 224 * 112 = 128 wide and starts at 56 - 64 = -8, so it sticks out by 8 on
        // each side.
        layers.push_back(json::object{
            {"box", {a_size[0] / 2 - pivot[0] * width, a_size[1] / 2 - (1 - pivot[1]) * height, width, height}},
            {"size", {size[0], size[1]}},
            {"layers", json::array(1, sprite)}});
    }
    return layers;
}

std::filesystem::path Catalog::FlagFile(std::string a_name) const {
    // Codes come in capitals too, so "PT" finds pt.svg. The parameter is unsigned because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(a_name.begin(), a_name.end(), a_name.begin(), [](unsigned char a_c) { return std::tolower(a_c); });
    return m_flagFolder / (a_name + ".svg");
}

}  // namespace Art
