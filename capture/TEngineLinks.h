#pragma once

// The neighbours the counting engine and its device control call. A null pointer means that
// neighbour does not exist (yet): its calls are skipped.

class IEngineDisplay;
class IHistoryWindows;
class ICaptureTools;
class IExtrasLink;
class IDeviceControl;
class IUserPrompt;
class IAutoBackup;
class ICaptureSettings;
class IMainFormCaption;

struct TEngineLinks {
    IEngineDisplay* display = nullptr;
    IHistoryWindows* history = nullptr;
    ICaptureTools* tools = nullptr;
    IExtrasLink* extras = nullptr;
    IDeviceControl* device = nullptr;
    IUserPrompt* prompt = nullptr;
    IAutoBackup* backup = nullptr;
    ICaptureSettings* settings = nullptr;
    IMainFormCaption* caption = nullptr;
};
