/*
 * Holds the renderers to be drawn and paints them from back to front. Paint drops those that are
 * gone or disabled, sorts the rest, and lets each one that may touch the screen draw through one
 * shared Painter. The flag m_bListed on the renderer, set in Add and renewed in Prune, keeps it
 * from being listed twice.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Log.h"
#include "platform/Painter.h"
#include "platform/PerApp.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/draw/Surface.h"

namespace {

PerApp<DrawList> s_drawList;

/// Rims and other strokes reach a few pixels beyond their renderer's bounds.
constexpr float kCullingMargin = 4;

}  // namespace

DrawList& DrawList::Get() {
    return *s_drawList;
}

void DrawList::Add(Renderer& a_renderer) {
    // With no surface nothing is ever painted, and the list must not grow without end.
    if (m_entries.size() > 2 * m_sizeWhenPruned)
        Prune();
    // A renderer that is disabled and enabled again before the next pruning still has its flag,
    // and keeps its old entry.
    if (!std::exchange(a_renderer.m_bListed, true))
        m_entries.push_back({.renderer = a_renderer, .serial = a_renderer.m_serial});
}

void DrawList::Paint(Surface& a_surface) {
    // Pruning comes first because Sort follows every reference without a test.
    Prune();
    Sort();

    const Camera* camera = Camera::Main();
    a_surface.Begin(camera ? camera->m_topColor : Camera::kNightTop,
                    camera ? camera->m_bottomColor : Camera::kNightBottom);

    Painter painter(a_surface, View::Current());
    const Rect screen{Vec2(-kCullingMargin), painter.GetView().screen + kCullingMargin};
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Guarded([&] {
            Renderer& renderer = *m_entries[i].renderer;
            const std::optional<Rect> bounds = renderer.LocalBounds();
            if (!bounds || painter.TransformOf(renderer.Object()).Around(*bounds).Overlaps(screen))
                renderer.Paint(painter);
        });
        // Clips and opacities that a renderer left pushed must not reach the next one.
        painter.Reset();
    }
}

void DrawList::Prune() {
    std::erase_if(m_entries, [](const Entry& a_entry) {
        Renderer* renderer = a_entry.renderer.Get();
        if (renderer)
            renderer->m_bListed = renderer->IsActiveAndEnabled();
        return !renderer || !renderer->m_bListed;
    });
    // If 50 remain, Add prunes again only once more than 100 are listed.
    m_sizeWhenPruned = m_entries.size();
}

void DrawList::Sort() {
    for (Entry& entry : m_entries) {
        const float depth = entry.renderer->Object().Position().z;
        entry.order = entry.renderer->m_sortingOrder;
        // NaN would break the strict ordering that the sort relies on.
        entry.depth = std::isnan(depth) ? 0 : depth;
    }
    const auto comesFirst = [](const Entry& a_left, const Entry& a_right) {
        // Depth is compared crosswise, so within one order z 5 is drawn before z 1 and lies behind
        // it. The serial settles ties, which keeps equal renderers from changing places between
        // frames.
        return std::tie(a_left.order, a_right.depth, a_left.serial) <
               std::tie(a_right.order, a_left.depth, a_right.serial);
    };
    // From frame to frame little changes but the newcomers at the end.
    const auto unsorted = std::is_sorted_until(m_entries.begin(), m_entries.end(), comesFirst);
    std::sort(unsorted, m_entries.end(), comesFirst);
    std::inplace_merge(m_entries.begin(), unsorted, m_entries.end(), comesFirst);
}
