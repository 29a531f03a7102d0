/*
 * Looks up the button on its own object at creation, then listens to its clicks between enabling
 * and disabling; an object without a button is skipped, and subclasses override OnButtonClick to
 * act.
 */
#include "toolkit/ui/UIButtonClick.h"

#include "platform/Button.h"
#include "platform/SceneObject.h"

namespace Orlix {

void UIButtonClick::OnEnableRoutine() {
    if (MyButton)
        MyButton->e_onClick.Add(this, &UIButtonClick::OnButtonClick);
}

void UIButtonClick::OnDisableRoutine() {
    if (MyButton)
        MyButton->e_onClick.Remove(this, &UIButtonClick::OnButtonClick);
}

void UIButtonClick::OnAwakeRoutine() {
    MyButton = Object().Get<Button>();
}

void UIButtonClick::OnButtonClick() {
    Log::Warning("Implement method in inherited scripts...");
}

}  // namespace Orlix
