/*
 * Gives small bilinear pictures a place on shared pages and every other picture a texture of its
 * own. Place adds a frame of pixels, takes a slot that is vacant or newly cut from a shelf, and
 * uploads into it. The slot holds its region only weakly, so dropping the last handle is what
 * frees the room.
 */
#include "platform/draw/Atlas.h"

#include <algorithm>

#include "platform/PerApp.h"

namespace {

PerApp<Atlas> s_atlas;

constexpr int kPageSize = 1024;
constexpr int kLargestPicture = 160;
/// Slots come in steps of this, so that pictures of about one size can share shelves and take each other's place.
constexpr int kSlotStep = 12;

/// Repeats the outermost pixels all round, so that filtering never reaches a neighbour on the page.
Pixels Framed(const Pixels& a_pixels) {
    Pixels framed(a_pixels.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        // Row -1 of the frame repeats row 0, and the row past the end repeats the last.
        const int row = std::clamp(y - 1, 0, a_pixels.size.y - 1);
        for (int x = 0; x < framed.size.x; ++x)
            framed.At(x, y) = a_pixels.At(std::clamp(x - 1, 0, a_pixels.size.x - 1), row);
    }
    return framed;
}

}  // namespace

Atlas& Atlas::Of(Surface& a_surface) {
    Atlas& atlas = *s_atlas;
    if (atlas.m_surface != &a_surface) {
        // Pages belong to the surface that made them, so all slots and shelves go with the old
        // one.
        atlas = {};
        atlas.m_surface = a_surface;
    }
    return atlas;
}

std::shared_ptr<const TextureRegion> Atlas::Place(const Pixels& a_pixels, EFilter a_filter) {
    if (a_filter != EFilter::BILINEAR || std::max(a_pixels.size.x, a_pixels.size.y) > kLargestPicture)
        return std::make_shared<TextureRegion>(TextureRegion{m_surface->Upload(a_pixels, a_filter)});

    const Pixels framed = Framed(a_pixels);
    // Rounds up to the step: a picture 30 wide is 32 with its frame and takes a slot of 36.
    Slot& slot = VacantSlot((framed.size + kSlotStep - 1) / kSlotStep * kSlotStep);
    m_surface->Overwrite(*slot.page, slot.corner, framed);
    // The region begins one pixel inside the slot, past the frame.
    const auto region = std::make_shared<TextureRegion>(
        TextureRegion{slot.page, Vec2(slot.corner + 1) / float{kPageSize}, Vec2(a_pixels.size) / float{kPageSize}});
    slot.tenant = region;
    return region;
}

Atlas::Slot& Atlas::VacantSlot(Vec2Int a_size) {
    for (Slot& slot : m_slots) {
        if (slot.size == a_size && slot.tenant.expired())
            return slot;
    }
    Shelf& shelf = ShelfWithRoom(a_size);
    m_slots.push_back({shelf.page, shelf.nextCorner, a_size});
    shelf.nextCorner.x += a_size.x;
    return m_slots.back();
}

Atlas::Shelf& Atlas::ShelfWithRoom(Vec2Int a_size) {
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == a_size.y && shelf.nextCorner.x + a_size.x <= kPageSize)
            return shelf;
    }
    // With no shelf yet, this value makes the test below fail, so back() is not called on an empty
    // list.
    const int top = m_shelves.empty() ? kPageSize : m_shelves.back().nextCorner.y + m_shelves.back().height;
    if (top + a_size.y <= kPageSize)
        m_shelves.push_back({m_shelves.back().page, {0, top}, a_size.y});
    else
        m_shelves.push_back({m_surface->Upload(Pixels(Vec2Int(kPageSize)), EFilter::BILINEAR), {0, 0}, a_size.y});
    return m_shelves.back();
}
