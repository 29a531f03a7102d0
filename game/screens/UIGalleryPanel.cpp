/*
 * Fills the gallery with one tile per country and keeps the completed ones at the front. BeginPlay
 * starts a loading routine for each country and listens to the map; a completed country's tile is
 * then filled in either when it arrives or when the map reports the country connected. Both ways
 * end in JoinCompleted, whose counter m_openedAmount also feeds the slider and the label in Show.
 */
#include "game/screens/UIGalleryPanel.h"

#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/screens/UIGalleryView.h"
#include "game/skymap/Sector.h"
#include "game/skymap/SkyMap.h"
#include "platform/Assets.h"
#include "platform/Label.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "toolkit/data/Locale.h"

namespace Nerin {

void UIGalleryPanel::BeginPlay() {
    if (GameInstance::IsEvent())
        return;

    SkyMap& map = *GameController::I().SkyMap;
    map.e_onSectorAllConnected.Add(this, &UIGalleryPanel::OnSectorAllConnected);
    for (const SkyMap::Sectors* sectors : {&map.OpenSectors(), &map.AllSectors()}) {
        for (const Ref<Sector>& sector : *sectors) {
            // The empty entry is made before the tile is asked for, so a country that is in both
            // lists gets one tile, from its place among the open ones.
            if (m_galleryViews.try_emplace(sector->Data()->childIdx).second)
                InstRoutine(sector);
        }
    }
    m_continentText->SetText(Orlix::Locale::GetText("SID_" + GameInstance::GetCurrentGameMode()));
    m_scrollRect->ScrollToStart();
}

void UIGalleryPanel::EndPlay() {
    if (GameController::Exist() && GameController::I().SkyMap)
        GameController::I().SkyMap->e_onSectorAllConnected.Remove(this, &UIGalleryPanel::OnSectorAllConnected);
}

void UIGalleryPanel::Show() {
    PopupPanel::Show();
    m_scrollRect->ScrollToStart();

    const size_t total = GameController::I().SkyMap->AllSectors().size();
    m_slider->SetValue(static_cast<float>(m_openedAmount) / static_cast<float>(total));
    m_percentText->SetText(Orlix::FormatText("{0}/{1}", m_openedAmount, total));
}

Task UIGalleryPanel::InstRoutine(Ref<Sector> a_sector) {
    const Ref<SceneObject> tile = co_await Assets::Instantiate(*this, m_galleryViewRef, m_content.Get());
    UIGalleryView* view = tile ? tile->Get<UIGalleryView>() : nullptr;
    if (!view)
        co_return;

    view->Init(*a_sector, GameInstance::GetCurrentGameMode());
    m_galleryViews[a_sector->Data()->childIdx] = view;
    if (a_sector->AreAllStarsConnected())
        JoinCompleted(*view);
}

void UIGalleryPanel::OnSectorAllConnected(Sector& a_sector) {
    // A tile that is still on the way looks at its country when it arrives.
    if (const Ref<UIGalleryView> view = m_galleryViews[a_sector.Data()->childIdx]) {
        view->Init(a_sector, GameInstance::GetCurrentGameMode());
        JoinCompleted(*view);
    }
}

void UIGalleryPanel::JoinCompleted(const UIGalleryView& a_view) {
    // The counter is both a place and a count: with 2 completed, the next tile moves to index 2,
    // behind those at 0 and 1, and Show then counts 3.
    a_view.Object().SetSiblingIndex(m_openedAmount++);
}

}  // namespace Nerin
