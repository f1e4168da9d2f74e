# cmake -DFROM=<file> -DTO=<file> -P replace_file.cmake
# Puts a copy of FROM at TO as a new file renamed over the old one, so a process that has the
# old TO open or mapped keeps reading the file it opened.
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "replace_file: FROM and TO are both needed")
endif()
set(staged "${TO}.new")
file(REMOVE "${staged}")
file(COPY_FILE "${FROM}" "${staged}")
file(RENAME "${staged}" "${TO}")
