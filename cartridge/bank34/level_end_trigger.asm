; The level-end trigger of types 0x4A and 0x4B: a solid box that plays the
; alarm song while in the window and, struck from the side, leaves the child
; that ends the level (type 0x40 from 0x4A, 0x41 from 0x4B) and flies off in
; an arc away from the player for 31 updates before it frees its slot.

STRUCK_RIGHT_OF_PLAYER equ $04          ; the pre-step's states of a side strike
STRUCK_LEFT_OF_PLAYER  equ $05
FLYING_RIGHT           equ $34
FLYING_LEFT            equ $35

; The first update: the main handler installed, the idle pairs started from
; their end, the box's sides set. The unit starts on the zero byte before it.
  org $60F5
level_end_trigger_init:
  set_object_handler level_end_trigger
  level_end_trigger_counts LEVEL_END_SONG_FRAMES, 1
  ld a, 6
  ldh (h_obj_box + 3), a
  ld a, -23 & $FF
  ldh (h_obj_box + 2), a
  ret

; Every later update: the song, then the state.
level_end_trigger:
  alarm_song_check .by_state
.by_state:
  ldh a, (h_obj_state)
  and a
  jr z, .idle
  cp STRUCK_RIGHT_OF_PLAYER
  jr z, .struck_right
  cp STRUCK_LEFT_OF_PLAYER
  jr z, .struck_left
  cp FLYING_RIGHT
  jp z, .flight
  cp FLYING_LEFT
  jp z, .flight
  xor a
  ldh (h_obj_state), a
.idle:
  ld de, .idle_pairs
  ld a, LEVEL_END_SONG_FRAMES
  jp pair_animation_step

; The idle pairs (frame, duration), shown from the last: frames 0, 9, 10,
; 11, 10, 9, eight updates each.
.idle_pairs:
  db $09, $08, $0A, $08, $0B, $08, $0A, $08, $09, $08, $00, $08

.struck_right:
  ld a, FLYING_RIGHT
  ldh (h_obj_state), a
  jr level_end_trigger_struck
.struck_left:
  ld a, FLYING_LEFT
  ldh (h_obj_state), a
  jr level_end_trigger_struck

; A flight's update: the slot freed in the 32nd, otherwise the frame climbs
; and the shared flight moves the object on.
.flight:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .free
  call level_end_trigger_climb
  ldh a, (h_obj_state)
  cp FLYING_RIGHT
  jp z, drift_right
  jp drift_left
.free:
  xor a
  ldh (h_obj_flags), a
  ret

  org $6196
level_end_trigger_climb:
  eight_frame_climb

; The strike's update: the flight's counts, its first frame and sound, and
; the child that ends the level at the trigger's place (none when no slot is
; free).
  org $61AE
level_end_trigger_struck:
  level_end_trigger_counts 9, 4
  xor a
  ldh (h_obj_frame), a
  ld a, $07
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_type)
  cp $4B
  ld bc, level_end_child_template
  jr nz, .spawn
  ld bc, second_level_end_child_template
.spawn:
  jp spawn_child_object
