/*
 * Keeps the registered canvases and layouts per app and works on those that are alive, active and
 * enabled. Settle brings sizes and positions up to date, and HitTest then searches the canvases
 * from front to back.
 */
#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PerApp.h"

namespace {

PerApp<std::vector<Ref<Canvas>>> s_canvases;
PerApp<std::vector<Ref<Layout>>> s_layouts;

/// Oldest first.
template <class T>
std::vector<T*> Running(std::vector<Ref<T>>& a_known) {
    // Destroyed components are dropped for good, while disabled ones are just skipped and return
    // once enabled. The result is a separate list, so registering during a loop over it does no
    // harm.
    std::erase_if(a_known, [](const Ref<T>& a_component) { return !a_component; });
    std::vector<T*> running;
    for (const Ref<T>& component : a_known) {
        if (component->IsActiveAndEnabled())
            running.push_back(component.Get());
    }
    return running;
}

bool IsDrawnBefore(const Canvas* a_left, const Canvas* a_right) {
    if (a_left->m_sortingOrder != a_right->m_sortingOrder)
        return a_left->m_sortingOrder < a_right->m_sortingOrder;
    // At equal order the canvas with the greater z is drawn first, so the one with the smaller z
    // lies in front.
    return a_left->Object().Position().z > a_right->Object().Position().z;
}

}  // namespace

void UiFrame::Register(Canvas& a_canvas) {
    s_canvases->emplace_back(a_canvas);
}

void UiFrame::Register(Layout& a_layout) {
    s_layouts->emplace_back(a_layout);
}

void UiFrame::Settle() {
    // The canvases go first, since layouts measure rectangles that depend on them.
    for (Canvas* canvas : Running(*s_canvases))
        Guarded([canvas] { canvas->FitToScreen(); });
    for (Layout* layout : Running(*s_layouts))
        layout->Apply();
}

SceneObject* UiFrame::HitTest(Vec2 a_worldPoint) {
    std::vector<Canvas*> canvases = Running(*s_canvases);
    // Stable, so among equals the one registered last stays on top.
    std::stable_sort(canvases.begin(), canvases.end(), IsDrawnBefore);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = (*canvas)->HitTest(a_worldPoint))
            return hit;
    }
    return nullptr;
}
