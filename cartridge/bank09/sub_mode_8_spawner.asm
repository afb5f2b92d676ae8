; Sub-mode 8's spawner: while it is on, each frame counts towards the wait of
; the next entry of its table and, once the wait is reached, starts one of
; actors 4-6 playing its animation at an offset from actor 1, with sound $10.
; The table is read as 8 entries of (frames to wait, kind); the eighth is the
; two bytes after the seventh, the start of sub-mode 10's entry, whose kind
; starts nothing. The index wraps from 8 to 0 on the call after the eighth.

SM8_SPAWNS equ 8
SM8_SPAWN_SEQUENCE equ $18

  org $7454
run_sm8_spawner:
  ld hl, w_spawner_timer
  inc (hl)
  ld a, (w_spawner_index)
  cp SM8_SPAWNS
  jr c, .read
  xor a
  ld (w_spawner_index), a
.read:
  add a, a
  ld e, a
  ld d, 0
  ld hl, sm8_spawns
  add hl, de
  ld a, (w_spawner_timer)
  cp (hl)
  ret c
  xor a
  ld (w_spawner_timer), a
  ld a, (w_spawner_index)
  inc a
  ld (w_spawner_index), a
  inc hl
  ld a, (hl)
  and a
  jr z, .kind_0
  cp 1
  jr z, .kind_1
  cp 2
  jr z, .kind_2
  ret
.kind_0:
  ld a, (w_scene_actor1)
  sub $10
  ld (w_scene_actor4), a
  ld a, (ACTOR1_X)
  add a, $10
  ld (w_scene_actor4 + 1), a
  ld hl, w_scene_actor4 + 6
  jr .start
.kind_1:
  ld a, (w_scene_actor1)
  sub $18
  ld (w_scene_actor5), a
  ld a, (ACTOR1_X)
  add a, 2
  ld (w_scene_actor5 + 1), a
  ld hl, w_scene_actor5 + 6
  jr .start
.kind_2:
  ld a, (w_scene_actor1)
  ld (w_scene_actor6), a
  ld a, (ACTOR1_X)
  sub 8
  ld (w_scene_actor6 + 1), a
  ld hl, w_scene_actor6 + 6
.start:
  ld bc, 1 << 8 | SM8_SPAWN_SEQUENCE
  call set_scene_actor_state
  xor a
  ld (h_sfx_request), a
  ld a, $10
  ld (h_sfx_request + 1), a
  ret

; Seven entries of (frames to wait, kind 0-2): the first spawns on the first
; call, and with the eighth's 250 frames a round lasts 587 frames.
sm8_spawns:
  db 1, 0, 48, 1, 48, 2, 48, 0, 64, 1, 64, 2, 64, 0
