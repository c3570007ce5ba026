#pragma once

// The kind of device a capture runs on.
enum TDataDeviceType { dtUnknown = 0, dtFT245 = 1, dtComPort = 2 };
