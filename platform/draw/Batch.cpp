/*
 * Collects vertices and indices, and draws them in one call when the texture or the clip changes
 * or the caller flushes. Points come in with y upwards and are turned over for the surface, which
 * counts from the top. Use must come before the adding, because each vertex is stored with the
 * coordinates of the region then in use.
 */
#include "platform/draw/Batch.h"

#include <cmath>

void Batch::Use(const TextureRegion& a_region) {
    // Regions on one page need no flush, as their vertices already hold page coordinates. The
    // flush must precede the assignment, since it draws with the old texture.
    if (a_region.texture != m_region.texture)
        Flush();
    m_region = a_region;
}

void Batch::Clip(const Rect& a_onScreen) {
    // What was gathered so far still belongs under the old clip.
    Flush();
    // On a screen 600 high, a rectangle from y 100 to 250 becomes rows 350 to 500.
    const Vec2Int from = glm::round(Vec2(a_onScreen.min.x, m_screen.y - a_onScreen.max.y));
    const Vec2Int to = glm::round(Vec2(a_onScreen.max.x, m_screen.y - a_onScreen.min.y));
    m_surface.SetClip(from, to - from);
}

void Batch::AddQuad(const ScreenTransform& a_transform, const Rect& a_rect, const Rect& a_uv, Rgba a_bottom,
                    Rgba a_top) {
    const int first = static_cast<int>(m_vertices.size());
    m_vertices.push_back(VertexAt(a_transform(a_rect.min), a_uv.min, a_bottom));
    m_vertices.push_back(VertexAt(a_transform({a_rect.max.x, a_rect.min.y}), {a_uv.max.x, a_uv.min.y}, a_bottom));
    m_vertices.push_back(VertexAt(a_transform(a_rect.max), a_uv.max, a_top));
    m_vertices.push_back(VertexAt(a_transform({a_rect.min.x, a_rect.max.y}), {a_uv.min.x, a_uv.max.y}, a_top));
    for (const int corner : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + corner);
}

void Batch::AddPatches(const ScreenTransform& a_transform, const Rect& a_rect, const Rect& a_uv,
                       std::span<const Rect> a_patches, Rgba a_color) {
    // If a_uv is 0 to 0.5 over 200 units, a patch from 0.25 to 0.75 is cut to 0.25 to 0.5 and
    // covers units 100 to 200. An a_uv without extent leaves no overlap, so the quotient is then
    // never used.
    const Vec2 unitsPerUv = a_rect.Size() / a_uv.Size();
    for (const Rect& patch : a_patches) {
        const Rect uv{glm::max(patch.min, a_uv.min), glm::min(patch.max, a_uv.max)};
        if (uv.min.x >= uv.max.x || uv.min.y >= uv.max.y)
            continue;
        const Rect part{a_rect.min + (uv.min - a_uv.min) * unitsPerUv, a_rect.min + (uv.max - a_uv.min) * unitsPerUv};
        if (a_transform.Around(part).Overlaps({Vec2(0), m_screen}))
            AddQuad(a_transform, part, uv, a_color, a_color);
    }
}

void Batch::AddGradient(const ScreenTransform& a_transform, const Rect& a_rect, std::span<const GradientStop> a_stops,
                        Rgba a_color) {
    const auto yOf = [&](const GradientStop& a_stop) { return std::lerp(a_rect.min.y, a_rect.max.y, a_stop.height); };
    for (std::size_t i = 1; i < a_stops.size(); ++i) {
        const GradientStop &bottom = a_stops[i - 1], &top = a_stops[i];
        if (bottom.color == Rgba() && top.color == Rgba())
            continue;
        Use({});
        AddQuad(a_transform, {{a_rect.min.x, yOf(bottom)}, {a_rect.max.x, yOf(top)}}, {}, bottom.color * a_color,
                top.color * a_color);
    }
}

void Batch::AddMesh(std::span<const MeshPoint> a_points, std::span<const int> a_indices, Rgba a_color) {
    const int first = static_cast<int>(m_vertices.size());
    for (const MeshPoint& point : a_points)
        m_vertices.push_back(VertexAt(point.onScreen, point.uv, a_color));
    for (const int index : a_indices)
        m_indices.push_back(first + index);
}

void Batch::Flush() {
    if (!m_indices.empty())
        m_surface.Draw(m_region.texture.get(), m_vertices, m_indices);
    // Clearing keeps the vectors' storage for the next batch.
    m_vertices.clear();
    m_indices.clear();
}
