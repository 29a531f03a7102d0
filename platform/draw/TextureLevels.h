#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/draw/Atlas.h"
#include "platform/draw/UprightGradient.h"

struct SpriteBorder;

/// A sprite's pixels at full size and halved any number of times, each made when it is first needed. The two axes are
/// halved apart, so a long thin link is smooth across and still sharp along.
class TextureLevels {
public:
    explicit TextureLevels(std::function<Pixels()> a_readPixels) : m_readPixels(std::move(a_readPixels)) {}

    /// The level that suits a drawing in which the whole picture would be that many pixels across.
    /// Pixels that cannot be read are logged once, and drawn as nothing.
    const TextureRegion& For(Surface& a_surface, Vec2 a_sizeOnScreen, EFilter a_filter = EFilter::BILINEAR);
    /// For a large picture that is mostly clear, such as a field of stars: the parts worth drawing at that size, in
    /// texture coordinates. Empty when it is to be drawn whole. Call For first.
    std::span<const Rect> PatchesFor(Vec2 a_sizeOnScreen) const;
    /// What lies within the border, if that can be drawn with no texture; else nothing. Call For first.
    std::span<const GradientStop> PlainMiddle(const SpriteBorder& a_border);

private:
    struct Level {
        Vec2Int size;
        EFilter filter;
        std::shared_ptr<const TextureRegion> region;
    };

    void KeepPixelsFor(Vec2Int a_size);
    void Read();

    std::function<Pixels()> m_readPixels;
    Vec2Int m_fullSize{0};
    /// At the full size or at half of it.
    Pixels m_pixels;
    std::vector<Rect> m_patches;
    std::optional<std::vector<GradientStop>> m_plainMiddle;
    Ref<Surface> m_surface;
    std::vector<Level> m_levels;
};
