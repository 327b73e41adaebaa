#pragma once
// The three mini-game scenes as the game builds them, with class-level state as in a fresh
// process and a data directory of each test's own; and a witness component that runs a check
// at the moment its (inactive) object is first shown.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Pasos.h"
#include "ProcesoNuevo.h"
#include "minigames/PinchoScript.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/audio/Audio.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace minijuegos_test {

using namespace caza;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

using caza::prueba::kFrame;
/// Where the scenes put the counting trigger and the players.
constexpr Vec2 kContador{-9.5f, 0};

/// Runs `alCrearse` in its creation hook: on an inactive object, when the object is first shown.
class Testigo : public engine::Component {
 public:
  std::function<void()> alCrearse;

 protected:
  void OnCreate() override {
    if (alCrearse)
      alCrearse();
  }
};

class MiniJuegoTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  MiniJuegoTest() : Pasos(world) {}
  void SetUp() override {
    dir_ = prueba::DirectorioDePrueba("caza-minijuegos");
    ASSERT_FALSE(dir_.empty());
    prueba::ReiniciarProceso();
    engine::Log::Clear();
    world = std::make_unique<World>();
  }
  void TearDown() override {
    world.reset();
    prueba::ReiniciarProceso();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  /// Builds `escena`; its first frames come with the next frame, so a test may change it first.
  void Cargar(const char* escena) { ASSERT_TRUE(world->LoadSceneNow(escena)); }
  /// As Cargar, with the spawner switched off: only the obstacles a test makes.
  void CargarSinSpawner(const char* escena) {
    Cargar(escena);
    Objeto("Spawner").SetActive(false);
  }

  GameObject& Objeto(const std::string& name) {
    GameObject* o = world->FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Activo(const std::string& name) { return Objeto(name).ActiveInScene(); }
  /// Times the clip `clip` started in this test's world.
  int Sonidos(const char* clip) { return world->GetService<engine::Audio>().TimesStarted(clip); }
  engine::Ui& Ui() { return world->GetService<engine::Ui>(); }
  TriggerContadorSalto& Contador() { return *TriggerContadorSalto::triggerContadorSalto.Get(); }
  std::string Marcador() { return Contador().ContadorMiniJuegoSaltoText->text; }

  /// A copy of the scene's obstacle template `plantilla` at `p`.
  PinchoScript& Obstaculo(const char* plantilla, Vec2 p) {
    GameObject* o = world->Instantiate(engine::Library::FindTemplate(plantilla), {p.x, p.y, 0});
    EXPECT_NE(o, nullptr) << plantilla;
    return *o->Get<PinchoScript>();
  }

  std::unique_ptr<World> world;
  std::filesystem::path dir_;
};

}  // namespace minijuegos_test
