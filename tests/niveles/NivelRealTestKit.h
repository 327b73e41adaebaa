#pragma once
// A real level as the game builds it from its map, and a player walked through it by the
// joystick: the shortest way over the map's floor, cell to cell (no diagonal steps), around all
// that would stop or move it on the way (walls, obstacles, the solid bases of whole barrels, the
// reset areas). Tests that want no fight park the enemies, as dead ones are parked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/props/BarrilScript.h"
#include "niveles/Mapa.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {

/// A map cell: column from the left, row from the top.
struct Celda {
  int x = 0, y = 0;
  friend bool operator==(Celda, Celda) = default;
};

class NivelRealTest : public CombateTest, public ::testing::WithParamInterface<std::string_view> {
 protected:
  static constexpr Vec3 kAparcamiento{-17.4f, 33.4f, 0};
  // The player runs 0.1 units a physics step.
  static constexpr float kLlegada = 0.06f;  // along a leg: there, within half a step
  static constexpr float kAdelanto = 0.1f;  // how far ahead on the leg it steers

  std::string Nivel() const { return std::string(GetParam()); }
  /// Reads the level's map and loads the level (its first frame run).
  void CargarNivel() {
    mapa = caza::CargarMapa(Nivel());
    ASSERT_TRUE(mapa.avisos.empty());
    Cargar(Nivel().c_str());
  }

  Celda CeldaDe(Vec2 p) const {
    return {static_cast<int>(std::floor(p.x - mapa.limites.minimo.x)),
            static_cast<int>(std::floor(mapa.limites.maximo.y - p.y))};
  }
  Vec2 Centro(Celda c) const { return mapa.Celda(c.x, c.y).Centro(); }

  /// Floor the player may cross: no wall or obstacle, no whole barrel, no reset area.
  bool Libre(Celda c) const {
    if (!mapa.Transitable(c.x, c.y))
      return false;
    for (const caza::AreaDeReinicio& r : mapa.reinicios) {
      const Vec2 p = Centro(c);
      if (p.x > r.area.minimo.x && p.x < r.area.maximo.x && p.y > r.area.minimo.y &&
          p.y < r.area.maximo.y)
        return false;
    }
    for (GameObject* o : world->Objects()) {
      const auto* base = o->Get<engine::CapsuleCollider2D>();
      if (o->Get<BarrilScript>() && !o->Removed() && base && base->Enabled() &&
          CeldaDe(o->Position().XY()) == c)
        return false;
    }
    return true;
  }

  /// The shortest way from `desde` to `hasta` over free cells, both ends included; empty when
  /// there is none.
  std::vector<Celda> Camino(Celda desde, Celda hasta) const {
    const auto indice = [&](Celda c) { return static_cast<size_t>(c.y * mapa.ancho + c.x); };
    std::vector<int> previa(static_cast<size_t>(mapa.ancho * mapa.alto), -2);
    std::deque<Celda> abiertas{desde};
    previa[indice(desde)] = -1;
    while (!abiertas.empty()) {
      const Celda c = abiertas.front();
      abiertas.pop_front();
      if (c == hasta)
        break;
      for (Celda d : {Celda{1, 0}, Celda{-1, 0}, Celda{0, 1}, Celda{0, -1}}) {
        const Celda n{c.x + d.x, c.y + d.y};
        if (!mapa.Transitable(n.x, n.y) || previa[indice(n)] != -2 || (!(n == hasta) && !Libre(n)))
          continue;
        previa[indice(n)] = static_cast<int>(indice(c));
        abiertas.push_back(n);
      }
    }
    if (!mapa.Transitable(hasta.x, hasta.y) || previa[indice(hasta)] == -2)
      return {};
    std::vector<Celda> camino;
    for (int i = static_cast<int>(indice(hasta)); i != -1; i = previa[static_cast<size_t>(i)])
      camino.insert(camino.begin(), {i % mapa.ancho, i / mapa.ancho});
    return camino;
  }

  engine::UiJoystick& Stick() {
    engine::UiJoystick* j = world->GetService<engine::Ui>().FindJoystick();
    EXPECT_NE(j, nullptr);
    return *j;
  }
  Vec2 PosJugador() { return Objeto("Player").Position().XY(); }

  /// Walks the player by the stick along the shortest way to `destino`: to the centre of its own
  /// cell, along the cells' centres and on to `destino` itself, keeping to each leg's line (the
  /// player's box leaves a few hundredths of a unit in a row of floor), and lets go of the stick
  /// there. False when there is no way or the player is not there within `limite` seconds.
  bool Caminar(Vec2 destino, double limite = 90) {
    // The opening fade covers the stick for a moment.
    for (int i = 0; i < 300 && !world->GetService<engine::Ui>().Reachable(Stick()); ++i)
      Frames(1);
    std::vector<Vec2> puntos{PosJugador()};
    for (Celda c : Camino(CeldaDe(PosJugador()), CeldaDe(destino)))
      puntos.push_back(Centro(c));
    if (puntos.size() < 2)
      return false;
    puntos.push_back(destino);
    size_t tramo = 1;
    for (double t = 0; t < limite && tramo < puntos.size(); t += kFrame) {
      // Steer for a point a step ahead on the leg's line, so a step off it is made up at once.
      const Vec2 a = puntos[tramo - 1], b = puntos[tramo];
      const float largo = (b - a).Length();
      const Vec2 u = largo > 0 ? (b - a) * (1 / largo) : Vec2{};
      const Vec2 r = PosJugador() - a;
      const float hecho = r.x * u.x + r.y * u.y;
      if (largo - hecho < kLlegada) {
        ++tramo;
        continue;
      }
      const Vec2 falta = a + u * std::min(largo, hecho + kAdelanto) - PosJugador();
      // The push is read in this frame and moves the player at the next physics step: one
      // frame's push, then the stick let go until that step has come.
      Stick().SetInput(falta * (1 / falta.Length()));
      Frames(1);
      Stick().Release();
      Frames(1);
      t += kFrame;
    }
    Stick().Release();
    Frames(2);
    return (PosJugador() - destino).Length() < 2 * kLlegada;
  }
  /// Pushes the stick along `direccion` for one frame: the player turns that way.
  void Mirar(Vec2 direccion) {
    Stick().SetInput(direccion);
    Frames(1);
    Stick().Release();
    Frames(2);
  }
  void Disparar() {
    ASSERT_TRUE(world->GetService<engine::Ui>().ClickButton("BotonDisparar"));
    Frames(1);
  }

  /// The level's enemies in the weapons' order.
  std::vector<GameObject*> Enemigos() {
    std::vector<GameObject*> out;
    for (const engine::ObjectHandle& h : Armas().Enemigos) {
      if (h && h->Get<EnemyController>())
        out.push_back(h.Get());
    }
    return out;
  }
  /// Every enemy but `salvo` put out of the fight: deactivated at the parking point, as a dead
  /// one is, so no zone wakes it and the weapons never aim at it.
  void AparcarEnemigos(const GameObject* salvo = nullptr) {
    for (GameObject* e : Enemigos()) {
      if (e == salvo)
        continue;
      e->SetPosition(kAparcamiento);
      e->SetActive(false);
    }
  }

  caza::Mapa mapa;
};

}  // namespace combate_test
