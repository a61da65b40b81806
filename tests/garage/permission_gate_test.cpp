// The garage's request for leave to read the storage, against a platform that answers as it is told.
#include "garage/panels/permission_gate.h"

#include <gtest/gtest.h>

#include "engine/services/permissions.h"
#include "engine/storage/prefs.h"
#include "support/frames.h"

namespace kb {
namespace {

/// Answers every request at once, and keeps the name of each permission asked for and checked.
class ToldPermissions : public Permissions {
 public:
  bool answersGranted = false;
  bool confirms = false;  ///< What a check says afterwards.
  std::vector<std::string> asked;
  // Mutable because IsGranted is const and still has to record the call.
  mutable std::vector<std::string> checked;

  bool IsGranted(std::string_view permission) const override {
    checked.emplace_back(permission);
    return confirms;
  }
  // The answer arrives before Request returns, once for each permission.
  void Request(std::vector<std::string> permissions, Answer granted, Answer denied) override {
    for (const std::string& permission : permissions) {
      asked.push_back(permission);
      (answersGranted ? granted : denied)(permission);
    }
  }
};

// Wires the button to five inactive parts, so whatever a test finds active was switched on by the
// button itself. The members are initialised before the constructor's body runs, so the button
// already exists when its parts are assigned.
class PermissionGate : public testing::Test {
 protected:
  PermissionGate() {
    Object& panel = NewObject("Permission");
    for (Ref<Object>* part :
         {&ask.permissionRequiredWindowParent, &ask.permissionAskParent, &ask.permissionDeniedParent,
          &ask.thanksForPermissionParent, &ask.restartSceneFirstFader}) {
      Object& child = panel.AddChild("Part");
      child.SetActive(false);
      *part = child;
    }
  }

  World world;
  Prefs& prefs = world.Add<Prefs>();
  // The provider is reached through its Permissions interface; the cast is sound because the line
  // itself puts a ToldPermissions there.
  ToldPermissions& platform = static_cast<ToldPermissions&>(
      *world.Add<Provided<Permissions>>(std::make_unique<ToldPermissions>()).provider);
  AskPermissionButton& ask = NewObject("Ask").Add<AskPermissionButton>();
};

TEST_F(PermissionGate, AsksForLeaveToReadTheStorageAndSaysWhatCameOfIt) {
  struct Case {
    const char* name;
    bool granted, confirmed, fromButton;
    Ref<Object> AskPermissionButton::*shown;  ///< Of the explanations and the thanks.
    int refusals;
  };
  // The cases run in order on one button, and the refusals add up: 1, 2, 3, then still 3 after
  // success. A grant that the check does not confirm counts as a refusal.
  const Case cases[] = {
      {"refused when it asked by itself", false, false, false, &AskPermissionButton::permissionAskParent, 1},
      {"refused at the button", false, false, true, &AskPermissionButton::permissionDeniedParent, 2},
      {"granted but not held", true, false, true, &AskPermissionButton::permissionDeniedParent, 3},
      {"granted", true, true, true, &AskPermissionButton::thanksForPermissionParent, 3},
  };
  // Nothing is asked in the first 0.2 seconds. The first case presses no button, so its 0.2
  // seconds more must bring the request made unprompted.
  RunFor(world, 0.2f);
  EXPECT_TRUE(platform.asked.empty()) << "the panel waits before it asks";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    platform.answersGranted = test.granted;
    platform.confirms = test.confirmed;
    if (test.fromButton) ask.OnClick();
    RunFor(world, 0.2f);
    for (auto part : {&AskPermissionButton::permissionAskParent, &AskPermissionButton::permissionDeniedParent,
                      &AskPermissionButton::thanksForPermissionParent}) {
      // Exactly one of the three parts may be active, so the one shown before has to be put away.
      EXPECT_EQ((ask.*part)->Active(), part == test.shown);
    }
    EXPECT_EQ(ask.permissionRequiredWindowParent->Active(), !test.confirmed) << "the window";
    EXPECT_EQ(prefs.GetInt("DeniedPermission"), test.refusals);
  }
  // Four requests: one unprompted and three from the button. Only the two that were answered with
  // a grant led to a check.
  const std::vector<std::string> storage(4, "android.permission.READ_EXTERNAL_STORAGE");
  EXPECT_EQ(platform.asked, storage);
  EXPECT_EQ(platform.checked, std::vector<std::string>(storage.begin(), storage.begin() + 2));
}

}  // namespace
}  // namespace kb
