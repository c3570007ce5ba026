/*
 * Builds each loading kind once, on first call, as a function-local static and returns it by
 * reference, so the reference stays valid for the rest of the run.
 */
#include "modeleditor/AdditionalLoadingKinds.h"

const TAdditionalLoadingKind& AdditionalLoadingLayoutKind() {
    static const TAdditionalLoadingKind kind{QStringLiteral("Layout/"), QStringLiteral("レイアウトファイルの選択"),
                                             QStringLiteral("レイアウトファイル(*.RWKT_Layout)")};
    return kind;
}

const TAdditionalLoadingKind& AdditionalLoadingMemoKind() {
    static const TAdditionalLoadingKind kind{QStringLiteral("PlayMemo/"), QStringLiteral("機種情報メモファイルの選択"),
                                             QStringLiteral("テキストファイル(*.txt);;全てのﾌｧｲﾙ(*.*)")};
    return kind;
}
