#include "weapons/AvisoPorEscena.h"

#include <set>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace caza {
namespace {

// The lines already written in this scene live on a hidden object of the scene, so a scene load,
// which destroys it, forgets them.
class AvisosDeEscena : public engine::Component {
 public:
  static inline engine::Handle<AvisosDeEscena> actual;
  std::set<std::string, std::less<>> dichos;
};

constexpr const char* kObjetoAvisos = "AvisosDeEscena";

}  // namespace

void AvisoPorEscena(std::string_view text) {
  if (!engine::World::Exists())
    return;
  AvisosDeEscena* avisos = AvisosDeEscena::actual.Get();
  if (!avisos) {
    engine::GameObject& o = engine::World::Current().CreateObject(kObjetoAvisos);
    avisos = o.Add<AvisosDeEscena>();
    AvisosDeEscena::actual = avisos;
  }
  if (avisos->dichos.contains(text))
    return;
  avisos->dichos.emplace(text);
  engine::LogDebug(text);
}

}  // namespace caza
