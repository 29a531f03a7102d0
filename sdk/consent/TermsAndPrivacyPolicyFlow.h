#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"

namespace Tarvex {

class UITermsPanel;

/// The gate before every ad and analytics call. Where consent is required the consent service asks with its own form;
/// elsewhere, and when that service fails, the player accepts our own terms panel once.
class TermsAndPrivacyPolicyFlow : public Component {
public:
    static constexpr std::string_view TermsAcceptedKey = "UserAcceptTerms";

    /// Once per run of the flow: the gate has been passed. False only when the player declined on the consent form.
    Event<bool> e_onTermsAccepted;
    /// Carries a UITermsPanel.
    Template m_termsPanelPrefab;
    /// Optional: without it the panel goes on the first canvas of the scene.
    Ref<SceneObject> m_termsPanelParentCanvas;

    void StartFlow();
    /// The terms step alone.
    void TarvexTermsAndPrivacyPolicyFlow();
    void SendFlowResultEvent(bool a_hasConsent) const;

    static bool TarvexTermsAcceptedFlag();
    static void SetTarvexTermsAcceptedFlag(int a_value);

private:
    Routine GatherPlatformConsent();
    void OnPlatformConsentUpdated(const std::optional<std::string>& a_error);
    void OnPlatformConsentFormResult(const std::optional<std::string>& a_error);
    void OnPlatformConsentFailed(const std::string& a_error);
    Routine WaitAndShowFlow();
    void ShowTarvexTermsPanel();
    void TarvexTermsOnAcceptResultEvent();
    void ConsentAcceptRoutine(bool a_hasConsent) const;

    Ref<UITermsPanel> m_tarvexTermsPanel;
};

}  // namespace Tarvex
