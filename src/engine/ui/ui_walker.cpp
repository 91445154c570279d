#include "engine/ui/ui_walker.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/core/engine.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"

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
    Scenes::ForEachObject(false, [&](GameObject& object) {
      for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->enabled() && canvas->isSortingRoot()) roots.push_back(canvas);
      }
    });
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
      return a->sortingOrder() < b->sortingOrder();
    });
    for (Canvas* root : roots) DrawCanvas(*root);
  }

 private:
  void DrawCanvas(Canvas& canvas) {
    if (auto* scaler = EnabledOn<CanvasScaler>(canvas.gameObject())) scaler->Apply();
    world_space_ = canvas.renderMode() == CanvasRenderMode::kWorldSpace;
    if (list_) BeginPass();
    Context context;
    for (GameObject* up = canvas.gameObject().parent(); up; up = up->parent()) {
      if (auto* group = EnabledOn<CanvasGroup>(*up)) {
        context.alpha *= group->GetAlpha();
        context.blocks = context.blocks && group->blocksRaycasts();
        if (group->ignoreParentGroups()) break;
      }
    }
    root_ = &canvas.gameObject();
    Visit(canvas.gameObject(), context);
  }

  void BeginPass() {
    glm::mat4 projection = render::CanvasProjection();
    if (world_space_) {
      Camera* camera = Camera::Main();
      glm::vec2 centre = camera ? glm::vec2(camera->transform().position()) : glm::vec2(0);
      projection = render::WorldProjection(centre);
    }
    auto passes = list_->passes();
    if (passes.empty() || passes.back().projection != projection) list_->BeginPass(projection);
  }

  void Visit(GameObject& object, Context context) {
    if (!object.activeInHierarchy()) return;
    if (&object != root_) {
      if (auto* canvas = EnabledOn<Canvas>(object); canvas && canvas->overrideSorting()) return;
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      context.alpha = group->ignoreParentGroups() ? group->GetAlpha()
                                                  : context.alpha * group->GetAlpha();
      context.blocks = group->ignoreParentGroups() ? group->blocksRaycasts()
                                                   : context.blocks && group->blocksRaycasts();
    }
    RectTransform* rect = object.rectTransform();
    const Rect box = rect ? rect->WorldRect() : Rect{};
    Graphic* graphic = EnabledOn<Graphic>(object);
    Mask* mask = EnabledOn<Mask>(object);
    const bool shown = graphic && rect && (!context.clip || Overlaps(*context.clip, box));
    if (shown) {
      graphic->BeforeWalk();
      graphic->walk_ = {g_walks, ++order_, context.clip, context.blocks};
      if (!mask || mask->showMaskGraphic()) Draw(*graphic, context.alpha);
    }
    int pushed = 0;
    if (mask && graphic && rect) {
      if (shown && list_) {
        Place(*graphic, context.alpha > 0 ? 1.0f : 0.0f);
        list_->PushMask(State(*graphic), graphic->placed_, graphic->mesh_.indices);
        ++pushed;
      }
      context.clip = Intersect(context.clip, box);
    }
    if (rect && EnabledOn<RectMask2D>(object)) {
      if (list_) {
        render::Quad quad;
        quad.min = box.min();
        quad.max = box.max();
        list_->PushMask({}, quad);
        ++pushed;
      }
      context.clip = Intersect(context.clip, box);
    }
    const bool clipped_away = context.clip && (context.clip->width <= 0 || context.clip->height <= 0);
    if (!clipped_away) {
      for (std::size_t i = 0; i < object.childCount(); ++i) Visit(object.GetChild(i), context);
    }
    for (int i = 0; i < pushed; ++i) list_->PopMask();
  }

  render::DrawState State(const Graphic& graphic) const {
    render::DrawState state;
    state.texture = graphic.mesh_.texture;
    state.material = graphic.material_.State();
    state.blend = graphic.blend_;
    return state;
  }

  void Draw(Graphic& graphic, float alpha) {
    if (!list_ || alpha <= 0 || graphic.color_.a * graphic.tint_.a <= 0) return;
    Place(graphic, alpha);
    if (graphic.mesh_.empty()) return;
    const UiMesh& mesh = graphic.mesh_;
    if (mesh.runs.empty()) {
      list_->AddMesh(State(graphic), graphic.placed_, mesh.indices);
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
  void Place(Graphic& graphic, float alpha) {
    if (graphic.dirty_ || !(graphic.rectTransform()->rect() == graphic.built_rect_)) {
      graphic.Mesh();
      ++g_stats.meshes_rebuilt;
    }
    const glm::mat4 matrix = graphic.transform().WorldMatrix();
    if (graphic.placed_valid_ && graphic.placed_matrix_ == matrix && graphic.placed_alpha_ == alpha) {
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

std::optional<glm::vec2> PointThatReaches(const Selectable& control) {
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
  const InputDispatcher& input = Engine::Current().input();
  for (glm::vec2 fraction : fractions) {
    const glm::vec2 local = box.min() + box.size() * fraction;
    const glm::vec2 screen(rect->TransformPoint(glm::vec3(local, 0)));
    if (screen.x < 0 || screen.y < 0 || screen.x > kScreenWidth || screen.y > kScreenHeight) {
      continue;
    }
    if (Reaches(input.Raycast(screen), control.gameObject())) return screen;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TapTarget> UiWalker::ListTapTargets() {
  std::vector<TapTarget> targets;
  for (Selectable* control : Scenes::EnabledComponents<Selectable>()) {
    if (!control->IsInteractable()) continue;
    if (auto point = PointThatReaches(*control)) {
      targets.push_back({Handle<GameObject>(&control->gameObject()), *point});
    }
  }
  return targets;
}

}  // namespace hemline::engine
