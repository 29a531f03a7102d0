/*
 * Fills one leaderboard row and animates its entrance. Init sets the texts and leaves colour and
 * marks to UpdatePlaceVisual. SlideIn can be called again at any time, because it stops running
 * tweens and resets position and alpha before it starts new ones.
 */
#include "game/events/UIPlayerView.h"

#include "game/events/EventLook.h"
#include "game/flow/GameController.h"
#include "game/flow/User.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "toolkit/core/TimerFormat.h"

namespace Nerin {
namespace {

constexpr float kSlideFrom = -500;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void UIPlayerView::Init(int a_place, bool a_isPlayer, int a_stars, int a_maxStars, int a_seconds,
                        const std::string& a_name) {
    m_playerName->SetText(a_isPlayer ? GameController::I().User().uData.playerName : a_name);
    m_starsText->SetText(EventLook::PercentText(a_stars, a_maxStars));
    m_timeText->SetText(Orlix::TimerFormat::TimeWithoutLocale(a_seconds));
    UpdatePlaceVisual(a_place, a_isPlayer);
}

void UIPlayerView::UpdatePlaceVisual(int a_place, bool a_isPlayer) {
    const bool bPodium = a_place < kPodiumPlaces;
    // The podium comes before the player: a player at place 1 gets the second podium colour, one
    // at place 7 the last entry, and a rival there white. Places must not be negative, or at()
    // throws.
    const Color color = bPodium ? m_colors.at(a_place) : a_isPlayer ? m_colors.back() : Color::White();

    m_placeText->SetText(fmt::format("{}.", a_place + 1));
    m_background->m_color = m_podiumMark->m_color = color;
    m_podiumMark->Object().SetActive(bPodium);
    m_playerMark->Object().SetActive(a_isPlayer);
}

void UIPlayerView::SlideIn(float a_delay) {
    // The row stays inactive until its delay has passed; the tween's OnStart turns it on.
    Object().SetActive(false);
    KillTweens(innerPart->Object());
    innerPart->SetAnchoredPosition({kSlideFrom, innerPart->AnchoredPosition().y});
    TweenAnchoredX(innerPart, 0, kSlideSeconds).SetDelay(a_delay).OnStart(Bind(this, [this] {
        Object().SetActive(true);
    }));

    // It starts beyond the popup's edge, so it fades in on the way.
    CanvasGroup& group = innerPart->Object().Require<CanvasGroup>().SetAlpha(0);
    KillTweens(group);
    // The ease keeps the row faint at first: halfway through, its alpha is only 0.25.
    TweenFade(group, 1, kSlideSeconds).SetDelay(a_delay).SetEase(EEase::IN_QUAD);
}

}  // namespace Nerin
