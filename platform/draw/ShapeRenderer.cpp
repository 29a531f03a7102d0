#include "platform/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Painter.h"
#include "platform/PerApp.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/draw/Pixels.h"
#include "platform/draw/Triangulate.h"

namespace {

using Ring = ShapeRenderer::Ring;

constexpr float kTexelsAcrossGlow = 10;
/// Smooths the creases where the glows of two edges meet.
constexpr float kCreaseBlurTexels = 2.5f;
constexpr float kMostShadingTexels = 512;
/// Sharp corners of the rim reach out by at most this many of its widths.
constexpr float kMitreLimit = 1.5f;
/// The rim of a dark shape stays dim, so that brightness still tells the shapes apart.
constexpr float kMostRimGain = 3;
constexpr float kRimWhiteness = 0.55f;

SpriteRef SpriteOf(Pixels a_pixels) {
    const SpriteInfo info{.pixelSize = a_pixels.size};
    return std::make_shared<Sprite>("", info, [pixels = std::move(a_pixels)] { return pixels; });
}

/// The rim's cross-section. Filtering turns its clear ends into smooth edges.
struct RimProfile {
    static constexpr float kInnerU = 0.125f, kOuterU = 0.875f;

    RimProfile() {
        Pixels pixels({4, 1});
        pixels.At(1, 0) = pixels.At(2, 0) = Rgba::From(Color::White());
        sprite = SpriteOf(std::move(pixels));
    }

    SpriteRef sprite;
};

PerApp<RimProfile> s_rimProfile;

float DistanceToEdge(Vec2 a_point, Vec2 a_from, Vec2 a_to) {
    const float edgeX = a_to.x - a_from.x, edgeY = a_to.y - a_from.y;
    const float x = a_point.x - a_from.x, y = a_point.y - a_from.y;
    const float along = std::clamp((x * edgeX + y * edgeY) / (edgeX * edgeX + edgeY * edgeY), 0.f, 1.f);
    const float offX = x - edgeX * along, offY = y - edgeY * along;
    return std::sqrt(offX * offX + offY * offY);
}

/// A grey picture of the area: white along the rings, and a_inner from a_width away. It changes so gently that it
/// can be coarse, and unlike a shrunken copy of the outline it has no trouble with narrow parts.
Pixels Shading(const std::vector<Ring>& a_rings, const Rect& a_area, float a_width, float a_inner) {
    const Vec2Int size = glm::ceil(a_area.Size() / a_width * kTexelsAcrossGlow);
    const Vec2 texel = a_area.Size() / Vec2(size);
    const auto texelAt = [&](Vec2 a_point) {
        return glm::clamp(Vec2Int((a_point - a_area.min) / texel), Vec2Int(0), size - 1);
    };

    std::vector<float> distances(static_cast<std::size_t>(size.x) * size.y, a_width);
    for (const Ring& ring : a_rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 from = ring[i], to = ring[(i + 1) % ring.size()];
            const Vec2Int first = texelAt(glm::min(from, to) - a_width), last = texelAt(glm::max(from, to) + a_width);
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) {
                    const Vec2 point{a_area.min.x + (x + 0.5f) * texel.x, a_area.min.y + (y + 0.5f) * texel.y};
                    float& distance = distances[(size.y - 1 - y) * size.x + x];
                    distance = std::min(distance, DistanceToEdge(point, from, to));
                }
            }
        }
    }

    Pixels pixels(size);
    std::ranges::transform(distances, pixels.values.begin(), [&](float a_distance) {
        const float glow = 1 - glm::smoothstep(0.f, a_width, a_distance);
        const float grey = std::lerp(a_inner, 1.f, glow * glow * glow * 0.6f + glow * 0.4f);
        return Rgba::From({grey, grey, grey, 1});
    });
    return Blurred(std::move(pixels), kCreaseBlurTexels);
}

/// The way from a corner to the side of a stroke that is two units wide.
Vec2 Mitre(Vec2 a_before, Vec2 a_corner, Vec2 a_after) {
    const Vec2 along = (glm::normalize(a_corner - a_before) + glm::normalize(a_after - a_corner)) / 2.f;
    return Vec2(along.y, -along.x) / std::max(glm::dot(along, along), 1 / (kMitreLimit * kMitreLimit));
}

float Brightness(Color a_color) {
    return std::max({a_color.r, a_color.g, a_color.b});
}

Color Brightened(Color a_color, float a_gain) {
    return a_color * Color{a_gain, a_gain, a_gain, 1};
}

}  // namespace

struct ShapeRenderer::Meshes {
    struct Corner {
        Vec2 position, uv, mitre;
    };

    Meshes(const std::vector<Ring>& a_rings, const Rect& a_bounds, float a_glowWidth, float a_gain)
        : glowWidth(a_glowWidth), gain(a_gain) {
        const Rect area{a_bounds.min - glowWidth / 2, a_bounds.max + glowWidth / 2};  // Room for the blur.
        shading = SpriteOf(Shading(a_rings, area, glowWidth, 1 / gain));
        for (const Ring& ring : a_rings) {
            const int first = static_cast<int>(corners.size()), count = static_cast<int>(ring.size());
            for (const int index : Triangulate(ring))
                fill.push_back(first + index);
            for (int i = 0; i < count; ++i) {
                const int next = (i + 1) % count;
                corners.push_back({ring[i], (ring[i] - area.min) / area.Size(),
                                   Mitre(ring[(i + count - 1) % count], ring[i], ring[next])});
                const int from = 2 * (first + i), to = 2 * (first + next);
                rim.insert(rim.end(), {from, from + 1, to, to, from + 1, to + 1});
            }
        }
    }

    float glowWidth, gain;
    SpriteRef shading;
    std::vector<Corner> corners;
    /// The fill has one point for each corner, the rim two.
    std::vector<int> fill, rim;
};

ShapeRenderer::ShapeRenderer() = default;

ShapeRenderer::~ShapeRenderer() = default;

void ShapeRenderer::SetOutline(std::vector<Ring> a_rings) {
    for (Ring& ring : a_rings) {
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        if (ring.size() > 1 && ring.front() == ring.back())
            ring.pop_back();
    }
    std::erase_if(a_rings, [](const Ring& a_ring) { return a_ring.size() < 3; });
    m_rings = std::move(a_rings);
    m_meshes.reset();

    m_bounds = m_rings.empty() ? Rect() : Rect{m_rings[0][0], m_rings[0][0]};
    for (const Ring& ring : m_rings) {
        for (const Vec2 point : ring)
            m_bounds = {glm::min(m_bounds.min, point), glm::max(m_bounds.max, point)};
    }
}

void ShapeRenderer::Paint(Painter& a_painter) {
    const float scale = std::abs(Object().Scale().x);
    if (m_color.a <= 0 || scale == 0 || m_bounds.Size().x <= 0 || m_bounds.Size().y <= 0)
        return;
    const float narrowest = std::max(m_bounds.Size().x, m_bounds.Size().y) * kTexelsAcrossGlow / kMostShadingTexels;
    // The shading scales with the shape, and is made again only when that has taken it far from its width.
    const float glowWidth = std::max(m_glowWidth / scale, narrowest);
    if (!m_meshes || glowWidth > 2 * m_meshes->glowWidth || glowWidth < m_meshes->glowWidth / 2)
        m_meshes = std::make_unique<Meshes>(m_rings, m_bounds, glowWidth, 1 + m_glowStrength);

    const ScreenTransform transform = a_painter.TransformOf(Object());
    const float rimPixels = std::max(1.f, m_rimWidth * a_painter.GetView().screen.y);
    // A third of the strip is solid and each of the other two counts half.
    const float reach = rimPixels * 0.75f / transform.Scale().x;
    std::vector<MeshPoint> fill, rim;
    fill.reserve(m_meshes->corners.size());
    rim.reserve(2 * m_meshes->corners.size());
    for (const Meshes::Corner& corner : m_meshes->corners) {
        fill.push_back({transform(corner.position), corner.uv});
        rim.push_back({transform(corner.position - corner.mitre * reach), {RimProfile::kInnerU, 0.5f}});
        rim.push_back({transform(corner.position + corner.mitre * reach), {RimProfile::kOuterU, 0.5f}});
    }

    const Color edge = Brightened(m_color, m_meshes->gain);
    const Color vivid = Brightened(m_color, 1 / std::max(Brightness(m_color), 1 / kMostRimGain));
    const float peak = Brightness(vivid);
    const Color brightest = Mix(vivid, {peak, peak, peak, m_color.a}, kRimWhiteness);
    a_painter.DrawMesh(fill, m_meshes->fill, *m_meshes->shading, edge);
    if (m_rimWidth > 0)
        a_painter.DrawMesh(rim, m_meshes->rim, *s_rimProfile->sprite, Mix(edge, brightest, m_rimStrength));
}
