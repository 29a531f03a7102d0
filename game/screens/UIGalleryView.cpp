/*
 * Turns a tile from its question mark to its trophy and character. A country that is not complete
 * leaves the tile as it is, so Init can be called early and again on completion.
 */
#include "game/screens/UIGalleryView.h"

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/SkySave.h"
#include "game/skymap/Sector.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace Nerin {

void UIGalleryView::Init(const Sector& a_sector, const std::string& a_continent) {
    if (!a_sector.AreAllStarsConnected())
        return;

    const std::string& code = Configs::CurrentMap().GetSectorDataByChildIdx(a_sector.Data()->childIdx).countryCode;
    NerinExtra::RefreshSprite(*m_galleryIcon, Constants::Paths::Tropheys + ("_" + a_continent), code);
    NerinExtra::RefreshSprite(*m_flagImage, Constants::Paths::PomkinsBodies, code);
    m_questionMark->SetActive(false);
}

}  // namespace Nerin
