/*
 * Builds the texts the device windows show: status, caption and body for start failures, capture
 * errors, an unusable driver and full logs, plus the main window caption and the no-data warning
 * lines for the serial unit. Each function builds fresh values from literals. The only shared
 * value is the fixed caption prefix, which both caption builders pass through captionWith.
 */
#include "capture/CaptureDevices.h"

TDeviceMessage DeviceStartFailureMessage(TDeviceStartResult result) {
    // Started and AlreadyRunning fall through to the final return, so a message with all three
    // strings empty stands for "nothing to report".
    switch (result) {
    case TDeviceStartResult::SpeedTypeUnknown:
        return {QStringLiteral("デバイスタイプの取得に失敗"), QStringLiteral("デバイスエラー"),
                QStringLiteral("デバイスタイプの取得に失敗しました。")};
    case TDeviceStartResult::DeviceOpenFailed:
        return {QStringLiteral("デバイスのオープンに失敗"), QStringLiteral("デバイスエラー"),
                QStringLiteral("デバイスのオープンに失敗しました。")};
    case TDeviceStartResult::ComPortOpenFailed:
        return {QStringLiteral("COMポートのオープンに失敗"), QStringLiteral("COMポートエラー"),
                QStringLiteral("COMポートのオープンに失敗しました。")};
    case TDeviceStartResult::UnitCheckFailed:
        return {QStringLiteral("TQ-PulseLinkとの通信に失敗"), QStringLiteral("TQ-PulseLinkエラー"),
                QStringLiteral("TQ-PulseLinkとの通信に失敗しました。")};
    case TDeviceStartResult::Started:
    case TDeviceStartResult::AlreadyRunning: break;
    }
    // A value outside the listed enumerators also ends here with empty texts.
    return {};
}

TDeviceMessage DeviceCaptureErrorMessage() {
    // The status text is left empty here, unlike the start failures; the body breaks lines with
    // "\r\n".
    return {QString(), QStringLiteral("デバイスエラー"),
            QStringLiteral("データ取得時にエラーが発生しました。\r\nデバイスとの接続等を確認してください。")};
}

TDeviceMessage FtdiDriverUnusableMessage() {
    // Blank lines in the dialog body come from the doubled "\r\n" pairs.
    return {QStringLiteral("データ取得不可。FTDIデバイス使用不可モード"), QStringLiteral("FTD2XX.DLL読み込み失敗"),
            QStringLiteral("FTD2XX.DLLの読み込みに失敗しました。\r\nデバイスの使用は出来ません。\r\n\r\n"
                           "・FTDIドライバーのインストールが正しく行われていない可能性があります。\r\n"
                           "・FTDIデバイスを一度も接続していない場合に発生します。\r\n\r\n"
                           "FTDIデバイス使用不可モードで起動します。")};
}

TDeviceMessage GamesLogFullAtStartMessage() {
    return {QStringLiteral("保存可能データ数オーバー"), QStringLiteral("保存可能データ数オーバー"),
            QStringLiteral("保存可能データ数をオーバーしています。")};
}

TDeviceMessage BonusLogFullAtStartMessage() {
    return {QStringLiteral("保存可能ボーナスデータ数オーバー"), QStringLiteral("保存可能データ数オーバー"),
            QStringLiteral("保存可能ボーナスデータ数をオーバーしています。")};
}

namespace {
const QString kMainFormCaption = QStringLiteral("Reelwick-Next");
// For example, shown "A1B2" with withDeviceId gives the prefix followed by " [A1B2]"; without it,
// shown is ignored and only the prefix is returned.
QString captionWith(const QString& shown, bool withDeviceId) {
    return withDeviceId ? kMainFormCaption + QStringLiteral(" [") + shown + QLatin1Char(']') : kMainFormCaption;
}
} // namespace

QString MainFormCaptionFT245(const QString& serialNumber, bool withDeviceId) {
    return captionWith(serialNumber, withDeviceId);
}

QString MainFormCaptionComPort(const QString& portName, bool withDeviceId) {
    // For portName "COM3", the bracketed part becomes the unit name followed by "(COM3)".
    return captionWith(QStringLiteral("TQ-PulseLink(") + portName + QLatin1Char(')'), withDeviceId);
}

QString ComPortNoDataWarningCaption() { return QStringLiteral("TQ-PulseLink通信エラー"); }

QStringList ComPortNoDataWarningLines() {
    // The order is the display order: the message first, then a heading, then one bulleted cause
    // per line.
    return {
        QStringLiteral("TQ-PulseLinkからデータを受信出来ていません。"),
        QStringLiteral("～表示される理由～"),
        QStringLiteral("・COMポートとの配線が抜けている"),
        QStringLiteral("・USBデバイスが誤動作している"),
        QStringLiteral("・TQ-PulseLinkの電源が入っていない"),
        QStringLiteral("・TQ-PulseLinkと正しく接続されていない"),
        QStringLiteral("・TQ-PulseLinkが誤動作している"),
    };
}
