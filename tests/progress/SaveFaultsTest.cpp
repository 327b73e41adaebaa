// Save files in odd places: something that is not a file where one belongs, a data directory
// with a path near the system's limit, a lock lost to another copy of the game. Played through
// the real menu scene, with its game manager, shops and settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/DataDirLock.h"
#include "platform/storage/Storage.h"
#include "progress/AvisosDeGuardado.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "progress/Preferencias.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"
#include "ui/AjustesScript.h"

namespace caza {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kArchivos[] = {"datos.dat", "datosTienda.dat", "datosTiendaSkins.dat",
                                     kArchivoPreferencias};

class SaveFaultsTest : public prueba::PruebaConDatos {
 protected:
  SaveFaultsTest() : PruebaConDatos("caza-rarezas") {}
  void TearDown() override {
    engine::DataDirLock::Release();
    world_.reset();
    prueba::ReiniciarProceso();
    // rm walks by directory handles; std::filesystem gives up on paths past the system's limit.
    EXPECT_EQ(std::system(("rm -rf '" + dir_.string() + "'").c_str()), 0);
  }
  // The menu as a fresh process opens it.
  void AbrirMenu() {
    world_.reset();
    prueba::ReiniciarProceso();
    AbrirMenuConLoQueHay();
  }
  void AbrirMenuConLoQueHay() {
    world_.reset();
    Log::Clear();
    world_ = std::make_unique<engine::World>();
    ASSERT_TRUE(world_->LoadSceneNow("Menu"));
    world_->Frame(kFrame);
  }
  // Earns coins, buys the shotgun (50 coins), wears skin 1 and changes a setting: every file
  // is saved.
  void Jugar() {
    GameManager::gameManager->SumarMonedas(3000);
    TiendaScript::tiendaScript->ComprarArma(2);
    TiendaSkinsScript::tiendaSkinsScript->ComprarSkin(1);
    AjustesScript::ajustesScript->CambiarManoIzquierda();
  }
  void EsperarLoJugado() {
    EXPECT_EQ(GameManager::Monedas, 2950);
    EXPECT_TRUE(TiendaScript::Arma2Comprada);
    EXPECT_EQ(TiendaSkinsScript::UltimaSkinSeleccionada, 1);
    EXPECT_TRUE(AjustesScript::ManoIzquierda);
    EXPECT_EQ(Log::Count("cannot load"), 0);
  }

  // Every test here makes the game warn: each checks the lines it means to cause.
  prueba::AvisosEsperados avisos;
};

// A directory (or a link to one) where a file belongs used to make every save fail for good.
// Now the first save moves it aside once the new bytes are safe, and progress is kept again.
TEST_F(SaveFaultsTest, ADirectoryInAFilesPlaceIsMovedAsideByTheFirstSave) {
  fs::create_directory(dir_ / "otra");
  for (const char* archivo : kArchivos) {
    if (std::string(archivo) == "datosTienda.dat")
      fs::create_directory_symlink(dir_ / "otra", dir_ / archivo);
    else
      fs::create_directory(dir_ / archivo);
  }
  AbrirMenu();
  EXPECT_EQ(avisos.Contar("CargarYGuardar: cannot load"), 1);
  EXPECT_EQ(avisos.Contar("CargarYGuardarTienda: cannot load"), 1);
  EXPECT_EQ(avisos.Contar("preferences: cannot read"), 1);
  Jugar();
  EXPECT_EQ(avisos.Contar("was a directory, not a file: moved aside as"), 3);
  EXPECT_EQ(avisos.Contar("was a symbolic link to a directory, not a file: moved aside as"), 1);
  for (const char* archivo : kArchivos) {
    SCOPED_TRACE(archivo);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / archivo)));
    EXPECT_TRUE(fs::is_directory(dir_ / (std::string(archivo) + ".ilegible")));
  }
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir_ / "otra")));
  EXPECT_EQ(AvisosDeGuardado::copiasApartadas, 3);  // the settings are no saved game

  AbrirMenu();
  EsperarLoJugado();
  EXPECT_EQ(AvisosDeGuardado::copiasApartadas, 0);
}

// A link to a FIFO (or a device) is never written through: the link goes aside, the FIFO stays.
TEST_F(SaveFaultsTest, ALinkToAFifoIsSetAsideAndTheFifoKept) {
  const fs::path fifo = dir_ / "tuberia";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, dir_ / "datos.dat");
  prueba::ReiniciarProceso();
  GameManager::Monedas = 40;  // what the process had
  AbrirMenuConLoQueHay();
  EXPECT_EQ(GameManager::Monedas, 40);
  EXPECT_TRUE(CargarYGuardar::primeraVez);
  GameManager::gameManager->SumarMonedas(2);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "datos.dat")));
  EXPECT_TRUE(fs::is_symlink(dir_ / "datos.dat.ilegible"));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(avisos.Contar("CargarYGuardar: cannot load"), 1);
  EXPECT_EQ(avisos.Contar("was a symbolic link to a FIFO, not a file: moved aside as"), 1);
  AbrirMenu();
  EXPECT_EQ(GameManager::Monedas, 42);
}

// Reads open the files by name through the directory the writes use: a data directory whose
// path is just under the limit gets its progress back after a restart (it used to read nothing
// and the first save then overwrote the real progress).
TEST_F(SaveFaultsTest, ADataDirectoryWithAPathNearTheLimitRoundTrips) {
  const std::string largo = prueba::DirectorioLargo(dir_.string(), 4090);
  ASSERT_EQ(largo.size(), 4090u);
  ASSERT_TRUE(engine::Storage::SetDataDir(largo));
  AbrirMenu();
  Jugar();
  AbrirMenu();
  EsperarLoJugado();
  EXPECT_EQ(Log::Count("File name too long"), 0);
}

// Once the lock file is taken away another copy can lock a new one: this copy stops saving,
// says so in the log, and keeps its values in memory.
TEST_F(SaveFaultsTest, ALostLockStopsTheSaves) {
  std::string error;
  ASSERT_EQ(engine::DataDirLock::Take(dir_.string(), error), engine::DataDirLock::Outcome::Held)
      << error;
  AbrirMenu();
  GameManager::gameManager->SumarMonedas(10);
  fs::remove(dir_ / engine::DataDirLock::FileName());
  GameManager::gameManager->SumarMonedas(5);
  EXPECT_EQ(GameManager::Monedas, 15);
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre(
                  "CargarYGuardar: save not written, the previous file is kept (the lock of the "
                  "data directory is lost: Cazaplacas.lock was removed or replaced, and another "
                  "copy of the game may be saving there)"));
  engine::DataDirLock::Release();
  AbrirMenu();
  EXPECT_EQ(GameManager::Monedas, 10);
}

}  // namespace
}  // namespace caza
