/*
 * Starts an SDL subsystem after setting the hints that must be in place before SDL_InitSubSystem,
 * and returns SDL's error text when it fails.
 */
#include "extras/ui/SdlSubsystems.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QCoreApplication>

bool SdlInitSubsystem(std::uint32_t flags, QString& whyNot) {
    // Needed because SDL_MAIN_HANDLED stops SDL from supplying its own main.
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Gamepads are read while the program's windows are in the background too.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!name.isEmpty())
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
    if (SDL_InitSubSystem(flags) != 0) {
        whyNot = QString::fromUtf8(SDL_GetError());
        return false;
    }
    return true;
}
