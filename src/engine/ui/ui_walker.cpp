#include "engine/ui/ui_walker.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/cached_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {
namespace {

std::uint64_t g_walks = 0;
UiWalkStats g_stats;

// What the walk carries down the tree.
struct Context {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
};

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) return rect;
  const glm::vec2 low = glm::max(clip->min(), rect.min());
  const glm::vec2 high = glm::min(clip->max(), rect.max());
  const glm::vec2 size = glm::max(high - low, glm::vec2(0));
  return Rect{low.x, low.y, size.x, size.y};
}

// Whether a rectangle on the canvas holds the whole screen, so clipping to it cuts nothing away.
bool HoldsScreen(const Rect& box) {
  return box.x <= 0 && box.y <= 0 && box.x + box.width >= kScreenWidth &&
         box.y + box.height >= kScreenHeight;
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

template <class T>
T* EnabledOn(const GameObject& object) {
  for (T* found : object.GetComponents<T>()) {
    if (found->enabled()) return found;
  }
  return nullptr;
}

}  // namespace

// Does the walk's work; a friend of Graphic, so it can keep its walk records and placed meshes.
class UiWalk {
 public:
  explicit UiWalk(render::DrawList* list) : list_(list) {}

  void Run() {
    ++g_walks;
    g_stats = {};
    LayoutRebuilder::RebuildAll();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : UiRegistry::Canvases()) {
      if (canvas->isSortingRoot()) roots.push_back(canvas);
    }
    // By sort order; equal orders in tree order, later ones on top.
    std::vector<std::pair<Canvas*, std::vector<int>>> keyed;
    for (Canvas* canvas : roots) keyed.emplace_back(canvas, TreePath(canvas->gameObject()));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      if (a.first->sortingOrder() != b.first->sortingOrder()) {
        return a.first->sortingOrder() < b.first->sortingOrder();
      }
      return a.second < b.second;
    });
    for (const auto& [canvas, path] : keyed) DrawCanvas(*canvas);
    if (list_) list_->DropHidden();
    if (list_) CachedPicture::ReleaseUnshown(g_walks);
  }

 private:
  static std::vector<int> TreePath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* at = &object; at; at = at->parent()) path.push_back(at->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
  }

  void DrawCanvas(Canvas& canvas) {
    if (auto* scaler = EnabledOn<CanvasScaler>(canvas.gameObject())) scaler->Apply();
    world_space_ = canvas.renderMode() == CanvasRenderMode::kWorldSpace;
    pass_ready_ = false;  // begun with the canvas's first mesh, so empty canvases add no pass
    Context context;
    for (GameObject* up = canvas.gameObject().parent(); up; up = up->parent()) {
      const UiParts* parts = UiRegistry::Find(*up);
      if (CanvasGroup* group = parts ? parts->group : nullptr) {
        context.alpha *= group->GetAlpha();
        context.blocks = context.blocks && group->blocksRaycasts();
        if (group->ignoreParentGroups()) break;
      }
    }
    root_ = &canvas.gameObject();
    const Transform* up = canvas.transform().parent();
    const RectTransform* up_rect = dynamic_cast<const RectTransform*>(up);
    Visit(canvas.gameObject(), context, up ? up->WorldMatrix() : glm::mat4(1.0f),
          up_rect ? up_rect->rect() : Rect{});
  }

  void BeginPass() {
    if (pass_ready_) return;
    pass_ready_ = true;
    glm::mat4 projection = render::CanvasProjection();
    if (world_space_) {
      Camera* camera = Camera::Main();
      glm::vec2 centre = camera ? glm::vec2(camera->transform().position()) : glm::vec2(0);
      projection = render::WorldProjection(centre);
    }
    auto passes = list_->passes();
    if (passes.empty() || passes.back().projection != projection) list_->BeginPass(projection);
  }

  static Rect Box(const Rect& rect, const glm::mat4& world) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : {rect.min(), rect.max(), glm::vec2(rect.x, rect.y + rect.height),
                             glm::vec2(rect.x + rect.width, rect.y)}) {
      const glm::vec2 placed(world * glm::vec4(corner, 0, 1));
      low = glm::min(low, placed);
      high = glm::max(high, placed);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // The element's rectangle and its matrix from its parent's, worked out from the parent's
  // rectangle as the walk comes down (asking the transform would climb to the root each time).
  static glm::mat4 LocalMatrix(const Transform& transform, const RectTransform* rect,
                               const Rect& parent_rect, Rect& local) {
    if (!rect) {
      local = {};
      return transform.LocalMatrix();
    }
    const glm::vec2 stretch = rect->anchorMax() - rect->anchorMin();
    const glm::vec2 size = parent_rect.size() * stretch + rect->sizeDelta();
    const glm::vec2 pivot = rect->pivot();
    local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const glm::vec2 position = parent_rect.min() +
                               parent_rect.size() * (rect->anchorMin() + stretch * pivot) +
                               rect->anchoredPosition();
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(position, 0));
    if (transform.localEulerAngles() != glm::vec3(0))
      matrix *= glm::mat4_cast(transform.localRotation());
    const glm::vec3 scale = transform.localScale();
    if (scale != glm::vec3(1)) matrix = glm::scale(matrix, scale);
    return matrix;
  }

  void Visit(GameObject& object, Context context, const glm::mat4& parent_world,
             const Rect& parent_rect) {
    if (!object.activeInHierarchy()) return;
    const UiParts* parts = UiRegistry::Find(object);
    static const UiParts kNone;
    if (!parts) parts = &kNone;
    if (&object != root_ && parts->canvas && parts->canvas->overrideSorting()) return;
    if (CanvasGroup* group = parts->group) {
      context.alpha =
          group->ignoreParentGroups() ? group->GetAlpha() : context.alpha * group->GetAlpha();
      context.blocks = group->ignoreParentGroups() ? group->blocksRaycasts()
                                                   : context.blocks && group->blocksRaycasts();
    }
    RectTransform* rect = object.rectTransform();
    Rect local;
    const glm::mat4 world =
        parent_world * LocalMatrix(object.transform(), rect, parent_rect, local);
    const Rect box = rect ? Box(local, world) : Rect{};
    Graphic* graphic = parts->graphic;
    Mask* mask = parts->mask;
    const bool shown = graphic && rect && (!context.clip || Overlaps(*context.clip, box));
    if (shown) {
      graphic->BeforeWalk();
      graphic->walk_ = {g_walks, ++order_, context.clip, context.blocks, world_space_};
      if (!mask || mask->showMaskGraphic()) Draw(*graphic, context.alpha, local, world);
      if (graphic->WaitsForPixels()) waiting_ = true;
    }
    int pushed = 0;
    if (mask && graphic && rect) {
      if (shown && list_) {
        Place(*graphic, context.alpha > 0 ? 1.0f : 0.0f, local, world);
        BeginPass();
        list_->PushMask(State(*graphic), graphic->placed_, graphic->mesh_.indices);
        ++pushed;
      }
      context.clip = Intersect(context.clip, box);
    }
    if (rect && parts->rect_mask) {
      context.clip = Intersect(context.clip, box);
      // A clip with nothing left inside the masks around it lets none of its subtree show: it is
      // left out rather than written to the stencil and erased again (each row of a long list
      // below the fold would cost two passes over its area for nothing).
      const bool empty = context.clip->width <= 0 || context.clip->height <= 0;
      // A mask as large as the screen clips nothing; leaving it out of the list lets an opaque
      // picture inside it hide what lies beneath, as it would outside any mask.
      const bool clips_nothing = !world_space_ && HoldsScreen(box);
      if (list_ && !empty && !clips_nothing) {
        render::Quad quad;
        quad.min = box.min();
        quad.max = box.max();
        BeginPass();
        list_->PushMask({}, quad);
        ++pushed;
      }
    }
    const bool clipped_away =
        context.clip && (context.clip->width <= 0 || context.clip->height <= 0);
    const bool as_picture = !clipped_away && parts->picture && rect &&
                            ShowCachedPicture(*parts->picture, object, context, world, local);
    if (!clipped_away && !as_picture) {
      const bool outer_waiting = std::exchange(waiting_, false);
      for (std::size_t i = 0; i < object.childCount(); ++i) {
        Visit(object.GetChild(i), context, world, local);
      }
      if (parts->picture) parts->picture->children_waiting_ = waiting_;
      waiting_ = outer_waiting || waiting_;
    }
    for (int i = 0; i < pushed; ++i) list_->PopMask();
  }

  // Shows an object's children as its cached picture, drawing them into it first when it is out
  // of date. False where they are to be walked as usual: the picture cannot stand in for them (no
  // texture store, a turned or mirrored object, a world canvas), or it is out of date on a frame
  // that draws nothing.
  bool ShowCachedPicture(CachedPicture& picture, GameObject& object, const Context& context,
                         const glm::mat4& world, const Rect& local) {
    const bool upright = world[0][1] == 0 && world[1][0] == 0 && world[0][0] > 0 && world[1][1] > 0;
    if (!UiServices::Get().textures || world_space_ || !upright) return false;
    const Rect box = Box(local, world);
    // Off the screen it is neither drawn nor counted as shown.
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    if (box.width <= 0 || box.height <= 0 || !Overlaps(box, screen)) return true;
    picture.shown_walk_ = g_walks;
    const bool same_size = !picture.texture_.is_white() && SameSize(box.size(), picture.size_);
    if (same_size && picture.IsCurrent()) {
      if (list_) AddPicture(picture, box, context.alpha);
      return true;
    }
    // While layers are still being read the children are drawn as they are, and the picture is
    // drawn once, when they are all in, rather than again on every frame that brings one more.
    if (!list_ || picture.children_waiting_) return false;
    // The picture's pixels lie on the screen's: its corner is the pixel the rectangle starts in,
    // and one pixel more each way holds the rectangle wherever inside that pixel it starts.
    const glm::vec2 corner = glm::floor(box.min());
    const glm::ivec2 pixels = glm::ivec2(glm::ceil(box.size())) + 1;
    const render::TextureId texture = picture.TargetFor(box.size(), pixels);
    if (texture.is_white()) return false;
    picture.phase_ = box.min() - corner;
    render::DrawList& into = list_->AddTarget(texture, pixels.x, pixels.y, picture.stamp_);
    into.BeginPass(glm::ortho(corner.x, corner.x + pixels.x, corner.y, corner.y + pixels.y),
                   glm::vec4(0));
    render::DrawList* outer = std::exchange(list_, &into);
    const bool outer_ready = std::exchange(pass_ready_, true);
    const bool outer_waiting = std::exchange(waiting_, false);
    // Drawn whole and unfaded, whatever part of it the masks around show now.
    const Context inside{1, context.blocks, box};
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      Visit(object.GetChild(i), inside, world, local);
    }
    into.DropHidden();
    // A layer whose pixels are still being read is missing from this picture: draw it again
    // once they are in.
    if (waiting_) {
      picture.Redraw();
      picture.children_waiting_ = true;
    }
    list_ = outer;
    pass_ready_ = outer_ready;
    waiting_ = outer_waiting || waiting_;
    AddPicture(picture, box, context.alpha);
    return true;
  }

  // Within what moving a rectangle about the screen changes of its size by rounding.
  static bool SameSize(glm::vec2 a, glm::vec2 b) {
    constexpr float kSizeTolerance = 1.0f / 64;
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(kSizeTolerance)));
  }

  // The picture over the rectangle `box`, moved by whole pixels from where it was drawn.
  void AddPicture(const CachedPicture& picture, const Rect& box, float alpha) {
    if (alpha <= 0) return;
    const glm::vec2 corner = glm::round(box.min() - picture.phase_);
    const glm::vec2 pixels(picture.pixels_);
    render::Quad quad;
    quad.min = corner + picture.phase_;
    quad.max = quad.min + picture.size_;
    // Drawn bottom row first, so v runs up.
    quad.uv_min = picture.phase_ / pixels;
    quad.uv_max = (picture.phase_ + picture.size_) / pixels;
    quad.colour = render::Premultiplied(1, 1, 1, alpha);
    render::DrawState state;
    state.texture = picture.texture_;
    BeginPass();
    list_->AddQuad(state, quad);
    ++g_stats.graphics_drawn;
  }

  render::DrawState State(const Graphic& graphic) const {
    render::DrawState state;
    state.texture = graphic.mesh_.texture;
    state.material = graphic.material_.State();
    state.blend = graphic.blend_;
    return state;
  }

  // Whether the placed mesh is drawn in opaque colours (faded, the colours carry the fade).
  static bool OpaqueColours(const Graphic& graphic) {
    if (!graphic.mesh_.runs.empty() || graphic.blend_ != render::BlendMode::kNormal) return false;
    return std::all_of(graphic.placed_.begin(), graphic.placed_.end(),
                       [](const render::Vertex& v) { return v.colour.a == 255; });
  }

  // An upright rectangle on screen that the placed mesh fills with opaque pixels: the whole of a
  // one-quad opaque mesh, or the part its mesh names.
  static std::optional<Rect> OpaqueRectOnScreen(const Graphic& graphic, const glm::mat4& world,
                                                bool opaque) {
    const bool upright = world[0][1] == 0 && world[1][0] == 0;
    if (!upright || !OpaqueColours(graphic)) return std::nullopt;
    const UiMesh& mesh = graphic.mesh_;
    if (opaque && mesh.vertices.size() == 4) return Box(Bounds(mesh), world);
    if (mesh.opaque_area) return Box(*mesh.opaque_area, world);
    return std::nullopt;
  }

  static Rect Bounds(const UiMesh& mesh) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const render::Vertex& v : mesh.vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  void Draw(Graphic& graphic, float alpha, const Rect& local, const glm::mat4& world) {
    if (!list_ || alpha <= 0 || graphic.color_.a * graphic.tint_.a <= 0) return;
    Place(graphic, alpha, local, world);
    if (graphic.mesh_.empty()) return;
    BeginPass();
    const UiMesh& mesh = graphic.mesh_;
    if (mesh.runs.empty()) {
      render::DrawState state = State(graphic);
      state.opaque = mesh.opaque_texture && OpaqueColours(graphic);
      if (const auto hides = OpaqueRectOnScreen(graphic, world, state.opaque))
        list_->HideBeneath(hides->min(), hides->max());
      list_->AddMesh(state, graphic.placed_, mesh.indices);
    } else {
      render::DrawState state = State(graphic);
      for (const UiMesh::Run& run : mesh.runs) {
        state.texture = run.texture;
        list_->AddMesh(state, graphic.placed_,
                       std::span(mesh.indices).subspan(run.first_index, run.index_count));
      }
    }
    ++g_stats.graphics_drawn;
  }

  // Moves the graphic's mesh to the screen, unless it is where it was.
  void Place(Graphic& graphic, float alpha, const Rect& local, const glm::mat4& matrix) {
    if (graphic.dirty_ || !(local == graphic.built_rect_)) {
      graphic.built_rect_ = local;
      graphic.Rebuild();
      ++g_stats.meshes_rebuilt;
    }
    if (graphic.placed_valid_ && graphic.placed_matrix_ == matrix &&
        graphic.placed_alpha_ == alpha) {
      return;
    }
    ++g_stats.meshes_placed;
    graphic.placed_.resize(graphic.mesh_.vertices.size());
    for (std::size_t i = 0; i < graphic.placed_.size(); ++i) {
      render::Vertex vertex = graphic.mesh_.vertices[i];
      vertex.position = glm::vec2(matrix * glm::vec4(vertex.position, 0, 1));
      if (alpha < 1) {
        vertex.colour.r = static_cast<std::uint8_t>(vertex.colour.r * alpha + 0.5f);
        vertex.colour.g = static_cast<std::uint8_t>(vertex.colour.g * alpha + 0.5f);
        vertex.colour.b = static_cast<std::uint8_t>(vertex.colour.b * alpha + 0.5f);
        vertex.colour.a = static_cast<std::uint8_t>(vertex.colour.a * alpha + 0.5f);
      }
      graphic.placed_[i] = vertex;
    }
    graphic.placed_matrix_ = matrix;
    graphic.placed_alpha_ = alpha;
    graphic.placed_valid_ = true;
  }

  render::DrawList* list_;
  const GameObject* root_ = nullptr;
  bool world_space_ = false;
  bool pass_ready_ = false;
  bool waiting_ = false;  // a graphic drawn since the last cached picture began lacks pixels
  std::int64_t order_ = 0;
};

void UiWalker::Draw(render::DrawList& list) { UiWalk(&list).Run(); }

void UiWalker::Update() { UiWalk(nullptr).Run(); }

std::uint64_t UiWalker::LastWalk() { return g_walks; }

const UiWalkStats& UiWalker::LastStats() { return g_stats; }

namespace {

// Whether a tap whose hit lands on `hit` is handled by the control's object.
bool Reaches(const GameObject* hit, const GameObject& control) {
  for (const GameObject* at = hit; at; at = at->parent()) {
    if (at == &control) return true;
    for (PointerClickHandler* handler : at->GetComponents<PointerClickHandler>()) {
      auto* component = dynamic_cast<Component*>(handler);
      if (component && component->isActiveAndEnabled()) return false;
    }
  }
  return false;
}

std::optional<glm::vec2> PointThatReaches(const GameObject& control, const HitScene& hits) {
  const RectTransform* rect = control.rectTransform();
  if (!rect) return std::nullopt;
  const Rect box = rect->rect();
  constexpr int kSteps = 5;
  // The centre first, then a grid over the rectangle, so a partly covered control still counts.
  std::vector<glm::vec2> fractions{{0.5f, 0.5f}};
  for (int y = 0; y < kSteps; ++y) {
    for (int x = 0; x < kSteps; ++x) {
      fractions.push_back({(x + 0.5f) / kSteps, (y + 0.5f) / kSteps});
    }
  }
  const Canvas* canvas = control.GetComponentInParent<Canvas>();
  const bool world_canvas = canvas && canvas->renderMode() == CanvasRenderMode::kWorldSpace;
  const Camera* camera = world_canvas ? Camera::Main() : nullptr;
  const bool in_world = world_canvas && camera;
  for (glm::vec2 fraction : fractions) {
    const glm::vec2 local = box.min() + box.size() * fraction;
    const glm::vec3 placed = rect->TransformPoint(glm::vec3(local, 0));
    const glm::vec2 screen(in_world ? camera->WorldToScreenPoint(placed) : placed);
    if (screen.x < 0 || screen.y < 0 || screen.x > kScreenWidth || screen.y > kScreenHeight) {
      continue;
    }
    if (Reaches(hits.At(screen), control)) return screen;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TapTarget> UiWalker::ListTapTargets() {
  std::vector<TapTarget> targets;
  const HitScene hits = HitScene::Gather();
  for (Selectable* control : Scenes::EnabledComponents<Selectable>()) {
    if (!control->IsInteractable()) continue;
    if (auto point = PointThatReaches(control->gameObject(), hits)) {
      targets.push_back({Handle<GameObject>(&control->gameObject()), *point});
    }
  }
  // Plain click handlers on interface objects (a whole card that plays, say) are tapped too.
  for (PointerClickHandler* handler : Scenes::EnabledComponents<PointerClickHandler>()) {
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || dynamic_cast<Selectable*>(component) || !component->isActiveAndEnabled())
      continue;
    if (auto point = PointThatReaches(component->gameObject(), hits)) {
      targets.push_back({Handle<GameObject>(&component->gameObject()), *point});
    }
  }
  return targets;
}

}  // namespace hemline::engine
