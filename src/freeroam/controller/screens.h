// The widgets and sounds that a free-roam controller works, by topic. The scene's builder fills them in.
//
// A popup is an object whose tweens the controller replays; one that it never hides must end transparent.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

class ArrowsControlButton;
class AudioSource;
class Button;
class GasButton;
class HandBrakeButton;
class Image;
class Label;
class SceneOpenerButton;
class Slider;
class SliderDecreaseValueOverTime;
class SteeringWheel;
class Widget;
struct AudioClip;

struct HudWidgets {
  Ref<Object> gamePlayParent;  ///< Everything that is on the screen only while driving.
  Ref<Label> speedLabel, gearLabel;
  Ref<Widget> rpmArrowGui;                      ///< For a gauge that has a needle.
  std::vector<Ref<Label>> KMLabels, KMHLabels;  ///< They name the units of distance and of speed.
  std::vector<Ref<Widget>> guiScalePivots;      ///< The groups that the HUD size setting scales.
  std::vector<Ref<Button>> allGamePlayButtons;

  Ref<Object> arrowsControllerParent, steeringControllerParent, tiltControllerParent;
  Ref<Object> manualGearShiftingParent;
  Ref<GasButton> gasButton;
  Ref<HandBrakeButton> handBrakeButton;
  Ref<ArrowsControlButton> leftButton, rightButton;
  Ref<SteeringWheel> steeringWheelController;
};

struct PauseWidgets {
  Ref<Object> pauseParent, topBarParent;
  Ref<Label> cashLabel, diamondLabel;
  Ref<Object> pauseGeneralParent, pauseSettingsParent;
  Ref<Button> pauseGeneralTab, pauseSettingsTab;
  Ref<Label> pauseDriveLabel, pauseDriftLabel, pauseJumpLabel;

  // Of each group of choices, the one in force is marked as selected.
  Ref<Button> kmButton, mileButton;
  Ref<Button> arrowsActivateButton, steeringactivateButton, tiltActivateButton;
  Ref<Button> EnableAutomaticShiftingButton, EnableManualShiftingButton;

  // Each runs from 0 to 1.
  Ref<Slider> audioVolumeSlider, cameraViewDistanceSlider, guiSizeSlider;
  Ref<Slider> arrowSensitivitySlider, steeringWheelSensitivitySlider, tiltSensitivitySlider;
};

struct ScoreWidgets {
  Ref<Widget> scorePopupParent;
  Ref<Label> scoreLabel, scoreTypeLabel;  ///< The metres, and their rank.
  Ref<Object> cashBonusParent;
  Ref<Widget> bonusCashPivot;  ///< Its tweens carry a finished bonus away.
  Ref<Label> bonusCashLabel;
  Ref<Button> doubleDriftButton;
  Ref<Object> doubleDriftParent;  ///< Shown in the button's place while drifts count double.
  Ref<Image> doubleDriftSlider;
  Ref<SliderDecreaseValueOverTime> doubleDriftSliderDecrease;
};

struct PopupWidgets {
  Ref<Object> generalCashParent, diamondCollectParent, mapCollectedParent;
  Ref<Label> generalCashLabel;
  Ref<Object> tireCollectedEffect, repairedEffect, doubleScoreEffect;
  Ref<Object> lockedMapParent;
  Ref<Label> lockedMapTitle, lockedMapInfo;
  Ref<Object> shopEnterParent;
  Ref<Label> shopEnterTitle, shopEnterDescriptionLabel;
  Ref<SceneOpenerButton> shopEnterButtonOpener;

  Ref<Object> faderpanel;  ///< Holds the fade with which the scene opens, and those below.
  Ref<Object> faderEvent;  ///< Dark one second after it is replayed, and then clear again.
  Ref<Object> finishedEventCinematicFade;
  Ref<Object> gravityEffect;  ///< A tint over the screen, with an AlphaTween.
};

struct FreeroamSounds {
  Ref<AudioSource> musicAudioSource, clickAudioSource, effectAudioSource;
  std::shared_ptr<const AudioClip> musicClip;
  float musicVolume = 1;
  Ref<Object> gravitySoundObject;  ///< The hum of weightlessness, where a scene has one.
};

}  // namespace kb
