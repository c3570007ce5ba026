#pragma once

#include "modeleditor/AdditionalLoadingKinds.h"
#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QLineEdit;
class QPushButton;

// One file named to be loaded with a model: a read-only edit with the stored name, "参照" to
// pick the file inside its folder and "クリア" to name none.
class TFPMCE_Sub_AdditionalLoadingFile : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    TFPMCE_Sub_AdditionalLoadingFile(const TAdditionalLoadingKind& kind, const QString& title, const QString& label,
                                     const QString& prompt, QWidget* parent = nullptr);

    // "参照": the open dialog starts in the kind's folder; a cancel changes nothing, a file
    // inside the folder is stored relative to it ("sub\name"), one outside is refused with a
    // message and the edit keeps its name.
    void Button_ReferenceClick();
    // "クリア": the model names no file of this kind.
    void Button_ItemClearClick();

    QLineEdit* edit() const { return m_edit; }
    QPushButton* referenceButton() const { return m_reference; }
    QPushButton* Button_ItemClear = nullptr;

private:
    TAdditionalLoadingKind m_kind;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_reference = nullptr;
};
