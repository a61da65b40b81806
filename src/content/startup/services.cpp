#include "content/startup/services.h"

#include "content/startup/car_catalogue.h"
#include "core/record/data_manager.h"
#include "core/startup/remote_config_control.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr int kParkingLevelCount = 20;

void BuildDataManager() {
  auto& manager = NewObject("Data_Manager").Add<Data_Manager>();
  manager.level_loop = kParkingLevelCount;
  manager.mat_CarColor = std::make_shared<Material>();
  for (const CatalogueCar& car : ReadCarCatalogue()) {
    manager.Data_Car.list_Data.push_back({.priceCoin = car.coins, .priceAds = car.videos});
    manager.data.list_unlock.items.emplace_back();
    manager.data.data_car.push_back({car.colour});
  }
  manager.data.list_unlock.items.front().unlock = true;
}

void BuildRemoteConfig() {
  Object& object = NewObject("RemoteConfigControl");
  object.KeepAcrossScenes();
  object.Add<RemoteConfigControl>();
}

}  // namespace

void BuildServices() {
  BuildDataManager();
  BuildRemoteConfig();
}

}  // namespace kb
