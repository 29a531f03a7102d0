#pragma once

#include "game/flow/GameMode.h"
#include "platform/Component.h"
#include "platform/Event.h"

class Button;
class Image;
class Label;
class Slider;

namespace Nerin {

/// One continent's card: its picture, how complete it is, and whether it is locked, can be chosen or is being played.
class ContinentScrollElement : public Component {
public:
    Ref<Label> m_continentTitle;
    Ref<Label> m_percenText;
    /// From 0 to 100.
    Ref<Slider> m_progressSlider;
    Ref<Button> m_selectButton;
    Ref<SceneObject> m_currentSign;
    /// Both are given the continent's picture.
    Ref<Image> m_sliderBG, m_sliderProgress;
    Ref<Image> m_lockIcon;

    EGameMode Mode() const { return m_gameMode; }

    void Init(EGameMode a_gameMode);
    /// Brings the card up to date with the profile.
    void OnShow();
    /// Readies the select button for DOAppearButton.
    void HideButton();
    /// Bounces the select button, then calls back.
    void DOAppearButton(Callback<> a_callback);
    /// Offers it as a first continent, whatever the profile says.
    void ShowAtStart();

private:
    void OnCreate() override;
    void RefreshProgress();
    void CheckForCurrent();
    void CheckNeedSelect();
    void OnSelectButtonClick();
    bool IsCurrent() const;

    EGameMode m_gameMode = EGameMode::NONE;
};

}  // namespace Nerin
