/*
 * Builds the app's buttons out of the shared widgets. Each of them ends in MakeClickable, which
 * adds the press animation, the click sound and the Button component. A text button is a blank
 * button with a label on its face, so colours, padding and the ad icon are decided in BlankButton
 * alone.
 */
#include "app/ui/Buttons.h"

#include <algorithm>

#include "toolkit/data/PlayAudio.h"
#include "toolkit/ui/UIButtonAnimation.h"

namespace Nerin::Ui {
namespace {

/// The height of the shaded edge along the bottom of a button.
constexpr float kLip = 12;
// Left and right of the face: a default button, 620 wide, keeps 564 for its content.
constexpr float kFacePadding = 28;

Color ColorOf(EButton a_kind) {
    if (a_kind == EButton::MAIN)
        return Theme::kMainButton;
    return a_kind == EButton::AD ? Theme::kAdButton : Theme::kSecondaryButton;
}

float AdIconSize(const SceneObject& a_face) {
    // A default button's face is 136 - 12 = 124 high; 55% of that is 68.2, which is cut to 64. A
    // face 100 high gets an icon of 55.
    return std::min(a_face.Require<RectTransform>().Size().y * 0.55f, 64.f);
}

}  // namespace

Button& MakeClickable(SceneObject& a_object) {
    // The pointer needs an Image to hit. A link button comes without one and gets a blank one
    // here.
    if (!a_object.Get<Image>())
        a_object.Add<Image>().BlankWithoutSprite();
    a_object.Require<Image>().m_bRaycastTarget = true;

    a_object.Add<Orlix::UIButtonAnimation>().pressDurationSec = 0.08f;
    auto& sound = a_object.Add<Orlix::PlayAudio>();
    sound.onClickSound = "Click";
    sound.type = Orlix::Audio::ESFXType::UI;
    return a_object.Add<Button>();
}

Button& TextButton(SceneObject& a_parent, std::string a_name, std::string_view a_sid, EButton a_kind,
                   const Spot& a_spot) {
    Button& button = BlankButton(a_parent, std::move(a_name), a_kind, a_spot);
    SceneObject& face = FaceOf(button);
    const Vec2 room = face.Rect().Size();
    // The ad icon and the row's gap share the face with the label: on a default button 564 - 64 -
    // 16 = 484 remain.
    const float taken = a_kind == EButton::AD ? AdIconSize(face) + Theme::kSmallGap : 0;
    Translated(face, "Label", a_sid, Sized(0, 0), std::min(Theme::kButtonSize, room.y * 0.45f), InkOf(a_kind))
        .FitWidth(room.x - taken);
    return button;
}

Label& LabelOf(const Button& a_button) {
    // Inactive objects are searched too, so a hidden button still gives up its label.
    return *Ref<Label>(a_button.Object().GetInChildren<Label>(EInactive::INCLUDE));
}

Button& BlankButton(SceneObject& a_parent, std::string a_name, EButton a_kind, const Spot& a_spot) {
    SceneObject& button = Group(a_parent, std::move(a_name), a_spot);
    button.Add<Image>(Assets::GetSprite("UI[Button]"), ColorOf(a_kind)).Sliced();
    SceneObject& face = Row(button, "Face", Fill({kFacePadding, kLip, kFacePadding, 0}));
    if (a_kind == EButton::AD)
        Picture(face, "Ad", "Icons[Ad]", Sized(AdIconSize(face), AdIconSize(face)));
    return MakeClickable(button);
}

SceneObject& FaceOf(const Button& a_button) {
    // BlankButton adds the face before any other child, and this relies on it. On an icon button
    // the first child would be the card's rim.
    return a_button.Object().Child(0);
}

Color InkOf(EButton a_kind) {
    return a_kind == EButton::MAIN ? Theme::kMainButtonText : Color::White();
}

Button& IconButton(SceneObject& a_parent, std::string a_name, std::string_view a_icon, const Spot& a_spot,
                   Color a_color) {
    // Half the height as radius makes a square spot round. Radius and icon margin both come from
    // a_spot.size, so a spot made by Fill, whose size is 0, does not suit.
    SceneObject& button = Card(a_parent, std::move(a_name), a_spot, a_color, a_spot.size.y / 2);
    Picture(button, "Icon", a_icon, Fill(a_spot.size.y * 0.2f));
    return MakeClickable(button);
}

Button& LinkButton(SceneObject& a_parent, std::string a_name, std::string_view a_sid, const Spot& a_spot) {
    SceneObject& button = Group(a_parent, std::move(a_name), a_spot);
    Translated(button, "Label", a_sid, Fill(), Theme::kBodySize, Theme::kMutedText);
    return MakeClickable(button);
}

}  // namespace Nerin::Ui
