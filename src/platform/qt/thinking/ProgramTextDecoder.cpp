// The code-page reading of a program's text, on Qt's decoders.
#include "platform/qt/thinking/ProgramTextDecoder.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include "platform/ProgramText.h"

namespace quintrix {

std::string DecodeProgramText(std::string_view bytes) {
    if (IsUtf8(bytes)) return std::string(bytes);
    if (!MostlyUtf8(bytes)) {
        // Stateless: a character cut short at the end is an error, not kept for more bytes.
        QStringDecoder legacy("GB18030", QStringConverter::Flag::Stateless);
        if (legacy.isValid()) {
            const QString text =
                legacy(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            if (!legacy.hasError()) return text.toUtf8().toStdString();
        }
    }
    return LenientUtf8(bytes);
}

}  // namespace quintrix
