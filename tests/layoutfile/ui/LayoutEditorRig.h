#pragma once

// What the tests of the layout file over the real editor share.

#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/support/TTempAppPath.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// A layout document of tests/data/layoutfile/ (made by make_fixtures.py there).
inline QByteArray Fixture(const QString& name) {
    QFile f(QStringLiteral(PC_TEST_DATA_DIR "/layoutfile/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return f.readAll();
}

// The program's default layout document.
inline QByteArray DefaultLayoutBytes() {
    QFile f(QStringLiteral(":/layout/AppDefaultLayout.RWKT_Layout"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program settings (AppSetting/Environmental.Setting) that name a start-up layout, stored
// as the settings window stores it.
inline QByteArray StartupSettings(const QString& layout) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<EnvironmentalSetting>\r\n"
                          "  <LoadingOnStartup>\r\n"
                          "    <LoadingOnStartup Name=\"LayoutFile\">%1</LoadingOnStartup>\r\n"
                          "  </LoadingOnStartup>\r\n</EnvironmentalSetting>\r\n")
        .arg(layout)
        .toUtf8();
}

// A temporary program folder; as the first base of a rig it exists before the windows.
struct TAppFolder {
    TTempAppPath app;
};

// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TLayoutEditorRig {
    TForm_Main form;
    std::unique_ptr<TForm_LayoutEditor> editor;
    std::unique_ptr<TForm_LayoutFileManager> manager;
    TLayoutEditorRig() {
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
        manager = std::make_unique<TForm_LayoutFileManager>(&form, editor.get());
        editor->SetLayoutFileLink(manager.get());
    }
};
