// Text of a picture file's metadata tag, safe on any thread.
#pragma once

#include <FreeImage.h>
#include <QString>

// The image library writes every tag's text into one buffer of its own, so
// two threads converting tags at once would read each other's text: the
// conversion and the copy run under one lock. Empty without a tag.
QString FreeImageTagText(FREE_IMAGE_MDMODEL model, FITAG* tag);
