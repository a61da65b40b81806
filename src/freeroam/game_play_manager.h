// Sets a free-roam scene up (the car, the challenges, the cash, the traffic) and switches the city's lights
// as day turns to night.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

class LensFlare;
class Material;
class Sky;

/// What is seen of the four areas and of the roads between them.
struct WorldAreas {
  Ref<Object> cityParent, offroadParent, airportParent, portParent;
  Ref<Object> cityAirportConnection, cityOffroadConnection, airportOffroadConnection, portCityConnection;
  Ref<Object> cityDetailsParent;
  Ref<Object> detailAreasParent;
  std::vector<Ref<Object>> detailAreas;  ///< The first child of each is shown only while the car is near.
};

class GamePlayManager : public Component, public WorldAreas {
 public:
  static constexpr float kFollowDistance = 2, kFollowHeight = 1.5f;  ///< Of the camera, in metres.

  Ref<Object> carStartPositionMain;
  Ref<Sky> todSky;
  Ref<LensFlare> directinalLightLensFlare;  ///< The glare of the sun or the moon.
  std::shared_ptr<Material> mainBuildingMaterial;
  Ref<Object> trafficManager;  ///< Destroyed when there is to be no traffic.

  Ref<Object> cashParent;
  Ref<Object> trafficSpawnerObject;  ///< Empty without traffic.
  bool nightTime = false;

  void SetActiveAllDetailAreas(bool active);
  /// A sum of cash as a figure fit for a stake.
  static int roundInt(float cash);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  void ApplyGraphicsLevel();
  void ApplyLook(bool night);

  std::vector<Ref<Object>> nightObjects;
};

/// Sets up a scene that has nothing but the player's car.
class ArenaManager : public Component {
 public:
  Ref<Object> carPosition;

  void OnCreate() override;
};

}  // namespace kb
