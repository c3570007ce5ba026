#pragma once

#include <QString>

#include <cstdint>

// Starts one of SDL's subsystems (SDL counts them; each success needs its SDL_QuitSubSystem).
// The program uses SDL only for sound and gamepads, without SDL's windows: SDL is told to leave
// the process's signal handlers alone and that main() is the program's own. False with SDL's
// reason when the subsystem cannot start.
bool SdlInitSubsystem(std::uint32_t flags, QString& whyNot);
