#pragma once

// A layout-editor page bound to one display item for the whole run (the item keeps it in
// SynchronizeLayoutSettingFrame). The pages themselves are the layout editor's; the items only
// know these interfaces.
class ILayoutSettingPage {
public:
    virtual ~ILayoutSettingPage() = default;
};
