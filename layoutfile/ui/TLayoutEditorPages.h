#pragma once

#include "layoutfile/ILayoutPages.h"

class TForm_LayoutEditor;
class TForm_Main;
class TDisplayItem;
class TFPLE_SubFrameBase;

// The layout editor's pages as the layout file reads into and writes from them: a section's
// frame is found by its page and frame fields, a key's control by its name on that frame.
// Values go in through the control-value setters, whose change handlers apply them to the
// items, and come back through the matching getters.
class TLayoutEditorPages : public ILayoutPageSink, public ILayoutPageSource {
public:
    TLayoutEditorPages(TForm_LayoutEditor* editor, TForm_Main* form);

    bool BeginSection(const TLayoutSection& section) override;
    void SetValue(const TLayoutSection& section, const TLayoutRow& row, const TLayoutValue& value) override;
    void RunStep(const TLayoutSection& section, TLayoutPageStep step) override;
    void SetItemFont(const TLayoutSection& section, const TLayoutFont& font) override;
    void EndSection(const TLayoutSection& section) override;

    TLayoutValue GetValue(const TLayoutSection& section, const TLayoutRow& row) override;
    TLayoutFont GetItemFont(const TLayoutSection& section) override;

private:
    TFPLE_SubFrameBase* Frame(const TLayoutSection& section) const;
    void HoldItem();

    TForm_LayoutEditor* m_editor;
    TForm_Main* m_form;
    // The frame of the section being read or written.
    TFPLE_SubFrameBase* m_frame = nullptr;
    // Its item, whose drawing waits for the section's end.
    TDisplayItem* m_held = nullptr;
};
