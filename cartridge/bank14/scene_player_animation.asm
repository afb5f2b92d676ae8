; The scene player: the game's lead figure on the scene screens, drawn with
; the level player's metasprites of bank 04 and its frame and position, and
; animated here by one of 53 animations (w_scene_player_anim): a fixed frame,
; a looping sequence, or a sequence played once that hands over to the next
; animation; some request a sound effect as a given frame ends.

; Before a step: the sound request DE (high byte first) when this call takes
; the next pair (timer 1) and the frame shown is C or B (0xFF: none).
  org $40AD
scene_player_sound_cue:
  frame_sound_cue w_scene_player_anim_timer, w_player_frame

; Once a frame: the current animation steps and the figure is drawn.
run_scene_player_frame:
  ld a, (w_scene_player_anim)
  rst $28
  dw scene_player_hidden, scene_player_anim_01, scene_player_anim_02, scene_player_anim_03
  dw scene_player_anim_04, scene_player_anim_05, scene_player_anim_06, scene_player_anim_07
  dw scene_player_anim_08, scene_player_anim_09, scene_player_anim_0a, scene_player_anim_0b
  dw scene_player_anim_0c, scene_player_anim_0d, scene_player_anim_0e, scene_player_anim_0f
  dw scene_player_anim_10, scene_player_anim_11, scene_player_anim_12, scene_player_anim_13
  dw scene_player_anim_14, scene_player_anim_15, scene_player_anim_16, scene_player_anim_17
  dw scene_player_anim_18, scene_player_anim_19, scene_player_anim_1a, scene_player_anim_1b
  dw scene_player_anim_1c, scene_player_anim_1d, scene_player_anim_1e, scene_player_anim_1f
  dw scene_player_anim_20, scene_player_anim_21, scene_player_anim_22, scene_player_anim_23
  dw scene_player_anim_24, scene_player_anim_25, scene_player_anim_26, scene_player_anim_27
  dw scene_player_anim_28, scene_player_anim_29, scene_player_anim_2a, scene_player_anim_2b
  dw scene_player_anim_2c, scene_player_anim_2d, scene_player_anim_2e, scene_player_anim_2f
  dw scene_player_anim_30, scene_player_anim_31, scene_player_anim_32, scene_player_anim_33
  dw scene_player_anim_34
; Animation 0 hides the figure: nothing is drawn.
scene_player_hidden:
  ret

; The fixed frames: w_player_frame = A, then the draw.
scene_player_anim_01:
  ld a, $02
scene_player_show_frame:
  ld (w_player_frame), a
  jp draw_player_in_view
scene_player_anim_02:
  ld a, $00
  jr scene_player_show_frame
scene_player_anim_03:
  ld a, $1F
  jr scene_player_show_frame
scene_player_anim_04:
  ld a, $01
  jr scene_player_show_frame
scene_player_anim_05:
  ld a, $1A
  jr scene_player_show_frame
scene_player_anim_06:
  ld a, $19
  jr scene_player_show_frame

; The others in the table's order, animation 0x1F last: a looping sequence DE
; of length B, or one played once (DE) that hands over to animation B with
; start index C; the cue first where the animation has a sound, after the
; quiet test where it is silenced on the screens that ask so.
scene_player_anim_07:
  ld de, $5484
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_08:
  ld de, $54A8
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_09:
  ld de, $0004
  ld bc, $FF07
  call scene_player_sound_cue
  ld de, $546E
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_0a:
  ld de, $0004
  ld bc, $FF03
  call scene_player_sound_cue
  ld de, $54A0
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_0b:
  ld de, $5488
  ld bc, $0400
  jp step_scene_player_once

scene_player_anim_0c:
  ld de, $5498
  ld bc, $0200
  jp step_scene_player_once

scene_player_anim_0d:
  ld de, $549C
  ld bc, $0400
  jp step_scene_player_once

scene_player_anim_0e:
  ld de, $548C
  ld bc, $0100
  jp step_scene_player_once

scene_player_anim_0f:
  ld de, $5490
  ld bc, $0300
  jp step_scene_player_once

scene_player_anim_10:
  ld de, $5494
  ld bc, $0100
  jp step_scene_player_once

scene_player_anim_11:
  ld de, $5488
  ld bc, $0C04
  jp step_scene_player_once

scene_player_anim_12:
  ld de, $549C
  ld bc, $0E04
  jp step_scene_player_once

scene_player_anim_13:
  ld de, $548C
  ld bc, $0F04
  jp step_scene_player_once

scene_player_anim_14:
  ld de, $5494
  ld bc, $0B04
  jp step_scene_player_once

scene_player_anim_15:
  ld de, $54EA
  ld bc, $0500
  jp step_scene_player_once

scene_player_anim_16:
  ld de, $54EC
  ld bc, $0100
  jp step_scene_player_once

scene_player_anim_17:
  ld de, $54F0
  ld bc, $0600
  jp step_scene_player_once

scene_player_anim_18:
  ld de, $54F2
  ld bc, $0200
  jp step_scene_player_once

scene_player_anim_19:
  ld a, (w_scene_player_quiet)
  and a
  jr nz, .step
  ld de, $0008
  ld bc, $0406
  call scene_player_sound_cue
.step:
  ld de, $54AC
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_1a:
  ld a, (w_scene_player_quiet)
  and a
  jr nz, .step
  ld de, $0008
  ld bc, $0002
  call scene_player_sound_cue
.step:
  ld de, $54B4
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_1b:
  ld de, $545A
  ld b, 6
  jp step_scene_player_looping

scene_player_anim_1c:
  ld de, $5460
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_1d:
  ld de, $5464
  ld b, 6
  jp step_scene_player_looping

scene_player_anim_1e:
  ld de, $546A
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_20:
  ld a, $0E
  jp scene_player_show_frame

scene_player_anim_21:
  ld a, $02
  jp scene_player_show_frame

scene_player_anim_22:
  ld de, $54BC
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_23:
  ld a, (w_scene_player_quiet)
  and a
  jr nz, .step
  ld de, $0004
  ld bc, $FF18
  call scene_player_sound_cue
.step:
  ld de, $54C4
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_24:
  ld de, $54D4
  ld bc, $0100
  jp step_scene_player_once

scene_player_anim_25:
  ld de, $54DA
  ld bc, $0200
  jp step_scene_player_once

scene_player_anim_26:
  ld de, $54F6
  ld bc, $0100
  jp step_scene_player_once

scene_player_anim_27:
  ld de, $54FE
  ld bc, $0200
  jp step_scene_player_once

scene_player_anim_28:
  ld de, $54E0
  ld bc, $0300
  jp step_scene_player_once

scene_player_anim_29:
  ld de, $54CC
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_2a:
  ld a, (w_scene_player_quiet)
  and a
  jr nz, .step
  ld de, $0037
  ld bc, $FF01
  call scene_player_sound_cue
.step:
  ld de, $5506
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_2b:
  ld de, $550A
  ld b, 8
  jp step_scene_player_looping

scene_player_anim_2c:
  ld de, $0016
  ld bc, $FF03
  call scene_player_sound_cue
  ld de, $5512
  ld bc, $2D00
  jp step_scene_player_once

scene_player_anim_2d:
  ld a, $09
  jp scene_player_show_frame

scene_player_anim_2e:
  ld de, $5516
  ld bc, $2F04
  jp step_scene_player_once

scene_player_anim_2f:
  ld de, $0012
  ld bc, $FF04
  call scene_player_sound_cue
  ld de, $551C
  ld b, 4
  jp step_scene_player_looping

scene_player_anim_30:
  ld a, $08
  jp scene_player_show_frame

scene_player_anim_31:
  ld a, $0C
  jp scene_player_show_frame

scene_player_anim_32:
  ld de, $0016
  ld bc, $FF03
  call scene_player_sound_cue
  ld de, $5524
  ld bc, $3304
  jp step_scene_player_once

scene_player_anim_33:
  ld de, $0016
  ld bc, $FF80
  call scene_player_sound_cue
  ld de, $5544
  ld bc, $3400
  jp step_scene_player_once

scene_player_anim_34:
  ld a, $08
  jp scene_player_show_frame

scene_player_anim_1f:
  ld de, $5520
  ld b, 4
  jp step_scene_player_looping
; The looping step of the figure: the actor steppers' step on the figure's
; timer and position, its frame into w_player_frame.
step_scene_player_looping:
  next_looping_pair w_scene_player_anim_timer, draw_player_in_view
  store_pair w_scene_player_anim_timer, w_player_frame
  jp draw_player_in_view

; The played-once step: at its end (timer OR index = 1 on a call whose timer
; did not run out) animation B starts with index C and runs at once, so the
; hand-over frame already shows the next animation.
step_scene_player_once:
  ld hl, w_scene_player_anim_timer
  dec (hl)
  jr nz, .running
  inc hl
  read_next_pair
  store_pair w_scene_player_anim_timer, w_player_frame
  jp draw_player_in_view
.running:
  ld a, (hl+)
  or (hl)
  dec a
  jp nz, draw_player_in_view
  call set_scene_player_anim
  jp run_scene_player_frame

; Animation B from index C (timer 1 when C is non-zero): its frame table of
; bank 04 by the animation's range, high byte first; frame 0x80 until the
; first step.
set_scene_player_anim:
  ld a, b
  ld hl, $5269
  cp $32
  jr nc, .table
  ld hl, $4A7D
  cp $30
  jr nc, .table
  ld hl, $54F9
  cp $2A
  jr nc, .table
  ld hl, $4689
  cp $20
  jr nc, .table
  ld hl, $4DCB
  cp $19
  jr nc, .table
  ld hl, $42FD
  ldh a, (h_kqv_flag)
  and a
  jr nz, .table
  ld hl, $42BD
.table:
  ld a, h
  ld (w_player_anim_table), a
  ld a, l
  ld (w_player_anim_table + 1), a
  ld a, b
  ld (w_scene_player_anim), a
  ld a, c
  ld (w_scene_player_anim_index), a
  and a
  jr z, .timer
  ld a, 1
.timer:
  ld (w_scene_player_anim_timer), a
  ld a, $80
  ld (w_player_frame), a
  ret
