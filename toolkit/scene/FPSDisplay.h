#pragma once

#include "platform/Component.h"

class Label;

namespace Orlix {

/// Shows the frame rate on its object's label, in red, yellow or green.
class FPSDisplay : public Component {
public:
    /// Seconds of unscaled time.
    float MeasureInterval = 0.5f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Label> TextLabel;
    float ElapsedTime = 0;
    int FramesCount = 0;
};

}  // namespace Orlix
