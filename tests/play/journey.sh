#!/bin/bash
# One journey from a fresh store, by touch alone, to every place and back. parking_sixty.sh goes on from the
# first parking mode to the other four.
source "$(dirname "$0")/common.bash"

taps() { for control; do printf 'until control %s\nwait 0.5\ntap %s\n' "$control" "$control"; done; }
arrive() { printf 'until scene %s\nwait 1\n' "$1"; }
# The daily reward is left unclaimed, so the menu offers it each time.
from_menu() { arrive Menu && taps Menu_Control.Back_DailyRW "$@"; }
pause_and() { echo 'key tap P' && taps "$1"; }
G=MainGarageManager

{
  from_menu Menu_Control.Play 'Menu_Control.Tap_mode(1)'
  arrive RacingGame
  pause_and PauseView.MenuButtonClicked

  from_menu Menu_Control.Play 'open(RacePicker)' StartMenuFlow.PlayButtonClicked 'VehicleButton.ButtonClicked(0)' \
    'MapButton.ButtonClicked(1)'
  arrive PlayScene
  pause_and PauseView.MenuButtonClicked

  from_menu Menu_Control.Play 'Menu_Control.Tap_mode(0)' 'Item_Level.Click(1)'
  arrive Scene1
  pause_and Parking.GameUI.Home

  from_menu Menu_Control.Play 'Menu_Control.Tap_mode(0)' 'open(ParkingMenu)' 'MainMenu.Buttons(play)' \
    'MainMenu.mode_selection(1)' 'MainMenu.level_selection(1)'
  arrive ParkingMode1
  echo autodrive
  taps 'Gmanager.buttons_func(home)'

  from_menu Menu_Control.Play 'Menu_Control.Tap_mode(2)'
  arrive Freeroam
  echo 'drive "-538,45 -509,45" 40'
  taps SceneOpenerButton.OnClick

  # The classic map's trails of cash buy the test track.
  taps $G.OpenMaps $G.SelectMap
  arrive FreeroamClassic
  echo 'drive "-534.7,-140 -534.7,20 -538,88 -452,88 -452,-88 -330,-88 -272,-88 -272,-182 30,-183 200,-183" 60'
  taps MenuController.PauseGame MenuController.BackToGarageButton
  taps $G.OpenMaps $G.ClickedMapArrowRight $G.UnlockMap $G.ConfirmYes 'close(MapUnlocked)' $G.SelectMap
  arrive TestTrack
  taps TrackVisit.BackToGarage $G.Home
  arrive Menu
  echo "$clean"
} | play >/dev/null
