/*
 * Builds one file-choice frame inside the foldable frame's setting area: a label across the top
 * row, then the read-only name edit, "参照" and "クリア". The kind, copied at construction, supplies
 * the dialog title, folder and filter each time "参照" is pressed. "クリア" empties the edit.
 */
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoadingFile.h"

#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "windowsettings/ui/StoredFileChooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFPMCE_Sub_AdditionalLoadingFile::TFPMCE_Sub_AdditionalLoadingFile(const TAdditionalLoadingKind& kind,
                                                                   const QString& title, const QString& label,
                                                                   const QString& prompt, QWidget* parent)
    : TFPMCE_SubFrameBase(title, parent, false), m_kind(kind) {
    QWidget* base = Rectangle_SettingBase;
    auto* grid = new QGridLayout;
    // The label spans all three columns. Column 0 gets the stretch below, so the edit takes the
    // spare width while the two buttons keep their size.
    grid->addWidget(NewMceLabel(base, label), 0, 0, 1, 3);
    m_edit = NewMceEdit(base, QString(), prompt);
    // Read-only, so the user cannot type a name. The name changes through the two buttons here.
    m_edit->setReadOnly(true);
    grid->addWidget(m_edit, 1, 0);
    m_reference = new QPushButton(QStringLiteral("参照"), base);
    Button_ItemClear = new QPushButton(QStringLiteral("クリア"), base);
    Button_ItemClear->setObjectName(QStringLiteral("Button_ItemClear"));
    grid->addWidget(m_reference, 1, 1);
    grid->addWidget(Button_ItemClear, 1, 2);
    grid->setColumnStretch(0, 1);
    settingLayout()->addLayout(grid);

    connect(m_reference, &QPushButton::clicked, this, &TFPMCE_Sub_AdditionalLoadingFile::Button_ReferenceClick);
    connect(Button_ItemClear, &QPushButton::clicked, this, &TFPMCE_Sub_AdditionalLoadingFile::Button_ItemClearClick);
}

void TFPMCE_Sub_AdditionalLoadingFile::Button_ReferenceClick() {
    // The data-file manager looks for the file only inside its folder.
    if (const std::optional<QString> stored =
            ChooseStoredFileInFolder(this, m_kind.dialogTitle, m_kind.folder, m_kind.filter))
        m_edit->setText(*stored);
}

// Clearing stores an empty name, which is how the frame records that no file of this kind is
// named.
void TFPMCE_Sub_AdditionalLoadingFile::Button_ItemClearClick() { m_edit->clear(); }
