#pragma once

namespace caza {

/// Gives every weapon its starting ammunition and registers the weapons' components. A second
/// call does nothing.
void InstalarArmas();

}  // namespace caza
