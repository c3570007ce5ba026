#include "layoutfile/ui/TLayoutEditorPages.h"

#include "core/ui/ControlValue.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QFontInfo>

TLayoutEditorPages::TLayoutEditorPages(TForm_LayoutEditor* editor, TForm_Main* form) : m_editor(editor), m_form(form) {}

TFPLE_SubFrameBase* TLayoutEditorPages::Frame(const TLayoutSection& section) const {
    return m_editor->LayoutFrame(QString::fromLatin1(section.page), QString::fromLatin1(section.frame));
}

bool TLayoutEditorPages::BeginSection(const TLayoutSection& section) {
    m_frame = Frame(section);
    return m_frame != nullptr;
}

void TLayoutEditorPages::SetValue(const TLayoutSection&, const TLayoutRow& row, const TLayoutValue& value) {
    QWidget* control = m_frame->LayoutControl(QString::fromLatin1(row.control));
    if (!control)
        return;
    switch (row.kind) {
    case TLayoutValueKind::Bool: SetControlValueEx_Bool(control, value.on, row.notify); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice: SetControlValueEx_Int(control, value.number, row.notify); break;
    case TLayoutValueKind::Color:
        if (row.notify)
            SetControlValue_Color(control, TAlphaColor(value.number));
        else
            SetControlValueEx_Int(control, value.number, false);
        break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: SetControlValueEx_Text(control, value.text, row.notify); break;
    }
}

void TLayoutEditorPages::RunStep(const TLayoutSection&, TLayoutPageStep step) { m_frame->RunLayoutStep(step); }

void TLayoutEditorPages::SetItemFont(const TLayoutSection&, const TLayoutFont& font) {
    if (!m_frame->HasItemFont())
        return;
    // A section without a family or a size gives the main window's own, whatever the sections
    // read before held: the order of reading never changes a look.
    TLayoutFont f = font;
    const QFont base = m_form->font();
    if (f.family.isEmpty())
        f.family = base.family();
    if (f.pixelSize <= 0)
        f.pixelSize = QFontInfo(base).pixelSize();
    m_frame->SetItemLayoutFont(f);
}

void TLayoutEditorPages::EndSection(const TLayoutSection&) { m_frame = nullptr; }

TLayoutValue TLayoutEditorPages::GetValue(const TLayoutSection&, const TLayoutRow& row) {
    TLayoutValue v;
    const QWidget* control = m_frame->LayoutControl(QString::fromLatin1(row.control));
    switch (row.kind) {
    case TLayoutValueKind::Bool: v.on = GetControlValue_Bool(control); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice: v.number = GetControlValue_Int(control); break;
    case TLayoutValueKind::Color: v.number = int(GetControlValue_Color(control)); break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: v.text = GetControlValue_Text(control); break;
    }
    return v;
}

TLayoutFont TLayoutEditorPages::GetItemFont(const TLayoutSection&) { return m_frame->ItemLayoutFont(); }
