#pragma once

#include <memory>
#include <vector>

#include "platform/draw/Surface.h"

/// A picture on a surface: a whole texture, or a rectangle of one.
struct TextureRegion {
    TextureRef texture;
    /// As shares of the texture, from its top left.
    Vec2 corner{0}, size{1};
};

/// Packs small pictures into a few large textures. Every change of texture is a call of its own to the surface, and
/// those, more than triangles or pixels, are what a map full of small characters would cost.
class Atlas {
public:
    /// The running application's. It starts afresh when the surface is another than last time.
    static Atlas& Of(Surface& a_surface);

    /// The picture is drawn just as it would be from a texture of its own, which a large or unfiltered one gets.
    /// Its room is used again once the handle is gone.
    std::shared_ptr<const TextureRegion> Place(const Pixels& a_pixels, EFilter a_filter);

private:
    struct Slot {
        TextureRef page;
        Vec2Int corner, size;
        std::weak_ptr<const TextureRegion> tenant;
    };

    /// A row of a page, filled from the left.
    struct Shelf {
        TextureRef page;
        Vec2Int nextCorner;
        int height;
    };

    Slot& VacantSlot(Vec2Int a_size);
    Shelf& ShelfWithRoom(Vec2Int a_size);

    Ref<Surface> m_surface;
    std::vector<Slot> m_slots;
    std::vector<Shelf> m_shelves;
};
