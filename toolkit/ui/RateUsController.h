#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Task.h"

namespace Orlix {

class UIRateUs;

/// Asks the player for a store rating: never again after a yes, and only after a delay following a no.
class RateUsController : public Component {
public:
    static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
    static constexpr std::string_view RateUsLastShow = "RateUsLastShow";

    // The stored answers.
    static constexpr int kNeverAnswered = 0, kAccepted = 1, kRefused = -1;

    /// The wait after a refusal.
    float RateUsDelaySec = 72 * 3600;
    Ref<SceneObject> RateUsPanelParent;
    /// The address of a template that carries a UIRateUs.
    std::string UIInfoPanelRef;
    /// The popup spawned last.
    Ref<UIRateUs> UIRateUsInstance;

    /// Shows the popup if it is due. The values are only for ShowRateUsCondition to judge.
    void ShowRateUs(int a_number, bool a_bFlag, float a_value);
    /// Shows it once the delay has elapsed, whatever the stored answer.
    void ReRateUsRoutine();

protected:
    virtual void OnYesClick();
    virtual void OnNoClick();
    virtual void OnCloseClick();
    virtual bool ShowRateUsCondition(int /*a_number*/, bool /*a_bFlag*/, float /*a_value*/) { return true; }
    virtual Task ShowRateUsPanel();
    virtual int GetRateUsResult() const;
    virtual bool IsRateUsDelayElapsed() const;
    /// Starts the store's review flow.
    virtual void PlatformNativeRateUs();

private:
    void Refuse();
    void ClosePanel();
};

}  // namespace Orlix
