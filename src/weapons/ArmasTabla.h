#pragma once
// The five weapons, one row each and each row whole: first the numbers a designer tunes (price,
// ammunition, fire interval, the projectile's speed and damage), then how the weapon shows in the
// shop, then the wiring: names, fields, the art in hand, the projectile, the wheel slot with its
// lock, and the canvas's selection flag.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "progress/EstadoTiendas.h"
#include "weapons/Proyectiles.h"

namespace caza {

class WeaponsScript;
class RuedaDeArmasScript;

/// A weapon's element of one of `C`'s per-weapon arrays (`Campo` tells which), reached as
/// `script->*campo` the way a member pointer reaches a named member. The table fills it from the
/// row's place; empty where the weapon has none (the revolver's slot has no lock).
template <class C, int Campo>
struct ElementoDeArma {
  int32_t indice = -1;
  explicit constexpr operator bool() const { return indice >= 0; }
};

/// A weapon's class-level ammunition count, in WeaponsScript's per-weapon array.
struct MunicionDeArma {
  int32_t indice = -1;
  int32_t& operator*() const;
  operator int32_t*() const { return &**this; }
};

/// The numbers of a weapon, the ones a designer tunes.
struct ArmaAjustes {
  int32_t precio;           ///< Coins in the weapon shop; 0: owned from the start, never sold.
  int32_t municionInicial;  ///< What a fresh process holds.
  int32_t recargaPorCaja;   ///< Added by one ammunition box.
  float intervalo;          ///< Seconds between shots.
  float speed;              ///< The projectile's world units per second.
  float dano;               ///< The projectile's "DanoEnemy" per hit.
};

/// How a weapon shows in the weapon shop: its card's name, the shop's two labels and the
/// class-level bought flag, each with the name its field is registered by.
struct ArmaEnTienda {
  const char* nombre;          ///< The weapon's name on its card.
  const char* comprado;        ///< The bought label's field.
  const char* valor;           ///< The price label's field.
  const char* nombreComprada;  ///< The bought flag's field...
  bool* comprada;              ///< ...and the flag.
};

/// The projectile a weapon fires: its kind, its art and collider and its sound.
struct DisparoFila {
  TipoProyectil tipo;
  const char* arte;    ///< Sprite of the flying projectile; empty for a shell (its pellets show).
  engine::Vec2 caja;   ///< Collider size, world units.
  const char* sonido;  ///< Template of the firing sound.
  const char* clip;    ///< The firing sound's clip.
};

struct ArmaFila {
  int32_t numero;
  ArmaAjustes ajustes;
  ArmaEnTienda tienda;
  const char* arma;            ///< Name of the weapon object and of its field.
  const char* firePoint;       ///< Name of the fire point and of its field.
  const char* plantilla;       ///< Name of the projectile template and of its field.
  const char* municionNombre;  ///< Name of the class-level ammunition field.
  ElementoDeArma<WeaponsScript, 0> objeto = {};
  ElementoDeArma<WeaponsScript, 1> puntoDeDisparo = {};
  ElementoDeArma<WeaponsScript, 2> proyectil = {};
  MunicionDeArma municion = {};
  const char* imagen;   ///< The weapon's art in hand.
  float boca;           ///< World units from the grip (the art's pivot) to the muzzle.
  engine::Vec2 agarre;  ///< Where it is held, from WeaponsPadre: the hand, or the shoulder.
  DisparoFila disparo;
  const char* iconoRueda;        ///< The weapon drawn side-on, on its wheel slot and in the shop.
  engine::Vec2 tamanoRueda;      ///< That icon's size in art pixels.
  const char* casilla;           ///< Name of the wheel slot's button and of its field.
  const char* casillaBloqueada;  ///< Name of the slot's lock and of its field; none: never locked.
  ElementoDeArma<RuedaDeArmasScript, 0> boton = {};
  ElementoDeArma<RuedaDeArmasScript, 1> bloqueo = {};  ///< None: never locked.
  const char* seleccion;                               ///< The canvas's class-level selection flag.
  bool seleccionadaAlInicio;
  const char* resalte;  ///< The canvas's highlight image.
};

// Where the weapons are held, from WeaponsPadre: at the hands, or the bazooka on the shoulder,
// clear of the face.
inline constexpr engine::Vec2 kMano{0, -0.08f};
inline constexpr engine::Vec2 kHombro{0, 0.05f};

// The wiring into the scripts' per-weapon arrays follows from a row's place, so a row never names
// a script's member.
template <size_t N>
constexpr std::array<ArmaFila, N> Cablear(std::array<ArmaFila, N> filas) {
  for (size_t i = 0; i < N; ++i) {
    const auto indice = static_cast<int32_t>(i);
    ArmaFila& f = filas[i];
    f.objeto.indice = f.puntoDeDisparo.indice = f.proyectil.indice = indice;
    f.municion.indice = f.boton.indice = indice;
    f.bloqueo.indice = f.casillaBloqueada ? indice : -1;
  }
  return filas;
}

inline constexpr auto kArmas = Cablear(std::to_array<ArmaFila>({
    {.numero = 1,
     .ajustes = {.precio = 0,
                 .municionInicial = 300,
                 .recargaPorCaja = 10,
                 .intervalo = 0.25f,
                 .speed = 14.0f,
                 .dano = 10.0f},
     .tienda = {.nombre = "Revólver",
                .comprado = "TextoCompradoArma1",
                .valor = "ValorSkin1",
                .nombreComprada = "Arma1Comprada",
                .comprada = &EstadoTienda::Arma1Comprada},
     .arma = "Revolver",
     .firePoint = "RevolverFirePoint",
     .plantilla = "BulletRevolver",
     .municionNombre = "MunicionRevolver",
     .imagen = "revolver",
     .boca = 0.375f,
     .agarre = kMano,
     .disparo = {.tipo = TipoProyectil::Bala,
                 .arte = "bullet",
                 .caja = {0.45f, 0.2f},
                 .sonido = "SonidoRevolver",
                 .clip = "revolver"},
     .iconoRueda = "wheel_revolver",
     .tamanoRueda = {20, 12},
     .casilla = "Arma1",
     .casillaBloqueada = nullptr,
     .seleccion = "Arma1RevolverSeleccionada",
     .seleccionadaAlInicio = true,
     .resalte = "RevolverImage"},
    {.numero = 2,
     .ajustes = {.precio = 50,
                 .municionInicial = 150,
                 .recargaPorCaja = 10,
                 .intervalo = 0.4f,
                 .speed = 9.0f,
                 .dano = 30.0f},
     .tienda = {.nombre = "Escopeta",
                .comprado = "TextoCompradoArma2",
                .valor = "ValorArma2",
                .nombreComprada = "Arma2Comprada",
                .comprada = &EstadoTienda::Arma2Comprada},
     .arma = "Escopeta",
     .firePoint = "EscopetaFirePoint",
     .plantilla = "BulletEscopeta",
     .municionNombre = "MunicionEscopeta",
     .imagen = "shotgun",
     .boca = 0.5f,
     .agarre = kMano,
     .disparo = {.tipo = TipoProyectil::Escopeta,
                 .arte = "",
                 .caja = {0.5f, 0.6f},
                 .sonido = "SonidoEscopeta",
                 .clip = "escopeta"},
     .iconoRueda = "wheel_shotgun",
     .tamanoRueda = {20, 12},
     .casilla = "Arma2",
     .casillaBloqueada = "Arma2Bloqueada",
     .seleccion = "Arma2EscopetaSeleccionada",
     .seleccionadaAlInicio = false,
     .resalte = "EscopetaImage"},
    {.numero = 3,
     .ajustes = {.precio = 1000,
                 .municionInicial = 50,
                 .recargaPorCaja = 5,
                 .intervalo = 0.7f,
                 .speed = 10.0f,
                 .dano = 60.0f},
     .tienda = {.nombre = "Bazuca",
                .comprado = "TextoCompradoArma3",
                .valor = "ValorArma3",
                .nombreComprada = "Arma3Comprada",
                .comprada = &EstadoTienda::Arma3Comprada},
     .arma = "Bazooka",
     .firePoint = "BazookaFirePoint",
     .plantilla = "BulletBazooka",
     .municionNombre = "MunicionBazooka",
     .imagen = "bazooka",
     .boca = 0.5625f,
     .agarre = kHombro,
     .disparo = {.tipo = TipoProyectil::Cohete,
                 .arte = "rocket",
                 .caja = {0.8f, 0.35f},
                 .sonido = "SonidoBazooka",
                 .clip = "bazooka"},
     .iconoRueda = "wheel_bazooka",
     .tamanoRueda = {20, 12},
     .casilla = "Arma3",
     .casillaBloqueada = "Arma3Bloqueada",
     .seleccion = "Arma3BazookaSeleccionada",
     .seleccionadaAlInicio = false,
     .resalte = "BazookaImage"},
    {.numero = 4,
     .ajustes = {.precio = 2500,
                 .municionInicial = 50,
                 .recargaPorCaja = 5,
                 .intervalo = 0.7f,
                 .speed = 8.0f,
                 .dano = 50.0f},
     .tienda = {.nombre = "Lanzagranadas",
                .comprado = "TextoCompradoArma4",
                .valor = "ValorArma4",
                .nombreComprada = "Arma4Comprada",
                .comprada = &EstadoTienda::Arma4Comprada},
     .arma = "GrenadeLuncher",
     .firePoint = "GrenadeLuncherFirePoint",
     .plantilla = "BulletGrenadeLuncher",
     .municionNombre = "MunicionGrenadeLuncher",
     .imagen = "grenade_launcher",
     .boca = 0.4375f,
     .agarre = kMano,
     .disparo = {.tipo = TipoProyectil::Granada,
                 .arte = "grenade",
                 .caja = {0.35f, 0.35f},
                 .sonido = "SonidoGrenadeLuncher",
                 .clip = "grenade_launcher"},
     .iconoRueda = "wheel_grenade_launcher",
     .tamanoRueda = {20, 12},
     .casilla = "Arma4",
     .casillaBloqueada = "Arma4Bloqueada",
     .seleccion = "Arma4GrenadeLuncherSeleccionada",
     .seleccionadaAlInicio = false,
     .resalte = "GrenadeLuncherImage"},
    {.numero = 5,
     .ajustes = {.precio = 4000,
                 .municionInicial = 500,
                 .recargaPorCaja = 50,
                 .intervalo = 0.1f,
                 .speed = 16.0f,
                 .dano = 5.0f},
     .tienda = {.nombre = "Ametralladora",
                .comprado = "TextoCompradoArma5",
                .valor = "ValorArma5",
                .nombreComprada = "Arma5Comprada",
                .comprada = &EstadoTienda::Arma5Comprada},
     .arma = "Machinegun",
     .firePoint = "MachinegunFirePoint",
     .plantilla = "BulletMachinegun",
     .municionNombre = "MunicionMachinegun",
     .imagen = "machinegun",
     .boca = 0.5625f,
     .agarre = kMano,
     .disparo = {.tipo = TipoProyectil::Bala,
                 .arte = "bullet",
                 .caja = {0.45f, 0.2f},
                 .sonido = "SonidoMachinegun",
                 .clip = "machinegun"},
     .iconoRueda = "wheel_machinegun",
     .tamanoRueda = {20, 12},
     .casilla = "Arma5",
     .casillaBloqueada = "Arma5Bloqueada",
     .seleccion = "Arma5MachinegunSeleccionada",
     .seleccionadaAlInicio = false,
     .resalte = "MachinegunImage"},
}));

/// The number of weapons.
inline constexpr size_t kNumeroDeArmas = kArmas.size();

/// The weapon that fires again while the button is held (burst mode).
inline constexpr int32_t kArmaDeRafaga = 5;

/// The row of weapon `numero`, or null for a number outside 1 to 5.
inline const ArmaFila* FilaDeArma(int32_t numero) {
  for (const ArmaFila& f : kArmas) {
    if (f.numero == numero)
      return &f;
  }
  return nullptr;
}

}  // namespace caza

// The scripts whose arrays the rows reach, for everyone who reaches them through a row.
#include "weapons/RuedaDeArmasScript.h"
#include "weapons/WeaponsScript.h"
