// Where the game's data cannot be read without leave to use the device's storage, the garage asks for it.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kb {

class MainGarageManager;

class AskPermissionButton : public Component {
 public:
  /// The platform's name for leave to read the device's storage.
  static constexpr std::string_view STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";

  Ref<Object> permissionRequiredWindowParent;
  Ref<Object> permissionAskParent,
      permissionDeniedParent;  ///< After the first refusal, and after later ones.
  Ref<Object> thanksForPermissionParent, restartSceneFirstFader;

  void OnClick() { AskPermission(1); }
  /// The panel asks once by itself, soon after it appears.
  void OnFirstFrame() override { StartRoutine(AskPermissionCoroutine()); }

 private:
  Routine AskPermissionCoroutine();
  /// `askTime` is 0 for the panel's own request and 1 for the button's.
  void AskPermission(int askTime);
  static bool CheckPermissions();
  void PermissionGranted();
  void PermissionDenied(int askedTime);
  Routine PermissionGrantedCoroutine();
};

class CheckPermission : public Component {
 public:
  Ref<Object> PermissionRequiredParent;
  Ref<MainGarageManager> mgm;

  void OnFirstFrame() override;
};

}  // namespace kb
