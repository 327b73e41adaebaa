// The three real levels played end to end by the joystick and the fire button: a barrel reached
// around a wall, shot, and its drop collected; a pack of coins collected and saved; an enemy
// walked to, shot dead and its coins collected. Also what the levels place of their enemies, and
// the camera's final view at the four corners of each map while it shakes.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "enemies/ActivadorEnemigosZona.h"
#include "enemies/EnemySaludIncremental.h"
#include "enemies/HurtPlayer.h"
#include "enemies/props/BotiquinScript.h"
#include "enemies/props/CoinsScript.h"
#include "enemies/props/PropsNivel.h"
#include "niveles/NivelRealTestKit.h"
#include "platform/render/Camera.h"
#include "progress/Escenas.h"
#include "progress/SaveFormat.h"

namespace combate_test {
namespace {

using ::testing::Contains;

int32_t MonedasGuardadas() {
  std::ifstream in(engine::Storage::PathOf("/datos.dat"), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  const ReadResult<MainSaveData> r = DecodeMainSave(bytes);
  EXPECT_TRUE(r) << r.reason;
  return r ? r.value->Monedas : std::numeric_limits<int32_t>::min();
}

class NivelJugado : public NivelRealTest {
 protected:
  /// Whether a straight line from `a` to `b` crosses only floor.
  bool Despejado(Vec2 a, Vec2 b) const {
    constexpr float kPaso = 0.05f;
    const float largo = (b - a).Length();
    for (float t = 0; t <= largo; t += kPaso) {
      const Celda c = CeldaDe(a + (b - a) * (t / largo));
      if (!mapa.Transitable(c.x, c.y))
        return false;
    }
    return true;
  }
  /// The live coins that are out in the level (not in a pack still waiting).
  std::vector<GameObject*> Monedas() {
    std::vector<GameObject*> out;
    for (GameObject* o : world->Objects()) {
      if (o->Get<CoinsScript>() && !o->Removed() && o->ActiveInScene())
        out.push_back(o);
    }
    return out;
  }
  /// Walks to the nearest live coin until none is left; false when one cannot be reached.
  bool RecogerMonedas() {
    for (int vueltas = 0; vueltas < 20; ++vueltas) {
      std::vector<GameObject*> quedan = Monedas();
      if (quedan.empty())
        return true;
      const Vec2 aqui = PosJugador();
      GameObject* cerca = *std::min_element(quedan.begin(), quedan.end(), [&](auto* a, auto* b) {
        return (a->Position().XY() - aqui).Length() < (b->Position().XY() - aqui).Length();
      });
      if (!Caminar(cerca->Position().XY()))
        return false;
    }
    return Monedas().empty();
  }
};

// Where to stand to shoot a barrel: three cells to one side of it on its row, reached from a
// fourth, so the last step faces it.
struct Tiro {
  GameObject* barril = nullptr;
  Celda desde, puesto;
  size_t pasos = std::numeric_limits<size_t>::max();
};

TEST_P(NivelJugado, ABarrelAroundAWallIsShotAndItsDropAndACoinPackArePaidAndSaved) {
  CargarNivel();
  AparcarEnemigos();  // no fight here: the enemies wait at the parking point
  const Vec2 inicio = PosJugador();
  EXPECT_THAT(mapa.inicios, Contains(inicio));

  // A pack of coins placed by the test in open floor near the start.
  Celda pack{-1, -1};
  float mejor = std::numeric_limits<float>::max();
  for (int y = 0; y < mapa.alto; ++y) {
    for (int x = 0; x < mapa.ancho; ++x) {
      bool abierto = true;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          abierto = abierto && Libre({x + dx, y + dy});
      const float d = (Centro({x, y}) - inicio).Length();
      if (abierto && d >= 2 && d < mejor) {
        mejor = d;
        pack = {x, y};
      }
    }
  }
  ASSERT_GE(pack.x, 0);
  escenas::CrearPackCoins(*world, Centro(pack), 4, 5);
  Esperar(0.5);  // the coins burst out and come to rest
  ASSERT_EQ(Monedas().size(), 4u);
  ASSERT_TRUE(RecogerMonedas());
  EXPECT_EQ(Texto("MonedasText"), "20");
  EXPECT_EQ(GameManager::Monedas, 20);
  EXPECT_EQ(MonedasGuardadas(), 20);

  // The nearest barrel that a wall hides from the start, with a clear row to shoot along.
  Tiro tiro;
  for (GameObject* o : world->Objects()) {
    if (!o->Get<BarrilScript>() || o->Removed())
      continue;
    const Celda b = CeldaDe(o->Position().XY());
    if (Despejado(inicio, Centro(b)))
      continue;
    for (int lado : {1, -1}) {
      bool fila = true;
      for (int k = 1; k <= 4; ++k)
        fila = fila && Libre({b.x + lado * k, b.y});
      if (!fila)
        continue;
      const Celda desde{b.x + 4 * lado, b.y};
      const size_t pasos = Camino(CeldaDe(PosJugador()), desde).size();
      if (pasos > 0 && pasos < tiro.pasos)
        tiro = {o, desde, {b.x + 3 * lado, b.y}, pasos};
    }
  }
  ASSERT_NE(tiro.barril, nullptr) << "no barrel behind a wall with a row to shoot along";
  ASSERT_TRUE(Caminar(Centro(tiro.desde)));
  ASSERT_TRUE(Caminar(Centro(tiro.puesto)));
  const int32_t salud = PlayerController::Salud;
  const int32_t balas = WeaponsScript::MunicionRevolver;
  const int explosiones = Copias("SoundExploBarril");
  const BarrilScript& barril = *tiro.barril->Get<BarrilScript>();
  GameObject* kit = barril.Botiquin.Get();
  GameObject* caja = barril.Balas.Get();
  ASSERT_TRUE(kit && caja);
  Disparar();
  Esperar(0.5);
  // The shot may fly on to another barrel behind this one.
  EXPECT_GT(Copias("SoundExploBarril"), explosiones);
  EXPECT_FALSE(tiro.barril->Get<engine::BoxCollider2D>()->Enabled());
  if (!kit->ActiveInScene())
    kit = nullptr;
  if (!caja->ActiveInScene())
    caja = nullptr;
  ASSERT_NE(kit == nullptr, caja == nullptr) << "one drop, a kit or a box";
  EXPECT_EQ((kit ? kit : caja)->Parent(), nullptr);
  const int32_t cura = kit ? kit->Get<BotiquinScript>()->CantidadParaRecuperar : 0;
  ASSERT_TRUE(Caminar((kit ? kit : caja)->Position().XY()));
  if (kit) {
    EXPECT_GT(cura, 0);
    EXPECT_EQ(PlayerController::Salud, salud + cura);
    EXPECT_EQ(Texto("SaludText"), std::to_string(salud + cura));
  } else {
    EXPECT_EQ(WeaponsScript::MunicionRevolver, balas - 1 + 10);
    EXPECT_EQ(Texto("MunicionText"), std::to_string(balas - 1 + 10));
  }
  EXPECT_EQ(Texto("MonedasText"), "20");
}

TEST_P(NivelJugado, AnEnemyWalkedToIsShotDeadAndItsCoinsArePaidAndSaved) {
  CargarNivel();
  // The nearest enemy that only a hit wakes; the others are parked.
  GameObject* presa = nullptr;
  size_t pasos = std::numeric_limits<size_t>::max();
  const std::vector<GameObject*> enemigos = Enemigos();
  ASSERT_EQ(enemigos.size(), mapa.enemigos.size());
  for (size_t i = 0; i < enemigos.size(); ++i) {
    if (mapa.enemigos[i].zona >= 0 || mapa.enemigos[i].despierto)
      continue;
    const size_t n = Camino(CeldaDe(PosJugador()), CeldaDe(mapa.enemigos[i].posicion)).size();
    if (n > 0 && n < pasos) {
      presa = enemigos[i];
      pasos = n;
    }
  }
  ASSERT_NE(presa, nullptr) << "no enemy that only a hit wakes";
  AparcarEnemigos(presa);

  // Along the way to it, up to the first cell in weapon range with a clear line of fire.
  const Vec2 donde = presa->Position().XY();
  Celda puesto{-1, -1};
  for (Celda c : Camino(CeldaDe(PosJugador()), CeldaDe(donde))) {
    if ((Centro(c) - donde).Length() < Armas().distance - 1.5f && Despejado(Centro(c), donde)) {
      puesto = c;
      break;
    }
  }
  ASSERT_GE(puesto.x, 0);
  ASSERT_TRUE(Caminar(Centro(puesto)));
  Esperar(0.1);
  EXPECT_EQ(Armas().TargetTransform.Get(), presa);

  EnemyController& ec = *presa->Get<EnemyController>();
  for (int disparos = 0; disparos < 40 && ec.Salud > 0; ++disparos) {
    Disparar();
    Esperar(0.3);
  }
  ASSERT_EQ(ec.Salud, 0);
  EXPECT_EQ(Texto("MonedasText"), "0");
  Esperar(1.0);
  EXPECT_FALSE(presa->ActiveInScene());
  EXPECT_EQ(presa->Position(), kAparcamiento);
  const std::vector<GameObject*> monedas = Monedas();
  ASSERT_FALSE(monedas.empty());
  int32_t valor = 0;
  for (GameObject* m : monedas)
    valor += m->Get<CoinsScript>()->Cantidad;
  ASSERT_TRUE(RecogerMonedas());
  EXPECT_EQ(Texto("MonedasText"), std::to_string(valor));
  EXPECT_EQ(MonedasGuardadas(), valor);
}

// What a level places of its enemies, as the weapons, the zones and the scenarios rely on.
TEST_P(NivelJugado, ItsEnemiesStandAtTheMapsPlacesNamedInTheWeaponsOrderAwakeOrAsleep) {
  CargarNivel();
  const std::vector<GameObject*> enemigos = Enemigos();
  ASSERT_EQ(enemigos.size(), Armas().Enemigos.size()) << "the weapons list only enemies";
  ASSERT_EQ(enemigos.size(), mapa.enemigos.size());
  EXPECT_GE(enemigos.size(), 8u);
  EXPECT_LE(enemigos.size(), 15u);
  std::set<int> zonas;
  int despiertos = 0;
  for (size_t i = 0; i < enemigos.size(); ++i) {
    GameObject& e = *enemigos[i];
    const caza::LugarDeEnemigo& lugar = mapa.enemigos[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.name, "Enemigo" + std::to_string(i + 1));
    EXPECT_EQ(e.tag, "Enemy");
    EXPECT_EQ(e.Position().XY(), lugar.posicion);
    const EnemyController& ec = *e.Get<EnemyController>();
    GameObject* contacto = e.FindChild("HurtPlayer");
    GameObject* pack = e.FindChild("PackCoins");
    ASSERT_NE(contacto, nullptr);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(ec.HurtPlayer.Get(), contacto);
    EXPECT_EQ(contacto->Get<HurtPlayer>()->Enemy.Get(), &e);
    EXPECT_EQ(ec.PackCoins.Get(), pack);
    EXPECT_FALSE(pack->ActiveInScene());
    EXPECT_GE(pack->Children().size(), 2u);
    EXPECT_GE(ec.HurtSound.size(), 2u);
    // Awake ones chase from the first frame; asleep ones wait with controller and agent off.
    EXPECT_EQ(ec.Enabled(), lugar.despierto);
    EXPECT_EQ(ec.PuedeCaminar, lugar.despierto);
    EXPECT_EQ(e.Get<engine::PathAgent>()->Enabled(), lugar.despierto);
    EXPECT_EQ(e.Get<engine::PathAgent>()->target.Get(), world->FindAny("Player"));
    despiertos += lugar.despierto;
    if (lugar.zona >= 0)
      zonas.insert(lugar.zona);
  }
  EXPECT_GE(zonas.size(), 2u);
  EXPECT_GT(despiertos, 0);
  EXPECT_LT(despiertos, static_cast<int>(enemigos.size()));
  // Each zone wakes exactly the enemies its map letters name, in their order.
  for (size_t z = 0; z < mapa.zonas.size(); ++z) {
    GameObject& zona = Objeto("ZonaEnemigos" + std::to_string(z + 1));
    std::vector<GameObject*> lista;
    for (const engine::ObjectHandle& h : zona.Get<ActivadorEnemigosZona>()->Enemigos)
      lista.push_back(h.Get());
    std::vector<GameObject*> esperados;
    for (int i : mapa.zonas[z].enemigos)
      esperados.push_back(enemigos[static_cast<size_t>(i)]);
    EXPECT_EQ(lista, esperados) << zona.name;
  }
  // The increment comes before the enemies, so an awake one has this level's on its first frame.
  EXPECT_EQ(EnemySaludIncremental::SaludIncrementalParaEnemy, 0.5f);
  if (Nivel() == "Nivel1") {
    EXPECT_NE(enemigos[0]->Get<EnemyController>()->DanoParaPlayer,
              enemigos[1]->Get<EnemyController>()->DanoParaPlayer)
        << "the first two are of different kinds";
  }
}

// With the player in each corner of the map and the camera shaking its hardest, the final view
// on screens of three shapes never reaches past the map, which the floor layer covers whole.
TEST_P(NivelJugado, AtEveryCornerOfTheMapTheShakingViewStaysOnTheMap) {
  CargarNivel();
  AparcarEnemigos();
  const engine::Camera* camara = engine::Camera::Main(*world);
  ASSERT_NE(camara, nullptr);
  ASSERT_NE(CameraShake::cameraShake.Get(), nullptr);
  const Vec2 pantallas[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
  const Celda esquinas[] = {
      {1, 1}, {mapa.ancho - 2, 1}, {1, mapa.alto - 2}, {mapa.ancho - 2, mapa.alto - 2}};
  for (Celda esquina : esquinas) {
    // The walkable cell nearest the corner.
    Celda c{-1, -1};
    for (int r = 0; c.x < 0 && r < std::max(mapa.ancho, mapa.alto); ++r) {
      for (int dy = 0; dy <= r && c.x < 0; ++dy) {
        const Celda n{esquina.x + (esquina.x == 1 ? r - dy : dy - r),
                      esquina.y + (esquina.y == 1 ? dy : -dy)};
        if (mapa.Transitable(n.x, n.y))
          c = n;
      }
    }
    ASSERT_GE(c.x, 0);
    Objeto("Player").SetPosition(Centro(c));
    Frames(2);
    CameraShake::cameraShake->StartShakeCameraExlpo();
    bool sacudio = false;
    for (int f = 0; f < 60; ++f) {
      Frames(1);
      const double t = world->Time();
      for (Vec2 pantalla : pantallas) {
        const Vec2 centro = camara->ViewCentre(t, pantalla);
        const Vec2 media = camara->ViewSize(pantalla) * 0.5f;
        ASSERT_GE(centro.x - media.x, mapa.limites.minimo.x) << c.x << "," << c.y;
        ASSERT_LE(centro.x + media.x, mapa.limites.maximo.x) << c.x << "," << c.y;
        ASSERT_GE(centro.y - media.y, mapa.limites.minimo.y) << c.x << "," << c.y;
        ASSERT_LE(centro.y + media.y, mapa.limites.maximo.y) << c.x << "," << c.y;
      }
      const engine::CameraNoise* ruido = camara->rig->Noise();
      sacudio = sacudio || (ruido && ruido->amplitudeGain > 0);
    }
    EXPECT_TRUE(sacudio) << "the camera never shook";
  }
}

INSTANTIATE_TEST_SUITE_P(Niveles, NivelJugado, ::testing::ValuesIn(caza::kNiveles),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace combate_test
