#pragma once

#include "platform/Ref.h"

class SceneObject;

/// A behaviour of a scene object. Its public members are its authored fields, which a template sets before any of
/// the hooks runs. A fault in a hook is logged and ends only that call.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that holds it. Not yet known in the constructor.
    SceneObject& Object() const { return *m_object; }

    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool a_bEnabled);
    /// True between OnEnable and OnDisable: enabled, and on an active object.
    bool IsActiveAndEnabled() const { return m_bRunning; }

protected:
    /// Once, as soon as its whole template or scene is built, active or not. Parents come before their children, and
    /// every component of the template is created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    /// The application gained or lost the focus. Only for active and enabled components.
    virtual void OnFocus(bool /*a_bFocused*/) {}
    /// Its own object was given another parent. This alone can come before OnCreate.
    virtual void OnParentChanged() {}
    virtual void OnDisable() {}
    /// References to it, and to all that is destroyed along with it, are still good here.
    virtual void OnDestroy() {}

    /// Takes it off the frame's list, from its next OnFrame on, or puts it back. A component that has nothing to do
    /// for a while spares the frame a visit to it.
    void WantFrames(bool a_bWanted);

private:
    friend class SceneObject;
    friend class World;

    // Override these as needed. Most components do not, and the defaults strike them off the frame's lists.
    virtual void OnFrame() { m_frameHook.bWanted = false; }
    /// After the frame's routines and tweens.
    virtual void OnLateFrame() { m_lateHook.bWanted = false; }

    void Create();
    void SyncRunning();
    void Destroy();

    struct FrameHook {
        bool bWanted = true;
        bool bListed = false;
    };

    SceneObject* m_object = nullptr;
    FrameHook m_frameHook, m_lateHook;
    bool m_bEnabled = true;
    bool m_bCreated = false;
    bool m_bAwake = false;
    bool m_bRunning = false;
    bool m_bHadFirstFrame = false;
    bool m_bDestroyed = false;
};
