#pragma once
#include <cmath>

namespace engine {

/// Metres: no place in a scene lies further than this from the origin on either axis. Far beyond
/// any level, and near enough that a float still places a point to the centimetre.
inline constexpr float kMaxCoordinate = 100000.0f;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Compares components exactly, so two results that differ by a rounding step are unequal, and a
  // NaN component makes a vector unequal even to itself.
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  /// The length squared: for comparing distances without a square root.
  float LengthSquared() const { return x * x + y * y; }
  friend float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 XY() const { return {x, y}; }
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

/// Rotates v about z by `degrees` (counter-clockwise).
inline Vec2 Rotate(Vec2 v, float degrees) {
  // std::cos and std::sin take radians. Rotating (1, 0) by 90 gives c near 0 and s near 1, so the
  // result is about (0, 1).
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
