#include "game/screens/UISettingsPanel.h"

#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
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

namespace Nerin {
namespace {

using Orlix::Audio;
using Orlix::Persistence;

void ShowSwitch(const Image& a_onImage, const Image& a_offImage, bool a_bOn) {
    a_onImage.Object().SetActive(a_bOn);
    a_offImage.Object().SetActive(!a_bOn);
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
    if (bVibroOn)
        GameInstance::HapticPositiveLight();
    Persistence::SetVibration(bVibroOn);
}

void UISettingsPanel::OnTermsClick() {
    Close();
    Orlix::Utils::OpenTermsAndPrivacyUrl();
}

void UISettingsPanel::OnPrivacyClick() {
    Close();
    Orlix::Utils::OpenURL(Setting("privacySectionUrl"));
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
