; Type 0x0A, kind 6510: an invisible spawner that releases a floater (the
; child kind of floater.asm) at its own position every 100 updates while it
; is not left of the player on the screen and fewer than two spawned objects
; are in use; a check that fails is tried again 50 updates later.

SPAWNER_SPAWN_NOW equ 100               ; h_obj_countdown: spawn on this update
SPAWNER_RETRY     equ 50

; The initialiser: the first check on the handler's first update, hidden.
  org $6510
floater_spawner_init:
  spawner_init floater_spawner

floater_spawner:
  ld a, $81
  ldh (h_obj_prestep), a
  timed_spawn SPAWNER_SPAWN_NOW, SPAWNER_RETRY, floater_child_template, $6549
