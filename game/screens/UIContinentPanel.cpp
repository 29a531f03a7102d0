/*
 * Fills a scrolling list with one card for each ordinary continent, the opened ones first in the
 * order of opening. BeginPlay must run before Show, since it makes the cards that Show sorts,
 * refreshes and scrolls to. After a continent is completed the panel opens by itself, scrolls to
 * the next card and reveals its button while a blocker is up.
 */
#include "game/screens/UIContinentPanel.h"

#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "game/screens/ContinentScrollElement.h"
#include "game/screens/GameUI.h"
#include "platform/ScrollView.h"

namespace Nerin {
namespace {

constexpr double kRevealDelay = 2;
constexpr float kScrollDelay = 1;
constexpr float kScrollSeconds = 1;

}  // namespace

void UIContinentPanel::BeginPlay() {
    for (const EGameMode mode : EnumValues<EGameMode>()) {
        // Modes skipped here have no card, so GetElement returns null for them.
        if (mode == EGameMode::NONE || IsEventMode(mode))
            continue;
        auto& element = Instantiate(m_continentScrollElementPrefab, m_content.Get()).Require<ContinentScrollElement>();
        element.Init(mode);
        m_allElements.push_back(element);
    }
    SortElements();
}

void UIContinentPanel::Show() {
    PopupPanel::Show();
    // A continent may have been opened since the last sort.
    SortElements();
    for (const auto& element : m_allElements)
        element->OnShow();
    if (const ContinentScrollElement* current = GetElement(GameInstance::Mode()))
        m_scrollRect->SetNormalizedPosition(ScrollPositionOf(*current));
}

Task UIContinentPanel::ShowOnContinentComplete() {
    co_await Seconds(kRevealDelay);
    // The panel may still be closing from an earlier use, and it is shown again only once that is
    // over.
    while (IsClosing())
        co_await NextFrame();

    const int opened = static_cast<int>(OpenedElements().size());
    // Opened cards take the first places, so their count is also the index of the next card: with
    // 3 of 5 opened it is child 3. When all are opened there is no next one.
    if (opened >= m_content->ChildCount()) {
        GameController::I().gameUI->UpdateNotification(false);
        co_return;
    }

    // From here on the blocker stays up until the button's animation calls SetCGroupActive.
    m_blocker->SetActive(true);
    Show();
    const Ref<ContinentScrollElement> next = m_content->Child(opened).Require<ContinentScrollElement>();
    next->HideButton();
    co_await TweenScroll(m_scrollRect, ScrollPositionOf(*next), kScrollSeconds).SetDelay(kScrollDelay);
    AppearButton(*next);
}

void UIContinentPanel::ShowForStart() {
    BeginPlay();
    Show();
    for (const auto& element : m_allElements)
        element->ShowAtStart();
}

std::vector<ContinentScrollElement*> UIContinentPanel::OpenedElements() const {
    std::vector<ContinentScrollElement*> opened;
    for (const EGameMode mode : GameController::I().User().uData.continentByOpenIdx) {
        // The profile can list an event map too, which has no card.
        if (ContinentScrollElement* element = GetElement(mode))
            opened.push_back(element);
    }
    return opened;
}

void UIContinentPanel::SortElements() {
    int position = 0;
    // Placing the opened cards at 0, 1, 2 and so on pushes the others behind them.
    for (const ContinentScrollElement* element : OpenedElements())
        element->Object().SetSiblingIndex(position++);
}

ContinentScrollElement* UIContinentPanel::GetElement(EGameMode a_mode) const {
    for (const auto& element : m_allElements) {
        if (element->Mode() == a_mode)
            return element.Get();
    }
    return nullptr;
}

float UIContinentPanel::ScrollPositionOf(const ContinentScrollElement& a_element) const {
    // Dividing by the last index puts the first card at 0 and the last at 1; the third of five
    // gives 2 / 4 = 0.5. It takes at least two cards.
    return static_cast<float>(a_element.Object().SiblingIndex()) / static_cast<float>(m_allElements.size() - 1);
}

void UIContinentPanel::AppearButton(ContinentScrollElement& a_nextScrollElement) {
    a_nextScrollElement.DOAppearButton(Bind(this, &UIContinentPanel::SetCGroupActive));
}

void UIContinentPanel::SetCGroupActive() {
    m_blocker->SetActive(false);
}

}  // namespace Nerin
