/*
 * Builds one row of a speech template and exposes its switch and message through four accessors.
 * The row holds an optional fixed-width caption, an enable switch, a stretching message edit and a
 * test button. The getters read the widgets directly, and the setters go through the shared
 * control-value helpers.
 */
#include "extras/ui/TFPBouLink_Sub_SendItem.h"

#include "core/ui/ControlValue.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFPBouLink_Sub_SendItem::TFPBouLink_Sub_SendItem(const QString& caption, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // An empty caption adds no label, so the switch then starts at the row's left edge.
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setMinimumWidth(96);
        row->addWidget(label);
    }
    Switch_SendItem_Enabled = new QCheckBox(QStringLiteral("読み上げ有効"), this);
    Switch_SendItem_Enabled->setObjectName(QStringLiteral("Switch_SendItem_Enabled"));
    Edit_SendItem_SendMessage = new QLineEdit(this);
    Edit_SendItem_SendMessage->setObjectName(QStringLiteral("Edit_SendItem_SendMessage"));
    Edit_SendItem_SendMessage->setPlaceholderText(QStringLiteral("読み上げメッセージを入力して下さい。"));
    Button_SendItem_Test = new QPushButton(QStringLiteral("テスト"), this);
    Button_SendItem_Test->setObjectName(QStringLiteral("Button_SendItem_Test"));
    // Without this, the test button could become a dialog's default button and fire when Enter is
    // pressed in the message edit.
    Button_SendItem_Test->setAutoDefault(false);
    row->addWidget(Switch_SendItem_Enabled);
    // Stretch factor 1 gives all spare width to the message edit, while the switch and the button
    // keep their size hints.
    row->addWidget(Edit_SendItem_SendMessage, 1);
    row->addWidget(Button_SendItem_Test);
}

bool TFPBouLink_Sub_SendItem::SendMessageEnabled() const { return Switch_SendItem_Enabled->isChecked(); }

void TFPBouLink_Sub_SendItem::SetSendMessageEnabled(bool enabled) {
    SetControlValue_Bool(Switch_SendItem_Enabled, enabled);
}

QString TFPBouLink_Sub_SendItem::SendMessageText() const { return Edit_SendItem_SendMessage->text(); }

void TFPBouLink_Sub_SendItem::SetSendMessageText(const QString& text) {
    SetControlValue_Text(Edit_SendItem_SendMessage, text);
}
