#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PerApp.h"

class RectTransform;

/// Keeps its rectangle, a child of a screen-sized one, on the part of the screen that no notch or corner cuts into.
class UISafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    /// Pretends that the screen has that device's cut-outs. Only a development build heeds it.
    static inline PerApp<SimDevice> Sim;

    /// Whether the left and right, and the top and bottom edges follow the safe area.
    bool ConformX = true;
    bool ConformY = true;
    /// The height in pixels of the unsafe band at the top.
    float TopCutoutArea = 0;

    void Refresh();
    /// In pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect a_area);

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    Ref<RectTransform> Panel;
    Rect LastSafeArea;
    Vec2 m_lastScreen{0};
};
