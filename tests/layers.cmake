# Checks the include rule of the layers: every project include names its folder, and points
# only down or sideways:
#   model/        model/                                  (no Qt)
#   solver/       model/ solver/                          (no Qt)
#   solver/game/  model/ solver/ solver/game/             (no Qt)
#   cli/          model/ solver/ solver/game/ cli/        (no Qt)
#   ui/solving/   model/ solver/ solver/game/ ui/solving/
#   ui/dialogs/   ... ui/solving/ ui/dialogs/
#   ui/exchange/  ... ui/solving/ ui/dialogs/ ui/exchange/
#   ui/board/     ... ui/solving/ ui/dialogs/ ui/board/
#   ui/window/    ... every folder of ui/
#   app/          ... every folder of ui/, app/
# A folder that is not in the table may not hold code. Run as: cmake -DROOT=<folder> -P layers.cmake
cmake_minimum_required(VERSION 3.22)
set(Core "model;solver;solver/game")
set(Allowed_model "model")
set(Allowed_solver "model;solver")
set(Allowed_solver/game "${Core}")
set(Allowed_cli "${Core};cli")
set(Allowed_ui/solving "${Core};ui/solving")
set(Allowed_ui/dialogs "${Core};ui/solving;ui/dialogs")
set(Allowed_ui/exchange "${Core};ui/solving;ui/dialogs;ui/exchange")
set(Allowed_ui/board "${Core};ui/solving;ui/dialogs;ui/board")
set(UiFolders "ui/solving;ui/dialogs;ui/exchange;ui/board;ui/window")
set(Allowed_ui/window "${Core};${UiFolders}")
set(Allowed_app "${Core};${UiFolders};app")
set(Layers model solver solver/game cli ${UiFolders} app)
set(Plain model solver solver/game cli)

set(Faults "")
# Code in a folder the table does not know (ui/ itself, a new subfolder) is a fault too.
foreach(Top model solver cli ui app)
  file(GLOB_RECURSE Files RELATIVE "${ROOT}" "${ROOT}/${Top}/*.h" "${ROOT}/${Top}/*.cpp")
  foreach(Name ${Files})
    get_filename_component(Folder "${Name}" DIRECTORY)
    if(NOT Folder IN_LIST Layers)
      list(APPEND Faults "${Name}: ${Folder}/ is not a folder of the layers")
    endif()
  endforeach()
endforeach()

foreach(Layer ${Layers})
  file(GLOB Files "${ROOT}/${Layer}/*.h" "${ROOT}/${Layer}/*.cpp")
  foreach(File ${Files})
    file(RELATIVE_PATH Name "${ROOT}" "${File}")
    file(STRINGS "${File}" Lines REGEX "^[ \t]*#[ \t]*include")
    foreach(Line ${Lines})
      if(Line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(Target "${CMAKE_MATCH_1}")
        get_filename_component(TargetFolder "${Target}" DIRECTORY)
        if(NOT TargetFolder IN_LIST Layers)
          list(APPEND Faults "${Name}: \"${Target}\" does not name its folder")
        elseif(NOT TargetFolder IN_LIST Allowed_${Layer})
          list(APPEND Faults "${Name}: \"${Target}\" points up or across to ${TargetFolder}/")
        endif()
      elseif(Layer IN_LIST Plain AND Line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        list(APPEND Faults "${Name}: <${CMAKE_MATCH_1}> is Qt in a plain C++ layer")
      endif()
    endforeach()
  endforeach()
endforeach()

if(Faults)
  list(JOIN Faults "\n  " Text)
  message(FATAL_ERROR "Includes that break the layers:\n  ${Text}")
endif()
list(JOIN Layers ", " Names)
message(STATUS "Every include of ${Names} points down.")
