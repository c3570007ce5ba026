#pragma once

#include "core/ui/TFPFoldableFrame.h"

// The model editor's sub-frames fold like every property frame and start open.
class TFPMCE_SubFrameBase : public TFPFoldableFrame {
public:
    using TFPFoldableFrame::TFPFoldableFrame;
};
