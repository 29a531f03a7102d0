/*
 * Shows and changes the player's settings and opens the legal pages. OnEnable reads the present
 * state into the flags each time the popup is switched on; a click on a switch then flips its
 * flag, redraws the pair of images and passes the new value on. The page buttons close the popup
 * and go through OpenPage, which tells the player something only on failure.
 */
#include "game/screens/UISettingsPanel.h"

#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "game/screens/GameUI.h"
#include "game/screens/VibroController.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/TextField.h"
#include "platform/Version.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/Utils.h"
#include "toolkit/data/Audio.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UIPopUps.h"

namespace Nerin {
namespace {

using Orlix::Audio;
using Orlix::Persistence;

/// Long enough to read an address.
constexpr float kPageNotOpenedSeconds = 6;

void ShowSwitch(const Image& a_onImage, const Image& a_offImage, bool a_bOn) {
    a_onImage.Object().SetActive(a_bOn);
    a_offImage.Object().SetActive(!a_bOn);
}

/// When nothing opens the page, the player is told so, with its address, which they may open another way.
void OpenPage(const std::string& a_url) {
    const auto tellIfNotOpened = [a_url](bool a_bOpened) {
        // The answer may come when the game is already gone, so the controller and its UI are
        // looked up only now.
        if (a_bOpened || !GameController::Exist() || !GameController::I().gameUI)
            return;
        const std::string text = Orlix::FormatText(Orlix::Locale::GetText(Constants::SIDS::PAGE_NOT_OPENED), a_url);
        GameController::I().gameUI->InfoPanels->ShowInfoText(text, kPageNotOpenedSeconds);
    };
    // The callback belongs to no object and holds its own copy of the address, since OpenPage may
    // have returned and the settings have been closed by the time it runs.
    Orlix::Utils::OpenURL(a_url, {}, Unowned(tellIfNotOpened));
}

}  // namespace

void UISettingsPanel::OnCreate() {
    SFXButton->e_onClick.Add(this, &UISettingsPanel::OnSoundsClick);
    VibroButton->e_onClick.Add(this, &UISettingsPanel::OnVibroClick);
    MusicButton->e_onClick.Add(this, &UISettingsPanel::OnMusicClick);
    PrivacyButton->e_onClick.Add(this, &UISettingsPanel::OnPrivacyClick);
    TermsButton->e_onClick.Add(this, &UISettingsPanel::OnTermsClick);
    Background->Object().Require<Button>().e_onClick.Add(this, &UISettingsPanel::Close);
}

void UISettingsPanel::OnEnable() {
    // A volume above 0 counts as on. At 0.4 the switch shows on, and switching it off and on again
    // gives 1, not 0.4.
    bSFXOn = Audio::SFXVolume() > 0;
    SetSFX();
    bMusicOn = Audio::BGMusicVolume() > 0;
    SetMusic();
    bVibroOn = VibroController::VibroOnOff() != 0;
    SetVibro();
    m_version->SetText("v." + std::string(ApplicationVersion()));
    m_nameField->SetText(GameController::I().User().uData.playerName);
}

void UISettingsPanel::OnEndEdit() {
    // Without a controller there is no profile to write to, and the text is dropped.
    if (GameController::Exist())
        GameController::I().User().uData.playerName = m_nameField->Text();
}

void UISettingsPanel::OnSoundsClick() {
    bSFXOn = !bSFXOn;
    SetSFX();
    Audio::SetSFXVolume(bSFXOn ? 1 : 0);
    Persistence::SetSounds(bSFXOn);
}

void UISettingsPanel::OnMusicClick() {
    bMusicOn = !bMusicOn;
    SetMusic();
    Audio::SetMusicVolume(bMusicOn ? 1 : 0);
}

void UISettingsPanel::OnVibroClick() {
    bVibroOn = !bVibroOn;
    VibroController::SetVibroOnOff(bVibroOn);
    SetVibro();
    // Switching on answers with a light pulse, after the controller has been given the new state;
    // switching off gives none.
    if (bVibroOn)
        GameInstance::HapticPositiveLight();
    Persistence::SetVibration(bVibroOn);
}

void UISettingsPanel::OnTermsClick() {
    Close();
    OpenPage(Setting("termsAndPrivacyUrl"));
}

void UISettingsPanel::OnPrivacyClick() {
    Close();
    OpenPage(Setting("privacySectionUrl"));
}

void UISettingsPanel::SetSFX() {
    ShowSwitch(*SFXOnImage, *SFXOffImage, bSFXOn);
}

void UISettingsPanel::SetMusic() {
    ShowSwitch(*MusicOnImage, *MusicOffImage, bMusicOn);
}

void UISettingsPanel::SetVibro() {
    ShowSwitch(*VibroOnImage, *VibroOffImage, bVibroOn);
}

}  // namespace Nerin
