#include "layouteditor/ui/LayoutPictureChoice.h"

#include "core/ui/MessageDialog.h"
#include "layouteditor/LayoutPictureNames.h"
#include "mainwindow/PictureFile.h"

std::optional<TChosenLayoutPicture> ChooseLayoutPicture(const std::function<QString()>& pick, const QString& caption,
                                                        const TPictureShowLimit& limit) {
    const QString file = pick ? pick() : QString();
    if (file.isEmpty())
        return std::nullopt;
    TChosenLayoutPicture chosen;
    chosen.StoredName = StoreLayoutPictureName(file);
    // Read from where the stored name leads, so that what is shown now is what a load finds.
    chosen.Path = ResolveLayoutPictureName(chosen.StoredName);
    const TPictureFileResult picture = LoadPictureFile(chosen.Path, limit);
    if (picture.Status != TPictureFileStatus::Loaded) {
        QString why = PictureFileStatusMessage(picture.Status, file);
        if (why.isEmpty())
            why = QStringLiteral("画像ファイル「%1」が見つかりません").arg(file);
        ShowMsgDialog(2, caption, why);
        return std::nullopt;
    }
    chosen.Picture = picture;
    return chosen;
}
