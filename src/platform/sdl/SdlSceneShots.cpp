#include "platform/sdl/SdlSceneShots.h"

#include <SDL_image.h>

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot)
    return false;
  const bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                       shot->pitch) == 0 &&
                  IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

bool SceneShots::Due(const World& world) {
  if (dir_.empty())
    return false;
  if (world.SceneName() != scene_) {
    scene_ = world.SceneName();
    openedAt_ = world.RealTime();
    pending_ = !taken_.contains(scene_);
  }
  return pending_ && world.RealTime() - openedAt_ >= kSettle;
}

bool SceneShots::Take(SDL_Renderer* renderer) {
  pending_ = false;
  taken_.insert(scene_);
  char number[16];
  std::snprintf(number, sizeof number, "%02zu-", taken_.size());
  const std::string path = dir_ + "/" + number + scene_ + ".png";
  if (!SaveScreenshot(renderer, path)) {
    LogError("cannot save the scene picture ", path, ": ", SDL_GetError());
    return false;
  }
  LogInfo("scene picture ", path);
  return true;
}

}  // namespace engine
