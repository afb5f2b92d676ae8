; Type 0x0A, kind 6510: an invisible spawner that releases a floater (the
; child kind of floater.asm) at its own position every 100 updates while it
; is not left of the player on the screen and fewer than two spawned objects
; are in use; a check that fails is tried again 50 updates later.

SPAWNER_SPAWN_NOW equ 100               ; h_obj_work + 1: spawn on this update
SPAWNER_RETRY     equ 50

; The initialiser: the first check on the handler's first update, hidden.
  org $6510
floater_spawner_init:
  ld a, 1
  ldh (h_obj_work + 1), a
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld a, low(floater_spawner)
  ldh (h_obj_handler), a
  ld a, high(floater_spawner)
  ldh (h_obj_handler + 1), a
  ret

floater_spawner:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_work + 1
  ld a, (hl)
  cp SPAWNER_SPAWN_NOW
  jr z, .spawn
  dec (hl)
  ret nz
  compare_with_player_x
  jr c, .later
  call count_spawned_objects
  ld a, e
  cp 2
  jr nc, .later
  ld (hl), SPAWNER_SPAWN_NOW
  ret

  org $6549
.spawn:
  ld (hl), SPAWNER_SPAWN_NOW - 1
  ld bc, floater_child_template
  jp spawn_child_object
.later:
  ld a, SPAWNER_RETRY
  ld (hl), a
  ret
