# Plays the greedy bot on a fresh data folder made from a record (as
# EncodeSave.cmake makes it), so every run of the test starts from that save:
#   cmake -DTOOL=pelorix-save -DRECORD=record.json -DDATA=folder -DAPP=pelorix
#         "-DBOT_ARGS=--moves 300 --seed 1" -P BotFromSave.cmake
include("${CMAKE_CURRENT_LIST_DIR}/EncodeSave.cmake")
separate_arguments(args UNIX_COMMAND "${BOT_ARGS}")
execute_process(COMMAND "${APP}" --headless --bot greedy ${args} --data-dir "${DATA}")
