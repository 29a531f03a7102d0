#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"
#include "platform/Sprite.h"

/// The running application's baked sprites and animations.
/// It hands out one instance of each, and keeps that only for as long as somebody else does.
class ArtLibrary {
public:
    static constexpr std::string_view kIndexFile = "art/index.json";

    static ArtLibrary& Get();

    /// Null for an unknown address.
    SpriteRef FindSprite(std::string_view a_address);
    AnimationRef FindAnimation(std::string_view a_address);

    /// Throws ContentError.
    void ReadIndex();

private:
    template <class T>
    using ByAddress = std::map<std::string, T, std::less<>>;

    struct BakedSprite {
        std::string file;
        int width = 0, height = 0;
        float pixelsPerUnit = 0;
        Vec2 pivot{0};
        std::optional<std::array<float, 4>> border;
        JSON_RECORD(BakedSprite, file, width, height, pixelsPerUnit, pivot, border)

        std::weak_ptr<const Sprite> instance;
    };

    struct BakedFrame {
        std::string sprite;
        float seconds = 0;
        JSON_RECORD(BakedFrame, sprite, seconds)
    };

    struct BakedAnimation {
        std::vector<BakedFrame> idle;
        std::optional<ByAddress<std::vector<BakedFrame>>> triggers;
        JSON_RECORD(BakedAnimation, idle, triggers)

        std::weak_ptr<const Animation> instance;
    };

    struct Index {
        ByAddress<BakedSprite> sprites;
        ByAddress<BakedAnimation> animations;
        JSON_RECORD(Index, sprites, animations)
    };

    Animation::Clip MakeClip(const std::vector<BakedFrame>& a_frames);

    std::optional<Index> m_index;
};
