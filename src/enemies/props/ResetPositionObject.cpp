#include "enemies/props/ResetPositionObject.h"

#include "comun/Etiquetas.h"
#include "platform/core/GameObject.h"

namespace caza {

void ResetPositionObject::Describe(engine::ClassBuilder<ResetPositionObject>& c) {
  c.Field("DarPosX", &ResetPositionObject::DarPosX)
      .Field("NoCambiarX", &ResetPositionObject::NoCambiarX)
      .Field("DarPosY", &ResetPositionObject::DarPosY)
      .Field("NoCambiarY", &ResetPositionObject::NoCambiarY)
      .Field("PosXDelObjeto", &ResetPositionObject::PosXDelObjeto)
      .Field("PosYDelObjeto", &ResetPositionObject::PosYDelObjeto);
}

void ResetPositionObject::OnTriggerBegin(engine::Collider& other) {
  engine::GameObject& otro = other.Object();
  if (otro.tag != etiquetas::kPlayer)
    return;
  const engine::Vec3 p = otro.Position();
  PosXDelObjeto = p.x;
  PosYDelObjeto = p.y;
  if (NoCambiarX && NoCambiarY)
    return;
  otro.SetPosition(
      engine::Vec3{NoCambiarX ? PosXDelObjeto : DarPosX, NoCambiarY ? PosYDelObjeto : DarPosY, 0});
}

}  // namespace caza
