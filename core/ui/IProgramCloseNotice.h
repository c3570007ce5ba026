#pragma once

// The shutdown notice as StepProgramCloseProgress sees it. The notice window implements it and
// registers itself with SetProgramCloseNotice for as long as it exists.
class IProgramCloseNotice {
public:
    virtual ~IProgramCloseNotice() = default;
    // Advances the notice's progress bar by one.
    virtual void stepProgramCloseProgress() = 0;
};
