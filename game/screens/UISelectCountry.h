#pragma once

#include <map>
#include <string>

#include "platform/SceneObject.h"

class Button;

namespace Nerin {

class Sector;
class UIFlagButton;

/// Lets the player choose the first country of a new map, from those that are in one piece and have three stars or
/// more. A map that has no such country offers its first.
class UISelectCountry : public Component {
public:
    Ref<Button> m_chooseButton;
    /// Stands in the middle of the screen, to which the camera brings the selected country.
    Ref<SceneObject> m_pin;
    /// Carries a UIFlagButton.
    Template m_flagPrefab;
    Ref<SceneObject> m_parent;

    /// Makes the flags, selects the first and shows the chooser.
    void BeginPlay();
    void Close();

private:
    void OnCreate() override;

    UIFlagButton& AddFlag(Sector& a_sector);
    void OnSelectSector(UIFlagButton& a_flag);
    void OnChooseClick();

    /// By country code.
    std::map<std::string, Ref<UIFlagButton>> m_dictionary;
    Ref<UIFlagButton> m_selected;
};

}  // namespace Nerin
