/*
 * Opens a window of ClickDelay at a lone click and reports a click that falls inside it; both
 * fields are then reset, so a third quick click starts a new pair.
 */
#include "toolkit/ui/DoubleClickListener.h"

#include "platform/Time.h"

namespace Orlix {

void DoubleClickListener::OnFrame() {
    if (ClickDelayRemained > 0)
        ClickDelayRemained -= Time::Delta();
}

void DoubleClickListener::OnPointerClick(const PointerEvent&) {
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        EventDoubleClick.Raise();
        ClickDelayRemained = -1;
        ClickCount = 0;
    } else {
        ClickDelayRemained = ClickDelay;
    }
}

}  // namespace Orlix
