// The splash screen's rules: show the version, fill the bar, open the menu.
#pragma once

#include "engine/scene/component.h"

namespace kb {

class Image;
class Label;

class SPl_Control : public Component {
 public:
  Ref<Image> imageFill;  ///< The progress bar.
  Ref<Label> txt;        ///< The version.

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine FillBarAndOpenMenu();
};

}  // namespace kb
