#pragma once

#include <map>
#include <string>

#include "toolkit/ui/PopupPanel.h"

class Label;
class ScrollView;
class Slider;

namespace Nerin {

class Sector;
class UIGalleryView;

/// The continent's trophies: a tile for every country, the completed ones first. It keeps up while it is closed.
class UIGalleryPanel : public Orlix::PopupPanel {
public:
    /// The address of the tile's template.
    std::string m_galleryViewRef;
    Ref<SceneObject> m_content;
    Ref<ScrollView> m_scrollRect;
    Ref<Label> m_continentText;
    Ref<Label> m_percentText;
    Ref<Slider> m_slider;

    /// Asks for the tiles, which arrive in a later frame. An event map has none.
    void BeginPlay();
    void EndPlay();
    void Show() override;

private:
    Task InstRoutine(Ref<Sector> a_sector);
    void OnSectorAllConnected(Sector& a_sector);
    void JoinCompleted(const UIGalleryView& a_view);

    /// By the country's child index. An entry is empty while its tile is on the way.
    std::map<int, Ref<UIGalleryView>> m_galleryViews;
    int m_openedAmount = 0;
};

}  // namespace Nerin
