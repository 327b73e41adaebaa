// The weapon shop and the skin shop over a small scene: the game manager with its save
// component, a sound manager with two counted sound templates, a weapon wheel with its locks, a
// player with its skin overlay, and both shops with their labels, marks and the menu picture.
// Each test has its own data directory; the files it starts from are written before the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProcesoNuevo.h"
#include "comun/SoundManager.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Ui.h"
#include "player/PlayerController.h"
#include "progress/CargarYGuardar.h"
#include "progress/CargarYGuardarTienda.h"
#include "progress/CargarYGuardarTiendaSkins.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"
#include "shops/SkinsTabla.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"
#include "weapons/ArmasTabla.h"
#include "weapons/RuedaDeArmasScript.h"

namespace caza {
namespace {

using engine::GameObject;
using engine::Library;
using engine::Log;
using engine::World;

constexpr const char* kError = "PruebaTiendaError";
constexpr const char* kKaching = "PruebaTiendaKaching";
constexpr bool WeaponShopSaveData::*kArmasEnArchivo[] = {
    &WeaponShopSaveData::Arma1Comprada, &WeaponShopSaveData::Arma2Comprada,
    &WeaponShopSaveData::Arma3Comprada, &WeaponShopSaveData::Arma4Comprada,
    &WeaponShopSaveData::Arma5Comprada};
constexpr bool SkinShopSaveData::*kSkinsEnArchivo[] = {
    &SkinShopSaveData::Skin1Comprada, &SkinShopSaveData::Skin2Comprada,
    &SkinShopSaveData::Skin3Comprada, &SkinShopSaveData::Skin4Comprada,
    &SkinShopSaveData::Skin5Comprada};
// Neither a skin colour nor the default white: shows whether a tint was applied.
constexpr engine::Color kSinTenir{0.5f, 0.5f, 0.5f, 1};
// The five skins' tints: turquoise, yellow, pink, green, red.
constexpr engine::Color kTinte[] = {{0, 1, 0.93333334f, 1},
                                    {1, 1, 0, 1},
                                    {1, 0.34117648f, 0.98039216f, 1},
                                    {0.27058825f, 1, 0, 1},
                                    {1, 0, 0, 1}};
engine::Color TinteDeSkin(int32_t numero) {
  return kTinte[numero - 1];
}

std::vector<std::uint8_t> LeerBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EscribirBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

struct Escena {
  bool gameManager = true;
  bool sonidos = true;
  bool rueda = true;
  bool jugador = true;
};

class TiendasTest : public prueba::PruebaConDatos {
 protected:
  TiendasTest() : PruebaConDatos("caza-tiendas") {}
  void SetUp() override {
    PruebaConDatos::SetUp();
    Log::Clear();
    Library::DefineTemplate(kError, [](GameObject& o) { o.Remove(); });
    Library::DefineTemplate(kKaching, [](GameObject& o) { o.Remove(); });
    errores0_ = Library::CopiesMade(kError);
    kachings0_ = Library::CopiesMade(kKaching);
    world_ = std::make_unique<World>();
  }

  // The files a returning player starts with.
  void Monedas(int32_t monedas) {
    EscribirBytes(Ruta("datos.dat"), EncodeSave(MainSaveData{monedas}));
  }
  void ArchivoArmas(const WeaponShopSaveData& d) {
    EscribirBytes(Ruta("datosTienda.dat"), EncodeSave(d));
  }
  void ArchivoSkins(const SkinShopSaveData& d) {
    EscribirBytes(Ruta("datosTiendaSkins.dat"), EncodeSave(d));
  }

  // Builds the scene as a scene load does (all objects, then the first frames) and runs a frame.
  void Construir(Escena e = {}) {
    world_->Build([&] {
      if (e.gameManager) {
        GameObject& o = world_->CreateObject("GameManager");
        o.Add<GameManager>();
        o.Add<CargarYGuardar>();
      }
      if (e.sonidos) {
        auto* sm = world_->CreateObject("SoundManager").Add<SoundManager>();
        sm->SonidoError = Library::FindTemplate(kError);
        sm->SonidoKaching = Library::FindTemplate(kKaching);
      }
      if (e.rueda)
        CrearRueda();
      if (e.jugador) {
        GameObject& jugador = world_->CreateObject("Player");
        GameObject& skins = world_->CreateObject("Skins", &jugador);
        skins.Add<engine::Sprite>()->color = kSinTenir;
        jugador.Add<PlayerController>()->Skins = &skins;
      }
      CrearTiendaArmas();
      CrearTiendaSkins();
    });
    Frames(1);
  }

  void CrearRueda() {
    rueda_ = world_->CreateObject("RuedaDeArmas").Add<RuedaDeArmasScript>();
    for (const ArmaFila& f : kArmas) {
      GameObject& boton = world_->CreateObject("Arma" + std::to_string(f.numero));
      rueda_->*f.boton = &boton;
      if (!f.bloqueo)
        continue;
      boton.SetActive(false);
      rueda_->*f.bloqueo = &world_->CreateObject(boton.name + "Bloqueada");
    }
  }

  // The labels as the menu's panel has them before anything is bought: item 1 shows its bought
  // label, the others their price.
  template <class Tienda, class Fila>
  void Etiquetas(Tienda& tienda, const Fila& f, const std::string& donde) {
    GameObject& comprado = world_->CreateObject(donde + f.nombreComprado);
    GameObject& valor = world_->CreateObject(donde + f.nombreValor);
    comprado.SetActive(f.numero == 1);
    valor.SetActive(f.numero != 1);
    tienda.*f.comprado = &comprado;
    tienda.*f.valor = &valor;
  }

  void CrearTiendaArmas() {
    GameObject& o = world_->CreateObject("TiendaArmas");
    armas_ = o.Add<TiendaScript>();
    o.Add<CargarYGuardarTienda>();
    for (size_t i = 0; i < kArmas.size(); ++i) {
      const ArmaFila& f = kArmas[i];
      GameObject& comprado = world_->CreateObject(std::string("Armas>") + f.tienda.comprado);
      GameObject& valor = world_->CreateObject(std::string("Armas>") + f.tienda.valor);
      comprado.SetActive(f.numero == 1);
      valor.SetActive(f.numero != 1);
      armas_->TextosComprado[i] = &comprado;
      armas_->Valores[i] = &valor;
    }
  }

  void CrearTiendaSkins() {
    GameObject& o = world_->CreateObject("TiendaSkins");
    skins_ = o.Add<TiendaSkinsScript>();
    o.Add<CargarYGuardarTiendaSkins>();
    for (const SkinFila& f : kSkins) {
      Etiquetas(*skins_, f, "Skins>");
      skins_->*f.equipada = &world_->CreateObject(f.nombreEquipada);
    }
    GameObject& marco = world_->CreateObject("PlayerSkinMarcoMenuPrincipal");
    marco.Add<engine::UiImage>()->color = kSinTenir;
    skins_->PlayerSkinMarcoMenuPrincipal = &marco;
  }

  std::filesystem::path Ruta(const char* archivo) const { return dir_ / archivo; }
  std::optional<WeaponShopSaveData> ArchivoArmas() const {
    return DecodeWeaponShopSave(LeerBytes(Ruta("datosTienda.dat"))).value;
  }
  std::optional<SkinShopSaveData> ArchivoSkins() const {
    return DecodeSkinShopSave(LeerBytes(Ruta("datosTiendaSkins.dat"))).value;
  }
  int32_t MonedasEnArchivo() const {
    auto d = DecodeMainSave(LeerBytes(Ruta("datos.dat"))).value;
    return d ? d->Monedas : -1;
  }
  int Errores() const { return Library::CopiesMade(kError) - errores0_; }
  int Kachings() const { return Library::CopiesMade(kKaching) - kachings0_; }

  static bool Activo(const engine::ObjectHandle& h) { return h && h->ActiveSelf(); }
  bool Desbloqueada(int32_t numero) const {
    const ArmaFila& f = *FilaDeArma(numero);
    return Activo(rueda_->*f.boton) && !Activo(rueda_->*f.bloqueo);
  }
  bool ArmaMostradaComprada(int32_t numero) const {
    const size_t i = static_cast<size_t>(numero - 1);
    return Activo(armas_->TextosComprado[i]) && !Activo(armas_->Valores[i]);
  }
  bool SkinMostradaComprada(int32_t numero) const {
    const SkinFila& f = *FilaDeSkin(numero);
    return Activo(skins_->*f.comprado) && !Activo(skins_->*f.valor);
  }
  // The numbers whose equipped mark shows, as digits ("4").
  std::string Marcas() const {
    std::string s;
    for (const SkinFila& f : kSkins)
      s += Activo(skins_->*f.equipada) ? std::to_string(f.numero) : "";
    return s;
  }
  engine::Color TinteJugador() const {
    return world_->FindAny("Skins")->Get<engine::Sprite>()->color;
  }
  engine::Color TinteMarco() const {
    return skins_->PlayerSkinMarcoMenuPrincipal->Get<engine::UiImage>()->color;
  }
  GameManager& Gm() const { return *GameManager::gameManager; }

  RuedaDeArmasScript* rueda_ = nullptr;
  TiendaScript* armas_ = nullptr;
  TiendaSkinsScript* skins_ = nullptr;
  int errores0_ = 0;
  int kachings0_ = 0;
};

// ---- Weapon shop

struct CasoCompra {
  int32_t numero;
  int32_t precio;
  int32_t faltan;  // coins short of the price: 0 buys with nothing left, 1 is refused
  friend void PrintTo(const CasoCompra& c, std::ostream* os) {
    *os << "Numero" << c.numero << (c.faltan ? "_UnaMonedaMenos" : "_PrecioJusto");
  }
};

class CompraArmaTest : public TiendasTest, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(CompraArmaTest, BuysWithThePriceExactlyAndRefusesOneCoinLess) {
  const CasoCompra c = GetParam();
  Monedas(c.precio - c.faltan);
  Construir();
  const std::vector<std::uint8_t> principal = LeerBytes(Ruta("datos.dat"));

  armas_->ComprarArma(c.numero);

  const bool compra = c.faltan == 0;
  EXPECT_EQ(GameManager::Monedas, compra ? 0 : c.precio - c.faltan);
  EXPECT_EQ(Gm().MonedasVisibles, GameManager::Monedas);
  EXPECT_EQ(Kachings(), compra ? 1 : 0);
  EXPECT_EQ(Errores(), compra ? 0 : 1);
  EXPECT_EQ(*FilaDeArma(c.numero)->tienda.comprada, compra);
  EXPECT_EQ(ArmaMostradaComprada(c.numero), compra);
  EXPECT_EQ(Desbloqueada(c.numero), compra);
  if (compra) {
    EXPECT_EQ(MonedasEnArchivo(), 0);
    WeaponShopSaveData esperado;
    esperado.*kArmasEnArchivo[c.numero - 1] = true;
    EXPECT_EQ(ArchivoArmas(), esperado);
    EXPECT_EQ(std::filesystem::file_size(Ruta("datosTienda.dat")), 256u);
  } else {
    EXPECT_EQ(LeerBytes(Ruta("datos.dat")), principal);
    EXPECT_FALSE(std::filesystem::exists(Ruta("datosTienda.dat")));
  }
}

INSTANTIATE_TEST_SUITE_P(Armas, CompraArmaTest,
                         ::testing::Values(CasoCompra{2, 50, 0}, CasoCompra{2, 50, 1},
                                           CasoCompra{3, 1000, 0}, CasoCompra{3, 1000, 1},
                                           CasoCompra{4, 2500, 0}, CasoCompra{4, 2500, 1},
                                           CasoCompra{5, 4000, 0}, CasoCompra{5, 4000, 1}),
                         ::testing::PrintToStringParamName());

// An owned weapon costs nothing and plays nothing, but is unlocked in the wheel again and saved;
// weapon 1 is only saved, whatever its flag says.
TEST_F(TiendasTest, PressingAnOwnedWeaponUnlocksItAgainAndSavesForFree) {
  Monedas(5000);
  ArchivoArmas({.Arma1Comprada = false, .Arma2Comprada = true});
  Construir();
  ASSERT_TRUE(Desbloqueada(2));
  rueda_->Arma2->SetActive(false);
  rueda_->Arma2Bloqueada->SetActive(true);
  std::filesystem::remove(Ruta("datosTienda.dat"));

  armas_->ComprarArma(2);
  EXPECT_TRUE(Desbloqueada(2));
  EXPECT_EQ(ArchivoArmas(), (WeaponShopSaveData{.Arma1Comprada = false, .Arma2Comprada = true}));

  std::filesystem::remove(Ruta("datosTienda.dat"));
  armas_->ComprarArma(1);
  EXPECT_FALSE(TiendaScript::Arma1Comprada);
  EXPECT_EQ(ArchivoArmas(), (WeaponShopSaveData{.Arma1Comprada = false, .Arma2Comprada = true}));
  EXPECT_TRUE(Activo(armas_->TextosComprado[0]));
  EXPECT_FALSE(Activo(armas_->Valores[0]));

  for (int32_t fuera : {0, 6, -1})
    armas_->ComprarArma(fuera);
  EXPECT_EQ(GameManager::Monedas, 5000);
  EXPECT_EQ(Kachings() + Errores(), 0);
}

TEST_F(TiendasTest, SceneStartShowsAndUnlocksExactlyTheBoughtWeapons) {
  ArchivoArmas({.Arma3Comprada = true, .Arma5Comprada = true});
  const std::vector<std::uint8_t> antes = LeerBytes(Ruta("datosTienda.dat"));
  Construir();
  for (int32_t n : {2, 3, 4, 5}) {
    const bool comprada = n == 3 || n == 5;
    EXPECT_EQ(Desbloqueada(n), comprada) << n;
    EXPECT_EQ(ArmaMostradaComprada(n), comprada) << n;
    // The others keep the scene's state: price shown, bought label hidden.
    EXPECT_EQ(Activo(armas_->Valores[static_cast<size_t>(n - 1)]), !comprada) << n;
  }
  EXPECT_TRUE(Activo(armas_->TextosComprado[0]));
  EXPECT_TRUE(Activo(rueda_->Arma1));
  EXPECT_EQ(TiendaScript::tiendaScript.Get(), armas_);
  EXPECT_EQ(LeerBytes(Ruta("datosTienda.dat")), antes);
  EXPECT_EQ(Kachings() + Errores(), 0);
}

// The menu has no wheel: the buy still sets the flag and saves, and the wheel of the next scene
// unlocks the weapon when its shop starts.
TEST_F(TiendasTest, ABuyWithoutAWheelUnlocksTheWeaponInTheNextScenesWheel) {
  Monedas(50);
  Construir({.rueda = false});
  armas_->ComprarArma(2);
  EXPECT_TRUE(TiendaScript::Arma2Comprada);
  EXPECT_TRUE(ArchivoArmas()->Arma2Comprada);
  EXPECT_EQ(GameManager::Monedas, 0);

  world_ = std::make_unique<World>();
  Construir();
  EXPECT_TRUE(Desbloqueada(2));
  EXPECT_FALSE(Desbloqueada(3));
}

// Without a current game manager a buy is refused before any coin moves; without a sound manager
// it goes through in silence. Either way no coin is taken without the weapon and its file.
TEST_F(TiendasTest, AMissingGameManagerRefusesTheBuyAMissingSoundManagerOnlySilencesIt) {
  Construir({.gameManager = false});
  GameManager::Monedas = 5000;
  armas_->ComprarArma(2);
  EXPECT_FALSE(TiendaScript::Arma2Comprada);
  EXPECT_FALSE(std::filesystem::exists(Ruta("datosTienda.dat")));
  EXPECT_EQ(GameManager::Monedas, 5000);
  EXPECT_EQ(Kachings() + Errores(), 0);
  EXPECT_EQ(Log::Count("TiendaScript: no current GameManager"), 1);

  world_ = std::make_unique<World>();
  Monedas(50);
  CargarYGuardar::primeraVez = true;
  Construir({.sonidos = false});
  armas_->ComprarArma(2);
  EXPECT_TRUE(TiendaScript::Arma2Comprada);
  EXPECT_TRUE(ArchivoArmas()->Arma2Comprada);
  EXPECT_EQ(GameManager::Monedas, 0);
  EXPECT_EQ(MonedasEnArchivo(), 0);
}

TEST_F(TiendasTest, DeletingTheWeaponShopLeavesOnlyTheRevolverInMemoryAndFile) {
  ArchivoArmas({.Arma1Comprada = false, .Arma2Comprada = true, .Arma4Comprada = true});
  Construir();
  armas_->BorrarPartidaTienda();
  EXPECT_TRUE(TiendaScript::Arma1Comprada);
  for (int32_t n : {2, 3, 4, 5})
    EXPECT_FALSE(*FilaDeArma(n)->tienda.comprada) << n;
  EXPECT_EQ(ArchivoArmas(), WeaponShopSaveData{});
  // The wheel is the next scene's business.
  EXPECT_TRUE(Desbloqueada(2));
}

// The file is read by member name once per process, and written whole in the stored layout.
TEST_F(TiendasTest, ShopFilesLoadOncePerProcessAndAreWrittenByteExact) {
  ArchivoArmas({.Arma3Comprada = true});
  ArchivoSkins({.UltimaSkinSeleccionada = 2, .Skin2Comprada = true});
  Construir();
  EXPECT_FALSE(CargarYGuardarTienda::primeraVezTienda);
  EXPECT_FALSE(CargarYGuardarTiendaSkins::primeraVezTienda);
  EXPECT_TRUE(TiendaScript::Arma3Comprada);
  EXPECT_EQ(TiendaSkinsScript::UltimaSkinSeleccionada, 2);
  EXPECT_EQ(LeerBytes(Ruta("datosTiendaSkins.dat")),
            EncodeSave(SkinShopSaveData{.UltimaSkinSeleccionada = 2, .Skin2Comprada = true}));

  // Changed on disk while the game runs: the next scene keeps what is in memory.
  ArchivoArmas({});
  world_ = std::make_unique<World>();
  Construir();
  EXPECT_TRUE(TiendaScript::Arma3Comprada);
  armas_->ComprarArma(1);
  EXPECT_EQ(LeerBytes(Ruta("datosTienda.dat")),
            EncodeSave(WeaponShopSaveData{.Arma3Comprada = true}));
  EXPECT_EQ(std::filesystem::file_size(Ruta("datosTienda.dat")), 256u);
}

// ---- Skin shop

class CompraSkinTest : public TiendasTest, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(CompraSkinTest, BuysAndEquipsWithThePriceExactlyAndRefusesOneCoinLess) {
  const CasoCompra c = GetParam();
  const SkinFila& skin = *FilaDeSkin(c.numero);
  Monedas(c.precio - c.faltan);
  Construir();
  // The scene start equipped skin 1 and wrote the file.
  const std::vector<std::uint8_t> archivo = LeerBytes(Ruta("datosTiendaSkins.dat"));
  ASSERT_EQ(archivo.size(), 261u);

  skins_->ComprarSkin(c.numero);

  const bool compra = c.faltan == 0;
  const int32_t puesta = compra ? c.numero : 1;
  EXPECT_EQ(GameManager::Monedas, compra ? 0 : c.precio - c.faltan);
  EXPECT_EQ(Kachings(), compra ? 1 : 0);
  EXPECT_EQ(Errores(), compra ? 0 : 1);
  EXPECT_EQ(*skin.comprada, compra);
  EXPECT_EQ(SkinMostradaComprada(c.numero), compra);
  EXPECT_EQ(TiendaSkinsScript::UltimaSkinSeleccionada, puesta);
  EXPECT_EQ(Marcas(), std::to_string(puesta));
  EXPECT_EQ(TinteJugador(), TinteDeSkin(puesta));
  EXPECT_EQ(TinteMarco(), TinteDeSkin(puesta));
  if (compra) {
    EXPECT_EQ(MonedasEnArchivo(), 0);
    SkinShopSaveData esperado{.UltimaSkinSeleccionada = c.numero};
    esperado.*kSkinsEnArchivo[c.numero - 1] = true;
    EXPECT_EQ(ArchivoSkins(), esperado);
  } else {
    EXPECT_EQ(LeerBytes(Ruta("datosTiendaSkins.dat")), archivo);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, CompraSkinTest,
                         ::testing::Values(CasoCompra{2, 50, 0}, CasoCompra{2, 50, 1},
                                           CasoCompra{3, 100, 0}, CasoCompra{3, 100, 1},
                                           CasoCompra{4, 150, 0}, CasoCompra{4, 150, 1},
                                           CasoCompra{5, 200, 0}, CasoCompra{5, 200, 1}),
                         ::testing::PrintToStringParamName());

TEST_F(TiendasTest, SceneStartWithSkinFourEquippedTintsItAndRewritesTheFile) {
  // Loaded earlier in this process; the file has gone since.
  CargarYGuardarTiendaSkins::primeraVezTienda = false;
  TiendaSkinsScript::UltimaSkinSeleccionada = 4;
  TiendaSkinsScript::Skin1Comprada = true;
  TiendaSkinsScript::Skin4Comprada = true;
  Construir();
  EXPECT_EQ(TinteJugador(), (engine::Color{69 / 255.0f, 1, 0, 1}));
  EXPECT_EQ(TinteJugador().r, 0.27058825f);
  EXPECT_EQ(TinteMarco(), TinteJugador());
  EXPECT_EQ(Marcas(), "4");
  EXPECT_TRUE(SkinMostradaComprada(4));
  EXPECT_FALSE(SkinMostradaComprada(2));
  EXPECT_EQ(TiendaSkinsScript::tiendaSkinsScript.Get(), skins_);
  EXPECT_EQ(LeerBytes(Ruta("datosTiendaSkins.dat")),
            EncodeSave(SkinShopSaveData{.UltimaSkinSeleccionada = 4, .Skin4Comprada = true}));
  EXPECT_EQ(Kachings() + Errores(), 0);
}

// Pressing a bought skin moves the mark and the tint to it for free; skin 1 always equips, even
// with its flag cleared; pressing the equipped skin again re-tints and rewrites the file.
TEST_F(TiendasTest, PressingABoughtSkinEquipsItWithoutSoundOrCoins) {
  Monedas(1000);
  ArchivoSkins({.UltimaSkinSeleccionada = 3, .Skin1Comprada = false, .Skin3Comprada = true});
  Construir();
  ASSERT_EQ(Marcas(), "3");

  skins_->ComprarSkin(1);
  EXPECT_EQ(Marcas(), "1");
  EXPECT_EQ(TinteJugador(), TinteDeSkin(1));
  EXPECT_EQ(TinteMarco(), TinteDeSkin(1));
  EXPECT_FALSE(TiendaSkinsScript::Skin1Comprada);

  skins_->ComprarSkin(3);
  EXPECT_EQ(Marcas(), "3");
  EXPECT_EQ(TinteMarco(), TinteDeSkin(3));

  world_->FindAny("Skins")->Get<engine::Sprite>()->color = kSinTenir;
  std::filesystem::remove(Ruta("datosTiendaSkins.dat"));
  skins_->ComprarSkin(3);
  EXPECT_EQ(TinteJugador(), TinteDeSkin(3));
  EXPECT_EQ(ArchivoSkins(),
            (SkinShopSaveData{
                .UltimaSkinSeleccionada = 3, .Skin1Comprada = false, .Skin3Comprada = true}));

  skins_->ComprarSkin(9);
  EXPECT_EQ(Marcas(), "3");
  EXPECT_EQ(GameManager::Monedas, 1000);
  EXPECT_EQ(Kachings() + Errores(), 0);
}

// A file the game never writes: the equipped skin is not bought, so the first frame tries to buy
// it at its price.
TEST_F(TiendasTest, AFileEquippingAnUnboughtSkinBuysItAtTheSceneStart) {
  Monedas(250);
  ArchivoSkins({.UltimaSkinSeleccionada = 3});
  Construir();
  EXPECT_EQ(Kachings(), 1);
  EXPECT_EQ(GameManager::Monedas, 150);
  EXPECT_TRUE(TiendaSkinsScript::Skin3Comprada);
  EXPECT_EQ(Marcas(), "3");
  EXPECT_EQ(TinteJugador(), TinteDeSkin(3));
}

TEST_F(TiendasTest, DeletingTheSkinShopLeavesOnlySkinOneBoughtAndEquipped) {
  ArchivoSkins({.UltimaSkinSeleccionada = 5, .Skin2Comprada = true, .Skin5Comprada = true});
  Construir();
  skins_->BorrarPartidaTiendaSkins();
  EXPECT_EQ(TiendaSkinsScript::UltimaSkinSeleccionada, 1);
  EXPECT_TRUE(TiendaSkinsScript::Skin1Comprada);
  EXPECT_FALSE(TiendaSkinsScript::Skin2Comprada);
  EXPECT_FALSE(TiendaSkinsScript::Skin5Comprada);
  EXPECT_EQ(ArchivoSkins(), SkinShopSaveData{});
  // Tint and marks are left to the next scene.
  EXPECT_EQ(Marcas(), "5");
}

TEST_F(TiendasTest, ASkinBuyWithoutAGameManagerIsRefusedBeforeAnyCoinMoves) {
  Construir({.gameManager = false});
  GameManager::Monedas = 5000;
  const std::vector<std::uint8_t> archivo = LeerBytes(Ruta("datosTiendaSkins.dat"));
  skins_->ComprarSkin(2);
  EXPECT_FALSE(TiendaSkinsScript::Skin2Comprada);
  EXPECT_EQ(TiendaSkinsScript::UltimaSkinSeleccionada, 1);
  EXPECT_EQ(LeerBytes(Ruta("datosTiendaSkins.dat")), archivo);
  EXPECT_EQ(GameManager::Monedas, 5000);
  EXPECT_EQ(Log::Count("TiendaSkinsScript: no current GameManager"), 1);
}

}  // namespace
}  // namespace caza
