#include "capture/CaptureDevices.h"

TDeviceMessage DeviceStartFailureMessage(TDeviceStartResult result) {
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
    case TDeviceStartResult::AlreadyRunning:
        break;
    }
    return {};
}

TDeviceMessage DeviceCaptureErrorMessage() {
    return {QString(), QStringLiteral("デバイスエラー"),
            QStringLiteral("データ取得時にエラーが発生しました。\r\nデバイスとの接続等を確認してください。")};
}

QString ComPortNoDataWarningCaption() { return QStringLiteral("TQ-PulseLink通信エラー"); }

QStringList ComPortNoDataWarningLines() {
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
