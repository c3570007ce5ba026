#pragma once

#include "extras/IGamePadPollSource.h"

// Reads gamepads through SDL's joystick API, in the classic joystick form the sub counters
// map: raw button numbers as the pad reports them (so "ボタン１" is the pad's button 0) and the
// first hat as the point-of-view hat. SDL's joystick subsystem starts on the first read, so a
// program that never uses a gamepad never touches it. A pad unplugged between reads is closed
// and opened again once it is back.
class TSdlGamePadSource : public IGamePadPollSource {
public:
    TSdlGamePadSource();
    ~TSdlGamePadSource() override;
    TSdlGamePadSource(const TSdlGamePadSource&) = delete;
    TSdlGamePadSource& operator=(const TSdlGamePadSource&) = delete;

    bool ReadGamePad(int GamePadID, TGamePadPosition& position, QString& whyNot) override;

private:
    void CloseJoystick();

    bool m_subsystem = false;
    bool m_subsystemFailed = false;
    void* m_joystick = nullptr; // SDL_Joystick
    int m_openedId = -1;
};
