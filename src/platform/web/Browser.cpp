#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/scenario/Scenario.h"
#include "platform/storage/DataDirLock.h"

namespace engine::web {
namespace {

World*& QueriedWorld() {
  static World* world = nullptr;
  return world;
}

// The page's side of these lives in web/library.js: the storage hooks and the frame wait.
extern "C" void caza_wait_for_animation_frame();
extern "C" void caza_persist_saves();
extern "C" int caza_page_holds_lock();

}  // namespace

void WaitForAnimationFrame() {
  caza_wait_for_animation_frame();
}

void PersistSaves() {
  caza_persist_saves();
}

void UseThePagesLock() {
  DataDirLock::SetBackend({
      .take =
          [](const std::string&, std::string&) {
            return caza_page_holds_lock() ? DataDirLock::Outcome::Held : DataDirLock::Outcome::Busy;
          },
      // The browser holds a page's lock until the page goes: it cannot be lost meanwhile.
      .stillHeld = [](std::string&) { return true; },
      .release = [] {},
  });
}

void AnswerQueries(World* world) {
  QueriedWorld() = world;
}

}  // namespace engine::web

/// The page's window.cazaplacas.query: the answer text, valid until the next call. Called
/// directly as Module._cazaplacas_query, so it answers at once even while the game waits for
/// the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cazaplacas_query(const char* query) {
  static std::string answer;
  engine::World* world = engine::web::QueriedWorld();
  if (!world) {
    answer = "the game is not running";
    return answer.c_str();
  }
  engine::Scenario::Print(*world, query ? query : "", answer);
  return answer.c_str();
}

/// The phone's back gesture (the page's history stepping back): the key a phone's back button
/// sends, so it does what Back does everywhere in the game.
extern "C" EMSCRIPTEN_KEEPALIVE void cazaplacas_back() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
  }
}
#endif
