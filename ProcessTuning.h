#pragma once

// How the program's process is tuned for its start-up, which creates every window with tens of
// thousands of controls before the main window shows.

// First of all: every large block is mapped on its own and goes back to the system when freed.
void MapLargeBlocksOnTheirOwn();
// Before the windows are created: the heap grows once, backed by huge pages.
void GrowHeapForStartup();
// Once the program idles: the memory freed during start-up, and the heap's unused start-up
// stretch, go back to the system.
void ReleaseStartupMemory();
