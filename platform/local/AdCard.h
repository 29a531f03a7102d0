#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Task.h"

class Image;
class Label;

/// The placeholder for a full-screen ad: a constellation that gains a link with each second of the countdown.
/// It covers the screen, takes all input, and runs on unscaled time.
class AdCard final : public Component {
public:
    enum class EKind {
        REWARDED,      ///< Counts 5 s down, and can be closed at any time.
        INTERSTITIAL,  ///< Can be closed after 2 s.
    };

    /// The callback hears, once the card is gone, whether the countdown had run out.
    static AdCard& Open(EKind a_kind, Callback<bool> a_onClosed);

private:
    struct Link {
        Ref<SceneObject> line;
        float length = 0;
        /// The character that it reaches, which is dim until then.
        Ref<Image> target;
    };

    void BuildHeader(EKind a_kind);
    void BuildConstellation(EKind a_kind);
    void BuildFooter(EKind a_kind);

    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowProgress() const;
    void OnCountdownOver() const;
    Task Close();

    float Duration() const { return static_cast<float>(m_links.size()); }
    bool IsOver() const { return m_elapsed >= Duration(); }

    Callback<bool> m_onClosed;
    float m_elapsed = 0;
    std::vector<Link> m_links;
    Ref<Image> m_ring;
    Ref<Label> m_secondsLeft;
    Ref<SceneObject> m_closeButton, m_whileCounting, m_whenOver;
};
