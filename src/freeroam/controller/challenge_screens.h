// The widgets of challenges and speed cameras that a free-roam controller works. The scene's builder fills
// them in.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Button;
class Image;
class Label;

/// From the offer to "GO!".
struct ChallengeStartWidgets {
  Ref<Object> eventTriggerParent, firstParent;  ///< The offer, and its first page.
  Ref<Label> eventTitleLabel, eventGoalLabel, acceptWinCashLabel;
  Ref<Object> eventShield;         ///< Takes every touch while the screen fades.
  Ref<Object> eventLoadingParent;  ///< A caption on it.
  Ref<Object> starterWaitParent;
  Ref<Label> starterWaitLabel;

  Ref<Object> freeroamParent;  ///< The part of the HUD that a run does without.
  Ref<Object> pauseChallangeParent, pauseFreeroamParent;
  Ref<Object> leaveEventButton;
};

struct DashboardWidgets {
  Ref<Object> dashboardParent;
  Ref<Label> currentDashboardTitleLabel;
  Ref<Label> currentTimerLabel;  ///< The one of the three below that the clock writes to.

  Ref<Object> timeTrialDashboardParent, timeTrialLapParent;
  Ref<Label> timeTrialTimerLabel, completedCheckpointLabel, totalCheckpointLabel;
  Ref<Label> currentLapLabel, totalLapLabel;

  Ref<Object> parkourDashboardParent;
  Ref<Label> parkourCompleted, parkourTotal;
  Ref<Object> returnParkourButton, restartCarButton;  ///< The one takes the other's place in a parkour.
  Ref<Object> returnParkourAdvisorParent;

  Ref<Object> streetShowDashboardParent, smashPointParent;
  Ref<Label> streetShowTimerLabel, streetShowCurrentPointsLabel, streetShowRequiredPointsLabel;
  Ref<Label> smashPointLabel;
  Ref<Image> streetShowSlider;

  Ref<Object> driftExtremeDashboardParent, driftExtremeTimeParent, driftExtremeCheckpointParent;
  Ref<Label> driftExtremeTimerLabel, driftCurrentCheckpointLabel, driftTotalCheckpointsLabel;
  Ref<Label> driftExtremeCurrentPointsLabel, driftExtremeRequiredPointsLabel;
  Ref<Image> driftExtremeSlider;
};

/// The fourth button, `doubleDriftButton`, is one of the ScoreWidgets.
struct BoostWidgets {
  Ref<Button> extraTimeTrialButton, extraTimeSmashButton, nextCheckpointParkourButton;
  Ref<Label> extraTimeTimeLabel, extraTimeSmashLabel;  ///< The seconds on offer.
  Ref<Label> extraTimeTrialDiamondLabel, extraTimeSmashDiamondLabel;
  Ref<Label> nextCheckpointDiamondLabel, doubleDriftDiamondLabel;
  Ref<Object> extraTimeParent;  ///< Confirms a boost.
  Ref<Label> extraTimeLabel;
};

struct ResultWidgets {
  Ref<Object> finishedParent, flashEvent;
  Ref<Object> eventFinishedScalePivot;  ///< Pops at each page.
  Ref<Object> finishedTextParent, eventFailedParent;
  Ref<Object> finishedTotalParent, finishedTopLeftText;
  Ref<Object> finishedCashPivot;  ///< Slides in when shown.
  Ref<Object> cashBackground;     ///< On the classic map it glows while the prize is counted.
  Ref<Label> finishedCashLabel;
  Ref<Object> continueButtonWidgetObject, finalButtonsParent;
};

struct SpeedCameraWidgets {
  Ref<Object> fastEventInfoParent;
  Ref<Label> fastEventNameLabel, fastEventPurposeLabel, fastEventCashLabel;
  Ref<Object> speedCapturedParent, flash;
  Ref<Label> speedCamCapturedCashLabel, speedCapturedSpeedLabel;
};

struct ChallengeWidgets : ChallengeStartWidgets,
                          DashboardWidgets,
                          BoostWidgets,
                          ResultWidgets,
                          SpeedCameraWidgets {};

}  // namespace kb
