/*
 * Connects the progress code to the engine: one function, guarded to run once, registers the
 * component classes by name, then sets up the save queries and a command that prints a save file.
 */
#include "progress/Instalar.h"

#include <iostream>
#include <utility>

#include "platform/app/App.h"
#include "platform/core/Registry.h"
#include "progress/CargarYGuardar.h"
#include "progress/CargarYGuardarTienda.h"
#include "progress/CargarYGuardarTiendaSkins.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"

namespace caza {

void InstalarProgreso() {
  static bool instalado = false;
  // The exchange sets the flag and returns its old value, so the first call sees false and goes
  // on.
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<GameManager>("GameManager", GameManager::Describe);
  engine::RegisterClass<CargarYGuardar>("CargarYGuardar", CargarYGuardar::Describe);
  engine::RegisterClass<CargarYGuardarTienda>("CargarYGuardarTienda",
                                              CargarYGuardarTienda::Describe);
  engine::RegisterClass<CargarYGuardarTiendaSkins>("CargarYGuardarTiendaSkins",
                                                   CargarYGuardarTiendaSkins::Describe);
  InstalarConsultasDeGuardado();
  // InspectSave's result is passed back: 0 for a printed record, 1 for an unreadable file.
  engine::App::AddCommand("--inspect-save", "FILE", "print a save file's record and exit",
                          [](const std::string& path) { return InspectSave(path, std::cout); });
}

}  // namespace caza
