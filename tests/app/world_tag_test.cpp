// The captions that hang over the open world's signs and checkpoints, on screens of every shape.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "freeroam/challenges/records.h"
#include "freeroam/challenges/world_tag.h"
#include "freeroam/menu_game_play.h"
#include "freeroam_fixture.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

class WorldTagTest : public FreeroamFixture<Menu_GamePlay> {
 protected:
  WorldTagTest() : FreeroamFixture("Freeroam") { TakeTheCarInHand(); }

  /// Where the first smash challenge starts, by the car shop.
  Vec3 SmashSign() {
    for (const EventProperties* event : world.Active<EventProperties>()) {
      if (event->Kind() == EventKind::kStreetShow) return event->Owner().Position();
    }
    ADD_FAILURE() << "no smash challenge";
    return {};
  }

  /// Long enough for a caption to give way to a nearer one.
  void Pose(Vec3 place, Degrees yaw) {
    Car().Owner().SetPosition(place).SetRotation(FromEuler({0, yaw, 0}));
    TheManager::vexa_camera->SnapBehindCar();
    RunFrames(world, 10);
  }

  Vec2 Screen() const { return Vec2(ui.ScreenSize()) / ui.PixelsPerUnit(); }

  /// A point `away` metres from the camera that shows at this point of the screen, in units.
  Vec3 ShownAt(Vec2 point, float away) const {
    const Camera& camera = *TheManager::mainGamePlayCam;
    const Vec2 screen = Screen();
    const Mat4 unproject = glm::inverse(camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix());
    const Vec4 along = unproject * Vec4(point / screen * 2.0f - 1.0f, 0.5f, 1);
    const Vec3 eye = camera.Owner().Position();
    return eye + glm::normalize(Vec3(along) / along.w - eye) * away;
  }

  /// In units, of what the interface gives in pixels.
  Rect Units(const Rect& pixels) const {
    return {pixels.min / ui.PixelsPerUnit(), pixels.max / ui.PixelsPerUnit()};
  }

  /// The placeholder banner's strip.
  Rect Banner() {
    for (const Object* root : world.Roots()) {
      if (const Object* box = root->name == "Banner" ? root->Find("Box") : nullptr)
        return Units(ui.AreaOf(*box->Get<Widget>()));
    }
    return {};
  }

  Interface& ui = Service<Interface>();
};

std::string Describe(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// As the caption shows: scaled about its middle.
Rect Shown(const Widget& tag) {
  return Rect::FromCentre(tag.Bounds().Centre(), tag.Bounds().Size() * tag.scale);
}

/// Whether it keeps the gap from the area, less what rounding takes.
bool KeepsTheGap(const Rect& shown, const Rect& area) {
  constexpr float kRounding = 0.01f;
  const float gap = theme::kGap - kRounding;
  return shown.Intersection({area.min - gap, area.max + gap}).Empty();
}

TEST_F(WorldTagTest, ACaptionPinnedAtTheEdgeStaysWholeWithinTheMarginAndClearOfEveryControlAndCaption) {
  const Vec3 sign = SmashSign();
  for (const ivec2& pixels : {ivec2{1280, 720}, ivec2{2400, 1080}, ivec2{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", pixels.x, pixels.y));
    ui.SetScreenSize(pixels);
    const Vec2 screen = Vec2(pixels) / ui.PixelsPerUnit();
    constexpr float kRounding = 0.01f;
    const Rect room{Vec2{theme::kScreenMargin - kRounding}, screen - theme::kScreenMargin + kRounding};
    int seen = 0, pinned = 0;
    // The car circles the sign, looking past it to either side, so that the sign crosses every edge.
    for (const float away : {24.f, 40.f, 70.f}) {
      for (Degrees bearing = 0; bearing < 360; bearing += 45) {
        const Vec3 place = sign + FromEuler({0, bearing, 0}) * Vec3{0, 0, -away};
        for (Degrees turn = -60; turn <= 60; turn += 10) {
          Pose({place.x, 0, place.z}, bearing + turn);
          ui.LayOut();
          std::vector<Rect> others;
          for (const WorldTag* caption : world.Active<WorldTag>()) {
            const Widget& tag = *caption->tag;
            if (!tag.Owner().Active() || tag.alpha < 0.05f) continue;
            const Rect shown = Shown(tag);
            const std::optional<Vec2> at = TheManager::mainGamePlayCam->WorldToViewport(
                caption->Owner().Position(), screen.x / screen.y);
            ++seen;
            pinned += at && !shown.Contains(*at * screen);
            ASSERT_EQ(shown.Intersection(room), shown) << Describe(shown) << " leaves " << Describe(room);
            for (const Rect& control : ui.KeptClearAreas())
              ASSERT_TRUE(KeepsTheGap(shown, control))
                  << Describe(shown) << " comes near " << Describe(control);
            for (const Rect& other : others)
              ASSERT_TRUE(shown.Intersection(other).Empty())
                  << Describe(shown) << " covers " << Describe(other);
            others.push_back(shown);
          }
        }
      }
    }
    // Most are where they belong; enough were held away from their places to tell.
    EXPECT_GT(seen, 150);
    EXPECT_GT(pinned, 20);
  }
}

TEST_F(WorldTagTest, ACaptionIsMeasuredBeforeItsFirstPlaceAndKeepsClearOfTheControlsTheTimerAndTheBanner) {
  const Rect banner = Banner();
  Rules().dashboardParent->SetActive(true);
  Rules().timeTrialDashboardParent->SetActive(true);
  Rules().timeTrialTimerLabel->text = "01:30";
  world.Frame();
  const struct {
    const char* name;
    Rect area;
  } targets[] = {
      {"the pause button", Units(ui.FindControl("GameUI_GamePlay.Pause").area)},
      {"the gas pedal", Units(ui.FindControl("GasButton.OnPress").area)},
      {"the challenge's timer", Units(ui.AreaOf(*Rules().dashboardParent->Get<Widget>()))},
      {"the banner", banner},
  };
  // Captions that have never been shown, and so never measured.
  std::vector<WorldTag*> fresh;
  for (WorldTag* caption : world.Active<WorldTag>()) {
    if (!caption->tag->Owner().Active() && caption->tag->Bounds().Empty()) fresh.push_back(caption);
  }
  ASSERT_GE(fresh.size(), std::size(targets));
  for (size_t i = 0; i < std::size(targets); ++i) {
    const auto& [name, area] = targets[i];
    SCOPED_TRACE(name);
    ASSERT_FALSE(area.Empty());
    WorldTag& caption = *fresh[i];
    caption.Owner().SetPosition(ShownAt(area.Centre(), 40));
    // Its first frame on the screen, and the layout that draws it.
    world.Frame();
    ui.LayOut();
    const Widget& tag = *caption.tag;
    ASSERT_TRUE(tag.Owner().Active());
    const std::optional<Vec2> wanted =
        TheManager::mainGamePlayCam->WorldToViewport(caption.Owner().Position(), Screen().x / Screen().y);
    ASSERT_TRUE(wanted && area.Contains(*wanted * Screen()));
    const Rect shown = Shown(tag);
    EXPECT_FALSE(shown.Empty());
    EXPECT_TRUE(KeepsTheGap(shown, area)) << Describe(shown) << " comes near " << Describe(area);
    for (const Rect& kept : ui.KeptClearAreas())
      EXPECT_TRUE(KeepsTheGap(shown, kept)) << Describe(shown) << " comes near " << Describe(kept);
  }
}

// New or back in view, a caption fades in over 0.15 s rather than popping in.
TEST_F(WorldTagTest, ACaptionFadesInAsItIsFirstSeenAsWhenItComesBackIntoView) {
  const Ref<Object> marker = Instantiate("Events/CheckpointCollider");
  WorldTag& caption = *marker->GetAllInChildren<WorldTag>().at(0);
  const Vec3 inView = ShownAt(Screen() / 2.0f, 80) - caption.Owner().LocalPosition();
  const auto shareOfFirstFrame = [&] {
    world.Frame();
    ui.LayOut();
    const float first = caption.tag->alpha;
    for (int frame = 0; frame < 10; ++frame) {
      world.Frame();
      ui.LayOut();
    }
    EXPECT_GT(caption.tag->alpha, 0.5f);
    return first / caption.tag->alpha;
  };
  constexpr float kOneFrame = 0.02f / 0.15f;
  marker->SetPosition(inView);
  EXPECT_NEAR(shareOfFirstFrame(), kOneFrame, 0.02f) << "new";
  marker->SetPosition(inView + 1000.0f * TheManager::mainGamePlayCam->Owner().Forward());
  RunFrames(world, 5);
  ui.LayOut();
  ASSERT_FALSE(caption.tag->Owner().Active());
  marker->SetPosition(inView);
  EXPECT_NEAR(shareOfFirstFrame(), kOneFrame, 0.02f) << "back in view";
}

}  // namespace
}  // namespace kb
