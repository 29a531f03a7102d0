#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/Camera.h"
#include "platform/Math.h"

class Batch;
class SceneObject;
class Sprite;
class Surface;
class TextBlock;

/// SLICED keeps the sprite's border at its size and stretches the rest. TILED repeats the sprite from the bottom left.
enum class EDrawMode { SIMPLE, SLICED, TILED };
enum class EBlend { NORMAL, ADDITIVE };
/// RADIAL sweeps clockwise from twelve o'clock.
enum class EFill { FROM_LEFT, FROM_RIGHT, FROM_BOTTOM, FROM_TOP, RADIAL };

struct SpriteStyle {
    Color color = Color::White();
    EDrawMode mode = EDrawMode::SIMPLE;
    EBlend blend = EBlend::NORMAL;
    /// Enlarges the border of a sliced sprite, or the tiles of a tiled one. A border too wide for the rectangle shrinks
    /// evenly, so round corners stay round.
    float detailScale = 1;
    EFill fill = EFill::FROM_LEFT;
    /// The share that is shown. A radial fill is always drawn SIMPLE.
    float fillAmount = 1;
    /// A faint haze looks the same unfiltered, and then costs half as much where the processor draws.
    bool bFiltered = true;
};

/// What a fill of that share shows of a rectangle: all of it at 1 or more, none at 0 or less. A radial fill is no
/// rectangle, and gives the whole one.
Rect FilledPart(Rect a_rect, EFill a_fill, float a_share);

/// Takes points of an object's own space to the screen.
struct ScreenTransform {
    Vec2 origin, xAxis, yAxis;

    Vec2 operator()(Vec2 a_point) const { return origin + xAxis * a_point.x + yAxis * a_point.y; }
    /// Pixels per unit along each of the object's axes.
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    /// The upright rectangle around the image of that one.
    Rect Around(const Rect& a_rect) const;
};

struct MeshPoint {
    Vec2 onScreen;
    /// From (0, 0) at the sprite's bottom left to (1, 1).
    Vec2 uv;
};

/// What a renderer paints with. Rectangles are in the own space of the object that is passed along with them.
/// Later calls cover earlier ones.
class Painter {
public:
    Painter(Surface& a_surface, const View& a_view);
    ~Painter();

    const View& GetView() const { return m_view; }
    ScreenTransform TransformOf(const SceneObject& a_object) const;

    void DrawSprite(const SceneObject& a_object, const Rect& a_rect, const Sprite& a_sprite,
                    const SpriteStyle& a_style = {});
    void DrawSprite(const ScreenTransform& a_transform, const Rect& a_rect, const Sprite& a_sprite,
                    const SpriteStyle& a_style = {});
    void FillRect(const SceneObject& a_object, const Rect& a_rect, Color a_color);
    void FillGradient(const SceneObject& a_object, const Rect& a_rect, Color a_bottom, Color a_top);
    /// a_topLeft is that corner of the block's Size(). The colour's alpha also fades its outline and shadow.
    void DrawText(const SceneObject& a_object, Vec2 a_topLeft, const TextBlock& a_text, Color a_color);
    /// Triangles, as three indices each, covered with the sprite at its full resolution.
    void DrawMesh(std::span<const MeshPoint> a_points, std::span<const int> a_indices, const Sprite& a_sprite,
                  Color a_color);

    /// Until the matching Pop, nothing is painted outside the upright screen rectangle around this one. They nest.
    void PushClip(const SceneObject& a_object, const Rect& a_rect);
    void PopClip();
    /// Until the matching Pop, the alpha of everything is multiplied by this. They nest.
    void PushOpacity(float a_opacity);
    void PopOpacity();

private:
    friend class DrawList;

    /// Forgets every clip and opacity, which a renderer that failed may have left behind.
    void Reset();
    bool IsVisible(const Rect& a_onScreen, Color a_color) const;
    Color Faded(Color a_color) const { return a_color.WithAlpha(a_color.a * m_opacities.back()); }

    Surface& m_surface;
    View m_view;
    std::unique_ptr<Batch> m_batch;
    std::vector<Rect> m_clips;
    std::vector<float> m_opacities;
};
