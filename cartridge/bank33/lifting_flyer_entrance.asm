; The opponent of type 0x38, the lifting flyer, until its fight: hidden and
; out of the contact pass until the view locks, it then holds the player,
; waits 255 frames, starts its song, walks in from the right at half a pixel
; a frame to screen column $79, plays its landing frames, lets the player go
; and rises to screen line $60, where it waits 100 frames and sets off
; diagonally the way the divider and the frame tick choose.

LIFTING_FLYER_SONG_HIGH equ $01
LIFTING_FLYER_SONG_LOW equ $18
LIFTING_FLYER_WAIT equ $FF
LIFTING_FLYER_FIRST_STEP equ $0B     ; the walk's first frame toggle comes on its 11th frame
LIFTING_FLYER_STEP_TIME equ $10
LIFTING_FLYER_LANDING_COLUMN equ $79
LIFTING_FLYER_LANDING_PAIRS equ 6
LIFTING_FLYER_FIGHT_LINE equ $60
LIFTING_FLYER_LINE_WAIT equ $64
LIFTING_FLYER_FRAME_TIME equ $0A
LIFTING_FLYER_LEFT_FRAMES equ $04
LIFTING_FLYER_RIGHT_FRAMES equ $08
SFX_LIFTING_FLYER_STEP equ $86
SFX_LIFTING_FLYER_LANDING equ $91
LIFTING_FLYER_LANDING_SOUND_FRAME equ $15

h_lifting_flyer_fast       hram h_obj_work + 2, 1  ; updates of fast flight left after a hit
h_lifting_flyer_base_frame hram h_obj_work + 4, 1  ; the first frame of its flight's direction, or the frame a hurt saves

  org $57FA
lifting_flyer_init:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld a, (w_scroll_locked)
  and a
  ret z
  ld (w_player_hold), a
  ld a, low(lifting_flyer_walk)
  ldh (h_obj_handler), a
  ld a, high(lifting_flyer_walk)
  ldh (h_obj_handler + 1), a
  ld l, low(h_obj_box + 1)
  ld (hl), -7 & $FF
  inc l
  ld (hl), -12 & $FF
  inc l
  ld (hl), 11
  ld l, low(h_obj_countdown)
  ld (hl), LIFTING_FLYER_WAIT
  ld l, low(h_obj_timer)
  ld (hl), LIFTING_FLYER_FIRST_STEP
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)
  ld l, low(h_obj_x)
  ld a, (hl)
  add a, 8
  ld (hl+), a
  ret nc
  inc (hl)
  ret

; The wait, the song when it ends, then the walk.
lifting_flyer_walk:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  ret nz
  ld a, LIFTING_FLYER_SONG_HIGH
  ld (w_music_request), a
  ld a, LIFTING_FLYER_SONG_LOW
  ld (w_music_request + 1), a
  ret
.walk:
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .at_column
  ld (hl), LIFTING_FLYER_STEP_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  ld a, SFX_LIFTING_FLYER_STEP
  ldh (h_sfx_request + 1), a
.at_column:
  ldh a, (h_obj_screen_x)
  cp LIFTING_FLYER_LANDING_COLUMN
  jr z, .land
  ldh a, (h_frame_tick)
  bit 0, a
  ret z
  jp x_minus_one_pixel
.land:
  ld a, low(lifting_flyer_landing)
  ldh (h_obj_handler), a
  ld a, high(lifting_flyer_landing)
  ldh (h_obj_handler + 1), a
  ld a, LIFTING_FLYER_LANDING_PAIRS
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; The landing frames from the table's last pair to its first, then the
; player let go and the rise set up; its high byte is the landing's.
lifting_flyer_landing:
  ld a, $81
  ldh (h_obj_prestep), a
  next_frame_pair_unless_last .landed
  ld hl, lifting_flyer_landing_pairs
  load_animation_pair
  cp LIFTING_FLYER_LANDING_SOUND_FRAME
  ret nz
  ld a, SFX_LIFTING_FLYER_LANDING
  ldh (h_sfx_request + 1), a
  ret
.landed:
  inc a
  ldh (h_obj_speed), a
  dec a
  ldh (h_lifting_flyer_fast), a
  ld a, LIFTING_FLYER_LINE_WAIT
  ldh (h_obj_countdown), a
  ld (hl), 4
  ld hl, h_obj_timer
  ld (hl), LIFTING_FLYER_FRAME_TIME
  ld l, low(h_obj_frame)
  ld (hl), 0
  xor a
  ld (w_player_hold), a
  set_object_handler lifting_flyer_rise
  ret

; (frame, frames) pairs, played from the last.
lifting_flyer_landing_pairs:
  db $00, $09, $15, $09, $14, $20

lifting_flyer_rise:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, LIFTING_FLYER_FRAME_TIME
  call four_frame_step
  ldh a, (h_obj_screen_y)
  cp LIFTING_FLYER_FIGHT_LINE
  jp nz, y_minus_one
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld l, low(h_obj_handler)
  ld (hl), low(lifting_flyer_fight)
  inc l
  ld (hl), high(lifting_flyer_fight)
  ld l, low(h_obj_work)
  ld (hl), 4
  dec l
  ld (hl), LIFTING_FLYER_FRAME_TIME
  ldh a, (rDIV)
  ld l, low(h_frame_tick)
  add a, (hl)
  and $C0
  ld l, low(h_obj_counter_flags)
  or (hl)
  ld (hl), a
  bit 7, a
  ld a, LIFTING_FLYER_LEFT_FRAMES
  jr z, .facing
  ld a, LIFTING_FLYER_RIGHT_FRAMES
.facing:
  ldh (h_obj_frame), a
  ret
