#pragma once
// Tests run many worlds in one process; this puts every class-level field of the game back to
// how a freshly started process has it.
#include "platform/PhysicsLayers.h"
#include "player/PlayerController.h"
#include "progress/AdHooks.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"
#include "ui/SoundManager.h"
#include "weapons/ArmasTabla.h"
#include "weapons/CameraShake.h"
#include "weapons/RuedaDeArmasScript.h"
#include "weapons/WeaponsScript.h"

namespace caza::prueba {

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
