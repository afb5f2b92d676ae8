; The final section of every scene's closing screen: the closing music,
; actors 7, 8 and 9 rising, three lines of text each with its progress total
; (scene 6 a fourth with the record value), actor 3 for a new record, then a
; button or 512 frames. The numbers are built as a tile-writer table in
; w_tally_record, which the next writing step writes.

FINAL_SECTION_SONG equ $0130
FINAL_SECTION_XQV_COMMAND equ $0C
FINAL_EFFECT_SECTION_PALETTES equ 9
FINAL_EFFECT_RECORD_PALETTE equ 7
FINAL_ACTORS_ROW equ $60
FINAL_ACTORS_TOP equ $29
FINAL_RECORD_SOUND equ $39
TALLY_DIGIT_0 equ $50
TALLY_BLANK equ $1F
TALLY_SEPARATOR equ $7F
RECORD_SEPARATOR equ $77
FINAL_BUTTONS equ $0B

; Actor 8's or 9's x and frame (8 bytes).
final_actor_x_frame macro actor, x, frame
  ld hl, actor + 1
  ld (hl), x
  inc hl
  ld (hl), frame
  endm

; On the timer's frame TIMER the row of cells from ADDRESS in palette
; PALETTE (11 bytes).
final_number_row macro timer, address, palette
  cp timer
  jr nz, @ + 9
  ld de, address
  ld c, palette
  jr colour_final_number_rows.queue
  endm

; The tens and units tiles of the BCD byte at ADDRESS, zeros shown (18 bytes).
record_digits macro address
  ld a, (address)
  swap a
  and $0F
  add a, TALLY_DIGIT_0
  ld (hl+), a
  ld a, (address)
  and $0F
  add a, TALLY_DIGIT_0
  ld (hl+), a
  endm

  org $780A
final_section_timeline:
  call final_timeline
  call scene_actor7_figure
  call scene_actor8_figure
  call scene_actor9_figure
  jp scene_actor3_closing
final_timeline:
  timeline_dispatch
  dw start_final_section, show_final_actors, fade_in_timeline_actors
  dw colour_final_number_rows, raise_final_actors, timeline_wait_3c_frames
  dw write_first_total_line, build_first_total, timeline_wait_1e_frames
  dw write_total_on_9c, timeline_wait_3c_frames, write_second_total_line
  dw build_second_total, timeline_wait_1e_frames, write_total_on_9d
  dw timeline_wait_3c_frames, write_third_total_line, build_third_total
  dw timeline_wait_1e_frames, write_total_on_9d, skip_record_line
  dw timeline_wait_3c_frames, write_record_line, build_record_value
  dw timeline_wait_1e_frames, write_total_on_9e, show_record_actor
  dw timeline_hold_78_frames, wait_final_button, wait_final_button_to_end

; Busy from the first frame on, so the section end never sees the previous
; section's 0; after $3C frames the music, the command and the palettes.
start_final_section:
  ld a, 1
  ld (w_scene_busy), a
  timeline_wait_until $3C
  ld a, FINAL_SECTION_SONG >> 8
  ld (w_level_music), a
  ld (w_music_request), a
  ld a, FINAL_SECTION_SONG & $FF
  ld (w_level_music + 1), a
  ld (w_music_request + 1), a
  ld b, FINAL_SECTION_XQV_COMMAND
  call send_xqv_command_b
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .done
  ld a, FINAL_EFFECT_SECTION_PALETTES
  ld (w_kqv_effect), a
  call run_colour_effect
.done:
  jp next_timeline_step

; Actors 9, 8 and 7 shown on one row, each with its x and frame.
show_final_actors:
  ld bc, $0100
  call set_scene_actor9_timed
  call set_scene_actor8_timed
  call set_scene_actor7_timed
  ld a, FINAL_ACTORS_ROW
  ld (w_scene_actor_7), a
  ld (w_scene_actor_8), a
  ld (w_scene_actor_9), a
  final_actor_x_frame w_scene_actor_7, $40, $08
  final_actor_x_frame w_scene_actor_8, $58, $0D
  final_actor_x_frame w_scene_actor_9, $70, $09
  ld a, 2
  ld (w_raster_mode), a
  xor a
  ld (w_timeline_phase), a
  jp next_timeline_step

; On the colour model the cells of the numbers take palette 1 and those of
; the record value palette 2, one row each on the frames 2, 4, 6 and 8; every
; other frame, and every frame on the monochrome model, waits $78 frames.
colour_final_number_rows:
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .wait  ; with NZ still set
  ld a, (w_timeline_timer)
  final_number_row 2, $9CC7, 1
  final_number_row 4, $9D47, 1
  final_number_row 6, $9DC7, 1
  cp 8
.wait:
  jp nz, timeline_hold_78_frames
  ld de, $9E0E
  ld c, 2
.queue:
  ld hl, w_vram_queue_attr
  ld (hl), 1
  inc hl
  ld b, 5
.cell:
  ld (hl), d
  inc hl
  ld (hl), e
  inc hl
  ld (hl), c
  inc hl
  inc e
  dec b
  jr nz, .cell
  ld (hl), $80
  ret

; The actors rise together, one line a frame, until they are above $29.
raise_final_actors:
  ld a, (w_scene_actor_7)
  dec a
  ld (w_scene_actor_7), a
  ld (w_scene_actor_8), a
  ld (w_scene_actor_9), a
  cp FINAL_ACTORS_TOP
  ret nc
  jp next_timeline_step

write_first_total_line:
  ld hl, first_total_line
  jp write_tiles_rows_0_7_with_sound

; A total's number table: the position byte, three tiles of the number
; (its hundreds digit and two zeros when the high byte is set, otherwise the
; tens and units with a leading zero blank), the tail tiles and the end.
build_first_total:
  ld a, $C7
  ld de, w_progress_totals
build_total:
  ld hl, w_tally_record
  ld (hl+), a
  ld a, (de)
  and a
  jr z, .below_100
  add a, TALLY_DIGIT_0
  ld (hl+), a
  ld a, TALLY_DIGIT_0
  ld (hl+), a
  ld (hl+), a
  jp .tail  ; long form
.below_100:
  ld a, TALLY_BLANK
  ld (hl+), a
  inc de
  ld a, (de)
  swap a
  and $0F
  add a, TALLY_DIGIT_0
  cp TALLY_DIGIT_0
  jr nz, .tens
  ld a, TALLY_BLANK
.tens:
  ld (hl+), a
  ld a, (de)
  and $0F
  add a, TALLY_DIGIT_0
  ld (hl+), a
.tail:
  ld a, TALLY_BLANK
  ld (hl+), a
  ld a, TALLY_SEPARATOR
  ld (hl+), a
  ld a, TALLY_BLANK
  ld (hl+), a
  ld (hl+), a
  ld (hl), $80
  jp next_timeline_step

write_total_on_9c:
  ld hl, w_tally_record
  jp write_tiles_rows_0_7_with_sound

write_second_total_line:
  ld hl, second_total_line
  jp write_tiles_rows_8_15_with_sound

build_second_total:
  ld a, $47
  ld de, w_progress_totals + 2
  jp build_total

write_total_on_9d:
  ld hl, w_tally_record
  jp write_tiles_rows_8_15_with_sound

write_third_total_line:
  ld hl, third_total_line
  jp write_tiles_rows_8_15_with_sound

build_third_total:
  ld a, $C7
  ld de, w_progress_totals + 4
  jp build_total

; Only scene 6 shows the record line: the others go on at step 26.
skip_record_line:
  ld a, (w_scene_select)
  cp 6
  jr nz, .skip
  jp next_timeline_step
.skip:
  ld hl, w_timeline_step
  ld a, (hl)
  add a, 6
  ld (hl), a
  xor a
  ld (w_timeline_timer), a
  ret

write_record_line:
  ld hl, record_line
  jp write_tiles_rows_16_23_with_sound

; The record value with all four digits and its separator.
build_record_value:
  ld hl, w_tally_record
  ld (hl), $0E
  inc hl
  record_digits w_record_value
  ld (hl), RECORD_SEPARATOR
  inc hl
  record_digits w_record_value + 1
  ld a, TALLY_BLANK
  ld (hl+), a
  ld (hl+), a
  ld (hl), $80
  jp next_timeline_step

write_total_on_9e:
  ld hl, w_tally_record
  jp write_tiles_rows_16_23_with_sound

; A new record: after $3C frames actor 3 at the bottom left in front of the
; background, its colour palette 0, and a sound.
show_record_actor:
  ld a, (w_record_new)
  and a
  jp z, next_timeline_step
  timeline_wait_until $3C
  ld bc, $0108
  call set_scene_actor3_closing
  ld a, $9B
  ld (w_scene_actor_3), a
  ld a, $11
  ld (w_scene_actor_3 + 1), a
  ld hl, w_scene_actor_3 + SCENE_REC_ATTR
  set 4, (hl)
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .sound
  ld a, (hl)
  and $F8
  ld (hl), a
  ld a, FINAL_EFFECT_RECORD_PALETTE
  ld (w_kqv_effect), a
  call run_colour_effect
.sound:
  ld hl, h_sfx_request
  ld (hl), $00
  inc hl
  ld (hl), FINAL_RECORD_SOUND
  jp next_timeline_step

; A button ends the section; 256 frames without one go on to the last step,
; which ends it after 256 more.
wait_final_button:
  ld a, (w_timeline_timer)
  and a
  jp z, next_timeline_step
  jr wait_final_button_to_end.button
wait_final_button_to_end:
  ld a, (w_timeline_timer)
  and a
  jr z, .end
.button:
  ld a, (w_joy_pressed)
  and FINAL_BUTTONS
  ret z
.end:
  jp end_timeline
