#pragma once

#include <memory>
#include <vector>

#include "platform/Renderer.h"

/// Draws outlines as geometry, so they are crisp at any zoom: a soft fill in the renderer's colour that lightens
/// towards the edge, and a thin bright rim.
class ShapeRenderer : public Renderer {
public:
    using Ring = std::vector<Vec2>;

    /// How far inwards the fill lightens, in world units. Narrow parts get less.
    float m_glowWidth = 0.07f;
    /// The shares by which the colour is brightened at the edge of the fill, and in the rim.
    float m_glowStrength = 0.22f;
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
