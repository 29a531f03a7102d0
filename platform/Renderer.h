#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

class Painter;
class Tween;

/// A component that is drawn while it is active and enabled. Lower sorting orders are drawn first; among equals the
/// farther (greater z), and then the older.
class Renderer : public Component {
public:
    Color m_color = Color::White();
    int m_sortingOrder = 0;

    Renderer();

    /// All that it paints lies within this, in its object's own space, so it is skipped while this is off the screen.
    /// With none it is always painted.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Must not create, destroy or switch anything. A fault is logged and ends only this call.
    virtual void Paint(Painter& a_painter) = 0;
    /// True for a canvas: it paints the CanvasPaintable components under it, which then do not paint themselves.
    virtual bool PaintsSubtree() const { return false; }

protected:
    /// An override calls this too.
    void OnEnable() override;

private:
    friend class DrawList;

    std::uint32_t m_serial;
    bool m_bListed = false;
};

// The target of these tweens is the renderer.
Tween TweenFade(Ref<Renderer> a_renderer, float a_alpha, float a_seconds);
Tween TweenColor(Ref<Renderer> a_renderer, Color a_to, float a_seconds);

/// A component that, under a canvas, is painted by the canvas: in hierarchy order, with its clipping and opacity.
class CanvasPaintable {
public:
    virtual void PaintInCanvas(Painter& a_painter) = 0;

protected:
    ~CanvasPaintable() = default;
};
