# Writes FOLDER/index.txt: the names of the files in FOLDER, one a line. A phone reads its assets
# from inside the app package, where folders cannot be listed; the game reads this index instead.
file(GLOB entries RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM entries index.txt)
list(SORT entries)
set(text "")
foreach(entry ${entries})
  if(NOT IS_DIRECTORY ${FOLDER}/${entry})
    string(APPEND text "${entry}\n")
  endif()
endforeach()
file(WRITE ${FOLDER}/index.txt "${text}")
