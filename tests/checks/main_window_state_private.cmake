# The main window's state is its own: every data member of HDRMainWindow is
# private; other windows read it through accessors and change it through the
# window's requests.
# Run as: cmake -DHEADER=<path of hdrmainwindow.h> -P main_window_state_private.cmake
file(READ ${HEADER} text)
string(FIND "${text}" "class HDRMainWindow : public QMainWindow" begin)
if(begin EQUAL -1)
  message(FATAL_ERROR "${HEADER}: no class HDRMainWindow")
endif()
string(SUBSTRING "${text}" ${begin} -1 text)
string(FIND "${text}" "\n};" end)
string(SUBSTRING "${text}" 0 ${end} body)
# One list entry per line; semicolons would split lines, so they become a marker.
string(REPLACE ";" "<semicolon>" body "${body}")
string(REPLACE "\n" ";" lines "${body}")
set(access "private")
set(found "")
set(members 0)
foreach(line IN LISTS lines)
  # Access labels of the class itself start in the first column; those of
  # nested classes are indented.
  if(line MATCHES "^(public|protected|private)( slots| Q_SLOTS)?:")
    set(access "${CMAKE_MATCH_1}")
  # A data member: one declaration at the class's indentation whose name starts
  # with m_, with no parenthesis before it (functions have one).
  elseif(line MATCHES "^    [A-Za-z_][^()]*[ *&>]m_[A-Za-z0-9_]+ *(\\[[^]]*\\])? *(=[^(]*|{[^}]*})?<semicolon>")
    math(EXPR members "${members} + 1")
    if(NOT access STREQUAL "private")
      string(STRIP "${line}" line)
      string(REPLACE "<semicolon>" ";" line "${line}")
      string(APPEND found "  ${access}: ${line}\n")
    endif()
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Data members of HDRMainWindow that are not private:\n${found}")
endif()
if(members EQUAL 0)
  message(FATAL_ERROR "${HEADER}: no data members found; the check no longer reads the header")
endif()
message(STATUS "${members} data members of HDRMainWindow, all private")
