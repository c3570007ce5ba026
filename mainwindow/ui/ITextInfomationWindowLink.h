#pragma once

class QString;

// What the main window's items tell the separate text information window. The program sets it
// once that window exists; until then (and with none set) the items tell nobody.
class ITextInfomationWindowLink {
public:
    virtual ~ITextInfomationWindowLink() = default;
    // The text information box has just written `text` into its row `row` (0..37). The carry-over
    // rows 20 and 21 are not passed.
    virtual void TextInfomationRowText(int row, const QString& text) = 0;
    // A caption item's default or user text changed: the window takes the captions again.
    virtual void GetCounterCaptionText() = 0;
};
