// What the canvas shows on behalf of the lower layers: each text and element of the interface is
// one of the canvas's own fields.
#include <array>
#include <string>

#include "platform/ui/UiButton.h"
#include "ui/CanvasScript.h"

namespace caza {
namespace {

// Pairs an identifier with a pointer to member rather than a handle, so one constant table serves
// whichever canvas is asked and the handle is read at the moment of the call.
struct CampoDeTexto {
  TextoDePantalla texto;
  engine::Handle<engine::UiText> CanvasScript::*campo;
};
// The array size must match the rows: a larger count would leave trailing rows with a null member
// pointer, and a smaller one does not compile.
constexpr std::array<CampoDeTexto, 9> kTextos{{
    {TextoDePantalla::Monedas, &CanvasScript::MonedasText},
    {TextoDePantalla::MonedasTienda, &CanvasScript::MonedasTiendaText},
    {TextoDePantalla::Salud, &CanvasScript::SaludText},
    {TextoDePantalla::Municion, &CanvasScript::MunicionText},
    {TextoDePantalla::PlacasMadreTotales, &CanvasScript::ComputadorasHackeadasTotales},
    {TextoDePantalla::InstruccionesDePlacasMadre, &CanvasScript::InstruccionesDePlacasMadre},
    {TextoDePantalla::EliminarAnuncios, &CanvasScript::TextoEliminarAnuncios},
    {TextoDePantalla::ComputadorasHackeadas, &CanvasScript::ComputadorasHackeadasText},
    {TextoDePantalla::ComputadorasHackeadasGUI, &CanvasScript::ComputadorasHackeadasTextGUI},
}};

struct CampoDeObjeto {
  ElementoDePantalla elemento;
  engine::ObjectHandle CanvasScript::*campo;
};
constexpr std::array<CampoDeObjeto, 3> kObjetos{{
    {ElementoDePantalla::Controles, &CanvasScript::Controles},
    {ElementoDePantalla::PanelGameOver, &CanvasScript::PanelGameOver},
    {ElementoDePantalla::BotonHackear, &CanvasScript::BotonHackear},
}};

struct CampoDeBoton {
  ElementoDePantalla elemento;
  engine::Handle<engine::UiButton> CanvasScript::*campo;
};
constexpr std::array<CampoDeBoton, 2> kBotones{{
    {ElementoDePantalla::BotonComprarQuitarAnuncios, &CanvasScript::BotonComprarQuitarAnuncios},
    {ElementoDePantalla::BotonCerrarPC, &CanvasScript::BotonCerrarPC},
}};

// How long a notice stays up, in seconds of real time (it shows over a paused game too).
constexpr float kSegundosDeAviso = 4.0f;

// Buttons are held as component handles, so the object that owns the button is returned. A
// matching button row ends the search even when its handle is empty.
engine::GameObject* Objeto(CanvasScript& canvas, ElementoDePantalla que) {
  for (const CampoDeBoton& b : kBotones) {
    if (b.elemento != que)
      continue;
    engine::UiButton* boton = (canvas.*b.campo).Get();
    return boton ? &boton->Object() : nullptr;
  }
  for (const CampoDeObjeto& o : kObjetos) {
    if (o.elemento == que)
      return (canvas.*o.campo).Get();
  }
  return nullptr;
}

}  // namespace

// False means nothing was written: the identifier has no row, or this scene lacks that text.
bool CanvasScript::Escribir(TextoDePantalla que, std::string_view texto) {
  for (const CampoDeTexto& t : kTextos) {
    if (t.texto != que)
      continue;
    engine::UiText* campo = (this->*t.campo).Get();
    if (!campo)
      return false;
    // The view is copied into an owned string, so the caller's buffer need not outlive the call.
    campo->text = std::string(texto);
    return true;
  }
  return false;
}

bool CanvasScript::Mostrar(ElementoDePantalla que, bool visible) {
  engine::GameObject* objeto = Objeto(*this, que);
  if (!objeto)
    return false;
  objeto->SetActive(visible);
  return true;
}

// Searches the resolved object for a button component, so BotonHackear, held as a plain object,
// works too if it carries one. Visibility is left to Mostrar.
bool CanvasScript::Habilitar(ElementoDePantalla que, bool disponible) {
  engine::GameObject* objeto = Objeto(*this, que);
  engine::UiButton* boton = objeto ? objeto->Get<engine::UiButton>() : nullptr;
  if (!boton)
    return false;
  boton->interactable = disponible;
  return true;
}

// HackearPC later passes this number to the computer spawner.
void CanvasScript::FijarComputadoraActiva(int32_t numero) {
  NumeroDeComputadoraActiva = numero;
}

bool CanvasScript::Avisar(AvisoDePantalla que) {
  engine::GameObject* aviso = que == AvisoDePantalla::NoSeGuarda ? AvisoNoSeGuarda.Get() : nullptr;
  if (!aviso || avisoNoSeGuardaVisto_)
    return false;
  avisoNoSeGuardaVisto_ = true;
  aviso->SetActive(true);
  OcultarAviso(AvisoNoSeGuarda);
  return true;
}

engine::Routine CanvasScript::OcultarAviso(engine::ObjectHandle aviso) {
  co_await engine::WaitRealtime(kSegundosDeAviso);
  if (engine::GameObject* objeto = aviso.Get())
    objeto->SetActive(false);
}

}  // namespace caza
