#include "engine/render/sprite.h"

#include <sched.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <glm/common.hpp>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace hemline::render {
namespace {

constexpr int kAtlasPageSize = 2048;
// Room around each packed sprite, filled by repeating its edge, so filtering and the smaller
// mipmap levels never blend in a neighbour.
constexpr int kAtlasPadding = 4;
// Threads that decode the atlas's pictures; more gain little on small files.
constexpr std::size_t kAtlasReaders = 4;

// Threads that read pictures asked for ahead, so a screen's frame never waits on a decoder, and
// that read side by side the pictures a frame meets first. They leave one of the cores the game
// may run on to the frame's thread: a reader more would, when woken, take the frame's core.
constexpr std::size_t kPictureReaders = 4;
// Pictures used within this many frames stay, whatever the budget: they are on screen.
constexpr std::uint64_t kRecentFrames = 10;
// Pictures read ahead are taken in (and so sent to the drawing library) up to this many bytes a
// frame, the first always; the rest wait a frame, so a tap's frame stays short.
constexpr std::size_t kTakeInBytesPerFrame = std::size_t{8} << 20;

// The cores this process may run on (fewer than the machine's when it is pinned to some).
std::size_t UsableCores() {
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&allowed));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<Image> ReadPremultiplied(const std::string& path) {
  return LoadPremultipliedFile(path);
}

// One picture being read in the background, with its mipmap levels.
struct Reading {
  std::string path;
  std::optional<Image> image;
  std::vector<Image> levels;
  bool opaque = false;
  std::atomic<bool> done{false};
};

// A few threads that read pictures in the order asked, save that one asked for urgently jumps
// the queue.
class PictureReaders {
 public:
  PictureReaders() = default;
  ~PictureReaders() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  PictureReaders(const PictureReaders&) = delete;
  PictureReaders& operator=(const PictureReaders&) = delete;

  // An urgent reading goes before every one asked for ahead.
  std::shared_ptr<Reading> Start(std::string path, bool urgent = false) {
    auto reading = std::make_shared<Reading>();
    reading->path = std::move(path);
    {
      const std::lock_guard lock(mutex_);
      StartThreads();
      if (urgent) {
        queue_.push_front(reading);
      } else {
        queue_.push_back(reading);
      }
    }
    wake_.notify_one();
    return reading;
  }

  // Readings asked for ahead, queued in one turn of the lock with one wake-up for them all: asked
  // for one by one, each turn could meet a reader holding the lock, and each wake-up hand a reader
  // the core the frame runs on.
  std::vector<std::shared_ptr<Reading>> StartAll(std::vector<std::string> paths) {
    std::vector<std::shared_ptr<Reading>> readings;
    readings.reserve(paths.size());
    for (std::string& path : paths) {
      readings.push_back(std::make_shared<Reading>());
      readings.back()->path = std::move(path);
    }
    {
      const std::lock_guard lock(mutex_);
      StartThreads();
      queue_.insert(queue_.end(), readings.begin(), readings.end());
    }
    wake_.notify_all();
    return readings;
  }

  // Moves a queued reading to the head of the queue.
  void Hurry(const std::shared_ptr<Reading>& reading) {
    const std::lock_guard lock(mutex_);
    const auto found = std::find(queue_.begin(), queue_.end(), reading);
    if (found == queue_.end() || found == queue_.begin()) return;
    queue_.erase(found);
    queue_.push_front(reading);
  }

  void Wait(const std::shared_ptr<Reading>& reading) {
    Hurry(reading);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return reading->done.load(std::memory_order_acquire); });
  }

 private:
  // Called with the lock held.
  void StartThreads() {
    if (!threads_.empty()) return;
    const std::size_t threads = std::clamp<std::size_t>(UsableCores() - 1, 1, kPictureReaders);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
  }

  void Run() {
    struct EndOfThread {
      ~EndOfThread() { EndDecodingOnThisThread(); }
    } end_of_thread;
    for (;;) {
      std::shared_ptr<Reading> reading;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        reading = std::move(queue_.front());
        queue_.pop_front();
      }
      reading->image = ReadPremultiplied(reading->path);
      if (reading->image) {
        reading->levels = MakeMipLevels(*reading->image);
        reading->opaque = IsOpaque(*reading->image);
      }
      {
        const std::lock_guard lock(mutex_);
        reading->done.store(true, std::memory_order_release);
      }
      finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<Reading>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

struct Record {
  SpriteGeometry geometry;
  std::string file;  // empty for blank sprites and pictures made while running
  SpriteTexture texture;
  bool loaded = false;
  bool pinned = false;  // atlas pages and pictures made while running are never dropped
  bool failed = false;
  std::uint64_t last_used = 0;
  std::size_t bytes = 0;             // decoded size while loaded and not pinned
  std::shared_ptr<Reading> reading;  // while asked for ahead and not yet taken in
};

SpriteGeometry GeometryOf(const std::string& name, const SpriteEntry& entry) {
  SpriteGeometry g;
  g.name = name;
  g.size = entry.size;
  // The index counts the trim from the top-left; geometry counts from the bottom-left.
  g.trim_min = {entry.trim.x, entry.size.y - entry.trim.y - entry.trim.w};
  g.trim_max = {entry.trim.x + entry.trim.z, entry.size.y - entry.trim.y};
  g.pivot = entry.pivot;
  g.border = entry.border;
  g.blank = entry.trim.z <= 0 || entry.trim.w <= 0 || entry.file.empty();
  return g;
}

// Whether the part of a sprite inside its nine-slice borders is opaque, with the pixels around it
// that filtering and the first smaller mipmap levels read. `pixels` is the stored (trimmed) part.
bool CentreOpaque(const SpriteGeometry& g, const Image& pixels, bool opaque) {
  if (opaque || g.border == glm::vec4(0)) return opaque;
  const glm::vec2 stored = g.trim_max - g.trim_min;
  if (stored.x <= 0 || stored.y <= 0) return false;
  const glm::vec2 scale = glm::vec2(pixels.width, pixels.height) / stored;
  // The centre in the full rectangle (y up), then in the stored pixels (rows from the top).
  const float left = (g.border.x - g.trim_min.x) * scale.x;
  const float right = (g.size.x - g.border.z - g.trim_min.x) * scale.x;
  const float top = (g.trim_max.y - (g.size.y - g.border.w)) * scale.y;
  const float bottom = (g.trim_max.y - g.border.y) * scale.y;
  return IsOpaque(pixels, static_cast<int>(std::floor(left)) - kAtlasPadding,
                  static_cast<int>(std::floor(top)) - kAtlasPadding,
                  static_cast<int>(std::ceil(right)) + kAtlasPadding,
                  static_cast<int>(std::ceil(bottom)) + kAtlasPadding);
}

// The last page is seldom full: only the rows its shelves reach are kept, rounded up to a power of
// two so that each smaller level halves them as it halves a whole page's, and a sprite samples
// the same pixels at every size as on a page of full height.
void ShortenToUsedRows(Image& page, int used_rows) {
  int rows = 1;
  while (rows < used_rows && rows < page.height) rows *= 2;
  if (rows >= page.height) return;
  page.height = rows;
  page.rgba.resize(static_cast<std::size_t>(page.width) * rows * 4);
  page.rgba.shrink_to_fit();
}

void CopyPadded(const Image& from, Image& page, glm::ivec2 at) {
  for (int y = -kAtlasPadding; y < from.height + kAtlasPadding; ++y) {
    for (int x = -kAtlasPadding; x < from.width + kAtlasPadding; ++x) {
      const int sx = std::clamp(x, 0, from.width - 1);
      const int sy = std::clamp(y, 0, from.height - 1);
      std::copy_n(from.Pixel(sx, sy), 4, page.Pixel(at.x + x, at.y + y));
    }
  }
}

}  // namespace

std::optional<Quad> SpriteQuad(const SpriteGeometry& g, const SpriteTexture& t, glm::vec2 rect_min,
                               glm::vec2 rect_size, Rgba8 colour) {
  if (g.blank || g.size.x <= 0 || g.size.y <= 0 || rect_size.x <= 0 || rect_size.y <= 0) {
    return std::nullopt;
  }
  const glm::vec2 scale = rect_size / g.size;
  return Quad{rect_min + g.trim_min * scale, rect_min + g.trim_max * scale, t.uv_min, t.uv_max,
              colour};
}

glm::vec2 SpriteUv(const SpriteGeometry& g, const SpriteTexture& t, glm::vec2 point) {
  const glm::vec2 extent = g.trim_max - g.trim_min;
  if (extent.x <= 0 || extent.y <= 0) return t.uv_min;
  const glm::vec2 f = glm::clamp((point - g.trim_min) / extent, glm::vec2(0), glm::vec2(1));
  return t.uv_min + (t.uv_max - t.uv_min) * f;
}

struct SpriteLibrary::Impl {
  const AssetIndex& index;
  TextureStore& textures;
  std::vector<Record> records{1};  // index 0 is no sprite
  std::map<std::string, std::uint32_t, std::less<>> by_name;
  std::vector<TextureId> pages;
  std::uint64_t frame = 1;
  std::size_t loaded_bytes = 0;
  std::size_t budget = kDefaultBudgetBytes;
  bool wait_for_reading = false;
  bool collect_missing = false;
  std::size_t taken_this_frame = 0;
  std::vector<std::uint32_t> being_read;
  std::vector<std::uint32_t> collected;  // started by a caller that will wait for them together
  // Last, so its threads stop before the records they fill go.
  PictureReaders readers;

  Impl(const AssetIndex& i, TextureStore& t) : index(i), textures(t) {}

  ~Impl() {
    for (const Record& r : records) {
      if (r.loaded && !r.pinned) textures.Release(r.texture.texture);
    }
    for (const TextureId page : pages) textures.Release(page);
  }

  std::uint32_t Add(std::string name, Record record) {
    const auto id = static_cast<std::uint32_t>(records.size());
    records.push_back(std::move(record));
    by_name.emplace(std::move(name), id);
    return id;
  }

  std::optional<Sprite> Find(std::string_view address) {
    if (const auto found = by_name.find(address); found != by_name.end()) {
      return Sprite{found->second};
    }
    const SpriteEntry* entry = index.FindSprite(address);
    if (entry == nullptr) return std::nullopt;
    const std::string name(address);
    Record record{GeometryOf(name, *entry), entry->file};
    return Sprite{Add(name, std::move(record))};
  }

  std::optional<Image> Read(const std::string& file) const {
    return ReadPremultiplied(index.PathOf(file).string());
  }

  // Puts a read picture (or the failure to read it) into the record.
  void TakeIn(Record& r, std::optional<Image> image, std::vector<Image> levels = {},
              std::optional<bool> opaque = {}) {
    r.reading.reset();
    if (!image) {
      spdlog::warn("sprite \"{}\": cannot read {}", r.geometry.name, r.file);
      r.failed = true;
      return;
    }
    r.bytes = image->rgba.size();
    loaded_bytes += r.bytes;
    const bool hides_beneath = opaque ? *opaque : IsOpaque(*image);
    const bool centre_opaque = CentreOpaque(r.geometry, *image, hides_beneath);
    r.texture = {textures.Add(std::move(*image), {}, std::move(levels)), {0, 1}, {1, 0}};
    r.texture.opaque = hides_beneath;
    r.texture.centre_opaque = centre_opaque;
    r.loaded = true;
  }

  // A picture read in the background counts as used from the frame it arrives: one that took
  // longer to read than the budget's grace would otherwise be let go in the frame it came in,
  // before anything could draw it.
  void TakeInRead(Record& r) {
    const std::shared_ptr<Reading> reading = r.reading;
    r.last_used = std::max(r.last_used, frame);
    taken_this_frame += reading->image ? reading->image->rgba.size() : 0;
    TakeIn(r, std::move(reading->image), std::move(reading->levels), reading->opaque);
  }

  // Whether a read picture waits for the next frame to be taken in.
  bool FrameIsFull() const { return !wait_for_reading && taken_this_frame >= kTakeInBytesPerFrame; }

  void Load(std::uint32_t id) {
    Record& r = records[id];
    r.last_used = frame;
    if (r.loaded || r.failed || r.geometry.blank) return;
    if (r.reading) {
      if (!r.reading->done.load(std::memory_order_acquire)) {
        if (!wait_for_reading) {
          readers.Hurry(r.reading);
          return;
        }
        readers.Wait(r.reading);
      }
      if (!FrameIsFull()) TakeInRead(r);
      return;
    }
    if (collect_missing) {
      Prefetch(id, true);
      collected.push_back(id);
      return;
    }
    TakeIn(r, Read(r.file));
  }

  // A picture asked for ahead counts as wanted from now, in memory already or not, so no budget
  // lets it go unseen; true when it is still to be read.
  bool WantAhead(Record& r) {
    if (r.failed || r.geometry.blank || r.reading) return false;
    r.last_used = frame;
    return !r.loaded;
  }

  void Prefetch(std::uint32_t id, bool urgent = false) {
    Record& r = records[id];
    if (!WantAhead(r)) return;
    r.reading = readers.Start(index.PathOf(r.file).string(), urgent);
    being_read.push_back(id);
  }

  void PrefetchAll(std::vector<std::uint32_t> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::erase_if(ids, [&](std::uint32_t id) { return !WantAhead(records[id]); });
    std::vector<std::string> paths;
    paths.reserve(ids.size());
    for (const std::uint32_t id : ids) paths.push_back(index.PathOf(records[id].file).string());
    std::vector<std::shared_ptr<Reading>> readings = readers.StartAll(std::move(paths));
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Record& r = records[ids[i]];
      r.reading = std::move(readings[i]);
      being_read.push_back(ids[i]);
    }
  }

  // Waits for the collected pictures, which the readers decode side by side, and takes them in
  // whatever the frame has taken already: they are wanted now.
  bool ReadCollected() {
    if (collected.empty()) return false;
    for (const std::uint32_t id : std::exchange(collected, {})) {
      Record& r = records[id];
      if (!r.reading) continue;
      readers.Wait(r.reading);
      TakeInRead(r);
    }
    return true;
  }

  // Takes in the pictures read since the last frame (or all of them, waiting), so that memory
  // held by finished readings is counted and bounded like the rest.
  void CollectRead(bool wait) {
    std::erase_if(being_read, [&](std::uint32_t id) {
      Record& r = records[id];
      if (!r.reading) return true;
      if (!r.reading->done.load(std::memory_order_acquire)) {
        if (!wait) return false;
        readers.Wait(r.reading);
      }
      if (!wait && FrameIsFull()) return false;
      TakeInRead(r);
      return true;
    });
  }

  void Drop(Record& r) {
    textures.Release(r.texture.texture);
    r.texture = {};
    r.loaded = false;
    loaded_bytes -= r.bytes;
    r.bytes = 0;
  }

  // Past the budget, lets go of the pictures used longest ago, keeping those on screen.
  void KeepToBudget() {
    if (loaded_bytes <= budget) return;
    std::vector<std::uint32_t> old;
    for (std::uint32_t id = 1; id < records.size(); ++id) {
      const Record& r = records[id];
      if (r.loaded && !r.pinned && r.last_used + kRecentFrames < frame) old.push_back(id);
    }
    std::sort(old.begin(), old.end(), [&](std::uint32_t a, std::uint32_t b) {
      return records[a].last_used < records[b].last_used;
    });
    for (const std::uint32_t id : old) {
      if (loaded_bytes <= budget) break;
      Drop(records[id]);
    }
  }

  // The pictures of those sprites, decoded on a few threads at once: the interface kit is
  // hundreds of small files, read before the first screen can show.
  std::vector<std::optional<Image>> ReadAll(const std::vector<std::uint32_t>& sprites) const {
    std::vector<std::optional<Image>> pictures(sprites.size());
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kAtlasReaders);
    std::vector<std::future<void>> running;
    for (std::size_t worker = 0; worker < workers; ++worker) {
      running.push_back(std::async(std::launch::async, [&, worker] {
        for (std::size_t i = worker; i < sprites.size(); i += workers)
          pictures[i] = Read(records[sprites[i]].file);
        EndDecodingOnThisThread();
      }));
    }
    for (auto& done : running) done.get();
    return pictures;
  }

  // Packs sprites on shelves of pages, tallest first.
  void PackAtlas(std::string_view prefix) {
    struct Item {
      std::uint32_t id;
      Image pixels;
      bool opaque = false;
      bool centre_opaque = false;
    };
    std::vector<std::uint32_t> wanted;
    for (const auto& [name, entry] : index.sprites()) {
      if (entry.file.rfind(prefix, 0) != 0) continue;
      const std::optional<Sprite> sprite = Find(name);
      if (!records[sprite->index].geometry.blank) wanted.push_back(sprite->index);
    }
    std::vector<std::optional<Image>> pictures = ReadAll(wanted);
    std::vector<Item> items;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      std::optional<Image>& image = pictures[i];
      if (!image) continue;
      if (image->width + 2 * kAtlasPadding > kAtlasPageSize ||
          image->height + 2 * kAtlasPadding > kAtlasPageSize) {
        continue;  // too large for a page: loads by itself
      }
      const bool opaque = IsOpaque(*image);
      const bool centre = CentreOpaque(records[wanted[i]].geometry, *image, opaque);
      items.push_back({wanted[i], std::move(*image), opaque, centre});
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.pixels.height > b.pixels.height; });
    Image page;
    int x = 0, y = 0, shelf = 0;
    struct Placed {
      std::uint32_t sprite;
      glm::ivec4 rect;
      bool opaque;
      bool centre_opaque;
    };
    std::vector<Placed> on_page;
    const auto flush = [&] {
      if (on_page.empty()) return;
      ShortenToUsedRows(page, y + shelf);
      const TextureId id = textures.Add(std::move(page));
      pages.push_back(id);
      for (const auto& [sprite, rect, opaque, centre_opaque] : on_page) {
        Record& r = records[sprite];
        const float width = kAtlasPageSize;
        const auto height = static_cast<float>(textures.Find(id)->pixels.height);
        r.texture = {id,
                     {rect.x / width, (rect.y + rect.w) / height},
                     {(rect.x + rect.z) / width, rect.y / height}};
        r.texture.opaque = opaque;
        r.texture.centre_opaque = centre_opaque;
        r.loaded = r.pinned = true;
      }
      on_page.clear();
    };
    for (Item& item : items) {
      const int w = item.pixels.width + 2 * kAtlasPadding;
      const int h = item.pixels.height + 2 * kAtlasPadding;
      if (x + w > kAtlasPageSize) {
        x = 0;
        y += shelf;
        shelf = 0;
      }
      if (on_page.empty() || y + h > kAtlasPageSize) {
        flush();
        page = MakeImage(kAtlasPageSize, kAtlasPageSize);
        x = y = shelf = 0;
      }
      const glm::ivec2 at{x + kAtlasPadding, y + kAtlasPadding};
      CopyPadded(item.pixels, page, at);
      on_page.push_back({item.id,
                         {at.x, at.y, item.pixels.width, item.pixels.height},
                         item.opaque,
                         item.centre_opaque});
      x += w;
      shelf = std::max(shelf, h);
    }
    flush();
  }
};

SpriteLibrary::SpriteLibrary(const AssetIndex& index, TextureStore& textures,
                             std::string_view atlas_prefix)
    : impl_(std::make_unique<Impl>(index, textures)) {
  if (!atlas_prefix.empty()) impl_->PackAtlas(atlas_prefix);
}

SpriteLibrary::~SpriteLibrary() = default;

std::optional<Sprite> SpriteLibrary::Find(std::string_view address) { return impl_->Find(address); }

std::optional<Sprite> SpriteLibrary::FindInAtlas(std::string_view atlas, std::string_view name) {
  const std::vector<std::string>* members = impl_->index.FindAtlas(atlas);
  if (members == nullptr || std::find(members->begin(), members->end(), name) == members->end()) {
    return std::nullopt;
  }
  return impl_->Find(name);
}

Sprite SpriteLibrary::FromImage(std::string name, Image straight, glm::vec2 pivot) {
  Record r;
  r.geometry.name = name;
  r.geometry.size = {straight.width, straight.height};
  r.geometry.trim_max = r.geometry.size;
  r.geometry.pivot = pivot;
  r.geometry.blank = straight.empty();
  if (!straight.empty()) {
    Premultiply(straight);
    const bool opaque = IsOpaque(straight);
    r.texture = {impl_->textures.Add(std::move(straight)), {0, 1}, {1, 0}};
    r.texture.opaque = r.texture.centre_opaque = opaque;
    r.loaded = r.pinned = true;
  }
  // Pictures made while running are not found by name: each call is a new sprite.
  const auto id = static_cast<std::uint32_t>(impl_->records.size());
  impl_->records.push_back(std::move(r));
  return Sprite{id};
}

const SpriteGeometry& SpriteLibrary::Geometry(Sprite sprite) const {
  const auto i = sprite.index < impl_->records.size() ? sprite.index : 0;
  return impl_->records[i].geometry;
}

SpriteTexture SpriteLibrary::Texture(Sprite sprite) {
  if (sprite.index == 0 || sprite.index >= impl_->records.size()) return {};
  impl_->Load(sprite.index);
  const Record& r = impl_->records[sprite.index];
  if (r.reading) return {.ready = false};
  // Wanted now: if it is still waiting for the renderer, it goes before those asked for ahead.
  // A frame that draws it sends the rest of it first, so it never shows half sent.
  if (r.loaded && impl_->textures.IsWaitingToSend(r.texture.texture)) {
    impl_->textures.Hurry(r.texture.texture);
  }
  return r.texture;
}

void SpriteLibrary::Prefetch(Sprite sprite) {
  if (sprite.index == 0 || sprite.index >= impl_->records.size()) return;
  impl_->Prefetch(sprite.index);
}

void SpriteLibrary::Prefetch(const std::vector<Sprite>& sprites) {
  std::vector<std::uint32_t> ids;
  ids.reserve(sprites.size());
  for (const Sprite sprite : sprites) {
    if (sprite.index != 0 && sprite.index < impl_->records.size()) ids.push_back(sprite.index);
  }
  if (!ids.empty()) impl_->PrefetchAll(std::move(ids));
}

void SpriteLibrary::FinishReading() {
  const bool waited = impl_->wait_for_reading;
  impl_->wait_for_reading = true;
  impl_->CollectRead(true);
  impl_->wait_for_reading = waited;
}

void SpriteLibrary::SetWaitForReading(bool wait) { impl_->wait_for_reading = wait; }

bool SpriteLibrary::waits_for_reading() const { return impl_->wait_for_reading; }

void SpriteLibrary::SetCollectMissing(bool collect) { impl_->collect_missing = collect; }

bool SpriteLibrary::ReadCollected() { return impl_->ReadCollected(); }

void SpriteLibrary::EndFrame(int frames) {
  // What is taken in now is sent to the drawing library with the next frame: it counts there.
  impl_->taken_this_frame = 0;
  impl_->CollectRead(false);
  ++impl_->frame;
  for (Record& r : impl_->records) {
    if (!r.loaded || r.pinned) continue;
    if (impl_->frame - r.last_used > static_cast<std::uint64_t>(frames)) impl_->Drop(r);
  }
  impl_->KeepToBudget();
}

bool SpriteLibrary::IsLoaded(Sprite sprite) const {
  return sprite.index < impl_->records.size() && impl_->records[sprite.index].loaded;
}

bool SpriteLibrary::IsReading(Sprite sprite) const {
  return sprite.index < impl_->records.size() && impl_->records[sprite.index].reading != nullptr;
}

std::size_t SpriteLibrary::loaded_bytes() const { return impl_->loaded_bytes; }

void SpriteLibrary::SetBudget(std::size_t bytes) { impl_->budget = bytes; }

int SpriteLibrary::atlas_pages() const { return static_cast<int>(impl_->pages.size()); }

}  // namespace hemline::render
