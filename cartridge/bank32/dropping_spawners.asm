; The dropping spawners, object types 0x23 and 0x24: unseen and out of the
; contact pass, each drops a child at its own position while it stands near
; the top of the view (its screen Y below $30) and fewer than two spawned
; objects exist, at most once every 120 updates. Its drop counter, started
; at the frame tick, picks the child: the link child on counts 0 and (by
; DIV's bit 0) 2, else the plain one. The two types differ only in their
; first countdown, their link child and their wait after a refused check.

SPAWNER_ARMED equ $78           ; the countdown waiting for the position test
SPAWNER_AFTER_DROP equ $77
SPAWNER_TOP_BAND equ $30        ; screen Y below which an armed spawner drops
SPAWNER_MOST_SPAWNED equ 2      ; spawned objects in use that refuse a drop
SPAWNER_NO_CONTACT equ $81
SPAWNER_HIDDEN_BIT equ 4        ; h_obj_flags: not drawn

h_dropping_spawner_drops hram h_obj_work + 2, 1  ; the drop counter, from the frame tick: it picks the child

; The first update: the countdown FIRST, the drop counter from the frame
; tick, hidden, and the spawner's handler.
spawner_start macro first, handler
  ld a, first
  ldh (h_obj_countdown), a
  ldh a, (h_frame_tick)
  ldh (h_dropping_spawner_drops), a
  ld hl, h_obj_flags
  set SPAWNER_HIDDEN_BIT, (hl)
  set_object_handler handler
  ret
  endm

; Every later update: the countdown runs out, the check arms the drop or
; waits REFUSED updates more, the armed drop waits for the top band.
spawner_update macro link_child, refused
  ld a, SPAWNER_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  cp SPAWNER_ARMED
  jr z, .armed
  dec (hl)
  ret nz
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .refused
  call count_spawned_objects    ; HL kept
  ld a, e
  cp SPAWNER_MOST_SPAWNED
  jr nc, .refused
  ld (hl), SPAWNER_ARMED
  ret
.armed:
  ldh a, (h_obj_screen_y)
  cp SPAWNER_TOP_BAND
  ret nc
  ld (hl), SPAWNER_AFTER_DROP
  inc l
  ld a, (hl)
  inc (hl)
  rra
  jr c, .plain                  ; counts 1 and 3
  rra
  jr nc, .link                  ; count 0
  ld a, (rDIV)                  ; long form
  rra
  jr nc, .plain
.link:
  ld bc, link_child
  call spawn_child_object
  ret
.plain:
  ld bc, plain_child_template
  call spawn_child_object
  ret
.refused:
  ld (hl), refused
  ret
  endm

  org $4E0F
spawner_start:
  spawner_start 1, spawner

  org $4E25
spawner:
  spawner_update link_child_template, $3C

  org $4E6C
second_spawner_start:
  spawner_start $5A, second_spawner

  org $4E82
second_spawner:
  spawner_update second_link_child_template, SPAWNER_AFTER_DROP
