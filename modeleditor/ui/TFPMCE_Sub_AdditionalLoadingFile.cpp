#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoadingFile.h"

#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TFileDialogs.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "windowsettings/StoredFileName.h"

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
    grid->addWidget(NewMceLabel(base, label), 0, 0, 1, 3);
    m_edit = NewMceEdit(base, QString(), prompt);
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
    const QString chosen =
        TFileDialogs::getOpenFileName(this, m_kind.dialogTitle, AppPath() + m_kind.folder, m_kind.filter);
    if (chosen.isEmpty())
        return;
    // The data-file manager looks for the file only inside its folder.
    const std::optional<QString> stored = StoredNameInFolder(chosen, m_kind.folder);
    if (!stored) {
        ShowMsgDialog(mmdtError, QStringLiteral("ファイルの指定"), StoredNameOutsideFolderMessage(m_kind.folder));
        return;
    }
    m_edit->setText(*stored);
}

void TFPMCE_Sub_AdditionalLoadingFile::Button_ItemClearClick() { m_edit->clear(); }
