// A tiny scene for trying the engine core: a counter that takes messages, a routine that raises
// a flag after a wait, a template copied on demand, and operations that pause time, hide the
// child and write a file, so the scenario driver has something of each kind to look at.
#include <fstream>
#include <string>

#include "comun/SumaSegura.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "scenes/Instalar.h"

namespace {

using namespace engine;

class ContadorPrueba : public Component {
 public:
  static inline Handle<ContadorPrueba> actual;
  static inline int32_t Total = 0;  ///< Class-level: outlives scene loads.
  static constexpr const char* kArchivo = "/prueba.txt";
  int32_t Cuenta = 0;
  int32_t Frames = 0;
  bool Listo = false;
  float Espera = 0.5f;
  TemplateRef Copia = nullptr;

  void Sumar(int32_t n) {
    Cuenta = caza::SumaSegura(Cuenta, n);
    Total = caza::SumaSegura(Total, n);
  }
  void Reiniciar() {
    Cuenta = 0;
    Listo = false;
    Esperar();
  }
  void Copiar() { GetWorld().Instantiate(Copia, Object().Position()); }
  void Pausar() { GetWorld().SetTimeScale(0); }
  void Reanudar() { GetWorld().SetTimeScale(1); }
  void Ocultar() {
    if (GameObject* hijo = Object().FindChild("Hijo"))
      hijo->SetActive(false);
  }
  void Guardar() {
    std::ofstream out(Storage::PathOf(kArchivo));
    out << "Cuenta=" << Cuenta << "\n";
    if (!out)
      LogWarn("ContadorPrueba: cannot write ", kArchivo);
  }

 protected:
  void OnCreate() override { actual = this; }
  void OnFirstFrame() override { Esperar(); }
  void OnFrame() override { ++Frames; }

 private:
  Routine Esperar() {
    co_await Wait(Espera);
    Listo = true;
    LogInfo("ContadorPrueba: listo");
  }
};

void RegistrarClase() {
  RegisterClass<ContadorPrueba>("ContadorPrueba", [](ClassBuilder<ContadorPrueba>& c) {
    c.Current("actual", &ContadorPrueba::actual)
        .Field("Cuenta", &ContadorPrueba::Cuenta)
        .Field("Frames", &ContadorPrueba::Frames)
        .Field("Listo", &ContadorPrueba::Listo)
        .Field("Espera", &ContadorPrueba::Espera)
        .Field("Copia", &ContadorPrueba::Copia)
        .Field("Total", &ContadorPrueba::Total)
        .Message("Sumar", &ContadorPrueba::Sumar)
        .Operation("Reiniciar", &ContadorPrueba::Reiniciar)
        .Operation("Copiar", &ContadorPrueba::Copiar)
        .Operation("Pausar", &ContadorPrueba::Pausar)
        .Operation("Reanudar", &ContadorPrueba::Reanudar)
        .Operation("Ocultar", &ContadorPrueba::Ocultar)
        .Operation("Guardar", &ContadorPrueba::Guardar);
  });
}

}  // namespace

void caza::escenas::InstalarSandboxMotor() {
  RegistrarClase();
  TemplateRef chispa =
      Library::DefineTemplate("Chispa", [](GameObject& root) { root.Remove(1.0); });
  Library::DefineScene("SandboxMotor", [chispa](World& world) {
    GameObject& caja = world.CreateObject("Caja");
    caja.SetPosition(Vec3{1, 2, 0});
    GameObject& hijo = world.CreateObject("Hijo", &caja);
    hijo.SetLocalPosition({0.5f, 0, 0});
    auto* contador = caja.Add<ContadorPrueba>();
    contador->Copia = chispa;
  });
}
