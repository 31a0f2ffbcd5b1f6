file(STRINGS "${PROGRAM}" hits REGEX "${PASSWORD}")
if(hits)
  message(FATAL_ERROR "the program file holds the book password")
endif()
