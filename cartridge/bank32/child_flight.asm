; PLACEHOLDER for the flight of the child thrower's children (type 0x2A from
; the records 3E:47CF and 3E:47E6), which a later change builds here: each
; child frees its slot (h_obj_flags = 0) on its first update, the least the
; thrower needs, since it waits for the count of its living children to be 0
; before each further throw. Tests that depend on it: the long runs
; ProgramRunOnModel.Types28To2ARunTranslated and Types28To2AAgreeInFullMemory
; (program_run_test.cpp), whose thrower throws again as soon as its children
; are gone; ChildThrower.* free the children themselves.
  org $6C5B
child_flight_left:
  xor a
  ldh (h_obj_flags), a
  ret

  org $6C70
child_flight_right:
  xor a
  ldh (h_obj_flags), a
  ret
