#pragma once
// Tests run many worlds in one process; this puts every class-level field of the game back to
// how a freshly started process has it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "comun/CameraShake.h"
#include "comun/SoundManager.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/storage/Storage.h"
#include "player/PlayerController.h"
#include "progress/AdHooks.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"
#include "weapons/ArmasTabla.h"
#include "weapons/RuedaDeArmasScript.h"
#include "weapons/WeaponsScript.h"

namespace caza::prueba {

/// An empty data directory of this test's own (named after the test and the process), made the
/// game's data directory. Empty path (and a test failure) when it cannot be used.
inline std::filesystem::path DirectorioDePrueba(const std::string& prefijo) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& ch : name) {
    if (ch == '/')
      ch = '-';
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    (prefijo + "-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  if (!engine::Storage::SetDataDir(dir.string())) {
    ADD_FAILURE() << "cannot use the data directory " << dir;
    return {};
  }
  return dir;
}

inline void ReiniciarProceso() {
  GameManager::gameManager.Reset();
  GameManager::Monedas = 0;
  GameManager::ComputadorasHackeadasTotales = 0;
  GameManager::AnunciosEliminadosComprado = false;
  GameManager::TiempoDeJuego = 0;
  GameManager::PrimerAnuncioVisto = false;
  GameManager::SegundoAnuncioVisto = false;
  GameManager::TercerAnuncioVisto = false;
  CargarYGuardar::primeraVez = true;
  AdHooks::showMain = nullptr;
  AdHooks::showAlt = nullptr;
  SoundManager::soundManager.Reset();
  CanvasScript::canvasScript.Reset();
  CanvasScript::Arma1RevolverSeleccionada = true;
  CanvasScript::Arma2EscopetaSeleccionada = false;
  CanvasScript::Arma3BazookaSeleccionada = false;
  CanvasScript::Arma4GrenadeLuncherSeleccionada = false;
  CanvasScript::Arma5MachinegunSeleccionada = false;
  PlayerController::playerController.Reset();
  PlayerController::Salud = 0;
  WeaponsScript::weaponsScript.Reset();
  for (const ArmaFila& f : kArmas)
    *f.municion = f.municionInicial;
  CameraShake::cameraShake.Reset();
  RuedaDeArmasScript::ruedaDeArmasScript.Reset();
  engine::PhysicsLayers::Reset();
}

}  // namespace caza::prueba
