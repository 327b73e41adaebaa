/*
 * Takes the animator from its own object on creation and sets the exit trigger once, on the first
 * frame; without an animator it logs a debug line and changes nothing.
 */
#include "ui/FadeScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace caza {
namespace {

constexpr const char* kTriggerSalida = "FadeSale";

}  // namespace

void FadeScript::Describe(engine::ClassBuilder<FadeScript>& c) {
  c.Field("animator", &FadeScript::animator);
}

void FadeScript::OnCreate() {
  animator = Object().Get<engine::Animator>();
}

void FadeScript::OnFirstFrame() {
  engine::Animator* a = animator.Get();
  if (!a) {
    engine::LogDebug("FadeScript on ", Object().name, ": no animator; the fade stays as it is");
    return;
  }
  a->SetTrigger(kTriggerSalida);
}

}  // namespace caza
