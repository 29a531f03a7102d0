#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Ref.h"

/// Base of every interface to the world outside the game: devices, storage, vendors.
/// A service may outlive an application and serve the next one.
class PlatformService : public Tracked {
public:
    PlatformService() = default;
    PlatformService(const PlatformService&) = delete;
    PlatformService& operator=(const PlatformService&) = delete;
    virtual ~PlatformService() = default;

    /// Called in every frame after input: the moment to deliver answers.
    virtual void Poll() {}
};

/// The services that an application is handed, by interface.
class Services {
public:
    /// Replaces whatever served as Interface before.
    template <class Interface>
    void Provide(std::shared_ptr<std::type_identity_t<Interface>> a_service) {
        Put(typeid(Interface), std::move(a_service));
    }

    PlatformService* Find(const std::type_info& a_interface) const;
    void PollAll() const;

private:
    struct Entry {
        const std::type_info* interface;
        std::shared_ptr<PlatformService> service;
    };

    void Put(const std::type_info& a_interface, std::shared_ptr<PlatformService> a_service);

    std::vector<Entry> m_entries;
};

namespace detail {
PlatformService& RequireService(const std::type_info& a_interface);
}

/// The running application's service of that interface. Throws when it was handed none.
template <class Interface>
Interface& Service() {
    return static_cast<Interface&>(detail::RequireService(typeid(Interface)));
}
