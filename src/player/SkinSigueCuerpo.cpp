/*
 * Copies the body's current frame onto this object's own sprite every frame, replacing the art
 * name; without either sprite it leaves the image alone.
 */
#include "player/SkinSigueCuerpo.h"

#include "platform/core/GameObject.h"

namespace caza {
void SkinSigueCuerpo::Describe(engine::ClassBuilder<SkinSigueCuerpo>& c) {
  c.Field("Cuerpo", &SkinSigueCuerpo::Cuerpo).Field("Arte", &SkinSigueCuerpo::Arte);
}

void SkinSigueCuerpo::OnFrame() {
  const engine::Sprite* cuerpo = Cuerpo.Get();
  engine::Sprite* propio = Object().Get<engine::Sprite>();
  if (!cuerpo || !propio)
    return;
  const std::string& imagen = cuerpo->image;
  const size_t barra = imagen.find('/');
  // The kept part begins with the slash itself, so Arte must not end in one; an image without a
  // slash gives Arte alone.
  propio->image = barra == std::string::npos ? Arte : Arte + imagen.substr(barra);
}

}  // namespace caza
