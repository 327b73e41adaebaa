// The tests' "new process": every class-level field the registry knows goes back to what a
// freshly started, installed game holds, current instances included.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "ProcesoNuevo.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "scenes/InstallGame.h"
#include "ui/CanvasScript.h"
#include "ui/MusicaFondoScript.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

using engine::ClassInfo;
using engine::FieldAccess;
using engine::FieldValue;
using engine::FormatField;
using engine::Registry;

class ProcesoNuevoTest : public prueba::PruebaConDatos {
 protected:
  ProcesoNuevoTest() : PruebaConDatos("caza-proceso") {}

  // Gives `access` a value other than its start; false when no text it accepts does.
  bool Cambiar(const FieldAccess& access) {
    const std::string start = FormatField(access.readStart());
    auto changed = [&] { return FormatField(access.read(nullptr)) != start; };
    const FieldValue now = access.read(nullptr);
    if (const bool* b = std::get_if<bool>(&now))
      return access.write(nullptr, *b ? "false" : "true") && changed();
    if (const int32_t* i = std::get_if<int32_t>(&now))
      return access.write(nullptr, std::to_string(*i == 7 ? 8 : 7)) && changed();
    if (const float* f = std::get_if<float>(&now))
      return access.write(nullptr, engine::FormatFloat(*f + 1.5f)) && changed();
    if (const std::string* s = std::get_if<std::string>(&now))
      return access.write(nullptr, *s + "x") && changed();
    // A reference: any object the field accepts (one with the component, for a current instance).
    for (engine::GameObject* o : world_->Objects()) {
      if (access.write(nullptr, o->name) && changed())
        return true;
    }
    return false;
  }
};

TEST_F(ProcesoNuevoTest, EveryClassLevelFieldComesBackToItsStart) {
  // One live instance of every class with a current instance, made as a scene makes them.
  world_ = std::make_unique<engine::World>();
  world_->Build([&] {
    for (const ClassInfo* info : Registry::Classes()) {
      if (info->current && info->add)
        info->add(world_->CreateObject(info->name));
    }
  });
  for (const ClassInfo* info : Registry::Classes()) {
    for (const auto& [name, access] : info->fields) {
      if (access.classLevel) {
        EXPECT_TRUE(Cambiar(access)) << info->name << "." << name << " could not be changed";
      }
    }
  }

  Registry::ResetClassLevel();

  for (const ClassInfo* info : Registry::Classes()) {
    for (const auto& [name, access] : info->fields) {
      if (!access.classLevel)
        continue;
      ASSERT_TRUE(access.readStart) << info->name << "." << name << " has no start";
      EXPECT_EQ(FormatField(access.read(nullptr)), FormatField(access.readStart()))
          << info->name << "." << name;
    }
  }
}

// What a fresh process holds, read from the fields themselves; the mini-game cycle, the mute and
// the music object were left over from the previous test by the old hand-kept reset list.
TEST_F(ProcesoNuevoTest, ResetGivesWhatAFreshProcessHolds) {
  world_ = std::make_unique<engine::World>();
  engine::GameObject& musica = world_->CreateObject("MusicaFondo");
  CanvasScript::NumeroDeMiniJuegoDefinido = true;
  CanvasScript::NumeroDeMiniJuego = 2;
  CanvasScript::Silenciar = true;
  MusicaFondoScript::instance = engine::ObjectHandle(&musica);
  CanvasScript::Arma1RevolverSeleccionada = false;
  CargarYGuardar::primeraVez = false;
  WeaponsScript::MunicionRevolver = 1;
  WeaponsScript::MunicionEscopeta = 2;
  WeaponsScript::MunicionBazooka = 3;
  WeaponsScript::MunicionGrenadeLuncher = 4;
  WeaponsScript::MunicionMachinegun = 5;

  prueba::ReiniciarProceso();

  EXPECT_FALSE(CanvasScript::NumeroDeMiniJuegoDefinido);
  EXPECT_EQ(CanvasScript::NumeroDeMiniJuego, 0);
  EXPECT_FALSE(CanvasScript::Silenciar);
  EXPECT_FALSE(MusicaFondoScript::instance);
  EXPECT_TRUE(CanvasScript::Arma1RevolverSeleccionada);
  EXPECT_TRUE(CargarYGuardar::primeraVez);
  EXPECT_EQ(WeaponsScript::MunicionRevolver, 300);
  EXPECT_EQ(WeaponsScript::MunicionEscopeta, 150);
  EXPECT_EQ(WeaponsScript::MunicionBazooka, 50);
  EXPECT_EQ(WeaponsScript::MunicionGrenadeLuncher, 50);
  EXPECT_EQ(WeaponsScript::MunicionMachinegun, 500);
}

// Installing again neither redoes the one-time setup nor takes the present values as starts.
TEST_F(ProcesoNuevoTest, InstallingAgainChangesNothing) {
  WeaponsScript::MunicionRevolver = 1;
  GameManager::Monedas = 40;
  InstallGame();
  EXPECT_EQ(WeaponsScript::MunicionRevolver, 1);
  Registry::ResetClassLevel();
  EXPECT_EQ(WeaponsScript::MunicionRevolver, 300);
  EXPECT_EQ(GameManager::Monedas, 0);
}

}  // namespace
}  // namespace caza
