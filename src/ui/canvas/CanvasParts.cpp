// Canvas pieces the scenes share: texts, images, labelled buttons, modal panels, the mute
// button and the fade.
#include <algorithm>
#include <memory>

#include "platform/assets/PixelFont.h"
#include "platform/render/Animator.h"
#include "ui/AjustesScript.h"
#include "ui/CanvasScript.h"
#include "ui/FadeScript.h"
#include "ui/GiroDePantalla.h"
#include "ui/IndicadorSonido.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {
namespace {

struct Estilo {
  float letraBoton;           ///< Label size of a button, as a share of its height.
  float letraMaxima;          ///< Largest label, reference pixels.
  engine::Color textoBoton;   ///< Label colour.
  engine::Color velo;         ///< The dimming behind a modal panel.
  float anchoEtiquetaSonido;  ///< The label under the mute button.
  float altoEtiquetaSonido;
  float separacionEtiqueta;
};
constexpr Estilo kEstilo{0.5f, 66.0f, {1, 1, 1, 1}, {0, 0, 0, 0.72f}, 340.0f, 84.0f, 96.0f};
// The plate under the HUD's texts, dark enough for white over any tile or explosion.
constexpr engine::Color kPlaca{0.02f, 0.02f, 0.05f, 0.62f};

// The pixel frames: art and the art pixels kept whole at each edge.
struct ArteMarco {
  const char* imagen;
  int borde;
};
constexpr ArteMarco kMarcoBoton{"frame_button", 4};
constexpr ArteMarco kMarcoVentana{"frame_panel", 5};

// The card shown while the screen is held upright: a window in the middle of the canvas, which
// then is 1440 reference pixels wide.
struct Aviso {
  Sitio ventana;
  Sitio sitioTexto;
  float letra;
  const char* texto;
};
constexpr Aviso kAvisoGirar{.ventana = {engine::UiAnchor::Centre, {}, {1200, 600}},
                            .sitioTexto = {engine::UiAnchor::Centre, {}, {1000, 400}},
                            .letra = 100,
                            .texto = "Gira el teléfono para jugar"};

// The fade: covered, then a short uncovering, then clear for the rest of the scene.
struct PasoFade {
  float alfa;
  float segundos;
};
constexpr PasoFade kFadeSale[] = {{1.0f, 0.06f}, {0.8f, 0.06f}, {0.6f, 0.06f},
                                  {0.4f, 0.06f}, {0.2f, 0.06f}, {0.0f, 0.06f}};
constexpr float kFadeReposo = 1.0f;

std::shared_ptr<const engine::AnimatorController> ControladorFade() {
  static const auto controlador = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->Trigger("FadeSale");
    c->Clip({"Cubierto", {{"", kFadeReposo, engine::Color{0, 0, 0, 1}}}});
    std::vector<engine::AnimFrame> sale;
    for (const PasoFade& p : kFadeSale)
      sale.push_back({"", p.segundos, engine::Color{0, 0, 0, p.alfa}});
    c->Clip({"Sale", sale, false});
    c->Clip({"Fuera", {{"", kFadeReposo, engine::Color{0, 0, 0, 0}}}});
    c->Transition({"Cubierto", "Sale", {{"FadeSale"}}});
    c->Transition({"Sale", "Fuera", {}, true});
    return c;
  }();
  return controlador;
}

// The small notice of a failed save, near the top and clear of the HUD's corners; narrow enough
// for a narrow canvas (750 reference pixels across).
constexpr Sitio kAvisoNoSeGuarda{engine::UiAnchor::Top, {0, 200}, {700, 200}};
constexpr engine::Vec2 kMargenAviso{72, 24};  // the text keeps clear of the frame
constexpr float kLetraAviso = 60;
constexpr const char* kTextoNoSeGuarda = "No se puede guardar la partida";

void CrearAvisoNoSeGuarda(Lienzo& l) {
  engine::UiImage& marco = Marco(l, l.objeto, "AvisoNoSeGuarda", kAvisoNoSeGuarda);
  marco.blocksPointer = false;  // a notice, not a panel: play goes on under it
  Texto(l, marco.Object(), "TextoNoSeGuarda", kTextoNoSeGuarda,
        {engine::UiAnchor::Centre,
         {},
         {kAvisoNoSeGuarda.tamano.x - kMargenAviso.x, kAvisoNoSeGuarda.tamano.y - kMargenAviso.y}},
        kLetraAviso);
  marco.Object().SetActive(false);
  l.canvas.AvisoNoSeGuarda = &marco.Object();
}

// The card asking to turn the phone: over everything, the fade included, on a dimmed screen.
void CrearAvisoGirar(Lienzo& l) {
  engine::GameObject& aviso = l.world.CreateObject("AvisoGirar", &l.objeto);
  auto* panel = aviso.Add<engine::UiPanel>();
  panel->Stretch();
  panel->color = kEstilo.velo;
  panel->blocksPointer = true;
  engine::UiImage& ventana = Imagen(l, aviso, "VentanaAvisoGirar", kMarcoVentana.imagen,
                                    kAvisoGirar.ventana, {1, 1, 1, 1});
  ventana.slice = kMarcoVentana.borde;
  Texto(l, ventana.Object(), "TextoAvisoGirar", kAvisoGirar.texto, kAvisoGirar.sitioTexto,
        kAvisoGirar.letra);
  aviso.SetActive(false);
  auto* giro = l.objeto.Add<GiroDePantalla>();
  giro->AvisoGirar = &aviso;
  giro->BotonPausa = l.pausa;
  giro->PanelPausa = l.panelPausa;
  giro->congela = l.congelaAlGirar;
}

}  // namespace

Lienzo CrearCanvas(engine::World& world, engine::GameObject& sonidos) {
  engine::GameObject& objeto = world.CreateObject("Canvas");
  auto* lienzo = objeto.Add<engine::Canvas>();
  lienzo->referenceSize = kReferencia;
  lienzo->artPixel = kPixelDeArte;
  lienzo->narrowestAspect = kAspectoMasEstrecho;
  auto* canvas = objeto.Add<CanvasScript>();
  objeto.Add<AjustesScript>();
  return Lienzo{world, objeto, *canvas, sonidos};
}

engine::UiText& Texto(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                      const std::string& texto, Sitio sitio, float letra,
                      engine::UiAlign alineado) {
  auto* t = l.world.CreateObject(nombre, &padre).Add<engine::UiText>();
  t->text = texto;
  t->fontSize = letra;
  t->align = alineado;
  t->Place(sitio.ancla, sitio.desplazamiento, sitio.tamano);
  return *t;
}

engine::UiImage& Imagen(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                        const std::string& imagen, Sitio sitio, engine::Color color) {
  auto* i = l.world.CreateObject(nombre, &padre).Add<engine::UiImage>();
  i->image = imagen;
  i->color = color;
  i->blocksPointer = false;
  i->Place(sitio.ancla, sitio.desplazamiento, sitio.tamano);
  return *i;
}

engine::UiImage& Placa(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                       Sitio sitio) {
  return Imagen(l, padre, nombre, "", sitio, kPlaca);
}

engine::UiButton& BotonBasico(engine::World& world, engine::GameObject& padre,
                              const std::string& nombre, Sitio sitio, const std::string& imagen,
                              engine::Color color) {
  auto* b = world.CreateObject(nombre, &padre).Add<engine::UiButton>();
  b->image = imagen.empty() ? kMarcoBoton.imagen : imagen;
  b->slice = imagen.empty() ? kMarcoBoton.borde : 0;
  b->color = color;
  b->Place(sitio.ancla, sitio.desplazamiento, sitio.tamano);
  return *b;
}

engine::UiButton& Boton(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                        const std::string& etiqueta, Sitio sitio, engine::Color color,
                        const std::string& imagen) {
  engine::UiButton& b = BotonBasico(l.world, padre, nombre, sitio, imagen, color);
  b.OnPress({&l.sonidos, "SoundManager", "InstanciarSonidoBoton"});
  if (!etiqueta.empty()) {
    const float letra = std::min(sitio.tamano.y * kEstilo.letraBoton, kEstilo.letraMaxima);
    engine::UiText& t = Texto(l, b.Object(), nombre + "Texto", etiqueta,
                              {engine::UiAnchor::Centre, {}, sitio.tamano}, letra);
    t.Stretch();
    t.fontStep = engine::PixelFont::kRows;
    t.color = kEstilo.textoBoton;
  }
  return b;
}

void Adaptar(Lienzo& l, engine::UiElement& elemento, Sitio ancho, Sitio estrecho) {
  auto* d = l.objeto.Get<DisposicionAdaptable>();
  if (!d) {
    d = l.objeto.Add<DisposicionAdaptable>();
    d->anchoMinimo = kAnchoEstrecho;
  }
  d->Agregar(elemento, ancho, estrecho);
}

engine::UiImage& Marco(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                       Sitio sitio) {
  engine::UiImage& i = Imagen(l, padre, nombre, kMarcoVentana.imagen, sitio, {1, 1, 1, 1});
  i.slice = kMarcoVentana.borde;
  // A window takes the taps that miss its buttons, as the panel behind it does.
  i.blocksPointer = true;
  return i;
}

void AlCanvas(Lienzo& l, engine::UiButton& boton, const std::string& operacion) {
  boton.OnClick({&l.objeto, "CanvasScript", operacion});
}

engine::GameObject& PanelModal(Lienzo& l, const std::string& nombre, bool alFrente) {
  engine::GameObject& o = l.world.CreateObject(nombre, &l.objeto);
  auto* panel = o.Add<engine::UiPanel>();
  panel->Stretch();
  panel->color = kEstilo.velo;
  panel->blocksPointer = true;
  o.SetActive(false);
  if (alFrente)
    l.paneles.push_back(&o);
  return o;
}

void AlPanel(engine::UiButton& boton, engine::GameObject& panel, bool mostrar) {
  boton.OnClick({&panel, "UiPanel", mostrar ? "Show" : "Hide"});
}

engine::UiButton& BotonSilenciar(Lienzo& l, engine::GameObject& padre, Sitio sitio) {
  engine::UiButton& b = Boton(l, padre, "BotonSilenciar", "", sitio, {1, 1, 1, 1}, "icon_sound/on");
  AlCanvas(l, b, "SilenciarJuego");
  const Sitio debajo{engine::UiAnchor::Bottom,
                     {0, kEstilo.separacionEtiqueta},
                     {kEstilo.anchoEtiquetaSonido, kEstilo.altoEtiquetaSonido}};
  engine::UiText& etiqueta = Texto(l, b.Object(), "BotonSilenciarTexto", "Sonido: sí", debajo,
                                   kEstilo.altoEtiquetaSonido * 0.75f);
  auto* indicador = b.Object().Add<IndicadorSonido>();
  indicador->boton = &b;
  indicador->etiqueta = &etiqueta;
  return b;
}

void CrearFade(Lienzo& l) {
  for (engine::GameObject* panel : l.paneles)
    panel->SetParent(&l.objeto);
  // Over the panels too: a save can fail from a shop's panel.
  CrearAvisoNoSeGuarda(l);
  engine::GameObject& o = l.world.CreateObject("Fade", &l.objeto);
  auto* velo = o.Add<engine::UiImage>();
  velo->Stretch();
  velo->color = {0, 0, 0, 1};
  velo->blocksPointer = false;
  auto* animador = o.Add<engine::Animator>();
  animador->SetController(ControladorFade());
  // A pause in the first moments of a scene must not leave its panel dimmed under the fade.
  animador->unscaledTime = true;
  o.Add<FadeScript>();
  CrearAvisoGirar(l);
}

}  // namespace caza::escenas
