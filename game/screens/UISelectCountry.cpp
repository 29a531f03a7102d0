/*
 * Makes a flag for each country on offer and keeps one of them selected. BeginPlay selects the
 * first, and each click on a flag goes through OnSelectSector too, which moves the camera, replays
 * the pin and moves the mark. OnChooseClick hands the selected country to the game and hides the
 * chooser.
 */
#include "game/screens/UISelectCountry.h"

#include "game/flow/GameController.h"
#include "game/screens/UIFlagButton.h"
#include "game/skymap/Sector.h"
#include "game/skymap/SkyMap.h"
#include "platform/Button.h"
#include "platform/Tween.h"

namespace Nerin {
namespace {

constexpr std::size_t kFewestStars = 3;
constexpr float kPinScale = 1.5f;
constexpr float kPinPopSeconds = 0.5f;
/// As long as the camera's glide.
constexpr float kPinDelay = 0.5f;

bool IsEligible(const SectorData& a_country) {
    // With 3 stars a country passes, with 2 it does not; a hyphen in its code rules it out
    // whatever its stars.
    return a_country.stars.size() >= kFewestStars && a_country.countryCode.find('-') == std::string::npos;
}

}  // namespace

void UISelectCountry::OnCreate() {
    m_chooseButton->e_onClick.Add(this, &UISelectCountry::OnChooseClick);
}

void UISelectCountry::BeginPlay() {
    const auto& sectors = GameController::I().SkyMap->AllSectors();
    UIFlagButton* first = nullptr;
    for (const auto& sector : sectors) {
        if (!IsEligible(*sector->Data()) || m_dictionary.contains(sector->Data()->countryCode))
            continue;
        UIFlagButton& flag = AddFlag(*sector);
        if (!first)
            first = &flag;
    }
    // AddFlag runs here only when no country passed, so there is a selection by the time the
    // choose button shows. The map must have at least one sector for at(0).
    OnSelectSector(first ? *first : AddFlag(*sectors.at(0)));
    Object().SetActive(true);
}

UIFlagButton& UISelectCountry::AddFlag(Sector& a_sector) {
    const std::string& code = a_sector.Data()->countryCode;
    auto& flag = Instantiate(m_flagPrefab, m_parent.Get()).Require<UIFlagButton>();
    flag.Object().SetName(code);
    flag.Init(a_sector, Bind(this, &UISelectCountry::OnSelectSector));
    m_dictionary[code] = flag;
    return flag;
}

void UISelectCountry::OnSelectSector(UIFlagButton& a_flag) {
    GameController::I().MoveSwiftlyTo(a_flag.Sector().GetCenterPosition(), /*a_bSnap=*/false);

    // A quick second choice would otherwise leave two tweens pulling at the pin's scale.
    KillTweens(m_pin);
    m_pin->SetLocalScale(0);
    TweenScale(m_pin, kPinScale, kPinPopSeconds).SetEase(EEase::OUT_BACK).SetDelay(kPinDelay);

    // The old mark goes off before the new one comes on, so clicking the selected flag again
    // leaves it marked.
    if (m_selected)
        m_selected->SetCurrent(false);
    m_selected = a_flag;
    m_selected->SetCurrent(true);
}

void UISelectCountry::OnChooseClick() {
    GameController::I().OnFirstCountrySelected(m_selected->Sector());
    Close();
}

void UISelectCountry::Close() {
    Object().SetActive(false);
}

}  // namespace Nerin
