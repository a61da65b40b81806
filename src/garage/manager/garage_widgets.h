// The parts of the garage's screens that its controller shows, hides and fills. Each plays its own entrance
// when it is shown.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace kb {
class MapParentSizeSetter;
}

namespace kb::garage {

struct MenuWidgets {
  Ref<Object> mainMenuParent;  ///< Holds the next two.
  Ref<Object> upBarParent, mainButtonsParent;
  // One of these shows at a time.
  Ref<Object> firstMenuParent, carsMenuParent, driveParent, lookMenuParent, mapsMenuParent;
  Ref<Label> mainTitleLabel, cashLabel, diamondLabel;
  Ref<Object> nextFade, fadeClose;  ///< Between menus, and before leaving. Both block touches.
};

struct ShowroomWidgets {
  Ref<Button> leftArrowCars, rightArrowCars;
  Ref<Object> carLockedParent, carDashboardParent, customizationButtonsParent;
  Ref<Label> priceLabel, totalDriveLabel;
};

/// What moves when a prize is shown: its card, the card's colour and the rays on it.
struct PrizeWidgets {
  Ref<Object> pivot, background, vortex;
};

struct DialogWidgets {
  Ref<Object> buyConfirmationParent, purchasedCarParent, mapUnlockedParent, exitGameConfirmation;
  PrizeWidgets purchasedCar, mapUnlocked, videoReward;
  Ref<Label> buyPriceLabel, buyBankLabel;
  Ref<Object> adLoadingParent, rewardAdSuccesParent;
};

struct MapWidgets {
  Ref<MapParentSizeSetter> mapScroll;
  Ref<Object> selectButton, unlockButton;
};

struct SettingsWidgets {
  Ref<Object> settingsParent;
  std::array<Ref<Button>, 2> unitButtons;
  std::array<Ref<Button>, 3> controllerButtons, graphicsButtons;  ///< By stored value.
  Ref<Slider> audioVolumeSlider, cameraViewDistanceSlider;
  std::vector<Ref<Label>> KMLabels, KMHLabels;
};

struct PromptWidgets {
  Ref<Object> messageParent, mainWarningParent, newCareerCreatedParent;
  Ref<Label> messageLabel, mainWarningLabel;
  Ref<Object> askForEnyingParent;
  Ref<Object> askForEnyingPivot, enyingPivot, notEnyingPivot, enyingFollowPivot, thanksForEnyingPivot;
  Ref<Object> askForFollowingParent, askForFollowingPivot, thanksForFollowingPivot;
};

}  // namespace kb::garage
