// A tiny scene for trying the engine core: a counter that takes messages, a routine that raises
// a flag after a wait, and a template copied on demand.
#include "platform/Registry.h"
#include "platform/World.h"

namespace {

using namespace engine;

// Two namespace constants do their work through their initialisers: one registers the component's
// fields and calls by name, the other defines the scene. The scene builder puts the component on
// an object and hands it the template that a later copy request uses. Starting and resetting both
// launch the same timed routine, which raises the flag.
class ContadorPrueba : public Component {
 public:
  static inline Handle<ContadorPrueba> actual;
  int32_t Cuenta = 0;
  int32_t Frames = 0;
  bool Listo = false;
  float Espera = 0.5f;
  TemplateRef Copia = nullptr;

  void Sumar(int32_t n) { Cuenta += n; }
  void Reiniciar() {
    Cuenta = 0;
    Listo = false;
    Esperar();
  }
  void Copiar() { GetWorld().Instantiate(Copia, Object().Position()); }

 protected:
  void OnCreate() override { actual = this; }
  void OnFirstFrame() override { Esperar(); }
  void OnFrame() override { ++Frames; }

 private:
  // Espera is read when the routine starts, so a new value takes effect from the next start.
  Routine Esperar() {
    co_await Wait(Espera);
    Listo = true;
  }
};

const bool kRegistered = RegisterClass<ContadorPrueba>("ContadorPrueba", [](ClassBuilder<ContadorPrueba>& c) {
  c.Current("actual", &ContadorPrueba::actual)
      .Field("Cuenta", &ContadorPrueba::Cuenta)
      .Field("Frames", &ContadorPrueba::Frames)
      .Field("Listo", &ContadorPrueba::Listo)
      .Field("Espera", &ContadorPrueba::Espera)
      .Message("Sumar", &ContadorPrueba::Sumar)
      .Operation("Reiniciar", &ContadorPrueba::Reiniciar)
      .Operation("Copiar", &ContadorPrueba::Copiar);
});

const bool kScene = [] {
  TemplateRef chispa = Library::DefineTemplate("Chispa", [](GameObject& root) { root.Remove(1.0); });
  // The template reference is captured by value because the builder outlives this initialiser.
  Library::DefineScene("SandboxMotor", [chispa](World& world) {
    GameObject& caja = world.CreateObject("Caja");
    caja.SetPosition(Vec3{1, 2, 0});
    GameObject& hijo = world.CreateObject("Hijo", &caja);
    // Local to the parent: with Caja at (1, 2), the child sits at (1.5, 2).
    hijo.SetLocalPosition({0.5f, 0, 0});
    auto* contador = caja.Add<ContadorPrueba>();
    contador->Copia = chispa;
  });
  return true;
}();

}  // namespace
