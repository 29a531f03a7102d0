/*
 * Checks that the art index covers what the maps ask for and that its entries agree with the image
 * files. The fixture loads the index for each test and offers its sprites and animations. The
 * tests expand map codes into sprite addresses, compare listed sizes with PNG headers, look for
 * movement in face animations and check where trimmed parts lie relative to the body.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <boost/json.hpp>
#include <fstream>
#include <set>

#include "tests/content/ContentFiles.h"

namespace {

namespace json = boost::json;

/// The width and height in a PNG file's header; zeros when there is no such file.
std::pair<int, int> PngSize(const std::filesystem::path& a_path) {
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first. Only the lower two of each are used, which is enough up to 65535: bytes 2 and 128
    // give 2 * 256 + 128 = 640. The array starts zeroed, so a failed read yields zeros.
    std::array<unsigned char, 24> header{};
    std::ifstream(a_path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    return {header[18] << 8 | header[19], header[22] << 8 | header[23]};
}

class Art : public testing::Test {
protected:
    void ExpectSprite(const std::string& a_address) const {
        EXPECT_TRUE(sprites.contains(a_address)) << "art/index.json lacks the sprite " << a_address;
    }

    void ExpectSpritesOfMap(const std::string& a_mode) const {
        const json::value map = LoadContentJson("maps/" + a_mode + ".json");
        for (const json::value& sector : map.at("allSectors").as_array()) {
            const std::string code(sector.at("countryCode").as_string());
            ExpectSprite(fmt::format("Bodies[{}]", code));
            // A code such as "AA-BB" also needs the body of "AA". Without a hyphen, find returns
            // npos and substr keeps the whole code, so the same address is simply checked twice.
            ExpectSprite(fmt::format("Bodies[{}]", code.substr(0, code.find('-'))));
            ExpectSprite(fmt::format("Hats[{}_LVL1]", code));
            ExpectSprite(fmt::format("HandheldObjects[{}_LVL2]", code));
            ExpectSprite(fmt::format("Tropheys_{}[{}]", a_mode, code));
        }
        for (const json::value& decor : map.at("decor").as_array())
            ExpectSprite(fmt::format("Decor[{}]", decor.at("kind").as_string().c_str()));
    }

    /// A point of the sprite, given from (0, 0) at its bottom left to (1, 1), in units from its pivot.
    static double Offset(const json::value& a_sprite, int a_axis, double a_share) {
        // With a width of 200 pixels, a pivot of 0.5 and 100 pixels per unit, the right edge
        // (share 1) lies at (1 - 0.5) * 200 / 100 = 1 unit.
        const double pixels = a_sprite.at(a_axis == 0 ? "width" : "height").to_number<double>();
        return (a_share - a_sprite.at("pivot").at(a_axis).to_number<double>()) * pixels /
               a_sprite.at("pixelsPerUnit").to_number<double>();
    }

    // This has to be declared before the two references below, which point into it: members are
    // initialised in order of declaration.
    const json::value index = LoadContentJson("art/index.json");
    const json::object& sprites = index.at("sprites").as_object();
    const json::object& animations = index.at("animations").as_object();
};

TEST_F(Art, EveryAddressOfAContinentResolves) {
    for (const char* mode : kContinents) {
        ExpectSpritesOfMap(mode);
        ExpectSprite(fmt::format("Assets/_QMV/Art/UIKit/Continents/{}.psd", mode));
    }
}

TEST_F(Art, EveryAddressOfAnEventResolves) {
    for (const char* mode : kEventMaps) {
        ExpectSpritesOfMap(mode);
        ExpectSprite(fmt::format("Events/{}_Large.png", mode));
        EXPECT_TRUE(animations.contains(fmt::format("EventButton/{}", mode))) << mode;
    }
}

TEST_F(Art, EverySpriteHasAFileOfItsSize) {
    for (const auto& [address, sprite] : sprites) {
        const std::pair size(sprite.at("width").to_number<int>(), sprite.at("height").to_number<int>());
        // A missing file reads as (0, 0), so it fails here against any real size.
        EXPECT_EQ(PngSize(ContentPath("art") / sprite.at("file").as_string().c_str()), size) << address;
    }
}

TEST_F(Art, FacesBlinkAndCheer) {
    int faces = 0;
    for (const auto& [address, animation] : animations) {
        if (!address.starts_with("Faces/"))
            continue;
        ++faces;
        // A set, so that one sprite repeated over several frames counts once; blinking needs at
        // least two different sprites.
        std::set<std::string> idle;
        for (const json::value& frame : animation.at("idle").as_array())
            idle.emplace(frame.at("sprite").as_string());
        EXPECT_GE(idle.size(), 2u) << address;

        bool cheers = false;
        // One frame with a sprite that the idle animation lacks is enough to count as a cheer.
        for (const json::value& frame : animation.at("triggers").at("CONNECT").as_array())
            cheers |= !idle.contains(frame.at("sprite").as_string().c_str());
        EXPECT_TRUE(cheers) << address;
    }
    // Without a lower bound the test would pass if no address began with "Faces/".
    EXPECT_GE(faces, 5);
}

TEST_F(Art, TrimmedPartsStillSitOnTheBody) {
    // Offsets are measured from each sprite's pivot, so the checks below take the pivot as the
    // centre of a body with this radius.
    constexpr double kRadius = 0.5;
    for (const auto& [address, sprite] : sprites) {
        SCOPED_TRACE(std::string(address));
        if (address.starts_with("Faces[")) {
            // A face must be centred sideways to within 0.05 units, and its bottom and top edges
            // must stay inside the body.
            EXPECT_NEAR(Offset(sprite, 0, 0.5), 0, 0.05);
            EXPECT_GT(Offset(sprite, 1, 0), -kRadius);
            EXPECT_LT(Offset(sprite, 1, 1), kRadius);
        } else if (address.starts_with("Hats[")) {
            // The hat's lower edge must lie below the top of the body, so that it does not float,
            // while its upper edge reaches above 0.4.
            EXPECT_LT(Offset(sprite, 1, 0), kRadius);
            EXPECT_GT(Offset(sprite, 1, 1), 0.4);
        } else if (address.starts_with("HandheldObjects[")) {
            // The left edge must lie right of the centre but within the radius, so a held object
            // starts over the body's right half.
            EXPECT_GT(Offset(sprite, 0, 0), 0);
            EXPECT_LT(Offset(sprite, 0, 0), kRadius);
        }
    }
}

}  // namespace
