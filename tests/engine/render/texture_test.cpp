/*
 * Checks how textures and sprites get their pixels: read back from PNG bytes, decoded row by row
 * into a smaller size, decoded in bulk by workers, or loaded from a fixture. Apart from the
 * fixture, images are made in code and encoded first, so the expected pixels are known. Damage is
 * made by cutting encoded bytes short, and the errors logged for it are collected with TakeErrors
 * and matched.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <thread>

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
  // A PNG's signature and size chunk fill its first 33 bytes, so 45 keep the size and lose the
  // pixels. A texture still comes back, holds what a new image of that size holds, and logs the
  // one error; the two refusals above log nothing.
  EXPECT_EQ(Texture::FromPng(png.substr(0, 45))->Pixels().pixels, Image(3, 2).pixels);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

// A page decoded straight into a smaller size, row by row, holds what decoding it whole, premultiplying it and
// filtering it down would: with sides that halve evenly, with sides that do not, and at its own size; with clear,
// soft and opaque pixels, the least alpha being that of its own pixels.
TEST_F(TextureTest, APngDecodedIntoASmallerSizeIsItsPremultipliedPixelsFilteredDown) {
  Image pixels(41, 30);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Over 41 by 30, x * 6 and y * 8 stay within a byte (240 and 232 at most), while x * y
      // wraps. The three clear rows still carry colour, which must vanish when alpha is multiplied
      // in.
      pixels.At(x, y) = {uint8_t(x * 6), uint8_t(y * 8), uint8_t(x * y), uint8_t(y < 3 ? 0 : 120 + x * 3)};
    }
  }
  const auto filtered = [](const Image& whole, int width, int height) {
    Image premultiplied = whole, small(width, height);
    // Premultiplying comes before filtering, or the colour of clear pixels would bleed into their
    // neighbours.
    for (Color32& pixel : premultiplied.pixels) pixel = Premultiplied(pixel);
    const std::vector<FilterTap> columns = FilterTaps(0, width, 0, whole.width, width, whole.width);
    const std::vector<FilterTap> rows = FilterTaps(0, height, 0, whole.height, height, whole.height);
    for (int y = 0; y < height; ++y) {
      // Both sides must halve exactly: 40 by 30 into 20 by 15 does, while 41 by 30 into 20 by 15
      // goes through the filter for its rows as well.
      if (whole.width == 2 * width && whole.height == 2 * height) {
        HalveRow(&premultiplied.At(0, 2 * y), &premultiplied.At(0, 2 * y + 1), width, &small.At(0, y));
      } else {
        FilterRow(&premultiplied.At(0, rows[y].from), &premultiplied.At(0, rows[y].to), rows[y].weight, columns,
                  &small.At(0, y));
      }
    }
    return small;
  };
  struct Case {
    int ownWidth, width, height;
  };
  for (const auto& [ownWidth, width, height] :
       {Case{40, 20, 15}, Case{41, 34, 25}, Case{41, 20, 15}, Case{41, 41, 30}}) {
    SCOPED_TRACE(fmt::format("{} wide into {} by {}", ownWidth, width, height));
    const Image whole = pixels.Crop({0, 0, ownWidth, 30});
    const std::optional<ShrunkImage> shrunk = DecodePngInto(EncodePng(whole), width, height);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->premultiplied.pixels, filtered(whole, width, height).pixels);
    EXPECT_EQ(shrunk->leastAlpha, 0);
  }
  const std::string opaque = EncodePng(Image(16, 16, {9, 9, 9, 255}));
  EXPECT_EQ(DecodePngInto(opaque, 11, 11)->leastAlpha, 255);
  // One side too large is enough for a refusal, though a height of 8 would fit into 16. Damage
  // yields nothing here, where FromPng still gives a texture.
  EXPECT_FALSE(DecodePngInto(opaque, 17, 8)) << "larger than its own";
  EXPECT_FALSE(DecodePngInto(opaque.substr(0, 60), 8, 8)) << "damaged";
}

// Painted, baked and damaged textures of many sizes, more than there are workers: each reaches `use` once, on the
// calling thread, with its own pixels; and what `use` throws comes out once the workers have stopped.
TEST_F(TextureTest, DecodingHandsEachTextureOnceWithItsPixelsAndStopsAtAThrow) {
  std::vector<Asset<Texture>> textures;
  std::vector<Image> images;
  for (int i = 0; i < 40; ++i) {
    // Widths stay within 1 to 60 and heights within 1 to 20; i = 10 gives 11 by 11. The first
    // pixel's red is i, so no two images are alike.
    Image image(1 + i * 7 % 60, 1 + i * 3 % 20);
    image.At(0, 0) = {static_cast<uint8_t>(i), 1, 2, 3};
    images.push_back(image);
    textures.push_back(i % 5 == 0 ? MakeAsset<Texture>(image) : Texture::FromPng(EncodePng(image)));
  }
  // The damaged texture sits at index 40, past the end of `images`, so the callback skips its
  // pixels and they are compared after the call.
  textures.push_back(Texture::FromPng(EncodePng(Image(8, 8)).substr(0, 45)));
  std::vector<const Texture*> all;
  for (const Asset<Texture>& texture : textures) all.push_back(texture.Get());

  std::map<const Texture*, int> used;
  const std::thread::id caller = std::this_thread::get_id();
  Texture::DecodeEach(all, 64, [&](const Texture& texture) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    // A plain map without a lock will do only because `use` runs on the calling thread.
    ++used[&texture];
    const size_t i = std::ranges::find(all, &texture) - all.begin();
    if (i < images.size()) EXPECT_EQ(texture.Pixels().pixels, images[i].pixels) << i;
  });
  EXPECT_EQ(used.size(), all.size());
  EXPECT_TRUE(std::ranges::all_of(used, [](const auto& use) { return use.second == 1; }));
  EXPECT_EQ(textures.back()->Pixels().pixels, Image(8, 8).pixels);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));

  // New textures, since those above have been through decoding already. `textures` owns them, and
  // `fresh` holds bare pointers.
  std::vector<const Texture*> fresh;
  for (int i = 0; i < 40; ++i) fresh.push_back(textures.emplace_back(Texture::FromPng(EncodePng(images[i]))).Get());
  int calls = 0;
  EXPECT_THROW(
      Texture::DecodeEach(fresh, 0, [&](const Texture&) { throw std::runtime_error(std::to_string(++calls)); }),
      std::runtime_error);
  // A single call shows that no further texture is handed over after the throw.
  EXPECT_EQ(calls, 1);
}

TEST_F(TextureTest, ASpriteIsUprightAroundItsPivotAndFreesItsAtlas) {
  const std::int64_t before = Texture::TotalBytes();
  {
    // The handle lives in this block only, so the test no longer holds the sprite when unused
    // assets are released below.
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
