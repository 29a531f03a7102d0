/*
 * Tracks which colliders overlap and tells the listening ones when an overlap begins or ends. Each
 * step searches for the present overlaps, compares them with those already entered, and reports
 * the exits before the entries. A contact is stored just before its enter event and erased just
 * before its exit event, so the list is up to date whenever a handler runs.
 */
#include "platform/triggers/Triggers.h"

#include <algorithm>

#include "platform/PerApp.h"
#include "platform/triggers/Shape.h"

namespace detail {

namespace {

PerApp<Triggers> s_triggers;

template <class T>
bool Holds(const std::vector<T>& a_list, const T& a_element) {
    return std::find(a_list.begin(), a_list.end(), a_element) != a_list.end();
}

}  // namespace

Triggers& Triggers::Get() {
    return *s_triggers;
}

void Triggers::Add(Collider& a_collider) {
    m_colliders.push_back(&a_collider);
}

void Triggers::Remove(Collider& a_collider) {
    std::erase(m_colliders, &a_collider);
    std::erase_if(m_ignored, [](const auto& a_pair) { return !a_pair.first || !a_pair.second; });
    // Goes over a copy, because End erases from m_contacts and its handlers may change it further.
    for (const Contact& contact : std::vector(m_contacts)) {
        if (contact.Involves(a_collider))
            End(contact);
    }
}

void Triggers::Step() {
    const std::vector<Contact> found = FindContacts();
    std::vector<Contact> ended;
    for (const Contact& contact : m_contacts) {
        // A contact with a switched-off mark ends even if it was found again. The loop over the
        // found ones then enters it anew, so its listener hears an exit and an enter in one step.
        if (contact.listener->m_bSwitchedOff || contact.other->m_bSwitchedOff || !Holds(found, contact))
            ended.push_back(contact);
    }
    for (Collider* collider : m_colliders)
        collider->m_bSwitchedOff = false;

    // The handlers may switch off or destroy any collider, so each report is checked again at its turn.
    for (const Contact& contact : ended)
        End(contact);
    for (const Contact& contact : found) {
        if (contact.listener->IsActiveAndEnabled() && contact.other->IsActiveAndEnabled() &&
            !Holds(m_contacts, contact)) {
            // Stored before the event, so that a handler which removes either collider still
            // causes the matching exit.
            m_contacts.push_back(contact);
            contact.listener->e_onEnter.Raise(*contact.other);
        }
    }
}

std::vector<Triggers::Contact> Triggers::FindContacts() const {
    std::vector<Collider*> listeners;
    for (Collider* collider : m_colliders) {
        if (collider->IsActiveAndEnabled() && (collider->e_onEnter.HasHandlers() || collider->e_onExit.HasHandlers()))
            listeners.push_back(collider);
    }
    // Without listeners nobody would hear of a contact, so no shapes are fetched or built.
    if (listeners.empty())
        return {};

    std::vector<std::pair<Collider*, const Shape*>> shapes;
    for (Collider* collider : m_colliders) {
        if (collider->IsActiveAndEnabled())
            shapes.emplace_back(collider, &collider->WorldShape());
    }

    std::vector<Contact> contacts;
    for (Collider* listener : listeners) {
        const Shape& own = listener->WorldShape();
        for (const auto& [other, shape] : shapes) {
            if (other == listener || !own.Bounds().Overlaps(shape->Bounds()))
                continue;
            // The tests run from cheap to dear: the filter is asked only about colliders whose
            // bounds meet the listener's, and the exact overlap only if it agrees.
            const bool bWanted = !listener->m_filter || listener->m_filter(other->Object());
            if (bWanted && own.Overlaps(*shape) && !IsIgnored({listener, other}))
                contacts.push_back({listener, other});
        }
    }
    return contacts;
}

bool Triggers::IsIgnored(const Contact& a_contact) const {
    return std::any_of(m_ignored.begin(), m_ignored.end(), [&](const auto& a_pair) {
        // The order within a pair does not matter: ignoring A and B silences A's contact with B as
        // well as B's with A. A reference that has gone matches no collider.
        const Contact pair{a_pair.first.Get(), a_pair.second.Get()};
        return pair.Involves(*a_contact.listener) && pair.Involves(*a_contact.other);
    });
}

void Triggers::End(const Contact& a_contact) {
    // If an earlier handler has already ended this contact, nothing is erased and no second exit
    // is raised.
    if (std::erase(m_contacts, a_contact) > 0)
        a_contact.listener->e_onExit.Raise(*a_contact.other);
}

}  // namespace detail
