// The settings that every vehicle component shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace kb {

struct Vexa_Settings30 {
  enum class BehaviorType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };
  enum class ControllerType { Keyboard, Mobile, Custom };
  enum class Units { KMH, MPH };
  enum class UIType { UI, Widget, None };
  using Clip = std::shared_ptr<const AudioClip>;

  static constexpr const char* kResourcePath = "VexaAssets1/Vexa_Settings";

  /// The resource at kResourcePath. A change applies to every car at once, until the run ends.
  static Vexa_Settings30& Instance();

  // The world's physics step, which each car sets when it is made unless told not to.
  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02f;  ///< s

  float maxAngularVelocity = 6;  ///< rad/s
  BehaviorType behaviorType = BehaviorType::Simulator;
  ControllerType controllerType = ControllerType::Keyboard;
  Units units = Units::KMH;
  UIType uiType = UIType::UI;  ///< The full dashboard, the compact one, or neither.
  bool useAutomaticGear = true;
  bool keepEnginesAlive = true;
  bool autoReset = true;  ///< Rights a car left on its side or roof.
  bool useTelemetry = false;

  // Keys by name, and the input's axes by name. Those that drive count only with the Keyboard controller.
  std::string verticalInput = "Vertical";      ///< The throttle forwards, the brake backwards.
  std::string horizontalInput = "Horizontal";  ///< The steering, positive to the right.
  std::string handbrakeKB = "Space", boostKB = "F", startEngineKB = "I";
  std::string lowBeamHeadlightsKB = "L", highBeamHeadlightsKB = "K";
  std::string rightIndicatorKB = "E", leftIndicatorKB = "Q", hazardIndicatorKB = "Z";
  std::string shiftGearUp = "Left Shift", shiftGearDown = "Left Ctrl", NGear = "N";
  std::string slowMotionKB = "G", changeCameraKB = "C", enterExitVehicleKB = "E";

  // On-screen controls.
  bool useAccelerometerForSteering = false;
  bool useSteeringWheelForSteering = false;
  float UIButtonSensitivity = 3;
  float UIButtonGravity = 5;
  float gyroSensitivity = 2;

  // Effects. The texts are paths of templates; an empty one means none.
  std::string contactParticles, skidmarksManager, projector;
  std::string chassisJoint;          ///< The visible body hangs on its ConfigurableJoint and rocks.
  bool dontUseChassisJoint = false;  ///< The body is tilted from the car's turning instead.
  bool useLightsAsVertexLights = true;
  bool useLightProjectorForLightingEffect = false;
  bool dontUseAnyParticleEffects = false;
  bool dontUseSkidmarks = false;

  // Sounds.
  std::vector<Clip> gearShiftingClips, crashClips, exhaustFlameClips;
  std::vector<Clip> blowoutClip;  ///< The first is the plain blow-off.
  Clip reversingClip, windClip, brakeClip, indicatorClip, NOSClip, NOSClipTwo, NOSStartClip, turboClip;
  Clip rimSparkleAudio;  ///< Takes the place of the skid once the tyres are burned through.
  bool useSharedAudioSources = true;
  float maxGearShiftingSoundVolume = 0.25f;
  float maxCrashSoundVolume = 1;
  float maxWindSoundVolume = 0.1f;
  float maxBrakeSoundVolume = 0.1f;
};

}  // namespace kb
