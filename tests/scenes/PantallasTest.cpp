// Every scene and panel of the game laid out at the four screen shapes it is made for: no two
// controls a finger can reach overlap, every control and text stays on screen, every text fits
// its box in the pixel font with no missing glyph, and the HUD reads at phone size.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProcesoNuevo.h"
#include "platform/assets/PixelFont.h"
#include "platform/core/GameObject.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"
#include "ui/EspejoHud.h"

namespace caza {
namespace {

using engine::UiDrawItem;
using engine::UiRect;
using engine::Vec2;

constexpr Vec2 kPantallas[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {500, 720}};
constexpr Vec2 kTelefono{1280, 720};
constexpr float kDedo = 96;     // screen pixels of the smallest touch target
constexpr int kMayusculas = 7;  // font pixels of a capital
constexpr float kLegible = 28;  // screen pixels of a HUD capital at phone size

struct Vista {
  const char* escena;
  const char* panel;  // shown over the scene, or null
};
constexpr Vista kVistas[] = {
    {"Menu", nullptr},
    {"Menu", "PanelConfirmarBorrado"},
    {"Menu", "PanelTiendaArmas"},
    {"Menu", "PanelTiendaSkins"},
    {"Nivel1", nullptr},
    {"Nivel2", nullptr},
    {"Nivel3", nullptr},
    {"Nivel1", "PanelPausa"},
    {"Nivel1", "PanelGameOver"},
    {"Nivel1", "Computador"},
    {"Menu", "PanelRecompensa"},
    {"Menu", "PanelAjustes"},
    {"Nivel1", "PanelAjustes"},
    {"MiniJuego1", nullptr},
    {"MiniJuego2", nullptr},
    {"MiniJuego3", nullptr},
    {"MiniJuego1", "PantallaMiniJuegoCompletado"},
    {"MiniJuego1", "PantallaGameOver"},
};

const engine::PixelFont& Fuente() {
  static const engine::PixelFont fuente = [] {
    engine::PixelFont f;
    std::string error;
    EXPECT_TRUE(f.Load(std::string(CAZA_DATA_DIR) + "/art/font.glyphs", &error)) << error;
    return f;
  }();
  return fuente;
}

bool Solapan(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Dentro(const UiRect& r, Vec2 pantalla) {
  constexpr float kHolgura = 0.5f;
  return r.x >= -kHolgura && r.y >= -kHolgura && r.x + r.w <= pantalla.x + kHolgura &&
         r.y + r.h <= pantalla.y + kHolgura;
}
bool EsDe(const engine::GameObject& o, const engine::GameObject& ancestro) {
  for (const engine::GameObject* p = &o; p; p = p->Parent()) {
    if (p == &ancestro)
      return true;
  }
  return false;
}
std::string Nombre(const UiDrawItem& i) {
  return i.element->Object().name;
}

class PantallasTest : public prueba::PruebaConDatos {
 protected:
  PantallasTest() : PruebaConDatos("caza-pantallas") {}
  engine::World& Cargar(const std::string& escena) {
    world_.reset();
    world_ = std::make_unique<engine::World>();
    EXPECT_TRUE(world_->LoadSceneNow(escena)) << escena;
    Frames(1);
    return *world_;
  }
  // The draw list at `pantalla`, after a frame for the layout to follow the shape.
  std::vector<UiDrawItem> Dibujar(Vec2 pantalla) {
    engine::Ui& ui = world_->GetService<engine::Ui>();
    ui.SetScreenSize(pantalla.x, pantalla.y);
    Frames(1);
    return ui.DrawList();
  }
};

TEST_F(PantallasTest, NoControlsOverlapAndEveryTextFitsAtEveryShape) {
  for (const Vista& v : kVistas) {
    for (Vec2 pantalla : kPantallas) {
      prueba::ReiniciarProceso();
      engine::World& w = Cargar(v.escena);
      engine::GameObject* panel = v.panel ? w.FindAny(v.panel) : nullptr;
      if (v.panel) {
        ASSERT_TRUE(panel) << v.panel;
        panel->SetActive(true);
      }
      const std::vector<UiDrawItem> items = Dibujar(pantalla);
      const engine::Ui& ui = w.GetService<engine::Ui>();
      const std::string donde = std::string(v.escena) +
                                (v.panel ? std::string("+") + v.panel : "") + " at " +
                                std::to_string(static_cast<int>(pantalla.x)) + "x" +
                                std::to_string(static_cast<int>(pantalla.y));
      std::vector<const UiDrawItem*> controles;
      for (const UiDrawItem& i : items) {
        const bool control = i.kind == engine::UiKind::Button || i.kind == engine::UiKind::Joystick;
        if (control && ui.Reachable(*i.element))
          controles.push_back(&i);
        // An open panel is over everything: nothing covers its own buttons.
        if (control && panel && EsDe(i.element->Object(), *panel)) {
          EXPECT_TRUE(ui.Reachable(*i.element)) << donde << ": " << Nombre(i) << " is covered";
        }
        if (i.kind == engine::UiKind::Text && !i.text.empty()) {
          const auto fit = Fuente().FitIn(i.text, i.fontSize, i.rect.w, i.rect.h);
          EXPECT_LE(fit.width, i.rect.w + 0.5f)
              << donde << ": " << Nombre(i) << " '" << i.text << "'";
          EXPECT_LE(fit.height, i.rect.h + 0.5f) << donde << ": " << Nombre(i);
          EXPECT_TRUE(Dentro(i.rect, pantalla)) << donde << ": " << Nombre(i) << " off screen";
        }
      }
      for (size_t a = 0; a < controles.size(); ++a) {
        EXPECT_TRUE(Dentro(controles[a]->rect, pantalla)) << donde << ": " << Nombre(*controles[a]);
        for (size_t b = a + 1; b < controles.size(); ++b) {
          const auto& oa = controles[a]->element->Object();
          const auto& ob = controles[b]->element->Object();
          if (EsDe(oa, ob) || EsDe(ob, oa))
            continue;
          EXPECT_FALSE(Solapan(controles[a]->rect, controles[b]->rect))
              << donde << ": " << oa.name << " and " << ob.name;
        }
        if (pantalla.x == kTelefono.x && pantalla.y == kTelefono.y) {
          EXPECT_GE(controles[a]->rect.w, kDedo) << donde << ": " << Nombre(*controles[a]);
          EXPECT_GE(controles[a]->rect.h, kDedo) << donde << ": " << Nombre(*controles[a]);
        }
      }
    }
  }
}

TEST_F(PantallasTest, TheMenusTitleCoinsSoundAndHintKeepApartAtEveryShape) {
  const char* const kPiezas[] = {"Titulo", "MonedasTiendaText", "BotonSilenciar",
                                 "BotonSilenciarTexto", "InstruccionesDePlacasMadre"};
  for (Vec2 pantalla : kPantallas) {
    Cargar("Menu");
    std::vector<UiDrawItem> piezas;
    for (const UiDrawItem& i : Dibujar(pantalla)) {
      for (const char* p : kPiezas) {
        if (Nombre(i) == p)
          piezas.push_back(i);
      }
    }
    ASSERT_EQ(piezas.size(), std::size(kPiezas)) << pantalla.x << "x" << pantalla.y;
    for (size_t a = 0; a < piezas.size(); ++a) {
      EXPECT_TRUE(Dentro(piezas[a].rect, pantalla)) << Nombre(piezas[a]);
      for (size_t b = a + 1; b < piezas.size(); ++b) {
        EXPECT_FALSE(Solapan(piezas[a].rect, piezas[b].rect))
            << pantalla.x << "x" << pantalla.y << ": " << Nombre(piezas[a]) << " and "
            << Nombre(piezas[b]);
      }
    }
  }
}

TEST_F(PantallasTest, HudNumbersAndLabelsReadAtPhoneSize) {
  Cargar("Nivel1");
  int vistos = 0;
  for (const UiDrawItem& i : Dibujar(kTelefono)) {
    const std::string n = Nombre(i);
    if (n != "SaludText" && n != "SaludEtiqueta" && n != "MunicionText" &&
        n != "MunicionEtiqueta" && n != "MonedasText" && n != "ComputadorasHackeadasTextGUI")
      continue;
    ++vistos;
    const auto fit =
        Fuente().FitIn(i.text.empty() ? "888" : i.text, i.fontSize, i.rect.w, i.rect.h);
    EXPECT_GE(fit.scale * kMayusculas, kLegible) << n;
  }
  EXPECT_EQ(vistos, 6);
}

// Every text of every scene, shown or not, and the ones the game writes later: the sound off,
// the advert removal bought, the motherboard goal reached.
TEST_F(PantallasTest, EveryGameTextHasItsGlyphs) {
  int meta = 0;
  for (bool despues : {false, true}) {
    for (const std::string& escena : engine::Library::SceneNames()) {
      if (escena.starts_with("Prueba"))
        continue;
      prueba::ReiniciarProceso();
      CanvasScript::Silenciar = despues;
      GameManager::AnunciosEliminadosComprado = despues;
      GameManager::ComputadorasHackeadasTotales = despues ? 150 : 0;
      engine::World& w = Cargar(escena);
      for (engine::GameObject* o : w.Objects()) {
        const auto* t = o->Get<engine::UiText>();
        if (!t)
          continue;
        meta += t->text.find("Felicidades") != std::string::npos;
        EXPECT_EQ(Fuente().Missing(t->text), U"")
            << escena << ": " << o->name << " '" << t->text << "'";
      }
    }
  }
  EXPECT_GT(meta, 0) << "the motherboard goal message was not written";
}

// Away from the map's edges the view keeps the player in its middle: no control covers it there,
// at any shape, right- or left-handed.
TEST_F(PantallasTest, NoControlCoversThePlayerInTheMiddleOfTheView) {
  for (bool zurdo : {false, true}) {
    for (Vec2 pantalla : kPantallas) {
      prueba::ReiniciarProceso();
      engine::World& w = Cargar("Nivel1");
      if (zurdo)
        EspejarHud(*w.FindAny("Canvas"), w.FindAny("Controles"));
      engine::GameObject* jugador = w.FindAny("Player");
      ASSERT_NE(jugador, nullptr);
      jugador->SetPosition(Vec2{0, 0});            // the middle of the hall, far from every edge
      w.FindAny("BotonHackear")->SetActive(true);  // as by a computer
      Dibujar(pantalla);
      const std::vector<UiDrawItem> items = Dibujar(pantalla);
      const engine::Camera* camara = engine::Camera::Main(w);
      ASSERT_NE(camara, nullptr);
      // Where the player's hurt box, about its sprite's size, lands on the screen.
      const engine::Bounds2D b =
          jugador->FindChild("HurtPlayer")->Get<engine::BoxCollider2D>()->Bounds();
      const Vec2 a = camara->WorldToScreen(b.center - b.size * 0.5f, pantalla, w.Time());
      const Vec2 c = camara->WorldToScreen(b.center + b.size * 0.5f, pantalla, w.Time());
      const UiRect suyo{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x),
                        std::fabs(c.y - a.y)};
      ASSERT_GT(suyo.w, 0);
      const engine::Ui& ui = w.GetService<engine::Ui>();
      for (const UiDrawItem& i : items) {
        const bool control = i.kind == engine::UiKind::Button || i.kind == engine::UiKind::Joystick;
        if (control && ui.Reachable(*i.element)) {
          EXPECT_FALSE(Solapan(i.rect, suyo))
              << Nombre(i) << " covers the player at " << pantalla.x << "x" << pantalla.y
              << (zurdo ? ", left-handed" : "");
        }
      }
    }
  }
}

// The left-handed layout mirrors the HUD where the layout put it; a change of shape moves the
// controls to their places for the new shape, still mirrored.
TEST_F(PantallasTest, TheLeftHandedHudStaysMirroredAcrossAChangeOfShape) {
  engine::World& w = Cargar("Nivel1");
  Dibujar(kTelefono);
  auto* canvas = w.FindAny("Canvas");
  EspejarHud(*canvas, w.FindAny("Controles"));
  auto centro = [&](const char* nombre) {
    const auto* e = w.FindAny(nombre)->Get<engine::UiElement>();
    return w.GetService<engine::Ui>().ScreenRect(*e).Centre();
  };
  constexpr Vec2 kEstrecha{500, 720};
  for (Vec2 pantalla : {kEstrecha, kTelefono}) {
    Dibujar(pantalla);
    // Joystick on the right, fire button on the left, the wheel's first slot on the right half.
    EXPECT_GT(centro("Joystick").x, pantalla.x / 2) << pantalla.x;
    EXPECT_LT(centro("BotonDisparar").x, pantalla.x / 2) << pantalla.x;
    EXPECT_EQ(w.FindAny("MunicionText")->Get<engine::UiText>()->align, engine::UiAlign::Left);
    if (pantalla.x == kEstrecha.x) {
      EXPECT_GT(centro("RuedaDeArmas").x, pantalla.x / 2);
    }
  }
}

}  // namespace
}  // namespace caza
