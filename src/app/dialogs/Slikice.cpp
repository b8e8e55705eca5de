// The picture window's content: the portraits the program draws, named as in the About box.
#include "app/dialogs/Slikice.h"

#include "app/dialogs/AuthorPictures.h"
#include "app/dialogs/Authors.h"

namespace quintrix {

TSlikiceBox::TSlikiceBox() {
    Content.Portraits = {AuthorsPortrait(), ComputerPlayerPortrait()};
    Content.PortraitsAt = {AuthorsPortraitAt, ComputerPlayerPortraitAt};
    Content.Names = {FirstAuthorName, SecondAuthorName};
    Content.Descriptions = {
        "A smiling face with brown hair and a blue shirt, against a light blue sky.",
        "A black stone with eyes and a smile on a corner of the board, a white stone beside it."};
}

}  // namespace quintrix
