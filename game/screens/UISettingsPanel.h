#pragma once

#include "toolkit/ui/PopupPanel.h"

class Label;
class TextField;

namespace Nerin {

/// The switches for sounds, music and haptics, the player's name, and the way to the terms. A switch is stored at once;
/// the name goes with the profile's next save.
class UISettingsPanel : public Orlix::PopupPanel {
public:
    // Of each pair of images, one's object is shown at a time.
    Ref<Button> SFXButton;
    Ref<Image> SFXOnImage, SFXOffImage;
    Ref<Button> VibroButton;
    Ref<Image> VibroOnImage, VibroOffImage;
    Ref<Button> MusicButton;
    Ref<Image> MusicOnImage, MusicOffImage;
    Ref<Button> PrivacyButton, TermsButton;
    Ref<Label> m_version;
    Ref<TextField> m_nameField;

    /// Takes the field's text for the player's name, just as it was typed.
    void OnEndEdit();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnSoundsClick();
    void OnMusicClick();
    void OnVibroClick();
    void OnTermsClick();
    void OnPrivacyClick();
    void SetSFX();
    void SetMusic();
    void SetVibro();

    bool bVibroOn = false;
    bool bSFXOn = false;
    bool bMusicOn = false;
};

}  // namespace Nerin
