/*
 * Polls a shared amount rather than being told of changes: the shared pointer keeps the number
 * alive, and the active flag is checked before each reading, so the loop ends at the first turn
 * after switching off.
 */
#include "game/screens/UISoftResView.h"

#include "game/flow/NerinExtra.h"
#include "platform/Label.h"

namespace Nerin {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void UISoftResView::BeginPlay(std::shared_ptr<const Orlix::BigNum> a_userSoft) {
    m_bigNumRef = std::move(a_userSoft);
    Follow();
}

void UISoftResView::UpdateBigNumText(const BigInt& a_currentAmount) {
    m_resText->SetText(NerinExtra::GetBigNumWithPrefix(a_currentAmount.ToString()));
}

Task UISoftResView::Follow() {
    while (Object().IsActiveSelf()) {
        UpdateBigNumText(m_bigNumRef->amount);
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace Nerin
