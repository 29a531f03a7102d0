/*
 * Shows a text through its UIShowHideElement and counts down to hiding it again.
 */
#include "toolkit/ui/UIPopupMessage.h"

#include "platform/Label.h"
#include "platform/Time.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Orlix {

void UIPopupMessage::Show(const std::string& a_sid, float a_secondsBeforeHiding) {
    ShowText(Locale::GetText(a_sid), a_secondsBeforeHiding);
}

void UIPopupMessage::ShowText(const std::string& a_text, float a_secondsBeforeHiding) {
    // A countdown left from the previous text would hide this one too early.
    HideDelayCroutineHandle.Stop();
    Description->SetText(a_text);
    SHE->Show(/*a_bFromHidden=*/true);
    HideDelayCroutineHandle = HideAfter(a_secondsBeforeHiding);
}

void UIPopupMessage::Hide() {
    HideDelayCroutineHandle.Stop();
    SHE->Hide(/*a_bFromShown=*/false);
}

Routine UIPopupMessage::HideAfter(float a_seconds) {
    // Frames of 0.02 seconds turn 0.05 into 0.03, 0.01 and then -0.01, which ends the wait.
    while ((a_seconds -= Time::UnscaledDelta()) > 0)
        co_await NextFrame();
    Hide();
}

}  // namespace Orlix
