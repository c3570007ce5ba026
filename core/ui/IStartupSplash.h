#pragma once

// The start-up splash as the progress steps see it. The splash window implements it; ShowSplash
// creates it through the factory registered with SetSplashFactory, and CloseSplash deletes it.
class IStartupSplash {
public:
    virtual ~IStartupSplash() = default;
    // Shows the splash (again) on top.
    virtual void showSplash() = 0;
    // The start-up count: the progress bar and the number beside it.
    virtual void setStartupProgress(int count) = 0;
};
