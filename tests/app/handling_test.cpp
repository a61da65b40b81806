// How each of the twelve cars answers the keys: a turn on grip, a handbrake drift held with the throttle, the
// launch, the top speed and the brakes. Everything is driven by key presses alone, as a player on a keyboard
// drives, through each of the three steering controls.
#include <fmt/format.h>

#include "content/startup/car_catalogue.h"
#include "core/career/stock_car.h"
#include "proving_ground.h"

namespace kb {
namespace {

constexpr float kGravity = 9.81f;  // m/s^2

/// What one car did, for the report.
struct Figures {
  float peakG = 0;     ///< Speed times yaw rate, at its highest after full lock at 70 km/h.
  float settledG = 0;  ///< The same, averaged over the last second of the turn.
  Degrees gripSlide = 0;
  int fewestWheelsDown = 4;
  Seconds drifting = 0;  ///< The longest unbroken drift.
  Degrees driftSlide = 0;
  Seconds straightening = 0;  ///< From letting go of the steering until the car runs straight.
};

class Handling : public ProvingGround, public testing::WithParamInterface<std::tuple<int, Steering>> {
 protected:
  static float YawRate() { return std::abs(Body().angularVelocity.y); }
  static float SpeedTimesYaw() { return Car().speed / 3.6f * YawRate() / kGravity; }

  void SetUp() override {
    steering = std::get<1>(GetParam());
    // With the slider high enough that a held key leans the phone to full lock.
    AccelerometerInputSetter::sensitivity = 1 / Input::kSharpTurnTilt;
  }

  /// Settled, as in `Start`, with the wheel's lock where the open world puts it with its slider in the
  /// middle.
  void Begin() {
    Start(std::get<0>(GetParam()));
    if (SteeringWheel* wheel = world.FindComponent<SteeringWheel>()) wheel->maxAngle = kWheelLock;
  }

  /// How long the control itself takes to come back to the middle once it is let go: the wheel turns back
  /// by itself at its own pace, while the arrows and tilt fall away in a fraction of that.
  Seconds Returning() const {
    const SteeringWheel* wheel = world.FindComponent<SteeringWheel>();
    return wheel ? kWheelLock / wheel->wheelFreeSpeed / kFramesPerSecond : 0;
  }

  static constexpr Degrees kWheelLock = 300;

  void Turn(Figures& figures) {
    Begin();
    ASSERT_TRUE(AccelerateTo(70));
    Hold("Right");
    constexpr Seconds kTurn = 4, kSettled = 1;
    float settled = 0;
    for (int frame = 0; frame < kTurn * kFramesPerSecond; ++frame) {
      world.Frame();
      figures.peakG = std::max(figures.peakG, SpeedTimesYaw());
      figures.gripSlide = std::max(figures.gripSlide, std::abs(SlideAngle()));
      figures.fewestWheelsDown = std::min(figures.fewestWheelsDown, WheelsDown());
      if (frame >= (kTurn - kSettled) * kFramesPerSecond) settled += SpeedTimesYaw();
    }
    figures.settledG = settled / (kSettled * kFramesPerSecond);
  }

  /// In drift mode, a dab of handbrake in a turn at 60 km/h and then the throttle. The driver steers into the
  /// slide while it is small and against it once it is large, and after four seconds lets go of the steering.
  void Drift(Figures& figures, const char* into, const char* against, float side) {
    Begin();
    TheManager::driftMode = TheManager::driftExtremeMode = true;  // As the drift switch sets them.
    for (const auto& wheel : Car().allWheelColliders) wheel->SetProperBehaviourSettings();
    ASSERT_TRUE(AccelerateTo(60));
    Hold(into);
    Run(0.2f);
    Hold("Space");
    Run(0.4f);
    LetGo("Space");
    constexpr Seconds kHeld = 4;
    constexpr Degrees kSmall = 15, kLarge = 35;
    int drifting = 0;  // frames, which add up exactly
    for (int frame = 0; frame < kHeld * kFramesPerSecond; ++frame) {
      world.Frame();
      if (const Degrees slide = SlideAngle() * side; slide < kSmall) {
        LetGo(against);
        Hold(into);
      } else if (slide > kLarge) {
        LetGo(into);
        Hold(against);
      }
      drifting = Car().driftingNow ? drifting + 1 : 0;
      figures.drifting = std::max(figures.drifting, static_cast<float>(drifting) / kFramesPerSecond);
      figures.driftSlide = std::max(figures.driftSlide, std::abs(SlideAngle()));
    }
    LetGo(into);
    LetGo(against);
    const double letGoAt = Time().now;
    Until([] { return std::abs(SlideAngle()) < 5 && YawRate() < 0.2f; }, 5);
    figures.straightening = static_cast<float>(Time().now - letGoAt);
    TheManager::driftExtremeMode = false;
  }

  static std::string Report(const Figures& f) {
    return fmt::format(
        "peak {:.2f} g, settled {:.2f} g, grip slide {:.1f}, wheels down {}, drift {:.2f} s, slide {:.1f}, "
        "straight after {:.2f} s",
        f.peakG, f.settledG, f.gripSlide, f.fewestWheelsDown, f.drifting, f.driftSlide, f.straightening);
  }
};

INSTANTIATE_TEST_SUITE_P(Driving, Handling,
                         testing::Combine(testing::Range(0, 12),
                                          testing::Values(Steering::kArrows, Steering::kWheel,
                                                          Steering::kTilt)));

TEST_P(Handling, TurnsLikeARoadCarAndHoldsADriftOnTheThrottleBothWays) {
  Figures right;
  Turn(right);
  EXPECT_LE(right.peakG, 1.3f) << Report(right);
  EXPECT_GE(right.settledG, 0.75f) << Report(right);
  EXPECT_LE(right.settledG, 1.2f) << Report(right);
  EXPECT_LT(right.gripSlide, 15) << Report(right);
  EXPECT_EQ(right.fewestWheelsDown, 4) << Report(right);

  for (const auto& [into, against, side] : {std::tuple{"Right", "Left", 1.0f}, {"Left", "Right", -1.0f}}) {
    Figures drift;
    Drift(drift, into, against, side);
    EXPECT_GE(drift.drifting, 3) << into << ": " << Report(drift);
    EXPECT_LT(drift.driftSlide, 90) << into << ": " << Report(drift);
    EXPECT_LE(drift.straightening, 1.5f + Returning()) << into << ": " << Report(drift);
    RecordProperty(fmt::format("drift_{}", into), Report(drift));
  }
  RecordProperty("turn", Report(right));
}

/// The straight-line figures that a 1,400 kg car with the stock torque would reach, interpolated between
/// the rows of the cars' design table, and a braking distance from 100 km/h that a road car manages.
struct StraightLine {
  float torque, launchSeconds, topKmh;
};
constexpr std::array kDesign{StraightLine{2600, 9.5f, 142}, StraightLine{3200, 6.4f, 171},
                             StraightLine{4000, 5.2f, 197}, StraightLine{5000, 4.5f, 239}};

StraightLine Expected(float torque) {
  size_t upper = 1;
  while (upper + 1 < kDesign.size() && kDesign[upper].torque < torque) ++upper;
  const StraightLine& a = kDesign[upper - 1];
  const StraightLine& b = kDesign[upper];
  const float t = (torque - a.torque) / (b.torque - a.torque);
  return {torque, Lerp(a.launchSeconds, b.launchSeconds, t), Lerp(a.topKmh, b.topKmh, t)};
}

class StraightAhead : public ProvingGround, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Driving, StraightAhead, testing::Range(0, 12));

TEST_P(StraightAhead, LaunchesReachesItsTopSpeedAndStopsAsDesigned) {
  const StockCar stock = StockCar::Of(ReadCarCatalogue().at(GetParam()).id);
  const StraightLine expected = Expected(stock.stockTorque);
  Start(GetParam());
  const double launchedAt = Time().now;
  ASSERT_TRUE(AccelerateTo(100));
  const auto launch = static_cast<float>(Time().now - launchedAt);
  EXPECT_NEAR(launch, expected.launchSeconds, expected.launchSeconds / 5);

  LetGo("Up");
  Hold("Down");
  const float brakedAt = Body().Position().z;
  ASSERT_TRUE(Until([] { return Car().speed < 1; }));
  const float stop = Body().Position().z - brakedAt;
  EXPECT_GE(stop, 18);
  EXPECT_LE(stop, 45);

  LetGo("Down");
  Start(GetParam());
  Hold("Up");
  Run(45);
  EXPECT_NEAR(Car().speed, expected.topKmh, expected.topKmh / 5);
  RecordProperty("figures", fmt::format("0-100 {:.2f} s (design {:.2f}), top {:.1f} km/h (design {:.1f}), "
                                        "stop {:.1f} m",
                                        launch, expected.launchSeconds, Car().speed, expected.topKmh, stop));
}

}  // namespace
}  // namespace kb
