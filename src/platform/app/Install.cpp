/*
 * Registers the engine's component classes by name, together with the fields and operations that
 * can be reached by name. Each group function passes RegisterClass a name and a callback that
 * fills in a ClassBuilder. InstallEngine runs the groups once per process and then adds the
 * scenario queries. The strings are the outward names: a C++ member can be renamed freely, but a
 * changed string no longer matches data that uses the old one.
 */
#include "platform/app/Install.h"

#include "platform/ads/AdCard.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/TileLayer.h"
#include "platform/scenario/Install.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiJoystick.h"

namespace engine {
namespace {

// Field pairs a name with a pointer to a data member, Operation with a pointer to a member
// function. Both return the builder, which is why the calls can be chained.
void InstallAudioClasses() {
  RegisterClass<AudioSource>("AudioSource", [](ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnCreate", &AudioSource::playOnCreate)
        .Field("music", &AudioSource::music)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
  });
  RegisterClass<OneShotSound>(
      "OneShotSound", [](ClassBuilder<OneShotSound>& c) { c.Field("clip", &OneShotSound::clip); });
}

// Named so scenario queries (count, created) and scene data can refer to them.
void InstallPhysicsClasses() {
  // An empty callback registers the name alone; no field or operation is described for these three
  // colliders and bodies.
  RegisterClass<Rigidbody2D>("Rigidbody2D", [](ClassBuilder<Rigidbody2D>&) {});
  RegisterClass<BoxCollider2D>("BoxCollider2D", [](ClassBuilder<BoxCollider2D>&) {});
  RegisterClass<CapsuleCollider2D>("CapsuleCollider2D", [](ClassBuilder<CapsuleCollider2D>&) {});
  // PathAgent supplies its own description function, so its named members are listed with the
  // class and not here.
  RegisterClass<PathAgent>("PathAgent", PathAgent::Describe);
}

void InstallRenderClasses() {
  // Animator is known by name only, unlike the other render classes, which describe their fields.
  RegisterClass<Animator>("Animator", [](ClassBuilder<Animator>&) {});
  RegisterClass<CameraNoise>("CameraNoise", [](ClassBuilder<CameraNoise>& c) {
    c.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain);
  });
  RegisterClass<CameraRig>(
      "CameraRig", [](ClassBuilder<CameraRig>& c) { c.Field("follow", &CameraRig::follow); });
  RegisterClass<Camera>("Camera", [](ClassBuilder<Camera>& c) {
    c.Field("visibleHeight", &Camera::visibleHeight)
        .Field("artPixelsPerUnit", &Camera::artPixelsPerUnit);
  });
  RegisterClass<LineRenderer>("LineRenderer", [](ClassBuilder<LineRenderer>& c) {
    c.Field("color", &LineRenderer::color).Field("width", &LineRenderer::width);
  });
  RegisterClass<Mesh>("Mesh", [](ClassBuilder<Mesh>& c) {
    c.Field("color", &Mesh::color).Field("size", &Mesh::size);
  });
  RegisterClass<TileLayer>("TileLayer", [](ClassBuilder<TileLayer>& c) {
    c.Field("cellSize", &TileLayer::cellSize)
        .Field("sortingOrder", &TileLayer::sortingOrder)
        .Field("color", &TileLayer::color);
  });
  RegisterClass<Sprite>("Sprite", [](ClassBuilder<Sprite>& c) {
    c.Field("image", &Sprite::image)
        .Field("color", &Sprite::color)
        .Field("flipX", &Sprite::flipX)
        .Field("flipY", &Sprite::flipY)
        .Field("sortingOrder", &Sprite::sortingOrder)
        .Field("visible", &Sprite::visible)
        .Field("flash", &Sprite::flash);
  });
}

// The widgets differ in what they offer: most list fields to be set, while UiPanel lists only
// operations to be called.
void InstallUiClasses() {
  RegisterClass<Canvas>(
      "Canvas", [](ClassBuilder<Canvas>& c) { c.Field("sortingOrder", &Canvas::sortingOrder); });
  RegisterClass<UiButton>("UiButton", [](ClassBuilder<UiButton>& c) {
    c.Field("interactable", &UiButton::interactable)
        .Field("image", &UiButton::image)
        .Field("color", static_cast<Color UiButton::*>(&UiButton::color));
  });
  RegisterClass<UiImage>("UiImage", [](ClassBuilder<UiImage>& c) {
    c.Field("image", &UiImage::image)
        .Field("color", static_cast<Color UiImage::*>(&UiImage::color));
  });
  RegisterClass<UiText>("UiText", [](ClassBuilder<UiText>& c) {
    c.Field("text", &UiText::text).Field("color", static_cast<Color UiText::*>(&UiText::color));
  });
  RegisterClass<UiPanel>("UiPanel", [](ClassBuilder<UiPanel>& c) {
    // With these names a panel can be opened and closed from data, without code for each panel.
    c.Operation("Show", &UiPanel::Show)
        .Operation("Hide", &UiPanel::Hide)
        .Operation("Toggle", &UiPanel::Toggle);
  });
  RegisterClass<UiJoystick>("UiJoystick", [](ClassBuilder<UiJoystick>& c) {
    c.Field("deadZone", &UiJoystick::deadZone)
        .Field("snapX", &UiJoystick::snapX)
        .Field("snapY", &UiJoystick::snapY);
  });
}

// The advert card's close button calls its control by name, as every button does.
void InstallAdsClasses() {
  RegisterClass<AdCardControl>("AdCardControl", [](ClassBuilder<AdCardControl>& c) {
    c.Operation("Close", &AdCardControl::Close);
  });
}

}  // namespace

// The flag is set before the work starts, so a call made from inside one of the steps below
// returns at once as well. A new component class belongs in one of the group functions, or in a
// new one called from here.
void InstallEngine() {
  static bool installed = false;
  if (installed)
    return;
  installed = true;
  InstallAudioClasses();
  InstallPhysicsClasses();
  InstallRenderClasses();
  InstallUiClasses();
  InstallAdsClasses();
  // Comes last, when every class above already has its name.
  InstallScenarioQueries();
}

}  // namespace engine
