#pragma once

// Where the archive writer and reader show how far they are: the data-file manager's saving or
// loading overlay ("ゲーム履歴(STEP2) [ 10000 / 30000 ]" and the like). The implementation lets
// pending messages run after each text; the engine's processing is held meanwhile.

#include <QString>

class IPlayDataProgress {
public:
    virtual ~IPlayDataProgress() = default;
    virtual void ShowPoint(const QString& text) = 0;
};
