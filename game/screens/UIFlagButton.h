#pragma once

#include "platform/Event.h"
#include "toolkit/ui/UIButtonClick.h"

class Image;

namespace Nerin {

class Sector;

/// One country to choose, shown by its character.
class UIFlagButton : public Orlix::UIButtonClick {
public:
    Ref<Image> m_image;
    /// Both show only on the selected flag.
    Ref<Image> m_selectedFrame;
    Ref<Image> m_selectedMark;

    void Init(Nerin::Sector& a_sector, Callback<UIFlagButton&> a_onSelect);
    void SetCurrent(bool a_bCurrent);
    Nerin::Sector& Sector() const { return *m_relatedSector; }

private:
    void OnButtonClick() override { m_onSelectAction(*this); }

    Ref<Nerin::Sector> m_relatedSector;
    Callback<UIFlagButton&> m_onSelectAction;
};

}  // namespace Nerin
