// The room behind the menu, with the car turning in it.
#pragma once

#include "content/menu/menu_screens.h"

namespace kb::menu {

/// Fills the menu's `List_ObjCar`. A car's model is made when it is first shown.
void BuildShowroom(Menu_Control& menu, const Cars& cars);

}  // namespace kb::menu
