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
class Label;
class Light;
class Material;
class PartKeeperSimple;
class ShopManager;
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
  static inline bool rewardedGameplayWatched = false;  ///< The classic map pays for one video in a run.
  static inline int mainGarageOpenedCount = 0;
  static inline double lastWatchedRewarded = -1800;  ///< Game seconds.

  // Units.
  static inline float mileMultiplier = 1;
  static inline std::string currentSpeedUnit = "KPH";
  static inline std::string currentDistanceUnit = "KM";

  // The panel that tells of a challenge on the map. The map's builder fills them in.
  static inline Ref<Object> mapChallengeInfoParent;
  static inline Ref<Label> mapChallengeBetLabel, mapChallengeNameLabel;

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
  static inline Ref<Object> currentEventParent;  ///< Holds the open world's challenges.
  static inline Ref<Object> marketParent;        ///< The diamond market, which is kept from scene to scene.
  static inline Ref<ShopManager> shopManager;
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

  // Its performance.
  static inline int currentCarLevel = 0;  ///< Multiplies the prices of parts and paint.
  static inline int currentEngineLevel = 0, currentTransmissionLevel = 0, currentTurboLevel = 0;
  static inline int currentTireLevel = 0, currentSuspensionLevel = 0, currentChassisLevel = 0;
  static inline float engineTorqueToSet = 0, maxSpeedToSet = 0, steerHelperToSet = 0, gearDelayToSet = 0,
                      turboToSet = 0;
  static inline float tireTime = 0, durability = 0;
  static inline float transmissionBarMultiplier = 0;
  static inline float normalizedTorque = 0, normalizedTires = 0, normalizedDurability = 0;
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

  // Its assembly.

  /// Builds the chosen car and its follow camera at `start`, and fills the handles above.
  static void CreateCarForGamePlay(Object& start);
  /// Builds the chosen car without physics, into `carPartsSimple`.
  static void CreateCarForMenu(Object& carPartsPosition);
  static void GetMaterials();
  /// Takes the build from the menu's choice of car, and logs it.
  static void GetCurrentCarValues();
  static void GetDataCar();
  /// Paints the shared materials in the stored look of the current car.
  static void SetPartColors();
  static void InstantiateVexaCamera();
  static void InstantiateCarPrefab(Object& carPosition);
  static void InstantiateCarPartsSimple(Object& simplePartPosition);
  static void InstantiateBodyParts(bool menuForm);
  static void SetCarPerformance();
  static void SetSuspension(Degrees camberValue, float heightValue);
  /// The scale at which a rim fills that tyre.
  static float CurrentRimSize(std::string_view tireSizeID);

  // Levels, cups and leagues.
  static constexpr std::array<std::string_view, 11> leagues{"UNRANKED",   "NOVICE",   "ROOKIE", "COMPETITOR",
                                                            "CHALLENGER", "RACER",    "PRO",    "SUPERIOR",
                                                            "MASTER",     "CHAMPION", "LEGEND"};
  static constexpr std::array<int, 11> requiredCups{0, 5, 50, 200, 500, 1200, 2000, 3100, 4500, 6000, 7900};
  static int currentLevelPoint();
  static int currentLevel();
  static int requiredLevelPointForLevel(int level) { return 400 * level * level; }
  static int LevelPointDifference();
  static int LevelPointTowardsNextLevel();
  static float currentCarPointMultiplier();
  static float currentCarAttraction();  ///< A bonus on level points, in percent.
  static float currentLevelPointMultiplier();
  static void AddLevelPoints(float levelPoint);
  static int currentCup();
  static std::string currentLeague(int cup);
  static int currentEventLevel();
  static int cupDifference();
  static int cupTowardsNextLeague();
  static int cupReward();

  // Cash and prices.
  static int currentBonus();  ///< Added to the cash of every speed camera.
  static int bonusCashForLeague(int leagueNo);
  static int bonusSPForLeague(int leagueNo);
  static int bonusCashForLeaguePromotion(int leagueNo);
  static int desiredCashBet();
  static int currentChallengeHeat(int currentCashBet);  ///< 0..6
  static float loseDifficulty();
  static int partPrice(int price) { return currentCarLevel * currentCarLevel * price * 4; }
  static int paintPrice(int price) { return price * currentCarLevel; }
  static int performancePackRequiredLevel(int packLevel) { return 2 * packLevel - 1; }

  // The current car's figures.
  static void GetStockPerformanceValues();
  /// Reads the stored upgrade levels.
  static void GetCurrentPerformanceValues();
  /// Adds the upgrades to the stock figures.
  static void GetPerformanceValues();
  static void GetNormalizedPerformanceValues();
  static std::string defaultDrivelineTransmission();
  static float stockCarViewDistance();

  /// Places the open world's challenges, into `currentEventParent`.
  static void EventParentInstantiate();

  // Settings and the clock.
  static int currentGraphicsLevel() { return 1; }
  static int currentGearShiftingType();  ///< 1 is manual.
  static void SetControllerType(std::string_view controllerType);
  static bool shouldRewardedVideoEnabled();
  static void UpdateGameHour(float timeMinutes);

  // Each plays the object's tween of that kind again from its start. An empty handle is a counted skip.
  static void AlphaTweener(const Ref<Object>& object);
  static void PositionTweener(const Ref<Object>& object);
  static void ScaleTweener(const Ref<Object>& object);
  static void RotationTweener(const Ref<Object>& object);
  static void ColorTweener(const Ref<Object>& object);
  /// Ramps the camera's blur up from nothing, in real time.
  static Routine IncreaseBlur(float blurSize, Seconds time, Ref<Camera> camera);
};

}  // namespace kb
