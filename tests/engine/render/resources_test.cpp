/*
 * Checks the data behind rendering without a graphics context: normals under transforms, material
 * properties by name, and bitmaps saved and loaded.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace kb {
namespace {

TEST(MeshData, NormalsStayOutwardThroughAStretchAndAMirror) {
  MeshData slope{{{{0, 0, 0}}, {{0, 1, 1}}, {{1, 0, 1}}}, {0, 1, 2}};
  slope.RecalculateNormals();
  EXPECT_GT(slope.vertices[0].normal.y, 0);

  MeshData merged = slope;
  // The normal (1, 1, -1) has to be divided by the scale, giving (-1/3, 1, -1/2) before
  // normalising. The mirror also flips the winding, which must be reversed for the recalculated
  // normal to agree.
  merged.Append(slope, glm::scale(Mat4{1}, {-3, 1, 2}));
  const Vec3 carried = merged.vertices[3].normal;
  merged.RecalculateNormals();
  EXPECT_LT(glm::distance(carried, merged.vertices[3].normal), 1e-5f);
}

TEST(Material, KnownNamesReachTheFieldsAndOthersAreKept) {
  Material material;
  material.SetFloat("_Glossiness", 0.75f);
  material.SetFloat("_Intensity", 2);
  // Names and fields must agree both ways: gloss is set by name and read as a field, metallic the
  // reverse.
  material.metallic = 0.5f;
  EXPECT_EQ(material.gloss, 0.75f);
  EXPECT_EQ(material.GetFloat("_Metallic"), 0.5f);
  EXPECT_EQ(material.GetFloat("_Intensity"), 2);
  EXPECT_EQ(material.GetColor("_Unset"), kClear);
}

TEST(Bitmap, SurvivesAPngFileAndReportsFailure) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "kerbside_bitmap_test.png";
  Bitmap bitmap(3, 2, kWhite);
  // Channels are clamped and scaled to bytes: 2 becomes 255, -1 becomes 0, and 0.2 becomes 51.
  bitmap.Set(2, 0, {2, -1, 0.2f, 0.4f});
  EXPECT_EQ(bitmap.At(2, 0), (Pixel{255, 0, 51, 102}));
  ASSERT_TRUE(SavePng(bitmap, path));
  EXPECT_EQ(LoadPng(path).value().pixels, bitmap.pixels);

  std::filesystem::remove(path);
  EXPECT_FALSE(LoadPng(path));
  EXPECT_FALSE(SavePng(bitmap, path / "missing" / "folder.png"));
}

}  // namespace
}  // namespace kb
