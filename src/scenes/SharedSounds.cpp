// The sound templates that several components share, each named after the SoundManager field
// that holds it. A copy plays its clip once and removes itself.
#include "comun/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "scenes/SceneParts.h"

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

engine::TemplateRef Plantilla(const SonidoCompartido& s) {
  if (engine::TemplateRef hecha = engine::Library::FindTemplate(s.plantilla))
    return hecha;
  const std::string clip = s.clip;
  return engine::Library::DefineTemplate(
      s.plantilla, [clip](engine::GameObject& raiz) { raiz.Add<engine::OneShotSound>(clip); });
}

}  // namespace

engine::GameObject& CrearSoundManager(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject("SoundManager");
  auto* sm = objeto.Add<SoundManager>();
  for (const SonidoCompartido& s : kSonidos)
    sm->*(s.campo) = Plantilla(s);
  return objeto;
}

}  // namespace caza::escenas
