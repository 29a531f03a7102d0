#pragma once

#include "platform/Component.h"
#include "platform/Task.h"
#include "platform/Tween.h"

class Slider;

namespace Nerin {

/// Announces an interstitial with a filling bar, shows it, and has its reward paid. Inactive between breaks.
class AdsBreakPanel : public Component {
public:
    Ref<Slider> m_breakSlider;
    float m_timeToFillingSlider = 3;

    /// One break.
    Task Init();

private:
    void OnFinishAds(bool a_bSuccess);

    Tween m_sliderTween;
};

}  // namespace Nerin
