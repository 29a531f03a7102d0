/*
 * Shows short messages, spawning a panel for each until three are listed and then recycling them
 * in turn. With A, B and C listed, the next text goes to A and the order becomes B, C, A.
 */
#include "toolkit/ui/UIPopUps.h"

#include "platform/Assets.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UIPopupMessage.h"

namespace Orlix {

namespace {
constexpr std::size_t kToastsBeforeReuse = 3;
}

void UIPopUps::ShowInfoPanel(const std::string& a_sid, float a_seconds) {
    ShowInfoText(Locale::GetText(a_sid), a_seconds);
}

void UIPopUps::ShowInfoText(const std::string& a_text, float a_seconds) {
    if (InfoPanels.size() < kToastsBeforeReuse) {
        Spawn(a_text, a_seconds);
        return;
    }

    const Ref<UIPopupMessage> oldest = InfoPanels.front();
    InfoPanels.pop_front();
    oldest->ShowText(a_text, a_seconds);
    oldest->Object().SetAsLastSibling();
    InfoPanels.push_back(oldest);
}

// Takes the text by value, since the caller's string may be gone when the template has loaded.
Task UIPopUps::Spawn(std::string a_text, float a_seconds) {
    const Ref<SceneObject> instance = co_await Assets::Instantiate(*this, InfoPanelRef, &Object());
    if (!instance)
        co_return;

    UIPopupMessage& toast = instance->Require<UIPopupMessage>();
    toast.ShowText(a_text, a_seconds);
    InfoPanels.emplace_back(toast);
}

}  // namespace Orlix
