/*
 * Counts frames and their unscaled time until MeasureInterval is reached, then shows the average
 * rate on the label and starts again.
 */
#include "toolkit/scene/FPSDisplay.h"

#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

namespace {

Color ColorOfRate(int a_fps) {
    constexpr int kPlayable = 15;
    constexpr int kSmooth = 25;
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    // 14 is red, 15 to 24 are yellow, and 25 or more is green.
    return a_fps < kPlayable ? kRed : a_fps < kSmooth ? kYellow : kGreen;
}

}  // namespace

void FPSDisplay::OnFirstFrame() {
    TextLabel = Object().Get<Label>();
}

void FPSDisplay::OnFrame() {
    if (ElapsedTime < MeasureInterval) {
        ++FramesCount;
        ElapsedTime += Time::UnscaledDelta();
        return;
    }
    if (TextLabel) {
        // 31 frames in 0.51 s give 60.8, shown as 60. The frame that shows the result adds neither
        // its count nor its time.
        const int fps = FloorToInt(static_cast<float>(FramesCount) / ElapsedTime);
        TextLabel->SetText(fmt::format("{} FPS", fps));
        TextLabel->m_color = ColorOfRate(fps);
    }
    ElapsedTime = 0;
    FramesCount = 0;
}

}  // namespace Orlix
