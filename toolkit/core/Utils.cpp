#include "toolkit/core/Utils.h"

#include "platform/Assets.h"
#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Display.h"

namespace Orlix::Utils {

void OpenURL(const std::string& a_url, std::string_view /*a_pageTitle*/, Callback<bool> a_onOpened) {
    Service<Device>().OpenUrl(a_url, std::move(a_onOpened));
}

void OpenGameStoreUrl(Callback<bool> a_onOpened) {
    OpenURL(Setting("storeUrlPrefix") + Setting("applicationId"), {}, std::move(a_onOpened));
}

void OpenTermsAndPrivacyUrl(Callback<bool> a_onOpened) {
    OpenURL(Setting("termsAndPrivacyUrl"), {}, std::move(a_onOpened));
}

void OpenInstagramUrl(Callback<bool> a_onOpened) {
    OpenURL(Setting("socialUrl"), {}, std::move(a_onOpened));
}

void SleepAndLogDisable() {
    Service<Display>().SetNeverSleep(true);
#ifdef NDEBUG
    Log::SetEnabled(false);
#else
    Log::SetEnabled(true);
#endif
}

Task LoadConfigPrefab(Ref<SceneObject> a_parent) {
    const Ref<SceneObject> holder =
        co_await Assets::Instantiate(*a_parent, "Assets/_WKE/Prefabs/General/Configs.prefab");
    if (holder)
        holder->SetParent(a_parent.Get());
    else
        Log::Error("Unable to load Confgis!");
}

float Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew) {
    return (a_value - a_aOld) / (a_bOld - a_aOld) * (a_bNew - a_aNew) + a_aNew;
}

float Remap(float a_value, Vec2 a_from, Vec2 a_to, bool a_bClamped) {
    const float result = Remap(a_value, a_from.x, a_from.y, a_to.x, a_to.y);
    if (a_bClamped && result < a_to.x)
        return a_to.x;
    return a_bClamped && result > a_to.y ? a_to.y : result;
}

std::string RemoveAllWhitespacesAndNewLines(std::string a_text) {
    return RemoveNewLinesAndSpaces(std::move(a_text));
}

std::u16string XorEncryption(std::u16string a_encryptMe, int a_key) {
    for (char16_t& character : a_encryptMe)
        character ^= static_cast<char16_t>(a_key);
    return a_encryptMe;
}

}  // namespace Orlix::Utils
