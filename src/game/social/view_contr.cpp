/*
 * Builds the social host and gives it the prototypes that its screens are later cloned from.
 * BuildSocialHost runs first, and OnCreate then publishes the host through Instance. CreateView
 * clones whichever prototype it is handed and remembers a feed clone in m_Social, while
 * OpenSociView finds feeds by searching the host's children by name. Model bodies and stickers are
 * recycled: the Get methods look in a park before cloning, and the Set methods put objects back.
 */
#include "game/social/view_contr.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/template/template_library.h"
#include "engine/ui/canvas.h"
#include "game/app/global.h"
#include "game/social/social_data_view.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {

namespace {

constexpr const char* kHostTemplate = "ViewContr";
constexpr const char* kFeedTemplate = "SocialDataView";
constexpr const char* kPoolsName = "Pools";

// Loads a template's prototype, or logs why it cannot be had.
engine::Handle<engine::GameObject> Prototype(engine::TemplateLibrary& templates,
                                             std::string_view name) {
  // A failed load yields an empty handle instead of an exception, so one missing screen does not
  // keep the others from loading.
  try {
    return templates.Load(name);
  } catch (const engine::TemplateError& error) {
    engine::log::Error("social host: {}", error.what());
    return {};
  }
}

}  // namespace

void ViewContr::OnCreate() {
  Instance = *this;
  gameObject().SetActive(true);
}

void ViewContr::OnDestroy() {
  // Clears Instance only while it still points here, so destroying an old host cannot unregister a
  // newer one.
  if (Instance.Get() == this) Instance = nullptr;
}

engine::GameObject* ViewContr::CreateView(const engine::GameObject* obj,
                                          const std::function<void(engine::GameObject&)>& action) {
  if (!obj) {
    engine::log::Warn("ViewContr.CreateView: no template");
    return nullptr;
  }
  engine::GameObject& clone = engine::Instantiate(*obj, &gameObject());
  if (!clone.activeSelf()) clone.SetActive(true);
  // The action runs on an already active clone, before its layer and canvas are set, so those
  // settings override whatever the action chose for them.
  if (action) action(clone);
  clone.SetLayer(kUiLayer);
  // Compares the template's name, because the clone's own name ends in "(Clone)". A second feed
  // copy replaces the first in m_Social.
  if (obj->name() == kFeedTemplate) m_Social = clone.GetComponent<SocialDataView>();
  if (engine::Canvas* canvas = clone.GetComponent<engine::Canvas>()) {
    canvas->SetRenderMode(engine::CanvasRenderMode::kScreenSpace);
    if (auto* scaler = clone.GetComponent<engine::CanvasScaler>())
      scaler->SetReferenceResolution(Global::ScreenSize);
  }
  return &clone;
}

void ViewContr::OpenSociView() {
  engine::GameObject& host = gameObject();
  for (std::size_t i = 0; i < host.childCount(); ++i) {
    // A closing feed can still be listed as a child under the same name, so copies being destroyed
    // are skipped.
    engine::GameObject& child = host.GetChild(i);
    if (child.name() == kFeedCloneName && !child.isDestroying()) child.SetActive(true);
  }
}

engine::GameObject& ViewContr::GetModel() {
  engine::GameObject* park = m_ModelPool.Get();
  // The body stays in the park, and inactive if SetModel put it there, until the caller changes
  // that. With two parked bodies, two calls in a row both return child 0 unless the first is moved
  // out in between.
  if (park && park->childCount() > 0) return park->GetChild(0);
  // An empty or missing park means a fresh clone, which needs m_RoleBodyObj to be set.
  return engine::Instantiate(*m_RoleBodyObj.Get(), &gameObject());
}

engine::GameObject& ViewContr::GetOrn() {
  engine::GameObject* park = m_OrnPool.Get();
  if (park && park->childCount() > 0) return park->GetChild(0);
  return engine::Instantiate(*m_OrnObj.Get(), &gameObject());
}

void ViewContr::SetModel(engine::GameObject& obj) {
  // Without a park the body is only hidden where it is, and GetModel will not find it again.
  if (engine::GameObject* park = m_ModelPool.Get()) obj.SetParent(park);
  obj.SetActive(false);
}

void ViewContr::SettOrn(engine::GameObject& obj) {
  if (engine::GameObject* park = m_OrnPool.Get()) obj.SetParent(park);
  obj.SetActive(false);
}

ViewContr* BuildSocialHost(engine::GameObject& root, engine::TemplateLibrary* templates) {
  if (!templates) return nullptr;
  engine::GameObject* host_object = nullptr;
  try {
    host_object = &templates->Instantiate(kHostTemplate, &root);
  } catch (const engine::TemplateError& error) {
    engine::log::Error("social host: {}", error.what());
    return nullptr;
  }
  host_object->SetName(kHostTemplate);
  auto* host = host_object->GetComponent<ViewContr>();
  if (!host) return nullptr;
  host->m_SocialDataView = Prototype(*templates, "SocialDataView");
  host->m_UserDataView = Prototype(*templates, "UserDataView");
  host->m_ConmmentView = Prototype(*templates, "UserConmmentView");
  host->m_SetUserDataView = Prototype(*templates, "SetUserDataView");
  host->m_SendNewDataView = Prototype(*templates, "SendNewDataView");
  // Every picture of a post is drawn on copies of the one model tree.
  if (engine::GameObject* pools = host_object->Find(kPoolsName)) {
    host->m_RoleBodyObj = BuildRoleBodyTree(*pools, "RoleBodyObj").gameObject();
    if (host->m_RoleBodyObj) host->m_RoleBodyObj->SetActive(true);
  }
  return host;
}

}  // namespace hemline::game
