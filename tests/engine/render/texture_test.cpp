#include "engine/render/texture.h"

#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, PngKeepsPixelsAndDamageIsHarmless) {
  Image image(3, 2);
  image.At(2, 0) = {10, 20, 30, 40};
  const std::string png = EncodePng(image);
  EXPECT_EQ(Texture::FromPng(png)->Pixels().pixels, image.pixels);

  EXPECT_FALSE(Texture::FromPng(""));
  EXPECT_FALSE(Texture::FromPng("not a picture at all, though long enough for a header"));
  EXPECT_EQ(Texture::FromPng(png.substr(0, 45))->Pixels().pixels, Image(3, 2).pixels);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

TEST_F(TextureTest, ASpriteIsUprightAroundItsPivotAndFreesItsAtlas) {
  const std::int64_t before = Texture::TotalBytes();
  {
    const Asset<Sprite> flag = LoadAsset<Sprite>("fixtures/render/art#flag");
    EXPECT_NEAR(flag->Bounds().min.x, -0.1, 0.02);
    EXPECT_NEAR(flag->Bounds().max.y, 1.5, 0.02);
    EXPECT_EQ(flag->ReadPixels().At(50, 105), (Color32{0xee, 0x45, 0x48, 255}));
    EXPECT_EQ(flag->ReadPixels().At(50, 30).a, 0);
    EXPECT_GT(Texture::TotalBytes(), before);
  }
  ReleaseUnusedAssets();
  RunFrames();
  EXPECT_EQ(Texture::TotalBytes(), before);

  EXPECT_FALSE(LoadAsset<Sprite>("fixtures/render/art#nothing"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("art#nothing")));
}

}  // namespace
}  // namespace engine
