/*
 * Sets up a showroom from small components that rewrite their object's state every frame.
 * Turntable turns the stand, Framing suits the field of view to the screen and StageCamera glides
 * between two viewpoints. A heading, field of view or camera position set from outside is
 * therefore soon overwritten.
 */
#include "content/scenery/stage.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

class Turntable : public Component {
 public:
  void OnDrag(const Pointer& finger) { heading -= finger.delta.x * kDegreesPerUnit; }

  void OnFrame() override {
    // A full turn takes 36 seconds without a finger. Wrapping also brings back a heading that a
    // drag took below zero.
    heading = Repeat(heading + kSpeed * Time().delta, 360);
    Owner().SetLocalEuler({0, heading, 0});
  }

 private:
  static constexpr float kSpeed = 10;  // Degrees a second.
  static constexpr float kDegreesPerUnit = 0.3f;

  Degrees heading = 205;
};

class Framing : public Component {
 public:
  explicit Framing(Degrees fieldOfView) : fieldOfView(fieldOfView) {}

  void OnCreate() override { OnFrame(); }

  void OnFrame() override {
    Owner().Get<Camera>()->fieldOfView = Service<Interface>().FramedFieldOfView(fieldOfView);
  }

 private:
  Degrees fieldOfView;  // At 16:9.
};

class StageCamera : public Component {
 public:
  // All three must be set before OnCreate runs, since it reads the panel and places the camera.
  Viewpoint usual, aside;
  Ref<Object> panel;

  void OnCreate() override { OnFrame(); }

  void OnFrame() override {
    // Real time keeps the move at 0.35 seconds even if game time slows or stops. Easing leaves
    // `moved` itself linear, so when the panel closes midway the camera turns back from where it
    // is.
    moved = MoveTowards(moved, panel->Active() ? 1 : 0, Time().realDelta / kMoveTime);
    const float share = Eased(Ease::kInOut, moved);
    const Vec3 focus = Lerp(usual.focus, aside.focus, share);
    Owner().SetPosition(focus + Lerp(usual.fromFocus, aside.fromFocus, share)).LookAt(focus);
  }

 private:
  static constexpr Seconds kMoveTime = 0.35f;

  float moved = 0;
};

}  // namespace

Sky& BuildStageSky(float hour, Degrees noonHeading) {
  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = hour;
  sky.noonHeading = noonHeading;
  sky.shadowDistance = 0;
  return sky;
}

Object& BuildTurntable() {
  const Ref<Turntable> turntable = NewObject("Turntable").Add<Turntable>();
  kit::Screen(
      "Turning",
      {kit::TouchArea().On(&Control::onDrag, "Turntable.OnDrag", Calling(turntable, &Turntable::OnDrag))}, -1)
      .Build();
  return turntable->Owner();
}

void KeepFraming(Camera& camera, Degrees fieldOfView) { camera.Owner().Add<Framing>(fieldOfView); }

void BuildStageCamera(const Viewpoint& usual, const Viewpoint& aside, Ref<Object> panel) {
  Object& eye = NewObject("Camera");
  auto& camera = eye.Add<Camera>();
  camera.nearClip = 1;
  camera.farClip = 700;
  KeepFraming(camera, 33.4f);
  auto& framing = eye.Add<StageCamera>();
  framing.usual = usual;
  framing.aside = aside;
  framing.panel = std::move(panel);
}

void PutOnStage(Object& car, Object& stand, bool reflection) {
  car.SetParent(&stand, false);
  if (reflection) car.SetLocalScale(kUpsideDown);
  // Cast shadows go, but the contact shadow is a part of the car and stays under it. In a
  // reflection it is hidden along with the glass, as both are see-through.
  for (MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
    part->castsShadows = false;
    if (reflection && part->material->IsSeeThrough()) part->SetEnabled(false);
  }
}

}  // namespace kb
