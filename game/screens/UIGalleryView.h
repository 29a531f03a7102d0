#pragma once

#include <string>

#include "platform/Component.h"

class Image;

namespace Nerin {

class Sector;

/// One country's tile in the gallery: a question mark until the country is complete, then its trophy and its character.
class UIGalleryView : public Component {
public:
    Ref<Image> m_galleryIcon;
    Ref<Image> m_flagImage;
    Ref<SceneObject> m_questionMark;

    /// a_continent is the name of the map's mode.
    void Init(const Sector& a_sector, const std::string& a_continent);
};

}  // namespace Nerin
