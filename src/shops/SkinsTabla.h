#pragma once
// The five skins, one row each and each row whole: first what a designer tunes (price and
// colour), then the wiring: the name on the shop card, the class-level bought flag and the skin
// shop's fields for its bought label, price label and equipped mark, with their names.
#include <array>
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "shops/TiendaSkinsScript.h"

namespace caza {

/// The numbers of a skin, the ones a designer tunes.
struct SkinAjustes {
  int32_t precio;  ///< Coins; 0: owned from the start, never sold.
  /// The tint; each channel is a 0-255 value divided by 255.
  engine::Color color;
};

struct SkinFila {
  int32_t numero;
  SkinAjustes ajustes;
  const char* nombre;                                 ///< The colour's name on its card.
  const char* nombreComprada;                         ///< The bought flag's field...
  bool* comprada;                                     ///< ...and the flag.
  engine::ObjectHandle TiendaSkinsScript::*comprado;  ///< The bought label.
  engine::ObjectHandle TiendaSkinsScript::*valor;     ///< The price label.
  engine::ObjectHandle TiendaSkinsScript::*equipada;  ///< The equipped mark.
  const char* nombreComprado;
  const char* nombreValor;
  const char* nombreEquipada;
};

/// A colour given as 0-255 values, each channel exactly that value divided by 255.
constexpr engine::Color De255(int r, int g, int b, int a) {
  constexpr float kMaximo = 255.0f;
  return {static_cast<float>(r) / kMaximo, static_cast<float>(g) / kMaximo,
          static_cast<float>(b) / kMaximo, static_cast<float>(a) / kMaximo};
}

inline constexpr std::array<SkinFila, 5> kSkins{{
    {.numero = 1,
     .ajustes = {.precio = 0, .color = De255(0, 255, 238, 255)},  // turquoise
     .nombre = "Turquesa",
     .nombreComprada = "Skin1Comprada",
     .comprada = &TiendaSkinsScript::Skin1Comprada,
     .comprado = &TiendaSkinsScript::TextoCompradoSkin1,
     .valor = &TiendaSkinsScript::ValorSkin1,
     .equipada = &TiendaSkinsScript::Skin1Equipada,
     .nombreComprado = "TextoCompradoSkin1",
     .nombreValor = "ValorSkin1",
     .nombreEquipada = "Skin1Equipada"},
    {.numero = 2,
     .ajustes = {.precio = 50, .color = De255(255, 255, 0, 255)},  // yellow
     .nombre = "Amarillo",
     .nombreComprada = "Skin2Comprada",
     .comprada = &TiendaSkinsScript::Skin2Comprada,
     .comprado = &TiendaSkinsScript::TextoCompradoSkin2,
     .valor = &TiendaSkinsScript::ValorSkin2,
     .equipada = &TiendaSkinsScript::Skin2Equipada,
     .nombreComprado = "TextoCompradoSkin2",
     .nombreValor = "ValorSkin2",
     .nombreEquipada = "Skin2Equipada"},
    {.numero = 3,
     .ajustes = {.precio = 100, .color = De255(255, 87, 250, 255)},  // pink
     .nombre = "Rosa",
     .nombreComprada = "Skin3Comprada",
     .comprada = &TiendaSkinsScript::Skin3Comprada,
     .comprado = &TiendaSkinsScript::TextoCompradoSkin3,
     .valor = &TiendaSkinsScript::ValorSkin3,
     .equipada = &TiendaSkinsScript::Skin3Equipada,
     .nombreComprado = "TextoCompradoSkin3",
     .nombreValor = "ValorSkin3",
     .nombreEquipada = "Skin3Equipada"},
    {.numero = 4,
     .ajustes = {.precio = 150, .color = De255(69, 255, 0, 255)},  // green
     .nombre = "Verde",
     .nombreComprada = "Skin4Comprada",
     .comprada = &TiendaSkinsScript::Skin4Comprada,
     .comprado = &TiendaSkinsScript::TextoCompradoSkin4,
     .valor = &TiendaSkinsScript::ValorSkin4,
     .equipada = &TiendaSkinsScript::Skin4Equipada,
     .nombreComprado = "TextoCompradoSkin4",
     .nombreValor = "ValorSkin4",
     .nombreEquipada = "Skin4Equipada"},
    {.numero = 5,
     .ajustes = {.precio = 200, .color = De255(255, 0, 0, 255)},  // red
     .nombre = "Rojo",
     .nombreComprada = "Skin5Comprada",
     .comprada = &TiendaSkinsScript::Skin5Comprada,
     .comprado = &TiendaSkinsScript::TextoCompradoSkin5,
     .valor = &TiendaSkinsScript::ValorSkin5,
     .equipada = &TiendaSkinsScript::Skin5Equipada,
     .nombreComprado = "TextoCompradoSkin5",
     .nombreValor = "ValorSkin5",
     .nombreEquipada = "Skin5Equipada"},
}};

/// The row of skin `numero`, or null for a number outside 1 to 5.
inline const SkinFila* FilaDeSkin(int32_t numero) {
  for (const SkinFila& f : kSkins) {
    if (f.numero == numero)
      return &f;
  }
  return nullptr;
}

}  // namespace caza
