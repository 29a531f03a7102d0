#pragma once

#include <string>

#include "platform/Component.h"

namespace Orlix {

/// For a component of a pooled object that wants to know when it is handed out and taken back.
class IPoolObject {
public:
    virtual void PoolBeginPlay() = 0;
    virtual void PoolEndPlay() = 0;

protected:
    ~IPoolObject() = default;
};

/// Ends its object, pooled or not, a set time after each activation.
class Lifetime : public Component {
public:
    /// Seconds of game time. 0 or less is for ever. Read at each frame of an activation until it is found to be for
    /// ever, which then holds until the next activation: most pooled objects have no lifetime, and are many.
    float lifetime = -1;

protected:
    void OnEnable() override;
    virtual void Expire();

private:
    void OnFrame() override;

    float m_timer = 0;
};

/// Goes on the root of every template that a pool makes. With a lifetime, the object returns by itself.
class PoolObject : public Lifetime {
public:
    std::string poolTag;
    /// Its slot in the pool.
    int poolId = 0;
    /// Seconds since the scene was loaded.
    float activationTime = 0;

    void Init(std::string a_tag, int a_id);
    std::string ToString() const;

private:
    void OnEnable() override;
    void Expire() override;
};

}  // namespace Orlix
