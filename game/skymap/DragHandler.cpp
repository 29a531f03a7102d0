#include "game/skymap/DragHandler.h"

#include "platform/SceneObject.h"

namespace Nerin {

// Only the press needs passing on: a button takes no drags, so those reach the map by themselves.
void PressThrough::OnPointerDown(const PointerEvent& a_event) {
    if (const DragHandler* map = Object().GetInParents<DragHandler>())
        map->e_onPointerDownEvent.Raise(a_event);
}

}  // namespace Nerin
