// Every scene and panel of the game laid out at the screen shapes it is played on, from the
// smallest phone to a wide screen and a phone held upright: no two controls a finger can reach
// overlap, none is cut by the screen's edge or smaller than a fingertip, nothing is drawn over
// them, every text fits its box in the pixel font with no missing glyph (a button's label on one
// line, at its full size), and no control covers the player's surroundings in a level or the
// obstacles' lanes in a mini-game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProcesoNuevo.h"
#include "platform/assets/PixelArt.h"
#include "platform/assets/PixelFont.h"
#include "platform/core/GameObject.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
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

constexpr Vec2 kPantallas[] = {{640, 360},  {915, 412},   {1280, 720},  {1024, 768}, {2400, 1080},
                               {1280, 800}, {1920, 1200}, {2560, 1080}, {412, 915}};
constexpr Vec2 kTelefono{1280, 720};
// A fingertip on a phone: 48 logical pixels on a screen 360 logical pixels high, so a control's
// share of the screen's short side (the height, or three quarters of the width on a screen
// narrower than 4:3) is at least 48/360.
constexpr float kAltoDeTelefono = 360, kDedo = 48;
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
    {"Menu", "PanelRecompensa"},
    {"Menu", "PanelAjustes"},
    {"Nivel1", nullptr},
    {"Nivel2", nullptr},
    {"Nivel3", nullptr},
    {"Nivel1", "BotonHackear"},
    {"Nivel1", "PanelPausa"},
    {"Nivel1", "PanelGameOver"},
    {"Nivel1", "Computador"},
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

const engine::ArtLibrary& Arte() {
  static const engine::ArtLibrary arte =
      engine::LoadArtDirectory(std::string(CAZA_DATA_DIR) + "/art");
  return arte;
}
// Where the front end puts the pixels of `i`: art kept at whole pixels is drawn at its own size,
// which is not the element's rectangle.
UiRect Dibujado(const UiDrawItem& i) {
  if (i.kind == engine::UiKind::Text || i.image.empty() || i.artScale <= 0 || i.slice > 0)
    return i.rect;
  const std::string nombre(i.image);
  const size_t barra = nombre.find('/');
  const engine::ArtSprite* s = Arte().Find(nombre.substr(0, barra));
  if (!s || s->frames.empty())
    return i.rect;
  const engine::ArtFrame* f =
      barra == std::string::npos ? &s->frames.front() : s->Find(nombre.substr(barra + 1));
  if (!f)
    return i.rect;
  return engine::WholeArtRect(i, f->image.width, f->image.height);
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
std::string Forma(Vec2 pantalla) {
  return std::to_string(static_cast<int>(pantalla.x)) + "x" +
         std::to_string(static_cast<int>(pantalla.y));
}
// Logical pixels on a phone 360 high of `pixeles` screen pixels of `pantalla`.
float Logicos(float pixeles, Vec2 pantalla) {
  return pixeles * kAltoDeTelefono / std::min(pantalla.y, pantalla.x * 3 / 4);
}
bool EsControl(const UiDrawItem& i) {
  return i.kind == engine::UiKind::Button || i.kind == engine::UiKind::Joystick;
}
// Where the world rectangle from `a` to `b` lands on the screen.
UiRect EnPantalla(const engine::World& w, Vec2 a, Vec2 b, Vec2 pantalla) {
  const engine::Camera* camara = engine::Camera::Main(w);
  EXPECT_NE(camara, nullptr);
  const Vec2 p = camara->WorldToScreen(a, pantalla, w.Time());
  const Vec2 q = camara->WorldToScreen(b, pantalla, w.Time());
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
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
  // The draw list at `pantalla`, once the scene's fade is over and the layout follows the shape.
  std::vector<UiDrawItem> Dibujar(Vec2 pantalla) {
    engine::Ui& ui = world_->GetService<engine::Ui>();
    ui.SetScreenSize(pantalla.x, pantalla.y);
    Frames(30);
    return ui.DrawList();
  }
  // The reachable controls of the draw list.
  std::vector<const UiDrawItem*> Controles(const std::vector<UiDrawItem>& items) {
    const engine::Ui& ui = world_->GetService<engine::Ui>();
    std::vector<const UiDrawItem*> out;
    for (const UiDrawItem& i : items) {
      if (EsControl(i) && ui.Reachable(*i.element))
        out.push_back(&i);
    }
    return out;
  }
};

TEST_F(PantallasTest, ControlsKeepApartOnScreenAtAFingertipAndEveryTextFitsAtEveryShape) {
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
                                Forma(pantalla);
      const std::vector<const UiDrawItem*> controles = Controles(items);
      // Held upright, the card asking to turn the phone takes every touch.
      if (pantalla.y > pantalla.x) {
        const engine::GameObject* aviso = w.FindAny("AvisoGirar");
        ASSERT_NE(aviso, nullptr) << donde;
        EXPECT_TRUE(aviso->ActiveInScene()) << donde;
        for (const UiDrawItem* c : controles)
          ADD_FAILURE() << donde << ": " << Nombre(*c) << " reachable beside the card";
      }
      for (size_t n = 0; n < items.size(); ++n) {
        const UiDrawItem& i = items[n];
        // An open panel is over everything: nothing covers its own buttons.
        if (EsControl(i) && panel && EsDe(i.element->Object(), *panel) && pantalla.x > pantalla.y) {
          EXPECT_TRUE(ui.Reachable(*i.element)) << donde << ": " << Nombre(i) << " is covered";
        }
        // Upright, all but the card lies dimmed behind it.
        const engine::GameObject* aviso = w.FindAny("AvisoGirar");
        const bool tapado = pantalla.y > pantalla.x && aviso && !EsDe(i.element->Object(), *aviso);
        if (!tapado && i.color.a > 0 && i.kind != engine::UiKind::Text) {
          EXPECT_TRUE(Dentro(Dibujado(i), pantalla))
              << donde << ": " << Nombre(i) << " drawn past the edge";
        }
        if (i.kind != engine::UiKind::Text || i.text.empty() || tapado)
          continue;
        const auto fit = Fuente().FitIn(i.text, i.fontSize, i.rect.w, i.rect.h);
        EXPECT_LE(fit.width, i.rect.w + 0.5f)
            << donde << ": " << Nombre(i) << " '" << i.text << "'";
        EXPECT_LE(fit.height, i.rect.h + 0.5f) << donde << ": " << Nombre(i);
        EXPECT_TRUE(Dentro(i.rect, pantalla)) << donde << ": " << Nombre(i) << " off screen";
        // A button's label, and the settings' volume between its buttons: one line, as large as
        // it asks.
        const engine::GameObject* padre = i.element->Object().Parent();
        const std::string nombre = Nombre(i);
        if ((padre && padre->Get<engine::UiButton>()) || nombre == "TextoMusica" ||
            nombre == "TextoEfectos") {
          const auto libre = Fuente().FitIn(i.text, i.fontSize, 1e6f, 1e6f);
          EXPECT_EQ(fit.lines.size(), 1u) << donde << ": " << Nombre(i) << " '" << i.text << "'";
          EXPECT_EQ(fit.scale, libre.scale)
              << donde << ": " << Nombre(i) << " '" << i.text << "' shrinks";
        }
      }
      for (size_t a = 0; a < controles.size(); ++a) {
        const UiDrawItem& c = *controles[a];
        const auto& oa = c.element->Object();
        EXPECT_TRUE(Dentro(c.rect, pantalla)) << donde << ": " << oa.name << " cut by the edge";
        EXPECT_GE(Logicos(c.rect.w, pantalla), kDedo - 0.01f) << donde << ": " << oa.name;
        EXPECT_GE(Logicos(c.rect.h, pantalla), kDedo - 0.01f) << donde << ": " << oa.name;
        for (size_t b = a + 1; b < controles.size(); ++b) {
          const auto& ob = controles[b]->element->Object();
          if (EsDe(oa, ob) || EsDe(ob, oa))
            continue;
          EXPECT_FALSE(c.rect.Overlaps(controles[b]->rect))
              << donde << ": " << oa.name << " and " << ob.name;
        }
        // Drawn over a control: only its own label and icons, and its group's own marks (a
        // weapon slot's highlight). A hint, a pointer or a label never lies on one.
        const auto at =
            std::find_if(items.begin(), items.end(), [&](const UiDrawItem& i) { return &i == &c; });
        for (auto it = at + 1; it != items.end(); ++it) {
          const auto& o = it->element->Object();
          const bool visto = it->color.a > 0 && it->kind != engine::UiKind::Panel;
          if (!visto || EsDe(o, oa) || EsDe(oa, o) || o.Parent() == oa.Parent() ||
              !c.rect.Overlaps(it->rect))
            continue;
          ADD_FAILURE() << donde << ": " << o.name << " drawn over " << oa.name;
        }
      }
    }
  }
}

// The menu's texts keep apart from each other and from its buttons.
TEST_F(PantallasTest, TheMenusTextsKeepApartAtEveryShape) {
  const char* const kPiezas[] = {"Titulo", "MonedasTiendaText", "BotonSilenciarTexto",
                                 "ComputadorasHackeadasTotales", "InstruccionesDePlacasMadre"};
  for (Vec2 pantalla : kPantallas) {
    if (pantalla.y > pantalla.x)
      continue;
    Cargar("Menu");
    const std::vector<UiDrawItem> items = Dibujar(pantalla);
    std::vector<const UiDrawItem*> piezas = Controles(items);
    const size_t controles = piezas.size();
    for (const UiDrawItem& i : items) {
      for (const char* p : kPiezas) {
        if (Nombre(i) == p)
          piezas.push_back(&i);
      }
    }
    ASSERT_EQ(piezas.size(), controles + std::size(kPiezas)) << Forma(pantalla);
    for (size_t a = controles; a < piezas.size(); ++a) {
      EXPECT_TRUE(Dentro(piezas[a]->rect, pantalla)) << Nombre(*piezas[a]);
      for (size_t b = 0; b < piezas.size(); ++b) {
        const auto& oa = piezas[a]->element->Object();
        const auto& ob = piezas[b]->element->Object();
        if (b == a || (b > a ? false : b >= controles) || EsDe(oa, ob))
          continue;
        EXPECT_FALSE(piezas[a]->rect.Overlaps(piezas[b]->rect))
            << Forma(pantalla) << ": " << oa.name << " and " << ob.name;
      }
    }
  }
}

// The player in its colour and an enemy stand beside the menu's buttons, not behind them.
TEST_F(PantallasTest, TheMenusShowcaseStandsBesideItsButtons) {
  constexpr Vec2 kMedioCuerpo{0.5f, 0.5f};  // world units round a sprite's centre
  for (Vec2 pantalla : kPantallas) {
    if (pantalla.y > pantalla.x)
      continue;
    engine::World& w = Cargar("Menu");
    const std::vector<UiDrawItem> items = Dibujar(pantalla);
    for (const char* nombre : {"Player", "EnemigoDelMenu"}) {
      const engine::GameObject* o = w.FindAny(nombre);
      ASSERT_NE(o, nullptr) << nombre;
      const Vec2 p = o->Position().XY();
      const UiRect suyo = EnPantalla(w, p - kMedioCuerpo, p + kMedioCuerpo, pantalla);
      EXPECT_TRUE(Dentro(suyo, pantalla)) << nombre << " at " << Forma(pantalla);
      for (const UiDrawItem& i : items) {
        if ((EsControl(i) || (i.kind == engine::UiKind::Text && !i.text.empty())) &&
            i.rect.Overlaps(suyo))
          ADD_FAILURE() << Nombre(i) << " covers " << nombre << " at " << Forma(pantalla);
      }
    }
  }
}

// The coin counter of the menu is drawn at one size whatever the balance.
TEST_F(PantallasTest, TheMenusCoinCounterKeepsOneSizeWhateverTheNumber) {
  for (Vec2 pantalla : kPantallas) {
    engine::World& w = Cargar("Menu");
    auto* texto = w.FindAny("MonedasTiendaText")->Get<engine::UiText>();
    Dibujar(pantalla);
    const UiRect r = w.GetService<engine::Ui>().ScreenRect(*texto);
    const float letra = texto->fontSize * r.h / texto->size.y;
    const auto poco = Fuente().FitIn("Monedas: 0", letra, r.w, r.h);
    const auto mucho = Fuente().FitIn("Monedas: -2147483648", letra, r.w, r.h);
    EXPECT_EQ(mucho.scale, poco.scale) << Forma(pantalla);
    EXPECT_EQ(mucho.lines.size(), 1u) << Forma(pantalla);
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

// The HUD's texts stand on dark plates drawn under them, so the play behind never washes them
// out.
TEST_F(PantallasTest, HudTextsStandOnPlates) {
  engine::World& w = Cargar("Nivel1");
  const std::vector<UiDrawItem> items = Dibujar(kTelefono);
  for (const char* nombre : {"SaludText", "SaludEtiqueta", "MunicionText", "MunicionEtiqueta",
                             "MonedasText", "ComputadorasHackeadasTextGUI"}) {
    const auto texto = std::find_if(items.begin(), items.end(),
                                    [&](const UiDrawItem& i) { return Nombre(i) == nombre; });
    ASSERT_NE(texto, items.end()) << nombre;
    const bool enPlaca = std::any_of(items.begin(), texto, [&](const UiDrawItem& i) {
      const bool oscura = i.color.r + i.color.g + i.color.b < 0.3f && i.color.a >= 0.5f;
      const UiRect& p = i.rect;
      const UiRect& t = texto->rect;
      return i.kind == engine::UiKind::Image && oscura && p.x <= t.x && p.y <= t.y &&
             p.x + p.w >= t.x + t.w && p.y + p.h >= t.y + t.h;
    });
    EXPECT_TRUE(enPlaca) << nombre;
  }
  (void)w;
}

// The HUD's groups of texts, the hint's card among them, keep apart at every shape.
TEST_F(PantallasTest, TheHudsPlatesKeepApartAtEveryShape) {
  const char* const kPlacas[] = {"PlacaMonedas", "PlacaSalud", "PlacaComputadoras", "PlacaMunicion",
                                 "CartelPista"};
  for (Vec2 pantalla : kPantallas) {
    if (pantalla.y > pantalla.x)
      continue;
    engine::World& w = Cargar("Nivel1");
    w.FindAny("CartelPista")->SetActive(true);
    Dibujar(pantalla);
    const engine::Ui& ui = w.GetService<engine::Ui>();
    std::vector<UiRect> sitios;
    for (const char* nombre : kPlacas) {
      const engine::GameObject* o = w.FindAny(nombre);
      ASSERT_NE(o, nullptr) << nombre;
      sitios.push_back(ui.ScreenRect(*o->Get<engine::UiElement>()));
      EXPECT_TRUE(Dentro(sitios.back(), pantalla)) << nombre << " at " << Forma(pantalla);
    }
    for (size_t a = 0; a < sitios.size(); ++a) {
      for (size_t b = a + 1; b < sitios.size(); ++b) {
        EXPECT_FALSE(sitios[a].Overlaps(sitios[b]))
            << kPlacas[a] << " and " << kPlacas[b] << " at " << Forma(pantalla);
      }
    }
  }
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

// Away from the map's edges the view keeps the player in its middle: no control covers a box
// round it, 2.5 units to each side and 3 above and below, at any shape, right- or left-handed.
TEST_F(PantallasTest, NoControlCoversThePlayersSurroundingsInALevel) {
  constexpr Vec2 kAlrededor{2.5f, 3.0f};
  for (bool zurdo : {false, true}) {
    for (Vec2 pantalla : kPantallas) {
      if (pantalla.y > pantalla.x)
        continue;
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
      const Vec2 p = jugador->Position().XY();
      const UiRect suyo = EnPantalla(w, p - kAlrededor, p + kAlrededor, pantalla);
      ASSERT_GT(suyo.w, 0);
      for (const UiDrawItem* c : Controles(items)) {
        EXPECT_FALSE(c->rect.Overlaps(suyo))
            << Nombre(*c) << " covers the player's surroundings at " << Forma(pantalla)
            << (zurdo ? ", left-handed" : "");
      }
    }
  }
}

// The mini-games' controls keep off the band the obstacles and the player cross: the jump's
// from the ground to the top of the jump, the flip's between its two floors, the corridor's
// between its walls.
TEST_F(PantallasTest, NoControlCoversAMiniGamesLanes) {
  struct Carril {
    const char* escena;
    float abajo, arriba;  // world units
  };
  constexpr Carril kCarriles[] = {
      {"MiniJuego1", -3.0f, 0.5f}, {"MiniJuego2", -3.0f, 3.0f}, {"MiniJuego3", -2.0f, 2.0f}};
  for (const Carril& k : kCarriles) {
    for (Vec2 pantalla : kPantallas) {
      if (pantalla.y > pantalla.x)
        continue;
      engine::World& w = Cargar(k.escena);
      const std::vector<UiDrawItem> items = Dibujar(pantalla);
      const UiRect banda = EnPantalla(w, {-100, k.abajo}, {100, k.arriba}, pantalla);
      const std::vector<const UiDrawItem*> controles = Controles(items);
      EXPECT_FALSE(controles.empty()) << k.escena;
      for (const UiDrawItem* c : controles) {
        EXPECT_FALSE(c->rect.Overlaps(banda))
            << Nombre(*c) << " covers the lanes of " << k.escena << " at " << Forma(pantalla);
      }
    }
  }
}

// The left-handed layout mirrors the HUD where the layout put it, at every shape.
TEST_F(PantallasTest, TheLeftHandedHudStaysMirroredAcrossAChangeOfShape) {
  engine::World& w = Cargar("Nivel1");
  Dibujar(kTelefono);
  auto* canvas = w.FindAny("Canvas");
  EspejarHud(*canvas, w.FindAny("Controles"));
  auto centro = [&](const char* nombre) {
    const auto* e = w.FindAny(nombre)->Get<engine::UiElement>();
    return w.GetService<engine::Ui>().ScreenRect(*e).Centre();
  };
  for (Vec2 pantalla : {Vec2{915, 412}, Vec2{1024, 768}, kTelefono}) {
    Dibujar(pantalla);
    // Joystick on the right, fire button and the weapons on the left.
    EXPECT_GT(centro("Joystick").x, pantalla.x / 2) << Forma(pantalla);
    EXPECT_LT(centro("BotonDisparar").x, pantalla.x / 2) << Forma(pantalla);
    EXPECT_LT(centro("RuedaDeArmas").x, pantalla.x / 2) << Forma(pantalla);
    EXPECT_EQ(w.FindAny("MunicionText")->Get<engine::UiText>()->align, engine::UiAlign::Right);
  }
}

// Held upright, the card asks to turn the phone: a running level pauses behind it and is still
// paused, its panel open, once the card goes; a mini-game stands frozen and runs on; the menu
// only shows the card.
TEST_F(PantallasTest, TheCardAskingToTurnThePhonePausesWhatRunsBehindIt) {
  constexpr Vec2 kDePie{412, 915};
  constexpr Vec2 kTumbado{915, 412};
  struct Caso {
    const char* escena;
    bool pausaAbierta;    // the pause panel is open once the card goes
    float escalaDespues;  // the time scale then
  };
  constexpr Caso kCasos[] = {{"Nivel1", true, 0}, {"MiniJuego1", false, 1}, {"Menu", false, 1}};
  for (const Caso& k : kCasos) {
    engine::World& w = Cargar(k.escena);
    Dibujar(kTumbado);
    const engine::GameObject* aviso = w.FindAny("AvisoGirar");
    ASSERT_NE(aviso, nullptr) << k.escena;
    EXPECT_FALSE(aviso->ActiveInScene()) << k.escena;
    EXPECT_EQ(w.TimeScale(), 1) << k.escena;
    Dibujar(kDePie);
    EXPECT_TRUE(aviso->ActiveInScene()) << k.escena;
    EXPECT_EQ(w.TimeScale(), k.escena == std::string("Menu") ? 1 : 0) << k.escena;
    Dibujar(kTumbado);
    EXPECT_FALSE(aviso->ActiveInScene()) << k.escena;
    EXPECT_EQ(w.TimeScale(), k.escalaDespues) << k.escena;
    const engine::GameObject* pausa = w.FindAny("PanelPausa");
    EXPECT_EQ(pausa && pausa->ActiveInScene(), k.pausaAbierta) << k.escena;
  }
}

}  // namespace
}  // namespace caza
