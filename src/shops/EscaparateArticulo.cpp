#include "shops/EscaparateArticulo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "progress/GameManager.h"
#include "shops/SkinsTabla.h"
#include "shops/TiendaScript.h"
#include "weapons/ArmasTabla.h"

namespace caza {
namespace {

// The price the balance does not reach, and the button that would not buy: both dimmed, the
// price far enough from the refusal's red blink that the blink shows.
constexpr engine::Color kPrecioCaro{0.58f, 0.54f, 0.50f, 1};
constexpr engine::Color kBotonGris{0.22f, 0.23f, 0.27f, 1};
constexpr engine::Color kRotuloGris{0.60f, 0.61f, 0.66f, 1};

struct Estado {
  bool comprado;
  int32_t precio;
};

Estado Articulo(int32_t numero, bool deSkins) {
  if (deSkins) {
    for (const SkinFila& s : kSkins) {
      if (s.numero == numero)
        return {s.ajustes.precio == 0 || *s.comprada, s.ajustes.precio};
    }
    return {true, 0};
  }
  const ArmaFila* fila = FilaDeArma(numero);
  if (!fila)
    return {true, 0};
  return {fila->ajustes.precio == 0 || *fila->tienda.comprada, fila->ajustes.precio};
}

}  // namespace

void EscaparateArticulo::Describe(engine::ClassBuilder<EscaparateArticulo>& c) {
  c.Field("Numero", &EscaparateArticulo::Numero)
      .Field("DeSkins", &EscaparateArticulo::DeSkins)
      .Field("Boton", &EscaparateArticulo::Boton)
      .Field("TextoPrecio", &EscaparateArticulo::TextoPrecio)
      .Field("AlAlcance", &EscaparateArticulo::AlAlcance);
}

void EscaparateArticulo::OnFirstFrame() {
  if (const engine::UiButton* b = Boton.Get()) {
    botonPropio_ = b->color;
    if (const engine::UiText* rotulo = b->Object().GetInChildren<engine::UiText>())
      rotuloPropio_ = rotulo->color;
  }
  if (const engine::UiText* t = TextoPrecio.Get())
    precioPropio_ = t->color;
  OnFrame();
}

// Every frame the card shows, so the look follows the balance and the purchases whenever the
// shop is opened, and after a purchase at once.
void EscaparateArticulo::OnFrame() {
  const Estado e = Articulo(Numero, DeSkins);
  const GameManager* gm = GameManager::gameManager.Get();
  AlAlcance = e.comprado || (gm && gm->MonedasVisibles >= e.precio);
  Aplicar(e.comprado, AlAlcance);
}

// Colours are written only when the look changes, so the price's refusal blink, which puts back
// the colour it found, is never cut short.
void EscaparateArticulo::Aplicar(bool comprado, bool alcance) {
  const int aspecto = (comprado ? 2 : 0) + (alcance ? 1 : 0);
  if (aspecto == aplicado_)
    return;
  aplicado_ = aspecto;
  if (engine::UiButton* b = Boton.Get()) {
    b->color = alcance ? botonPropio_ : kBotonGris;
    if (engine::UiText* rotulo = b->Object().GetInChildren<engine::UiText>())
      rotulo->color = alcance ? rotuloPropio_ : kRotuloGris;
    // A weapon is bought once: its bought label says so, and no buy button remains.
    b->Object().SetActive(DeSkins || !comprado);
  }
  if (engine::UiText* t = TextoPrecio.Get())
    t->color = alcance ? precioPropio_ : kPrecioCaro;
}

}  // namespace caza
