// What lies behind the on-screen driving controls. Each writes straight into the player's car, and does
// nothing while there is none.
#pragma once

#include "engine/ui/image.h"

namespace kb {

struct Pointer;

class GasButton : public Component {
 public:
  static inline bool pressed = false;

  Ref<Object> gasSpritePivot;
  float input = 0;      ///< 0..1
  float direction = 0;  ///< How fast that changes, a second.

  void OnPress(bool pressing);
  /// Pushes `input` into the car.
  void Pressed() const;

  void OnCreate() override { pressed = false; }
  void OnFrame() override;
};

class BrakeButton : public Component {
 public:
  void OnPress(bool pressing);
};

/// Lights the brake lamps without braking.
class BrakeButtonForLight : public Component {
 public:
  void OnPress(bool pressing);
};

/// Also switches drift handling on; it stays on after the release if the car is sliding.
class HandBrakeButton : public Component {
 public:
  Ref<Object> handBrakeSpritePivot;

  void OnPress(bool pressing);
};

/// The booster.
class NOSButton : public Component {
 public:
  static inline bool pressed = false;

  void OnPress(bool pressing);
};

class RepairButton : public Component {
 public:
  void OnClick();
};

/// One of the two steering arrows.
class ArrowsControlButton : public Component {
 public:
  static inline float sensitivity = 2;  ///< How fast a held arrow rises, a second.
  static inline float rightInput = 0, leftInput = 0;

  bool right = false, left = false;
  bool rpressing = false, lpressing = false;
  float gravity = 5;  ///< How fast a released one falls.

  void OnPress(bool isPressed);
  void OnFrame() override;
};

/// On the widget that shows the wheel, which it turns.
class SteeringWheel : public Component {
 public:
  Degrees maxAngle = 500;          ///< Full lock.
  Degrees wheelFreeSpeed = 10;     ///< By which it returns in a frame.
  float centerDeadZoneRadius = 5;  ///< Interface units.
  bool Interactable = true;
  Degrees wheelAngle = 0;  ///< Clockwise.
  bool isHold = false;

  /// Where the finger is: as it lands, before OnPress, and as it moves.
  void OnDrag(const Pointer& pointer);
  void OnPress(bool isPressed);
  /// -1..1, in hundredths.
  float GetInput() const { return std::nearbyint(wheelAngle / maxAngle * 100) / 100; }
  int GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }
  bool isPressed() const { return isHold; }

  void OnFrame() override;

 private:
  /// From straight up to the finger, either way round.
  Degrees TouchAngle() const;

  Vec2 touchPos{0};  ///< From the wheel's centre.
  Degrees wheelTempAngle = 0;
};

/// Lets only the opaque part of its control's picture take touches, so that the clear corners of a round
/// control pass them to what lies beneath.
class AlphaButtonClickMask30 : public TouchMask {
 public:
  static constexpr float kLeastAlpha = 0.1f;  ///< A touch counts where the picture is more opaque than this.

  Ref<Image> _image;  ///< Its control's, taken at the first frame.

  /// Says in the log if the picture cannot be read.
  void OnFirstFrame() override;
  bool IsRaycastLocationValid(Vec2 point) const override;
};

/// Steers by tilting the device.
class AccelerometerInputSetter : public Component {
 public:
  static inline float sensitivity = 0;

  void OnFrame() override;
};

}  // namespace kb
