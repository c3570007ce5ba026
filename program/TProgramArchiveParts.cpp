/*
 * Routes each archive part to the window or sub-counter parts that own it. A null target does not
 * fail the archive: saves give an empty stream (the memo gives whatever an empty memo text set
 * writes), and loads return true without changing anything. Window documents are chosen by a
 * switch on TArchiveFormDocument. The memo and pin-monitor windows serialize themselves; the other
 * documents go through the FormSetting_* helpers inside WithFormSettingLock.
 */
#include "program/TProgramArchiveParts.h"

#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_VirtualBalance.h"
#include "extras/ui/TForm_BouLink_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TSubCounterArchiveParts.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_CoinChart_Setting.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"
#include "historywindows/ui/TForm_PayoutCountSetting.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/TPlayMemoTexts.h"
#include "playdata/ui/TForm_PlayMemo.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSetting_BonusLog.h"
#include "windowsettings/FormSetting_CoinChart.h"
#include "windowsettings/FormSetting_GamesLog.h"
#include "windowsettings/FormSetting_MainForm.h"
#include "windowsettings/FormSetting_PayoutCount.h"
#include "windowsettings/FormSetting_SubCounter.h"
#include "windowsettings/ui/TVirtualBalanceFormSetting.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

// The stream is cleared before the null check, so a missing sub-counter parts object yields an
// empty part with true rather than stale bytes from the caller's buffer.
bool TProgramArchiveParts::SubCounterSetting_DetailToStream(QByteArray& Stream) {
    Stream.clear();
    return !subCounterParts || subCounterParts->SubCounterSetting_DetailToStream(Stream);
}

bool TProgramArchiveParts::SubCounterStatus_WriteToStream(QByteArray& Stream) {
    Stream.clear();
    return !subCounterParts || subCounterParts->SubCounterStatus_WriteToStream(Stream);
}

bool TProgramArchiveParts::BouLinkSetting_DetailToStream(QByteArray& Stream) {
    Stream.clear();
    return !bouLink || bouLink->BouLinkSetting_DetailToStream(Stream);
}

// With no sub-counter parts the incoming bytes are ignored and true is returned, so an archive
// still loads when the sub counters are gone.
bool TProgramArchiveParts::SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream) {
    return !subCounterParts || subCounterParts->SubCounterSetting_LoadFromMemoryStream(Stream);
}

bool TProgramArchiveParts::SubCounterStatus_LoadFromStream(const QByteArray& Stream) {
    return !subCounterParts || subCounterParts->SubCounterStatus_LoadFromStream(Stream);
}

bool TProgramArchiveParts::BouLinkSetting_LoadFromMemoryStream(const QByteArray& Stream) {
    return !bouLink || bouLink->BouLinkSetting_LoadFromMemoryStream(Stream);
}

// Without the memo window a default PlayMemoTexts is serialized. The part then holds what an empty
// memo writes, not an empty stream, and the call returns true either way.
bool TProgramArchiveParts::PlayMemo_MemoSaveStream(QByteArray& Stream) {
    Stream = (playMemo ? playMemo->Texts() : PlayMemoTexts()).MemoSaveStream(pmkPlayMemo);
    return true;
}

// Without the window the bytes load into a temporary PlayMemoTexts that is dropped at the end of
// the statement, so the data is read but not kept.
bool TProgramArchiveParts::PlayMemo_MemoLoadStream(const QByteArray& Stream) {
    (playMemo ? playMemo->Texts() : PlayMemoTexts()).MemoLoadStream(pmkPlayMemo, Stream);
    return true;
}

// The stream is cleared first, so a document whose window pointer is null, or an enum value no
// case handles, comes back empty. The result is true in every case.
bool TProgramArchiveParts::FormSetting_DetailToStream(TArchiveFormDocument document, QByteArray& Stream) {
    Stream.clear();
    using D = TArchiveFormDocument;
    switch (document) {
    case D::MainForm:
        if (main)
            WithFormSettingLock([&] { FormSetting_MainForm_DetailToStream(Stream, TWidgetFormPlacement(main)); });
        break;
    case D::GamesLog:
        if (gamesLogSetting)
            WithFormSettingLock([&] { FormSetting_GamesLog_DetailToStream(Stream, gamesLogSetting->SettingTarget()); });
        break;
    case D::PlayMemo:
        // The memo window's own serializer replaces the stream outright and runs outside
        // WithFormSettingLock, as does the pin monitor's below.
        if (playMemo)
            Stream = playMemo->FormSettingDetailToStream();
        break;
    case D::SubCounter:
        if (subCounter)
            WithFormSettingLock(
                [&] { FormSetting_SubCounter_DetailToStream(Stream, TWidgetFormPlacement(subCounter)); });
        break;
    case D::VirtualBalance:
        if (virtualBalance) {
            // The lending-rate popup and the exchange-rate combo box are bundled with the window,
            // so the virtual balance document carries those two controls' values along with the
            // window placement.
            const TVirtualBalanceFormSetting controls(virtualBalance, virtualBalance->PopupBox_LendingRate,
                                                      virtualBalance->ComboBox_ExchangePrize_ExchangeRate);
            WithFormSettingLock([&] {
                FormSetting_VirtualBalance_DetailToStream(Stream, TWidgetFormPlacement(virtualBalance), controls);
            });
        }
        break;
    case D::PinMonitor:
        if (pinMonitor)
            Stream = pinMonitor->FormSettingDetailToStream();
        break;
    case D::BonusLog:
        if (bonusLogSetting)
            WithFormSettingLock([&] { FormSetting_BonusLog_DetailToStream(Stream, bonusLogSetting->SettingTarget()); });
        break;
    case D::PayoutCount:
        if (payoutCountSetting)
            WithFormSettingLock([&] { FormSetting_PayoutCount_DetailToStream(Stream, *payoutCountSetting); });
        break;
    case D::CoinChart:
        if (coinChartSetting)
            WithFormSettingLock([&] { FormSetting_CoinChart_DetailToStream(Stream, *coinChartSetting); });
        break;
    }
    return true;
}

// Each present window returns its loader's result. A missing window, or an unhandled document,
// falls to the final true and leaves the stream unread.
bool TProgramArchiveParts::FormSetting_StreamToDetail(TArchiveFormDocument document, const QByteArray& Stream,
                                                      bool RestorePosition) {
    using D = TArchiveFormDocument;
    switch (document) {
    case D::MainForm:
        if (main) {
            // The placement is built before the lambda and captured by reference. It must outlive
            // the call, which it does because WithFormSettingLock runs the lambda before
            // returning.
            TWidgetFormPlacement placement(main);
            return WithFormSettingLock(
                [&] { return FormSetting_MainForm_StreamToDetail(Stream, placement, RestorePosition); });
        }
        break;
    case D::GamesLog:
        if (gamesLogSetting)
            return WithFormSettingLock([&] {
                return FormSetting_GamesLog_StreamToDetail(Stream, gamesLogSetting->SettingTarget(), RestorePosition);
            });
        break;
    case D::PlayMemo:
        if (playMemo)
            return playMemo->FormSettingStreamToDetail(Stream, RestorePosition);
        break;
    case D::SubCounter:
        if (subCounter) {
            TWidgetFormPlacement placement(subCounter);
            return WithFormSettingLock(
                [&] { return FormSetting_SubCounter_StreamToDetail(Stream, placement, RestorePosition); });
        }
        break;
    case D::VirtualBalance:
        if (virtualBalance) {
            // The controls and the placement are built outside the lock in the same way, so the
            // loader can restore the two rate controls as well as the window's position.
            TVirtualBalanceFormSetting controls(virtualBalance, virtualBalance->PopupBox_LendingRate,
                                                virtualBalance->ComboBox_ExchangePrize_ExchangeRate);
            TWidgetFormPlacement placement(virtualBalance);
            return WithFormSettingLock([&] {
                return FormSetting_VirtualBalance_StreamToDetail(Stream, placement, controls, RestorePosition);
            });
        }
        break;
    case D::PinMonitor:
        if (pinMonitor)
            return pinMonitor->FormSettingStreamToDetail(Stream, RestorePosition);
        break;
    case D::BonusLog:
        if (bonusLogSetting)
            return WithFormSettingLock([&] {
                return FormSetting_BonusLog_StreamToDetail(Stream, bonusLogSetting->SettingTarget(), RestorePosition);
            });
        break;
    case D::PayoutCount:
        if (payoutCountSetting)
            return WithFormSettingLock(
                [&] { return FormSetting_PayoutCount_StreamToDetail(Stream, *payoutCountSetting, RestorePosition); });
        break;
    case D::CoinChart:
        if (coinChartSetting)
            return WithFormSettingLock(
                [&] { return FormSetting_CoinChart_StreamToDetail(Stream, *coinChartSetting, RestorePosition); });
        break;
    }
    return true;
}

// False when the settings window is absent, so the saved window positions from the data log are
// not used then.
bool TProgramArchiveParts::UseDataLogSavedFormPos() const { return settings && settings->UseDataLogSavedFormPos(); }
