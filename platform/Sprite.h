#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

struct Pixels;
class TextureLevels;

/// The widths in pixels of a sprite's edges, which keep their size when it is sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteInfo {
    Vec2Int pixelSize{1};
    float pixelsPerUnit = 1;
    /// The point that lies on the object's position, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    SpriteBorder border;
};

/// A picture. Its pixels are read when it is first drawn, perhaps again when it is drawn much larger, and freed with
/// its last handle.
class Sprite {
public:
    Sprite(std::string a_address, const SpriteInfo& a_info, std::function<Pixels()> a_readPixels);
    ~Sprite();

    const std::string& Address() const { return m_address; }
    const SpriteInfo& Info() const { return m_info; }
    /// In units.
    Vec2 Size() const { return Vec2(m_info.pixelSize) / m_info.pixelsPerUnit; }
    /// Where it lies around its pivot when it is shown at that size.
    Rect RectOfSize(Vec2 a_size) const { return {-m_info.pivot * a_size, (1.f - m_info.pivot) * a_size}; }

private:
    friend class Painter;

    std::string m_address;
    SpriteInfo m_info;
    std::unique_ptr<TextureLevels> m_levels;
};

/// Handles to one address compare equal.
using SpriteRef = std::shared_ptr<const Sprite>;

/// A component that shows one sprite, which an Animator on the same object may change.
class SpriteHolder {
public:
    virtual void SetSprite(SpriteRef a_sprite) = 0;

protected:
    ~SpriteHolder() = default;
};

/// What an Animator plays: a loop, and clips that a trigger plays once.
struct Animation {
    struct Frame {
        SpriteRef sprite;
        float seconds = 0;
    };
    using Clip = std::vector<Frame>;

    Clip idle;
    std::map<std::string, Clip, std::less<>> triggers;
};

using AnimationRef = std::shared_ptr<const Animation>;
