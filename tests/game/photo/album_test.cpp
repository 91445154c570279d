// The album from its template: places and the locked row, and what deleting a photo leaves.

#include <algorithm>
#include <filesystem>
#include <vector>

#include "game/photo/photo_fixture.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/gallery_view.h"

namespace hemline::game::testing {
namespace {

class AlbumTest : public PhotoTest {
 protected:
  // Photos and the row count have to be in Storage before this is called, because the album is
  // laid out from them. The 0.5 s run leaves a margin of 0.1 s after the locked row is due.
  GalleryView& OpenAlbum() {
    GalleryView& album = Make<GalleryView>("GalleryView");
    album.Init(nullptr);
    album.Open(nullptr);
    RunFor(0.5);  // the locked row comes 0.4 s after the places
    return album;
  }

  // The places in the order they are laid out.
  static std::vector<PhotoItem*> Places(const GalleryView& album) {
    std::vector<PhotoItem*> places;
    engine::GameObject* slots = album.goPhotoList->Find("slots");
    // Only direct children are visited, in child order. Children that are hidden or carry no
    // PhotoItem are left out, so the size of the result is the number of places a player sees.
    for (std::size_t i = 0; i < slots->childCount(); ++i)
      if (auto* place = slots->GetChild(i).GetComponent<PhotoItem>();
          place && place->gameObject().activeSelf())
        places.push_back(place);
    return places;
  }
  static std::vector<PhotoBar*> LockedRows(const GalleryView& album) {
    std::vector<PhotoBar*> rows;
    // A PhotoBar without data is passed over first, because isLock can only be read through it.
    for (auto* row : album.goPhotoList->GetComponentsInChildren<PhotoBar>())
      if (row->Data() && row->Data()->isLock) rows.push_back(row);
    return rows;
  }
};

// Three rows of three make 9 places, of which the two photos fill 0 and 1, so place 2 is the first
// without a model. The single locked row has ID 3, the next after rows 0, 1 and 2.
TEST_F(AlbumTest, ThreeRowsOfPlacesThenTheFirstLockedRow) {
  Storage::AddPhoto(Photo("a.jpg"));
  Storage::AddPhoto(Photo("b.jpg"));
  GalleryView& album = OpenAlbum();
  const auto places = Places(album);
  ASSERT_EQ(places.size(), 9u);
  EXPECT_EQ(std::count_if(places.begin(), places.end(),
                          [](PhotoItem* p) { return !p->Data()->IsEmptySlot(); }),
            2);
  EXPECT_TRUE(places[0]->roleBody->gameObject().activeSelf());
  EXPECT_FALSE(places[2]->roleBody->gameObject().activeSelf());
  const auto locked = LockedRows(album);
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0]->Data()->ID, 3);

  // A photo is redrawn with its sticker, not editable, inside the small model.
  const auto stickers = places[0]->roleBody->gameObject().GetComponentsInChildren<DecorateItem>();
  ASSERT_EQ(stickers.size(), 1u);
  EXPECT_FALSE(stickers[0]->Data()->isTouch);
}

TEST_F(AlbumTest, FifteenRowsShowNoLockedRow) {
  // Set before the album opens. At the maximum of 15 rows there are 15 * 3 = 45 places and no
  // further row to offer, so the locked row must be absent.
  Storage::SetPhotoBarCount(Global::max_photo_bar_count);
  GalleryView& album = OpenAlbum();
  EXPECT_EQ(Places(album).size(), 45u);
  EXPECT_TRUE(LockedRows(album).empty());
}

TEST_F(AlbumTest, DeletingTheFirstPhotoMovesTheNextUpAndEndsWithAnEmptyPlace) {
  const PhotoItemData first = Photo("a.jpg"), second = Photo("b.jpg");
  Storage::AddPhoto(first);
  Storage::AddPhoto(second);
  GalleryView& album = OpenAlbum();
  // RemoveShown() takes no argument and deletes the photo that is on view, so a photo has to be
  // shown first.
  album.ShowPicView(Places(album)[0]);
  EXPECT_TRUE(album.goPicture->activeSelf());
  album.RemoveShown();

  EXPECT_FALSE(album.goPicture->activeSelf());
  EXPECT_FALSE(std::filesystem::exists(first.localPath));
  ASSERT_EQ(Storage::GetAllPhotos().size(), 1u);
  EXPECT_EQ(Storage::GetAllPhotos()[0].localPath, second.localPath);
  // The places are gathered afresh after the deletion. Their number stays 9, because deleting a
  // photo takes away no row: b.jpg moves to place 0, and places 1 to 8 are empty.
  const auto places = Places(album);
  ASSERT_EQ(places.size(), 9u);
  EXPECT_EQ(places[0]->Data()->localPath, second.localPath);
  for (std::size_t i = 1; i < places.size(); ++i) EXPECT_TRUE(places[i]->Data()->IsEmptySlot());
}

TEST_F(AlbumTest, AFileThatCannotBeDeletedStillLeavesTheAlbum) {
  // A folder in the photo's place, with something in it, cannot be removed as a file.
  PhotoItemData stuck = Photo("stuck", false);
  // The photo is created without a file so that a folder can take its path. Removing a folder that
  // is not empty fails as a file deletion, and the inner folder is what makes it so.
  std::filesystem::create_directories(std::filesystem::path(stuck.localPath) / "inside");
  Storage::AddPhoto(stuck);
  GalleryView& album = OpenAlbum();
  album.ShowPicView(Places(album)[0]);
  // The failed deletion must neither throw nor stop the rest: the record still leaves Storage and
  // the place becomes empty.
  EXPECT_NO_THROW(album.RemoveShown());
  EXPECT_TRUE(Storage::GetAllPhotos().empty());
  EXPECT_TRUE(Places(album)[0]->Data()->IsEmptySlot());
}

TEST_F(AlbumTest, EmptyPlacesAndMissingFilesShowNoPicture) {
  Storage::AddPhoto(Photo("gone.jpg", false));
  GalleryView& album = OpenAlbum();
  const auto places = Places(album);
  // An empty place does not open the picture view at all. A photo whose file is gone does open it,
  // and the text there carries the status instead of a picture.
  album.ShowPicView(places[1]);  // an empty place
  EXPECT_FALSE(album.goPicture->activeSelf());
  album.ShowPicView(places[0]);
  EXPECT_TRUE(album.goPicture->activeSelf());
  // Searched for, not compared, as the text may hold more than the status.
  EXPECT_NE(album.txtPic->text().find(TextureTool::kStatusNoBytes), std::string::npos);
}

}  // namespace
}  // namespace hemline::game::testing
