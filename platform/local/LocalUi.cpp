/*
 * Builds screens from nested scene objects: one helper makes a rectangle, and others then put an
 * image, a label or a button on it. Small components go on working afterwards, re-reading the text
 * each frame, floating a picture and shrinking a pressed button. Pictures let the pointer through
 * until Clickable makes their image a raycast target, so a box must get its image before it is
 * made clickable. All looked-up texts share the running application's one lookup.
 */
#include "platform/local/LocalUi.h"

#include <cmath>

#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Time.h"

namespace LocalUi {
namespace {

constexpr Color kSkyTop = Color::Hex(0x0a0e30), kSkyBottom = Color::Hex(0x262072);
/// A character's picture, which leaves room for its hat and what it holds, is this many bodies wide.
constexpr float kPictureInBodies = 480.f / 224;

/// The banner can be up before the language has loaded, so the text is not looked up just once.
class LookedUpText final : public Component {
public:
    explicit LookedUpText(std::string a_sid) : m_sid(std::move(a_sid)) {}

private:
    void OnEnable() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

    // Sets the label only when the text differs, so frames without a change leave it alone. While
    // no lookup is set, the id itself is the text.
    void Refresh() const {
        Label& label = Object().Require<Label>();
        if (std::string text = *s_textLookup ? (*s_textLookup)(m_sid) : m_sid; text != label.Text())
            label.SetText(std::move(text));
    }

    std::string m_sid;
};

class ShrinkWhilePressed final : public Component, public IPressHandler {
    static constexpr float kPressedScale = 0.94f, kSeconds = 0.08f;

    void OnPointerDown(const PointerEvent&) override { ScaleTo(kPressedScale); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }

    // Ends the object's running tweens first, so that a quick release does not leave two of them
    // setting the scale. Unscaled time lets the button respond while game time is slowed or
    // stopped.
    void ScaleTo(float a_scale) const {
        KillTweens(Object());
        TweenScale(Object(), a_scale, kSeconds).Unscaled();
    }
};

class Float final : public Component {
public:
    Float(float a_reach, float a_phase) : m_reach(a_reach), m_phase(a_phase) {}

private:
    static constexpr double kRadiansPerSecond = 2.2;
    static constexpr float kSwayDegrees = 4;

    void OnFrame() override {
        // One bob takes 2 pi / 2.2, about 2.9 seconds. The sway uses half the angle and takes
        // twice as long, so successive bobs lean to opposite sides.
        const double angle = Time::UnscaledNow() * kRadiansPerSecond + m_phase;
        Object().Rect().SetAnchoredPosition({0, m_reach * std::sin(angle)});
        Object().SetLocalRotation(EulerRotation({0, 0, kSwayDegrees * std::cos(angle / 2)}));
    }

    float m_reach, m_phase;
};

void Tile(SceneObject& a_box, std::string_view a_address, Color a_tint, float a_tileWidth) {
    Image& image = Picture(a_box, a_address, a_tint);
    // The ratio makes a tile a_tileWidth wide whatever the sprite's own size: a sprite 850 wide
    // gets a scale of 2 for a width of 1700.
    image.Tiled(a_tileWidth / image.GetSprite()->Size().x);
}

}  // namespace

SceneObject& OpenCanvas(std::string a_name, ELayer a_layer, const std::function<void(SceneObject&)>& a_build) {
    const auto build = [&](SceneObject& a_root) {
        // The size and the canvas are set before a_build runs, so the content is built under a
        // finished root.
        a_root.Rect().SetSize(Canvas::kReferenceSize);
        a_root.Add<Canvas>(ECanvasSpace::SCREEN, static_cast<int>(a_layer));
        a_build(a_root);
    };
    SceneObject& canvas = Instantiate({std::move(a_name), build});
    canvas.KeepAcrossScenes();
    return canvas;
}

SceneObject& Box(SceneObject& a_parent, std::string a_name, Vec2 a_offset, Vec2 a_size, Vec2 a_anchor) {
    return a_parent.AddChild(std::move(a_name)).Rect().Place(a_anchor, a_offset, a_size).Object();
}

SceneObject& Cover(SceneObject& a_parent, std::string a_name, float a_margin) {
    return a_parent.AddChild(std::move(a_name)).Rect().Stretch(a_margin).Object();
}

Image& Picture(SceneObject& a_box, std::string_view a_address, Color a_tint) {
    return a_box.Add<Image>(Assets::GetSprite(a_address), a_tint).IgnorePointer();
}

Image& Plate(SceneObject& a_box, Color a_color, float a_radius) {
    // Scales the sliced corners from the radius they are drawn with: a radius of 24 gives 24 / 48
    // = 0.5.
    Picture(Cover(a_box, "Rim"), "UI[Rim]", kRim).Sliced(a_radius / kSpriteRadius);
    return Picture(a_box, "UI[Rounded]", a_color).Sliced(a_radius / kSpriteRadius);
}

void Sky(SceneObject& a_box) {
    a_box.Add<Image>().Gradient(kSkyBottom, kSkyTop);
    Tile(Cover(a_box, "Nebula"), "Sky[Nebula]", kViolet.WithAlpha(0.14f), 1700);
    Tile(Cover(a_box, "Stars"), "Sky[FarStars1]", Color::White().WithAlpha(0.7f), 1100);
}

Label& Text(SceneObject& a_box, std::string a_sid, float a_size, Color a_color) {
    // The label goes on first, because LookedUpText requires one as soon as it is enabled.
    Label& label = a_box.Add<Label>("", a_size, a_color);
    a_box.Add<LookedUpText>(std::move(a_sid));
    return label;
}

Button& Clickable(SceneObject& a_box) {
    // Undoes the IgnorePointer of Picture, without which presses would pass through the button.
    a_box.Require<Image>().m_bRaycastTarget = true;
    a_box.Add<ShrinkWhilePressed>();
    return a_box.Add<Button>();
}

Button& TextButton(SceneObject& a_box, std::string a_sid, Color a_color, Color a_ink) {
    constexpr Margins kInsideLip{28, 12, 28, 0};
    Picture(a_box, "UI[Button]", a_color).Sliced();
    Text(a_box.AddChild("Label").Rect().Stretch(kInsideLip).Object(), std::move(a_sid), 50, a_ink).SingleLine();
    return Clickable(a_box);
}

Image& Character(SceneObject& a_parent, std::string_view a_name, Vec2 a_position, float a_diameter) {
    // The outer box holds the position, because Float overwrites the anchored position of the
    // inner one each frame. A body of 224 gets a picture of 480.
    SceneObject& place = Box(a_parent, std::string(a_name), a_position, Vec2(a_diameter));
    SceneObject& picture = Box(place, "Picture", Vec2(0), Vec2(a_diameter * kPictureInBodies));
    picture.Add<Float>(a_diameter * 0.04f, a_position.x + a_position.y);  // Any phase that differs from place to place.
    return Picture(picture, fmt::format("Placeholder[{}]", a_name));
}

}  // namespace LocalUi
