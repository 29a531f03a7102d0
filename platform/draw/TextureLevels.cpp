/*
 * Turns a sprite's pixels into atlas regions sized for the screen. For reads the pixels on its
 * first call, finds the patches with ink, picks a size by halving and places one level for each
 * size and filter. The other two queries rest on what it has read. The pixels in memory may shrink
 * to half size, and are read again when more is needed.
 */
#include "platform/draw/TextureLevels.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace {

/// Bilinear filtering starts to skip pixels at 2; lower values blur sooner.
constexpr float kMostTexelsPerPixel = 1.8f;

// Rounding up keeps at least 1 texel. At 200 pixels the limit is 360, so 1000 texels become 500
// and then 250.
int HalvedToSuit(int a_texels, float a_pixels) {
    while (a_texels > 1 && (a_texels > a_pixels * kMostTexelsPerPixel || a_texels > Surface::kMaxTextureSize))
        a_texels = (a_texels + 1) / 2;
    return a_texels;
}

// Where the processor does the drawing, a clear pixel costs as much as any other.
constexpr int kSmallestSparsePicture = 512;
constexpr float kMostSparseCover = 0.3f;
constexpr int kPatchSize = 16;
/// Filtering spreads a texel this far, down to the level of half the size.
constexpr int kPatchMargin = 2;

bool HasInk(const Pixels& a_pixels, Vec2Int a_from, Vec2Int a_to) {
    const Vec2Int from = glm::max(a_from, 0), to = glm::min(a_to, a_pixels.size);
    for (int y = from.y; y < to.y; ++y) {
        const Rgba* row = a_pixels.values.data() + static_cast<std::ptrdiff_t>(y) * a_pixels.size.x;
        for (int x = from.x; x < to.x; ++x) {
            if (row[x].a != 0)
                return true;
        }
    }
    return false;
}

std::vector<Rect> SparsePatches(const Pixels& a_pixels) {
    if (std::min(a_pixels.size.x, a_pixels.size.y) < kSmallestSparsePicture)
        return {};
    const Vec2 size = a_pixels.size;
    std::vector<Rect> patches;
    float cover = 0;
    for (int y = 0; y < a_pixels.size.y; y += kPatchSize) {
        for (int x = 0; x < a_pixels.size.x; x += kPatchSize) {
            const Vec2Int from{x, y}, to = glm::min(from + kPatchSize, a_pixels.size);
            if (!HasInk(a_pixels, from - kPatchMargin, to + kPatchMargin))
                continue;
            const Rect patch{{from.x / size.x, 1 - to.y / size.y}, {to.x / size.x, 1 - from.y / size.y}};
            // A patch that starts where the last one ended, in the same row, extends it, so a run
            // of inked patches becomes one wide rectangle.
            if (!patches.empty() && patches.back().max == Vec2(patch.min.x, patch.max.y))
                patches.back().max = patch.max;
            else
                patches.push_back(patch);
            cover += patch.Size().x * patch.Size().y;
            if (cover > kMostSparseCover)
                return {};
        }
    }
    return patches;
}

}  // namespace

const TextureRegion& TextureLevels::For(Surface& a_surface, Vec2 a_sizeOnScreen, EFilter a_filter) {
    if (m_pixels.values.empty()) {
        Read();
        // Must come before KeepPixelsFor can halve the pixels, as the patch margin is counted in
        // full-size texels.
        m_patches = SparsePatches(m_pixels);
    }
    if (m_surface != &a_surface) {
        m_surface = a_surface;
        m_levels.clear();
    }

    const Vec2Int size{HalvedToSuit(m_fullSize.x, a_sizeOnScreen.x), HalvedToSuit(m_fullSize.y, a_sizeOnScreen.y)};
    for (const Level& level : m_levels) {
        if (level.size == size && level.filter == a_filter)
            return *level.region;
    }
    KeepPixelsFor(size);
    const auto place = [&](const Pixels& a_pixels) { return Atlas::Of(a_surface).Place(a_pixels, a_filter); };
    m_levels.push_back({size, a_filter, size == m_pixels.size ? place(m_pixels) : place(Reduced(m_pixels, size))});
    return *m_levels.back().region;
}

std::span<const Rect> TextureLevels::PatchesFor(Vec2 a_sizeOnScreen) const {
    // The margin of 2 holds up to 3.6 full-size texels per pixel: a picture 1024 wide needs about
    // 285 pixels.
    const Vec2 texelsAtMost = a_sizeOnScreen * kMostTexelsPerPixel * float{kPatchMargin};
    const bool bMarginHolds = m_fullSize.x <= texelsAtMost.x && m_fullSize.y <= texelsAtMost.y;
    return bMarginHolds ? m_patches : std::span<const Rect>();
}

std::span<const GradientStop> TextureLevels::PlainMiddle(const SpriteBorder& a_border) {
    if (!m_plainMiddle) {
        // The border counts full-size pixels, so a halved copy is read again first; the answer is
        // then kept for good.
        KeepPixelsFor(m_fullSize);
        m_plainMiddle = AsUprightGradient(m_pixels, Vec2Int(a_border.left, a_border.top),
                                          m_pixels.size - Vec2Int(a_border.right, a_border.bottom));
    }
    return *m_plainMiddle;
}

// The art is made for the largest screens. In a usual window half of it each way is enough, in a quarter of the memory.
void TextureLevels::KeepPixelsFor(Vec2Int a_size) {
    const auto isEnough = [a_size](Vec2Int a_kept) { return a_kept.x >= a_size.x && a_kept.y >= a_size.y; };
    // Rounds like HalvedToSuit, so a first halving on both axes matches the kept pixels and For
    // can place them as they are. Halving happens only while m_levels is empty, so pixels read
    // again for a larger level are not dropped at once.
    const Vec2Int half = (m_fullSize + 1) / 2;
    if (!isEnough(m_pixels.size))
        Read();
    else if (m_levels.empty() && m_pixels.size != half && isEnough(half))
        m_pixels = Reduced(m_pixels, half);
}

void TextureLevels::Read() {
    try {
        m_pixels = m_readPixels();
    } catch (const std::exception& error) {
        Log::Error("A sprite cannot be drawn: {}", error.what());
    }
    // One clear pixel stands in, so the pixels are no longer empty and For does not read and log
    // again.
    if (m_pixels.values.empty())
        m_pixels = Pixels({1, 1});
    m_fullSize = m_pixels.size;
}
