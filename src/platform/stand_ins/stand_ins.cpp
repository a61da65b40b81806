/*
 * Fills a world with the local services. Each is registered under its interface, so the rest of
 * the game needs no knowledge of the classes behind the factories.
 */
#include "platform/stand_ins/stand_ins.h"

#include "engine/scene/world.h"
#include "engine/services/advertising.h"
#include "engine/services/analytics.h"
#include "engine/services/links.h"
#include "engine/services/permissions.h"
#include "engine/services/remote_values.h"
#include "engine/services/sign_in.h"
#include "engine/services/toasts.h"
#include "platform/stand_ins/conditions.h"

namespace kb {

void AddStandIns(World& world, const std::filesystem::path& dataFolder, bool opensLinks) {
  // Each service below reads its switches here through `Conditions()` and most of their answers
  // wait in its queue, so it has to be in the same world.
  world.Add<StandInConditions>();
  world.Add<Provided<Advertising>>(MakePlaceholderAds());
  // An empty data folder is allowed: analytics then records nothing, and the remote values come
  // from the shipped file.
  world.Add<Provided<Analytics>>(MakeAnalyticsFile(dataFolder));
  world.Add<Provided<RemoteValues>>(MakeRemoteFile(dataFolder));
  world.Add<Provided<Toasts>>(MakeToasts());
  world.Add<Provided<Links>>(MakeLinks(opensLinks));
  world.Add<Provided<SignIn>>(MakeLocalProfile());
  world.Add<Provided<Permissions>>(MakePermissionPrompt());
}

}  // namespace kb
