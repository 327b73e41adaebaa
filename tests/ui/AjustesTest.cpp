// The player's settings: the preferences file beside the saves (missing or damaged: defaults and
// a log line), the left-handed HUD as a mirror of whatever the layout is, and the floating
// joystick starting where the thumb lands in its half of the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"
#include "progress/Preferencias.h"
#include "ui/AjustesScript.h"
#include "ui/CanvasScript.h"
#include "ui/EspejoHud.h"

namespace caza {
namespace {

namespace fs = std::filesystem;
using engine::UiRect;
using engine::Vec2;

// Screen rectangles equal up to float round-off.
::testing::AssertionResult Igual(const UiRect& a, const UiRect& b) {
  constexpr float kTolerancia = 0.01f;
  const bool igual = std::abs(a.x - b.x) < kTolerancia && std::abs(a.y - b.y) < kTolerancia &&
                     std::abs(a.w - b.w) < kTolerancia && std::abs(a.h - b.h) < kTolerancia;
  if (igual)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.w << ", " << a.h << ") against (" << b.x << ", "
         << b.y << ", " << b.w << ", " << b.h << ")";
}

// The text as UTF-16 little-endian with its byte-order mark, as some editors save it.
std::string Utf16(std::string_view texto) {
  std::string out = "\xff\xfe";
  for (char c : texto) {
    out += c;
    out += '\0';
  }
  return out;
}

class AjustesTest : public prueba::PruebaConDatos {
 protected:
  AjustesTest() : PruebaConDatos("caza-ajustes") {}
  void SetUp() override {
    PruebaConDatos::SetUp();
    engine::Log::Clear();
  }
  void Escribir(const std::string& texto) {
    std::ofstream(dir_ / kArchivoPreferencias, std::ios::binary) << texto;
  }
  std::string Leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  engine::World& Cargar(const char* escena) {
    world_ = std::make_unique<engine::World>();
    EXPECT_TRUE(world_->LoadSceneNow(escena));
    Frames(1);
    return *world_;
  }
  AjustesScript& Ajustes() { return *AjustesScript::ajustesScript.Get(); }
  engine::Ui& Ui() { return world_->GetService<engine::Ui>(); }
  UiRect Rect(const char* nombre) {
    engine::GameObject* o = world_->Find(nombre);
    EXPECT_NE(o, nullptr) << nombre;
    return o ? Ui().ScreenRect(*o->Get<engine::UiElement>()) : UiRect{};
  }
  engine::UiJoystick& Stick() { return *world_->Find("Joystick")->Get<engine::UiJoystick>(); }
  void Pulsar(int64_t id, Vec2 p) {
    Ui().PointerDown(id, p.x, p.y);
    Frames(1);
  }
  void Soltar(int64_t id, Vec2 p) {
    Ui().PointerUp(id, p.x, p.y);
    Frames(1);
  }
};

TEST_F(AjustesTest, TheFileRoundTripsAndMissingNamesKeepTheirDefaults) {
  const Preferencias p{.manoIzquierda = true,
                       .joystickFlotante = true,
                       .volumenMusica = 0,
                       .volumenEfectos = 7,
                       .pistaDispararVista = true};
  std::string motivo;
  EXPECT_EQ(LeerPreferencias(EscribirPreferencias(p), motivo), p);
  // A file from before the hints were kept: its settings hold and no hint counts as seen.
  const auto sinPistas = LeerPreferencias(
      "manoIzquierda 0\njoystickFlotante 1\nvolumenMusica 4\nvolumenEfectos 9\n", motivo);
  ASSERT_TRUE(sinPistas.has_value()) << motivo;
  EXPECT_EQ(*sinPistas,
            (Preferencias{.joystickFlotante = true, .volumenMusica = 4, .volumenEfectos = 9}));
  // An older file without the volumes, with comments, blank lines, Windows line ends and a
  // name a later version added.
  const auto viejo = LeerPreferencias("# a\r\n\r\nmanoIzquierda 1\r\nbrillo 3\n", motivo);
  ASSERT_TRUE(viejo.has_value()) << motivo;
  EXPECT_EQ(*viejo, (Preferencias{.manoIzquierda = true}));
}

TEST_F(AjustesTest, DamagedTextIsRefusedWithItsReason) {
  struct Caso {
    const char* que;
    std::string texto;
  };
  const std::vector<Caso> casos = {
      {"a flag out of range", "manoIzquierda 2\n"},
      {"a volume past the top", "volumenMusica 11\n"},
      {"a negative volume", "volumenEfectos -1\n"},
      {"no value", "joystickFlotante\n"},
      {"trailing junk", "volumenMusica 5x\n"},
      {"a name twice", "volumenMusica 5\nvolumenMusica 6\n"},
      {"binary junk", std::string("manoIzquierda \0\xff\x01", 17)},
      {"garbage", "\x8f\x03zq!! ##\n%%%\n"},
      {"cut in half", "# Preferencias\nmanoIzquierda 1\nvolumenMu"},
      {"cut after a value", "manoIzquierda 1\nvolumenMusica 1"},
      {"UTF-16", Utf16("manoIzquierda 1\nvolumenMusica 4\n")},
  };
  for (const Caso& c : casos) {
    std::string motivo;
    EXPECT_FALSE(LeerPreferencias(c.texto, motivo).has_value()) << c.que;
    EXPECT_FALSE(motivo.empty()) << c.que;
  }
}

// What the game does with the file at start: a missing or damaged one gives the defaults and a
// line in the log; a good one is used. Either way the play goes on.
TEST_F(AjustesTest, AMissingOrDamagedFileGivesTheDefaultsWithALogLine) {
  struct Caso {
    const char* que;
    const char* texto;  // null: no file
    const char* linea;
    Preferencias esperadas;
  };
  const std::vector<Caso> casos = {
      {"missing", nullptr, "preferences: no file", {}},
      {"damaged", "manoIzquierda 1\nvolumenMusica 99\n", "is damaged", {}},
      {"empty", "", "", {}},
      {"good",
       "manoIzquierda 1\nvolumenMusica 4\n",
       "",
       {.manoIzquierda = true, .volumenMusica = 4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::ReiniciarProceso();
    engine::Log::Clear();
    prueba::AvisosEsperados avisos;
    fs::remove(dir_ / kArchivoPreferencias);
    if (c.texto)
      Escribir(c.texto);
    Cargar("Menu");
    EXPECT_EQ(AjustesScript::Actuales(), c.esperadas);
    if (*c.linea) {
      EXPECT_EQ(engine::Log::Count(c.linea), 1);
    }
    // A damaged file is a warning, and a copy of it kept aside; a missing one only a note.
    if (c.texto && *c.linea) {
      EXPECT_THAT(avisos.Lineas(), ::testing::ElementsAre(
                                       ::testing::HasSubstr(c.linea),
                                       ::testing::HasSubstr("preferences: a copy of the damaged")));
    } else {
      EXPECT_THAT(avisos.Lineas(), ::testing::IsEmpty());
    }
    EXPECT_FLOAT_EQ(world_->GetService<engine::Audio>().MusicVolume(),
                    static_cast<float>(c.esperadas.volumenMusica) / Preferencias::kVolumenMaximo);
  }
}

// A damaged file is told at the default log level, and kept aside before anything replaces it.
TEST_F(AjustesTest, ADamagedFileIsWarnedOfAndKeptAsideBeforeItIsReplaced) {
  const std::vector<std::pair<const char*, std::string>> casos = {
      {"garbage", "\x8f\x03zq!! ##\n%%%\n"},
      {"cut in half", "# Preferencias del jugador\nmanoIzquierda 1\nvolumenMu"},
      {"UTF-16", Utf16("manoIzquierda 1\nvolumenMusica 4\n")},
  };
  const fs::path archivo = dir_ / kArchivoPreferencias;
  const fs::path aparte = dir_ / (std::string(kArchivoPreferencias) + ".ilegible");
  for (const auto& [que, texto] : casos) {
    SCOPED_TRACE(que);
    prueba::ReiniciarProceso();
    fs::remove(aparte);
    Escribir(texto);
    prueba::AvisosEsperados avisos;  // keeps only warnings and errors
    Cargar("Menu");
    EXPECT_EQ(avisos.Contar("is damaged"), 1);
    EXPECT_EQ(avisos.Contar("preferences: a copy of the damaged"), 1);
    EXPECT_EQ(AjustesScript::Actuales(), Preferencias{});
    EXPECT_EQ(Leer(aparte), texto);
    Ajustes().CambiarManoIzquierda();
    std::string motivo;
    EXPECT_EQ(LeerPreferencias(Leer(archivo), motivo), Preferencias{.manoIzquierda = true});
    EXPECT_EQ(Leer(aparte), texto);
  }
}

// The settings go to their own file beside the saves and never touch the three save files; the
// mute stays out of it. They are read once per process, so a later scene keeps what was chosen.
TEST_F(AjustesTest, SettingsKeepToTheirOwnFile) {
  Cargar("Menu");
  Frames(1);
  std::vector<std::pair<fs::path, std::string>> partidas;
  for (const auto& e : fs::directory_iterator(dir_))
    partidas.emplace_back(e.path(), Leer(e.path()));
  ASSERT_FALSE(partidas.empty());

  Ajustes().CambiarManoIzquierda();
  Ajustes().BajarMusica();
  Ajustes().BajarEfectos();
  CanvasScript::canvasScript->SilenciarJuego();
  for (const auto& [ruta, bytes] : partidas)
    EXPECT_EQ(Leer(ruta), bytes) << ruta << " changed";
  std::string motivo;
  EXPECT_EQ(LeerPreferencias(Leer(dir_ / kArchivoPreferencias), motivo),
            (Preferencias{.manoIzquierda = true, .volumenMusica = 9, .volumenEfectos = 9}));
  EXPECT_EQ(Leer(dir_ / kArchivoPreferencias).find("ilenc"), std::string::npos);
  EXPECT_FLOAT_EQ(world_->GetService<engine::Audio>().EffectsVolume(), 0.9f);

  // Volumes stop at their ends.
  for (int i = 0; i < 12; ++i)
    Ajustes().SubirMusica();
  EXPECT_EQ(AjustesScript::VolumenMusica, Preferencias::kVolumenMaximo);
  fs::remove(dir_ / kArchivoPreferencias);
  Cargar("Nivel1");
  EXPECT_TRUE(AjustesScript::ManoIzquierda);
}

TEST_F(AjustesTest, MirroringAnElementFlipsItsPlacementAndTwiceGivesItBack) {
  struct Caso {
    const char* que;
    engine::UiAnchor ancla;
    Vec2 desplazamiento;
    engine::UiAnchor espejo;
  };
  const std::vector<Caso> casos = {
      {"bottom left", engine::UiAnchor::BottomLeft, {80, -80}, engine::UiAnchor::BottomRight},
      {"top right", engine::UiAnchor::TopRight, {-40, 40}, engine::UiAnchor::TopLeft},
      {"bottom centre, off to one side",
       engine::UiAnchor::Bottom,
       {-200, 0},
       engine::UiAnchor::Bottom},
  };
  const UiRect padre{0, 0, 1920, 1080};
  for (const Caso& c : casos) {
    engine::UiText e;
    e.align = engine::UiAlign::Left;
    e.Place(c.ancla, c.desplazamiento, {300, 100});
    const UiRect antes = e.Resolve(padre);
    EspejarHorizontal(e);
    const UiRect despues = e.Resolve(padre);
    EXPECT_FLOAT_EQ(despues.x, padre.w - antes.x - antes.w) << c.que;
    EXPECT_FLOAT_EQ(despues.y, antes.y) << c.que;
    EXPECT_EQ(e.align, engine::UiAlign::Right) << c.que;
    engine::UiText esperado;
    esperado.Place(c.espejo, {-c.desplazamiento.x, c.desplazamiento.y}, {300, 100});
    EXPECT_EQ(e.Resolve(padre), esperado.Resolve(padre)) << c.que;
    EspejarHorizontal(e);
    EXPECT_EQ(e.Resolve(padre), antes) << c.que;
    EXPECT_EQ(e.align, engine::UiAlign::Left) << c.que;
  }
  // A stretched element stays as it was.
  engine::UiPanel lleno;
  lleno.Stretch(20);
  const UiRect antes = lleno.Resolve(padre);
  EspejarHorizontal(lleno);
  EXPECT_EQ(lleno.Resolve(padre), antes);
}

// The left-handed level: every control sits where the mirror of the usual layout puts it, at a
// wide and at a narrow screen, the wheel keeps its slots in order, and switching back (from the
// pause panel, mid-level) restores the layout exactly.
TEST_F(AjustesTest, TheLeftHandedHudIsTheMirrorOfTheUsualOne) {
  const char* kControles[] = {"Joystick",   "BotonDisparar", "BotonCuchillo", "RuedaDeArmas",
                              "BotonPausa", "PlacaSalud",    "PlacaMunicion"};
  for (Vec2 pantalla : {Vec2{1280, 720}, Vec2{915, 412}}) {
    SCOPED_TRACE(pantalla.x);
    prueba::ReiniciarProceso();
    Cargar("Nivel1");
    Ui().SetScreenSize(pantalla.x, pantalla.y);
    std::vector<UiRect> diestro;
    for (const char* n : kControles)
      diestro.push_back(Rect(n));
    const UiRect arma1 = Rect("Arma1"), arma2 = Rect("Arma2Bloqueada");

    Ajustes().CambiarManoIzquierda();
    for (size_t i = 0; i < std::size(kControles); ++i) {
      const UiRect r = Rect(kControles[i]);
      const UiRect& d = diestro[i];
      EXPECT_TRUE(Igual(r, {pantalla.x - d.x - d.w, d.y, d.w, d.h})) << kControles[i];
    }
    EXPECT_LT(Rect("Arma1").y, Rect("Arma2Bloqueada").y) << "the slots keep their order";
    EXPECT_LT(Rect("SaludEtiqueta").x, Rect("SaludText").x) << "a label before its value";
    EXPECT_GT(Rect("Joystick").Centre().x, pantalla.x / 2) << "the stick is on the right";

    Ajustes().CambiarManoIzquierda();
    for (size_t i = 0; i < std::size(kControles); ++i)
      EXPECT_TRUE(Igual(Rect(kControles[i]), diestro[i])) << kControles[i];
    EXPECT_TRUE(Igual(Rect("Arma1"), arma1));
    EXPECT_TRUE(Igual(Rect("Arma2Bloqueada"), arma2));
  }
}

// The floating stick, through the settings: the thumb lands anywhere in the stick's half and the
// stick starts there; the other half and the buttons over it are not the stick's. Left-handed,
// the half is the right one. A saved choice holds from the scene's first frame.
TEST_F(AjustesTest, TheFloatingStickStartsWhereTheThumbLandsInItsHalf) {
  Escribir("joystickFlotante 1\n");
  Cargar("Nivel1");
  Ui().SetScreenSize(1280, 720);
  const UiRect reposo = Rect("Joystick");
  const Vec2 pulgar{400, 300};
  Pulsar(1, pulgar);
  ASSERT_TRUE(Stick().Held());
  const float escala = 720.0f / 1080.0f;
  const Vec2 inicio = reposo.Centre() + Stick().Origin() * escala;
  EXPECT_NEAR(inicio.x, pulgar.x, 0.01f);
  EXPECT_NEAR(inicio.y, pulgar.y, 0.01f);
  EXPECT_EQ(Stick().Horizontal(), 0.0f);
  Soltar(1, pulgar);
  EXPECT_EQ(Stick().Origin(), (Vec2{}));

  // The fire button, on the other side, still fires; a thumb there does not take the stick.
  Pulsar(2, {1000, 300});
  EXPECT_FALSE(Stick().Held());
  Soltar(2, {1000, 300});

  Ajustes().CambiarManoIzquierda();
  Pulsar(3, {400, 300});
  EXPECT_FALSE(Stick().Held()) << "left-handed, the left half is the buttons'";
  Soltar(3, {400, 300});
  Pulsar(4, {900, 300});
  EXPECT_TRUE(Stick().Held());
  Soltar(4, {900, 300});

  // Switched off, a press away from the stick does nothing and one on it starts at its centre.
  Ajustes().CambiarJoystickFlotante();
  Pulsar(5, {900, 300});
  EXPECT_FALSE(Stick().Held());
  Soltar(5, {900, 300});
  const Vec2 centro = Rect("Joystick").Centre();
  Pulsar(6, centro);
  EXPECT_TRUE(Stick().Held());
  EXPECT_EQ(Stick().Origin(), (Vec2{}));
}

}  // namespace
}  // namespace caza
