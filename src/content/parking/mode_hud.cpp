// What is on screen while a mode's level is driven.
#include <fmt/format.h>

#include "content/common/interface_sounds.h"
#include "content/parking/driving_controls.h"
#include "content/parking/mode_screen.h"
#include "content/parking/screen_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "parking/cameras/cameras.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/machines.h"

namespace kb::Parking {
namespace {

// The height of one row of round buttons; the barrier's ring uses it to hang one row below the
// top-right labels.
constexpr float kButtonPitch = theme::kTouchTarget + 2 * theme::kGap;
constexpr int kMapPlace = 1, kZoomPlace = 2;  // In the row of round buttons.

/// At that place in the row of round buttons, top left, or in the row under it.
kit::Node<Widget> AtPlace(int place, kit::Element button, bool under = false) {
  // Empty rooms stand in for the buttons to the left, so place 2 puts two rooms before the button.
  // Each button therefore has a row to itself: it can be hidden without moving the others, and
  // declared before or after the tutorials as needed. `under` adds one more room above, which
  // pushes the row down.
  kit::Elements row(place, kit::ButtonRoom());
  row.push_back(std::move(button));
  if (!under) return kit::Row(std::move(row)).At(anchor::kTopLeft);
  return kit::Column({kit::ButtonRoom(), kit::Row(std::move(row))}).Align(anchor::kLeft).At(anchor::kTopLeft);
}

/// An arrow that keeps nudging the way it points.
kit::Node<Image> Nudge(const char* icon, Vec2 towards) {
  return Badge(icon, theme::kAmber).Size(64, 64).With([towards](Image& arrow) {
    // A full sine each second: 8 units towards the target at 0.25, 8 away from it at 0.75 and back
    // at rest when the loop restarts. The animator sits on the arrow's own object, which is why
    // the pose can hold the arrow by reference.
    const auto pose = [&arrow, towards](Seconds time) {
      arrow.offset = towards * 8.f * std::sin(2 * kPi * time);
    };
    arrow.Owner().Add<Animator>().states = {{.name = "Nudge", .duration = 1, .loops = true, .pose = pose}};
  });
}

kit::Node<Widget> PointingAtButton(int place) {
  return AtPlace(place, kit::ButtonRoom().Children({Nudge(icons::kUp, {0, 1})}), true);
}

kit::Element ReverseTutorial(Gmanager& manager) {
  // `side` is -1 at the left edge and 1 at the right. It is negated in the offset, so both arrows
  // stand 168 in from their edge, and used as it is for the nudge, so both point outwards at the
  // lever.
  const auto beside = [](const char* icon, Vec2 corner, float side) {
    return kit::Stack({Nudge(icon, {side, 0})}).At(corner, {-side * 168, kLeverHeight + 36}).Hidden();
  };
  return kit::Stack(
             {Caption("Reverse gear", "Tap the lever to change from D to R").At(anchor::kTop, {0, -148}),
              beside(icons::kBack, anchor::kBottomLeft, -1).Bind(manager.left_reverse_wala),
              beside(icons::kForward, anchor::kBottomRight, 1).Bind(manager.right_reverse_wala)})
      .Fill()
      .Bind(manager.revers_wala)
      .Hidden();
}

/// Dims and blocks everything that is declared before it.
kit::Element ButtonTutorials(Gmanager& manager) {
  auto map = kit::Stack({Caption("The map", "Tap the map to see the whole level. Tap it again to come back"),
                         PointingAtButton(kMapPlace).Bind(manager.for_press)});
  auto zoom = kit::Stack(
      {Caption("A closer look", "Tap the camera to see all four corners. Tap it again to come back"),
       PointingAtButton(kZoomPlace)});
  // The backdrop and each tutorial inside it start hidden, so showing one takes both
  // `tutorial_panel` and that tutorial's own reference.
  return kit::Backdrop(theme::kScrim, theme::kScrim)
      .Padding(theme::kScreenMargin)
      .Set(&Widget::blocksTouches, true)
      .Children(
          {map.Fill().Bind(manager.map_tutorial).Hidden(), zoom.Fill().Bind(manager.zoom_tutorial).Hidden()})
      .Bind(manager.tutorial_panel)
      .Hidden();
}

// The click set here switches the camera; BuildModeHud then passes the button through Operation
// for the manager's side of the same tap.
kit::Node<Button> ViewButton(const char* icon, ViewBlend& view, ViewBlend::Overhead overhead, int place) {
  return kit::IconButton(icon).OnClick(fmt::format("ViewBlend.Toggle({})", place),
                                       Calling(Ref(&view), &ViewBlend::Toggle, overhead));
}

/// A ring that runs down, and then starts the barrier.
kit::Element BarrierClock(Gmanager& manager, Seconds time) {
  // The inner disc is 54 across, which is 72 less the ring's 9 on either side, so it exactly fills
  // the hole.
  return kit::Box(theme::kAmber, theme::kRound)
      .Size(72, 72)
      .Set(&Image::ringWidth, 9)
      .Set(&Image::fillFrom, FillFrom::kClockwise)
      .Set(&Image::trackColor, theme::kPanel)
      .Children({kit::Box(theme::kPanel, theme::kRound).Size(54, 54), kit::Icon(icons::kLock, 30)})
      .At(anchor::kTopRight, {0, -kButtonPitch})
      .Bind(manager.clock_for_barrier)
      .Hidden(time == 0)
      .With([time](Image& ring) {
        // With a time of 10, the ring is three quarters full at 2.5 and empty at 10. Then `next`
        // leads to End, which draws nothing: its pose is only there to call Fift::animation_end.
        ring.Owner().Add<Animator>().states = {
            {.name = "Run",
             .duration = time,
             .pose = [&ring, time](Seconds now) { ring.fillAmount = 1 - now / time; },
             .next = "End"},
            {.name = "End", .pose = [](Seconds) { Fift::animation_end(); }}};
      });
}

kit::Element Labels(Gmanager& manager) {
  // The chip starts hidden and only its text is bound, so code that shows it has to reach it from
  // the label.
  auto clock = kit::Chip({kit::Icon(icons::kTimer).Tint(theme::kAmber),
                          kit::Text("", theme::kFigures).Bind(manager.levels_times)});
  auto level = kit::Chip({kit::Text("Level", theme::kButton).Tint(theme::kMuted),
                          kit::Text("", theme::kFigures).Bind(manager.level_number)});
  return kit::Row({clock.Hidden(), level.Bind(manager.levels_text)}).At(anchor::kTopRight);
}

}  // namespace

kit::Node<Button> Operation(kit::Node<Button> button, Gmanager& manager, const char* name,
                            void (Gmanager::*operation)()) {
  return Clicking(std::move(button), fmt::format("Parking.Gmanager.{}", name),
                  Calling(Ref(&manager), operation));
}

// All commands go through buttons_func as text, so a misspelt one still compiles.
kit::Node<Button> Command(kit::Node<Button> button, Gmanager& manager, std::string command) {
  return Clicking(std::move(button), fmt::format("Parking.Gmanager.buttons_func({})", command),
                  Calling(Ref(&manager), &Gmanager::buttons_func, command));
}

void BuildModeHud(Gmanager& manager, ViewBlend& view, const Level& level) {
  using enum ViewBlend::Overhead;
  auto pause = Command(kit::IconButton(icons::kPause), manager, "pause").Key(KeyRole::kPause);
  auto map = Operation(ViewButton(icons::kMap, view, kMap, kMapPlace), manager, "map_of", &Gmanager::map_of);
  auto zoom =
      Operation(ViewButton(icons::kCamera, view, kZoom, kZoomPlace), manager, "zoom_of", &Gmanager::zoom_of);
  auto reset = Operation(kit::IconButton(icons::kFlag), manager, "Reset_car", &Gmanager::Reset_car);
  auto lamps = Operation(kit::IconButton(icons::kHeadlight), manager, "Head_lights_on_of",
                         &Gmanager::Head_lights_on_of);

  // The order matters: what comes before ButtonTutorials is dimmed and blocked by its backdrop,
  // while the map and camera buttons come after it and can still be tapped when a tutorial asks
  // for them.
  kit::Elements parts{pause.At(anchor::kTopLeft).Bind(manager.pause_btn),
                      AtPlace(kZoomPlace + 1, kit::Row({reset.Bind(manager.reset_btn).Hidden(),
                                                        lamps.Bind(manager.head_light_button).Hidden()})),
                      Labels(manager),
                      BarrierClock(manager, level.barrierClock),
                      Mirror().Bind(manager.border_camera),
                      ReverseTutorial(manager),
                      ButtonTutorials(manager),
                      AtPlace(kMapPlace, map.Name("map_btn").Bind(manager.map_btn)),
                      AtPlace(kZoomPlace, zoom.Name("zoom_btn").Bind(manager.col_base))};
  // The manager keeps the whole screen under this one reference; hiding it takes the extras above
  // along with the controls.
  manager.vexa_R_hud = BuildDrivingControls(manager, LeverKind::kTwoWay, std::move(parts));
}

}  // namespace kb::Parking
