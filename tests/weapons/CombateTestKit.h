#pragma once
// A small combat scene for the player and weapon tests: the game manager, the sound manager, the
// shaking camera, the canvas with the weapon HUD (every weapon unlocked) and the player at the
// origin, with no targets and no walls until a test adds them. Class-level state starts as in a
// fresh process, and each test has its own data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Avisos.h"
#include "Pasos.h"
#include "ProcesoNuevo.h"
#include "comun/CameraShake.h"
#include "enemies/DianaScript.h"
#include "platform/audio/Audio.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/storage/Storage.h"
#include "player/PlayerController.h"
#include "player/PlayerPrefab.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "scenes/Apertura.h"
#include "ui/CanvasScript.h"
#include "ui/hud/HudArmas.h"
#include "weapons/ArmasTabla.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/ExplosionScript.h"
#include "weapons/RuedaDeArmasScript.h"
#include "weapons/WeaponsScript.h"

namespace combate_test {

using namespace caza;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

using caza::prueba::kFrame;
constexpr const char* kEscena = "PruebaCombate";
constexpr const char* kEscenaMenu = "PruebaCombateMenu";

using caza::prueba::ReiniciarProceso;

/// The combat scene; in the menu variant the game manager marks it as the menu.
inline void ConstruirCombate(World& world, bool menu) {
  escenas::Lienzo l =
      escenas::AbrirEscena(world, {.esElMenu = menu, .fondo = {0, 0, 0, 1}, .conSacudida = true});
  engine::UiJoystick& stick = escenas::CrearHudArmas(l, true);
  escenas::CrearJugador(world, {0, 0}, &stick);
}

inline const bool kEscenas = [] {
  engine::Library::DefineScene(kEscena, [](World& w) { ConstruirCombate(w, false); });
  engine::Library::DefineScene(kEscenaMenu, [](World& w) { ConstruirCombate(w, true); });
  return true;
}();

class CombateTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  CombateTest() : Pasos(world) {}
  void SetUp() override {
    dir_ = caza::prueba::DirectorioDePrueba("caza-combate");
    ASSERT_FALSE(dir_.empty());
    ReiniciarProceso();
    engine::Log::Clear();
    world = std::make_unique<World>();
  }
  void TearDown() override {
    world.reset();
    ReiniciarProceso();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  /// Loads `escena` and runs its first frame.
  void Cargar(const char* escena = kEscena) {
    ASSERT_TRUE(world->LoadSceneNow(escena));
    Frames(1);
  }

  GameObject& Objeto(const std::string& name) {
    GameObject* o = world->FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  PlayerController& Jugador() { return *PlayerController::playerController.Get(); }
  WeaponsScript& Armas() { return *WeaponsScript::weaponsScript.Get(); }
  CanvasScript& Canvas() { return *CanvasScript::canvasScript.Get(); }
  std::string Texto(const char* name) { return Objeto(name).Get<engine::UiText>()->text; }
  int Copias(const char* plantilla) { return engine::Library::CopiesMade(plantilla); }
  int Sonidos(const char* clip) { return world->GetService<engine::Audio>().TimesStarted(clip); }
  engine::Sprite& SpriteDe(const std::string& name) { return *Objeto(name).Get<engine::Sprite>(); }

  /// A practice target tagged "Enemy" at `p`, added at the end of `Enemigos`.
  GameObject& Diana(const std::string& name, Vec2 p, bool listada = true) {
    GameObject& o = world->CreateObject(name);
    o.tag = "Enemy";
    o.layer = engine::PhysicsLayers::Index("Enemy");
    o.SetPosition(p);
    o.Add<engine::BoxCollider2D>()->SetSize({0.8f, 0.9f});
    o.Add<DianaScript>();
    if (listada)
      Armas().Enemigos.emplace_back(&o);
    return o;
  }
  DianaScript& Golpes(const std::string& name) { return *Objeto(name).Get<DianaScript>(); }

  /// A solid wall tagged "Ground".
  GameObject& Muro(const std::string& name, Vec2 p, Vec2 size) {
    GameObject& o = world->CreateObject(name);
    o.tag = "Ground";
    o.layer = engine::PhysicsLayers::Index("Ground");
    o.SetPosition(p);
    o.Add<engine::BoxCollider2D>()->SetSize(size);
    return o;
  }

  /// The newest live copy of `plantilla`, or null.
  GameObject* Ultima(const char* plantilla) {
    GameObject* found = nullptr;
    for (GameObject* o : world->Objects()) {
      if (o->name == plantilla && !o->Removed())
        found = o;
    }
    return found;
  }

  std::unique_ptr<World> world;

 private:
  std::filesystem::path dir_;
};

}  // namespace combate_test

namespace combate_test {

/// A registered field of `c` (private ones included) as the scenario driver reads it.
template <class T>
T Campo(engine::Component& c, const char* clase, const char* campo) {
  const engine::ClassInfo* info = engine::Registry::Find(clase);
  EXPECT_NE(info, nullptr) << clase;
  const auto it = info->fields.find(campo);
  EXPECT_NE(it, info->fields.end()) << campo;
  return std::get<T>(it->second.read(&c));
}

}  // namespace combate_test
