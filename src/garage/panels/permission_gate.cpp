/*
 * Checks whether the game's data can be read and, if not, swaps the garage's buttons for a panel
 * that asks for storage permission. The panel asks once by itself and again on each press of its
 * button. A refusal leads back to the panel with a matching text, while a grant ends by reloading
 * the garage scene.
 */
#include "garage/panels/permission_gate.h"

#include "engine/services/permissions.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"

namespace kb {

void CheckPermission::OnFirstFrame() {
  const bool readable = World::Current().resources.Has("Misc/TestObject");
  Show(PermissionRequiredParent, !readable);
  if (readable) return;
  Hide(mgm->menus.mainButtonsParent);
  Hide(mgm->menus.upBarParent);
}

Routine AskPermissionButton::AskPermissionCoroutine() {
  co_await Wait(0.3f);
  AskPermission(0);
}

void AskPermissionButton::AskPermission(int askTime) {
  // The answer can arrive after this component is gone, so the callbacks hold a Ref and test it
  // before use.
  const Ref<AskPermissionButton> self(this);
  Outside<Permissions>().Request(
      {std::string(STORAGE_PERMISSION)},
      [self](const std::string&) {
        if (self) self->PermissionGranted();
      },
      [self, askTime](const std::string&) {
        if (self) self->PermissionDenied(askTime);
      });
}

bool AskPermissionButton::CheckPermissions() { return Outside<Permissions>().IsGranted(STORAGE_PERMISSION); }

void AskPermissionButton::PermissionGranted() {
  // The grant is confirmed with the platform; if it doesn't hold, it counts as a later refusal.
  if (!CheckPermissions()) return PermissionDenied(1);
  StartRoutine(PermissionGrantedCoroutine());
}

void AskPermissionButton::PermissionDenied(int askedTime) {
  // Counts refusals across sessions. Round 0 shows the first text and round 1 the other, never
  // both.
  Service<Prefs>().AddToInt("DeniedPermission", 1);
  Show(permissionAskParent, askedTime == 0);
  Show(permissionDeniedParent, askedTime == 1);
  Show(permissionRequiredWindowParent);
}

Routine AskPermissionButton::PermissionGrantedCoroutine() {
  Show(thanksForPermissionParent);
  Hide(permissionRequiredWindowParent);
  Hide(permissionDeniedParent);
  Hide(permissionAskParent);
  co_await Wait(0.2f);
  Show(restartSceneFirstFader);
  co_await Wait(0.5f);
  // Loading the scene again makes CheckPermission repeat its test, now with the data readable.
  World::Current().LoadScene("MainGarage");
}

}  // namespace kb
