// A games profile that needs no account.

#include "engine/render/texture.h"
#include "engine/services/sign_in.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

/// A white head and shoulders on blue.
Bitmap MakeAvatar() {
  constexpr int kSize = 96;
  Bitmap picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 at = Vec2(x, y) / float(kSize);
      // How far the point lies inside the nearer of two circles, as a fraction of the picture;
      // negative outside both. The shoulders are a larger circle centred near the picture's edge,
      // so only part of it shows.
      const float depth =
          std::max(0.18f - glm::distance(at, {0.5f, 0.38f}), 0.36f - glm::distance(at, {0.5f, 0.98f}));
      // Times the size, the depth is in pixels, so the edge blends over one pixel: a depth of
      // 0.005 gives 0.48, about half white.
      picture.Set(x, y, Lerp(Color::Hex(0x2F8FE0), kWhite, Clamp01(depth * kSize)));
    }
  }
  return picture;
}

class LocalProfile : public SignIn {
 public:
  void Authenticate(std::function<void(bool)> done) override {
    Conditions().AnswerLater([this, done = std::move(done)] {
      // A failed attempt also ends an earlier sign-in. The answer uses `this`, so the profile must
      // still exist a frame later.
      signedIn = !Conditions().signInFails;
      done(signedIn);
    });
  }

  void SignOut() override { signedIn = false; }
  bool IsSignedIn() const override { return signedIn; }
  std::string UserName() const override { return signedIn ? "Driver" : ""; }
  // Each call paints the picture anew and makes another texture, so a caller should hold on to the
  // one it gets.
  std::shared_ptr<Texture> UserPicture() const override {
    return signedIn ? std::make_shared<Texture>(MakeAvatar()) : nullptr;
  }

 private:
  bool signedIn = false;
};

}  // namespace

std::unique_ptr<SignIn> MakeLocalProfile() { return std::make_unique<LocalProfile>(); }

}  // namespace kb
