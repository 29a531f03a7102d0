// The driver's fingers and eyes.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Label.h"
#include "platform/Scenes.h"
#include "platform/ScrollView.h"
#include "tests/support/Driver.h"

namespace {

/// Whether the path's last name is the object's, and the names before it are among its parents', in order.
bool Matches(const SceneObject& a_object, std::string_view a_path) {
    // Without a slash, slash is npos and slash + 1 wraps round to 0, so the whole path is compared
    // with the name.
    const std::size_t slash = a_path.rfind('/');
    if (a_object.Name() != a_path.substr(slash + 1))
        return false;
    if (slash == a_path.npos)
        return true;
    // Each ancestor is tried against the rest of the path, so levels may be skipped: "Popup/Close"
    // finds a Close inside a Frame inside a Popup, as the loop passes Frame and then matches
    // Popup.
    for (const SceneObject* above = a_object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, a_path.substr(0, slash)))
            return true;
    }
    return false;
}

// Goes depth first with a parent before its children, so o_found is in hierarchy order, which
// TryFind relies on.
void Collect(const std::vector<SceneObject*>& a_objects, std::string_view a_path, std::vector<SceneObject*>& o_found) {
    for (SceneObject* object : a_objects) {
        if (Matches(*object, a_path))
            o_found.push_back(object);
        Collect(object->Children(), a_path, o_found);
    }
}

std::string PathOf(const SceneObject& a_object) {
    return a_object.Parent() ? PathOf(*a_object.Parent()) + "/" + a_object.Name() : a_object.Name();
}

bool IsShown(const Label& a_label) {
    const Canvas* canvas = a_label.Object().GetInParents<Canvas>();
    float opacity = a_label.m_color.a;
    // Opacities multiply from the label's own object up to the top, so a single group with alpha 0
    // hides the label however opaque the rest is.
    for (const SceneObject* object = &a_label.Object(); object; object = object->Parent()) {
        if (const CanvasGroup* group = object->Get<CanvasGroup>())
            opacity *= group->Alpha();
    }
    return canvas && canvas->IsEnabled() && a_label.IsEnabled() && !a_label.Text().empty() && opacity > 0 &&
           a_label.Object().Scale().x != 0 && a_label.Object().Scale().y != 0;
}

bool IsInView(const Label& a_label) {
    const Rect bounds = a_label.Rect().WorldBounds();
    const ScrollView* view = a_label.Object().GetInParents<ScrollView>();
    // Overlapping is enough, so a label partly scrolled out still counts. One inside a ScrollView
    // must overlap that view's rectangle as well as the screen's.
    return bounds.Overlaps(View::Current().Bounds()) && (!view || bounds.Overlaps(view->Object().Rect().WorldBounds()));
}

}  // namespace

void Driver::Press(Vec2 a_point, int a_finger) {
    // The point is kept because Release is given only the finger, and posts the release where that
    // finger was last.
    m_fingers[a_finger] = a_point;
    Pointer::PostPress(a_finger, a_point);
    Step();
}

void Driver::MoveTo(Vec2 a_point, int a_finger) {
    m_fingers[a_finger] = a_point;
    Pointer::PostMove(a_finger, a_point);
    Step();
}

void Driver::Release(int a_finger) {
    // Throws std::out_of_range for a finger that was never pressed or moved.
    Pointer::PostRelease(a_finger, m_fingers.at(a_finger));
    Step();
}

void Driver::Tap(Vec2 a_point) {
    Press(a_point);
    Release();
}

bool Driver::Tap(const SceneObject& a_object) {
    const Vec2 point = ScreenPoint(a_object);
    // A point off the screen is not tapped at all, and no frame runs.
    if (!Rect{Vec2(0), View::Current().screen}.Contains(point))
        return false;
    // What lies at the point is looked up before the tap, because the frames the tap runs may
    // move, cover or destroy objects, a_object included.
    const SceneObject* hit = Pointer::ObjectAt(point);
    const bool bReached = hit && hit->IsWithin(a_object);
    Tap(point);
    return bReached;
}

bool Driver::Tap(std::string_view a_path) {
    return Tap(Find(a_path));
}

void Driver::Drag(Vec2 a_from, Vec2 a_to, int a_frames) {
    Press(a_from);
    // Press has already put the finger at a_from, so the steps begin at 1, and the last one lands
    // on a_to. With 12 frames, step 3 is a quarter of the way.
    for (int i = 1; i <= a_frames; ++i)
        MoveTo(glm::mix(a_from, a_to, static_cast<float>(i) / a_frames));
    Release();
}

void Driver::Pinch(Vec2 a_center, float a_fromDistance, float a_toDistance, int a_frames) {
    // Half the distance goes to each side of the center. From 100 to 200 over 12 frames, frame 6
    // is 150 apart, so the fingers are 75 left and right of it.
    const auto reach = [&](int a_frame) {
        return Vec2(std::lerp(a_fromDistance, a_toDistance, static_cast<float>(a_frame) / a_frames) / 2, 0);
    };
    Press(a_center - reach(0), 0);
    Press(a_center + reach(0), 1);
    for (int i = 1; i <= a_frames; ++i) {
        // Finger 0 is posted without a Step, so that both fingers move in the one frame that
        // MoveTo runs. Calling MoveTo twice would move them in turn. Its point is stored by hand
        // for the Release below.
        Pointer::PostMove(0, m_fingers[0] = a_center - reach(i));
        MoveTo(a_center + reach(i), 1);
    }
    Release(0);
    Release(1);
}

void Driver::Wheel(Vec2 a_point, float a_notches) {
    Pointer::PostWheel(a_point, a_notches);
    Step();
}

void Driver::Type(std::string a_text) {
    Pointer::PostText(std::move(a_text));
    Step();
}

void Driver::PressKey(EEditKey a_key) {
    Pointer::PostKey(a_key);
    Step();
}

SceneObject* Driver::TryFind(std::string_view a_path) const {
    std::vector<SceneObject*> found;
    Collect(Scenes::TopObjects(), a_path, found);
    // The partition is stable, so the first active match in hierarchy order wins, and the first
    // inactive one is returned only when none is active.
    std::ranges::stable_partition(found, &SceneObject::IsActive);
    return found.empty() ? nullptr : found.front();
}

SceneObject& Driver::Find(std::string_view a_path) const {
    if (SceneObject* found = TryFind(a_path))
        return *found;
    throw std::runtime_error(fmt::format("There is no object \"{}\"", a_path));
}

Vec2 Driver::ScreenPoint(const SceneObject& a_object) const {
    // Canvases are fitted first, so that the rectangle read below suits the present screen size
    // even if no frame has run since it changed.
    for (Canvas* canvas : Scenes::FindAll<Canvas>())
        canvas->FitToScreen();
    const RectTransform* rect = a_object.Get<RectTransform>();
    return View::Current().WorldToScreen(rect ? rect->WorldBounds().Center() : Vec2(a_object.Position()));
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Label* label : Scenes::FindAll<Label>()) {
        if (IsShown(*label) && IsInView(*label))
            texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> Driver::BadLabels() const {
    std::vector<std::string> faults;
    for (const Label* label : Scenes::FindAll<Label>()) {
        // A label that both overflows and lacks a glyph gets one line, which names the overflow.
        if (IsShown(*label) && (label->Overflows() || label->LacksGlyph())) {
            faults.push_back(fmt::format("{} {}: \"{}\"", PathOf(label->Object()),
                                         label->Overflows() ? "overflows" : "lacks a glyph", label->Text()));
        }
    }
    return faults;
}
