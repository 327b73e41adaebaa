// The scene objects every scene of the game flow brings besides its canvas: the game manager,
// the camera and the music; the scene opening that makes them in order.
#include "comun/CameraShake.h"
#include "comun/Piezas.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "scenes/Apertura.h"
#include "ui/MusicaFondoScript.h"
#include "ui/MusicaMenuScript.h"

namespace caza::escenas {
namespace {

struct AjustesCamara {
  float altoVisible;    ///< World units aimed at top to bottom: the player (one unit) is a tenth.
  int pixelesArte;      ///< Art pixels per world unit; the view snaps to whole screen pixels each.
  float duracion;       ///< ShakeDur, seconds.
  float amplitud;       ///< ShakeAmpli.
  float amplitudExplo;  ///< ShakeAmpliExplo.
  float frecuencia;     ///< ShakeFreq.
};
constexpr AjustesCamara kCamara{.altoVisible = 10.0f,
                                .pixelesArte = 16,
                                .duracion = 0.2f,
                                .amplitud = 6.0f,
                                .amplitudExplo = 13.0f,
                                .frecuencia = 1.5f};

struct Musica {
  const char* objeto;
  const char* clip;
};
constexpr Musica kMusicaNivel{"MusicaFondo", "music_level"};
constexpr Musica kMusicaMenu{"MusicaMenu", "music_menu"};

engine::AudioSource& Fuente(engine::GameObject& o, const char* clip) {
  auto* fuente = o.Add<engine::AudioSource>(clip, true);
  fuente->music = true;
  return *fuente;
}

}  // namespace

engine::GameObject& CrearGameManager(engine::World& world, bool esElMenu) {
  engine::GameObject& objeto = world.CreateObject("GameManager");
  objeto.Add<GameManager>()->EsElMenu = esElMenu;
  objeto.Add<CargarYGuardar>();
  return objeto;
}

Lienzo AbrirEscena(engine::World& world, const Apertura& apertura) {
  CrearGameManager(world, apertura.esElMenu);
  engine::GameObject& sonidos = CrearSoundManager(world);
  CrearCamara(world, apertura.fondo, apertura.conSacudida);
  if (apertura.antesDelCanvas)
    apertura.antesDelCanvas(world);
  return CrearCanvas(world, sonidos);
}

engine::GameObject& CrearCamara(engine::World& world, engine::Color fondo, bool conSacudida) {
  engine::GameObject& objeto = world.CreateObject("MainCamera");
  auto* camara = objeto.Add<engine::Camera>();
  camara->visibleHeight = kCamara.altoVisible;
  camara->artPixelsPerUnit = kCamara.pixelesArte;
  camara->background = fondo;
  if (!conSacudida)
    return objeto;

  engine::GameObject& rigObjeto = world.CreateObject("VirtualCamera");
  auto* rig = rigObjeto.Add<engine::CameraRig>();
  rigObjeto.Add<engine::CameraNoise>();
  auto* sacudida = rigObjeto.Add<CameraShake>();
  sacudida->VirtualCamera = rig;
  sacudida->ShakeDur = kCamara.duracion;
  sacudida->ShakeAmpli = kCamara.amplitud;
  sacudida->ShakeAmpliExplo = kCamara.amplitudExplo;
  sacudida->ShakeFreq = kCamara.frecuencia;
  camara->rig = rig;
  return objeto;
}

// MusicaFondoScript comes before the audio source: a duplicate switches itself off before its
// music could start.
void CrearMusicaFondo(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject(kMusicaNivel.objeto);
  objeto.Add<MusicaFondoScript>();
  Fuente(objeto, kMusicaNivel.clip);
}

void CrearMusicaMenu(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject(kMusicaMenu.objeto);
  objeto.Add<MusicaMenuScript>();
  Fuente(objeto, kMusicaMenu.clip);
}

}  // namespace caza::escenas
