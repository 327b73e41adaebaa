#pragma once

namespace caza {

/// Defines the menu (where a run starts), the levels and the sandboxes, and binds the keyboard
/// and gamepad controls. A second call does nothing.
void InstalarEscenas();

namespace escenas {
// One per source file, called by InstalarEscenas.
void InstalarMenu();
void InstalarNiveles();
void InstalarEscenasDeMiniJuegos();
void InstalarBenchDibujo();
void InstalarSandboxArmas();
void InstalarSandboxBarriles();
void InstalarSandboxComputador();
void InstalarSandboxEnemigos();
void InstalarSandboxMotor();
void InstalarSandboxUi();
}  // namespace escenas

}  // namespace caza
