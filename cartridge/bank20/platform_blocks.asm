; The one-way platforms: solid for the ground queries, solid only in their top
; 5 pixel rows for the point tests, passable for head, wall and body queries;
; w_query_platform tells object code that a platform answered.

PLATFORM_TOP_ROWS equ 5

  org $4A10
platform_block:
  ld a, 1
  ld (w_query_platform), a
platform_by_mode:
  ld a, (w_query_mode)
  and QUERY_GROUND | QUERY_FEET
  jr nz, .solid
  ld a, (w_query_mode)
  and QUERY_HEAD | QUERY_WALL | QUERY_BODY
  jr nz, .passable
  ldh a, (h_query_y + 1)
  and $0F
  cp PLATFORM_TOP_ROWS
  jr nc, .passable
.solid:
  jp solid_tail
.passable:
  jp passable_tail

; A platform for objects only: the player falls through.
  org $4A33
object_platform_block:
  ld a, (w_probe_result)
  and a
  jp nz, passable_tail
  ld a, 1
  ld (w_query_platform), a
  jr platform_by_mode

; A platform that marks an object's ground query in w_query_floor_flag (and
; then leaves w_query_platform alone).
  org $4A5D
marked_platform_block:
  ld a, (w_probe_result)
  and a
  jp nz, platform_block
  ld a, (w_query_mode)
  bit 0, a
  jr z, platform_block
  ld a, 1
  ld (w_query_floor_flag), a
  jr platform_by_mode.solid
