/*
 * Keeps two non-owned pointers, the view and the capture-state provider, in file-local globals,
 * and keeps the message history in a function-local static. Each message is time-stamped, pushed
 * onto the history and then shown with the history's hint. A capture state is first mapped to a
 * look; a valid look updates the indicator and the status line, and then the menu is refreshed
 * from the provider. While no view is registered, the history still grows but nothing is drawn.
 */
#include "core/AppStatusLine.h"

#include "core/IAppStatusView.h"
#include "core/IDataCaptureStateProvider.h"
#include "core/TAppStatusHistory.h"

#include <QDateTime>

namespace {
IAppStatusView* g_view = nullptr;
IDataCaptureStateProvider* g_provider = nullptr;
} // namespace

void SetAppStatusView(IAppStatusView* view) { g_view = view; }
IAppStatusView* AppStatusView() { return g_view; }
void SetDataCaptureStateProvider(IDataCaptureStateProvider* provider) { g_provider = provider; }
IDataCaptureStateProvider* DataCaptureStateProvider() { return g_provider; }

TAppStatusHistory& AppStatusHistory() {
    // The history is built on first use, so messages added before any view registers are kept.
    static TAppStatusHistory history;
    return history;
}

void AddAppStatusMessage(const QString& text) {
    // The same stamped line goes to the history and to the view, so the status text always matches
    // the history's newest entry.
    const QString line = TAppStatusHistory::formatLine(QDateTime::currentDateTime(), text);
    AppStatusHistory().add(line);
    if (g_view) {
        g_view->setAppStatusText(line);
        // The hint is read after add, so it already holds the new line.
        g_view->setAppStatusHint(AppStatusHistory().hint());
    }
}

void ClearAppStatusMessages() {
    AppStatusHistory().clear();
    if (g_view)
        g_view->setAppStatusHint(QString());
}

TDataCaptureStatusLook DataCaptureStatusLook(int state, const QString& reason) {
    // For example, state 2 with reason "x" gives the message "データ取得エラー：x"; an empty reason adds
    // nothing.
    const QString suffix = reason.isEmpty() ? QString() : QStringLiteral("：") + reason;
    switch (state) {
    case 0: return {true, 0xFFD3D3D3u, QStringLiteral("停止"), QStringLiteral("データ取得停止") + suffix};
    case 1: return {true, 0xFFADD8E6u, QStringLiteral("取得中"), QStringLiteral("データ取得開始") + suffix};
    case 2: return {true, 0xFFFF0000u, QStringLiteral("エラー"), QStringLiteral("データ取得エラー") + suffix};
    default: return {};
    }
}

void SetDataCaptureStatus(int state, const QString& reason) {
    const TDataCaptureStatusLook look = DataCaptureStatusLook(state, reason);
    if (look.valid) {
        if (g_view)
            g_view->setDataCaptureIndicator(look.fill, look.indicatorText);
        // An unknown state skips both the indicator and the message, but the menu below is still
        // refreshed.
        AddAppStatusMessage(look.message);
    }
    RefreshDataCaptureMenu();
}

TDataCaptureMenuState DataCaptureMenuState(const IDataCaptureStateProvider* provider) {
    // A missing provider or an unusable configuration returns the defaults, so both menu items are
    // disabled.
    if (!provider || !provider->isMachineConfigUsable())
        return {};
    const bool running = provider->isDataCaptureRunning();
    return {!running, running};
}

void RefreshDataCaptureMenu() {
    if (!g_view)
        return;
    const TDataCaptureMenuState s = DataCaptureMenuState(g_provider);
    g_view->setDataCaptureMenuEnabled(s.startEnabled, s.stopEnabled);
}
