#include "extras/ui/TSdlGamePadSource.h"

#include "extras/ui/SdlSubsystems.h"

#include <SDL.h>

#include <algorithm>

namespace {
SDL_Joystick* Joy(void* p) { return static_cast<SDL_Joystick*>(p); }

// SDL's axes run from -32768 to 32767; the classic form from 0 to 65535.
std::uint32_t AxisPosition(Sint16 v) { return std::uint32_t(int(v) + 32768); }

// The hat's direction in hundredths of a degree clockwise from up; a diagonal is a direction
// too (the mapping ignores it), the resting hat is kPovCentered.
std::uint32_t HatPosition(Uint8 hat) {
    switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return TGamePadPosition::kPovCentered;
    }
}

QString PadName(int id) { return QStringLiteral("ゲームパッド%1").arg(id + 1); }
} // namespace

TSdlGamePadSource::TSdlGamePadSource() = default;

TSdlGamePadSource::~TSdlGamePadSource() {
    CloseJoystick();
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void TSdlGamePadSource::CloseJoystick() {
    if (m_joystick)
        SDL_JoystickClose(Joy(m_joystick));
    m_joystick = nullptr;
    m_openedId = -1;
}

bool TSdlGamePadSource::ReadGamePad(int GamePadID, TGamePadPosition& position, QString& whyNot) {
    if (!m_subsystem) {
        if (m_subsystemFailed) {
            whyNot = QStringLiteral("ゲームパッドを使えません");
            return false;
        }
        QString why;
        if (!SdlInitSubsystem(SDL_INIT_JOYSTICK, why)) {
            m_subsystemFailed = true;
            whyNot = QStringLiteral("ゲームパッドを使えません（%1）").arg(why);
            return false;
        }
        m_subsystem = true;
        // Nobody reads SDL's event queue: the state is fetched by SDL_JoystickUpdate below.
        SDL_JoystickEventState(SDL_IGNORE);
    }
    // Fetches the pads' state and notices pads plugged in or out since the last read.
    SDL_JoystickUpdate();
    if (m_joystick && (m_openedId != GamePadID || !SDL_JoystickGetAttached(Joy(m_joystick))))
        CloseJoystick();
    if (!m_joystick) {
        if (GamePadID < 0 || GamePadID >= SDL_NumJoysticks()) {
            whyNot = QStringLiteral("%1が接続されていません").arg(PadName(GamePadID));
            return false;
        }
        m_joystick = SDL_JoystickOpen(GamePadID);
        if (!m_joystick) {
            whyNot = QStringLiteral("%1を開けません（%2）").arg(PadName(GamePadID), QString::fromUtf8(SDL_GetError()));
            return false;
        }
        m_openedId = GamePadID;
        SDL_JoystickUpdate();
    }

    SDL_Joystick* joy = Joy(m_joystick);
    position = TGamePadPosition{};
    if (SDL_JoystickNumAxes(joy) >= 2) {
        position.Xpos = AxisPosition(SDL_JoystickGetAxis(joy, 0));
        position.Ypos = AxisPosition(SDL_JoystickGetAxis(joy, 1));
    }
    if (SDL_JoystickNumHats(joy) >= 1)
        position.POV = HatPosition(SDL_JoystickGetHat(joy, 0));
    const int buttons = std::min(SDL_JoystickNumButtons(joy), 32);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(joy, b))
            position.Buttons |= std::uint32_t(1) << b;
    return true;
}
