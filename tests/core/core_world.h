// A world with the systems that the application core needs, and a way to read what it logs.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "support/frames.h"
#include "support/recorded_analytics.h"

namespace kb {

class CoreWorld : public testing::Test {
 protected:
  static std::string Logged(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  World world{{.utcAtLaunch = ParseDate("2030-01-15 12:00:00")}};
  Prefs& prefs = world.Add<Prefs>();
  Device& device = world.Add<Device>("1.2.3");
  RecordedAnalytics& analytics = RecordedAnalytics::AddTo(world);
};

}  // namespace kb
