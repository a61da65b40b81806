// Small behaviours that dress the garage: things that turn, things that fade, and a developer's camera key.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace kb {

class RigidBody;

/// Turns about the vertical: slowly, or fast and upright if it is a `ball`.
class Rotate : public Component {
 public:
  bool ball = false;

  void OnFirstFrame() override { angle = Owner().Euler(); }
  void OnFrame() override;

 private:
  Vec3 angle{0};
};

class RotateObject : public Component {
 public:
  float rot_speed_x = 0, rot_speed_y = 0, rot_speed_z = 0;  ///< Degrees a second about the world's axes.
  bool local = false;  ///< Turns about its own up instead, at `rot_speed_x`.
  bool useUnscaledTime = false;

  void OnAfterFrame() override;
};

/// Turns a kinematic body in its own frame.
class RigidbodyRotator : public Component {
 public:
  Ref<RigidBody> rb;
  Vec3 velocity{0};  ///< Degrees a second, of which it makes seven tenths.

  void OnPhysicsStep() override;
};

/// Fades its widget out, and then removes its object.
class StartAlphaFaderUpdate : public Component {
 public:
  Seconds duration = 1;

  void OnFrame() override;

 private:
  float value = 1;
};

/// Fades its widget in.
class AlphaFaderClose : public Component {
 public:
  Seconds duration = 1;

  void OnFrame() override;

 private:
  float value = 0;
};

/// Stands a motionless copy of the current car on `carPosition`.
class PerformanceManager : public Component {
 public:
  Ref<Object> carPosition;

  void OnCreate() override;
};

/// F9 saves the screen under the next free number. No scene of the shipped game carries it.
class TakeScreenshot : public Component {
 public:
  std::function<Bitmap()> capture;  ///< Whoever owns the renderer supplies it.
  std::filesystem::path folder;

  void OnFrame() override;

 private:
  int screenshotCount = 0;
};

}  // namespace kb
