#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Ref.h"

class Renderer;
class Surface;

/// The renderers of the running application, in the order that they are drawn.
class DrawList {
public:
    static DrawList& Get();

    std::uint32_t NextSerial() { return m_serials++; }
    /// It stays listed for as long as it is active and enabled.
    void Add(Renderer& a_renderer);

    /// Paints the background and every renderer that the view shows, and does not present them.
    void Paint(Surface& a_surface);

private:
    struct Entry {
        Ref<Renderer> renderer;
        int order = 0;
        float depth = 0;
        std::uint32_t serial = 0;
    };

    void Prune();
    void Sort();

    std::vector<Entry> m_entries;
    std::size_t m_sizeWhenPruned = 0;
    std::uint32_t m_serials = 0;
};
