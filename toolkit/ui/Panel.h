#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace Orlix {

/// A window that opens and closes with an animation.
class IPanel {
public:
    using CloseStartCallback = Callback<IPanel&>;
    /// The flag tells whether the panel is deleted on closing.
    using CloseFinishCallback = Callback<IPanel&, bool>;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual SceneObject& GetGameObject() const = 0;
    /// True only while the show animation runs.
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback a_onStart, CloseFinishCallback a_onFinish) = 0;

protected:
    ~IPanel() = default;
};

/// Guards the show and close sequence. A subclass starts its animations in the two Start steps, and calls the Finish
/// steps when they end.
class Panel : public Component, public IPanel {
public:
    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    /// From Show until a close has finished.
    bool IsPanelShown = false;

    virtual bool IsDeleteOnClose() const { return false; }
    // Both are ignored while either animation runs.
    void Show() override;
    void Close() override;

    SceneObject& GetGameObject() const final { return Object(); }
    bool IsShowing() const final { return IsShowingAnim; }
    bool IsClosing() const final { return IsClosingAnim; }
    bool IsCanCloseByBack() const final { return false; }
    void InitCloseCallbacksInUIManager(CloseStartCallback a_onStart, CloseFinishCallback a_onFinish) final;

protected:
    virtual void OnShowStart() {}
    virtual void OnShowFinish();
    virtual void OnCloseStart();
    virtual void OnCloseFinish();
};

}  // namespace Orlix
