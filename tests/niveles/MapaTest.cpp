// The level maps: how the reader takes a file (a small one showing every kind of cell), what it
// makes of broken ones, the three real levels' data (sizes, markers, the enemies' parking
// point) and the levels built from them (few wall colliders that stop exactly at the walls, the
// floor as one layer, the player on a start point, the camera bounded to the map).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "niveles/LevelGround.h"
#include "niveles/Mapa.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/TileLayer.h"
#include "progress/Escenas.h"
#include "weapons/WeaponsScript.h"

namespace {

using caza::LeerMapa;
using caza::Mapa;
using engine::Vec2;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Six cells across, five down, centred on the origin: cell (x, y) has its centre at
// (x - 2.5, 2 - y).
constexpr const char* kPequeno = R"(; a comment
suelo piso
muro pared
deco s rack obstaculo
deco v ventila muro
deco k charco suelo
reinicio r R NoCambiarY
temporizador t 2.5
zona 1 a
mapa
##v###
#PB.s#
#r1aR#
;  a comment between rows
#CEtk#
######
)";

TEST(Mapa, ReadsEveryKindOfCellIntoWorldPlaces) {
  const Mapa m = LeerMapa(kPequeno, "pequeno", false);
  EXPECT_THAT(m.avisos, IsEmpty());
  ASSERT_EQ(m.ancho, 6);
  ASSERT_EQ(m.alto, 5);
  EXPECT_EQ(m.limites.minimo, (Vec2{-3, -2.5f}));
  EXPECT_EQ(m.limites.maximo, (Vec2{3, 2.5f}));
  EXPECT_EQ(m.imagenSuelo, "piso");
  EXPECT_EQ(m.imagenMuro, "pared");

  EXPECT_TRUE(m.EsMuro(0, 0));
  EXPECT_TRUE(m.EsMuro(2, 0));       // a vent on the wall stays wall
  EXPECT_TRUE(m.EsMuro(4, 1));       // the rack is solid...
  EXPECT_EQ(m.muro[1 * 6 + 4], 2);   // ...but stands on the floor
  EXPECT_TRUE(m.Transitable(4, 3));  // the puddle lies on the floor
  EXPECT_FALSE(m.Transitable(-1, 2));
  auto deco = [&](int x, int y) {
    const int16_t i = m.decoracion[static_cast<size_t>(y * 6 + x)];
    return i < 0 ? std::string() : m.imagenesDecoracion[static_cast<size_t>(i)];
  };
  EXPECT_EQ(deco(2, 0), "ventila");
  EXPECT_EQ(deco(4, 1), "rack");
  EXPECT_EQ(deco(4, 3), "charco");
  EXPECT_EQ(deco(1, 2), "reset_pad");
  EXPECT_EQ(deco(3, 1), "");

  EXPECT_EQ(m.inicios, (std::vector<Vec2>{{-1.5f, 1}}));
  EXPECT_EQ(m.barriles, (std::vector<Vec2>{{-0.5f, 1}}));
  EXPECT_EQ(m.computadores, (std::vector<Vec2>{{-1.5f, -1}}));
  ASSERT_THAT(m.temporizadores, SizeIs(1));
  EXPECT_EQ(m.temporizadores[0].posicion, (Vec2{0.5f, -1}));
  EXPECT_FLOAT_EQ(m.temporizadores[0].Tiempo, 2.5f);

  ASSERT_THAT(m.reinicios, SizeIs(1));
  const caza::AreaDeReinicio& r = m.reinicios[0];
  EXPECT_EQ(r.area.minimo, (Vec2{-2, -0.5f}));
  EXPECT_EQ(r.area.maximo, (Vec2{-1, 0.5f}));
  EXPECT_FLOAT_EQ(r.DarPosX, 1.5f);
  EXPECT_FLOAT_EQ(r.DarPosY, 0);
  EXPECT_FALSE(r.NoCambiarX);
  EXPECT_TRUE(r.NoCambiarY);

  // The enemy 'a' belongs to zone 1; 'E' to none.
  ASSERT_THAT(m.enemigos, SizeIs(2));
  ASSERT_THAT(m.zonas, SizeIs(1));
  EXPECT_EQ(m.zonas[0].area.Centro(), (Vec2{-0.5f, 0}));
  const auto a = std::find_if(m.enemigos.begin(), m.enemigos.end(),
                              [](const caza::LugarDeEnemigo& e) { return e.zona == 0; });
  ASSERT_NE(a, m.enemigos.end());
  EXPECT_EQ(a->posicion, (Vec2{0.5f, 0}));
  EXPECT_EQ(m.zonas[0].enemigos, (std::vector<int>{static_cast<int>(a - m.enemigos.begin())}));
}

std::vector<engine::BoxCollider2D*> Cajas(const engine::GameObject& o) {
  std::vector<engine::BoxCollider2D*> out;
  for (const auto& c : o.Components()) {
    if (auto* caja = dynamic_cast<engine::BoxCollider2D*>(c.get()))
      out.push_back(caja);
  }
  return out;
}

// A broken file: what it holds, the one warning it must give, and a check of what is left.
struct Roto {
  const char* nombre;
  std::string texto;
  const char* aviso;
  void (*comprobar)(const Mapa&);
};

std::string Rejilla(const std::string& filas) {
  return "suelo piso\nmuro pared\nmapa\n" + filas;
}
// A closed room with three start points and six barrel spots: nothing to warn about.
const std::string kSala = "########\n#PPPBBB#\n#BBB...#\n########\n";

// Over a megabyte of rows 300 cells wide, the first with the start points and barrel spots.
std::string Enorme() {
  std::string t = Rejilla("PPPBBBBBB" + std::string(291, '.') + "\n");
  const std::string fila = std::string(300, '.') + "\n";
  while (t.size() <= caza::kLimitesDeMapa.bytes)
    t += fila;
  return t;
}

const Roto kRotos[] = {
    {"vacio", "", "no 'mapa' line", [](const Mapa& m) { EXPECT_TRUE(m.Vacio()); }},
    {"sinRejilla", "suelo piso\nmapa\n\n\n", "no cells",
     [](const Mapa& m) { EXPECT_TRUE(m.Vacio()); }},
    {"caracterDesconocido", Rejilla("########\n#PPPBBB#\n#BBB.@~#\n########\n"),
     "2 cells hold characters the map does not declare (the first, '@', at column 6 row 3)",
     [](const Mapa& m) { EXPECT_TRUE(m.Transitable(5, 2)); }},
    {"filasDesiguales", Rejilla("########\n#PPPBBB#\n#BBB\n########\n"),
     "1 rows shorter than the widest (8 cells) are closed with wall",
     [](const Mapa& m) {
       EXPECT_EQ(m.ancho, 8);
       EXPECT_TRUE(m.EsMuro(5, 2));
     }},
    {"sinInicio", Rejilla("########\n#...BBB#\n#BBB...#\n########\n"), "no player start point",
     [](const Mapa& m) { EXPECT_THAT(m.inicios, IsEmpty()); }},
    {"pocosBarriles", Rejilla("########\n#PPPBBB#\n#B.....#\n########\n"),
     "only 4 barrel spots ('B') for 6 barrels",
     [](const Mapa& m) { EXPECT_THAT(m.barriles, SizeIs(4)); }},
    {"enorme", Enorme(), "only the first are read",
     [](const Mapa& m) {
       EXPECT_EQ(m.ancho, caza::kLimitesDeMapa.lado);
       EXPECT_EQ(m.alto, caza::kLimitesDeMapa.lado);
     }},
    {"directivaDesconocida", "pintar todo\n" + Rejilla(kSala), "line 1: cannot read 'pintar'",
     nullptr},
    {"caracterReservado", "deco # rack muro\n" + Rejilla(kSala), "'#' already means something",
     nullptr},
    {"declaradoDosVeces", "deco s rack suelo\ndeco s otra muro\n" + Rejilla(kSala),
     "'s' is declared twice", nullptr},
    {"reinicioSinDestino", "reinicio r R\n" + Rejilla("########\n#PPPBBB#\n#BBBrr.#\n########\n"),
     "a reset area with no target cell",
     [](const Mapa& m) { EXPECT_THAT(m.reinicios, IsEmpty()); }},
    {"tiempoQueNoEsNumero", "temporizador t pronto\n" + Rejilla(kSala), "'pronto' is not a number",
     nullptr},
};

void PrintTo(const Roto& r, std::ostream* os) {
  *os << r.nombre;
}

class MapaRoto : public ::testing::TestWithParam<Roto> {};

TEST_P(MapaRoto, GivesOneClearWarningAndALevelThatStillBuilds) {
  const Roto& caso = GetParam();
  const Mapa m = LeerMapa(caso.texto, "roto");
  ASSERT_THAT(m.avisos, SizeIs(1));
  EXPECT_THAT(m.avisos[0], HasSubstr(caso.aviso));
  EXPECT_THAT(m.avisos[0], ::testing::StartsWith("roto: "));
  if (caso.comprobar)
    caso.comprobar(m);
  ASSERT_EQ(m.muro.size(), static_cast<size_t>(m.ancho * m.alto));
  engine::World world;
  caza::escenas::CrearSuelo(world, m);
  caza::prueba::Frames(world, 1);
  EXPECT_NE(world.FindAny("Muros"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, MapaRoto, ::testing::ValuesIn(kRotos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Mapa, AMissingFileIsOneLoggedLineAndAnEmptyMap) {
  caza::prueba::AvisosEsperados avisos;
  const Mapa m = caza::CargarMapa("NoHayTalNivel");
  EXPECT_TRUE(m.Vacio());
  ASSERT_THAT(m.avisos, SizeIs(1));
  EXPECT_THAT(m.avisos[0], HasSubstr("cannot read"));
  ASSERT_THAT(avisos.Lineas(), SizeIs(1));
  EXPECT_THAT(avisos.Lineas()[0], HasSubstr("map NoHayTalNivel: cannot read"));
}

TEST(Mapa, AMapWithAnOpenBorderIsClosedByWallsAlongIt) {
  // Floor reaches the left and top edges: the level adds a wall beyond each of those two.
  const Mapa m = LeerMapa(Rejilla("..##\n...#\n####\n"), "abierto", false);
  engine::World world;
  caza::escenas::CrearSuelo(world, m);
  caza::prueba::Frames(world, 1);
  std::vector<engine::Bounds2D> cajas;
  for (auto* c : Cajas(*world.FindAny("Muros")))
    cajas.push_back(c->Bounds());
  auto tapado = [&](Vec2 p) {
    return std::any_of(cajas.begin(), cajas.end(), [&](const engine::Bounds2D& b) {
      return std::fabs(p.x - b.center.x) < b.size.x / 2 &&
             std::fabs(p.y - b.center.y) < b.size.y / 2;
    });
  };
  EXPECT_TRUE(tapado({m.limites.minimo.x - 0.5f, 0}));
  EXPECT_TRUE(tapado({-1.5f, m.limites.maximo.y + 0.5f}));
  EXPECT_FALSE(tapado({-1.5f, 0.5f}));  // the floor itself stays open
}

// The three levels as the game ships them.
class NivelReal : public caza::prueba::PruebaConDatos,
                  public ::testing::WithParamInterface<std::string_view> {
 protected:
  NivelReal() : PruebaConDatos("caza-mapa") {}
  void SetUp() override {
    PruebaConDatos::SetUp();
    engine::Log::Clear();
    world_ = std::make_unique<engine::World>();
  }
  std::string Nivel() const { return std::string(GetParam()); }
  engine::World& Cargar() {
    EXPECT_TRUE(world_->LoadSceneNow(Nivel()));
    Frames(1);
    return *world_;
  }
};

TEST_P(NivelReal, ItsMapIsCleanAndHoldsWhatALevelNeeds) {
  const Mapa m = caza::CargarMapa(Nivel());
  EXPECT_THAT(m.avisos, IsEmpty());
  EXPECT_GE(m.inicios.size(), 3u);
  EXPECT_GE(m.barriles.size(), 8u);
  EXPECT_GE(m.reinicios.size(), 2u);
  EXPECT_GE(m.enemigos.size(), 8u);
  EXPECT_LE(m.enemigos.size(), 15u);
  EXPECT_GE(m.computadores.size(), 5u);
  EXPECT_LE(m.computadores.size(), 8u);
  // At least four camera views of floor at 16:9, with the level camera's height.
  const engine::Camera* camara = engine::Camera::Main(Cargar());
  ASSERT_NE(camara, nullptr);
  const float vista = camara->visibleHeight * camara->visibleHeight * 16 / 9;
  int suelo = 0;
  for (int y = 0; y < m.alto; ++y) {
    for (int x = 0; x < m.ancho; ++x) {
      suelo += m.Transitable(x, y);
      // Closed by walls all round.
      if (x == 0 || y == 0 || x == m.ancho - 1 || y == m.alto - 1) {
        EXPECT_TRUE(m.EsMuro(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GE(static_cast<float>(suelo), 4 * vista);
  // Every start point is in a corner room, nearer a side and the top or bottom than half a view
  // on the narrowest screen: the camera starts held by the map's bounds on both axes, as the
  // window test of the levels' pictures relies on.
  const Vec2 media{camara->visibleHeight * 8 / 9, camara->visibleHeight / 2};
  for (Vec2 p : m.inicios) {
    EXPECT_LT(std::min(p.x - m.limites.minimo.x, m.limites.maximo.x - p.x), media.x) << p.x;
    EXPECT_LT(std::min(p.y - m.limites.minimo.y, m.limites.maximo.y - p.y), media.y) << p.y;
  }
  // Every reset area sends the player onto floor, whatever its flags keep.
  for (const caza::AreaDeReinicio& r : m.reinicios) {
    for (float x = r.area.minimo.x + 0.5f; x < r.area.maximo.x; ++x) {
      for (float y = r.area.minimo.y + 0.5f; y < r.area.maximo.y; ++y) {
        const Vec2 p{r.NoCambiarX ? x : r.DarPosX, r.NoCambiarY ? y : r.DarPosY};
        EXPECT_TRUE(m.Transitable(static_cast<int>(std::floor(p.x - m.limites.minimo.x)),
                                  static_cast<int>(std::floor(m.limites.maximo.y - p.y))))
            << p.x << "," << p.y;
      }
    }
  }
}

// Dead enemies wait at the parking point, still on the weapons' list: no place the player can
// stand may bring it within the weapons' detection distance (plus a unit to spare).
TEST_P(NivelReal, TheParkingPointLiesOutsideTheMapAndOutOfWeaponRange) {
  const Vec2 parking{-17.4f, 33.4f};
  Cargar();
  const caza::WeaponsScript* armas = caza::WeaponsScript::weaponsScript.Get();
  ASSERT_NE(armas, nullptr);
  ASSERT_GT(armas->distance, 0);
  const Mapa m = caza::CargarMapa(Nivel());
  const bool dentro = parking.x >= m.limites.minimo.x && parking.x <= m.limites.maximo.x &&
                      parking.y >= m.limites.minimo.y && parking.y <= m.limites.maximo.y;
  EXPECT_FALSE(dentro);
  float cercana = 1e9f;
  for (int y = 0; y < m.alto; ++y) {
    for (int x = 0; x < m.ancho; ++x) {
      if (!m.Transitable(x, y))
        continue;
      // The nearest point of the cell's square.
      const caza::Rectangulo c = m.Celda(x, y);
      const float dx = std::max({c.minimo.x - parking.x, 0.0f, parking.x - c.maximo.x});
      const float dy = std::max({c.minimo.y - parking.y, 0.0f, parking.y - c.maximo.y});
      cercana = std::min(cercana, std::hypot(dx, dy));
    }
  }
  EXPECT_GT(cercana, armas->distance + 1);
}

TEST_P(NivelReal, BuildsFewWallCollidersThatStopExactlyAtTheWallsAndOneFloorLayer) {
  engine::World& world = Cargar();
  const Mapa m = caza::CargarMapa(Nivel());
  engine::GameObject* muros = world.FindAny("Muros");
  ASSERT_NE(muros, nullptr);
  EXPECT_EQ(muros->tag, "Ground");
  const std::vector<engine::BoxCollider2D*> cajas = Cajas(*muros);
  int paredes = 0;
  for (uint8_t c : m.muro)
    paredes += c != 0;
  EXPECT_LT(cajas.size() * 8, static_cast<size_t>(paredes));
  for (int y = 0; y < m.alto; ++y) {
    for (int x = 0; x < m.ancho; ++x) {
      const Vec2 centro = m.Celda(x, y).Centro();
      const bool tapado = std::any_of(cajas.begin(), cajas.end(),
                                      [&](auto* c) { return c->ContainsPoint(centro); });
      ASSERT_EQ(tapado, m.EsMuro(x, y)) << x << "," << y;
    }
  }
  const engine::GameObject* suelo = world.FindAny("Suelo");
  ASSERT_NE(suelo, nullptr);
  const engine::TileLayer* capa = suelo->Get<engine::TileLayer>();
  ASSERT_NE(capa, nullptr);
  EXPECT_EQ(capa->Filled(), m.ancho * m.alto);
  EXPECT_EQ(capa->CellMin(0, m.alto - 1), m.limites.minimo);
  // No object per tile: the whole level, enemies, props and canvas included, has far fewer
  // objects than the map has cells.
  EXPECT_LT(world.Objects().size(), static_cast<size_t>(m.ancho * m.alto) / 4);
  // No practice targets in a real level.
  EXPECT_EQ(world.FindAny("Diana1"), nullptr);
}

TEST_P(NivelReal, ThePlayerStartsOnAStartPointAndTheCameraKeepsInsideTheMap) {
  engine::World& world = Cargar();
  const Mapa m = caza::CargarMapa(Nivel());
  const Vec2 jugador = world.FindAny("Player")->Position().XY();
  EXPECT_THAT(m.inicios, ::testing::Contains(jugador));
  const engine::CameraRig* rig = world.FindAny("VirtualCamera")->Get<engine::CameraRig>();
  ASSERT_TRUE(rig->Bounded());
  EXPECT_EQ(rig->BoundsMin(), m.limites.minimo);
  EXPECT_EQ(rig->BoundsMax(), m.limites.maximo);
}

INSTANTIATE_TEST_SUITE_P(Niveles, NivelReal, ::testing::ValuesIn(caza::kNiveles),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
