// Scene wiring: every operation a button or an animation event names by text must exist on a
// component of its target, and every template field must name a defined template. In play such
// a slip shows only as a warning when the button is pressed or the clip reaches the event, so
// these tests load every registered scene, and copy every template it names, and look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiButton.h"
#include "progress/Escenas.h"

namespace {

using engine::GameObject;
using engine::World;

// Template fields that only some objects of their class use: left empty, they are a fault only
// where one of the bool fields `usadoSi` is true.
struct CampoCondicional {
  const char* clase;
  const char* campo;
  std::array<const char*, 2> usadoSi;
};
constexpr CampoCondicional kCondicionales[] = {
    {"EnemyBulletScript", "SonidoExplosion", {"EsBazooka", "EsGrenadeLuncher"}},
};

bool Usado(const engine::ClassInfo& info, engine::Component& c, const std::string& campo) {
  for (const CampoCondicional& k : kCondicionales) {
    if (info.name != k.clase || campo != k.campo)
      continue;
    bool usado = false;
    for (const char* bandera : k.usadoSi) {
      const auto it = info.fields.find(bandera);
      usado = usado || (it != info.fields.end() && std::get<bool>(it->second.read(&c)));
    }
    return usado;
  }
  return true;
}

// Plan: check each object of the scene (active or not) for its buttons' actions, its animators'
// events and its components' template fields. Each template named is then copied once into the
// same world and its copy checked the same way, which may name further templates; repeat until
// none is left. An operation resolves as the engine would call it: on the first component of its
// target that is of the class named (any class when none) and has an operation of that name.
class Revision {
 public:
  explicit Revision(World& world) : world_(world) {}

  void Escena(const std::string& escena) {
    donde_ = escena;
    for (GameObject* o : world_.Objects())
      Objeto(*o);
    while (!pendientes_.empty()) {
      const engine::TemplateRef t = pendientes_.back();
      pendientes_.pop_back();
      donde_ = escena + ", plantilla " + t->name;
      if (GameObject* copia = world_.Instantiate(t))
        Arbol(*copia);
    }
  }

  std::vector<std::string> fallos;

 private:
  void Arbol(GameObject& raiz) {
    Objeto(raiz);
    for (GameObject* hijo : raiz.Children())
      Arbol(*hijo);
  }

  void Objeto(GameObject& o) {
    for (const auto& c : o.Components()) {
      if (const auto* b = dynamic_cast<const engine::UiButton*>(c.get())) {
        Acciones(o, "press", b->onPress);
        Acciones(o, "release", b->onRelease);
        Acciones(o, "click", b->onClick);
      }
      if (const auto* a = dynamic_cast<const engine::Animator*>(c.get()))
        Eventos(o, *a);
      Plantillas(o, *c);
    }
  }

  void Acciones(GameObject& boton, const char* cuando, const std::vector<engine::UiAction>& lista) {
    for (const engine::UiAction& a : lista) {
      const std::string que = boton.name + " " + cuando + " " + Nombre(a.className, a.operation);
      GameObject* objetivo = a.hasTarget ? a.target.Get() : &boton;
      if (!objetivo)
        Fallo(que + ": its target is gone");
      else
        Operacion(que, *objetivo, a.className, a.operation);
    }
  }

  void Eventos(GameObject& o, const engine::Animator& a) {
    if (!a.Controller())
      return;
    for (const engine::AnimClip& clip : a.Controller()->clips) {
      for (const engine::AnimEvent& e : clip.events) {
        const std::string que =
            o.name + " clip " + clip.name + " event " + Nombre(e.className, e.operation);
        // As the animator looks: a child of that name, else an object of that name.
        GameObject* objetivo = &o;
        if (!e.target.empty()) {
          objetivo = o.FindChild(e.target);
          if (!objetivo)
            objetivo = world_.FindAny(e.target);
        }
        if (!objetivo)
          Fallo(que + ": no object " + e.target);
        else
          Operacion(que, *objetivo, e.className, e.operation);
      }
    }
  }

  void Plantillas(GameObject& o, engine::Component& c) {
    const engine::ClassInfo* info = engine::Registry::Find(c);
    if (!info)
      return;
    for (const auto& [campo, acceso] : info->fields) {
      if (!acceso.templateRef)
        continue;
      const std::string nombre = std::get<engine::ObjectName>(acceso.read(&c)).name;
      const std::string que = o.name + " " + info->name + "." + campo;
      if (nombre == "none") {
        if (Usado(*info, c, campo))
          Fallo(que + " names no template");
        continue;
      }
      engine::TemplateRef t = engine::Library::FindTemplate(nombre);
      if (!t)
        Fallo(que + " names " + nombre + ", which is not defined");
      else if (copiadas_.insert(nombre).second)
        pendientes_.push_back(t);
    }
  }

  void Operacion(const std::string& que, const GameObject& objetivo, const std::string& clase,
                 const std::string& op) {
    if (!engine::Registry::FindOperation(objetivo, clase, op))
      Fallo(que + ": no such operation on " + objetivo.name);
  }

  static std::string Nombre(const std::string& clase, const std::string& op) {
    return clase.empty() ? op : clase + "." + op;
  }
  void Fallo(const std::string& texto) { fallos.push_back(donde_ + ": " + texto); }

  World& world_;
  std::string donde_;
  std::vector<engine::TemplateRef> pendientes_;
  std::set<std::string> copiadas_;
};

// The scenes registered before any test runs: the game's and the test kits'. Scenes that tests
// define as they run may hold on to that test's locals, so they are not loaded here.
class EscenasDeInicio : public ::testing::Environment {
 public:
  void SetUp() override { nombres = engine::Library::SceneNames(); }
  static inline std::vector<std::string> nombres;
};
[[maybe_unused]] ::testing::Environment* const kEscenasDeInicio =
    ::testing::AddGlobalTestEnvironment(new EscenasDeInicio);

class CableadoTest : public caza::prueba::PruebaConDatos {
 protected:
  CableadoTest() : PruebaConDatos("caza-cableado") {}

  /// The faults of scene `escena`, loaded in a fresh world of a fresh process after its first
  /// frame (when the game manager, the canvas and the spawners have done their first work).
  std::vector<std::string> Revisar(const std::string& escena) {
    return Revisar(escena, [&](World& w) { return w.LoadSceneNow(escena); });
  }
  /// The same for a scene that `construir` makes (false: it could not).
  std::vector<std::string> Revisar(const std::string& escena,
                                   const std::function<bool(World&)>& construir) {
    world_.reset();
    caza::prueba::ReiniciarProceso();
    world_ = std::make_unique<World>();
    if (!construir(*world_))
      return {escena + ": does not load"};
    Frames(1);
    Revision r(*world_);
    r.Escena(escena);
    return r.fallos;
  }
};

TEST_F(CableadoTest, EveryRegisteredSceneNamesOnlyOperationsAndTemplatesThatExist) {
  const std::vector<std::string>& escenas = EscenasDeInicio::nombres;
  // Not a pass by default: the game's own scenes are among those checked.
  EXPECT_THAT(escenas, ::testing::Contains(std::string(caza::kEscenaMenu)));
  for (std::string_view nivel : caza::kNiveles)
    EXPECT_THAT(escenas, ::testing::Contains(std::string(nivel)));
  EXPECT_THAT(escenas, ::testing::Contains("SandboxArmas"));

  std::vector<std::string> fallos;
  for (const std::string& escena : escenas) {
    for (std::string& f : Revisar(escena))
      fallos.push_back(std::move(f));
  }
  EXPECT_THAT(fallos, ::testing::IsEmpty());
}

// A receiver of test calls, with a template field.
class Receptor : public engine::Component {
 public:
  engine::TemplateRef Plantilla = nullptr;
  void Recibir() {}
};
const bool kRegistered =
    engine::RegisterClass<Receptor>("PruebaReceptor", [](engine::ClassBuilder<Receptor>& c) {
      c.Field("Plantilla", &Receptor::Plantilla).Operation("Recibir", &Receptor::Recibir);
    });

// A one-clip machine whose clip calls `operacion` (on `objetivo`, when named) as it starts.
std::shared_ptr<const engine::AnimatorController> Llama(const std::string& operacion,
                                                        const std::string& objetivo = {}) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->Clip({"Uno", {{"", 0.1f}}, true, {{0.0f, operacion, "PruebaReceptor", objetivo}}});
  return c;
}

// A copy holding a receiver (whose template field names this same template, so the copies
// only end because each template is copied once) and an animator calling `operacion` on it.
engine::TemplateRef PlantillaQueLlama(const std::string& nombre, const std::string& operacion) {
  return engine::Library::DefineTemplate(nombre, [nombre, operacion](GameObject& raiz) {
    raiz.Add<Receptor>()->Plantilla = engine::Library::FindTemplate(nombre);
    raiz.Add<engine::Animator>()->SetController(Llama(operacion));
  });
}

// The tiny scene: a receiver "Receptor" (its template field set, an animator calling it), an
// empty object "Otro" and a button "Boton" clicking the receiver; each case then breaks one name.
struct Escena {
  GameObject& receptor;
  GameObject& otro;
  engine::UiButton& boton;
};
Escena Construir(World& w) {
  GameObject& receptor = w.CreateObject("Receptor");
  receptor.Add<Receptor>()->Plantilla = PlantillaQueLlama("PruebaCableado.Buena", "Recibir");
  receptor.Add<engine::Animator>()->SetController(Llama("Recibir"));
  GameObject& otro = w.CreateObject("Otro");
  auto* boton = w.CreateObject("Boton").Add<engine::UiButton>();
  boton->OnClick({&receptor, "PruebaReceptor", "Recibir"});
  return {receptor, otro, *boton};
}

struct CasoCableado {
  const char* nombre;
  void (*romper)(Escena&);
  const char* fallo;  ///< The one fault expected, or null for none.
  friend void PrintTo(const CasoCableado& c, std::ostream* os) { *os << c.nombre; }
};
const CasoCableado kCasos[] = {
    {"BienCableado", [](Escena&) {}, nullptr},
    {"ClicMalNombrado", [](Escena& e) { e.boton.onClick[0].operation = "Recibirr"; },
     "Boton click PruebaReceptor.Recibirr: no such operation on Receptor"},
    {"PulsarEnUnObjetoSinLaClase",
     [](Escena& e) {
       e.boton.OnPress({&e.otro, "PruebaReceptor", "Recibir"});
     },
     "Boton press PruebaReceptor.Recibir: no such operation on Otro"},
    {"SoltarConOtraClase",
     [](Escena& e) {
       e.boton.OnRelease({&e.receptor, "UiButton", "Recibir"});
     },
     "Boton release UiButton.Recibir: no such operation on Receptor"},
    {"SinClaseEnElPropioBoton",
     [](Escena& e) {
       e.boton.OnClick({{}, "", "Recibir"});
     },
     "Boton click Recibir: no such operation on Boton"},
    {"ObjetivoQuitado",
     [](Escena& e) {
       e.boton.OnClick({&e.otro, "PruebaReceptor", "Recibir"});
       e.otro.Remove();
     },
     "Boton click PruebaReceptor.Recibir: its target is gone"},
    {"EventoMalNombrado",
     [](Escena& e) { e.receptor.Get<engine::Animator>()->SetController(Llama("Recibe")); },
     "Receptor clip Uno event PruebaReceptor.Recibe: no such operation on Receptor"},
    {"EventoSinObjeto",
     [](Escena& e) {
       e.receptor.Get<engine::Animator>()->SetController(Llama("Recibir", "Nadie"));
     },
     "Receptor clip Uno event PruebaReceptor.Recibir: no object Nadie"},
    {"PlantillaVacia", [](Escena& e) { e.receptor.Get<Receptor>()->Plantilla = nullptr; },
     "Receptor PruebaReceptor.Plantilla names no template"},
    {"EventoMalEnLaCopia",
     [](Escena& e) {
       e.receptor.Get<Receptor>()->Plantilla = PlantillaQueLlama("PruebaCableado.Mala", "Recibe");
     },
     "plantilla PruebaCableado.Mala: PruebaCableado.Mala clip Uno event PruebaReceptor.Recibe: no "
     "such operation on PruebaCableado.Mala"},
};

class CasoCableadoTest : public CableadoTest, public ::testing::WithParamInterface<CasoCableado> {};

// The same checks on a scene built here, with one name broken in each case.
TEST_P(CasoCableadoTest, FindsTheOneBrokenName) {
  const CasoCableado& c = GetParam();
  // A broken event also warns in play, when the first frame's clip reaches it.
  caza::prueba::AvisosEsperados avisos;
  const std::vector<std::string> fallos = Revisar("Prueba", [&](World& w) {
    Escena e = Construir(w);
    c.romper(e);
    return true;
  });
  if (c.fallo) {
    EXPECT_THAT(fallos, ::testing::ElementsAre(::testing::EndsWith(c.fallo)));
    EXPECT_LE(avisos.Lineas().size(), 1u);
  } else {
    EXPECT_THAT(fallos, ::testing::IsEmpty());
    EXPECT_THAT(avisos.Lineas(), ::testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Nombres, CasoCableadoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
