#include "SePa_BufferContainer.h"

const char* CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char* CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }
