// The spawners' schedule: the wait before each obstacle and the speed it gets, for both spawners
// and a few seeds of the random source; and the flip spawner's choice of spawn point.
#include <algorithm>
#include <string>
#include <vector>

#include "MiniJuegoTestKit.h"
#include "minigames/Spawner2Script.h"
#include "minigames/SpawnerScript.h"
#include "platform/core/Random.h"

namespace minijuegos_test {
namespace {

// Fine frames, so a wait is measured to within one of them.
constexpr double kPaso = 0.002;
constexpr Vec2 kPunto{5, 0};
constexpr Vec2 kPunto2{5, 3};

struct Aparicion {
  double momento;
  float velocidad;
  Vec3 donde;
};

// Notes when its obstacle was made and, on its first frame, the speed the spawner gave it.
class Registro : public engine::Component {
 public:
  std::vector<Aparicion>* registro = nullptr;

 protected:
  void OnCreate() override { momento_ = GetWorld().Time(); }
  void OnFirstFrame() override {
    registro->push_back({momento_, Object().Get<PinchoScript>()->Velocidad, Object().Position()});
  }

 private:
  double momento_ = 0;
};

std::vector<Aparicion>* gRegistro = nullptr;

struct Caso {
  const char* nombre;
  bool volteo;  ///< Spawner2Script, else SpawnerScript.
  uint64_t semilla;
  friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
};

class CalendarioTest : public MiniJuegoTest, public ::testing::WithParamInterface<Caso> {
 protected:
  /// Runs a spawner of the case's class until it has made `cuantos` obstacles.
  std::vector<Aparicion> Correr(int cuantos) {
    engine::Random::Seed(GetParam().semilla);
    std::vector<Aparicion> registro;
    gRegistro = &registro;
    const engine::TemplateRef plantilla =
        engine::Library::DefineTemplate("PruebaObstaculoCalendario", [](GameObject& o) {
          o.tag = "Obstaculo";
          o.Add<PinchoScript>();
          o.Add<Registro>()->registro = gRegistro;
        });
    world->Build([&] {
      GameObject& spawner = world->CreateObject("Spawner");
      GameObject& punto = world->CreateObject("PuntoSpaw", &spawner);
      punto.SetPosition(kPunto);
      GameObject& punto2 = world->CreateObject("PuntoSpaw2", &spawner);
      punto2.SetPosition(kPunto2);
      if (GetParam().volteo) {
        auto* s = spawner.Add<Spawner2Script>();
        s->Obstaculo = plantilla;
        s->PuntoSpaw = &punto;
        s->PuntoSpaw2 = &punto2;
        s->ArribaAbajo = true;  // the first obstacle still comes from PuntoSpaw
      } else {
        auto* s = spawner.Add<SpawnerScript>();
        s->Obstaculo = plantilla;
        s->PuntoSpaw = &punto;
      }
    });
    for (int i = 0; i < 200'000 && static_cast<int>(registro.size()) < cuantos; ++i)
      world->Frame(kPaso);
    gRegistro = nullptr;
    EXPECT_GE(static_cast<int>(registro.size()), cuantos);
    return registro;
  }
};

// The rows as the schedule gives them: the n-th obstacle's wait lies between the two bounds
// (in either order), and it travels this much faster than its template.
struct Fila {
  int n;
  float desde, hasta;
  float velocidad;
};
constexpr Fila kFilas[] = {
    {2, 1.5f, 2.9f, 0.5f},
    {3, 1.5f, 2.83f, 1.0f},
    {22, 1.5f, 1.5f, 10.5f},  // the bound has come down to 1.50000048 in float32
    {30, 0.94f, 1.5f, 14.5f},
};

TEST_P(CalendarioTest, EachObstacleWaitsAndSpeedsUpAsTheScheduleRowsSay) {
  const std::vector<Aparicion> r = Correr(30);
  ASSERT_GE(r.size(), 30u);
  EXPECT_EQ(r[0].velocidad, 0.0f) << "the first obstacle, on the first frame, at template speed";
  for (const Fila& f : kFilas) {
    const Aparicion& a = r[f.n - 1];
    const double espera = a.momento - r[f.n - 2].momento;
    const double menor = std::min(f.desde, f.hasta), mayor = std::max(f.desde, f.hasta);
    EXPECT_GE(espera, menor - kPaso) << "obstacle " << f.n;
    EXPECT_LE(espera, mayor + kPaso) << "obstacle " << f.n;
    EXPECT_NEAR(a.velocidad, f.velocidad, 1e-4f) << "obstacle " << f.n;
  }
}

class PuntosTest : public CalendarioTest {};

TEST_P(PuntosTest, TheFlipSpawnerStartsAtTheFirstPointThenDrawsEitherEvenly) {
  const std::vector<Aparicion> r = Correr(80);
  ASSERT_GE(r.size(), 80u);
  EXPECT_EQ(r[0].donde.XY(), kPunto);
  int segundo = 0;
  for (size_t i = 1; i < 80; ++i) {
    const Vec2 p = r[i].donde.XY();
    EXPECT_TRUE(p == kPunto || p == kPunto2) << i;
    segundo += p == kPunto2;
  }
  // 79 fair draws: three standard deviations either side of half.
  EXPECT_GE(segundo, 26);
  EXPECT_LE(segundo, 53);
}

constexpr Caso kSalto1{"SaltoSemilla1", false, 1};
constexpr Caso kSalto7{"SaltoSemilla7", false, 7};
constexpr Caso kVolteo1{"VolteoSemilla1", true, 1};
constexpr Caso kVolteo7{"VolteoSemilla7", true, 7};
auto Nombre(const ::testing::TestParamInfo<Caso>& info) {
  return std::string(info.param.nombre);
}

INSTANTIATE_TEST_SUITE_P(Semillas, CalendarioTest,
                         ::testing::Values(kSalto1, kSalto7, kVolteo1, kVolteo7), Nombre);
INSTANTIATE_TEST_SUITE_P(Semillas, PuntosTest, ::testing::Values(kVolteo1, kVolteo7), Nombre);

}  // namespace
}  // namespace minijuegos_test
