# Makes a fresh data folder whose save file is a record's JSON text put
# through pelorix-save encode, the way a bug report's save is made:
#   cmake -DTOOL=pelorix-save -DRECORD=record.json -DDATA=folder -P EncodeSave.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${TOOL}" --data-dir "${DATA}" encode INPUT_FILE "${RECORD}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pelorix-save encode of ${RECORD} failed: ${status}")
endif()
