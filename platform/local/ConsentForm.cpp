/*
 * Asks for consent on a canvas of its own and passes on the player's choice. ShowConsentForm adds
 * the component and has it build the window; either button then leads to Answer, which calls the
 * callback and removes the form.
 */
#include "platform/local/ConsentForm.h"

#include "platform/local/LocalUi.h"

using namespace LocalUi;

namespace {

class ConsentForm final : public Component {
public:
    explicit ConsentForm(Callback<bool> a_onAnswered) : m_onAnswered(std::move(a_onAnswered)) {}

    void Build() {
        constexpr float kWidth = 790, kRadius = 56;
        constexpr Vec2 kButtonSize{kWidth, 136};

        Sky(Cover(Object(), "Sky"));
        SceneObject& window = Box(Object(), "Window", {0, -70}, {900, 1180});
        Plate(window, kPanel, kRadius);
        // Scales the sliced corners to the same radius as the plate beneath.
        Picture(Cover(window, "Sheen"), "UI[Sheen]", kSheen).Sliced(kRadius / kSpriteRadius);
        // The window reaches 590 above its centre, so glow and mascot at 610 straddle its upper
        // edge.
        Picture(Box(window, "Glow", {0, 610}, Vec2(620)), "UI[Glow]", kIndigo.WithAlpha(0.7f)).Additive();
        Character(window, "Mascot", {0, 610}, 240);
        Text(Box(window, "Title", {0, 390}, {kWidth, 130}), "SID_CONSENT_TITLE", 62);
        Text(Box(window, "Question", {0, 105}, {kWidth, 420}), "SID_CONSENT_DESC", 42, kMutedText);

        // Neither answer is made to look the better one.
        TextButton(Box(window, "Consent", {0, -200}, kButtonSize), "SID_CONSENT_YES", kIndigo, kText)
            .e_onClick.Add(this, [this] { Answer(true); });
        TextButton(Box(window, "Decline", {0, -364}, kButtonSize), "SID_CONSENT_NO", kIndigo, kText)
            .e_onClick.Add(this, [this] { Answer(false); });
        Text(Box(window, "Note", {0, -508}, {kWidth, 96}), "SID_CONSENT_PLACEHOLDER", 30, kMutedText);
    }

private:
    void Answer(bool a_bConsents) {
        // Empties the member before the call, so the form no longer holds the callback while it
        // runs. Destruction is asked for only after it returns.
        std::exchange(m_onAnswered, nullptr)(a_bConsents);
        Object().Destroy();
    }

    Callback<bool> m_onAnswered;
};

}  // namespace

void ShowConsentForm(Callback<bool> a_onAnswered) {
    // The lambda only borrows a_onAnswered, which works because OpenCanvas runs it before
    // returning.
    OpenCanvas("ConsentForm", ELayer::FORM,
               [&](SceneObject& a_root) { a_root.Add<ConsentForm>(a_onAnswered).Build(); });
}
