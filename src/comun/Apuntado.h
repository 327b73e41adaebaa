#pragma once
// Angles of the weapons and projectiles. Weapon art points along its local up axis; projectile
// art along its local -x axis.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace caza {

/// Rotation about z, in degrees, that turns a weapon's up axis along `direction`.
inline float RotacionHacia(engine::Vec2 direction) {
  return std::atan2(-direction.x, direction.y) / engine::kDegToRad;
}

/// `degrees` brought into [0, 360).
inline float Grados360(float degrees) {
  float e = std::fmod(degrees, 360.0f);
  if (e < 0)
    e += 360.0f;
  return e >= 360.0f ? 0.0f : e;
}

/// Length at or below which a direction counts as (0, 0).
inline constexpr float kLongitudMinima = 0.00001f;

/// `v` scaled to length 1, or (0, 0) when it is shorter than kLongitudMinima.
inline engine::Vec2 Unitario(engine::Vec2 v) {
  const float len = v.Length();
  return len <= kLongitudMinima ? engine::Vec2{} : v * (1.0f / len);
}

/// The sprite of the referenced object, or null.
inline engine::Sprite* SpriteDe(const engine::ObjectHandle& h) {
  return h ? h->Get<engine::Sprite>() : nullptr;
}

}  // namespace caza
