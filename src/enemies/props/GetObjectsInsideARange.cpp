#include "enemies/props/GetObjectsInsideARange.h"

#include <cmath>

#include "comun/AvisoPorEscena.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"

namespace caza {
namespace {

struct ColoresDeRango {
  engine::Color dentro;
  engine::Color fuera;
};
constexpr ColoresDeRango kColores{{0, 1, 0, 1}, {1, 0, 0, 1}};
constexpr float kVuelta = 6.2831855f;  // radians in a full circle

}  // namespace

void GetObjectsInsideARange::Describe(engine::ClassBuilder<GetObjectsInsideARange>& c) {
  c.Field("distance", &GetObjectsInsideARange::distance)
      .Field("targetObject", &GetObjectsInsideARange::targetObject)
      .Field("allSpheres", &GetObjectsInsideARange::allSpheres)
      .Field("lineRenderer", &GetObjectsInsideARange::lineRenderer)
      .Field("circleSubdivisions", &GetObjectsInsideARange::circleSubdivisions)
      .Operation("FindObjectsInside", &GetObjectsInsideARange::FindObjectsInside)
      .Operation("DrawCircle", &GetObjectsInsideARange::DrawCircle);
}

void GetObjectsInsideARange::OnFirstFrame() {
  if (engine::LineRenderer* linea = lineRenderer.Get())
    linea->SetPositionCount(circleSubdivisions);
}

void GetObjectsInsideARange::OnFrame() {
  FindObjectsInside();
  DrawCircle();
}

void GetObjectsInsideARange::FindObjectsInside() {
  engine::GameObject* centro = targetObject.Get();
  if (!centro) {
    AvisoPorEscena("GetObjectsInsideARange: no targetObject; markers left as they are");
    return;
  }
  const engine::Vec3 c = centro->Position();
  for (const engine::ObjectHandle& h : allSpheres) {
    engine::Mesh* malla = h ? h->Get<engine::Mesh>() : nullptr;
    if (!malla)
      continue;
    const engine::Vec3 p = h->Position();
    const float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    malla->color = d < distance ? kColores.dentro : kColores.fuera;
  }
}

void GetObjectsInsideARange::DrawCircle() {
  engine::LineRenderer* linea = lineRenderer.Get();
  engine::GameObject* centro = targetObject.Get();
  if (!linea || !centro)
    return;
  linea->SetPositionCount(circleSubdivisions);
  const engine::Vec3 c = centro->Position();
  for (int i = 0; i < circleSubdivisions; ++i) {
    const float a = static_cast<float>(i) * kVuelta / static_cast<float>(circleSubdivisions);
    linea->SetPosition(i, {c.x + distance * std::cos(a), 0, c.z + distance * std::sin(a)});
  }
}

}  // namespace caza
