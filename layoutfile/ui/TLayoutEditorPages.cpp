/*
 * Connects the layout file's reader and writer to the layout editor's frames. BeginSection looks
 * up the section's frame and keeps it in m_frame. SetValue, RunStep and SetItemFont then write
 * into that frame, and EndSection clears it. Values go in through the control-value setters. The
 * first write of a section holds the frame's drawn item, so the item is redrawn once, at
 * EndSection. GetValue and GetItemFont read the same controls back for a save, from the frame set
 * by the last BeginSection.
 */
#include "layoutfile/ui/TLayoutEditorPages.h"

#include "core/ui/ControlValue.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TDisplayItem.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QFontInfo>

#include <utility>

TLayoutEditorPages::TLayoutEditorPages(TForm_LayoutEditor* editor, TForm_Main* form) : m_editor(editor), m_form(form) {}

TFPLE_SubFrameBase* TLayoutEditorPages::Frame(const TLayoutSection& section) const {
    // The section's page and frame fields are Latin-1 byte strings, converted for the editor's
    // lookup; a null result means the editor has no such frame.
    return m_editor->LayoutFrame(QString::fromLatin1(section.page), QString::fromLatin1(section.frame));
}

bool TLayoutEditorPages::BeginSection(const TLayoutSection& section) {
    m_frame = Frame(section);
    return m_frame != nullptr;
}

void TLayoutEditorPages::HoldItem() {
    // Every key would make the item's look anew at once: it is made once, at the section's end.
    // (A save begins sections too, but puts nothing in and ends none.)
    if (m_held || !m_frame)
        return;
    // qobject_cast gives null when the frame draws no item or its item is no TDisplayItem; then
    // nothing is held and each value applies at once.
    m_held = qobject_cast<TDisplayItem*>(m_frame->DrawnItem());
    if (m_held)
        m_held->HoldDrawing();
}

void TLayoutEditorPages::SetValue(const TLayoutSection&, const TLayoutRow& row, const TLayoutValue& value) {
    HoldItem();
    // Table entries are set on the frame by control name and entry index, so they skip the widget
    // lookup below.
    if (row.kind == TLayoutValueKind::TableEntry) {
        m_frame->SetLayoutTableEntry(QString::fromLatin1(row.control), row.entry, value.number);
        return;
    }
    QWidget* control = m_frame->LayoutControl(QString::fromLatin1(row.control));
    // A key naming no control on this frame is dropped without a word.
    if (!control)
        return;
    switch (row.kind) {
    case TLayoutValueKind::Bool: SetControlValueEx_Bool(control, value.on, row.notify); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice: SetControlValueEx_Int(control, value.number, row.notify); break;
    case TLayoutValueKind::Color:
        // With notify the colour setter is used; without it the raw number goes in through the int
        // setter with notification off.
        if (row.notify)
            SetControlValue_Color(control, TAlphaColor(value.number));
        else
            SetControlValueEx_Int(control, value.number, false);
        break;
    // Already handled above; listed so the switch names every kind.
    case TLayoutValueKind::TableEntry: break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: SetControlValueEx_Text(control, value.text, row.notify); break;
    }
}

void TLayoutEditorPages::RunStep(const TLayoutSection&, TLayoutPageStep step) {
    HoldItem();
    m_frame->RunLayoutStep(step);
}

void TLayoutEditorPages::SetItemFont(const TLayoutSection&, const TLayoutFont& font) {
    HoldItem();
    if (!m_frame->HasItemFont())
        return;
    // A section without a family or a size gives the main window's own, whatever the sections
    // read before held: the order of reading never changes a look.
    TLayoutFont f = font;
    // QFontInfo gives the pixel size the base font really has, which QFont::pixelSize does not
    // give (-1) when the font was set in points.
    const QFont base = m_form->font();
    if (f.family.isEmpty())
        f.family = base.family();
    if (f.pixelSize <= 0)
        f.pixelSize = QFontInfo(base).pixelSize();
    m_frame->SetItemLayoutFont(f);
}

void TLayoutEditorPages::EndSection(const TLayoutSection&) {
    // std::exchange nulls m_held before ReleaseDrawing runs, so a second EndSection releases
    // nothing.
    m_frame = nullptr;
    if (m_held)
        std::exchange(m_held, nullptr)->ReleaseDrawing();
}

TLayoutValue TLayoutEditorPages::GetValue(const TLayoutSection&, const TLayoutRow& row) {
    TLayoutValue v;
    if (row.kind == TLayoutValueKind::TableEntry) {
        v.number = m_frame->LayoutTableEntry(QString::fromLatin1(row.control), row.entry);
        return v;
    }
    const QWidget* control = m_frame->LayoutControl(QString::fromLatin1(row.control));
    switch (row.kind) {
    case TLayoutValueKind::Bool: v.on = GetControlValue_Bool(control); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice: v.number = GetControlValue_Int(control); break;
    // The colour comes back as its integer, the same number SetValue turns back into a
    // TAlphaColor.
    case TLayoutValueKind::Color: v.number = int(GetControlValue_Color(control)); break;
    case TLayoutValueKind::TableEntry: break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: v.text = GetControlValue_Text(control); break;
    }
    return v;
}

TLayoutFont TLayoutEditorPages::GetItemFont(const TLayoutSection&) { return m_frame->ItemLayoutFont(); }
