/*
 * Creates the objects that hold the player's record, remote settings, analytics, advertising,
 * sound and the coin effect. The car catalogue shapes the record: each car adds its prices,
 * picture, parking path, lock and paint. Advertising takes its key and unit names from the config
 * asset.
 */
#include "content/startup/services.h"

#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/parking/parking_cars.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/pictures.h"
#include "content/startup/car_catalogue.h"
#include "core/ads/ads_manager.h"
#include "core/analytics/database.h"
#include "core/analytics/tracker.h"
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
  manager.mat_CarColor = std::make_shared<Material>(car_material::Paint(kWhite));
  // Each pass appends one entry to five parallel lists, so an index means the same car in all of
  // them. A new per-car list has to be filled here too, or the indices drift apart.
  for (const CatalogueCar& car : ReadCarCatalogue()) {
    manager.Data_Car.list_Data.push_back({.priceCoin = car.coins, .priceAds = car.videos});
    manager.Data_Car.sp_car.push_back(CarPicture(car.id));
    manager.CargameplayParking.push_back(ParkingCarPath(car.id));
    manager.data.list_unlock.items.emplace_back();
    manager.data.data_car.push_back({car.colour});
  }
  // The player starts with the first car of the catalogue. front() has an element because the
  // reader rejects an empty catalogue.
  manager.data.list_unlock.items.front().unlock = true;
}

void BuildRemoteConfig() {
  Object& object = NewObject("RemoteConfigControl");
  // Marked before the component is added, so RemoteConfigControl is created on an object that is
  // already kept.
  object.KeepAcrossScenes();
  object.Add<RemoteConfigControl>();
}

void BuildAdsManager() {
  const AssetValue account = AssetValue::Load("config.json")["ads"];
  auto& ads = NewObject("AdsManager").Add<AdsManager>();
  ads.MediationSdkKey = account["key"].Text();
  ads.interstitialUnit = account["interstitial"].Text();
  ads.rewardedUnit = account["rewarded"].Text();
  ads.bannerUnit = account["banner"].Text();
}

}  // namespace

void BuildServices() {
  BuildDataManager();
  BuildRemoteConfig();
  NewObject("TrackerController").Add<TrackerController>();
  NewObject("Database").Add<Database>();
  BuildAdsManager();
  BuildAudioControl();
  BuildCoinFlyIn();
}

}  // namespace kb
