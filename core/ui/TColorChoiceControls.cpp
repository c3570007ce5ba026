/*
 * Builds the shared colour controls as children of the given parent and keeps them in step. Each
 * handler (panel, track bars, code edit, named-colour list) turns its input into a colour and
 * passes it to SetDialogColor. SetDialogColor writes the colour into the other controls while
 * NowColorChanging is set, so handlers reached by those writes return at once, and then emits
 * colorChosen if asked. ShowColor takes the same route without emitting. Depending on the options,
 * the code is read on every keystroke or only when editing finishes.
 */
#include "core/ui/TColorChoiceControls.h"

#include "core/EditorDialogRules.h"
#include "core/ui/TColorPanel.h"
#include "core/ui/TColorSwatch.h"
#include "core/ui/TComboTrackBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {
// Hexadecimal digits only, shown in upper case as they are typed.
class THexCodeValidator : public QRegularExpressionValidator {
public:
    THexCodeValidator(int maxDigits, QObject* parent)
        : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(maxDigits)), parent) {}
    // Upper-cases in place before matching, so a typed "ab" is kept and shown as "AB". The pattern
    // accepts 0 to maxDigits digits, so an empty field is acceptable.
    State validate(QString& input, int& pos) const override {
        input = input.toUpper();
        return QRegularExpressionValidator::validate(input, pos);
    }
};

// A 16 × 16 checkerboard with the colour over it and a dark grey outline, used as the icon of each
// list entry.
QIcon swatchIcon(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintTransparencyChecker(p, pixmap.rect());
    p.fillRect(pixmap.rect(), color);
    p.setPen(Qt::darkGray);
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}
} // namespace

TColorChoiceControls::TColorChoiceControls(QWidget* parent, const TOptions& options)
    : QObject(parent), m_codeOnEveryKeystroke(options.codeOnEveryKeystroke) {
    ColorPanel = new TColorPanel(parent);
    ColorPanel->setObjectName(options.panelName);
    ColorBox_ColorSample = new TColorSwatch(parent, TColorSwatch::Frame::Line);
    ColorBox_ColorSample->setObjectName(QStringLiteral("ColorBox_ColorSample"));

    const char* names[4] = {"ComboTrackBar_Color_Alpha", "ComboTrackBar_Color_Red", "ComboTrackBar_Color_Green",
                            "ComboTrackBar_Color_Blue"};
    TComboTrackBar** bars[4] = {&ComboTrackBar_Color_Alpha, &ComboTrackBar_Color_Red, &ComboTrackBar_Color_Green,
                                &ComboTrackBar_Color_Blue};
    // Each bar covers one byte, 0 to 255. The names, captions and bars go in alpha, red, green,
    // blue order, the same order SetDialogColor unpacks.
    for (int i = 0; i < 4; ++i) {
        *bars[i] = new TComboTrackBar(options.captions[i], 0, 255, parent);
        (*bars[i])->setObjectName(QString::fromLatin1(names[i]));
        connect(*bars[i], &TComboTrackBar::valueChanged, this, &TColorChoiceControls::trackBarChanged);
    }

    Label_ColorValue = new QLabel(QStringLiteral("カラーコード"), parent);
    Label_ColorValue->setObjectName(QStringLiteral("Label_ColorValue"));
    Edit_ColorValue = new QLineEdit(parent);
    Edit_ColorValue->setObjectName(QStringLiteral("Edit_ColorValue"));
    // Typed codes are re-padded at every keystroke; one digit more than a code lets a digit
    // typed at the end of a full code shift in (see ColorCodeAfterTyping).
    const int maxDigits = m_codeOnEveryKeystroke ? 9 : 8;
    Edit_ColorValue->setMaxLength(maxDigits);
    Edit_ColorValue->setValidator(new THexCodeValidator(maxDigits, Edit_ColorValue));
    if (m_codeOnEveryKeystroke)
        connect(Edit_ColorValue, &QLineEdit::textEdited, this, &TColorChoiceControls::codeTyped);
    connect(Edit_ColorValue, &QLineEdit::editingFinished, this, &TColorChoiceControls::codeCommitted);

    ColorListBox1 = new QListWidget(parent);
    ColorListBox1->setObjectName(QStringLiteral("ColorListBox1"));
    ColorListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each named colour keeps its ARGB value as item data, so a click needs no name lookup.
    for (const QString& name : QColor::colorNames()) {
        const QColor c(name);
        auto* item = new QListWidgetItem(swatchIcon(c), name, ColorListBox1);
        item->setData(Qt::UserRole, uint(c.rgba()));
    }
    connect(ColorListBox1, &QListWidget::itemClicked, this, &TColorChoiceControls::namedColorClicked);
    connect(ColorListBox1, &QListWidget::itemActivated, this, &TColorChoiceControls::namedColorClicked);

    connect(ColorPanel, &TColorPanel::colorChanged, this, &TColorChoiceControls::panelChanged);
    // Fills every control with opaque black without emitting colorChosen.
    ShowColor(0xFF000000u);
}

TAlphaColor TColorChoiceControls::color() const { return ColorPanel->color(); }

void TColorChoiceControls::ShowColor(TAlphaColor color) { SetDialogColor(Source::None, color, false); }

void TColorChoiceControls::SetDialogColor(Source source, TAlphaColor value, bool report) {
    NowColorChanging = true;
    // The source control already shows the value, so it is not written back: the panel keeps its
    // own hue and saturation, and the edit keeps the user's text and cursor.
    if (source != Source::Panel) {
        ColorPanel->setColor(value);
        ColorBox_ColorSample->setColor(value);
    }
    if (source != Source::Edit)
        setCodeText(ColorCodeText(value));
    // The bars are set even when they are the source; trackBarChanged returns while
    // NowColorChanging holds. For example, 0x80FF4000 gives 128, 255, 64 and 0.
    ComboTrackBar_Color_Alpha->setValue(int((value >> 24) & 0xFF));
    ComboTrackBar_Color_Red->setValue(int((value >> 16) & 0xFF));
    ComboTrackBar_Color_Green->setValue(int((value >> 8) & 0xFF));
    ComboTrackBar_Color_Blue->setValue(int(value & 0xFF));
    NowColorChanging = false;
    if (report)
        emit colorChosen(value);
}

void TColorChoiceControls::panelChanged(TAlphaColor color) {
    // The sample follows the panel, whoever moved it.
    ColorBox_ColorSample->setColor(color);
    // Only a colour that arrives with the flag clear is passed on, with the panel as source.
    if (!NowColorChanging)
        SetDialogColor(Source::Panel, color, true);
}

void TColorChoiceControls::trackBarChanged() {
    if (NowColorChanging)
        return;
    // Reads all four bars, not only the one moved, so the colour always matches what they show.
    const TAlphaColor value = ComposeAlphaColor(ComboTrackBar_Color_Alpha->value(), ComboTrackBar_Color_Red->value(),
                                                ComboTrackBar_Color_Green->value(), ComboTrackBar_Color_Blue->value());
    SetDialogColor(Source::TrackBar, value, true);
}

void TColorChoiceControls::setCodeText(const QString& text) {
    // Leaves the edit untouched when the text is the same, so its cursor and selection stay.
    if (Edit_ColorValue->text() != text)
        Edit_ColorValue->setText(text);
}

void TColorChoiceControls::codeTyped(const QString& text) {
    if (NowColorChanging)
        return;
    const QString shown = ColorCodeAfterTyping(text, ColorCodeText(color()));
    if (shown != text) {
        // The cursor stays behind the digit just typed, wherever padding moved it.
        const int cursor = Edit_ColorValue->cursorPosition() + int(shown.size()) - int(text.size());
        setCodeText(shown);
        Edit_ColorValue->setCursorPosition(std::clamp(cursor, 0, int(shown.size())));
    }
    // Only a code that parses and differs from the current colour is passed on, so an unfinished
    // code leaves the colour as it is.
    if (const auto value = ParseColorCode(shown); value && *value != color())
        SetDialogColor(Source::Edit, *value, true);
}

void TColorChoiceControls::codeCommitted() {
    if (NowColorChanging)
        return;
    const QString text = Edit_ColorValue->text();
    const auto value = ParseColorCode(text);
    // An emptied code is ignored; it shows the colour again once the user leaves it.
    if (!value) {
        // Nothing parsed: the edit shows the current colour's code again and nothing is reported.
        setCodeText(ColorCodeText(color()));
        return;
    }
    // The committed code is rewritten through ColorCodeText even when the colour stays the same.
    setCodeText(ColorCodeText(*value));
    if (*value != color())
        SetDialogColor(Source::Edit, *value, true);
}

void TColorChoiceControls::namedColorClicked(QListWidgetItem* item) {
    if (!item || NowColorChanging)
        return;
    // Passed on with Source::None, so every control, the panel included, takes the value.
    SetDialogColor(Source::None, TAlphaColor(item->data(Qt::UserRole).toUInt()), true);
}
