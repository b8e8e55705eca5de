// The picture window's content: the portraits the program draws, named as in the About box.
#include "app/Slikice.h"

#include "app/AuthorPictures.h"
#include "app/Authors.h"

namespace quintrix {

TSlikiceBox::TSlikiceBox() {
    Content.Portraits = {AuthorsPortrait(), ComputerPlayerPortrait()};
    Content.PortraitsAt = {AuthorsPortraitAt, ComputerPlayerPortraitAt};
    Content.Names = {FirstAuthorName, SecondAuthorName};
}

}  // namespace quintrix
