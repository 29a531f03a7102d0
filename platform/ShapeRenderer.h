#pragma once

#include <memory>
#include <vector>

#include "platform/Renderer.h"

/// Draws outlines as geometry, so they are crisp at any zoom: a soft fill in the renderer's colour that lightens
/// towards the edge, and a thin bright rim.
class ShapeRenderer : public Renderer {
public:
    using Ring = std::vector<Vec2>;

    /// How far inwards the fill lightens, in world units.
    float m_glowWidth = 0.12f;
    /// How much brighter the fill is at the edge, as a share of its colour. Both are read when it is first painted.
    /// The edge cannot be brighter than white, so a colour with no room for this comes out darker within instead.
    float m_glowStrength = 0.45f;
    /// From 0, a rim in the colour of the fill's edge, to 1, one that is nearly white.
    float m_rimStrength = 0.7f;
    /// As a share of the screen's height, so it is the same at every zoom.
    float m_rimWidth = 1.5f / 960;

    ShapeRenderer();
    ~ShapeRenderer() override;

    /// Closed rings in the object's own space. They may be concave and wind either way, but have no holes and do not
    /// cross themselves.
    void SetOutline(std::vector<Ring> a_rings);
    const std::vector<Ring>& Outline() const { return m_rings; }

    std::optional<Rect> LocalBounds() const override { return m_bounds; }
    void Paint(Painter& a_painter) override;

private:
    struct Meshes;

    std::vector<Ring> m_rings;
    Rect m_bounds;
    std::unique_ptr<Meshes> m_meshes;  // Made when first painted.
};
