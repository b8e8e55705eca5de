// Draws the pictures of the help pages with the board's own painting code, as the game shows
// them, and writes them as PNG files into the folder named on the command line. Run by the
// build, so the pictures always match the program.
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/help/HelpPictureDrawing.h"
#include "platform/qt/look/BitmapImage.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace quintrix;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const char* name : HelpPictureFiles) {
        const QString path = folder + "/" + name;
        if (!ImageOf(HelpPictureAt(name, 1)).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
