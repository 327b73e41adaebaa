#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/TileLayer.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Text and resized-sprite textures not drawn for this many frames are freed.
constexpr uint64_t kUnusedFrames = 120;
// World units shown top to bottom when a scene has no camera.
constexpr float kDefaultVisibleHeight = 10;
constexpr int kCircleSegments = 32;

// How world points land on the screen this frame.
struct View {
  const Camera* camera;
  Vec2 screen;
  double time;
  float pixelsPerUnit;

  // Without a camera the world's origin is the middle of the screen, and y is negated because
  // screen y grows downwards. On a 640 by 480 screen at 48 pixels per unit, (1, 1) lands on (368,
  // 192).
  Vec2 ToScreen(Vec2 w) const {
    if (camera)
      return camera->WorldToScreen(w, screen, time);
    return {screen.x * 0.5f + w.x * pixelsPerUnit, screen.y * 0.5f - w.y * pixelsPerUnit};
  }
};

SDL_Vertex Vertex(Vec2 p, SDL_Color c) {
  return SDL_Vertex{{p.x, p.y}, c, {0, 0}};
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Each segment is a quad `width` world units thick, so lines scale with the view.
void DrawLine(SDL_Renderer* r, const LineRenderer& line, const View& view) {
  std::vector<Vec3> points = line.WorldPoints();
  if (points.size() < 2)
    return;
  // Repeating the first point closes the loop with one more segment: 4 points become 5, giving 4
  // quads and 24 vertices.
  if (line.loop)
    points.push_back(points.front());
  // Half the thickness in pixels, at least 0.5 so a thin line stays about one pixel wide. A width
  // of 0.02 at 16 pixels per unit would give 0.16 and is raised.
  const float half = std::max(line.width * view.pixelsPerUnit * 0.5f, 0.5f);
  const SDL_Color c = ToSdl(line.color);
  std::vector<SDL_Vertex> tris;
  tris.reserve((points.size() - 1) * 6);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = view.ToScreen(points[i].XY()), b = view.ToScreen(points[i + 1].XY());
    const Vec2 d = b - a;
    const float len = d.Length();
    // Repeated points make a segment with no direction, and the normal below would divide by zero.
    if (len <= 0)
      continue;
    const Vec2 n{-d.y / len * half, d.x / len * half};
    const SDL_Vertex q[4] = {Vertex(a + n, c), Vertex(b + n, c), Vertex(b - n, c),
                             Vertex(a - n, c)};
    tris.insert(tris.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  if (!tris.empty())
    SDL_RenderGeometry(r, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

void DrawMesh(SDL_Renderer* r, const Mesh& mesh, const View& view) {
  const GameObject& o = mesh.Object();
  const Vec3 scale = o.Scale();
  // The absolute value lets a negative scale, as used for mirroring, keep a positive radius.
  const float rx = mesh.size * 0.5f * std::fabs(scale.x),
              ry = mesh.size * 0.5f * std::fabs(scale.y);
  const Vec2 centre = o.Position().XY();
  const SDL_Color c = ToSdl(mesh.color);
  const int corners = mesh.shape == MeshShape::Quad ? 4 : kCircleSegments;
  const float start = mesh.shape == MeshShape::Quad ? 45.0f : 0.0f;
  // Quad corners sit on the circle through them, hence the square root of two.
  const float stretch = mesh.shape == MeshShape::Quad ? std::sqrt(2.0f) : 1.0f;
  std::vector<SDL_Vertex> tris;
  const SDL_Vertex mid = Vertex(view.ToScreen(centre), c);
  // Point i on the outline, scaled first and then rotated with the object. For an unrotated quad
  // with rx and ry of 1, corner 0 is at 45 degrees: cos and sin are 0.707, times 1.414 gives (1,
  // 1). Asking for i equal to `corners` comes back round to the first point and closes the fan.
  auto rim = [&](int i) {
    const float a =
        (start + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * kDegToRad;
    const Vec2 local{std::cos(a) * rx * stretch, std::sin(a) * ry * stretch};
    return Vertex(view.ToScreen(centre + Rotate(local, o.Rotation())), c);
  };
  for (int i = 0; i < corners; ++i)
    tris.insert(tris.end(), {mid, rim(i), rim(i + 1)});
  SDL_RenderGeometry(r, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

// One thing to draw in the world, with its place in the drawing order.
struct WorldItem {
  int32_t order;
  std::variant<const SpriteDraw*, const LineRenderer*, const Mesh*, const TileLayer*> what;
};

}  // namespace

void SdlSession::Draw() {
  drawn_ = true;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
  GetUi().SetScreenSize(screen.x, screen.y);
  const Camera* camera = Camera::Main(world_);
  const Color bg = camera ? camera->background : Color{0, 0, 0, 1};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
  SDL_RenderClear(renderer_);

  const float ppu = camera ? camera->PixelsPerUnit(screen.y) : screen.y / kDefaultVisibleHeight;
  const View view{camera, screen, world_.Time(), ppu};
  const std::vector<SpriteDraw> sprites = CollectSprites(world_);
  std::vector<WorldItem> items;
  items.reserve(sprites.size());
  for (const SpriteDraw& s : sprites)
    items.push_back({s.sortingOrder, &s});
  for (GameObject* o : world_.Objects()) {
    if (!o->ActiveInScene())
      continue;
    for (const auto& c : o->Components()) {
      if (!c->Enabled())
        continue;
      if (const auto* line = dynamic_cast<const LineRenderer*>(c.get()))
        items.push_back({line->sortingOrder, line});
      if (const auto* mesh = dynamic_cast<const Mesh*>(c.get()))
        items.push_back({mesh->sortingOrder, mesh});
      if (const auto* tiles = dynamic_cast<const TileLayer*>(c.get()))
        items.push_back({tiles->sortingOrder, tiles});
    }
  }
  // Sprites arrive in their own order already; the stable sort slots lines, meshes and tile
  // layers among them.
  std::stable_sort(items.begin(), items.end(),
                   [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
  for (const WorldItem& item : items) {
    if (auto* s = std::get_if<const SpriteDraw*>(&item.what)) {
      DrawSprite(**s, view.ToScreen((*s)->position.XY()), ppu, screen);
    } else if (auto* line = std::get_if<const LineRenderer*>(&item.what)) {
      DrawLine(renderer_, **line, view);
    } else if (auto* mesh = std::get_if<const Mesh*>(&item.what)) {
      DrawMesh(renderer_, **mesh, view);
    } else if (auto* tiles = std::get_if<const TileLayer*>(&item.what)) {
      DrawTiles(**tiles, camera, screen, view.time, ppu);
    }
  }
  for (const UiDrawItem& item : GetUi().DrawList())
    DrawUiItem(item);
  EvictUnused();
}

// Both caches age by frame count, not by time. A texture last used on frame 100 is kept through
// frame 220 and destroyed on 221. Taking the iterator from erase keeps the loop valid after an
// entry goes.
void SdlSession::EvictUnused() {
  const uint64_t now = world_.FrameCount();
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (now - it->second.lastFrame > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (now - it->second.lastFrame > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
