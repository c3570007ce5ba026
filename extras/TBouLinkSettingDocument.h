#pragma once

#include "extras/BouLinkTypes.h"

#include <QByteArray>
#include <QString>

// Everything the speech-link settings document holds.
struct TBouLinkSettingValues {
    TBouLinkConnection Link;
    // Whether the link was on when the document was written.
    bool BouLinkStatusEnabled = false;
    TBouLinkMessageSettings Messages = BouLinkInitialMessageSettings();
};

// The speech-link settings document: root "BouLinkSetting", version 101, an XML settings
// document in the program's ini-style shape. The same bytes are the user files
// "*.BouLinkSetting" in ExternalAppConfig\, the start-up file and the play-data part
// "BouLink.data"; the play-data archive and the backups call ToBytes and FromBytes.
//
// Documents of version 100 and older (and any without a version) keep the three coin records in
// their older form: a switch per 1000 coins up to 10000.
class TBouLinkSettingDocument {
public:
    static constexpr int kSettingVersion = 101;

    static QByteArray ToBytes(const TBouLinkSettingValues& values);
    // False when the bytes are no well-formed XML document: values are then left untouched and
    // errorText says why. Missing keys take the reader's defaults; the root's name is not
    // checked. A voice ID that is not up to five digits is read as empty.
    static bool FromBytes(const QByteArray& bytes, TBouLinkSettingValues& values, QString* errorText = nullptr);
};
