#pragma once

#include "game/events/UIEventTimer.h"
#include "platform/Math.h"

class Slider;

namespace Nerin {

class SkyMap;

/// The clock and the progress bar of an event map. It also referees the run: it records the result after every
/// country, and ends the run when the map is complete or the budget is spent.
class UIEventTimer_Elapsed : public UIEventTimer {
public:
    Ref<Slider> m_slider;
    Ref<Label> m_percentText;
    /// With this many seconds left or fewer, the clock takes the second colour and beats.
    int m_hurrySeconds = 30;
    Color m_calmColor = Color::White(), m_hurryColor = Color::White();

    void BeginPlay() override;

private:
    void OnTickEvent(double a_windowSecondsLeft, int a_userSecondsLeft) override;
    void OnElapsedEvent() override;
    void OnSectorAllConnected();

    void ShowTime(int a_seconds) const;
    void UpdateProgress() const;
    void RecordResult() const;
    int SectorCount() const;

    Ref<SkyMap> m_skyMap;
    int m_openedAmount = 0;
};

}  // namespace Nerin
