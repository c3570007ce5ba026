#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "pictures/PictureFile.h"

#include <array>

class ICounterImageLink;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TTaggedImage;

// "カウンタ画像設定": the eight user digit strips (entries 10 to 17 of the digit-image table).
// Each slot takes a picture file of 15 glyphs side by side ("参照"), can be emptied ("クリア")
// and drawn with the colour of its top-left pixel transparent. Every change is drawn on the
// counters at once. The layout file keeps each slot's file name and transparency.
class TFPLE_Sub_CounterImageSetting : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CounterImageSetting(ICounterImageLink* link, QWidget* parent = nullptr);
    ~TFPLE_Sub_CounterImageSetting() override;

    static constexpr int kSlotCount = 8;

    // Slot n (1..8) and its controls.
    QGroupBox* GroupBox_UserImage(int n) const { return m_slots[size_t(n - 1)].group; }
    TTaggedImage* Image_UserImage(int n) const { return m_slots[size_t(n - 1)].preview; }
    QPushButton* Button_UserImage_Refarence(int n) const { return m_slots[size_t(n - 1)].reference; }
    QLineEdit* Edit_UserImage_FileName(int n) const { return m_slots[size_t(n - 1)].fileName; }
    QPushButton* Button_UserImage_Clear(int n) const { return m_slots[size_t(n - 1)].clear; }
    QCheckBox* Switch_UserImage_UseTransparent(int n) const { return m_slots[size_t(n - 1)].transparent; }

    // "参照" of slot n: a picture file chosen and checked; a picture that cannot be used leaves
    // the slot as it was and says why.
    void Button_UserImage_RefarenceClick(int n);
    // "クリア" of slot n.
    void Button_UserImage_ClearClick(int n);
    // Empties every slot, as "クリア" of slots 1 to 8 would.
    void SettingReset();
    // Loads every slot from the file name its edit holds: a missing file leaves the slot empty
    // (the name stays and is saved again); a file that exists gives the slot the first built-in
    // strip until its picture comes in the background (TPictureQueue), read for the largest
    // glyphs the counters that use it show, and keeps that strip when the picture's width is no
    // positive multiple of 15 or when it cannot be read (said on the status line). Each strip
    // takes the transparency its switch holds.
    void UserCounterImageFileCheck();
    // What a strip is read for: the largest glyphs the counters that use slot n show.
    TPictureShowLimit StripLimit(int n) const;

    void RunLayoutStep(TLayoutPageStep step) override;

private:
    struct TSlot {
        QGroupBox* group = nullptr;
        TTaggedImage* preview = nullptr;
        QPushButton* reference = nullptr;
        QLineEdit* fileName = nullptr;
        QPushButton* clear = nullptr;
        QCheckBox* transparent = nullptr;
    };
    void TransparentChanged(int n, bool on);
    // Reads slot n's strip from its file in the background, for StripArrived.
    void AskStrip(int n, const QString& path);
    void StripArrived(int n, const QString& path, const TPictureFileResult& picture);
    // Puts a strip read from a file into slot n (its width a multiple of 15).
    void TakeStrip(int n, const QString& path, const TPictureFileResult& picture);
    // The slot's strip (or its transparent copy) in its preview.
    void ShowSlotPreview(int n);
    // After a change: every counter checked and drawn again (held back while a layout loads the
    // slots, which does it once at the end).
    void CountersChanged();

    ICounterImageLink* m_link;
    std::array<TSlot, kSlotCount> m_slots{};
    // The file each slot's strip was read from where it holds less than the file (empty else).
    std::array<QString, kSlotCount> m_reducedFiles;
    bool m_loading = false;
    bool m_refreshOwed = false;
};
