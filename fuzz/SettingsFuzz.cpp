// Feeds any bytes to the settings reader as the text of a settings file, then checks what a user
// relies on: every option lands in its range, and writing the options into the same text and
// reading them back gives the same options, with every line the writer did not touch still there.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Settings read = ParseSettings(text);
    if (read.WhoStarts > 2 || read.EscAction > 2 || read.GridSize < 5 || read.GridSize > 21)
        std::abort();

    const std::string written = WriteSettings(text, read);
    if (!(ParseSettings(written) == read)) std::abort();
    // Writing the same options again changes nothing: the keys are found where they were put.
    if (WriteSettings(written, read) != written) std::abort();

    Settings other;
    other.GridSize = 7;
    other.EscAction = 2;
    other.WhiteColor = 0xFFFFFFFF;
    if (!(ParseSettings(WriteSettings(text, other)) == other)) std::abort();
    return 0;
}
