#pragma once

#include "layoutfile/LayoutTables.h"

#include <QString>

// A value on its way between the document and a page control: Bool rows use `on`, Int, Choice
// and Color rows `number` (a colour as its 32 bits), Text and FileName rows `text`.
struct TLayoutValue {
    bool on = false;
    int number = 0;
    QString text;

    bool operator==(const TLayoutValue&) const = default;
};

// Where a layout is read into: the layout editor's pages in the program, a recording fake in the
// tests and the fuzz target. Every call names the section it belongs to.
class ILayoutPageSink {
public:
    virtual ~ILayoutPageSink() = default;
    // False when nothing here holds the section: it is skipped whole.
    virtual bool BeginSection(const TLayoutSection& section) = 0;
    // The value of one key row, into the row's control (its change handler applies it).
    virtual void SetValue(const TLayoutSection& section, const TLayoutRow& row, const TLayoutValue& value) = 0;
    virtual void RunStep(const TLayoutSection& section, TLayoutPageStep step) = 0;
    // The item's font, straight into the item. An empty family or a size of 0 stands for a key
    // the section lacks.
    virtual void SetItemFont(const TLayoutSection& section, const TLayoutFont& font) = 0;
    virtual void EndSection(const TLayoutSection& section) = 0;
};

// Where a layout is written from.
class ILayoutPageSource {
public:
    virtual ~ILayoutPageSource() = default;
    // False when nothing here holds the section: it is not written.
    virtual bool BeginSection(const TLayoutSection& section) = 0;
    virtual TLayoutValue GetValue(const TLayoutSection& section, const TLayoutRow& row) = 0;
    virtual TLayoutFont GetItemFont(const TLayoutSection& section) = 0;
};
