// Commands that set how the outside services behave.

#include "commands.h"
#include "engine/services/device.h"
#include "platform/stand_ins/conditions.h"

namespace kb::playtest {
namespace {

Json Ads(Rig&, Arguments arguments) {
  static const std::map<std::string, AdSupply> kSupplies{
      {"none", AdSupply::kNone}, {"auto", AdSupply::kAuto}, {"manual", AdSupply::kManual}};
  // Checked first because `at` would throw for an unknown word with a message that lacks the
  // accepted ones.
  if (!kSupplies.contains(arguments[0])) Fail("'{}' is not none, auto or manual", arguments[0]);
  Conditions().ads = kSupplies.at(arguments[0]);
  return {};
}

// One body serves two commands: `fail` runs it with true and `restore` with false.
template <bool fails>
Json SetFailing(Rig&, Arguments arguments) {
  // Pointers to members let the service word pick which flag is written, so another flag in
  // StandInConditions needs only a row here.
  static const std::map<std::string, bool StandInConditions::*> kSwitches{
      {"ads", &StandInConditions::adsFail},         {"analytics", &StandInConditions::analyticsFail},
      {"remote", &StandInConditions::remoteFails},  {"fetch", &StandInConditions::fetchFails},
      {"toast", &StandInConditions::toastsFail},    {"links", &StandInConditions::linksFail},
      {"sign-in", &StandInConditions::signInFails}, {"permission", &StandInConditions::permissionFails}};
  const std::string& service = arguments[0];
  if (service == "network") {
    // The network is held the other way round, as reachable rather than failing: `fail network`
    // writes false here. It also belongs to Device, not to Conditions(), so it cannot be a row in
    // the table.
    Service<Device>().networkReachable = !fails;
  } else if (kSwitches.contains(service)) {
    Conditions().*kSwitches.at(service) = fails;
  } else {
    Fail("there is no service '{}'", service);
  }
  return {};
}

}  // namespace

std::vector<Command> ServiceCommands() {
  return {
      {.name = "ads", .parameters = "none|auto|manual", .run = Ads, .launches = false},
      {.name = "fail", .parameters = "SERVICE", .run = SetFailing<true>, .launches = false},
      {.name = "restore", .parameters = "SERVICE", .run = SetFailing<false>, .launches = false},
  };
}

}  // namespace kb::playtest
