// The model-definition reader: any bytes give a usable definition or a refusal, never a crash;
// a usable one saves to a file that reads back to the same bytes.

#include "capture/MachineConfigFile.h"
#include "fuzz/FuzzRequire.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TXMLMachineConfigSetting header;
    ReadMachineConfigFileInfo(bytes, header);
    TXMLMachineConfigSetting setting;
    QString error;
    if (!ReadMachineConfig(bytes, setting, &error))
        return 0;
    FuzzRequire(header.UsableMachineConfigFile, "the header reader refuses a usable file");

    const QByteArray saved = MachineConfigToBytes(setting);
    TXMLMachineConfigSetting back;
    FuzzRequire(ReadMachineConfig(saved, back), "a saved definition does not read");
    FuzzRequire(MachineConfigToBytes(back) == saved, "a saved definition reads back different");
    return 0;
}
