; The ten sprite records of game state 6's screen: a trophy that glints on a
; timed sequence (record 0), a blinking word (1), four birds that sweep across
; one behind another (2-5) and four stars that run around a rectangle in two
; pairs going opposite ways (6-9). Each routine works on its own record.

; A star's move, once every four frames (when its pacer's counter is back at
; 0): forward or backward along the path, index 0-39.
state6_move_forward macro record
  ld a, (record + STATE6_FIELD_COUNTER)
  and a
  ret nz
  ld a, (record + STATE6_FIELD_PHASE)
  inc a
  cp STAR_PATH_LENGTH
  jr nz, .index
  xor a
.index:
  ld (record + STATE6_FIELD_PHASE), a
  state6_move_to_index record
  endm

state6_move_backward macro record
  ld a, (record + STATE6_FIELD_COUNTER)
  and a
  ret nz
  ld a, (record + STATE6_FIELD_PHASE)
  dec a
  cp $FF
  jr nz, .index
  ld a, STAR_PATH_LENGTH - 1
.index:
  ld (record + STATE6_FIELD_PHASE), a
  state6_move_to_index record
  endm

state6_move_to_index macro record
  ld a, (record + STATE6_FIELD_PHASE)
  add a, a
  ld hl, star_path
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld (record + STATE6_FIELD_Y), a
  ld a, (hl)
  ld (record + STATE6_FIELD_X), a
  ret
  endm

; A bird's step every third frame: the next of the 16 phases, with its X and
; frame from the sweep table (phases 12-15 are hidden).
state6_sweep_bird macro record
  ld a, (record + STATE6_FIELD_COUNTER)
  inc a
  ld (record + STATE6_FIELD_COUNTER), a
  cp BIRD_PHASE_FRAMES
  ret c
  xor a
  ld (record + STATE6_FIELD_COUNTER), a
  ld a, (record + STATE6_FIELD_PHASE)
  inc a
  cp BIRD_PHASES
  jr nz, .phase
  xor a
.phase:
  ld (record + STATE6_FIELD_PHASE), a
  ld a, (record + STATE6_FIELD_PHASE)
  add a, a
  ld hl, bird_sweep
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld (record + STATE6_FIELD_X), a
  ld a, (hl)
  ld (record + STATE6_FIELD_FRAME), a
  ret
  endm

; A star's pacer: its counter runs 1, 2, 3, 0 and its frame changes between
; its two pictures at 2 and at 0.
state6_pace_star macro record
  ld a, (record + STATE6_FIELD_COUNTER)
  inc a
  ld (record + STATE6_FIELD_COUNTER), a
  cp 2
  jr z, .flip
  cp 4
  ret c
  xor a
  ld (record + STATE6_FIELD_COUNTER), a
.flip:
  ld a, (record + STATE6_FIELD_FRAME)
  xor 1
  ld (record + STATE6_FIELD_FRAME), a
  ret
  endm

; A bird is drawn while its phase is below 12.
state6_draw_bird macro record
  ld a, (record + STATE6_FIELD_PHASE)
  cp BIRD_VISIBLE_PHASES
  ret nc
  ld de, record + STATE6_FIELD_Y
  jr draw_state6_record
  endm

state6_draw_always macro record
  ld de, record + STATE6_FIELD_Y
  jr draw_state6_record
  endm

STAR_PATH_LENGTH equ 40
BIRD_PHASE_FRAMES equ 3
BIRD_PHASES equ 16
BIRD_VISIBLE_PHASES equ 12
TROPHY_PHASES equ 21
WORD_HIDDEN_COUNTS equ 8       ; counts 1-7 hide the word
WORD_BLINK_COUNTS equ 16

  org $4214
move_state6_record_6:
  state6_move_forward STATE6_RECORD_6
move_state6_record_7:
  state6_move_backward STATE6_RECORD_7
move_state6_record_8:
  state6_move_forward STATE6_RECORD_8
move_state6_record_9:
  state6_move_backward STATE6_RECORD_9

; The stars' path, (Y, X) in steps of 8 clockwise around Y 10-40, X 0C-94,
; from the left end of the gap in the bottom edge (index 0) to its right end
; (index 39).
star_path:
  db $40, $34, $40, $2C, $40, $24, $40, $1C, $40, $14, $40, $0C
  db $38, $0C, $30, $0C, $28, $0C, $20, $0C, $18, $0C, $10, $0C
  db $10, $14, $10, $1C, $10, $24, $10, $2C, $10, $34, $10, $3C, $10, $44, $10, $4C, $10, $54
  db $10, $5C, $10, $64, $10, $6C, $10, $74, $10, $7C, $10, $84, $10, $8C, $10, $94
  db $18, $94, $20, $94, $28, $94, $30, $94, $38, $94, $40, $94
  db $40, $8C, $40, $84, $40, $7C, $40, $74, $40, $6C

sweep_state6_record_2:
  state6_sweep_bird STATE6_RECORD_2
sweep_state6_record_3:
  state6_sweep_bird STATE6_RECORD_3
sweep_state6_record_4:
  state6_sweep_bird STATE6_RECORD_4
sweep_state6_record_5:
  state6_sweep_bird STATE6_RECORD_5

; The birds' sweep, (X, frame) a phase: across the screen with the wings
; beating, the last phase half off the right edge; 12-15 hidden.
bird_sweep:
  db $1C, $04, $24, $05, $34, $06, $3C, $07, $48, $08, $50, $09
  db $5C, $0A, $64, $0B, $70, $0C, $78, $0D, $84, $0E, $8C, $0F
  db $00, $00, $00, $00, $00, $00, $00, $00

; Record 0's timed sequence: the counter runs up to the phase's duration,
; then the next phase (of 21) shows its frame.
step_state6_sequence:
  ld hl, trophy_durations
  ld a, (STATE6_RECORD_0 + STATE6_FIELD_PHASE)
  ld e, a
  ld d, 0
  add hl, de
  ld a, (STATE6_RECORD_0 + STATE6_FIELD_COUNTER)
  inc a
  ld (STATE6_RECORD_0 + STATE6_FIELD_COUNTER), a
  cp (hl)
  ret c
  xor a
  ld (STATE6_RECORD_0 + STATE6_FIELD_COUNTER), a
  ld a, (STATE6_RECORD_0 + STATE6_FIELD_PHASE)
  inc a
  cp TROPHY_PHASES
  jr nz, .phase
  xor a
.phase:
  ld (STATE6_RECORD_0 + STATE6_FIELD_PHASE), a
  ld e, a
  ld d, 0
  ld hl, trophy_frames
  add hl, de
  ld a, (hl)
  ld (STATE6_RECORD_0 + STATE6_FIELD_FRAME), a
  ret

; The trophy stands still, glints twice, then flashes in two bursts.
trophy_durations:
  db $15, $20, $15, $15, $15, $15, $30, 8, 8, 8, 8, 8, 8, $18, 8, 8, 8, 8, 8, 8, $30
trophy_frames:
  db 0, 1, 0, 1, 0, 1, 0, 2, 3, 2, 3, 2, 3, 0, 2, 3, 2, 3, 2, 3, 0
  db 0                          ; not read

pace_state6_record_6:
  state6_pace_star STATE6_RECORD_6
pace_state6_record_7:
  state6_pace_star STATE6_RECORD_7
pace_state6_record_8:
  state6_pace_star STATE6_RECORD_8
pace_state6_record_9:
  state6_pace_star STATE6_RECORD_9

draw_state6_record_0:
  state6_draw_always STATE6_RECORD_0

; Record 1 is hidden while its counter is 1-7 and shown at 8-16; 16 starts
; the count again.
blink_state6_record_1:
  ld a, (STATE6_RECORD_1 + STATE6_FIELD_COUNTER)
  inc a
  ld (STATE6_RECORD_1 + STATE6_FIELD_COUNTER), a
  cp WORD_HIDDEN_COUNTS
  ret c
  cp WORD_BLINK_COUNTS
  jr c, .draw
  xor a
  ld (STATE6_RECORD_1 + STATE6_FIELD_COUNTER), a
.draw:
  ld de, STATE6_RECORD_1 + STATE6_FIELD_Y
  jr draw_state6_record

draw_state6_record_2:
  state6_draw_bird STATE6_RECORD_2
draw_state6_record_3:
  state6_draw_bird STATE6_RECORD_3
draw_state6_record_4:
  state6_draw_bird STATE6_RECORD_4
draw_state6_record_5:
  state6_draw_bird STATE6_RECORD_5
draw_state6_record_6:
  state6_draw_always STATE6_RECORD_6
draw_state6_record_7:
  state6_draw_always STATE6_RECORD_7
draw_state6_record_8:
  state6_draw_always STATE6_RECORD_8
draw_state6_record_9:
  state6_draw_always STATE6_RECORD_9

; DE = the record's Y field: its frame at Y + 16, X + 8 (the OAM's offsets,
; in 8 bits) with its attribute XOR, from the fill index on.
draw_state6_record:
  ld hl, state6_sprite_frames
  ld a, (de)
  add a, 16
  ldh (h_sprite_y), a
  inc e
  inc e
  ld a, (de)
  add a, 8
  ldh (h_sprite_x), a
  inc e
  ld a, (de)
  ldh (h_sprite_frame), a
  inc e
  ld a, (de)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  ret
