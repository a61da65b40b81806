/*
 * Draws the shop's car tiles and the level grid from the player record, and turns clicks into a
 * choice of car or a scene load. Level_Control numbers its items and then has each draw itself.
 * Shop tiles redraw whenever shopChanged fires.
 */
#include "core/menu/menu_items.h"

#include "core/ads/ads_manager.h"
#include "core/menu/menu_control.h"
#include "core/record/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

Data_User& Record() { return Data_Manager::Instance->data; }

}  // namespace

void Item_Shop::OnCreate() {
  img_Car->texture = Data_Manager::Instance->Data_Car.sp_car.at(id);
  Menu_Control::Instance().shopChanged.Connect(*this, [this] { Load_IMG(); });
}

void Item_Shop::Load_IMG() {
  img->selected = id == Record().id_car;
  Show(obj_lock, !Record().list_unlock.items.at(id).unlock);
}

void Item_Shop::Click() {
  if (Record().list_unlock.items.at(id).unlock) Record().id_car = id;
  Menu_Control::Instance().GetID(id);
  Menu_Control::Instance().Active_Car();
}

void Item_Level::LoadData() {
  const bool locked = id > Record().level;
  // With the record at level 5, item 4 takes the passed look, 5 the current one and 6 the locked
  // one.
  const Look& look = locked ? sp_locklv : id == Record().level ? sp_currentlv : sp_unlocklv;
  img->color = look.top;
  img->bottomColor = look.bottom;
  txt_level->color = look.number;
  SetText(txt_level, std::to_string(id));
  Show(txt_level, !locked);
  Show(obj_lock, locked);
}

void Item_Level::Click() {
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &Item_Level::Open), "parkingmode_mode");
}

void Item_Level::Open() const {
  // Checked here because Click requests the ad for locked levels too.
  if (Record().level >= id) World::Current().LoadScene(fmt::format("Scene{}", id));
}

void Level_Control::OnCreate() {
  int number = 0;
  for (const Ref<Item_Level>& item : List_item) {
    item->id = ++number;
    item->LoadData();
  }
}

}  // namespace kb
