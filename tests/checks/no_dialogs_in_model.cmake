# The model and the post-processing run on workers and in the batch road:
# they report through results and hooks that the windows answer, and never
# open a message box or end the program themselves.
# Run as: cmake -DSOURCE_DIR=<repository> -P no_dialogs_in_model.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/model/*.cpp ${SOURCE_DIR}/src/model/*.h
     ${SOURCE_DIR}/src/postprocessing/*.cpp ${SOURCE_DIR}/src/postprocessing/*.h)
# The docks and windows that live beside the pipeline (hdr*) run on the GUI
# thread and may ask and close like any window.
list(FILTER sources EXCLUDE REGEX "/src/postprocessing/hdr[^/]*$")
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "QMessageBox|std::exit|(^|[^:_A-Za-z0-9])(exit|_Exit|quick_exit)[ ]*\\(")
  foreach(line ${lines})
    string(APPEND found "${source}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Message boxes or program ends in the model or the post-processing:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files without message boxes or program ends")
