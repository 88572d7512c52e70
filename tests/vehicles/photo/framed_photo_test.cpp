/*
 * Follows a photo from its delay through flash, entry, hold and exit, by running time forward and
 * logging the callbacks in one string, so that their order is checked along with what is on
 * screen.
 */
#include "vehicles/photo/framed_photo.h"

#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Game::Reusable::Photograph;

using FramedPhotoTest = EngineTest;

TEST_F(FramedPhotoTest, ATakenPhotoComesInHoldsAndLeavesWithItsActionsInOrder) {
  Load("fixtures/garage/track");
  const Ref<Object> frame = FindObject("Photo", Search::IncludeInactive);
  std::string calls;
  Photograph::instance->SetOnOutAction([&] { calls += "out "; });
  Photograph::instance->TakePhoto(1, 2, [&] { calls += "behind "; });

  RunSeconds(1.2f);
  EXPECT_TRUE(FindObject("Flash") && !frame->IsActive());
  RunSeconds(1.5f);
  EXPECT_FALSE(FindObject("Flash"));
  EXPECT_EQ(frame->Get<RectTransform>()->AnchoredPosition().y, 0);
  EXPECT_EQ(FindObject("Picture")->Get<UiImage>()->texture->Size(), Vec2(1024, 768));
  EXPECT_EQ(calls, "");
  RunSeconds(2);
  EXPECT_EQ(calls, "behind ");
  RunSeconds(0.4f);
  EXPECT_FALSE(frame->IsActive());

  Photograph::instance->ShowPhoto(0, 1);
  // A shown photo does not leave by itself: after 5 seconds it still stands, until HidePhoto() is
  // called.
  RunSeconds(5);
  EXPECT_TRUE(frame->IsActive());
  Photograph::instance->HidePhoto(0, [&] { calls += "hidden"; });
  RunSeconds(0.7f);
  EXPECT_EQ(calls, "behind out hidden");
}

}  // namespace
