#pragma once

#include <vector>

#include "game/flow/GameMode.h"
#include "platform/SceneObject.h"
#include "toolkit/ui/PopupPanel.h"

class ScrollView;

namespace Nerin {

class ContinentScrollElement;

/// A row of cards, one for each continent: first those that the player has opened, in that order.
class UIContinentPanel : public Orlix::PopupPanel {
public:
    Ref<ScrollView> m_scrollRect;
    /// Holds the cards and nothing else.
    Ref<SceneObject> m_content;
    /// Covers the popup while it reveals the next continent.
    Ref<SceneObject> m_blocker;
    Template m_continentScrollElementPrefab;

    /// Makes the cards.
    void BeginPlay();
    /// Opens on the continent being played.
    void Show() override;
    /// Opens by itself in a moment, and scrolls on to the first continent that has not been opened, if there is one.
    Task ShowOnContinentComplete();
    /// In place of BeginPlay and Show: offers every continent.
    void ShowForStart();

private:
    std::vector<ContinentScrollElement*> OpenedElements() const;
    void SortElements();
    ContinentScrollElement* GetElement(EGameMode a_mode) const;
    float ScrollPositionOf(const ContinentScrollElement& a_element) const;
    void AppearButton(ContinentScrollElement& a_nextScrollElement);
    void SetCGroupActive();

    std::vector<Ref<ContinentScrollElement>> m_allElements;
};

}  // namespace Nerin
