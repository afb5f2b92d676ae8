; The resets that empty the object system's RAM before objects are spawned
; anew: the slots, the template pointers, the shared variables and the
; object scratch bytes C120-C14F. The full reset at a level's first entry
; clears the shared count C113 too; the one at a change of entry keeps it.

; A to the COUNT bytes from ADDRESS on.
fill_bytes macro address, count
  ld hl, address
  ld c, count
.byte:
  ld (hl+), a
  dec c
  jr nz, .byte
  ret
  endm

; The slots, the template pointers and C110-C112 cleared, A = 0.
clear_slots_templates_and_flags macro
  xor a
  call fill_object_slots
  call fill_object_templates
  ld (w_object_shared_vars), a
  ld (w_object_shared_vars + 1), a
  ld (w_object_shared_vars + 2), a
  endm

  org $7181
clear_object_ram:
  clear_slots_templates_and_flags
  ld (w_object_shared_vars + 3), a
  call fill_object_scratch
  ret

  org $7198
clear_object_ram_keeping_count:
  clear_slots_templates_and_flags
  call fill_object_scratch
  ret

; A to the A bytes from C000 on, all 256 slot bytes when A is 0.
  org $71AC
fill_object_slots:
  ld hl, w_object_slots
  ld c, a
.byte:
  ld (hl+), a
  dec c
  jr nz, .byte
  ret

  org $71B5
fill_object_templates:
  fill_bytes w_object_templates, 16

  org $71BF
fill_object_scratch:
  fill_bytes w_player_point, $30
