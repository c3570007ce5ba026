#pragma once

// The neighbours the counting engine calls. A null pointer means that neighbour does not exist
// (yet): the engine skips its calls.

class IEngineDisplay;
class IHistoryWindows;
class ICaptureTools;
class IExtrasLink;
class IDeviceControl;
class IUserPrompt;

struct TEngineLinks {
    IEngineDisplay* display = nullptr;
    IHistoryWindows* history = nullptr;
    ICaptureTools* tools = nullptr;
    IExtrasLink* extras = nullptr;
    IDeviceControl* device = nullptr;
    IUserPrompt* prompt = nullptr;
};
