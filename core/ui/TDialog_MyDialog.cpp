/*
 * Shows the program's message boxes. SetupMyMsgDialog sets the icon, text, buttons and size for
 * each message. The dialog is then shown either modally by ShowMyMsgDialog, which returns an mr
 * result, or as a notice by ShowMyMsgDialogNoModal, which only hides when closed. The type maps
 * through MsgDialogTypeSetup to an icon index, a beep and a button set, and MsgDialogClientSize
 * sizes the window around the text. m_modal tells reject and the buttons whether to end exec()
 * with a result or just hide. With the answer hook active, a modal question is answered from the
 * hook without being shown.
 */
#include "core/ui/TDialog_MyDialog.h"

#include "core/MsgDialogRules.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace {
// The 48-pixel icon is centred in a 72-pixel column, (72 - 48) / 2 = 12 pixels from the left and
// 13 from the top.
constexpr int kIconAreaWidth = 72;
constexpr int kIconSize = 48;
constexpr int kIconTop = 13;
constexpr int kButtonBarHeight = 48;
constexpr QSize kButtonSize(96, 28);

// The three dialog icons: information (blue disc, "i"), error (red disc, "×"), exclamation
// (amber triangle, "!"). Drawn at twice the size for sharp edges on scaled screens.
QPixmap drawIcon(int index) {
    // The pixmap is 96 by 96 device pixels; with a ratio of 2 it paints as 48 by 48 logical
    // pixels.
    constexpr qreal ratio = 2.0;
    QPixmap pixmap(int(kIconSize * ratio), int(kIconSize * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 pixels on each side so the outline pen is not clipped at the pixmap's edge.
    const QRectF box(2, 2, kIconSize - 4, kIconSize - 4);
    const QPointF c = box.center();
    auto outlined = [&](const QColor& fill) {
        p.setPen(QPen(fill.darker(135), 1.5));
        p.setBrush(fill);
    };
    switch (index) {
    case 0: {
        outlined(QColor(0x1E, 0x6F, 0xD9));
        p.drawEllipse(box);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x(), box.top() + 11), 3.4, 3.4);
        p.drawRoundedRect(QRectF(c.x() - 3.2, box.top() + 18, 6.4, 18), 2, 2);
        break;
    }
    case 1: {
        outlined(QColor(0xD9, 0x30, 0x25));
        p.drawEllipse(box);
        p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
        // Each arm of the cross runs 9.5 pixels from the centre in both directions.
        const qreal d = 9.5;
        p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        p.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
        break;
    }
    case 2: {
        QPainterPath triangle;
        triangle.moveTo(c.x(), box.top() + 1);
        triangle.lineTo(box.right(), box.bottom() - 2);
        triangle.lineTo(box.left(), box.bottom() - 2);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0xB3, 0x80, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF4, 0xB4, 0x00));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawRoundedRect(QRectF(c.x() - 3, box.top() + 13, 6, 17), 2, 2);
        p.drawEllipse(QPointF(c.x(), box.bottom() - 9), 3.2, 3.2);
        break;
    }
    // An index outside 0..2 leaves the pixmap fully transparent.
    default: break;
    }
    return pixmap;
}

// The same text keys the hook's answer and fills the fatal message for an answer without a button.
QString describe(int type, const QString& caption, const QString& text) {
    return QStringLiteral("message dialog type %1 \"%2\": %3").arg(type).arg(caption, text);
}
} // namespace

TDialog_MyDialog::TDialog_MyDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Dialog_MyDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_iconArea = new QWidget(this);
    m_iconArea->setObjectName(QStringLiteral("Layout_Icon"));
    m_icon = new QLabel(m_iconArea);
    m_icon->setObjectName(QStringLiteral("Glyph_Icon"));
    m_icon->setGeometry((kIconAreaWidth - kIconSize) / 2, kIconTop, kIconSize, kIconSize);

    // Messages quote file names and device names: never read them as markup.
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label_DialogText"));
    m_text->setTextFormat(Qt::PlainText);
    // Without wrapping, the label's width follows its longest line, which adjustSize then passes
    // on to the size calculation.
    m_text->setWordWrap(false);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("Layout_Button"));
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, m_buttonBar);
        b->setObjectName(QString::fromLatin1(name));
        // The bar has no layout: the buttons keep this fixed size and are placed by move in
        // SetupMyMsgDialog.
        b->resize(kButtonSize);
        b->hide();
        connect(b, &QPushButton::clicked, this, &TDialog_MyDialog::buttonClicked);
        return b;
    };
    m_ok = makeButton("Button_OK", QStringLiteral("確認"));
    m_yes = makeButton("Button_Yes", QStringLiteral("はい"));
    m_no = makeButton("Button_No", QStringLiteral("いいえ"));
    m_cancel = makeButton("Button_Cancel", QStringLiteral("キャンセル"));
    // Only Yes and No are filtered, for the Left and Right arrow keys.
    m_yes->installEventFilter(this);
    m_no->installEventFilter(this);
}

TModalAnswerHook<int, TMsgDialogRequest>& TDialog_MyDialog::answerHook() {
    static TModalAnswerHook<int, TMsgDialogRequest> hook;
    return hook;
}

void TDialog_MyDialog::SetupMyMsgDialog(int type, const QString& caption, const QString& text) {
    using namespace MsgDialogMetrics;
    m_type = type;
    setWindowTitle(caption);
    m_text->setText(text);
    // The label must take its text's size before the client size is computed from it.
    m_text->adjustSize();

    const QSize client = MsgDialogClientSize(kIconAreaWidth, m_text->size(), kButtonBarHeight);
    // The text area is the client height less the 48-pixel button bar.
    const int textArea = client.height() - kButtonBarHeight;
    setFixedSize(client);
    m_iconArea->setGeometry(0, 0, kIconAreaWidth, textArea);
    // A text shorter than the icon sits level with it; a longer one starts at the margin.
    m_text->move(kIconAreaWidth, std::max(kTextMargin, kIconTop + (kIconSize - m_text->height()) / 2));
    m_buttonBar->setGeometry(0, textArea, client.width(), kButtonBarHeight);

    // The icon and every button are reset so nothing from the previous message carries over.
    m_icon->clear();
    for (QPushButton* b : {m_ok, m_yes, m_no, m_cancel}) {
        b->hide();
        b->setDefault(false);
    }
    const TMsgDialogTypeSetup setup = MsgDialogTypeSetup(type);
    if (setup.iconIndex >= 0)
        m_icon->setPixmap(drawIcon(setup.iconIndex));
    if (setup.beepType >= 0)
        PlayMessageBeep(setup.beepType);

    // (48 - 28) / 2 = 10, so buttons sit vertically centred in the bar.
    const int buttonTop = (kButtonBarHeight - kButtonSize.height()) / 2;
    const int centre = client.width() / 2;
    switch (setup.buttons) {
    case TMsgDialogButtons::Ok:
        m_ok->move((client.width() - kButtonSize.width()) / 2, buttonTop);
        m_ok->show();
        m_ok->setDefault(true);
        m_ok->setFocus();
        break;
    case TMsgDialogButtons::YesNo:
        // Yes ends kYesNoGap left of the centre and No starts kYesNoGap right of it, leaving twice
        // that gap between them.
        m_yes->move(centre - kYesNoGap - kButtonSize.width(), buttonTop);
        m_no->move(centre + kYesNoGap, buttonTop);
        m_yes->show();
        m_no->show();
        // A question defaults to the harmless answer.
        m_no->setDefault(true);
        m_no->setFocus();
        break;
    // No button is shown; such a dialog closes only through reject or CloseMyMsgDialog.
    case TMsgDialogButtons::None: break;
    }
}

int TDialog_MyDialog::ShowMyMsgDialog() {
    CenterFormOnScreen(this);
    auto& hook = answerHook();
    if (hook.isActive()) {
        // The question is recorded and answered without being shown. mrCancel is returned as if
        // Escape were pressed. Any other answer must name a visible button, or the run stops with
        // a fatal error.
        hook.record({m_type, windowTitle(), m_text->text(), true, parentWidget()});
        const int answer = hook.takeAnswer(describe(m_type, windowTitle(), m_text->text()));
        if (answer == mrCancel)
            return mrCancel;
        const QPushButton* button = buttonFor(answer);
        if (!button || button->isHidden()) {
            qFatal("The answer %d has no button in %s", answer,
                   qPrintable(describe(m_type, windowTitle(), m_text->text())));
        }
        return resultOf(button);
    }
    // A notice still up is taken over by the question: make the window modal from a fresh show.
    if (isVisible())
        hide();
    // m_modal makes reject and the buttons end exec() with a result instead of just hiding.
    m_modal = true;
    const int result = exec();
    m_modal = false;
    return result;
}

void TDialog_MyDialog::ShowMyMsgDialogNoModal() {
    // Recorded with the modal flag false. The call returns at once, and the notice stays up until
    // it is hidden.
    answerHook().record({m_type, windowTitle(), m_text->text(), false, parentWidget()});
    CenterFormOnScreen(this);
    m_modal = false;
    show();
    activateWindow();
}

// QDialog's close handling calls reject, so a modal question ends as mrCancel and a notice is
// hidden.
void TDialog_MyDialog::CloseMyMsgDialog() { close(); }

void TDialog_MyDialog::reject() {
    if (m_modal)
        done(mrCancel);
    else
        hide();
}

bool TDialog_MyDialog::eventFilter(QObject* watched, QEvent* event) {
    // Right goes from Yes to No and Left back; at either end the focus stays (a button would
    // otherwise wrap round the focus chain).
    if (event->type() == QEvent::KeyPress && (watched == m_yes || watched == m_no)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            if (watched == m_yes && key == Qt::Key_Right)
                m_no->setFocus(Qt::TabFocusReason);
            else if (watched == m_no && key == Qt::Key_Left)
                m_yes->setFocus(Qt::BacktabFocusReason);
            // Both arrows are consumed even when the focus does not move, which keeps it from
            // wrapping.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TDialog_MyDialog::resultOf(const QPushButton* button) const {
    if (button == m_ok)
        return mrOk;
    if (button == m_yes)
        return mrYes;
    if (button == m_no)
        return mrNo;
    // A null or unknown button, including Cancel, counts as mrCancel.
    return mrCancel;
}

QPushButton* TDialog_MyDialog::buttonFor(int result) const {
    switch (result) {
    case mrOk: return m_ok;
    case mrYes: return m_yes;
    case mrNo: return m_no;
    // mrCancel and any unknown result have no button.
    default: return nullptr;
    }
}

void TDialog_MyDialog::buttonClicked() {
    // The button that sent the click decides the result. A notice only hides, so any button simply
    // closes it.
    const auto* button = qobject_cast<const QPushButton*>(sender());
    if (m_modal)
        done(resultOf(button));
    else
        hide();
}
