#pragma once
// The warnings and errors a test means to cause. Every other one the runner prints as the log
// would and counts as a failure of the test that caused it, so the output of a passing run holds
// no warning that nobody asked for.
#include <string>
#include <string_view>
#include <vector>

namespace caza::prueba {

/// While alive, the log's warnings and errors are this test's own: kept here for it to assert
/// on, neither printed nor a failure. The innermost of nested ones keeps them.
class AvisosEsperados {
 public:
  AvisosEsperados();
  ~AvisosEsperados();
  AvisosEsperados(const AvisosEsperados&) = delete;
  AvisosEsperados& operator=(const AvisosEsperados&) = delete;

  /// The lines kept so far, in order.
  const std::vector<std::string>& Lineas() const { return lineas_; }
  /// How many kept lines contain `texto`.
  int Contar(std::string_view texto) const;

 private:
  friend void Anotar(std::string_view linea);
  std::vector<std::string> lineas_;
  AvisosEsperados* exterior_;
};

/// Sends the log through the captures for the rest of the run; main calls it once.
void VigilarAvisos();

}  // namespace caza::prueba
