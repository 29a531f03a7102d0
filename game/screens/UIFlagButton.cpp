/*
 * Ties a flag to its country: Init keeps the sector and the action and asks for the picture by
 * country code, and a click hands the flag itself to that action.
 */
#include "game/screens/UIFlagButton.h"

#include "game/flow/NerinExtra.h"
#include "game/flow/SkySave.h"
#include "game/skymap/Sector.h"
#include "platform/Image.h"

namespace Nerin {

void UIFlagButton::Init(Nerin::Sector& a_sector, Callback<UIFlagButton&> a_onSelect) {
    m_relatedSector = a_sector;
    m_onSelectAction = std::move(a_onSelect);
    NerinExtra::RefreshSprite(*m_image, NerinExtra::BodyAddress(a_sector.Data()->countryCode));
}

void UIFlagButton::SetCurrent(bool a_bCurrent) {
    m_selectedFrame->Object().SetActive(a_bCurrent);
    m_selectedMark->Object().SetActive(a_bCurrent);
}

}  // namespace Nerin
