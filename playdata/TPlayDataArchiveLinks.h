#pragma once

// What the play-data archive writer and reader work with: the counting engine (its live state,
// snapshot, data reset and processing hold) and the neighbours of the archive. A null neighbour
// is skipped: without parts the documents, memo and sub-counter parts are neither written nor
// applied; without replay nothing is refilled; without progress nothing is shown; without a
// prompt an existing file is not overwritten.

class TForm_DataCapture;
class IPlayDataArchiveParts;
class IPlayDataLoadReplay;
class IPlayDataProgress;
class IUserPrompt;

struct TPlayDataArchiveLinks {
    TForm_DataCapture* engine = nullptr;
    IPlayDataArchiveParts* parts = nullptr;
    IPlayDataLoadReplay* replay = nullptr;
    IPlayDataProgress* progress = nullptr;
    IUserPrompt* prompt = nullptr;
    // Threads that deflate and inflate blocks; 0: the machine's cores.
    int threads = 0;
};
