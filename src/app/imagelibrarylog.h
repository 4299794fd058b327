// The image library's own reports (its TIFF reader warns about every tag it
// does not know, some 290 lines per bracket) go to the program's log at debug
// level instead of standard error.
#pragma once

#include <QLoggingCategory>

// Debug messages of this category are off unless the logging rules switch
// them on (QT_LOGGING_RULES="zarn.imagelibrary.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcImageLibrary)

// Routes the TIFF reader's warnings and errors of the whole process into
// lcImageLibrary. Call once at start-up, after the image library is loaded.
void InstallImageLibraryLog();
