/*
 * Runs one trip as a single tween sequence. Launch dresses the cart, places it on the start star
 * and builds the sequence; the end of the move calls OnComplete, which hides the cart and then
 * notifies the callback.
 */
#include "game/skymap/Cart.h"

#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/skymap/Star.h"
#include "platform/SpriteRenderer.h"
#include "toolkit/data/TheObjectPool.h"

namespace Nerin {
namespace {

constexpr float kGrowSeconds = 1;
/// How long before its arrival it swells, and then vanishes.
constexpr float kPunchLeadSeconds = 1;
constexpr float kHideLeadSeconds = 0.8f;

}  // namespace

void Cart::Launch(const Connection& a_connection) {
    OnLaunch(a_connection);

    SceneObject& cart = Object();
    cart.SetActive(true);
    cart.SetPosition(a_connection.startStar->Position());
    cart.SetLocalScale(0);
    // Undoes the fade that ended the last trip.
    m_cartRenderer->m_color.a = 1;

    // The trip's length sets the closing times. With the default durations and a trip of 3
    // seconds, the cart grows from 0.5 to 1.5, swells from 2 to 2.2, then shrinks and fades from
    // 2.2 to 2.7, so it is already invisible when it arrives at 3.
    const float seconds = a_connection.distance / GameController::UniSpeed;
    m_cartMovement.Kill();  // On a very short link, the last trip's effects outlast the trip.
    m_cartMovement = Sequence(*this)
                         .Append(TweenMove(cart, a_connection.connectedStar->Position(), seconds)
                                     .SetEase(EEase::LINEAR)
                                     .OnComplete(Bind(this, &Cart::OnComplete)))
                         .Insert(m_showDuration, TweenScale(cart, m_defaultScale, kGrowSeconds))
                         .Insert(seconds - kPunchLeadSeconds, TweenScale(cart, m_punchScale, m_punchDuration))
                         .Insert(seconds - kHideLeadSeconds, TweenScale(cart, 0, m_hideDuration))
                         .Insert(seconds - kHideLeadSeconds, TweenFade(m_cartRenderer, 0, m_hideDuration));
}

void Cart::OnLaunch(const Connection& a_connection) {
    NerinExtra::RefreshSprite(*m_cartRenderer,
                              NerinExtra::BodyAddress(a_connection.startStar->SectorRecord().countryCode));
}

void Cart::OnComplete() {
    // Goes inactive before the callback, so a callback that launches the cart again is not undone.
    Object().SetActive(false);
    callback(*this);
    Orlix::TheObjectPool::Get(Constants::AssetAddresses::LittleSoft, Object().Position(), kNoRotation, true);
}

}  // namespace Nerin
