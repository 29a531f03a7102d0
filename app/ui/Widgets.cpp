/*
 * Builds the shared widgets as named child objects with their components set up. Every one of them
 * starts in Group, the one place that turns a Spot into a rectangle. Surfaces then go through
 * Rounded, pictures through Picture and labels through Text, so a change to one of these reaches
 * all that is built on it. Layers are added from back to front. Rounded and Picture make images
 * that ignore the pointer, and a widget that wants it has to turn it on again.
 */
#include "app/ui/Widgets.h"

#include <algorithm>

#include "app/ui/Motion.h"
#include "game/screens/UISafeArea.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "toolkit/data/Locale.h"
#include "toolkit/data/LocaleText.h"

namespace Nerin::Ui {
namespace {

/// The corner radius that the sliced sprites are drawn with, and how far the shadow's blur reaches beyond it.
constexpr float kSpriteRadius = 48;
constexpr float kShadowReach = 40;

Image& Rounded(SceneObject& a_object, std::string_view a_address, Color a_color, float a_radius) {
    // Sliced gets the scale of the corners: a radius of 32 gives 32 / 48, or about 0.67.
    return a_object.Add<Image>(Assets::GetSprite(a_address), a_color).Sliced(a_radius / kSpriteRadius).IgnorePointer();
}

}  // namespace

SceneObject& ScreenCanvas(SceneObject& a_parent, std::string a_name, int a_order) {
    SceneObject& canvas = Group(a_parent, std::move(a_name), Sized(Theme::kCanvasSize.x, Theme::kCanvasSize.y));
    canvas.Add<Canvas>(ECanvasSpace::SCREEN, a_order);
    return canvas;
}

SceneObject& SafeArea(SceneObject& a_parent) {
    SceneObject& area = Group(a_parent, "SafeArea");
    area.Add<UISafeArea>();
    return area;
}

SceneObject& Group(SceneObject& a_parent, std::string a_name, const Spot& a_spot) {
    SceneObject& group = a_parent.AddChild(std::move(a_name));
    // Margins win: anchor, pivot, offset and size are then left unread. Otherwise the pivot
    // decides which point of the widget the offset places, the middle for At and the docked edge
    // or corner for Docked.
    if (a_spot.margins)
        group.Rect().Stretch(*a_spot.margins);
    else
        group.Rect().Place(a_spot.anchor, a_spot.offset, a_spot.size).SetPivot(a_spot.pivot);
    return group;
}

SceneObject& Row(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_gap, Vec2 a_alignment) {
    SceneObject& row = Group(a_parent, std::move(a_name), a_spot);
    row.Add<Layout>().Row(a_gap).Align(a_alignment);
    return row;
}

SceneObject& Column(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_gap, Vec2 a_alignment) {
    SceneObject& column = Group(a_parent, std::move(a_name), a_spot);
    column.Add<Layout>().Column(a_gap).Align(a_alignment);
    return column;
}

ScrollView& ScrollList(SceneObject& a_parent, std::string a_name, const Spot& a_spot, EScrollAxis a_axis, float a_gap) {
    ScrollView& view = Group(a_parent, std::move(a_name), a_spot).Add<ScrollView>(a_axis);
    Layout& layout = view.AddContent().Add<Layout>().FitContent();
    // Padding goes along the scroll axis only, so the first and last items keep one gap from the
    // ends of the list.
    if (a_axis == EScrollAxis::HORIZONTAL)
        layout.Row(a_gap).Pad(Margins::Symmetric(a_gap, 0));
    else
        layout.Column(a_gap).Pad(Margins::Symmetric(0, a_gap));
    return view;
}

Image& Plate(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color, float a_radius) {
    return Rounded(Group(a_parent, std::move(a_name), a_spot), "UI[Rounded]", a_color, a_radius);
}

Image& Outline(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color, float a_radius) {
    return Rounded(Group(a_parent, std::move(a_name), a_spot), "UI[RoundedOutline]", a_color, a_radius);
}

SceneObject& Card(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color, float a_radius) {
    SceneObject& card = Plate(a_parent, std::move(a_name), a_spot, a_color, a_radius).Object();
    // The rim is the card's first child, so what a caller adds later lies over it.
    Rounded(Group(card, "Rim"), "UI[Rim]", Theme::kRim, a_radius);
    return card;
}

SceneObject& Window(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_radius) {
    constexpr float kDrop = 14;
    // The blur grows with the corners: a radius of 56 gives 40 * 56 / 48, or about 46.7.
    const float reach = kShadowReach * a_radius / kSpriteRadius;

    SceneObject& window = Group(a_parent, std::move(a_name), a_spot);
    // The drop is added below and taken off above, which moves the shadow down without resizing
    // it. With a radius of 56 it reaches about 60.7 below the window and 32.7 above.
    Rounded(Group(window, "Shadow", Fill({-reach, -reach - kDrop, -reach, -reach + kDrop})), "UI[Shadow]",
            Theme::kNight.WithAlpha(0.6f), a_radius);
    // The window's own object has no Image, so its plate takes the pointer and keeps a press from
    // reaching what lies behind.
    Plate(window, "Plate", Fill(), Theme::kPanel, a_radius).m_bRaycastTarget = true;
    Rounded(Group(window, "Sheen"), "UI[Sheen]", Theme::kSheen, a_radius);
    Rounded(Group(window, "Rim"), "UI[Rim]", Theme::kRim, a_radius);
    return window;
}

Image& Picture(SceneObject& a_parent, std::string a_name, std::string_view a_address, const Spot& a_spot,
               Color a_tint) {
    const SpriteRef sprite = a_address.empty() ? nullptr : Assets::GetSprite(a_address);
    SceneObject& picture = Group(a_parent, std::move(a_name), a_spot);
    return picture.Add<Image>(sprite, a_tint).KeepAspect().BlankWithoutSprite().IgnorePointer();
}

Image& Character(SceneObject& a_parent, std::string a_name, const Spot& a_spot, std::string_view a_body,
                 std::string_view a_face) {
    Image& body = Picture(a_parent, std::move(a_name), a_body, a_spot).AroundPivot();
    // The face starts without a sprite, since its picture is left to the animation. It runs on
    // unscaled time, so it keeps moving while the game is paused.
    auto& face = Picture(body.Object(), "Face", "", Fill()).AroundPivot().Object().Add<Animator>();
    face.m_bUnscaledTime = true;
    face.SetController(Assets::GetAnimation(a_face));
    return body;
}

SceneObject& Halo(SceneObject& a_parent, const Spot& a_spot, Color a_color) {
    SceneObject& halo = Group(a_parent, "Halo", a_spot);
    // Spin sits on the rays and not on the halo, so the glow stays still.
    Picture(halo, "Rays", "UI[Rays]", Fill(), a_color.WithAlpha(0.35f)).Additive().Object().Add<Spin>();
    Picture(halo, "Glow", "UI[Glow]", Fill(), a_color.WithAlpha(0.4f)).Additive();
    return halo;
}

SceneObject& Marker(SceneObject& a_parent) {
    // The middle is 14 inside the corner and the circle 50 wide, so it sticks out by 11. The dot
    // is 42 wide, which leaves a dark ring of 4. Pulse is on the outer circle and swells all three
    // together.
    SceneObject& marker =
        Picture(a_parent, "Marker", "UI[Circle]", At(Anchor::kTopRight, {-14, -14}, {50, 50}), Theme::kNight).Object();
    Picture(marker, "Dot", "UI[Circle]", Fill(4), Theme::kRose);
    Picture(marker, "Sign", "Icons[Alert]", Fill(11), Theme::kNight);
    marker.Add<Pulse>();
    return marker;
}

Label& Text(SceneObject& a_parent, std::string a_name, std::string a_text, const Spot& a_spot, float a_size,
            Color a_color) {
    // The outer min matters for small labels: at a size of 18 the floor of 22 would be larger than
    // the text itself, so 18 is used.
    const float smallest = std::min(a_size, std::max(a_size * Label::kDefaultMinShare, Theme::kSmallestSize));
    return Group(a_parent, std::move(a_name), a_spot).Add<Label>(std::move(a_text), a_size, a_color).ShrinkTo(smallest);
}

Label& Translated(SceneObject& a_parent, std::string a_name, std::string_view a_sid, const Spot& a_spot, float a_size,
                  Color a_color) {
    // The label first holds the id itself. LocaleText is given nothing else, so the id has to be
    // there for it.
    Label& label = Text(a_parent, std::move(a_name), std::string(a_sid), a_spot, a_size, a_color);
    // LocaleText waits for the label's first frame, and a label can be drawn once before that. So it is only for the
    // screens that are built before the language has loaded.
    if (Orlix::Locale::Get())
        label.SetText(Orlix::Locale::GetText(a_sid));
    else
        label.Object().Add<Orlix::LocaleText>();
    return label;
}

Label& Amount(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_size, std::string_view a_icon,
              Color a_color) {
    // At the default size of 50 the icon is 60 wide and the gap 12.5.
    const float iconSize = a_size * 1.2f, gap = a_size * 0.25f;
    SceneObject& row = Row(a_parent, std::move(a_name), a_spot, gap);
    Picture(row, "Icon", a_icon, Sized(iconSize, iconSize));
    // The number may use what the icon and gap leave: 227.5 in a row 300 wide. The spot therefore
    // needs a real width, as one of 0 would make this negative.
    return Text(row, "Number", "", Sized(0, 0), a_size, a_color).FitWidth(row.Rect().Size().x - iconSize - gap);
}

Image& Strike(SceneObject& a_parent, const Spot& a_spot) {
    constexpr float kThickness = 3;
    constexpr float kSlant = 9;

    SceneObject& place = Group(a_parent, "Strike", a_spot);
    // The tilt is on the parent, so the stroke can be stretched straight across it and still come
    // out slanted.
    place.SetLocalRotation(EulerRotation({0, 0, kSlant}));
    Image& stroke = Plate(place, "Stroke", Fill(), Theme::kRose.WithAlpha(0.8f), kThickness / 2);
    stroke.Rect().StretchAcross(Anchor::kCenter, kThickness);
    return stroke;
}

Slider& ProgressBar(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color) {
    constexpr float kInset = 5;
    Image& track = Plate(a_parent, std::move(a_name), a_spot, Theme::kWell);
    // The height is read from the placed track, so a spot with margins works too. The plate was
    // made with the default radius, and Sliced is called again to turn it into a pill.
    const float radius = track.Rect().Size().y / 2;
    track.Sliced(radius / kSpriteRadius);

    Slider& slider = track.Object().Add<Slider>();
    // The fill moves inside Room, which keeps 5 of the track visible all round. Its radius is
    // smaller by the same 5 so that both curves run parallel: a bar 40 high has 20 outside and 15
    // inside. The bar has to be higher than 10 for the inner radius to stay positive.
    slider.m_fillRect =
        Plate(Group(track.Object(), "Room", Fill(kInset)), "Fill", Fill(), a_color, radius - kInset).Rect();
    return slider;
}

}  // namespace Nerin::Ui
