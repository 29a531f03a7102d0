#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Task.h"
#include "toolkit/data/Item.h"

namespace Orlix {

/// One icon of a reward: it scatters from where it appears, then flies along a curve to a destination and ends there.
class UIResVFXAsync : public Component {
public:
    /// How far it may scatter each way, in local units.
    Vec3 DistortRange{180, 150, 0};
    float EndScale = 0.3f;
    /// Seconds between the starts of one icon and the next.
    float SmallDelay = 0.08f;
    float DistortDuration = 0.35f;
    float PathDuration = 0.6f;
    /// Bends the flight. In world units.
    Vec3 MiddlePointOffset{-1, 2, 0};
    /// The sound of its arrival, if any.
    std::string AudioSound;

    /// Starts it. A bunch that is given ends when this icon arrives. With its destination gone, it ends where it is.
    void SetDistort(int a_index, Ref<SceneObject> a_destination, Ref<SceneObject> a_bunch, Callback<> a_onComplete);

private:
    void SetStarPath(const Ref<SceneObject>& a_destination);
    void OnStarLanded(const Ref<SceneObject>& a_destination);
    static void DoPunchScale(const Ref<SceneObject>& a_target);

    int m_idx = 0;
    Ref<SceneObject> m_bunch;
    Callback<> m_onCompleteAction;
};

/// Bursts out the flying icons of one reward, and ends its own object when the last has arrived.
class UIResVFXBunchAsync : public Component {
public:
    /// The address of a template with an Image and a UIResVFXAsync.
    std::string ResVFXAsyncAddressablePath;

    /// Spawns as many icons as the item's amount, but at most 12; 10 without an item.
    Task Init(std::optional<Item> a_item, std::string a_iconPath, Ref<SceneObject> a_destination, Vec3 a_startPosition,
              float a_scale);
};

}  // namespace Orlix
