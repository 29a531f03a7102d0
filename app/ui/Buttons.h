#pragma once

#include "app/ui/Widgets.h"
#include "platform/Button.h"

/// Buttons. All of them take the pointer, shrink while pressed and click when released.
namespace Nerin::Ui {

enum class EButton {
    MAIN,       ///< The one obvious thing to do.
    SECONDARY,  ///< Any other choice.
    AD,         ///< Plays a rewarded ad, and carries the ad icon.
};

/// Makes any rectangle a button, the whole of it, whatever it shows.
Button& MakeClickable(SceneObject& a_object);

/// A button whose label is the text of that id.
Button& TextButton(SceneObject& a_parent, std::string a_name, std::string_view a_sid, EButton a_kind = EButton::MAIN,
                   const Spot& a_spot = Sized(Theme::kButtonWidth, Theme::kButtonHeight));
/// The label of a text button, for code that rewrites it.
Label& LabelOf(const Button& a_button);

/// A button to fill: add pictures and labels to FaceOf it, and write on it in InkOf its kind.
Button& BlankButton(SceneObject& a_parent, std::string a_name, EButton a_kind,
                    const Spot& a_spot = Sized(Theme::kButtonWidth, Theme::kButtonHeight));
/// The centred row on a blank or text button.
SceneObject& FaceOf(const Button& a_button);
Color InkOf(EButton a_kind);

/// A round button that shows only an icon.
Button& IconButton(SceneObject& a_parent, std::string a_name, std::string_view a_icon,
                   const Spot& a_spot = Sized(Theme::kIconButtonSize, Theme::kIconButtonSize),
                   Color a_color = Theme::kGlass);

/// A quiet choice: a text with no plate.
Button& LinkButton(SceneObject& a_parent, std::string a_name, std::string_view a_sid,
                   const Spot& a_spot = Sized(Theme::kButtonWidth, Theme::kSmallestTarget));

}  // namespace Nerin::Ui
