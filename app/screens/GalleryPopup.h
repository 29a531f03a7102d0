/*
 * Declares the gallery popup's builder and the registration of its tile.
 */
#pragma once

class SceneObject;

namespace Nerin {

class UIGalleryPanel;

UIGalleryPanel& AddGalleryPopup(SceneObject& a_popups);
void RegisterGalleryTile();

}  // namespace Nerin
