// The sound templates: the ones several components share, each named after the SoundManager
// field that holds it, and the helper every other sound effect is defined with. A copy plays its
// clip once and removes itself. And the sprite helper.
#include "comun/Piezas.h"

#include "comun/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace caza::escenas {
namespace {

struct SonidoCompartido {
  engine::TemplateRef SoundManager::*campo;
  const char* plantilla;
  const char* clip;
};
constexpr SonidoCompartido kSonidos[] = {
    {&SoundManager::SonidoKaching, "SonidoKaching", "kaching"},
    {&SoundManager::SonidoError, "SonidoError", "error"},
    {&SoundManager::SonidoRecompensa, "SonidoRecompensa", "reward"},
    {&SoundManager::SonidoSaltoMiniJuego, "SonidoSaltoMiniJuego", "jump"},
    {&SoundManager::SonidoBoton, "SonidoBoton", "button"},
};

}  // namespace

engine::Sprite& Dibujo(engine::GameObject& o, const std::string& imagen, int32_t orden) {
  auto* s = o.Add<engine::Sprite>();
  s->image = imagen;
  s->sortingOrder = orden;
  return *s;
}

engine::TemplateRef PlantillaDeSonido(const char* nombre, const char* clip) {
  if (engine::TemplateRef hecha = engine::Library::FindTemplate(nombre))
    return hecha;
  const std::string c = clip;
  return engine::Library::DefineTemplate(
      nombre, [c](engine::GameObject& raiz) { raiz.Add<engine::OneShotSound>(c); });
}

engine::GameObject& CrearSoundManager(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject("SoundManager");
  auto* sm = objeto.Add<SoundManager>();
  for (const SonidoCompartido& s : kSonidos)
    sm->*(s.campo) = PlantillaDeSonido(s.plantilla, s.clip);
  return objeto;
}

}  // namespace caza::escenas
