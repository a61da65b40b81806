#!/bin/bash
# From the garage to the classic map, and by road to one challenge of each kind, which is staked for and won.
source "$(dirname "$0")/common.bash"

ui=MenuController

# stake WAY drives to a challenge and starts it.
stake() {
  cat <<END
drive "$1" 45
until control $ui.ActivateAcceptBetParent 5
tap $ui.ActivateAcceptBetParent
until control $ui.StartEvent
tap $ui.StartEvent
until text GO!
END
}

won="autodrive
until control $ui.FinishedContinue
tap $ui.FinishedContinue
until control $ui.OpenMap"

play >/dev/null <<END
set Clear_data int 1
set Diamond int 1
$to_garage
$to_classic
tap $ui.WatchGameplayVideo
until text +500
wait 4

# A time trial. The one diamond buys a boost, so asking for another opens the market.
$(stake "-538,0 -540,95")
until control $ui.ExtraTime
tap $ui.ExtraTime
expect pref Diamond 0
tap $ui.ExtraTime
until control CloseMarketButton.OnClick
tap CloseMarketButton.OnClick
wait 0.1
$won

# A street show, a parkour and a drift run.
$(stake "-200,-135 -190,-160 -215,-178 -255,-178 -255,-152")
$won
$(stake "-193,-181 -92,-181 -92,-440 -42,-490 -42,-580")
$won
$(stake "-20,-500 -42,-490 -92,-440 -90,-182 222,-183 230,-400 232,-455")
$won

expect pref TotalWin 4
expect pref TotalLose 0
$clean
END
