#include "layouteditor/ui/LayoutPictureChoice.h"

#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/LayoutPictureReport.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "pictures/TPictureQueue.h"

#include <QLineEdit>

#include <memory>

void ChooseLayoutPicture(const TLayoutPictureChoice& choice) {
    const QString file = choice.pick ? choice.pick() : QString();
    if (file.isEmpty())
        return;
    TChosenLayoutPicture chosen;
    chosen.StoredName = StoreLayoutPictureName(file);
    // Read from where the stored name leads, so that what is shown now is what a load finds.
    chosen.Path = ResolveLayoutPictureName(chosen.StoredName);
    // The file the box names already changes nothing in the layout: it keeps the name as the
    // layout spells it (a slash a user typed), the one the load's report and the box name it by.
    if (choice.held) {
        const QString held = choice.held().trimmed();
        if (!held.isEmpty() && ResolveLayoutPictureName(held) == chosen.Path)
            chosen.StoredName = held;
    }
    TPictureQueue::TAsk ask;
    ask.path = chosen.Path;
    const auto readWith = std::make_shared<TPictureShowLimit>();
    ask.limit = [limit = choice.limit, readWith] { return *readWith = limit ? limit() : TPictureShowLimit(); };
    ask.rank = choice.rank;
    ask.receiver = choice.receiver;
    ask.slot = choice.slot;
    // The message dialog says it.
    ask.reportRefusal = false;
    ask.done = [choice, chosen, readWith](const TPictureFileResult& picture) mutable {
        chosen.Picture = picture;
        chosen.ReadWith = *readWith;
        // A file is named as the page's file-name box would show it.
        QString why;
        if (picture.Status != TPictureFileStatus::Loaded) {
            why = PictureFileStatusMessage(picture.Status, chosen.StoredName);
            if (why.isEmpty())
                why = QStringLiteral("画像ファイル「%1」が見つかりません").arg(PictureNameForMessage(chosen.StoredName));
        } else if (choice.refusal) {
            why = choice.refusal(chosen);
        }
        if (!why.isEmpty()) {
            ShowMsgDialog(2, choice.caption, why);
            return;
        }
        if (choice.take)
            choice.take(chosen);
        // Shown as far as its data goes, and kept: said in the words a layout's load uses, as
        // information, for nothing was refused.
        if (picture.Damaged)
            ShowMsgDialog(mmdtInfomation, choice.keptCaption.isEmpty() ? choice.caption : choice.keptCaption,
                          LayoutPictureProblemLine({chosen.StoredName, picture.Status, true, {}, picture.Broken}));
    };
    TPictureQueue::Instance().Ask(std::move(ask));
}

void ChooseBackgroundPicture(const std::function<QString()>& pick, const QString& caption, TFPBackGround* item,
                             QLineEdit* fileName) {
    TLayoutPictureChoice choice;
    choice.pick = pick;
    choice.held = [fileName] { return fileName->text(); };
    choice.caption = caption;
    choice.limit = [item] { return item->FrontPictureLimit(); };
    choice.receiver = item;
    choice.take = [item, fileName](const TChosenLayoutPicture& chosen) {
        fileName->setText(chosen.StoredName);
        item->SetBackGroundImage_FrontPicture(chosen.Path, chosen.Picture, chosen.ReadWith);
    };
    ChooseLayoutPicture(choice);
}
