/*
 * Looks up the level music by object name on the first frame and removes it if there is one.
 */
#include "ui/MusicaMenuScript.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {
namespace {

constexpr const char* kObjetoMusicaFondo = "MusicaFondo";

}  // namespace

void MusicaMenuScript::Describe(engine::ClassBuilder<MusicaMenuScript>& c) {
  c.Field("MusicaFondo", &MusicaMenuScript::MusicaFondo);
}

void MusicaMenuScript::OnFirstFrame() {
  MusicaFondo = GetWorld().Find(kObjetoMusicaFondo);
  // An empty handle means there is no music to end.
  if (engine::GameObject* musica = MusicaFondo.Get())
    musica->Remove();
}

}  // namespace caza
