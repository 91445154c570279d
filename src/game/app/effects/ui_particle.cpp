/*
 * Turns a particle system's live sparks into an interface mesh, with a child of the same class
 * drawing the trails. Before each walk the main graphic matches the child to the trail setting,
 * and either graphic marks its mesh dirty while particles live. PopulateMesh then bakes quads or
 * trails, depending on m_IsTrail.
 */
#include "game/app/effects/ui_particle.h"

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_services.h"

namespace hemline::game {

void UIParticle::OnEnable() {
  Graphic::OnEnable();
  if (!m_ParticleSystem) {
    if (auto* own = GetComponent<engine::ParticleSystem>()) m_ParticleSystem = *own;
  }
  SetRaycastTarget(false);
  SetBlend(render::BlendMode::kAdditive);
  CheckTrail();
}

void UIParticle::OnDisable() {
  if (m_TrailParticle) m_TrailParticle->gameObject().SetActive(false);
}

void UIParticle::CheckTrail() {
  // The m_IsTrail test keeps the trail child, which runs this same code, from making a child of
  // its own.
  const bool wanted =
      isActiveAndEnabled() && !m_IsTrail && m_ParticleSystem && m_ParticleSystem->settings().trails;
  if (wanted && !m_TrailParticle) {
    engine::GameObject& child = engine::GameObject::CreateRect(kTrailName, &gameObject());
    // Kept inactive while its fields are filled in; the end of the method switches it on. Sprite
    // and width are copied just this once.
    child.SetActive(false);
    child.transform().SetLocalPosition({0, 0, 0});
    child.transform().SetLocalEulerAngles({0, 0, 0});
    child.transform().SetLocalScale({1, 1, 1});
    auto& trail = child.AddComponent<UIParticle>();
    trail.m_ParticleSystem = m_ParticleSystem;
    trail.m_IsTrail = true;
    trail.sprite = trailSprite;
    trail.trailWidth = trailWidth;
    m_TrailParticle = trail;
  }
  // An unwanted child is hidden, not destroyed, so it is reused when trails come back.
  if (m_TrailParticle) m_TrailParticle->gameObject().SetActive(wanted);
}

void UIParticle::BeforeWalk() {
  if (!m_IsTrail) CheckTrail();
  // The sparks move every frame, so the mesh is made afresh whenever any are alive.
  if (m_ParticleSystem && m_ParticleSystem->IsAlive()) SetVerticesDirty();
}

void UIParticle::PopulateMesh(engine::UiMesh& mesh, const engine::Rect&, render::Rgba8) {
  mesh.Clear();
  if (!m_ParticleSystem) return;
  // Without a matching sprite these bounds span the whole texture, with v running from 1 down to
  // 0.
  glm::vec2 uv_min{0, 1};
  glm::vec2 uv_max{1, 0};
  if (render::SpriteLibrary* sprites = engine::UiServices::Get().sprites) {
    if (auto found = sprites->Find(sprite)) {
      const render::SpriteTexture texture = sprites->Texture(*found);
      mesh.texture = texture.texture;
      uv_min = texture.uv_min;
      uv_max = texture.uv_max;
    }
  }
  if (m_IsTrail) {
    m_ParticleSystem->BakeTrails(mesh, uv_min, uv_max, trailWidth);
  } else {
    m_ParticleSystem->BakeQuads(mesh, uv_min, uv_max);
  }
}

}  // namespace hemline::game
