#pragma once

// Asks the desktop to keep the machine and the display awake while a day's play is counted.
// Every request is best effort: where the desktop offers no way, nothing happens and nothing
// fails.
class ISystemAwakeRequest {
public:
    virtual ~ISystemAwakeRequest() = default;
    // Keeps the system out of sleep until ReleaseSystemAwake.
    virtual void HoldSystemAwake() = 0;
    virtual void ReleaseSystemAwake() = 0;
    // Keeps the display on and the screen saver off; asking again while it holds is harmless.
    virtual void RequestDisplayOn() = 0;
    // Gives the display back to the desktop's own timeouts.
    virtual void ReleaseDisplayOn() = 0;
};
