#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/Painter.h"
#include "platform/draw/Atlas.h"
#include "platform/draw/UprightGradient.h"

/// Gathers triangles, and hands those that follow each other with one texture to the surface in one call.
/// It takes screen coordinates, and texture coordinates that likewise start at the bottom left.
class Batch {
public:
    Batch(Surface& a_surface, Vec2 a_screen) : m_surface(a_surface), m_screen(a_screen) {}

    /// For what is added from now on. One with no texture is plain colour.
    void Use(const TextureRegion& a_region);
    void Clip(const Rect& a_onScreen);

    void AddQuad(const ScreenTransform& a_transform, const Rect& a_rect, const Rect& a_uv, Rgba a_bottom, Rgba a_top);
    /// Of such a quad, only what lies within those rectangles of the texture.
    void AddPatches(const ScreenTransform& a_transform, const Rect& a_rect, const Rect& a_uv,
                    std::span<const Rect> a_patches, Rgba a_color);
    /// With no texture, whichever is in use. Runs that are clear are left out.
    void AddGradient(const ScreenTransform& a_transform, const Rect& a_rect, std::span<const GradientStop> a_stops,
                     Rgba a_color);
    void AddMesh(std::span<const MeshPoint> a_points, std::span<const int> a_indices, Rgba a_color);

    void Flush();

private:
    Vertex VertexAt(Vec2 a_onScreen, Vec2 a_uv, Rgba a_color) const {
        // Rounding can leave a coordinate just outside the texture, and a surface may refuse the whole batch for that.
        const Vec2 uv{std::clamp(a_uv.x, 0.f, 1.f), std::clamp(1 - a_uv.y, 0.f, 1.f)};
        return {{a_onScreen.x, m_screen.y - a_onScreen.y}, a_color, m_region.corner + uv * m_region.size};
    }

    Surface& m_surface;
    Vec2 m_screen;
    TextureRegion m_region;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
};
