#include "Avisos.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/Log.h"

namespace caza::prueba {

void Anotar(std::string_view linea);

namespace {

AvisosEsperados* activa = nullptr;

const char* Nombre(engine::LogLevel nivel) {
  switch (nivel) {
    case engine::LogLevel::Debug:
      return "debug";
    case engine::LogLevel::Info:
      return "info";
    case engine::LogLevel::Warn:
      return "warn";
    case engine::LogLevel::Error:
      return "error";
  }
  return "?";
}

void Recibir(engine::LogLevel nivel, std::string_view linea) {
  if (nivel >= engine::LogLevel::Warn && activa) {
    Anotar(linea);
    return;
  }
  if (nivel >= engine::Log::Threshold()) {
    std::fprintf(stderr, "[%s] %.*s\n", Nombre(nivel), static_cast<int>(linea.size()),
                 linea.data());
  }
  // Lines written outside a test (installing the game) are only shown.
  if (nivel >= engine::LogLevel::Warn && ::testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "the log wrote a line this test did not ask for: \"" << linea
                  << "\"; if the test means to cause it, catch it in a prueba::AvisosEsperados "
                     "and check it there";
}

}  // namespace

void Anotar(std::string_view linea) {
  activa->lineas_.emplace_back(linea);
}

AvisosEsperados::AvisosEsperados() : exterior_(activa) {
  activa = this;
}
AvisosEsperados::~AvisosEsperados() {
  activa = exterior_;
}

int AvisosEsperados::Contar(std::string_view texto) const {
  int n = 0;
  for (const std::string& l : lineas_) {
    if (l.find(texto) != std::string::npos)
      ++n;
  }
  return n;
}

void VigilarAvisos() {
  engine::Log::SetPrinting(false);
  engine::Log::SetSink(Recibir);
}

}  // namespace caza::prueba
