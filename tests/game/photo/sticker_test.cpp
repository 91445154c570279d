// A sticker from its template: its picture, its record, selection and the handles.

#include "game/photo/photo_fixture.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/selected_controller.h"

namespace hemline::game::testing {
namespace {

// Places real stickers from their template on one canvas and calls their pointer handlers
// directly, then compares what is on screen with the record each sticker keeps. The selected
// sticker is known by an id held in Storage, which every sticker shares. A press therefore changes
// the selection at once, while the handles of the stickers follow when a frame runs.
class StickerTest : public PhotoTest {
 protected:
  StickerTest() : canvas_(engine::GameObject::CreateRect("Canvas")) {}

  // Init and Open get the same record, and one frame runs before the sticker is returned, so the
  // checks see it after its first tick.
  DecorateItem& Place(int dress, bool editable) {
    engine::GameObject& object = templates_->Instantiate("PhotoSticker", &canvas_);
    auto& sticker = *object.GetComponent<DecorateItem>();
    auto record = std::make_shared<DecorateData>();
    record->dressID = dress;
    record->isTouch = editable;
    sticker.Init(record);
    sticker.Open(record);
    Frame();
    return sticker;
  }
  static engine::PointerEvent At(glm::vec2 point) {
    engine::PointerEvent event;
    event.position = point;
    return event;
  }

  engine::GameObject& canvas_;
};

TEST_F(StickerTest, TakesItsPictureSizeAndANewId) {
  DecorateItem& one = Place(FirstSticker(), true);
  DecorateItem& two = Place(FirstSticker(), true);
  EXPECT_TRUE(one.IsTouch());
  EXPECT_FLOAT_EQ(one.imgDeco->GetAlpha(), 1);
  EXPECT_EQ(one.rectTransform()->size(), glm::vec2(400, 400));
  EXPECT_FALSE(one.UniqueId().empty());
  // Two stickers of the same dress still need different ids, because selection is matched by id
  // and not by dress.
  EXPECT_NE(one.UniqueId(), two.UniqueId());
  EXPECT_EQ(one.gameObject().GetComponent<SelectedController>()->TheTouchId, one.UniqueId());
}

TEST_F(StickerTest, AnItemWithNoRowClosesItself) {
  DecorateItem& sticker = Place(987654, true);
  EXPECT_FALSE(sticker.gameObject().activeSelf());
}

TEST_F(StickerTest, PressingSelectsAndOnlyAnEditableStickerMoves) {
  DecorateItem& fixed = Place(FirstSticker(), false);
  DecorateItem& free = Place(FirstSticker(), true);
  auto press = At({0, 0});
  fixed.OnPointerDown(press);
  EXPECT_EQ(Storage::PhotoCurrTouchDecorateId, fixed.UniqueId());
  // The press was at the origin, so the drag offset equals this point: the editable sticker's
  // record must end at (100, 50, 0) and the fixed one must stay at zero.
  auto moved = At({100, 50});
  fixed.OnDrag(moved);
  EXPECT_EQ(fixed.transform().localPosition(), glm::vec3(0));
  Frame();
  EXPECT_TRUE(fixed.gameObject().Find("btnRoate")->activeSelf());  // its handles show

  free.OnPointerDown(press);
  free.OnDrag(moved);
  free.OnPointerUp(moved);
  EXPECT_EQ(free.Data()->pos, glm::vec3(100, 50, 0));
  Frame();  // the first one's handles go on the next frame
  EXPECT_FALSE(fixed.gameObject().Find("btnRoate")->activeSelf());
  EXPECT_TRUE(free.gameObject().Find("btnRoate")->activeSelf());
}

TEST_F(StickerTest, MirrorReachesTheRecordAtOnceAndDeleteNeedsAnOpenStudio) {
  DecorateItem& sticker = Place(FirstSticker(), true);
  auto& handles = *sticker.gameObject().GetComponent<SelectedController>();
  handles.OnBtnMirror();
  // No frame runs between the press and this check, so the mirror has to be written to the record
  // inside the call.
  EXPECT_EQ(sticker.Data()->iconScale, glm::vec3(-1, 1, 1));
  handles.OnBtnMirror();
  EXPECT_EQ(sticker.Data()->iconScale, glm::vec3(1, 1, 1));
  // As in the post composer: no studio is open, so delete leaves the sticker alone.
  handles.OnBtnDel();
  EXPECT_TRUE(sticker.gameObject().activeSelf());
}

TEST_F(StickerTest, TheHandleTurnsAndScalesAndTheRecordFollows) {
  DecorateItem& sticker = Place(FirstSticker(), true);
  auto& handles = *sticker.gameObject().GetComponent<SelectedController>();
  const glm::vec2 centre = handles.central_point;
  // Half of 400 is 200, so the corner lies about 282.8 from the centre, the distance that later
  // drags are measured against.
  const glm::vec2 corner = centre + glm::vec2(200, -200);  // the handle's corner of a 400 sticker
  ASSERT_NEAR(handles.init_ACDis, glm::length(corner - centre), 0.5f);
  auto press = At(corner);
  handles.btnOnPointerDown(press);
  // A quarter turn counter-clockwise at 2.5 times the distance.
  auto drag = At(centre + 2.5f * glm::vec2(200, 200));
  // The pointer goes from (200, -200) to (500, 500) about the centre: from -45 to 45 degrees is
  // 90, and 707.1 / 282.8 is 2.5.
  handles.btnOnDrag(drag);
  EXPECT_NEAR(sticker.transform().localScale().x, 2.5f, 1e-4f);
  // The handle shrinks as the sticker grows: 2.5 times 0.8 leaves it at 2 overall.
  EXPECT_NEAR(handles.btnRoate->transform().localScale().x, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(sticker.Data()->rotate, 90);
  EXPECT_NEAR(sticker.Data()->itemScale, 2.5f, 1e-4f);
  // Beyond three times the scale stays at its last value, in the record too.
  auto far = At(centre + 3.2f * glm::vec2(200, 200));
  // A ratio of 3.2 is refused, not cut down to 3, so 2.5 stays.
  handles.btnOnDrag(far);
  EXPECT_NEAR(sticker.Data()->itemScale, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace hemline::game::testing
