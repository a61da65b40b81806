// The widgets that only the classic map has, by topic. The scene's builder fills them in.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Button;
class Image;
class Label;
class ScrollView;
class Tweener;
class Widget;

struct ClassicHudWidgets {
  /// The two marks of a switch, of which one is shown.
  struct Marks {
    Ref<Object> on, off;
  };

  Marks headLightMarks, absMarks, espMarks, driftMarks;
  Ref<Label> headLightIcon;
  Ref<Widget> nosPivot;  ///< Holds the booster button just above whichever steering is in use.
  Ref<Label> extraNosLabel;
  Ref<Label> totalDriftLabel;
  Ref<Image> tireBar, durabilityBar;
  Ref<Object> tiresAttentionParent, crashedWarningParent;

  Ref<Object> messageParent;
  Ref<Label> messageLabel;
  Ref<Tweener> messageFade;

  Ref<Object> rewardedVideoGameplayButtonObject, rewardAdSuccessParent;
  Ref<Button> openMarketButton;  ///< On the top bar.
  Ref<Object> sceneLoadFade;
};

struct MapWidgets {
  Ref<Object> mapParent;
  Ref<ScrollView> mapPanel;
  Ref<Widget> mapSheet;   ///< The picture of the whole island, north up. Cursors are offset from its middle.
  Ref<Widget> carCursor;  ///< It points up when unturned.
  float mapScale = 1;     ///< Interface units to the metre.
};

struct StakeWidgets {
  Ref<Object> acceptBetParent;
  Ref<Label> stakeTitleLabel, stakeGoalLabel, stakeWinCashLabel, acceptLoseCashLabel, acceptBetTipLabel;
  Ref<Button> acceptButton, rewardedVideoButtonBet;
  Ref<Label> rewardedVideoBetLabel;

  Ref<Object> tooSlowParent;
  Ref<Label> tooSlowCapturedSpeedLabel, tooSlowRequiredSpeedLabel;
  Ref<Label> lowerSpeedDiamondLabel;  ///< In diamonds: what lowering the camera's speed would cost.
};

/// The results of a whole drive.
struct SummaryWidgets {
  Ref<Object> summaryParent, newBestMark, summaryButtonsParent;
  Ref<Label> summaryDriftLabel, summaryBestLabel, summaryJumpLabel;
};

struct ClassicWidgets : ClassicHudWidgets, MapWidgets, StakeWidgets, SummaryWidgets {};

}  // namespace kb
