#pragma once
// The left-handed layout: the HUD mirrored left to right as a transform of its anchors, so it
// follows wherever the layout puts each control, and a layout without overlaps stays without.
namespace engine {
class GameObject;
class UiElement;
}  // namespace engine

namespace caza {

/// Mirrors one element's placement in its parent left to right: anchors, pivot and offset, and
/// a text's alignment. Doing it twice gives back the original.
void EspejarHorizontal(engine::UiElement& elemento);

/// Mirrors the HUD of `canvas`: every element of its direct children and of the direct children
/// of `controles` (the group of on-screen controls, when there is one). What lies inside each of
/// them (a button's label, a window's rows, the wheel's slots) keeps its order.
void EspejarHud(engine::GameObject& canvas, engine::GameObject* controles);

}  // namespace caza
