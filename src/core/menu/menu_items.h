// The items of the menu's two grids: cars in the shop, and parking levels.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/math/color.h"

namespace kb {

class Button;
class Image;
class Label;

class Item_Shop : public Component {
 public:
  int id = 0;       ///< The car's place in the menu's list.
  Ref<Button> img;  ///< Marked as selected for the chosen car.
  Ref<Image> img_Car;
  Ref<Object> obj_lock;

  /// Shows the car, and chooses it if it is owned.
  void Click();
  void Load_IMG();

  void OnCreate() override;
};

class Item_Level : public Component {
 public:
  struct Look {
    Color top, bottom, number;
  };

  int id = 0;  ///< The level's number, from 1.
  Ref<Image> img;
  Look sp_unlocklv, sp_locklv, sp_currentlv;  ///< For a passed, a locked and the current level.
  Ref<Label> txt_level;
  Ref<Object> obj_lock;

  void Click();
  void LoadData();

 private:
  void Open() const;
};

class Level_Control : public Singleton<Level_Control> {
 public:
  std::vector<Ref<Item_Level>> List_item;

  void OnCreate() override;
};

}  // namespace kb
