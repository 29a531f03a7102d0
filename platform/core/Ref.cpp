#include "platform/Ref.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

// Under the address sanitizer each cell is a block of its own, so that a cell used after its end is caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMBERQUILL_CELLS_APART
#endif
#endif

#ifdef TAMBERQUILL_CELLS_APART

void* Life::Cell::operator new(std::size_t a_size) {
    return ::operator new(a_size);
}

void Life::Cell::operator delete(void* a_cell) noexcept {
    ::operator delete(a_cell);
}

#else

namespace {

/// Hands out cells from blocks that it keeps for good, and takes them back for the next.
class CellStore {
public:
    void* Take() {
        const std::scoped_lock lock(m_mutex);
        if (!m_free) {
            Slot* const block = m_blocks.emplace_back(std::make_unique<Slot[]>(kSlotsInABlock)).get();
            for (std::size_t i = kSlotsInABlock; i-- > 0;)
                block[i].next = std::exchange(m_free, &block[i]);
        }
        return std::exchange(m_free, m_free->next);
    }

    void Give(void* a_cell) {
        const std::scoped_lock lock(m_mutex);
        Slot* const slot = static_cast<Slot*>(a_cell);
        slot->next = std::exchange(m_free, slot);
    }

private:
    union Slot {
        Slot* next;
        std::byte cell[sizeof(Slot*)];
    };
    static constexpr std::size_t kSlotsInABlock = 4096;
    using Block = std::unique_ptr<Slot[]>;

    std::mutex m_mutex;
    std::vector<Block> m_blocks;
    Slot* m_free = nullptr;
};

CellStore& Store() {
    static CellStore* const store = new CellStore;  // Never destroyed: cells outlive static objects.
    return *store;
}

}  // namespace

void* Life::Cell::operator new(std::size_t) {
    static_assert(sizeof(Cell) <= sizeof(void*) && alignof(Cell) <= alignof(void*));
    return Store().Take();
}

void Life::Cell::operator delete(void* a_cell) noexcept {
    if (a_cell)
        Store().Give(a_cell);
}

#endif

void detail::ThrowEmptyRef() {
    throw std::logic_error("Followed a reference that is empty or whose target was destroyed");
}
