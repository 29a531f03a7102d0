/*
 * Decides when to ask for a rating, spawns the popup and stores what the player answers.
 * ShowRateUs checks the overridable condition first, then the stored answer and the delay; the
 * popup's buttons lead back to the click handlers here, which save before they close it. Only a
 * yes goes on to the store's review flow.
 */
#include "toolkit/ui/RateUsController.h"

#include "platform/Assets.h"
#include "platform/StoreReview.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/StoredMoment.h"
#include "toolkit/ui/UIRateUs.h"

namespace Orlix {

void RateUsController::ShowRateUs(int a_number, bool a_bFlag, float a_value) {
    if (!ShowRateUsCondition(a_number, a_bFlag, a_value))
        return;

    const int result = GetRateUsResult();
    if (result == kNeverAnswered || (result == kRefused && IsRateUsDelayElapsed()))
        ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed())
        ShowRateUsPanel();
}

int RateUsController::GetRateUsResult() const {
    return Persistence::GetEncrypted(RateUsResultSaveKey, kNeverAnswered);
}

bool RateUsController::IsRateUsDelayElapsed() const {
    const std::string text = Persistence::GetEncrypted<std::string>(RateUsLastShow);
    const std::optional<DateTime> stored = DateTime::ParseExact(text, Persistence::DTFormatSec);
    if (!stored) {
        // With no readable moment there is nothing to wait for, so the delay counts as over; text
        // that is present but malformed is set aside first.
        if (!text.empty())
            Persistence::KeepAsideUnusable(RateUsLastShow, "it is no moment");
        return true;
    }
    // It is set to the moment of a refusal, never later.
    const DateTime refusedAt = BoundStoredMoment(RateUsLastShow, *stored, TimeSpan());
    if (refusedAt != *stored)
        Persistence::SaveEncrypted(RateUsLastShow, refusedAt.Format(Persistence::DTFormatSec));
    // With the default of 72 hours, or 259200 seconds, a refusal 71 hours old (255600) still
    // waits.
    return (DateTime::UtcNow() - refusedAt).TotalSeconds() >= RateUsDelaySec;
}

Task RateUsController::ShowRateUsPanel() {
    const Ref<SceneObject> panel = co_await Assets::Instantiate(*this, UIInfoPanelRef, RateUsPanelParent.Get());
    if (!panel)
        co_return;

    UIRateUsInstance = panel->Require<UIRateUs>();
    UIRateUsInstance->Toggle(true, Bind(this, &RateUsController::OnYesClick), Bind(this, &RateUsController::OnNoClick),
                             Bind(this, &RateUsController::OnCloseClick));
}

void RateUsController::OnYesClick() {
    // Saved before the store is asked, so a failed review still counts as a yes.
    Persistence::SaveEncrypted(RateUsResultSaveKey, kAccepted);
    PlatformNativeRateUs();
    ClosePanel();
}

void RateUsController::OnNoClick() {
    Refuse();
}

void RateUsController::OnCloseClick() {
    // Closing without an answer counts as a refusal and starts the delay anew.
    Refuse();
}

void RateUsController::Refuse() {
    Persistence::SaveEncrypted(RateUsResultSaveKey, kRefused);
    Persistence::SaveEncrypted(RateUsLastShow, DateTime::UtcNow().Format(Persistence::DTFormatSec));
    ClosePanel();
}

void RateUsController::ClosePanel() {
    if (UIRateUsInstance)
        UIRateUsInstance->Toggle(false);
}

void RateUsController::PlatformNativeRateUs() {
    const auto failed = [](const StoreReview::Answer& a_answer) {
        if (a_answer.errorCode != StoreReview::kNoError)
            Log::Error("The store's review failed with error {}", a_answer.errorCode);
        return a_answer.errorCode != StoreReview::kNoError;
    };
    Service<StoreReview>().RequestFlow(Bind(this, [this, failed](const StoreReview::Answer& a_request) {
        // The launch needs the review info from the request's answer, so it waits for a request
        // without error.
        if (!failed(a_request))
            Service<StoreReview>().Launch(a_request.reviewInfo, Bind(this, failed));
    }));
}

}  // namespace Orlix
