// What a hit does, seen from the chase camera: the car glances off a post or a corner with sparks, a thud
// and a dent, and the camera keeps the whole car in view and gets behind it again.
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/interface.h"
#include "proving_ground.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

/// The box round what is drawn of the car, in the car's own axes.
Bounds CarBox(const std::vector<Object*>& parts) {
  const Mat4 toCar = glm::inverse(TheManager::vexa_controller->Owner().Matrix());
  Bounds box;
  for (Object* part : parts) {
    for (const MeshRenderer* renderer : part->GetAllInChildren<MeshRenderer>()) {
      if (!renderer->mesh || renderer->mesh->LocalBounds().IsEmpty()) continue;
      const Bounds one = renderer->mesh->LocalBounds().Transformed(toCar * renderer->Owner().Matrix());
      box.Include(one.min);
      box.Include(one.max);
    }
  }
  return box;
}

class Hits : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  /// What the chase camera shows of the car in this frame.
  struct View {
    bool inside = false;     ///< The eye is within the body.
    int partsShown = 0;      ///< Of the eight corners of the box round the body and the four tyres' feet.
    Degrees offHeading = 0;  ///< Between the camera's heading and the car's.
  };

  void Start(int carIndex) {
    ProvingGround::Start(carIndex);
    eye = &TheManager::vexa_camera->cam->Owner();
    armLength = glm::length(eye->LocalPosition());
    Vexa_CarControllerV30& car = Car();
    body = CarBox({car.chassis.Get()});
    feet.clear();
    for (const auto& wheel : {car.FrontLeftWheelTransform, car.FrontRightWheelTransform,
                              car.RearLeftWheelTransform, car.RearRightWheelTransform}) {
      const Bounds tyre = CarBox({wheel.Get()});
      feet.push_back({tyre.Centre().x, tyre.min.y, tyre.Centre().z});
    }
  }

  View Look() const {
    const Camera& camera = *TheManager::vexa_camera->cam;
    const Mat4 carMatrix = Car().Owner().Matrix();
    const Vec3 eye = glm::inverse(carMatrix) * Vec4(camera.Owner().Position(), 1);
    View view{.inside = body.DistanceTo(eye) < camera.nearClip};
    const Vec2 screen(Service<Interface>().ScreenSize());
    const auto shows = [&](Vec3 point) {
      const auto place = camera.WorldToViewport(carMatrix * Vec4(point, 1), screen.x / screen.y);
      return place && place->x >= 0 && place->x <= 1 && place->y >= 0 && place->y <= 1;
    };
    for (int corner = 0; corner < 8; ++corner) {
      view.partsShown += shows({corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                                corner & 4 ? body.max.z : body.min.z});
    }
    for (const Vec3& foot : feet) view.partsShown += shows(foot);
    const Vec3 look = camera.Owner().Forward();
    view.offHeading =
        Repeat(glm::degrees(std::atan2(look.x, look.z)) - Car().Owner().Euler().y + 180, 360) - 180;
    return view;
  }

  /// Runs so long, failing at the first frame in which the camera is in the body or loses part of the car.
  /// Something between the rig and its camera pulls the camera in, and while it is in part of the car may
  /// leave the screen. Notes whether the car threw sparks and made a crash sound meanwhile.
  void WatchTheCar(Seconds seconds, const std::string& when) {
    Object& car = Car().Owner();
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      world.Frame();
      const auto sparks = car.Find("All Contact Particles")->GetAllInChildren<ParticleSystem>();
      sparked |= std::ranges::any_of(sparks, [](const auto* s) { return !s->Particles().empty(); });
      crashed |= car.Find("All Audio Sources/Crash Sound AudioSource") != nullptr;
      const View view = Look();
      ASSERT_FALSE(view.inside) << when << " frame " << frame;
      if (glm::length(eye->LocalPosition()) > 0.99f * armLength) {
        ASSERT_EQ(view.partsShown, 12) << when << " frame " << frame;
      }
    }
  }

  /// How long driving on takes to bring the camera within 10 degrees of the car's heading.
  Seconds DriveUntilBehind(Seconds limit) {
    const double from = Time().now;
    Until([this] { return std::abs(Look().offHeading) < 10; }, limit);
    return static_cast<Seconds>(Time().now - from);
  }

  Bounds body;
  std::vector<Vec3> feet;
  const Object* eye = nullptr;  ///< The camera, which its wall-clip protection pulls in.
  float armLength = 0;
  bool sparked = false, crashed = false;
};
INSTANTIATE_TEST_SUITE_P(EveryCar, Hits, testing::Range(0, 12));

/// A lamp post, and the corner of a house.
struct Obstacle {
  const char* name;
  float halfSize;
};
constexpr Obstacle kObstacles[] = {{"post", 0.12f}, {"corner", 5}};

TEST_P(Hits, GlanceOffAPostOrACornerWithSparksAThudAndADentAndTheCameraKeepsTheCarInViewBehindIt) {
  for (const Obstacle& obstacle : kObstacles) {
    for (const float side : {-1.f, 1.f}) {
      const std::string what = fmt::format("{} on the {}", obstacle.name, side < 0 ? "left" : "right");
      Start(GetParam());
      sparked = crashed = false;
      const MeshRenderer& panel = *Car().chassis->Find("Parts/Body")->Get<MeshRenderer>();
      const std::shared_ptr<Mesh> undented = panel.mesh;
      ASSERT_TRUE(AccelerateTo(50));
      // Turned, and meeting the outer part of the nose with its nearest corner.
      const Quat turn = FromEuler({0, 30, 0});
      Vec3 nearest(0, 0, std::numeric_limits<float>::max());
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 vertex = turn * Vec3(corner.x, 0, corner.y) * obstacle.halfSize;
        if (vertex.z < nearest.z) nearest = vertex;
      }
      const Vec3 meets =
          Body().Position() * Vec3(1, 0, 1) + Vec3(side * 0.75f * body.max.x, 0, 12 + body.max.z);
      Block(meets - nearest + kUp * 7.0f, {2 * obstacle.halfSize, 7, 2 * obstacle.halfSize})
          .SetRotation(turn)
          .Get<BoxCollider>()
          ->material = WallMaterial();
      const float before = Car().speed;
      ASSERT_TRUE(Until([&] { return Body().Position().z > meets.z - body.max.z - 0.3f; }, 2)) << what;
      WatchTheCar(1, what);
      if (HasFatalFailure()) return;

      const Vec3 heading = Body().velocity;
      EXPECT_GT(Car().speed, 0.4f * before) << what;
      EXPECT_GT(-side * heading.x, 0.1f * glm::length(heading)) << what << ": it must turn away";
      EXPECT_TRUE(sparked && crashed) << what;
      EXPECT_NE(panel.mesh, undented) << what;
      // It trails a car that still turns by its rate of turn over the rig's, the tall 090 by the most.
      EXPECT_LT(std::abs(Look().offHeading), 25) << what;
      RecordProperty(fmt::format("kept_{}_{}", obstacle.name, side),
                     fmt::format("{:.2f}", Car().speed / before));
    }
  }
}

TEST_P(Hits, AKnockAboveWalkingPaceSparksThudsAndDents) {
  Start(GetParam());
  const MeshRenderer& panel = *Car().chassis->Find("Parts/Body")->Get<MeshRenderer>();
  const std::shared_ptr<Mesh> undented = panel.mesh;
  ASSERT_TRUE(AccelerateTo(8));
  LetGo("Up");
  Block(Body().Position() + Vec3(0, 2, body.max.z + 1), {6, 2, 0.5f}).Get<BoxCollider>()->material =
      WallMaterial();
  WatchTheCar(1.5f, "a knock");
  EXPECT_TRUE(sparked && crashed);
  EXPECT_NE(panel.mesh, undented);
}

/// Backed up to a wall, square or at a slant, the camera that the wall pulls in stays out of the body and
/// keeps the car in view.
TEST_P(Hits, BackedUpToAWallTheCameraStaysOutOfTheCarAndShowsIt) {
  for (const Degrees slant : {0.f, 45.f}) {
    Start(GetParam());
    Block(Body().Position() + Vec3(0, 4, body.min.z - 1.2f), {12, 4, 0.5f})
        .SetRotation(FromEuler({0, slant, 0}))
        .Get<BoxCollider>()
        ->material = WallMaterial();
    Hold("Down");
    WatchTheCar(2, fmt::format("backing into a wall at {}", slant));
    LetGo("Down");
    if (HasFatalFailure()) return;
    const View view = Look();
    EXPECT_GE(view.partsShown, 9) << slant;
  }
}

/// A slow reverse keeps the camera behind. A faster one swings it round to the nose, and it turns no faster
/// than the car's smoothed speed lets it, from not at all at a standstill to its full rate at 40 km/h.
TEST_P(Hits, TheCameraGetsBehindTheCarOnceItDrivesForwardAfterReversing) {
  constexpr struct {
    float kmh;
    Seconds within;
  } kReverses[] = {{8, 0}, {20, 2}, {40, 2.5f}};
  for (const auto& reverse : kReverses) {
    Start(GetParam());
    Hold("Down");
    ASSERT_TRUE(Until([&] { return Car().ForwardVelocity() * kKmhPerMetrePerSecond < -reverse.kmh; }, 10));
    LetGo("Down");
    Hold("Up");
    ASSERT_TRUE(Until([] { return Car().ForwardVelocity() > 0; }, 10));
    const Seconds behind = DriveUntilBehind(5);
    RecordProperty(fmt::format("behind_after_{}_kmh_s", reverse.kmh), fmt::format("{:.2f}", behind));
    EXPECT_LE(behind, reverse.within) << reverse.kmh;
  }
}

}  // namespace
}  // namespace kb
