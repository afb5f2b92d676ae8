# Checks that a player's image is this cartridge's kind: 2 MiB, cartridge type
# 0x1B (PXR5 with RAM and battery), RAM size code 3 (32 KiB) and colour flag
# 0x80. Fails configuration with the reasons otherwise.
#
# Also runs as a script: cmake -DIMAGE=<path> -P check_image.cmake

function(tolvermoor_check_image path)
  set(expected "expected a 2 MiB image with cartridge type 0x1B, RAM size code 3 and colour flag 0x80")
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    message(FATAL_ERROR "TOLVERMOOR_ROM: no such file: ${path}")
  endif()
  file(SIZE "${path}" size)
  if(NOT size EQUAL 2097152)
    message(FATAL_ERROR "TOLVERMOOR_ROM: ${path} is ${size} bytes, not 2097152 (${expected})")
  endif()
  # Header bytes 0143-0149.
  file(READ "${path}" header OFFSET 323 LIMIT 7 HEX)
  string(SUBSTRING "${header}" 0 2 colour_flag)
  string(SUBSTRING "${header}" 8 2 cartridge_type)
  string(SUBSTRING "${header}" 12 2 ram_size_code)
  set(faults "")
  if(NOT cartridge_type STREQUAL "1b")
    list(APPEND faults "cartridge type 0x${cartridge_type}")
  endif()
  if(NOT ram_size_code STREQUAL "03")
    list(APPEND faults "RAM size code 0x${ram_size_code}")
  endif()
  if(NOT colour_flag STREQUAL "80")
    list(APPEND faults "colour flag 0x${colour_flag}")
  endif()
  if(faults)
    list(JOIN faults ", " faults)
    message(FATAL_ERROR "TOLVERMOOR_ROM: ${path} has ${faults} (${expected})")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tolvermoor_check_image("${IMAGE}")
endif()
