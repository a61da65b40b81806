// The record of the player's current car and career. It lives for the whole run and is never reset: handles
// into a scene that has ended read as empty, and flags keep their last value.
//
// Its formulas are defined in core/career; its operations on cars in vehicle/assembly.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace kb {

class AudioSource;
class Camera;
class CarKeeper;
class Light;
class Material;
class PartKeeperSimple;
class Vexa_Camera30;
class Vexa_CarControllerV30;

/// Whoever decides whether the player's car is on the ground.
class GroundedFlag : public Component {
 public:
  bool grounded = true;  ///< Set when all four wheels touch, cleared when none does.
};

struct TheManager {
  // Where the player is, and how the cars behave there.
  static inline std::string currentScene;       ///< "Gameplay" or "MainGarage".
  static inline std::string currentPlayerName;  ///< Prefix of the per-player keys; always empty.
  static inline std::string currentMapID;
  static inline float theGameHour = 0;
  static inline bool menu = false;  ///< Cars are only on display: their physics steps do nothing.
  static inline bool trafficMode = false;
  static inline bool driftMode = false;
  static inline bool driftExtremeMode = false;  ///< The drift challenge is running.
  static inline bool dontApplyDownforce = false;
  static inline bool burnedTires = false;

  // Units.
  static inline float mileMultiplier = 1;
  static inline std::string currentSpeedUnit = "KPH";
  static inline std::string currentDistanceUnit = "KM";

  // The player's car and camera.
  static inline Ref<Object> carObject;
  static inline Ref<Vexa_CarControllerV30> vexa_controller;
  static inline Ref<Vexa_Camera30> vexa_camera;
  static inline Ref<Camera> mainGamePlayCam;
  static inline Ref<GroundedFlag> carCollision;
  static inline Ref<CarKeeper> carKeeper;
  static inline Ref<PartKeeperSimple> currentPartKeeperSimple;
  static inline Ref<Object> carStartTransform, carPartsSimple, currentPartsPosition;
  static inline Ref<Object> cinematicCameraPositionsParent;
  /// Front left, front right, rear left, rear right.
  static inline std::array<Ref<Object>, 4> currentWheelPositions, rims, tires;
  static inline Ref<AudioSource> offroadAudioSource;
  static inline bool carInstantiated = false;

  // Its lamps.
  static inline Ref<Light> headLight;
  static inline Ref<Object> headLightsParent, nosLightEffectParent;
  static inline Ref<Object> brakeLensFlares, backLensFlares, reverseLensFlares, headLensFlares,
      indicatorLensFlares;
  static inline float brakeLightsOnDefaultEmmision = 0.5f;

  // The materials that every car template shares.
  static inline std::shared_ptr<Material> carMainMaterial, hoodMat, roofMat, spoilerMat, windowMat,
      sideBackWindowMat;
  static inline std::shared_ptr<Material> rimMat, tireSideMat, caliperMat, diskMat, diskMatDiffuse, wheelsLOD;
  static inline std::shared_ptr<Material> carLedMat, brakeLightMat, skidMat;
  static inline float softnessMultiplier = 0.92f;  ///< Scales the gloss of paint.
  static inline float paintMetallic = 0.1f;

  // Its build.
  static inline std::string currentCarID;  ///< Such as "010"; prefix of the per-car keys.
  static inline std::string currentRimType, currentRimID, currentTireSizeID, currentTireType,
      currentTireSideID;
  static inline std::string currentHoodID, currentRoofScoopID, currentSpoilerID;
  static inline std::string currentVinylID, currentVinylType, currentWindowStickerID;
  static inline float stockFrontPositionX = 0, stockRearPositionX = 0;  ///< m, of the right-hand wheels.
  static inline float widthFactorForWideBodies = 0.05f, currentWideBodyWidth = 0;

  // Its performance.
  static inline int currentCarLevel = 0;  ///< Multiplies the prices of parts and paint.
  static inline int currentEngineLevel = 0, currentTransmissionLevel = 0, currentTurboLevel = 0;
  static inline int currentTireLevel = 0, currentSuspensionLevel = 0, currentChassisLevel = 0;
  static inline float engineTorqueToSet = 0, maxSpeedToSet = 0, steerHelperToSet = 0, gearDelayToSet = 0,
                      turboToSet = 0;
  static inline float tireTime = 0, durability = 0;
  static inline float maxNosTank = 100;
  static inline float defaultRigidDrag = 0.11f;
  static inline float currentOffroadAbility = 0;  ///< Divides the extra drag off the road.

  // The booster.
  static inline bool boosting = false;
  static inline float lastFov = 0;
  /// The follow camera's field-of-view range while not boosting. The free-roam controllers fill it.
  static inline Degrees defMinFOV = 50, defMaxFOV = 60;

  // Operations on the player's car.
  static void SetBrakeMaterial(float emmissive);
  static void SetActiveLensFlares(bool active);
  static void EnableCarSounds(bool enabledSources);
  static void RefillNOSTank();
  static void RepairCarBody();
};

}  // namespace kb
