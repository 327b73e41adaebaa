// What teaches and orients the player, at every screen shape the game is laid out for: the first
// level's hint, the "Computadoras" label, the edge arrows and the mini-games' large hint stay on
// screen, cover neither the player nor a control a finger can reach, and hide no text of the HUD;
// they take no touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcesoNuevo.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "player/PlayerController.h"

namespace caza {
namespace {

using engine::UiDrawItem;
using engine::UiRect;
using engine::Vec2;

constexpr Vec2 kPantallas[] = {{640, 360},  {915, 412},   {1280, 720},
                               {1024, 768}, {2400, 1080}, {1920, 1080}};

bool Dentro(const UiRect& r, Vec2 pantalla) {
  constexpr float kHolgura = 0.5f;
  return r.x >= -kHolgura && r.y >= -kHolgura && r.x + r.w <= pantalla.x + kHolgura &&
         r.y + r.h <= pantalla.y + kHolgura;
}
bool EsDeAlguno(const engine::GameObject& o, const std::vector<std::string>& nombres) {
  for (const engine::GameObject* p = &o; p; p = p->Parent()) {
    for (const std::string& n : nombres) {
      if (p->name == n)
        return true;
    }
  }
  return false;
}

class OrientacionTest : public prueba::PruebaConDatos {
 protected:
  OrientacionTest() : PruebaConDatos("caza-orientacion") {}
  engine::World& Cargar(const char* escena, Vec2 pantalla) {
    prueba::ReiniciarProceso();
    world_ = std::make_unique<engine::World>();
    world_->GetService<engine::Ui>().SetScreenSize(pantalla.x, pantalla.y);
    EXPECT_TRUE(world_->LoadSceneNow(escena)) << escena;
    Frames(1);
    return *world_;
  }
  // Ours among the draw list's items checked against every control a finger can reach there.
  void Comprobar(const std::vector<std::string>& nuestros, Vec2 pantalla, const std::string& donde,
                 size_t esperados) {
    const engine::Ui& ui = world_->GetService<engine::Ui>();
    std::vector<const UiDrawItem*> mios, controles, textos;
    const std::vector<UiDrawItem> items = ui.DrawList();
    for (const UiDrawItem& i : items) {
      const engine::GameObject& o = i.element->Object();
      if (EsDeAlguno(o, nuestros)) {
        mios.push_back(&i);
        EXPECT_FALSE(i.element->blocksPointer) << donde << ": " << o.name << " takes touches";
        EXPECT_TRUE(Dentro(i.rect, pantalla)) << donde << ": " << o.name << " off screen";
      } else if ((i.kind == engine::UiKind::Button || i.kind == engine::UiKind::Joystick) &&
                 ui.Reachable(*i.element)) {
        controles.push_back(&i);
      } else if (i.kind == engine::UiKind::Text && !i.text.empty()) {
        textos.push_back(&i);
      }
    }
    EXPECT_GE(mios.size(), esperados) << donde;
    // Nor the player: a box of a unit around it, on screen.
    const engine::Camera* camara = engine::Camera::Main(*world_);
    const engine::GameObject* jugador = world_->Find("Player");
    ASSERT_TRUE(camara && jugador) << donde;
    const engine::Vec3 p = jugador->Position();
    const Vec2 a = camara->WorldToScreen({p.x - 0.5f, p.y + 0.5f}, pantalla, world_->Time());
    const Vec2 b = camara->WorldToScreen({p.x + 0.5f, p.y - 0.5f}, pantalla, world_->Time());
    const UiRect alrededor{a.x, a.y, b.x - a.x, b.y - a.y};
    for (const UiDrawItem* m : mios) {
      // Nor do they hide what the HUD writes; a control's label is the control's, and texts on
      // one plate are laid out together.
      for (const UiDrawItem* t : textos) {
        const engine::GameObject* padre = t->element->Object().Parent();
        if (padre == m->element->Object().Parent() || (padre && padre->Get<engine::UiButton>()))
          continue;
        EXPECT_FALSE(m->rect.Overlaps(t->rect))
            << donde << ": " << m->element->Object().name << " hides " << t->element->Object().name;
      }
      EXPECT_FALSE(m->rect.Overlaps(alrededor))
          << donde << ": " << m->element->Object().name << " covers the player";
      for (const UiDrawItem* c : controles) {
        EXPECT_FALSE(m->rect.Overlaps(c->rect)) << donde << ": " << m->element->Object().name
                                                << " covers " << c->element->Object().name;
      }
    }
  }
};

TEST_F(OrientacionTest, TheLevelsHintLabelAndArrowsCoverNoControlAtAnyShape) {
  for (Vec2 pantalla : kPantallas) {
    for (const char* nivel : {"Nivel1", "Nivel2", "Nivel3"}) {
      engine::World& w = Cargar(nivel, pantalla);
      const std::string donde = std::string(nivel) + " at " +
                                std::to_string(static_cast<int>(pantalla.x)) + "x" +
                                std::to_string(static_cast<int>(pantalla.y));
      PlayerController::Salud = 100000;  // outlives the enemies for the look
      // Every enemy awake, so the ones off screen and near are marked.
      for (int i = 1; i <= 40; ++i) {
        if (engine::GameObject* e = w.FindAny("Enemigo" + std::to_string(i))) {
          for (const auto& c : e->Components())
            c->SetEnabled(true);
        }
      }
      Esperar(1.2);  // the first hint is up
      ASSERT_TRUE(w.FindAny("CartelPista")->ActiveInScene()) << donde;
      Comprobar({"CartelPista", "ComputadorasEtiqueta", "FlechaComputadora", "MarcaEnemigo1",
                 "MarcaEnemigo2", "MarcaEnemigo3", "MarcaEnemigo4"},
                pantalla, donde, 3);
    }
  }
}

TEST_F(OrientacionTest, TheMiniGamesLargeHintCoversNoControlAtAnyShape) {
  for (Vec2 pantalla : kPantallas) {
    for (const char* juego : {"MiniJuego1", "MiniJuego2", "MiniJuego3"}) {
      Cargar(juego, pantalla);
      const std::string donde = std::string(juego) + " at " +
                                std::to_string(static_cast<int>(pantalla.x)) + "x" +
                                std::to_string(static_cast<int>(pantalla.y));
      Comprobar({"PistaMiniJuego", "FondoPistaMiniJuego"}, pantalla, donde, 2);
    }
  }
}

}  // namespace
}  // namespace caza
