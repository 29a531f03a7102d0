#pragma once

#include "platform/Renderer.h"

enum class ECanvasSpace { SCREEN, WORLD };

/// The root of some UI. It paints the graphics on and below its object in hierarchy order, and offers them to the
/// pointer in the opposite order. A canvas within another stands alone, at its own sorting order.
///
/// Screen UI is part of the world too: from the moment that it wakes, a SCREEN canvas keeps its object in front of the
/// camera, scaled so that its rectangle fills the window and is at least kReferenceSize. A WORLD canvas is an object
/// on the map like any other, to be scaled down by its author.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    explicit Canvas(ECanvasSpace a_space = ECanvasSpace::SCREEN, int a_sortingOrder = 0);

    ECanvasSpace Space() const { return m_space; }
    /// Catches up with the camera and the window now. This happens by itself before input and before drawing.
    void FitToScreen();
    /// The object of its topmost graphic that takes the pointer at that point of the world, or null.
    SceneObject* HitTest(Vec2 a_worldPoint) const;

    void Paint(Painter& a_painter) override;
    bool PaintsSubtree() const override { return true; }

private:
    void OnCreate() override;
    void OnEnable() override;

    ECanvasSpace m_space;
};
