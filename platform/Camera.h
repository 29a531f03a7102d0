#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

/// What the screen shows of the world at one moment. It looks along z and is never turned.
/// Viewport coordinates run from (0, 0) at the bottom left of the screen to (1, 1) at the top right.
struct View {
    Vec3 position{0, 0, -10};
    /// Half the visible height, in world units.
    float size = 5;
    /// In pixels.
    Vec2 screen{1};

    /// The main camera's, or the values above while there is no camera.
    static View Current();

    float PixelsPerUnit() const { return screen.y / (2 * size); }
    /// The visible part of the world.
    Rect Bounds() const { return Rect::Around(position, screen / PixelsPerUnit()); }

    Vec2 WorldToScreen(Vec2 a_point) const { return (a_point - Vec2(position)) * PixelsPerUnit() + screen / 2.f; }
    Vec2 ScreenToWorld(Vec2 a_point) const { return (a_point - screen / 2.f) / PixelsPerUnit() + Vec2(position); }
};

/// An orthographic camera at its object's position. It sees every depth.
class Camera : public Component {
public:
    static constexpr Color kNightTop = Color::Hex(0x070B24);
    static constexpr Color kNightBottom = Color::Hex(0x1B2A5E);

    /// The background is a gradient between these.
    Color m_topColor = kNightTop;
    Color m_bottomColor = kNightBottom;

    Camera();

    /// The one that draws: of the enabled cameras on active objects, the first created. Null when there is none.
    /// Every component of its scene can already ask for it in OnCreate.
    static Camera* Main();

    /// Half the visible height, in world units.
    float Size() const { return m_size; }
    void SetSize(float a_size);

    View GetView() const;
    Vec2 WorldToScreen(Vec3 a_point) const { return GetView().WorldToScreen(a_point); }
    /// The result lies at the camera's own depth.
    Vec3 ScreenToWorld(Vec2 a_point) const;

private:
    float m_size = View().size;
};
