/*
 * Implements the shared font dialog. It lists the installed families of the chosen character set
 * and keeps a sample font and colour. Every user change updates the sample label and is written at
 * once into the target. OpenFor takes the target's font and colour as a backup and shows them in
 * the controls with m_settingControls raised, so no handler writes back. It then runs the dialog
 * with exec(), or, when the answer hook is active, replays a scripted answer. okClicked confirms
 * the sample to the target and reject writes the backup back. Writes reach the target only while
 * m_opened brackets the run of one opening.
 */
#include "core/ui/TDialog_FontSelectBase.h"

#include "core/EditorDialogRules.h"
#include "core/ui/IFontDialogTarget.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// A label as a font target.
class TLabelFontTarget : public IFontDialogTarget {
public:
    // The label is held through a QPointer, so once the label is destroyed every method falls back
    // to an empty font or opaque black, or does nothing.
    explicit TLabelFontTarget(QLabel* label) : m_label(label) {}
    QFont FontDialogFont() const override { return m_label ? m_label->font() : QFont(); }
    TAlphaColor FontDialogFontColor() const override {
        return m_label ? m_label->palette().color(QPalette::WindowText).rgba() : 0xFF000000u;
    }
    // With colour, the label is resized only when it carries kLabelAutoSizeProperty. A font-only
    // dialog always resizes the label to fit the new font.
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override {
        if (!m_label)
            return;
        m_label->setFont(font);
        if (withColor) {
            QPalette pal = m_label->palette();
            pal.setColor(QPalette::WindowText, QColor::fromRgba(color));
            m_label->setPalette(pal);
            if (m_label->property(kLabelAutoSizeProperty).toBool())
                m_label->adjustSize();
        } else {
            m_label->adjustSize();
        }
    }

private:
    QPointer<QLabel> m_label;
};

// A font set in points reports pixelSize() as -1; QFontInfo then gives the pixel size the font
// actually resolves to.
int pixelSizeOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// Character sets of the popup, in its order, and the writing system whose fonts each lists.
struct TCharSet {
    const char* name;
    QFontDatabase::WritingSystem system;
};
// The popup's items are added in this array's order, so the popup's current index selects the
// writing system directly in BuildFontList.
constexpr TCharSet kCharSets[] = {{"SHIFTJIS_CHARSET", QFontDatabase::Japanese},
                                  {"ANSI_CHARSET", QFontDatabase::Latin}};

QCheckBox* makeSwitch(QWidget* parent, const char* name, const QString& caption) {
    auto* s = new QCheckBox(caption, parent);
    s->setObjectName(QString::fromLatin1(name));
    return s;
}
} // namespace

TDialog_FontSelectBase::TDialog_FontSelectBase(bool withColor, QWidget* parent)
    : QDialog(parent), m_withColor(withColor) {
    setWindowTitle(QStringLiteral("フォント選択"));
    setModal(true);

    GroupBox_FontName = new QGroupBox(QStringLiteral("フォント"), this);
    GroupBox_FontName->setObjectName(QStringLiteral("GroupBox_FontName"));
    PopupBox_FontCharSet = new QComboBox(GroupBox_FontName);
    PopupBox_FontCharSet->setObjectName(QStringLiteral("PopupBox_FontCharSet"));
    for (const TCharSet& c : kCharSets)
        PopupBox_FontCharSet->addItem(QString::fromLatin1(c.name));
    ListBox_FontList = new QListWidget(GroupBox_FontName);
    ListBox_FontList->setObjectName(QStringLiteral("ListBox_FontList"));
    // Every item gets the same 26-pixel height hint in BuildFontList, so uniform sizes hold and
    // the view need not measure each entry.
    ListBox_FontList->setUniformItemSizes(true);
    auto* nameLayout = new QVBoxLayout(GroupBox_FontName);
    nameLayout->addWidget(PopupBox_FontCharSet);
    nameLayout->addWidget(ListBox_FontList, 1);
    GroupBox_FontName->setFixedWidth(250);

    GroupBox_FontStyle = new QGroupBox(QStringLiteral("スタイル"), this);
    GroupBox_FontStyle->setObjectName(QStringLiteral("GroupBox_FontStyle"));
    Switch_FontStyle_Bold = makeSwitch(GroupBox_FontStyle, "Switch_FontStyle_Bold", QStringLiteral("太字"));
    Switch_FontStyle_Italic = makeSwitch(GroupBox_FontStyle, "Switch_FontStyle_Italic", QStringLiteral("斜体"));
    Switch_FontStyle_UnderLine = makeSwitch(GroupBox_FontStyle, "Switch_FontStyle_UnderLine", QStringLiteral("下線"));
    Switch_FontStyle_StrikeOut =
        makeSwitch(GroupBox_FontStyle, "Switch_FontStyle_StrikeOut", QStringLiteral("取り消し線"));
    auto* styleLayout = new QGridLayout(GroupBox_FontStyle);
    styleLayout->addWidget(Switch_FontStyle_Bold, 0, 0);
    styleLayout->addWidget(Switch_FontStyle_Italic, 0, 1);
    styleLayout->addWidget(Switch_FontStyle_UnderLine, 1, 0);
    styleLayout->addWidget(Switch_FontStyle_StrikeOut, 1, 1);

    GroupBox_FontSize = new QGroupBox(QStringLiteral("サイズ"), this);
    GroupBox_FontSize->setObjectName(QStringLiteral("GroupBox_FontSize"));
    ComboTrackBar_FontSize = new TComboTrackBar(QString(), kFontDialogMinSize, kFontDialogMaxSize, GroupBox_FontSize);
    ComboTrackBar_FontSize->setObjectName(QStringLiteral("ComboTrackBar_FontSize"));
    // The starting 12 matches the 12-pixel sample font set at the end of the constructor.
    ComboTrackBar_FontSize->setValue(12);
    auto* sizeLayout = new QVBoxLayout(GroupBox_FontSize);
    sizeLayout->addWidget(ComboTrackBar_FontSize);

    Label_UseFontName_Caption = new QLabel(QStringLiteral("使用フォント"), this);
    Label_UseFontName_Caption->setObjectName(QStringLiteral("Label_UseFontName_Caption"));
    Label_UseFontName = new QLabel(this);
    Label_UseFontName->setObjectName(QStringLiteral("Label_UseFontName"));
    Label_UseFontName->setTextFormat(Qt::PlainText);
    Label_UseFontName->setFrameShape(QFrame::StyledPanel);

    Rectangle_FontSample = new QWidget(this);
    Rectangle_FontSample->setObjectName(QStringLiteral("Rectangle_FontSample"));
    Rectangle_FontSample->setAutoFillBackground(true);
    QPalette white = Rectangle_FontSample->palette();
    white.setColor(QPalette::Window, Qt::white);
    Rectangle_FontSample->setPalette(white);
    Rectangle_FontSample->setMinimumHeight(120);
    Label_SampleText = new QLabel(QStringLiteral("Test 123 テスト"), Rectangle_FontSample);
    Label_SampleText->setObjectName(QStringLiteral("Label_SampleText"));
    Label_SampleText->setAlignment(Qt::AlignCenter);
    // A big font is cut at the sample's edges rather than growing the dialog.
    Label_SampleText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* sampleLayout = new QVBoxLayout(Rectangle_FontSample);
    sampleLayout->setContentsMargins(2, 2, 2, 2);
    sampleLayout->addWidget(Label_SampleText);

    auto* middle = new QVBoxLayout;
    middle->addWidget(GroupBox_FontStyle);
    middle->addWidget(GroupBox_FontSize);
    middle->addWidget(Label_UseFontName_Caption);
    middle->addWidget(Label_UseFontName);
    middle->addWidget(Rectangle_FontSample, 1);
    auto* middleWidget = new QWidget(this);
    middleWidget->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    middleWidget->setFixedWidth(250);

    // Not yet attached to a widget; it goes into the dialog layout below, and a derived
    // constructor appends its own column after this constructor returns.
    m_columns = new QHBoxLayout;
    m_columns->addWidget(GroupBox_FontName);
    m_columns->addWidget(middleWidget);

    Button_OK = new QPushButton(QStringLiteral("決定"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    // With auto-default off, a focused button does not become a default that Return would press.
    Button_OK->setAutoDefault(false);
    Button_Cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button_OK);
    buttons->addWidget(Button_Cancel);

    auto* all = new QVBoxLayout(this);
    all->addLayout(m_columns, 1);
    all->addLayout(buttons);

    // Both calls run with the list's signals blocked, so a character-set change only re-lists and
    // re-selects the family shown in Label_UseFontName; it applies nothing to the target.
    connect(PopupBox_FontCharSet, &QComboBox::currentIndexChanged, this, [this] {
        BuildFontList();
        SelectCurrentFontInList();
    });
    connect(ListBox_FontList, &QListWidget::currentItemChanged, this, &TDialog_FontSelectBase::familyEntryChanged);
    for (QCheckBox* s :
         {Switch_FontStyle_Bold, Switch_FontStyle_Italic, Switch_FontStyle_UnderLine, Switch_FontStyle_StrikeOut})
        connect(s, &QCheckBox::toggled, this, &TDialog_FontSelectBase::styleSwitchChanged);
    connect(ComboTrackBar_FontSize, &TComboTrackBar::valueChanged, this, &TDialog_FontSelectBase::sizeChanged);
    connect(Button_OK, &QPushButton::clicked, this, &TDialog_FontSelectBase::okClicked);
    // Cancel goes through the overridden reject, so the backup is written back before closing.
    connect(Button_Cancel, &QPushButton::clicked, this, &TDialog_FontSelectBase::reject);

    // A 12-pixel sample in the label's default family; the backup copies it, so an opening without
    // a target still has something to show.
    m_sampleFont = Label_SampleText->font();
    m_sampleFont.setPixelSize(12);
    m_backupFont = m_sampleFont;
    showSample();
    BuildFontList();
}

TDialog_FontSelectBase::~TDialog_FontSelectBase() = default;

// A function-local static: both font dialog classes share this one hook, created on first use.
TModalAnswerHook<TFontDialogAnswer, TFontDialogRequest>& TDialog_FontSelectBase::answerHook() {
    static TModalAnswerHook<TFontDialogAnswer, TFontDialogRequest> hook;
    return hook;
}

void TDialog_FontSelectBase::BuildFontList() {
    // The clamp maps an index of -1 (popup with no current item) to the first character set.
    const int index = std::clamp(PopupBox_FontCharSet->currentIndex(), 0, int(std::size(kCharSets)) - 1);
    QStringList installed;
    for (const QString& family : QFontDatabase::families(kCharSets[index].system)) {
        if (!QFontDatabase::isPrivateFamily(family))
            installed << family;
    }
    // When the filtered list comes back empty, the early return keeps the previous list rather
    // than emptying it.
    const QStringList names = FontDialogFamilyNames(installed);
    if (names.isEmpty())
        return;
    // Blocked so that clearing and refilling do not fire currentItemChanged and apply a family to
    // the target.
    const QSignalBlocker blocker(ListBox_FontList);
    ListBox_FontList->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, ListBox_FontList);
        // Each entry in its own family, whatever the style.
        QFont font(name);
        // Each entry is drawn at 18 pixels in a 26-pixel row; the width hint of 0 leaves the width
        // to the view.
        font.setPixelSize(18);
        item->setFont(font);
        item->setSizeHint(QSize(0, 26));
    }
}

// Clears any selection first, then looks for an exact match with the family shown in
// Label_UseFontName. If there is no match, the list is left without a current item and scrolled to
// the top.
void TDialog_FontSelectBase::SelectCurrentFontInList() {
    const QSignalBlocker blocker(ListBox_FontList);
    ListBox_FontList->setCurrentItem(nullptr);
    ListBox_FontList->clearSelection();
    ListBox_FontList->scrollToTop();
    const QList<QListWidgetItem*> found = ListBox_FontList->findItems(Label_UseFontName->text(), Qt::MatchExactly);
    if (found.isEmpty())
        return;
    ListBox_FontList->setCurrentItem(found.first());
    ListBox_FontList->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
}

bool TDialog_FontSelectBase::ChooseFontFamily(const QString& family) {
    const QList<QListWidgetItem*> found = ListBox_FontList->findItems(family, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // setCurrentItem on the item that is already current emits nothing, so the handler is called
    // directly to still apply the family.
    if (ListBox_FontList->currentItem() == found.first())
        familyEntryChanged(found.first());
    else
        ListBox_FontList->setCurrentItem(found.first());
    return true;
}

int TDialog_FontSelectBase::OpenFor(QLabel* label) {
    // The adapter is replaced on every label opening. For a null label the target passed on is
    // null, and since null differs from the adapter, the second OpenFor then drops the adapter
    // again.
    m_labelTarget = std::make_unique<TLabelFontTarget>(label);
    return OpenFor(label ? m_labelTarget.get() : nullptr);
}

int TDialog_FontSelectBase::OpenFor(IFontDialogTarget* target) {
    // Any other target drops an adapter left over from an earlier label opening.
    if (target != m_labelTarget.get())
        m_labelTarget.reset();
    m_target = target;
    takeBackup();

    // The controls show the backup; nothing reaches the target until the user changes one.
    m_settingControls = true;
    Label_UseFontName->setText(ShownFontName(m_backupFont.family()));
    m_sampleFont = m_backupFont;
    m_sampleColor = m_backupColor;
    Switch_FontStyle_Bold->setChecked(m_backupFont.bold());
    Switch_FontStyle_Italic->setChecked(m_backupFont.italic());
    Switch_FontStyle_UnderLine->setChecked(m_backupFont.underline());
    Switch_FontStyle_StrikeOut->setChecked(m_backupFont.strikeOut());
    // Because m_settingControls is up, sizeChanged ignores this. A 200-pixel font thus shows 128
    // on the control while m_sampleFont keeps 200.
    ComboTrackBar_FontSize->setValue(FontDialogSizeControlValue(pixelSizeOf(m_backupFont)));
    ShowBackupColor(m_backupColor);
    m_settingControls = false;
    // Runs after the flag is lowered; SelectCurrentFontInList blocks the list's signals itself, so
    // no handler fires here.
    showSample();
    SelectCurrentFontInList();

    m_opened = true;
    const int result = runOpening();
    m_opened = false;
    return result;
}

// With the hook active, it records the opening and takes the answer keyed by text such as
// "TDialog_FontSelect (Family, 12 px)". It shows the dialog without a modal loop and runs the
// scripted actions, which apply live through the same handlers. It then ends through okClicked or
// reject. Otherwise exec() blocks until the user closes the dialog.
int TDialog_FontSelectBase::runOpening() {
    auto& hook = answerHook();
    if (hook.isActive()) {
        hook.record({metaObject()->className(), m_target != nullptr, m_backupFont, m_backupColor});
        const TFontDialogAnswer answer =
            hook.takeAnswer(QStringLiteral("%1 (%2, %3 px)")
                                .arg(QString::fromLatin1(metaObject()->className()), m_backupFont.family())
                                .arg(pixelSizeOf(m_backupFont)));
        show();
        if (answer.userActions)
            answer.userActions(*this);
        if (answer.ok)
            okClicked();
        else
            reject();
        hide();
        // accept and reject have already set the result code, so this returns Accepted or Rejected
        // as exec() would.
        return result();
    }
    return exec();
}

void TDialog_FontSelectBase::takeBackup() {
    // Without a target the backup keeps what the last opening left.
    if (!m_target)
        return;
    m_backupFont = m_target->FontDialogFont();
    // A font without a usable size gets 12 pixels, so the sample and the size control have a
    // value.
    if (pixelSizeOf(m_backupFont) <= 0)
        m_backupFont.setPixelSize(12);
    // The font-only dialog ignores the target's colour and backs up opaque black.
    m_backupColor = m_withColor ? m_target->FontDialogFontColor() : 0xFF000000u;
}

void TDialog_FontSelectBase::showSample() {
    Label_SampleText->setFont(m_sampleFont);
    QPalette pal = Label_SampleText->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(m_sampleColor));
    Label_SampleText->setPalette(pal);
}

void TDialog_FontSelectBase::applyToTarget(const QFont& font, TAlphaColor color) {
    // Without a target, or outside an opening, changes stay in the sample only.
    if (m_target && m_opened)
        m_target->ApplyFontDialogFont(font, color, m_withColor);
}

void TDialog_FontSelectBase::familyEntryChanged(QListWidgetItem* item) {
    if (m_settingControls || !item)
        return;
    const QString family = FamilyOfEntry(item->text());
    Label_UseFontName->setText(family);
    // setFamilies replaces the family alone; size and styles in the sample are kept.
    m_sampleFont.setFamilies({family});
    showSample();
    applyToTarget(m_sampleFont, m_sampleColor);
}

void TDialog_FontSelectBase::styleSwitchChanged() {
    if (m_settingControls)
        return;
    // Only a style that changes is touched, so a light or heavy weight survives a switch that
    // stays off.
    if (m_sampleFont.bold() != Switch_FontStyle_Bold->isChecked())
        m_sampleFont.setBold(Switch_FontStyle_Bold->isChecked());
    m_sampleFont.setItalic(Switch_FontStyle_Italic->isChecked());
    m_sampleFont.setUnderline(Switch_FontStyle_UnderLine->isChecked());
    m_sampleFont.setStrikeOut(Switch_FontStyle_StrikeOut->isChecked());
    showSample();
    applyToTarget(m_sampleFont, m_sampleColor);
}

void TDialog_FontSelectBase::sizeChanged(int size) {
    if (m_settingControls)
        return;
    // Setting a pixel size replaces any point size the backup font had.
    m_sampleFont.setPixelSize(size);
    showSample();
    applyToTarget(m_sampleFont, m_sampleColor);
}

void TDialog_FontSelectBase::ColorChangedByUser(TAlphaColor color) {
    if (m_settingControls)
        return;
    // The colour is applied with the current sample font, so family, size and style changes made
    // earlier stay in effect.
    m_sampleColor = color;
    showSample();
    applyToTarget(m_sampleFont, m_sampleColor);
}

void TDialog_FontSelectBase::okClicked() {
    // The target already shows the sample through live preview; this call confirms it, and is
    // skipped without a target or outside an opening.
    if (m_target && m_opened)
        m_target->FontDialogConfirmed(m_sampleFont, m_sampleColor, m_withColor);
    accept();
}

void TDialog_FontSelectBase::reject() {
    // The backup goes back to the target before the dialog closes as Rejected; a scripted cancel
    // takes this same path.
    applyToTarget(m_backupFont, m_backupColor);
    QDialog::reject();
}

void TDialog_FontSelectBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The view knows its geometry only now: bring the current family to the top.
    if (QListWidgetItem* current = ListBox_FontList->currentItem())
        ListBox_FontList->scrollToItem(current, QAbstractItemView::PositionAtTop);
}
