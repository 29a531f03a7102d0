/*
 * Keeps one service for each interface type and finds it by that type. RequireService looks in the
 * current application's services and throws where Find would return null.
 */
#include "platform/Service.h"

#include <stdexcept>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

PlatformService* Services::Find(const std::type_info& a_interface) const {
    for (const Entry& entry : m_entries) {
        // Compares the type descriptions themselves, since one type may have several at different
        // addresses.
        if (*entry.interface == a_interface)
            return entry.service.get();
    }
    return nullptr;
}

void Services::PollAll() const {
    for (const Entry& entry : m_entries)
        Guarded([&] { entry.service->Poll(); });
}

void Services::Put(const std::type_info& a_interface, std::shared_ptr<PlatformService> a_service) {
    // A service put in for a known interface replaces the earlier one and moves to the end of the
    // polling order.
    std::erase_if(m_entries, [&](const Entry& a_entry) { return *a_entry.interface == a_interface; });
    m_entries.push_back({&a_interface, std::move(a_service)});
}

PlatformService& detail::RequireService(const std::type_info& a_interface) {
    if (PlatformService* service = Application::Current().GetServices().Find(a_interface))
        return *service;
    throw std::logic_error("The application has no service " + TypeName(a_interface));
}
