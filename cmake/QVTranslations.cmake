# qv_add_translations(<target> IMAGE <file> PREFIX <prefix> [NAMESPACE <name>]
#                     [MANIFESTS <file>...] [DISCOVER] [BANKS <count>]
#                     [FALLBACK_SITES <file>...] [GUARDS <source>...]
#                     [LABELS <file>] [SET_ASIDE_LIST <file>]
#                     [DEPENDS <file or target>...])
#
# A static library of the translated code of a cartridge image, whose header
# "<target>/translated_program.h" declares its dispatch table and whose property
# QV_IMAGE names the image. qv_recompile generates the units into the build
# folder from the image and the manifests (and, with DISCOVER, from the code it
# finds from the entry points and from the fallback sites that an interpreted
# run's summary lists), and they are compiled here. A large unit is continued in
# slices of its own (bank_05.2_home.cpp to bank_05.8_home.cpp), which are empty
# otherwise. The units are known now from
# each manifest's `banks` statement and, with DISCOVER, from the number of banks
# (BANKS, or the image's size when the image exists already). qv_recompile
# rewrites only the units whose text changes, so a change of the image or of one
# manifest recompiles only what it touches. LABELS, the symbol listing of the
# image's source, puts its labels into the units' comments. A manifest row that
# the image's bytes cannot satisfy stops the build, as befits an image the
# manifests describe; with SET_ASIDE_LIST (an image of someone else's, which the
# manifests may not fit) it is set aside with a line, the build goes on, and the
# lines are written to that file.
function(qv_add_translations target)
  cmake_parse_arguments(T "DISCOVER" "IMAGE;PREFIX;NAMESPACE;BANKS;LABELS;SET_ASIDE_LIST"
                        "MANIFESTS;FALLBACK_SITES;GUARDS;DEPENDS" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(units oam_dma_routine.cpp)
  foreach(manifest ${T_MANIFESTS})
    get_filename_component(subsystem "${manifest}" NAME_WE)
    qv_manifest_banks("${manifest}" banks)
    foreach(bank ${banks})
      qv_unit_slices(${bank} ${subsystem} units)
    endforeach()
  endforeach()
  set(options "")
  set(byproducts "")
  if(T_DISCOVER)
    if(NOT T_BANKS)
      if(NOT EXISTS "${T_IMAGE}")
        message(FATAL_ERROR "qv_add_translations(${target}): give BANKS for an image that the build makes")
      endif()
      file(SIZE "${T_IMAGE}" size)
      math(EXPR T_BANKS "(${size} + 16383) / 16384")
    endif()
    math(EXPR last "${T_BANKS} - 1")
    foreach(bank RANGE ${last})
      qv_bank_digits(${bank} digits)
      qv_unit_slices(${digits} discovered units)
    endforeach()
    list(APPEND options --discover --discovered-banks ${T_BANKS} --write-manifest "${out}/discovered.manifest")
    set(byproducts "${out}/discovered.manifest")
    foreach(sites ${T_FALLBACK_SITES})
      list(APPEND options --fallback-sites "${sites}")
    endforeach()
  endif()
  foreach(page 00 10 20 30 40 50 60 70)
    list(APPEND units "dispatch_${page}.cpp")
  endforeach()
  list(APPEND units dispatch_table.cpp)
  list(TRANSFORM units PREPEND "${out}/")
  foreach(manifest ${T_MANIFESTS})
    list(APPEND options --manifest "${manifest}")
  endforeach()
  if(T_NAMESPACE)
    list(APPEND options --namespace ${T_NAMESPACE})
  endif()
  if(T_LABELS)
    list(APPEND options --labels "${T_LABELS}")
  endif()
  if(T_SET_ASIDE_LIST)
    list(APPEND options --set-aside-list "${T_SET_ASIDE_LIST}")
    list(APPEND byproducts "${T_SET_ASIDE_LIST}")
  else()
    list(APPEND options --strict-manifests)
  endif()
  set(headers "${out}/translation_prelude.h" "${out}/translated_program.h")
  add_custom_command(
    OUTPUT ${units} ${headers}
    BYPRODUCTS ${byproducts}
    COMMAND qv_recompile --image "${T_IMAGE}" --out "${out}" --prefix ${T_PREFIX} ${options}
    DEPENDS qv_recompile "${T_IMAGE}" ${T_MANIFESTS} ${T_FALLBACK_SITES} ${T_LABELS} ${T_DEPENDS}
    COMMENT "Translating ${T_IMAGE}"
    VERBATIM)
  add_library(${target} STATIC ${units} ${headers} ${T_GUARDS})
  # Translated code keeps its machine state in the context and neither throws
  # nor lets anything be thrown through it: where the build has debug
  # information, line tables are all it needs (and what profiles and backtraces
  # use), and it carries no unwind tables. Most of its functions are an entry
  # that jumps to its region's, and its code is entered at its cases: nothing
  # in it is padded for alignment. Link-time optimisation would only optimise it
  # a second time, at the link of every program that holds it: its units hold
  # their own copies of what they inline, and what they call is out of line by
  # design.
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1> -fno-exceptions
                         -fno-asynchronous-unwind-tables -falign-functions=1 -falign-jumps=1)
  set_target_properties(${target} PROPERTIES QV_IMAGE "${T_IMAGE}" INTERPROCEDURAL_OPTIMIZATION OFF)
  # Users include "<target>/translated_program.h".
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${target} PUBLIC qv_runtime)
endfunction()

# Appends to <list> the names of a subsystem's unit in a bank: the unit and the
# seven slices that continue it when it is large (as many as qv_recompile writes).
function(qv_unit_slices digits subsystem list)
  set(names "bank_${digits}_${subsystem}.cpp")
  foreach(slice 2 3 4 5 6 7 8)
    list(APPEND names "bank_${digits}.${slice}_${subsystem}.cpp")
  endforeach()
  set(${list} ${${list}} ${names} PARENT_SCOPE)
endfunction()

# The bank as the unit names write it: two lower-case hexadecimal digits at least.
function(qv_bank_digits bank result)
  math(EXPR digits "${bank}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${digits}" 2 -1 digits)
  string(TOLOWER "${digits}" digits)
  string(LENGTH "${digits}" length)
  if(length LESS 2)
    set(digits "0${digits}")
  endif()
  set(${result} "${digits}" PARENT_SCOPE)
endfunction()

# The banks that a manifest's `banks` statement lists.
function(qv_manifest_banks manifest result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  file(STRINGS "${manifest}" lines REGEX "^[ \t]*banks([ \t#]|$)")
  set(banks "")
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX REPLACE "^[ \t]*banks" "" line "${line}")
    string(REGEX MATCHALL "[^ \t]+" numbers "${line}")
    foreach(number ${numbers})
      math(EXPR bank "0x${number}")
      qv_bank_digits(${bank} digits)
      list(APPEND banks ${digits})
    endforeach()
  endforeach()
  set(${result} ${banks} PARENT_SCOPE)
endfunction()
