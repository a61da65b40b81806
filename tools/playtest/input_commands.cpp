// Commands that touch the screen, press keys and tilt the device.

#include "commands.h"
#include "controls.h"
#include "engine/ui/slider.h"

namespace kb::playtest {
namespace {

constexpr double kLongestDrag = 1e5;   // pixels
constexpr double kStrongestTilt = 16;  // g

Json Tap(Rig& rig, Arguments arguments) {
  rig.hands.Tap(PlaceOf(arguments[0]));
  return {};
}

Json Press(Rig& rig, Arguments arguments) {
  // The control's name also becomes the finger's name, which is how a later release or drag of the
  // same control finds it.
  rig.hands.Press(arguments[0], PlaceOf(arguments[0]));
  return {};
}

Json Release(Rig& rig, Arguments arguments) {
  rig.hands.Release(arguments[0]);
  return {};
}

Json Drag(Rig& rig, Arguments arguments) {
  const std::string& name = arguments[0];
  const Vec2 travel{ToNumber(arguments[1], -kLongestDrag, kLongestDrag),
                    ToNumber(arguments[2], -kLongestDrag, kLongestDrag)};
  // A finger already on the control makes the move and stays down afterwards. Otherwise a new one
  // goes down, travels and lifts within this command.
  if (rig.hands.Holds(name)) {
    rig.hands.MoveHeld(name, travel);
  } else {
    const Vec2 start = PlaceOf(name);
    rig.hands.Drag(start, start + travel);
  }
  return {};
}

Json Slide(Rig& rig, Arguments arguments) {
  const auto fraction = static_cast<float>(ToNumber(arguments[1], 0, 1));
  // The cast gives null for a control of any other type, which the next line reports.
  const auto* slider = dynamic_cast<const Slider*>(ReachableControl(arguments[0]).control.Get());
  if (!slider) Fail("control '{}' is not a slider", arguments[0]);
  const float pixelsPerUnit = Service<Interface>().PixelsPerUnit();
  // The drag starts where the knob stands now and ends where it would stand at the wanted
  // fraction. KnobPosition answers in interface units and fingers work in pixels, so both ends are
  // scaled.
  rig.hands.Drag(slider->KnobPosition(slider->Fraction()) * pixelsPerUnit,
                 slider->KnobPosition(fraction) * pixelsPerUnit);
  return {};
}

Json KeyDown(Rig& rig, Arguments arguments) {
  rig.hands.KeyDown(arguments[0]);
  return {};
}

Json KeyUp(Rig& rig, Arguments arguments) {
  rig.hands.KeyUp(arguments[0]);
  return {};
}

Json TapKey(Rig& rig, Arguments arguments) {
  rig.hands.TapKey(arguments[0]);
  return {};
}

Json Tilt(Rig&, Arguments arguments) {
  // Unlike the touches and keys this steps no frame itself, so the tilt is felt in the next frame
  // that something else runs. It stays set until another tilt replaces it; "tilt 0" levels the
  // device.
  Service<Input>().SetSensorTilt(static_cast<float>(ToNumber(arguments[0], -kStrongestTilt, kStrongestTilt)));
  return {};
}

}  // namespace

std::vector<Command> InputCommands() {
  return {
      {"tap", "C", Tap},         {"press", "C", Press},       {"release", "C", Release},
      {"drag", "C DX DY", Drag}, {"slide", "C V", Slide},     {"key down", "NAME", KeyDown},
      {"key up", "NAME", KeyUp}, {"key tap", "NAME", TapKey}, {"tilt", "X", Tilt},
  };
}

}  // namespace kb::playtest
