/*
 * Provides the rating popup and a general builder for yes-or-no popups. The prompt is registered
 * as a template, and AddRateUs gives the controller's component just its address and a parent.
 * Both sides use the same address constant, which is what ties them together.
 */
#include "app/screens/RateUsPrompt.h"

#include <cmath>

#include "app/ui/Popup.h"
#include "game/screens/NerinRateUsController.h"
#include "toolkit/ui/UIRateUs.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr char kRateUsAddress[] = "UI/RateUsPanel";

/// Five stars in an arch.
void DrawStars(SceneObject& a_room) {
    Picture(a_room, "Glow", "UI[Glow]", Sized(420, 420), Theme::kRose.WithAlpha(0.3f)).Additive();
    // The order runs from the ends inwards, so the middle star lies on top. At place 2 the star is
    // at (296, -38), 116 across and turned by -20 degrees; at place 0 it is at (0, 22), upright
    // and 176 across.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const Vec2 position{place * (166 - 9 * std::abs(place)), 22 - 15 * place * place};
        Picture(a_room, "Star", "Icons[Star]", At(position, Vec2(176 - 30 * std::abs(place))), Theme::kRose)
            .Object()
            .SetLocalRotation(EulerRotation({0, 0, -10 * place}));
    }
}

}  // namespace

void BuildQuestion(SceneObject& a_root, const Question& a_question) {
    auto& panel = a_root.Add<Orlix::UIRateUs>();
    const PopupFrame frame = Popup(panel, {.titleSid = a_question.title});
    // Called without a check, so a question has to bring a function that draws its picture.
    a_question.illustrate(Group(frame.body, "Picture", Sized(frame.bodyWidth, 220)));
    Translated(frame.body, "Text", a_question.text, Sized(frame.bodyWidth, 160), Theme::kBodySize, Theme::kMutedText);
    panel.YesButton = TextButton(frame.body, "Yes", a_question.yes);
    panel.NoButton = TextButton(frame.body, "No", a_question.no, EButton::SECONDARY, Sized(Theme::kButtonWidth, 116));
}

void AddRateUs(SceneObject& a_controller, SceneObject& a_popups) {
    auto& rateUs = a_controller.Add<NerinRateUsController>();
    rateUs.RateUsPanelParent = a_popups;
    rateUs.UIInfoPanelRef = kRateUsAddress;
}

void RegisterRateUsPrompt() {
    Assets::RegisterTemplate(kRateUsAddress, [](SceneObject& a_root) {
        BuildQuestion(a_root,
                      {"SID_RATE_US_TITLE", "SID_RATE_US_DESC", "SID_RATE_US_YES", "SID_RATE_US_NO", DrawStars});
    });
}

}  // namespace Nerin
