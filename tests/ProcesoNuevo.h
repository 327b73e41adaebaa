#pragma once
// Tests run many worlds in one process; this puts every class-level field of the game back to
// how a freshly started process has it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Pasos.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/storage/Storage.h"
#include "progress/AdHooks.h"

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

/// A directory under `base` whose path is `largo` characters long, made of nested folders (no
/// single name may pass 255). Removing it takes `rm -rf`: std::filesystem gives up past the
/// system's path limit.
inline std::string DirectorioLargo(const std::string& base, size_t largo) {
  std::string ruta = base;
  while (ruta.size() + 1 < largo) {
    const size_t nombre = std::min<size_t>(200, largo - ruta.size() - 1);
    ruta.push_back('/');
    ruta.append(nombre, 'd');
    if (::mkdir(ruta.c_str(), 0700) != 0 && errno != EEXIST)
      ADD_FAILURE() << "cannot make a path of " << ruta.size() << " characters";
  }
  return ruta;
}

/// Every class-level field back at its start (current instances included), the advert hooks as
/// installed, and the starting physics layers.
inline void ReiniciarProceso() {
  engine::Registry::ResetClassLevel();
  AdHooks::Restablecer();
  engine::PhysicsLayers::Reset();
}

/// A test on a data directory of its own, begun and ended in a freshly started process's
/// class-level state; `world_`, when the test makes one, goes before the state is put back, and
/// is the world its frames run.
class PruebaConDatos : public ::testing::Test, public Pasos {
 protected:
  explicit PruebaConDatos(std::string prefijo) : Pasos(world_), prefijo_(std::move(prefijo)) {}
  void SetUp() override {
    dir_ = DirectorioDePrueba(prefijo_);
    ASSERT_FALSE(dir_.empty());
    ReiniciarProceso();
  }
  void TearDown() override {
    world_.reset();
    ReiniciarProceso();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::World> world_;

 private:
  std::string prefijo_;
};

}  // namespace caza::prueba
