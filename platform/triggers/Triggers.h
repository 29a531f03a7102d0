#pragma once

#include <utility>
#include <vector>

#include "platform/Collider.h"

namespace detail {

/// Knows every collider of the running application, and which of them overlap.
class Triggers {
public:
    static Triggers& Get();

    void Add(Collider& a_collider);
    /// Ends its overlaps now, while its listeners can still look at it.
    void Remove(Collider& a_collider);
    void Ignore(Collider& a_first, Collider& a_second) { m_ignored.emplace_back(a_first, a_second); }
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

    /// The frame's trigger step.
    void Step();

private:
    /// An overlap as its listener sees it. When both colliders listen there are two.
    struct Contact {
        Collider* listener;
        Collider* other;

        bool Involves(const Collider& a_collider) const { return listener == &a_collider || other == &a_collider; }
        bool operator==(const Contact&) const = default;
    };

    std::vector<Contact> FindContacts() const;
    bool IsIgnored(const Contact& a_contact) const;
    void End(const Contact& a_contact);

    std::vector<Collider*> m_colliders;  // Oldest first.
    std::vector<Contact> m_contacts;     // Entered and not yet exited.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> m_ignored;
};

}  // namespace detail
